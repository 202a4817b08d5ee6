#pragma once
#include <QString>
#include <array>
#include <optional>

// The Ohm's-law calculator: six forms of Ohm's law and the power law, computed in single
// precision from two typed quantities.
namespace calc {

// A formula: its text (the frame caption and menu item), the names and units of the two
// known quantities, whether it divides, and the left side and unit of its result.
struct OhmFormula {
    const char* item;      // menu item name, M2URI ...
    const char* text;      // "U = R * I"
    const char* name1;     // "R ="
    const char* unit1;     // "ohm"
    const char* name2;
    const char* unit2;
    bool divides;          // first / second, else first * second
    const char* left;      // "U = "
    const char* unit;      // " V"
};
// In the order of the calculation's comparison: U = R * I, U = P / I, I = U / R,
// I = P / U, R = U / I, P = U * I.
const std::array<OhmFormula, 6>& ohmFormulas();
// The formula whose text the caption is, compared exactly; nullopt for any other.
std::optional<int> ohmFormulaOf(const QString& caption);

// The result of a formula from the two box texts (read with the regional settings, a ","
// also under point-decimal settings): "U = 50,0 V". nullopt when a box is empty or no
// number, a value lies beyond the single range, or the result is not finite (a division
// by zero, an overflow): the result is then empty.
std::optional<QString> ohmResult(int formula, const QString& first, const QString& second);

// The window's captions by language code; nullptr for any code but the four.
struct OhmCaptions {
    const char* title;
    const char* menu1;
    const char* exit;
    const char* menu2;
    const char* menu3;
    const char* language;   // ends in two blanks
    const char* prompt;     // the frame caption until a formula is chosen
    // What the two boxes speak to a screen reader until a formula names their quantities.
    const char* value1;
    const char* value2;
};
inline constexpr OhmCaptions kOhmDesign{"Form1", "&Dat", "Beend", "&Forme", "&Optio", "Sprac", "", "", ""};
const OhmCaptions* ohmCaptions(const QString& langCode);

} // namespace calc

#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The regulator output-voltage calculator: a 78xx or 79xx regulator whose common lead is
// raised by a resistor R that carries a constant 6 mA. R = (Uout - Ust) / 0.006 and
// Uout = Ust + R * 0.006; voltages of the 79xx series are magnitudes. Numbers in lists,
// working values and results use the regional decimal sign and are read back with it.
namespace calc {

// The regulator choices in window order: Option1 ... Option9 (78xx), Option16 ...
// Option24 (79xx).
struct RegulatorType {
    const char* option;    // control name
    const char* caption;   // "7805"
    int ust;               // nominal output voltage, volt
    bool negative;         // 79xx: the negative circuit is shown
};
const std::array<RegulatorType, 18>& regulatorTypes();

// The current classes: Option10 ... Option15, with the current text and the number of the
// package picture (Image2 ... Image7) each shows.
struct CurrentClass {
    const char* option;
    const char* caption;   // "78Lxx"
    const char* current;   // "100mA"
    int image;             // 2 ... 7
};
const std::array<CurrentClass, 6>& currentClasses();

// Voltages in steps of 0.1 V from one number of tenths to another, both included, each
// with the pattern "0.0".
QStringList tenthsList(int fromTenths, int toTenths);
// The list the window starts with: 5.0 ... 37.0 (321 entries).
QStringList regulatorStartList();
// The list a regulator choice puts in: Ust ... 40.0.
QStringList regulatorOptionList(int ust);

// The standard resistors in ohm: the E12 values from 10 to 5600 (34 entries).
const QStringList& standardResistors();

// The R calculation from the chosen Uout entry and the working value Ub: R with the
// pattern "0", and whether that text reads below 0. nullopt when a value does not read
// (an empty list) or the result is not finite.
struct RegulatorR {
    QString text;
    bool belowZero = false;
};
std::optional<RegulatorR> regulatorR(const QString& uoutEntry, const QString& ub);
QString regulatorRLabel(const QString& rText);   // "R = 1167 ohm"

// The Uout calculation from Ub and the chosen resistor entry: Uout with the pattern
// "0.00", whether that text reads above 37 (the result is then the over-range text), and
// whether the resistor reads below 0. nullopt when a value does not read (no resistor
// chosen) or the result is not finite.
struct RegulatorUout {
    QString text;
    bool overMax = false;
    bool negativeResistor = false;
};
std::optional<RegulatorUout> regulatorUout(const QString& ub, const QString& resistorEntry);
QString regulatorUoutLabel(const QString& uoutText);   // "Uout = 11.00V"
inline constexpr const char* kUoutOverMax = "Uout > Uin (max 37V) !";

// The potentiometer hint in the language of the code, two lines; nullopt for any code but
// the four.
std::optional<QString> potentiometerHint(const QString& langCode, const QString& resistorEntry, const QString& ub,
                                         const QString& uoutText);

// The window's captions by language code; the design set for any other code.
struct RegulatorCaptions {
    const char* title;
    const char* command1;
    const char* command2;
    const char* command3;
    const char* command4;
};
inline constexpr RegulatorCaptions kRegulatorDesign{"Ausgangsspannung für 78xx und 79xx Spannungsregler",
                                                    "&R   Berechnen", "&Uout   Berechnen", "&Beenden", "Rese&t"};
const RegulatorCaptions* regulatorCaptions(const QString& langCode);

// The warning boxes: a wanted Uout below the nominal voltage, a resistor below 0. nullopt
// for any code but the four (no box is shown then).
struct WarningText {
    QString title;
    QString text;
};
std::optional<WarningText> belowNominalWarning(const QString& langCode);
std::optional<WarningText> negativeResistorWarning(const QString& langCode);

// The formula box's text, the same in every language.
QString regulatorFormula();

} // namespace calc

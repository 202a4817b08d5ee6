#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The colour code of resistors and inductors: the twelve code colours, what each means in
// a band of each role, which colours a band may take, and the value texts the colour-code
// tools show. One table serves the picker, the value routines and the chart.
namespace calc {

// Colours in code order: black 0 ... white 9, then gold and silver.
enum class CodeColour { Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White, Gold, Silver };
inline constexpr int kCodeColourCount = 12;

struct CodeColourInfo {
    CodeColour colour;
    const char* bandCode;    // "0" ... "9", "G", "S"
    const char* suffix;      // control name suffix: P0 / lbl0 ... PG / PS
    quint32 bandColour;      // &HBBGGRR, or &H800000nn for system colour nn
    quint32 swatchColour;
    // Names for "DE", "FR", "NL", "UK"; the German violet differs between the tools.
    std::array<const char*, 4> names;
};

const std::array<CodeColourInfo, kCodeColourCount>& codeColours();
const CodeColourInfo& codeColour(CodeColour c);
// The colour whose BandCode a band holds; nullopt for the empty code of an unset band or
// any text that is no code.
std::optional<CodeColour> colourOfCode(const QString& bandCode);
// The colour's name for a language index (0 DE ... 3 UK); the resistor tool writes the
// German violet "Violett", the inductor tool "violett".
QString colourName(CodeColour c, int languageIndex, bool capitalVioletDe);

enum class BandRole { FirstDigit, Digit, Multiplier, Tolerance };

// Whether a band of a role may take a colour.
bool colourAllowed(BandRole role, CodeColour c);

// The role of a BandId in a tool: "1", "2", "3" in both tools, "4", "15" ... "55" in the
// resistor tool only; nullopt for a BandId the tool does not know.
std::optional<BandRole> bandRole(const QString& bandId, bool resistorTool);

// What a colour stands for in the chart: the digit, the multiplier ("1", "10", ...
// "1.000.000", "0,1", "0,01") and the tolerance ("± 1%" ...); nullopt where it has no
// meaning (a dash in the chart).
std::optional<QString> digitMeaning(CodeColour c, bool firstDigit);
std::optional<QString> multiplierMeaning(CodeColour c);
std::optional<QString> toleranceMeaning(CodeColour c);

// The units a value is shown in: below 1000, from 1000 and from 1000000 of the base unit.
struct ValueUnits {
    const char* base;
    const char* kilo;
    const char* mega;
};
inline constexpr ValueUnits kOhmUnits{" ohm", " kohm", " Mohm"};
inline constexpr ValueUnits kHenryUnits{" \xC2\xB5H", " mH", " H"};   // micro sign, U+00B5

// The value of the bands as the tools show it, through text with the regional settings:
// the digit codes joined, then the multiplier code ("0" none, "1" to "6" zeros appended,
// "G" / 10, "S" / 100, other codes none), then the unit by size. Empty on any failure
// (a code that is not a digit, for instance).
QString bandValueText(const QStringList& digitCodes, const QString& multiplierCode, const ValueUnits& units);

// The tolerance suffix of a tolerance code: " / ±1%", " / ±2%", " / ±0,5%" (a comma under
// every regional setting), " / ±5%", " / ±10%"; empty for any other code.
QString toleranceSuffix(const QString& toleranceCode);

// The resistor's result: the value with its tolerance suffix; empty when the value is.
QString resistorText(const QStringList& digitCodes, const QString& multiplierCode, const QString& toleranceCode);

} // namespace calc

#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The reservoir-capacitor calculator: transformer, bridge rectifier, reservoir capacitor
// and mains fuse of a simple power supply. AC and I are read with a decimal point whatever
// the regional settings; results carry the regional decimal sign.
namespace calc {

// The input lists, each entry with one decimal and a decimal point: AC 5.0 ... 60.0 in
// half volts (111 entries), I 0.1 ... 30.0 in tenths (300 entries).
QStringList capselAcList();
QStringList capselCurrentList();

// The rectified-voltage display of an AC text: the working value DC (1.41 x AC, pattern
// "0.0", regional sign), Label3 (that value with a decimal point, then " Vs") and Label4
// (the AC text, then " Vac"). nullopt when AC does not give a finite value.
struct RectifiedDisplay {
    QString dc;
    QString label3;
    QString label4;
};
std::optional<RectifiedDisplay> rectifiedDisplay(const QString& acText);

// The result lines' rest texts.
inline constexpr const char* kCapselFuseRest = "f1 =";
inline constexpr const char* kCapselRectifierRest = "B1 =";
inline constexpr const char* kCapselCapacitorRest = "C1 =";

// The calculation from the texts of AC, I and DC. It stops at its first failure (Udc 0, a
// value out of range): the lines computed before it are set, the others stay absent. The
// scratch texts are what the two working boxes hold at the end.
struct CapselResults {
    std::optional<QString> capacitor;   // Label8: "C1 &> 2959µF / 24V"
    std::optional<QString> rectifier;   // Label7: "B1 &> 24V / 1.5A"
    std::optional<QString> fuse;        // Label9: "f1 ~ 92mAT"
    QString text2;
    QString text3;
    bool overSixty = false;             // AC above 60 V: the warning follows the results
};
CapselResults capselCalculate(const QString& acText, const QString& currentText, const QString& dcText);

// The warning above 60 V for a language code (titled "Capsel"); nullopt for any other code.
std::optional<QString> capselWarning(const QString& langCode);
inline constexpr const char* kCapselTitle = "Capsel";

// The window's captions: title and calculate button; nullptr for any code but the four.
struct CapselCaptions {
    const char* title;
    const char* command1;
};
inline constexpr CapselCaptions kCapselDesign{"Capsel - Berechnung", "Berechnen"};
const CapselCaptions* capselCaptions(const QString& langCode);

// The formula box's fifteen German lines.
QString capselFormula();

} // namespace calc

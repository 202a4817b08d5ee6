#pragma once
#include <QString>
#include <QStringList>
#include <array>

// The series-resistor calculators: the resistor that feeds a zener diode (with the power
// it dissipates) and the one that feeds an LED. One description per diode kind holds the
// value lists, preset values, limits and texts; one routine computes the result texts.
namespace calc {

enum class SeriesDiode { Zener, Led };

// Window title and frame captions of one language.
struct SeriesResistorTexts {
    const char* title;
    const char* frame1;   // supply voltage
    const char* frame2;   // diode current
    const char* frame3;   // result
    const char* frame4;   // diode voltage
};

struct SeriesResistorCircuit {
    SeriesDiode diode;
    SeriesResistorTexts design;         // the texts before any language is applied
    const char* voltageLabel;           // the label before the diode-voltage box
    QStringList supplyList;             // cboU
    QStringList currentList;            // cboI
    QStringList diodeList;              // cboUled
    const char* presetCurrent;          // text given to cboI at load; nullptr: none
    const char* presetDiodeVoltage;     // text given to cboUled at load; nullptr: none
    // Upper limits of the boxes as the texts they are clamped to; nullptr: no limit.
    const char* supplyLimit;
    const char* diodeLimit;
    const char* currentLimit;
    bool showsPower;
    QString formula;                    // the formula box's text, the same in every language
    std::array<SeriesResistorTexts, 4> texts;   // "DE", "FR", "NL", "UK"
};

const SeriesResistorCircuit& zenerResistorCircuit();
const SeriesResistorCircuit& ledResistorCircuit();

// The texts of one language, nullptr for a code other than "DE", "FR", "NL", "UK".
const SeriesResistorTexts* seriesResistorTexts(const SeriesResistorCircuit& circuit, const QString& langCode);

// The result labels: "R = 345 Ohm" / "R = 1.2 kohm" and "P = 140 mW" / "P = 9.95 W",
// computed in single precision from the leading numbers of the three box texts (decimal
// point). R is rounded to whole ohms; from 1000 on it is shown in kohm with as many
// decimals as it needs. P is rounded to hundredths of a watt; below 1 W it is shown as
// that figure times 1000 in mW. Both texts are empty when R does not round to a positive
// number or anything cannot be computed (no current, a value beyond the single range).
// Without power the second text is always empty.
struct SeriesResult {
    QString resistor;
    QString power;
};
SeriesResult seriesResistor(const QString& supply, const QString& diodeVoltage, const QString& current,
                            bool withPower);

// True when the leading number of the text lies above the limit (a limit text such as "60").
bool aboveLimit(const QString& text, const char* limit);

} // namespace calc

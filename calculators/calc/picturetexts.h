#pragma once
#include "calculators/calc/colourcode.h"
#include "calculators/calc/seriesresistor.h"

#include <QString>

#include <array>

// What the calculators' pictures show, as a screen reader speaks it: a name (what the
// picture is) and a description (its parts, in the names the window and the drawing use:
// R1, U1, Ub, ...), in the language of a code ("DE", "FR", "NL", "UK"; German, the design
// language, for any other). A picture that only decorates speaks nothing and has no entry
// here (platform::keepFromReaders).
namespace calc {

struct SpokenPicture {
    QString name;
    QString description;
};

// The schematic of the voltage divider of two or three resistors.
SpokenPicture dividerSchematic(int resistors, const QString& langCode);
// The circuit beside the boxes of a series-resistor calculator: the zener diode's or the LED's.
SpokenPicture seriesResistorCircuit(SeriesDiode diode, const QString& langCode);
// The power supply of the reservoir-capacitor calculator.
SpokenPicture capselCircuit(const QString& langCode);
// The regulator circuit: the positive (78xx) or the negative (79xx) one.
SpokenPicture regulatorCircuit(bool negative, const QString& langCode);

// A pin of a regulator's package.
enum class RegulatorPin { Input, Common, Output };
// The sample circuit of an astable multivibrator: the op-amp one, whose feedback divider
// R1 (10k) and R2 carries R2's value as drawn ("8,6k"), or the transistor pair.
SpokenPicture multivibratorCircuit(bool opAmp, const QString& r2Value, const QString& langCode);

// The package of a regulator family ("78xx", "78Mxx", ...) with its pins from the left,
// numbered from 1.
SpokenPicture regulatorPackage(const QString& family, const std::array<RegulatorPin, 3>& pins,
                               const QString& langCode);

// The colour-code chart of a tool: the resistor's (four and five bands) or the inductor's
// (three bands), with what each colour stands for in the digit, multiplier and tolerance
// bands, as the chart's rows show it, its figures written as the language writes numbers.
SpokenPicture colourCodeChart(bool resistorTool, const QString& langCode);

} // namespace calc

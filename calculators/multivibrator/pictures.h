#pragma once
#include "calculators/calc/picturetexts.h"

#include <QImage>

namespace multivibrator {

// The two circuits of the tool.
enum class Circuit { OpAmp, Transistor };

// The sample circuit, 161 x 161 pixels. The op-amp circuit marks its feedback divider
// with the values that give the factor of its formula; the transistor circuit is the
// classic pair with cross-coupled capacitors.
QImage circuitPicture(Circuit circuit);
// What a screen reader says of that circuit, with the values it shows.
calc::SpokenPicture spokenCircuit(Circuit circuit, const QString& langCode);


} // namespace multivibrator

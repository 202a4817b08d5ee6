#pragma once
#include <QImage>

namespace multivibrator {

// The two circuits of the tool.
enum class Circuit { OpAmp, Transistor };

// The sample circuit, 161 x 161 pixels. The op-amp circuit marks its feedback divider
// with the values that give the factor of its formula; the transistor circuit is the
// classic pair with cross-coupled capacitors.
QImage circuitPicture(Circuit circuit);


} // namespace multivibrator

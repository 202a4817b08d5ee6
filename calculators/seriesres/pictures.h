#pragma once
#include "calculators/calc/seriesresistor.h"

#include <QImage>

namespace seriesres {

// The circuit beside the boxes (132 x 261 pixels): the supply Ub as a battery on the
// left, the resistor R at the top right, the current I flowing down from it and the diode
// at the bottom right with its voltage marked (Uz for the zener diode, U for the LED).
QImage circuitPicture(calc::SeriesDiode diode);


} // namespace seriesres

#pragma once
#include "calculators/colourcode/form1.h"

namespace chromar {

// Chromar, the resistor colour code, as a configuration of the colour-code window.
colourcode::ColourCodeProfile profile();

} // namespace chromar

#pragma once
#include "calculators/colourcode/form1.h"

namespace wendix {

// Wendix, the inductor colour code, as a configuration of the colour-code window.
colourcode::ColourCodeProfile profile();

} // namespace wendix

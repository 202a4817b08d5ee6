/*
 * Ties the Minvo name to the LED circuit, held by pointer.
 */
#include "calculators/Minvo/profile.h"

namespace minvo {

seriesres::Profile profile() { return {"Minvo", &calc::ledResistorCircuit()}; }

} // namespace minvo

/*
 * Ties the Tolvik name to the zener circuit, held by pointer.
 */
#include "calculators/Tolvik/profile.h"

namespace tolvik {

seriesres::Profile profile() { return {"Tolvik", &calc::zenerResistorCircuit()}; }

} // namespace tolvik

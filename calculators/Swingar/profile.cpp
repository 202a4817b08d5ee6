/*
 * Sets the shared multivibrator window to its operational-amplifier circuit, named Swingar.
 */
#include "calculators/Swingar/profile.h"

namespace swingar {

multivibrator::Profile profile() { return {"Swingar", multivibrator::Circuit::OpAmp}; }

} // namespace swingar

/*
 * Sets the shared multivibrator window to its transistor circuit, named Swingor.
 */
#include "calculators/Swingor/profile.h"

namespace swingor {

multivibrator::Profile profile() { return {"Swingor", multivibrator::Circuit::Transistor}; }

} // namespace swingor

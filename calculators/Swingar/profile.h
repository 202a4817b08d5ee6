#pragma once
#include "calculators/multivibrator/form1.h"

namespace swingar {

// The multivibrator window as Swingar.
multivibrator::Profile profile();

} // namespace swingar

#pragma once
#include "calculators/multivibrator/form1.h"

namespace swingor {

// The multivibrator window as Swingor.
multivibrator::Profile profile();

} // namespace swingor

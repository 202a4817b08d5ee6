#pragma once
#include "calculators/divider/form1.h"

namespace splitra {

// The voltage-divider window as Splitra.
divider::Profile profile();

} // namespace splitra

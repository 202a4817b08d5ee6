#pragma once
#include "calculators/divider/form1.h"

namespace splitra3 {

// The voltage-divider window as Splitra3.
divider::Profile profile();

} // namespace splitra3

#pragma once
#include "calculators/seriesres/form1.h"

namespace minvo {

// The series-resistor window as Minvo.
seriesres::Profile profile();

} // namespace minvo

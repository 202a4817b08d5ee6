#pragma once
#include "calculators/seriesres/form1.h"

namespace tolvik {

// The series-resistor window as Tolvik.
seriesres::Profile profile();

} // namespace tolvik

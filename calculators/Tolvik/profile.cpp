#include "calculators/Tolvik/profile.h"

namespace tolvik {

seriesres::Profile profile() { return {"Tolvik", &calc::zenerResistorSpec()}; }

} // namespace tolvik

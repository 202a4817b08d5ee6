/*
 * Sets the shared divider window to the Splitra3 name and 3.
 */
#include "calculators/Splitra3/profile.h"

namespace splitra3 {

divider::Profile profile() { return {"Splitra3", 3}; }

} // namespace splitra3

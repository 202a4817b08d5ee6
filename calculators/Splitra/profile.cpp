/*
 * Sets the shared divider window to the Splitra name and 2.
 */
#include "calculators/Splitra/profile.h"

namespace splitra {

divider::Profile profile() { return {"Splitra", 2}; }

} // namespace splitra

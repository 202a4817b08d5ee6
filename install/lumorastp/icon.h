#pragma once
#include "install/Setup/icon.h"

namespace lumorastp {

// The wizard carries the starter's icon, so that the installation shows one icon throughout.
inline appframe::ProgramSymbol icon()
{
    return setup::icon();
}

} // namespace lumorastp

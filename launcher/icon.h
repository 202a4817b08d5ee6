#pragma once
#include "appframe/programicon.h"

namespace launcher {

// The launcher's icon is the suite's own: the launcher is where the suite starts.
inline appframe::ProgramSymbol icon()
{
    return appframe::suiteSymbol();
}

} // namespace launcher

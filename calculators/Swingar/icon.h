#pragma once
#include "appframe/iconsymbols.h"
#include "appframe/programicon.h"

namespace swingar {

// Swingar's icon: an operational amplifier over a square wave.
inline appframe::ProgramSymbol icon()
{
    return {QColor(60, 70, 150), appframe::iconsymbols::opAmpWave};
}

} // namespace swingar

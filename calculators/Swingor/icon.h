#pragma once
#include "appframe/iconsymbols.h"
#include "appframe/programicon.h"

namespace swingor {

// Swingor's icon: two transistors over a square wave.
inline appframe::ProgramSymbol icon()
{
    return {QColor(90, 60, 150), appframe::iconsymbols::twoTransistorsWave};
}

} // namespace swingor

#pragma once
#include "appframe/iconsymbols.h"
#include "appframe/programicon.h"

namespace davuv {

// Davuv's icon: Ohm's law as a triangle.
inline appframe::ProgramSymbol icon()
{
    return {QColor(150, 100, 20), appframe::iconsymbols::ohmsLawTriangle};
}

} // namespace davuv

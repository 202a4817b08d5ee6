#pragma once
#include "appframe/iconsymbols.h"
#include "appframe/programicon.h"

namespace purgel {

// The uninstaller's icon: a box with an arrow coming out, on a red tile.
inline appframe::ProgramSymbol icon()
{
    return {QColor(150, 50, 40), [](QPainter& p) { appframe::iconsymbols::box(p, true); }};
}

} // namespace purgel

#pragma once
#include "appframe/iconsymbols.h"
#include "appframe/programicon.h"

namespace setup {

// The installation starter's icon: a box with an arrow going in, on a green tile; the
// wizard it starts carries it too.
inline appframe::ProgramSymbol icon()
{
    return {QColor(40, 110, 60), [](QPainter& p) { appframe::iconsymbols::box(p, false); }};
}

} // namespace setup

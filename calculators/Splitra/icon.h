#pragma once
#include "appframe/iconsymbols.h"
#include "appframe/programicon.h"

namespace splitra {

// Splitra's icon: a divider of two resistors.
inline appframe::ProgramSymbol icon()
{
    return {QColor(70, 120, 50), [](QPainter& p) { appframe::iconsymbols::divider(p, 2); }};
}

} // namespace splitra

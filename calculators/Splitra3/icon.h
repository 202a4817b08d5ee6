#pragma once
#include "appframe/iconsymbols.h"
#include "appframe/programicon.h"

namespace splitra3 {

// Splitra3's icon: a divider of three resistors.
inline appframe::ProgramSymbol icon()
{
    return {QColor(50, 110, 70), [](QPainter& p) { appframe::iconsymbols::divider(p, 3); }};
}

} // namespace splitra3

#pragma once
#include "appframe/iconsymbols.h"
#include "appframe/programicon.h"

namespace lumorastp {

// The wizard carries the starter's icon (install/Setup/icon.h), so that the installation
// shows one icon throughout: a box with an arrow going in, on a green tile.
inline appframe::ProgramSymbol icon()
{
    return {QColor(40, 110, 60), [](QPainter& p) { appframe::iconsymbols::box(p, false); }};
}

} // namespace lumorastp

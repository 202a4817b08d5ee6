#pragma once
#include "appframe/iconsymbols.h"
#include "appframe/programicon.h"

namespace minvo {

// Minvo's icon: a resistor in series with a light-emitting diode.
inline appframe::ProgramSymbol icon()
{
    return {QColor(170, 60, 40), [](QPainter& p) { appframe::iconsymbols::seriesResistor(p, true); }};
}

} // namespace minvo

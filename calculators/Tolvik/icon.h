#pragma once
#include "appframe/iconsymbols.h"
#include "appframe/programicon.h"

namespace tolvik {

// Tolvik's icon: a resistor in series with a zener diode.
inline appframe::ProgramSymbol icon()
{
    return {QColor(120, 50, 90), [](QPainter& p) { appframe::iconsymbols::seriesResistor(p, false); }};
}

} // namespace tolvik

#pragma once
#include "appframe/iconsymbols.h"
#include "appframe/programicon.h"

namespace chromar {

// Chromar's icon: a resistor's body banded yellow, violet and red.
inline appframe::ProgramSymbol icon()
{
    return {QColor(60, 110, 140), [](QPainter& p) {
                appframe::iconsymbols::bandedBody(p, QColor(225, 200, 150),
                                                  {QColor(250, 215, 0), QColor(130, 0, 200), Qt::red}, 5);
            }};
}

} // namespace chromar

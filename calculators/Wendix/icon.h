#pragma once
#include "appframe/iconsymbols.h"
#include "appframe/programicon.h"

namespace wendix {

// Wendix's icon: an inductor's rounder body banded brown, black and red.
inline appframe::ProgramSymbol icon()
{
    return {QColor(60, 130, 120), [](QPainter& p) {
                appframe::iconsymbols::bandedBody(p, QColor(120, 170, 220),
                                                  {QColor(150, 75, 0), Qt::black, Qt::red}, 9);
            }};
}

} // namespace wendix

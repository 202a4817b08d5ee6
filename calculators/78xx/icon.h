#pragma once
#include "appframe/iconsymbols.h"
#include "appframe/programicon.h"

namespace regulator {

// 78xx's icon: a voltage regulator in its package.
inline appframe::ProgramSymbol icon()
{
    return {QColor(90, 100, 60), appframe::iconsymbols::voltageRegulator};
}

} // namespace regulator

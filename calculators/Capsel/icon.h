#pragma once
#include "appframe/iconsymbols.h"
#include "appframe/programicon.h"

namespace capsel {

// Capsel's icon: an electrolytic capacitor.
inline appframe::ProgramSymbol icon()
{
    return {QColor(40, 100, 130), appframe::iconsymbols::electrolyticCapacitor};
}

} // namespace capsel

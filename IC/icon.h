#pragma once
#include "appframe/iconsymbols.h"
#include "appframe/programicon.h"

namespace ic {

// The IC program's icon: a chip with its leads on a slate tile.
inline appframe::ProgramSymbol icon()
{
    return {QColor(70, 80, 95), appframe::iconsymbols::integratedCircuit};
}

} // namespace ic

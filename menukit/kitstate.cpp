/*
 * Picks the state the kit works on: the handed one, else its own.
 */
#include "menukit/kitstate.h"

namespace menukit {

namespace {
KitState* g_handed = nullptr;
} // namespace

KitState& kitState()
{
    static KitState own;
    return g_handed ? *g_handed : own;
}

void useKitState(KitState* state) { g_handed = state; }

} // namespace menukit

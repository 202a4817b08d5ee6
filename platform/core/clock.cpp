/*
 * Hands out the installed clock, or one shared system clock while none is installed.
 */
#include "platform/core/clock.h"

namespace platform {

namespace {
Clock* installedClock = nullptr;
}

Clock& clock()
{
    static SystemClock systemClock;
    return installedClock ? *installedClock : systemClock;
}

void setClock(Clock* c) { installedClock = c; }

} // namespace platform

/*
 * Passes on the result of high(), which is low() + 1.
 */
#include "high/high.h"
int testCore() { return high(); }

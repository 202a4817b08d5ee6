/*
 * Builds high() on low(): with low() at 1 it returns 2.
 */
#include "high/high.h"
#include "low/low.h"
int high() { return low() + 1; }

/*
 * Builds late() on low(): with low() at 1 it returns 3.
 */
#include "late/late.h"
#include "low/low.h"
int late() { return low() + 2; }

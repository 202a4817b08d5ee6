/*
 * Defines low() as 1, the base that high() and late() add to.
 */
#include "low/low.h"
int low() { return 1; }

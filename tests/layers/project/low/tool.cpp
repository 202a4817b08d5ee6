/*
 * Exits with 0 when low() returns 1, and with 1 otherwise.
 */
#include "low/low.h"
int main() { return low() == 1 ? 0 : 1; }

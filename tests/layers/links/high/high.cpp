// Defines high() as the constant 2, without an include or call.
int high() { return 2; }

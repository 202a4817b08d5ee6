// Defines low() as the constant 1, without an include or call.
int low() { return 1; }

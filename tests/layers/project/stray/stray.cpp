// Defines stray() as the constant 4, with no include or call.
int stray() { return 4; }

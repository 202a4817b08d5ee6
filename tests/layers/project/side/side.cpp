// Defines side() as the constant 3, with no include or call.
int side() { return 3; }

#pragma once
// Stands in for the tests' own forced include and precompiled header.
inline int printers() { return 0; }

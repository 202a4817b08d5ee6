#pragma once
#include <functional>

namespace platform {

// Yields to the message loop once (DoEvents): clicks, timer ticks and close requests that
// are pending run their handlers inside this call. Returns false once the program is
// ending, so a record loop stops.
bool doEvents();

// Ending the program at once from any depth (End): sets the ending flag, hides every
// window and leaves the main loop. Tests replace the action and see that the program
// ended instead.
void endProgram();
bool isEnding();

// Test seam: what endProgram does after setting the flag. nullptr restores the default.
void setEndAction(std::function<void()> action);
// Clears the ending flag (tests that start a program window after another one ended).
void resetEnding();

} // namespace platform

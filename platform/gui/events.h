#pragma once
#include <functional>

namespace platform {

// Yields to the message loop once (DoEvents): clicks, timer ticks and close requests that
// are pending run their handlers inside this call. Returns false once the program is
// ending, so a record loop stops.
bool doEvents();

// A record loop's yield: passes to the message loop at most every few milliseconds, so a
// long loop stays fast while clicks, timer ticks and repaints still run inside it.
class PacedYield {
public:
    explicit PacedYield(int intervalMs = 5);
    // Yields when the interval has passed; false once the program is ending.
    bool operator()();
private:
    long long m_last = 0;
    int m_interval;
};

// Ending the program at once from any depth (End): sets the ending flag, hides every
// window and leaves the main loop, whose result is `status`. Tests replace the action and
// see that the program ended instead.
void endProgram(int status = 0);
bool isEnding();

// Test seam: what endProgram does after setting the flag. nullptr restores the default.
void setEndAction(std::function<void()> action);
// Clears the ending flag (tests that start a program window after another one ended).
void resetEnding();

} // namespace platform

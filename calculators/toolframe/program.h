#pragma once
#include "appframe/programicon.h"

#include <functional>
#include <memory>

namespace toolframe {

class ToolWindow;

// A calculator's main: the application with the icon the program declares, the fonts, the
// main window (made by the factory once the application exists), its load, centred on the
// screen and shown; then the message loop until the exit path ends the program.
int runTool(int argc, char** argv, const char* programName, const appframe::ProgramSymbol& icon,
            const std::function<std::unique_ptr<ToolWindow>()>& make);

} // namespace toolframe

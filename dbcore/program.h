#pragma once
#include "dbcore/panelhost.h"
#include "dbprofile/profile.h"

namespace dbcore {

// Runs a database program: the application object, the stand-in fonts, the start-up
// window and the message loop, all for the given profile; the main window's record panel
// is the one makePanel makes (none: the transistor panel).
int runDatabaseProgram(int argc, char** argv, const dbprofile::DbProfile& profile, PanelFactory makePanel = nullptr);

} // namespace dbcore

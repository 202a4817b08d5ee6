/*
 * Starts the shared application frame with Form1 as the main window type and frmSplash as the
 * start-up window. The lambda holds profile by reference, so the profile must outlive the run.
 */
#include "dbcore/program.h"

#include "appframe/program.h"
#include "dbcore/form1.h"
#include "dbcore/frmsplash.h"

namespace dbcore {

using namespace dbprofile;

int runDatabaseProgram(int argc, char** argv, const DbProfile& profile, PanelFactory makePanel)
{
    return appframe::runProgram<Form1>(argc, argv, profile.programName, profile.appTitle,
                                       {profile.iconTile, profile.iconSymbol},
                                       [&profile, makePanel](std::unique_ptr<Form1>& mainWindow) {
                                           return new frmSplash(profile, mainWindow, makePanel);
                                       });
}

} // namespace dbcore

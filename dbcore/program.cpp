#include "dbcore/program.h"

#include "appframe/program.h"
#include "dbcore/form1.h"
#include "dbcore/frmsplash.h"

namespace dbcore {

using namespace dbprofile;

int runDatabaseProgram(int argc, char** argv, const DbProfile& profile)
{
    return appframe::runProgram<Form1>(argc, argv, profile.programName, profile.appTitle,
                                       [&profile](std::unique_ptr<Form1>& mainWindow) {
                                           return new frmSplash(profile, mainWindow);
                                       });
}

} // namespace dbcore

#pragma once
#include "dbprofile/profile.h"

namespace dbcore {

// Runs a database program: the application object, the stand-in fonts, the start-up
// window and the message loop, all for the given profile.
int runDatabaseProgram(int argc, char** argv, const dbprofile::DbProfile& profile);

} // namespace dbcore

#pragma once
#include "support/failingsave.h"

#include <QString>

namespace testsupport {

// Called once before the tests run: fonts mapped, a fixed regional setting, test seams.
void prepareApplication();

// Folder for files a person may want to look at (rendered windows), below the build tree.
QString outputDir();

// Folder of the test fixtures (tests/).
QString fixturesDir();

} // namespace testsupport

#include "dbcore/program.h"

#include "dbcore/frmsplash.h"
#include "platform/core/app.h"
#include "platform/gui/fonts.h"

#include <QApplication>

namespace dbcore {

int runDatabaseProgram(int argc, char** argv, const DbProfile& profile)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(profile.programName);
    platform::AppInfo::setTitle(profile.appTitle);
    platform::installFontSubstitutes();
    QApplication::setQuitOnLastWindowClosed(false);
    setProgramProfile(profile);

    auto* splash = new frmSplash();
    splash->start();
    return app.exec();
}

} // namespace dbcore

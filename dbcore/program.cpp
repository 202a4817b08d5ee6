#include "dbcore/program.h"

#include "dbcore/frmsplash.h"
#include "platform/core/app.h"
#include "platform/gui/fonts.h"

#include <QApplication>
#include <QPointer>

namespace dbcore {

int runDatabaseProgram(int argc, char** argv, const DbProfile& profile)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(profile.programName);
    platform::AppInfo::setTitle(profile.appTitle);
    platform::installFontSubstitutes();
    QApplication::setQuitOnLastWindowClosed(false);

    // The start-up window deletes itself once it has run; one that never ran goes here.
    const QPointer<frmSplash> splash = new frmSplash(profile);
    splash->start();
    const int result = app.exec();
    delete splash.data();
    return result;
}

} // namespace dbcore

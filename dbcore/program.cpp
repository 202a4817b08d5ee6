#include "dbcore/program.h"

#include "dbcore/form1.h"
#include "dbcore/frmsplash.h"
#include "platform/core/app.h"
#include "platform/gui/fonts.h"

#include <QApplication>
#include <QPointer>

namespace dbcore {

using namespace dbprofile;

int runDatabaseProgram(int argc, char** argv, const DbProfile& profile)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(profile.programName);
    platform::AppInfo::setTitle(profile.appTitle);
    platform::installFontSubstitutes();
    QApplication::setQuitOnLastWindowClosed(false);

    // The start-up window makes the main window into this slot and deletes itself once it
    // has run; one that never ran goes here, and the main window before the application.
    std::unique_ptr<Form1> mainWindow;
    const QPointer<frmSplash> splash = new frmSplash(profile, mainWindow);
    splash->start();
    const int result = app.exec();
    delete splash.data();
    mainWindow.reset();
    return result;
}

} // namespace dbcore

#include "appframe/program.h"

#include "appframe/programicon.h"
#include "platform/core/app.h"
#include "platform/gui/fonts.h"

#include <QPointer>

namespace appframe {

void prepareApplication(const QString& name, const QString& title, const ProgramSymbol& icon)
{
    QApplication::setApplicationName(name);
    platform::AppInfo::setTitle(title);
    platform::installFontSubstitutes();
    startOnDesktop(icon);
    QApplication::setQuitOnLastWindowClosed(false);
}

int runMessageLoop(StartupWindow* startupWindow)
{
    // A start-up window that ran deletes itself; one that never ran goes here.
    const QPointer<StartupWindow> window = startupWindow;
    window->start();
    const int result = QApplication::exec();
    delete window.data();
    return result;
}

} // namespace appframe

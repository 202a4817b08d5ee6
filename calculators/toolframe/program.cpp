/*
 * Starts a calculator: sets up the Qt application, has the given function make the window, then
 * runs the event loop and returns its exit code.
 */
#include "calculators/toolframe/program.h"

#include "appframe/programicon.h"
#include "platform/core/app.h"
#include "platform/gui/fonts.h"
#include "platform/gui/twips.h"
#include "calculators/toolframe/toolwindow.h"

#include <QApplication>

namespace toolframe {

int runTool(int argc, char** argv, const char* programName, const appframe::ProgramSymbol& icon,
            const std::function<std::unique_ptr<ToolWindow>()>& make)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(programName));
    platform::AppInfo::setTitle(QString::fromLatin1(programName));
    platform::installFontSubstitutes();
    appframe::startOnDesktop(icon);
    // Closing the window does not end app.exec() by itself; something must call quit.
    QApplication::setQuitOnLastWindowClosed(false);

    // Declared after app, so the window is destroyed before it, as Qt widgets require.
    const std::unique_ptr<ToolWindow> window = make();
    window->Form_Load();
    window->adjustSize();
    platform::centreOnScreen(window.get());
    window->show();
    return app.exec();
}

} // namespace toolframe

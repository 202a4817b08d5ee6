#pragma once
#include "appframe/programicon.h"
#include "appframe/startupwindow.h"

#include <QApplication>
#include <QString>
#include <memory>

namespace appframe {

// Names the running program (application name and title), installs the stand-in fonts,
// gives it the icon it declares and keeps the message loop running when the last window
// closes: only the exit path ends a program.
void prepareApplication(const QString& name, const QString& title, const ProgramSymbol& icon);

// Starts the start-up window, runs the message loop and deletes a start-up window that
// never ran; the message loop's result.
int runMessageLoop(StartupWindow* startupWindow);

// Runs a program: the application object, the start-up window that `makeStartupWindow`
// makes for a main window slot, and the message loop. The start-up window makes the main
// window into the slot, which this function owns: the main window goes after the message
// loop, before the application object.
template <class MainWindow, class MakeStartupWindow>
int runProgram(int argc, char** argv, const QString& name, const QString& title, const ProgramSymbol& icon,
               MakeStartupWindow makeStartupWindow)
{
    QApplication app(argc, argv);
    prepareApplication(name, title, icon);
    std::unique_ptr<MainWindow> mainWindow;
    const int result = runMessageLoop(makeStartupWindow(mainWindow));
    mainWindow.reset();
    return result;
}

} // namespace appframe

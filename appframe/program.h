#pragma once
#include "appframe/programicon.h"
#include "appframe/startupwindow.h"

#include <QApplication>
#include <QString>
#include <memory>

namespace appframe {

// Names the running program (application name and title), installs the stand-in fonts
// and keeps the message loop running when the last window closes: only the exit path
// ends a program.
// A program that brings its own icon symbol passes it.
void prepareApplication(const QString& name, const QString& title, const ProgramSymbol& symbol = {});

// Starts the start-up window, runs the message loop and deletes a start-up window that
// never ran; the message loop's result.
int runMessageLoop(StartupWindow* startupWindow);

// Runs a program: the application object, the start-up window that `makeStartupWindow`
// makes for a main window slot, and the message loop. The start-up window makes the main
// window into the slot, which this function owns: the main window goes after the message
// loop, before the application object. A program that brings its own icon symbol passes it.
template <class MainWindow, class MakeStartupWindow>
int runProgram(int argc, char** argv, const QString& name, const QString& title, MakeStartupWindow makeStartupWindow,
               const ProgramSymbol& symbol = {})
{
    QApplication app(argc, argv);
    prepareApplication(name, title, symbol);
    std::unique_ptr<MainWindow> mainWindow;
    const int result = runMessageLoop(makeStartupWindow(mainWindow));
    mainWindow.reset();
    return result;
}

} // namespace appframe

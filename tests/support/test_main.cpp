/*
 * Starts a test binary in order: the environment first, since QApplication reads it while it is
 * built, then GoogleTest, then the application and its set-up, then the tests.
 */
#include "support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // No display and no platform chosen: a Qt program would abort, so run offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before app, so it is destroyed after it.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());

    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    testsupport::prepareApplication();
    return RUN_ALL_TESTS();
}

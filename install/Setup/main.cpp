// Setup: the installation starter on the installation medium.
#include "install/Setup/form1.h"
#include "install/Setup/icon.h"
#include "platform/core/app.h"
#include "platform/gui/fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Comes first because Qt needs the application object before fonts or widgets are used.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Setup"));
    platform::AppInfo::setTitle(QStringLiteral("Setup"));
    platform::installFontSubstitutes();
    appframe::startOnDesktop(setup::icon());
    setup::Form1 form;
    form.Form_Load();
    // No event loop starts here: once Form_Load returns, the exit code is 0.
    return 0;
}

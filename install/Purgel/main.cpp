// Purgel: the uninstaller.
#include "install/Purgel/form1.h"
#include "install/Purgel/icon.h"
#include "platform/core/app.h"
#include "platform/gui/fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Purgel"));
    platform::AppInfo::setTitle(QStringLiteral("Purgel"));
    platform::installFontSubstitutes();
    appframe::startOnDesktop(purgel::icon());
    purgel::Form1 form;
    // Form_Load has already shown its message by then. The exit code is 0 here too, so it does not
    // tell a caller that no installation was found.
    if (!form.Form_Load())
        return 0;
    form.showCentred();
    return app.exec();
}

// lumorastp: the setup wizard.
#include "install/lumorastp/form1.h"
#include "install/lumorastp/icon.h"
#include "platform/core/app.h"
#include "platform/gui/fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lumorastp"));
    platform::AppInfo::setTitle(QStringLiteral("Setup"));
    platform::installFontSubstitutes();
    appframe::startOnDesktop(lumorastp::icon());
    lumorastp::Form1 form;
    // Form_Load uses up the setup marker and fills the language box, so it must run once and
    // before the window shows; false ends the program before the event loop starts.
    if (!form.Form_Load())
        return 0;
    form.showCentred();
    return app.exec();
}

// Quarvo: the silicon transistor database.
#include "dbcore/frmsplash.h"
#include "platform/core/app.h"
#include "platform/gui/fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarvo"));
    platform::AppInfo::setTitle(QStringLiteral("Zerurizo Vureruveduda"));
    platform::installFontSubstitutes();
    QApplication::setQuitOnLastWindowClosed(false);

    auto* splash = new dbcore::frmSplash();
    splash->start();
    return app.exec();
}

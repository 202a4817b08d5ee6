// IC: the integrated-circuit database.
#include "IC/frmsplash.h"
#include "platform/core/app.h"
#include "platform/gui/fonts.h"

#include <QApplication>
#include <QPointer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("IC"));
    platform::AppInfo::setTitle(QStringLiteral("IC"));
    platform::installFontSubstitutes();
    QApplication::setQuitOnLastWindowClosed(false);
    const QPointer<ic::frmSplash> splash = new ic::frmSplash();
    splash->start();
    const int result = app.exec();
    delete splash.data();
    return result;
}

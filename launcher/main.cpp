// Lumora: the launcher of the database programs and calculators.
#include "launcher/icon.h"
#include "launcher/modstart.h"
#include "platform/core/app.h"
#include "platform/gui/fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    // The application title every launcher carries; it differs from the window caption.
    platform::AppInfo::setTitle(QStringLiteral("Lumora Launcher"));
    platform::installFontSubstitutes();
    appframe::startOnDesktop(launcher::icon());

    // One launcher per user. LUMORA_LAUNCHER_KEY replaces the key, so that tests can run
    // launchers of their own beside a real one.
    const QString key = qEnvironmentVariable("LUMORA_LAUNCHER_KEY", QStringLiteral("LumoraLauncher"));
    const std::unique_ptr<launcher::Form1> window = launcher::modStart::Main(key);
    if (!window)
        return 0;
    return app.exec();
}

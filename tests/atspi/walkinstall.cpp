// Makes a real installation for the screen-reader walk, so that the uninstaller shows its own
// window: the copy job the setup wizard runs, from the medium into "C:\Lumora" (drive C as
// LUMORA_DRIVES maps it), in the language of the given code, without shortcuts.
//   walkinstall <medium folder> <DE|FR|NL|UK>
// Exit status 0 when the installation is finished, 1 when the copy job failed, 2 on wrong use.
#include "install/core/copyjob.h"
#include "install/core/texts.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const std::optional<install::Language> language =
        args.size() == 3 ? install::languageOfCode(args.at(2)) : std::nullopt;
    if (!language || !QFileInfo(args.at(1)).isDir()) {
        std::fprintf(stderr, "usage: walkinstall <medium folder> <DE|FR|NL|UK>\n");
        return 2;
    }
    install::InstallRequest request;
    request.installFolder = install::DriveFolder{QLatin1Char('C'), {QStringLiteral("Lumora")}};
    request.sourcePath = QFileInfo(args.at(1)).absoluteFilePath() + QLatin1Char('/');
    request.languageName = install::languageName(*language);
    request.desktopShortcut = false;
    request.programsShortcut = false;
    request.osName = install::osName();
    const install::InstallResult result = install::installFiles(request);
    if (!result.installed) {
        std::fprintf(stderr, "walkinstall: the copy job failed at %s (error %d)\n", qPrintable(result.failedItem),
                     result.failedError);
        return 1;
    }
    return 0;
}

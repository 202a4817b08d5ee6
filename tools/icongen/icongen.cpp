// Writes the launcher's icon as a PNG file for the desktop entries: icongen <file>.
#include "appframe/programicon.h"
#include "launcher/icon.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: icongen <file.png>\n");
        return 2;
    }
    const QImage icon = appframe::programIconImage(launcher::icon(), appframe::programIconSizes().last());
    if (!icon.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "icongen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

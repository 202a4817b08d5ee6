// Draws the copy animation of the installation medium into the file given.
#include "install/animation.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

#include <cstdio>

// Painting into a picture needs no display, so no application object is made.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: animgen <clip file>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, "PNG");
    if (!writer.write(install::drawCopyClip())) {
        std::fprintf(stderr, "animgen: %s\n", qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}

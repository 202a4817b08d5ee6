// The medium's preparatory program: checks that the suite's fonts resolve on this system
// and ends by itself; the starter waits for it.
#include "platform/gui/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    platform::installFontSubstitutes();
    const QStringList families = QFontDatabase::families();
    for (const char* face : {"Liberation Sans", "Liberation Mono"}) {
        if (!families.contains(QString::fromLatin1(face)))
            std::fprintf(stderr, "Setup: the font \"%s\" is not installed; texts may not fit their controls\n", face);
    }
    return 0;
}

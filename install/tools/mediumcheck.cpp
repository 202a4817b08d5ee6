// The build's check of the installation tree: fails when a folder lies in it that the
// copy job would not copy.
#include "install/core/tree.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2 || !QFileInfo(QString::fromLocal8Bit(argv[1])).isDir()) {
        std::fprintf(stderr, "usage: mediumcheck <installation tree>\n");
        return 2;
    }
    const QStringList missing = install::foldersNotCopied(QString::fromLocal8Bit(argv[1]));
    for (const QString& folder : missing)
        std::fprintf(stderr,
                     "mediumcheck: the installation tree holds the folder \"%s\", which the copy job does not "
                     "copy; add it to treeFolders() in install/core/tree.cpp\n",
                     qPrintable(folder));
    return missing.isEmpty() ? 0 : 1;
}

// The build's check of the installation tree: fails when a folder lies in it that the
// copy job would not copy. Given a list file, it then writes the list of the files the
// medium must hold, as the copy job reads it.
#include "install/core/tree.h"
#include "platform/core/textfile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if ((argc != 2 && argc != 3) || !QFileInfo(QString::fromLocal8Bit(argv[1])).isDir()) {
        std::fprintf(stderr, "usage: mediumcheck <installation tree> [<list file>]\n");
        return 2;
    }
    // A program's picture folder that one of the suite's folders already names, in any
    // letter case, would be one folder with two entries in the list.
    const QStringList& folders = install::treeFolders();
    for (qsizetype i = 0; i < folders.size(); ++i) {
        for (qsizetype j = i + 1; j < folders.size(); ++j) {
            if (folders[i].compare(folders[j], Qt::CaseInsensitive) == 0) {
                std::fprintf(stderr,
                             "mediumcheck: the installation's folders \"%s\" and \"%s\" are one folder; give "
                             "the program's picture folder another name\n",
                             qPrintable(folders[i]), qPrintable(folders[j]));
                return 1;
            }
        }
    }
    const QString tree = QString::fromLocal8Bit(argv[1]);
    const QStringList missing = install::foldersNotCopied(tree);
    for (const QString& folder : missing)
        std::fprintf(stderr,
                     "mediumcheck: the installation tree holds the folder \"%s\", which the copy job does not "
                     "copy; a database program declares its picture folder with lumora_database_pictures in "
                     "its CMakeLists.txt (dbcore/README.md), the suite's own folders are listed in "
                     "treeFolders() in install/core/tree.cpp\n",
                     qPrintable(folder));
    if (!missing.isEmpty())
        return 1;
    if (argc == 3) {
        const QStringList files = install::mediumFiles(tree);
        const QString listPath = QString::fromLocal8Bit(argv[2]);
        if (files.isEmpty() || !platform::writeLines(listPath, files)) {
            std::fprintf(stderr, "mediumcheck: the list \"%s\" could not be written\n", qPrintable(listPath));
            return 1;
        }
    }
    return 0;
}

#include "install/core/tree.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace install {

const QStringList& treeFolders()
{
    // The one list of the folders an installation holds: a new folder of the installation
    // tree needs a line here, else the build refuses the tree.
    static const QStringList folders{
        QString(),
        QStringLiteral("Abb"),
        QStringLiteral("addapp"),
        QStringLiteral("ocAbb"),
        QStringLiteral("Dat"),
        QStringLiteral("Sheets"),
        QStringLiteral("Case"),
        QStringLiteral("Case/Gate"),
    };
    return folders;
}

QStringList foldersNotCopied(const QString& treeFolder)
{
    QStringList missing;
    const QString root = QDir::cleanPath(treeFolder);
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        const bool listed = std::any_of(treeFolders().cbegin(), treeFolders().cend(), [&](const QString& f) {
            return !f.isEmpty() && f.compare(relative, Qt::CaseInsensitive) == 0;
        });
        if (!listed || QFileInfo(path).isSymLink())
            missing.append(relative);
    }
    std::sort(missing.begin(), missing.end());
    return missing;
}

} // namespace install

/*
 * Decides which folders and files of an installation tree are copied, and which names belong to
 * the journal instead. mediumFiles goes through the fixed folder list, finds each folder on disk
 * with treeFolderIn and lists its files. foldersNotCopied works the other way, from the disk back
 * to that list. The medium may spell names in another letter case, so folders are matched without
 * regard to it.
 */
#include "install/core/tree.h"

#include "install/core/paths.h"
#include "platform/core/files.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace install {

QString journalLanguageLine(const QString& code) { return kJournalLanguage + code; }

std::optional<QString> journalLanguageCode(const QString& line)
{
    // The prefix alone yields an empty code, not nullopt, so isJournalName holds back that name
    // too.
    if (!line.startsWith(kJournalLanguage))
        return std::nullopt;
    return line.mid(kJournalLanguage.size());
}

bool isJournalName(const QString& name)
{
    return name.compare(kManifestName, Qt::CaseInsensitive) == 0 || name == kJournalComplete
           || journalLanguageCode(name).has_value();
}

const QStringList& treeFolders()
{
    // The one list of the folders an installation holds: the suite's own folders here, a
    // database program's picture folder from its declaration (programTreeFolders()). The
    // build refuses a tree with a folder that is in neither.
    static const QStringList folders = [] {
        // A parent stands before its child, "Case" before "Case/Gate", so creating folders in list
        // order works.
        QStringList list{QString(), QStringLiteral("Abb"), QStringLiteral("addapp")};
        list += programTreeFolders();
        list += {QStringLiteral("Dat"), QStringLiteral("Sheets"), QStringLiteral("Case"), QStringLiteral("Case/Gate")};
        return list;
    }();
    return folders;
}

QString treeFolderIn(const QString& tree, const QString& relative)
{
    // An empty `relative` has no parts, so the result is `tree` itself.
    QString path = tree;
    if (!isRealFolder(path))
        return QString();
    for (const QString& name : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString found = entryNamedLike(path, name);
        if (found.isEmpty() || !isRealFolder(path + QLatin1Char('/') + found))
            return QString();
        path += QLatin1Char('/') + found;
    }
    return path;
}

QStringList mediumFiles(const QString& treeFolder)
{
    const QString root = QDir::cleanPath(treeFolder);
    QStringList files;
    for (const QString& folder : treeFolders()) {
        const QString at = treeFolderIn(root, folder);
        if (at.isEmpty())
            continue;
        // Built from the spelling on disk: root "D:/Lumora" and folder "D:/Lumora/case/Gate" give
        // "case\Gate\".
        const QString prefix = at == root ? QString() : QString(at.mid(root.size() + 1)).replace(QLatin1Char('/'), QLatin1Char('\\')) + QLatin1Char('\\');
        for (const QString& name : platform::listFiles(at, QStringLiteral("*.*"))) {
            if (prefix.isEmpty() && isJournalName(name))
                continue;
            files.append(prefix + name);
        }
    }
    return files;
}

QStringList foldersNotCopied(const QString& treeFolder)
{
    QStringList missing;
    const QString root = QDir::cleanPath(treeFolder);
    // Without FollowSymlinks the iterator reports a linked folder but does not enter it.
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        const bool listed = std::any_of(treeFolders().cbegin(), treeFolders().cend(), [&](const QString& f) {
            return !f.isEmpty() && f.compare(relative, Qt::CaseInsensitive) == 0;
        });
        // A link is reported even under a listed name, because treeFolderIn refuses it and its
        // files would be left out.
        if (!listed || QFileInfo(path).isSymLink())
            missing.append(relative);
    }
    // The iterator promises no order; sorting keeps the result the same between runs.
    std::sort(missing.begin(), missing.end());
    return missing;
}

} // namespace install

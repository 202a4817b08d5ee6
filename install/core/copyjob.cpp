#include "install/core/copyjob.h"

#include "install/core/fileops.h"
#include "install/core/shortcut.h"
#include "platform/core/cp1252.h"
#include "platform/core/files.h"
#include "platform/core/osfacts.h"
#include "platform/core/regional.h"
#include "platform/core/clock.h"
#include "platform/core/shell.h"

#include <QDir>
#include <QDirIterator>

namespace install {

namespace {

// The medium's folder of a tree folder: each name matched regardless of letter case,
// never through a symlink; "" when it is missing.
QString mediumFolder(const QString& sourceTree, const QString& relative)
{
    QString path = sourceTree;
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

QString windowsRelative(const QString& relative) { return QString(relative).replace(QLatin1Char('/'), QLatin1Char('\\')); }

// One run's work: what it created, so that a failure can take it back.
class Transaction {
public:
    explicit Transaction(const QString& root) : m_root(root) {}

    bool makeFolder(const QString& relative)
    {
        const QString path = local(relative);
        if (!fileOps().makeFolder(path))
            return fail(path);
        m_created.append({relative, true});
        return true;
    }
    bool copyFile(const QString& from, const QString& relative)
    {
        const QString path = local(relative);
        if (!fileOps().copyFile(from, path))
            return fail(path);
        m_created.append({relative, false});
        return true;
    }
    // A settings file: replaces a copied one of the same name (any letter case).
    bool writeFile(const QString& relative, const QByteArray& bytes)
    {
        const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
        const QString folder = slash < 0 ? QString() : relative.left(slash);
        const QString name = relative.mid(slash + 1);
        const QString existing = entryNamedLike(local(folder), name);
        const QString actual = (folder.isEmpty() ? QString() : folder + QLatin1Char('/'))
                               + (existing.isEmpty() ? name : existing);
        const bool known = std::any_of(m_created.cbegin(), m_created.cend(),
                                       [&](const Item& i) { return i.relative == actual; });
        if (!existing.isEmpty() && !known)
            return fail(local(actual));   // nothing of someone else's is replaced
        if (!fileOps().writeFile(local(actual), bytes))
            return fail(local(actual));
        if (!known)
            m_created.append({actual, false});
        return true;
    }
    // The manifest: the installation folder's text, then everything created.
    QByteArray manifest(const QString& recordLine) const
    {
        QStringList lines{recordLine};
        for (const Item& item : m_created) {
            if (!item.relative.isEmpty())
                lines.append(windowsRelative(item.relative) + (item.folder ? QStringLiteral("\\") : QString()));
        }
        QByteArray bytes;
        for (const QString& line : lines)
            bytes += platform::toAnsi(line) + "\r\n";
        return bytes;
    }
    void rememberFile(const QString& relative) { m_created.append({relative, false}); }

    // Removes what this run created, newest first; true when all of it is gone.
    bool rollBack()
    {
        bool complete = true;
        for (qsizetype i = m_created.size() - 1; i >= 0; --i) {
            const Item& item = m_created[i];
            const bool ok = item.folder ? fileOps().removeFolder(local(item.relative))
                                        : fileOps().removeFile(local(item.relative));
            complete = ok && complete;
        }
        m_created.clear();
        return complete;
    }

    QString failedItem() const { return m_failed; }

private:
    struct Item {
        QString relative;
        bool folder;
    };
    QString local(const QString& relative) const
    {
        return relative.isEmpty() ? m_root : m_root + QLatin1Char('/') + relative;
    }
    bool fail(const QString& path)
    {
        m_failed = path;
        return false;
    }

    QString m_root;
    QList<Item> m_created;
    QString m_failed;
};

bool makeShortcut(const QString& folder, const QString& program, const QString& workingFolder, bool executable)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return false;
    // A missing applications folder is made, private to the user.
    if (!QFileInfo(folder).isDir()) {
        if (!QDir().mkpath(folder))
            return false;
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QString path = folder + QLatin1Char('/') + kShortcutName;
    if (!writeReplacing(path, desktopEntry(QStringLiteral("Lumora"), program, workingFolder)))
        return false;
    return !executable || fileOps().setPermissions(path, 0755);
}

} // namespace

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

QString osName()
{
    const platform::OsFacts& f = platform::osFacts();
    QString name = QStringLiteral("Unbekanntes Betriebssystem");
    if (f.platformId == 2) {
        if (f.majorVersion == 4)
            name = QStringLiteral("Windows NT");
        else if (f.majorVersion == 5)
            name = QStringLiteral("Windows 2000");
    } else if (f.platformId == 1) {
        if (f.majorVersion > 4 || (f.majorVersion == 4 && f.minorVersion == 10))
            name = (f.buildNumber & 0xFFFF) == 1998 ? QStringLiteral("Windows 98") : QStringLiteral("Windows 98 SE");
        else if (f.majorVersion == 4 && f.minorVersion == 0)
            name = QStringLiteral("Windows 95");
        else if (f.majorVersion == 4 && f.minorVersion == 90)
            name = QStringLiteral("Windows ME");
    } else if (f.platformId == 0) {
        name = QStringLiteral("Windows 32s");
    }
    return name;
}

bool writeReplacing(const QString& path, const QByteArray& bytes)
{
    if (QFileInfo(path).isSymLink() && !fileOps().removeFile(path))
        return false;
    return fileOps().writeFile(path, bytes);
}

InstallResult installFiles(const InstallRequest& request, const std::function<void()>& yield)
{
    auto step = [&] {
        if (yield)
            yield();
    };
    InstallResult result;
    const DriveFolder& target = request.installFolder;
    const std::optional<DriveFolder> parent = target.parent();
    const QString root = target.localPath();
    const QString recordPath = platform::mapWindowsPath(kInstallRecord);
    if (!parent || root.isEmpty() || recordPath.isEmpty() || !reachedWithoutLinks(*parent)) {
        result.failedItem = target.windowsFolderText();
        return result;
    }
    // Anything named Lumora, in any letter case, keeps the installation out.
    const QString lastName = target.names.last();
    if (!entryNamedLike(parent->localPath(), lastName).isEmpty()) {
        result.failedItem = target.windowsFolderText();
        return result;
    }

    Transaction job(root);
    auto failed = [&] {
        result.failedItem = job.failedItem();
        result.rolledBack = job.rollBack();
        return result;
    };

    for (const QString& folder : treeFolders()) {
        if (!job.makeFolder(folder))
            return failed();
    }
    step();

    const QString sourceTree = request.sourcePath.isEmpty()
                                   ? QString()
                                   : mediumFolder(QDir::cleanPath(request.sourcePath), QStringLiteral("Lumora"));
    if (sourceTree.isEmpty()) {
        job.rollBack();
        result.failedItem = QDir::cleanPath(request.sourcePath + QStringLiteral("/Lumora"));
        return result;
    }
    for (const QString& folder : treeFolders()) {
        const QString from = folder.isEmpty() ? sourceTree : mediumFolder(sourceTree, folder);
        if (from.isEmpty())
            continue;   // the medium has no such folder: nothing to copy
        for (const QString& name : platform::listFiles(from, QStringLiteral("*.*"))) {
            if (folder.isEmpty() && name.compare(kManifestName, Qt::CaseInsensitive) == 0)
                continue;
            const QString relative = folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
            if (!job.copyFile(from + QLatin1Char('/') + name, relative))
                return failed();
        }
        step();
    }

    // Settings files of the programs and of the calculators.
    const std::optional<Language> language = languageOfName(request.languageName);
    const QByteArray langLine = language ? platform::toAnsi(languageCode(*language)) + "\r\n" : QByteArray();
    const bool win95 = request.osName == QLatin1String("Windows 95");
    for (const QString& folder : {QString(), QStringLiteral("addapp")}) {
        const QString prefix = folder.isEmpty() ? QString() : folder + QLatin1Char('/');
        if (!job.writeFile(prefix + QStringLiteral("Skin.skn"), "1\r\n"))
            return failed();
        step();
        if (!job.writeFile(prefix + QStringLiteral("Lang.lng"), langLine))
            return failed();
        step();
        if (win95 && !job.writeFile(prefix + QStringLiteral("Win.txt"), QByteArray()))
            return failed();
    }

    // The manifest, then the record: once the record names the folder, the uninstaller
    // finds a complete installation.
    const QString recordLine = target.windowsFolderText();
    const QString manifestPath = root + QLatin1Char('/') + kManifestName;
    if (!fileOps().writeFile(manifestPath, job.manifest(recordLine))) {
        result.failedItem = manifestPath;
        fileOps().removeFile(manifestPath);
        result.rolledBack = job.rollBack();
        return result;
    }
    job.rememberFile(kManifestName);
    const QDate today = platform::Date();
    const QStringList record{recordLine, QString(), platform::shortDate(today.year(), today.month(), today.day())};
    QByteArray recordBytes;
    for (const QString& line : record)
        recordBytes += platform::toAnsi(line) + "\r\n";
    if (!writeReplacing(recordPath, recordBytes)) {
        result.failedItem = recordPath;
        result.rolledBack = job.rollBack();
        return result;
    }
    result.installed = true;
    step();

    const QString program = root + QStringLiteral("/Lumora");
    if (request.desktopShortcut) {
        if (!makeShortcut(request.desktopFolder, program, root, true))
            result.failedShortcuts.append(request.desktopFolder + QLatin1Char('/') + kShortcutName);
        step();
    }
    if (request.programsShortcut) {
        if (!makeShortcut(request.programsFolder, program, root, false))
            result.failedShortcuts.append(request.programsFolder + QLatin1Char('/') + kShortcutName);
        step();
    }
    return result;
}

} // namespace install

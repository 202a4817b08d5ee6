#include "install/core/copyjob.h"

#include "install/core/fileops.h"
#include "install/core/removal.h"
#include "install/core/shortcut.h"
#include "platform/core/cp1252.h"
#include "platform/core/files.h"
#include "platform/core/osfacts.h"
#include "platform/core/regional.h"
#include "platform/core/clock.h"
#include "platform/core/shell.h"
#include "platform/core/textfile.h"

#include <QDir>

#include <cerrno>

#include <sys/stat.h>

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

// One run's work, done inside the held installation folder: what it created, so that a
// failure can take it back. The manifest is its journal: each entry is appended before
// its file or folder is made, so even a killed run leaves a list of all it made.
class Transaction {
public:
    Transaction(Folder&& parent, const QString& name) : m_parent(std::move(parent)), m_name(name) {}

    // Creates the installation folder and the journal with its first line.
    bool begin(const QString& recordLine)
    {
        const QString path = m_parent.pathOf(m_name);
        errno = 0;
        if (!fileOps().makeFolderAt(m_parent, m_name, &m_rootId))
            return fail(path);
        m_root = m_parent.child(m_name);
        // The folder opened must be the one made, not something put in its place since.
        struct stat info {};
        EntryId opened;
        if (m_root.isOpen() && ::fstat(m_root.fd(), &info) == 0)
            opened = {info.st_dev, info.st_ino};
        m_begun = true;
        fileOps().afterStep(path);
        if (!m_root.isOpen() || !(opened == m_rootId))
            return fail(path);
        if (!fileOps().createFileAt(m_root, kManifestName, platform::toAnsi(recordLine) + "\r\n", &m_journalId))
            return fail(m_root.pathOf(kManifestName));
        m_journal = true;
        fileOps().afterStep(m_root.pathOf(kManifestName));
        return true;
    }

    bool makeFolder(const QString& relative)
    {
        if (relative.isEmpty())
            return true;
        return create(relative, true, [&](const Folder& at, EntryId* id) { return fileOps().makeFolderAt(at, nameOf(relative), id); });
    }
    bool copyFile(const QString& from, const QString& relative)
    {
        return create(relative, false,
                      [&](const Folder& at, EntryId* id) { return fileOps().copyFileAt(from, at, nameOf(relative), id); });
    }
    // A settings file: replaces a copied one of the same name (any letter case).
    bool writeFile(const QString& relative, const QByteArray& bytes)
    {
        const QString folder = folderOf(relative);
        errno = 0;
        const Folder at = m_root.descend(folder);
        const QString existing = entryNamedLike(at.path(), nameOf(relative));
        const QString actual = (folder.isEmpty() ? QString() : folder + QLatin1Char('/'))
                               + (existing.isEmpty() ? nameOf(relative) : existing);
        const auto known = std::find_if(m_created.begin(), m_created.end(), [&](const Item& i) { return i.relative == actual; });
        if (existing.isEmpty() || known == m_created.end()) {
            if (!existing.isEmpty())
                return fail(at.pathOf(existing));   // nothing of someone else's is replaced
            return create(actual, false, [&](const Folder& in, EntryId* id) {
                return fileOps().createFileAt(in, nameOf(actual), bytes, id);
            });
        }
        if (!fileOps().removeFileAt(at, existing, &known->id))
            return fail(at.pathOf(existing));
        fileOps().afterStep(at.pathOf(existing));
        if (!fileOps().createFileAt(at, existing, bytes, &known->id)) {
            known->gone = true;
            return fail(at.pathOf(existing));
        }
        fileOps().afterStep(at.pathOf(existing));
        return true;
    }

    // Removes what this run created, newest first, each only when its name still holds
    // the entry made; then the journal and the installation folder. True when all of it is gone.
    bool rollBack()
    {
        bool complete = true;
        for (qsizetype i = m_created.size() - 1; i >= 0; --i) {
            const Item& item = m_created[i];
            if (item.gone)
                continue;
            const Folder at = m_root.descend(folderOf(item.relative));
            const bool ok = item.folder ? fileOps().removeFolderAt(at, nameOf(item.relative), &item.id)
                                        : fileOps().removeFileAt(at, nameOf(item.relative), &item.id);
            complete = ok && complete;
        }
        m_created.clear();
        if (m_journal)
            complete = fileOps().removeFileAt(m_root, kManifestName, &m_journalId) && complete;
        if (m_begun)
            complete = fileOps().removeFolderAt(m_parent, m_name, &m_rootId) && complete;
        m_journal = m_begun = false;
        return complete;
    }

    // Closes the journal once the record names the installation: from then on it is a
    // finished one, which nothing but the uninstaller removes. Should this entry fail, the
    // record that names the folder still tells it finished.
    void close() { fileOps().appendAt(m_root, kManifestName, platform::toAnsi(kJournalComplete) + "\r\n"); }

    QString failedItem() const { return m_failed; }
    int failedError() const { return m_error; }

private:
    struct Item {
        QString relative;
        bool folder;
        EntryId id;
        bool gone = false;
    };
    template <typename Make>
    bool create(const QString& relative, bool folder, Make make)
    {
        const Folder at = m_root.descend(folderOf(relative));
        const QString path = at.isOpen() ? at.pathOf(nameOf(relative)) : m_root.pathOf(relative);
        errno = 0;
        const QByteArray entry = platform::toAnsi(windowsRelative(relative) + (folder ? QStringLiteral("\\") : QString())) + "\r\n";
        if (!at.isOpen() || !fileOps().appendAt(m_root, kManifestName, entry))
            return fail(path);
        EntryId id;
        if (!make(at, &id))
            return fail(path);
        m_created.append({relative, folder, id});
        fileOps().afterStep(path);
        return true;
    }
    bool fail(const QString& path)
    {
        m_error = errno;
        m_failed = path;
        return false;
    }

    Folder m_parent;
    QString m_name;
    Folder m_root;
    EntryId m_rootId;
    EntryId m_journalId;
    bool m_begun = false;
    bool m_journal = false;
    QList<Item> m_created;
    QString m_failed;
    int m_error = 0;
};

enum class ShortcutOutcome { Made, Failed, UsersOwnKept };

ShortcutOutcome makeShortcut(const QString& folder, const QString& program, const QString& workingFolder, bool executable)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return ShortcutOutcome::Failed;
    // A missing applications folder is made, private to the user.
    if (!QFileInfo(folder).isDir()) {
        if (!QDir().mkpath(folder))
            return ShortcutOutcome::Failed;
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QString path = folder + QLatin1Char('/') + kShortcutName;
    // Only an entry of an earlier installation is replaced; anything else there is the user's.
    if (entryExists(path)) {
        const std::optional<QByteArray> bytes = isRegularFile(path) ? platform::readAll(path) : std::nullopt;
        if (!bytes || !isOurDesktopEntry(*bytes))
            return ShortcutOutcome::UsersOwnKept;
    }
    if (!fileOps().writeFile(path, desktopEntry(QStringLiteral("Lumora"), program, workingFolder)))
        return ShortcutOutcome::Failed;
    return !executable || fileOps().setPermissions(path, 0755) ? ShortcutOutcome::Made : ShortcutOutcome::Failed;
}

} // namespace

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
    // Anything named Lumora, in any letter case, keeps the installation out, but for the
    // folder of a run that never finished: that one is removed first, as its manifest says.
    const QString lastName = target.names.last();
    if (const std::optional<Installation> unfinished = unfinishedInstallation(target)) {
        if (!removeInstallation(*unfinished, QString(), QString()).complete) {
            result.failedItem = target.windowsFolderText();
            result.failedError = EEXIST;   // something of someone else's keeps the folder
            return result;
        }
    }
    if (!entryNamedLike(parent->localPath(), lastName).isEmpty()) {
        result.failedItem = target.windowsFolderText();
        result.failedError = EEXIST;
        return result;
    }

    const QString recordLine = target.windowsFolderText();
    Transaction job(openWithoutLinks(*parent), lastName);
    auto failed = [&] {
        result.failedItem = drivePathOf(job.failedItem());
        result.failedError = job.failedError();
        result.rolledBack = job.rollBack();
        return result;
    };

    if (!job.begin(recordLine))
        return failed();
    for (const QString& folder : treeFolders()) {
        if (!job.makeFolder(folder))
            return failed();
    }
    step();

    const QString sourceTree = request.sourcePath.isEmpty()
                                   ? QString()
                                   : mediumFolder(QDir::cleanPath(request.sourcePath), QStringLiteral("Lumora"));
    if (sourceTree.isEmpty()) {
        result.rolledBack = job.rollBack();
        result.failedItem = drivePathOf(QDir::cleanPath(request.sourcePath + QStringLiteral("/Lumora")));
        return result;
    }
    for (const QString& folder : treeFolders()) {
        const QString from = folder.isEmpty() ? sourceTree : mediumFolder(sourceTree, folder);
        if (from.isEmpty())
            continue;   // the medium has no such folder: nothing to copy
        for (const QString& name : platform::listFiles(from, QStringLiteral("*.*"))) {
            if (folder.isEmpty()
                && (name.compare(kManifestName, Qt::CaseInsensitive) == 0 || name == kJournalComplete))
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

    // The record last: once it names the folder, the uninstaller finds a complete
    // installation; before, the manifest shows an unfinished one. Then the manifest is
    // closed, so that the installation stays finished when a later one takes the record.
    const QDate today = platform::Date();
    const QStringList record{recordLine, QString(), platform::shortDate(today.year(), today.month(), today.day())};
    QByteArray recordBytes;
    for (const QString& line : record)
        recordBytes += platform::toAnsi(line) + "\r\n";
    errno = 0;
    if (!writeReplacing(recordPath, recordBytes)) {
        result.failedError = errno;
        result.failedItem = kInstallRecord;
        result.rolledBack = job.rollBack();
        return result;
    }
    result.installed = true;
    job.close();
    step();

    const QString program = root + QStringLiteral("/Lumora");
    auto shortcut = [&](const QString& folder, bool executable) {
        const QString path = folder + QLatin1Char('/') + kShortcutName;
        switch (makeShortcut(folder, program, root, executable)) {
        case ShortcutOutcome::Made:
            break;
        case ShortcutOutcome::Failed:
            result.failedShortcuts.append(path);
            break;
        case ShortcutOutcome::UsersOwnKept:
            result.keptShortcuts.append(path);
            break;
        }
        step();
    };
    if (request.desktopShortcut) {
        if (request.desktopFolder.isEmpty())
            result.noDesktopFolder = true;
        else
            shortcut(request.desktopFolder, true);
    }
    if (request.programsShortcut) {
        if (request.programsFolder.isEmpty())
            result.noProgramsFolder = true;
        else
            shortcut(request.programsFolder, false);
    }
    return result;
}

} // namespace install

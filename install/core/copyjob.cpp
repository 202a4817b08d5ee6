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

#include <algorithm>
#include <cerrno>
#include <climits>

#include <unistd.h>

#include <sys/stat.h>

namespace install {

namespace {

// One file the medium must hold: where it lies on the medium, and where it goes in the
// installation tree (relative with "/", the folder spelt as the tree has it).
struct MediumFile {
    QString from;
    QString relative;
};

// The files the medium's list names, each found on the medium (names matched regardless of
// letter case, never through a symlink) as a readable regular file. nullopt when the list
// is missing, unreadable or names what the copy job cannot copy, or when a file it names is
// missing, no regular file or unreadable; `failed` then names it and `error` tells why,
// or `badLine` (from 1) the line of the list that names no file the copy job may copy.
std::optional<QList<MediumFile>> mediumContents(const QString& medium, const QString& sourceTree, QString* failed,
                                                int* error, int* badLine)
{
    auto refuse = [&](const QString& path, int why) {
        *failed = path;
        *error = why;
        return std::nullopt;
    };
    const QString listName = entryNamedLike(medium, kMediumList);
    const QString listPath = medium + QLatin1Char('/') + (listName.isEmpty() ? kMediumList : listName);
    if (listName.isEmpty() || !isRegularFile(listPath))
        return refuse(listPath, ENOENT);
    errno = 0;
    const std::optional<QStringList> lines = platform::readLines(listPath);
    if (!lines)
        return refuse(listPath, errno);
    QList<MediumFile> files;
    for (qsizetype number = 1; number <= lines->size(); ++number) {
        const QString& line = lines->at(number - 1);
        if (line.isEmpty())
            continue;
        QStringList names = line.split(QLatin1Char('\\'));
        const QString name = names.takeLast();
        const QString folderText = names.join(QLatin1Char('/'));
        const auto folder = std::find_if(treeFolders().cbegin(), treeFolders().cend(), [&](const QString& f) {
            return f.compare(folderText, Qt::CaseInsensitive) == 0;
        });
        const bool plainName = !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
                               && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
        if (!plainName || folder == treeFolders().cend()
            || (folder->isEmpty() && isJournalName(name))) {
            *badLine = int(std::min<qsizetype>(number, INT_MAX));
            return refuse(listPath, 0);
        }
        const QString at = treeFolderIn(sourceTree, *folder);
        const QString found = at.isEmpty() ? QString() : entryNamedLike(at, name);
        const QString path = (at.isEmpty() ? sourceTree + QLatin1Char('/') + folderText : at) + QLatin1Char('/')
                             + (found.isEmpty() ? name : found);
        if (found.isEmpty() || !isRegularFile(path))
            return refuse(QDir::cleanPath(path), ENOENT);
        if (::access(QFile::encodeName(path).constData(), R_OK) != 0)
            return refuse(path, errno);
        files.append({path, (folder->isEmpty() ? QString() : *folder + QLatin1Char('/')) + found});
    }
    return files;
}

QString windowsRelative(const QString& relative) { return QString(relative).replace(QLatin1Char('/'), QLatin1Char('\\')); }

// One run's work, done inside the held installation folder: what it created, so that a
// failure can take it back. The manifest is its journal: each entry is appended before
// its file or folder is made, so even a killed run leaves a list of all it made.
class Transaction {
public:
    Transaction(Folder&& parent, const QString& name) : m_parent(std::move(parent)), m_name(name) {}

    // Creates the installation folder and the journal with its first line, when the
    // language is known its language line, and the line that drive C's folder was made.
    bool begin(const QString& recordLine, const QString& languageCode, bool madeDriveC)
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
        QByteArray head = platform::toAnsi(recordLine) + "\r\n";
        if (!languageCode.isEmpty())
            head += platform::toAnsi(journalLanguageLine(languageCode)) + "\r\n";
        if (madeDriveC)
            head += platform::toAnsi(kJournalMadeDriveC) + "\r\n";
        if (!fileOps().createFileAt(m_root, kManifestName, head, &m_journalId))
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
    // finished one, which nothing but the uninstaller removes. False when the entry could
    // not be written: the installation is then not finished.
    bool close()
    {
        errno = 0;
        if (!fileOps().appendAt(m_root, kManifestName, platform::toAnsi(kJournalComplete) + "\r\n"))
            return fail(m_root.pathOf(kManifestName));
        return true;
    }

    // Whether this run made anything yet (the installation folder first of all).
    bool begun() const { return m_begun; }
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

bool isEmptyLeftover(const DriveFolder& target)
{
    const std::optional<DriveFolder> parent = target.parent();
    if (!parent || target.names.isEmpty() || !reachedWithoutLinks(*parent))
        return false;
    const QString name = entryNamedLike(parent->localPath(), target.names.last());
    const Folder at = name.isEmpty() ? Folder() : openWithoutLinks(*parent).child(name);
    // An open folder that cannot be read lists nothing either: only a readable one counts.
    return at.isOpen() && ::faccessat(at.fd(), ".", R_OK, 0) == 0 && at.entries().isEmpty();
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
    // The medium first: every file its list names must be there to be read, before
    // anything is made.
    const QString medium = QDir::cleanPath(request.sourcePath);
    const QString sourceTree = request.sourcePath.isEmpty() ? QString() : treeFolderIn(medium, QStringLiteral("Lumora"));
    if (sourceTree.isEmpty()) {
        result.failedItem = drivePathOf(QDir::cleanPath(request.sourcePath + QStringLiteral("/Lumora")));
        result.failedError = ENOENT;
        return result;
    }
    QString missing;
    int missingError = 0;
    const std::optional<QList<MediumFile>> files =
        mediumContents(medium, sourceTree, &missing, &missingError, &result.failedListLine);
    if (!files) {
        result.failedItem = drivePathOf(missing);
        result.failedError = missingError;
        return result;
    }

    // Anything named Lumora, in any letter case, keeps the installation out, but for the
    // folder of a run that never finished, which is removed first as its manifest says,
    // and an empty folder, left by a run stopped before its manifest was written.
    const QString lastName = target.names.last();
    if (const std::optional<Installation> unfinished = unfinishedInstallation(target)) {
        // Its uninstaller stays with its manifest while anything else does, so that the rest
        // can be removed once the user's files are gone.
        const QString uninstaller = entryNamedLike(unfinished->localPath, kUninstallerName);
        const RemovalResult removal = removeInstallation(
            *unfinished, QString(), QString(), {},
            uninstaller.isEmpty() ? QString() : unfinished->localPath + QLatin1Char('/') + uninstaller);
        if (!removal.complete) {
            // Something of someone else's keeps the folder: the first of it is named.
            result.failedItem = target.windowsFolderText() + removal.left.value(0);
            result.failedError = EEXIST;
            result.othersKept = !removal.left.isEmpty();
            return result;
        }
    }
    if (isEmptyLeftover(target)) {
        errno = 0;
        const QString existing = entryNamedLike(parent->localPath(), lastName);
        if (!fileOps().removeFolderAt(openWithoutLinks(*parent), existing, nullptr)) {
            result.failedItem = target.windowsFolderText();
            result.failedError = errno;
            return result;
        }
    }
    if (!entryNamedLike(parent->localPath(), lastName).isEmpty()) {
        result.failedItem = target.windowsFolderText();
        result.failedError = EEXIST;
        return result;
    }

    const QString recordLine = target.windowsFolderText();
    const std::optional<Language> language = languageOfName(request.languageName);
    const QString languageCodeText = language ? languageCode(*language) : QString();
    Transaction job(openWithoutLinks(*parent), lastName);
    auto failed = [&] {
        result.madeSomething = job.begun();
        result.failedItem = drivePathOf(job.failedItem());
        result.failedError = job.failedError();
        result.rolledBack = job.rollBack();
        return result;
    };

    if (!job.begin(recordLine, languageCodeText, request.madeDriveC))
        return failed();
    for (const QString& folder : treeFolders()) {
        if (!job.makeFolder(folder))
            return failed();
    }
    step();

    for (const MediumFile& file : *files) {
        if (!job.copyFile(file.from, file.relative))
            return failed();
        step();
    }

    // Settings files of the programs and of the calculators.
    const QByteArray langLine = language ? platform::toAnsi(languageCodeText) + "\r\n" : QByteArray();
    const bool win95 = request.osName == QLatin1String("Windows 95");
    for (const QString& folder : {QString(), QStringLiteral("addapp")}) {
        const QString prefix = folder.isEmpty() ? QString() : folder + QLatin1Char('/');
        if (!job.writeFile(prefix + QStringLiteral("Skin.skn"), "1\r\n"))
            return failed();
        step();
        if (!job.writeFile(prefix + kLanguageFile, langLine))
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
    // A record that this run replaced goes back to what it was when the installation
    // fails from here on, so that it names the earlier installation again.
    const std::optional<QByteArray> previousRecord = isRegularFile(recordPath) ? platform::readAll(recordPath) : std::nullopt;
    auto restoreRecord = [&] {
        const std::optional<QByteArray> now = isRegularFile(recordPath) ? platform::readAll(recordPath) : std::nullopt;
        if (now != recordBytes)
            return true;   // not this run's record
        return previousRecord ? writeReplacing(recordPath, *previousRecord) : fileOps().removeFile(recordPath);
    };
    result.madeSomething = true;
    errno = 0;
    if (!writeReplacing(recordPath, recordBytes)) {
        result.failedError = errno;
        result.failedItem = kInstallRecord;
        const bool restored = restoreRecord();
        result.rolledBack = job.rollBack() && restored;
        return result;
    }
    // The closing entry makes it a finished installation: without it, none.
    if (!job.close()) {
        result.failedItem = drivePathOf(job.failedItem());
        result.failedError = job.failedError();
        const bool restored = restoreRecord();
        result.rolledBack = job.rollBack() && restored;
        return result;
    }
    result.installed = true;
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

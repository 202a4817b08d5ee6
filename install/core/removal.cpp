#include "install/core/removal.h"

#include "install/core/fileops.h"
#include "install/core/shortcut.h"
#include "platform/core/files.h"
#include "platform/core/textfile.h"
#include "platform/core/shell.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

namespace install {

namespace {

// A manifest entry: names separated by "\", each a plain name; a folder ends in "\".
std::optional<QStringList> entryNames(QString entry, bool* folder)
{
    *folder = entry.endsWith(QLatin1Char('\\'));
    if (*folder)
        entry.chop(1);
    if (entry.isEmpty())
        return std::nullopt;
    const QStringList names = entry.split(QLatin1Char('\\'));
    for (const QString& name : names) {
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))
            || name.contains(QChar(0)))
            return std::nullopt;
    }
    return names;
}

// Everything below the held folder, relative with a backslash between names (a folder that
// holds nothing ends in one), never through a symlink; `skip` names entries of the top
// that are not to be named.
void collectLeft(const Folder& at, const QString& prefix, const QStringList& skip, QStringList& left)
{
    const QStringList names = at.entries();
    for (const QString& name : names) {
        if (prefix.isEmpty() && skip.contains(name))
            continue;
        struct stat info {};
        const bool folder = ::fstatat(at.fd(), QFile::encodeName(name).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0
                            && S_ISDIR(info.st_mode);
        const QString relative = prefix + name;
        const Folder inner = folder ? at.child(name) : Folder();
        const qsizetype before = left.size();
        if (inner.isOpen())
            collectLeft(inner, relative + QLatin1Char('\\'), {}, left);
        if (left.size() == before)
            left.append(folder ? relative + QLatin1Char('\\') : relative);
    }
}

bool insideFolder(const QString& path, const QString& folder)
{
    const QString clean = QDir::cleanPath(path);
    return clean.startsWith(folder + QLatin1Char('/'));
}

} // namespace

namespace {

// The installation that the manifest in the folder of `recordLine` describes, when that
// line is a proper installation folder and the manifest's first line names it.
std::optional<Installation> readInstallation(const QString& recordLine)
{
    if (!recordLine.endsWith(QLatin1Char('\\')))
        return std::nullopt;
    const std::optional<DriveFolder> folder = parseDriveFolder(recordLine);
    if (!folder || folder->names.isEmpty() || folder->names.last() != QLatin1String("Lumora")
        || folder->windowsFolderText() != recordLine || !reachedWithoutLinks(*folder))
        return std::nullopt;
    const QString local = folder->localPath();
    const QString drive = QDir::cleanPath(platform::places::driveFolder(folder->letter));
    if (local.isEmpty() || !insideFolder(local, drive == QLatin1String("/") ? QString() : drive))
        return std::nullopt;
    const QString manifestPath = local + QLatin1Char('/') + kManifestName;
    if (!isRegularFile(manifestPath))
        return std::nullopt;
    const std::optional<QStringList> lines = platform::readLines(manifestPath);
    if (!lines || lines->isEmpty() || lines->first() != recordLine)
        return std::nullopt;

    Installation installation{recordLine, *folder, local, {}, {}, false, {}};
    for (qsizetype i = 1; i < lines->size(); ++i) {
        if (lines->at(i).isEmpty())
            continue;
        if (lines->at(i) == kJournalMadeDriveC) {
            installation.madeDriveC = true;
            continue;
        }
        if (lines->at(i) == kJournalComplete) {
            installation.journalComplete = true;
            continue;
        }
        if (const std::optional<QString> code = journalLanguageCode(lines->at(i))) {
            installation.languageCode = *code;
            continue;
        }
        bool isFolder = false;
        const std::optional<QStringList> names = entryNames(lines->at(i), &isFolder);
        if (!names)
            return std::nullopt;
        (isFolder ? installation.folders : installation.files).append(names->join(QLatin1Char('/')));
    }
    return installation;
}

std::optional<QString> recordFirstLine()
{
    const QString record = platform::mapWindowsPath(kInstallRecord);
    return isRegularFile(record) ? platform::readFirstLine(record) : std::nullopt;
}

} // namespace

std::optional<Installation> checkInstallation(const QString& recordLine) { return readInstallation(recordLine); }

std::optional<Installation> unfinishedInstallation(const DriveFolder& folder)
{
    const QString line = folder.windowsFolderText();
    std::optional<Installation> found = readInstallation(line);
    if (!found || found->journalComplete)
        return std::nullopt;
    // A manifest written before the copy job closed its manifests: the record tells.
    if (recordFirstLine() == line)
        return std::nullopt;
    return found;
}

namespace {

// The folder that the manifest in that folder of this system names, when it names that
// very folder.
std::optional<DriveFolder> manifestFolderAt(const QString& localFolder)
{
    const QString manifestPath = QDir::cleanPath(localFolder) + QLatin1Char('/') + kManifestName;
    const std::optional<QString> line = isRegularFile(manifestPath) ? platform::readFirstLine(manifestPath) : std::nullopt;
    const std::optional<DriveFolder> folder = line ? parseDriveFolder(*line) : std::nullopt;
    if (!folder || QDir::cleanPath(folder->localPath()) != QDir::cleanPath(localFolder))
        return std::nullopt;
    return folder;
}

} // namespace

std::optional<Installation> unfinishedInstallationAt(const QString& localFolder)
{
    const std::optional<DriveFolder> folder = manifestFolderAt(localFolder);
    return folder ? unfinishedInstallation(*folder) : std::nullopt;
}

std::optional<Installation> installationAt(const QString& localFolder)
{
    const std::optional<DriveFolder> folder = manifestFolderAt(localFolder);
    return folder ? readInstallation(folder->windowsFolderText()) : std::nullopt;
}

Language installationLanguage(const Installation& installation)
{
    const QString file = platform::resolvePath(installation.localPath, kLanguageFile);
    const std::optional<QString> line = isRegularFile(file) ? platform::readFirstLine(file) : std::nullopt;
    // Before the copy job wrote the settings, the language file is the medium's copy.
    QStringList codes{line.value_or(QString()), installation.languageCode};
    if (!installation.journalComplete)
        std::swap(codes[0], codes[1]);
    for (const QString& code : codes) {
        if (const std::optional<Language> language = languageOfCode(code))
            return *language;
    }
    return Language::DE;
}

RemovalResult removeInstallation(const Installation& installation, const QString& desktopFolder,
                                 const QString& programsFolder, const std::function<void()>& yield,
                                 const QString& ownProgram)
{
    auto step = [&] {
        if (yield)
            yield();
    };
    RemovalResult result;
    const QString root = installation.localPath;
    // The folder must still be the one that was checked; from here on everything is done
    // inside the held folders, never through a path that a link could now divert.
    const std::optional<DriveFolder> parentName = installation.folder.parent();
    const Folder parent = parentName ? openWithoutLinks(*parentName) : Folder();
    const QString rootName = installation.folder.names.isEmpty() ? QString() : installation.folder.names.last();
    const Folder top = parent.child(rootName);
    if (!top.isOpen())
        return result;

    // The running uninstaller's own file goes last, once nothing else of the installation
    // is left, so that an incomplete removal can be run again.
    struct stat own {};
    const bool knowsOwn = !ownProgram.isEmpty() && ::stat(QFile::encodeName(ownProgram).constData(), &own) == 0;
    auto isOwn = [&](const Folder& at, const QString& name) {
        struct stat info {};
        return knowsOwn && ::fstatat(at.fd(), QFile::encodeName(name).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0
               && info.st_dev == own.st_dev && info.st_ino == own.st_ino;
    };
    QString ownName;
    // The language file at the top goes with the manifest, so that every run speaks the
    // installation's language.
    QString languageName;
    auto removeFile = [&](const QString& folder, const QString& name) {
        const Folder at = top.descend(folder);
        if (!at.isOpen())
            return;
        if (isOwn(at, name)) {
            if (folder.isEmpty())
                ownName = name;
            return;
        }
        if (folder.isEmpty() && name.compare(kLanguageFile, Qt::CaseInsensitive) == 0) {
            languageName = name;
            return;
        }
        if (fileOps().removeFileAt(at, name, nullptr))
            fileOps().afterStep(at.pathOf(name));
    };

    for (const QString& relative : installation.files)
        removeFile(folderOf(relative), nameOf(relative));
    // The skin switch the user may have set, and the thumbnail caches of the picture viewer.
    for (const QString& folder : treeFolders()) {
        const Folder at = top.descend(folder);
        for (const QString& name : at.entries()) {
            const bool skin = (folder.isEmpty() || folder == QLatin1String("addapp"))
                              && name.compare(QLatin1String("Win.txt"), Qt::CaseInsensitive) == 0;
            if (skin || name.compare(QLatin1String("Thumbs.db"), Qt::CaseInsensitive) == 0)
                removeFile(folder, name);
        }
    }
    step();

    // Deepest folders first; the pass runs twice, as a folder may empty only late.
    QStringList folders = installation.folders;
    std::sort(folders.begin(), folders.end(), [](const QString& a, const QString& b) {
        return a.count(QLatin1Char('/')) != b.count(QLatin1Char('/')) ? a.count(QLatin1Char('/')) > b.count(QLatin1Char('/'))
                                                                      : a > b;
    });
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString& relative : folders) {
            const Folder at = top.descend(folderOf(relative));
            if (at.isOpen() && fileOps().removeFolderAt(at, nameOf(relative), nullptr))
                fileOps().afterStep(at.pathOf(nameOf(relative)));
        }
    }
    step();

    // The shortcuts, only those that start a program of this installation.
    for (const QString& folder : {desktopFolder, programsFolder}) {
        if (folder.isEmpty())
            continue;
        const QString path = QDir::cleanPath(folder) + QLatin1Char('/') + kShortcutName;
        if (!isRegularFile(path))
            continue;
        const std::optional<QByteArray> bytes = platform::readAll(path);
        const std::optional<QString> program = bytes ? desktopEntryProgram(*bytes) : std::nullopt;
        if (program && insideFolder(*program, root) && isOurDesktopEntry(*bytes))
            fileOps().removeFile(path);
        step();
    }

    // The folder itself, when only the manifest (and the running uninstaller and the
    // language file) is left in it.
    QStringList left = top.entries();
    left.removeOne(ownName);
    left.removeOne(languageName);
    if (left == QStringList{kManifestName}) {
        if ((ownName.isEmpty() || fileOps().removeFileAt(top, ownName, nullptr))
            && (languageName.isEmpty() || fileOps().removeFileAt(top, languageName, nullptr))) {
            fileOps().removeFileAt(top, kManifestName, nullptr);
            fileOps().removeFolderAt(parent, rootName, nullptr);
        }
    }
    step();

    struct stat info {};
    result.complete = ::fstatat(parent.fd(), QFile::encodeName(rootName).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0;
    if (!result.complete) {
        collectLeft(top, QString(), {kManifestName, ownName, languageName}, result.left);
        std::sort(result.left.begin(), result.left.end());
    }
    if (result.complete && recordFirstLine() == installation.recordLine)
        fileOps().removeFile(platform::mapWindowsPath(kInstallRecord));
    return result;
}

bool removeMadeDriveC(const Installation& installation)
{
    const QString drive = QDir::cleanPath(platform::places::driveFolder(QLatin1Char('C')));
    if (!installation.madeDriveC || drive.isEmpty() || drive == QLatin1String("/"))
        return false;
    const QFileInfo at(drive);
    const Folder parent = Folder::open(at.path());
    return parent.isOpen() && fileOps().removeFolderAt(parent, at.fileName(), nullptr);
}

} // namespace install

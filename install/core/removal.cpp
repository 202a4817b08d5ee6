#include "install/core/removal.h"

#include "install/core/copyjob.h"
#include "install/core/fileops.h"
#include "install/core/shortcut.h"
#include "platform/core/textfile.h"
#include "platform/core/shell.h"

#include <QDir>
#include <QFileInfo>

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

// True when every folder between the root and the entry is a real folder.
bool parentsReal(const QString& root, const QString& relative)
{
    QString path = root;
    const QStringList names = relative.split(QLatin1Char('/'));
    for (qsizetype i = 0; i + 1 < names.size(); ++i) {
        path += QLatin1Char('/') + names[i];
        if (!isRealFolder(path))
            return false;
    }
    return true;
}

bool insideFolder(const QString& path, const QString& folder)
{
    const QString clean = QDir::cleanPath(path);
    return clean.startsWith(folder + QLatin1Char('/'));
}

} // namespace

std::optional<Installation> checkInstallation(const QString& recordLine)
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

    Installation installation{recordLine, *folder, local, {}, {}};
    for (qsizetype i = 1; i < lines->size(); ++i) {
        if (lines->at(i).isEmpty())
            continue;
        bool isFolder = false;
        const std::optional<QStringList> names = entryNames(lines->at(i), &isFolder);
        if (!names)
            return std::nullopt;
        (isFolder ? installation.folders : installation.files).append(names->join(QLatin1Char('/')));
    }
    return installation;
}

RemovalResult removeInstallation(const Installation& installation, const QString& desktopFolder,
                                 const QString& programsFolder, const std::function<void()>& yield)
{
    auto step = [&] {
        if (yield)
            yield();
    };
    RemovalResult result;
    const QString root = installation.localPath;
    // The folder must still be the one that was checked.
    if (!reachedWithoutLinks(installation.folder))
        return result;

    for (const QString& relative : installation.files) {
        const QString path = root + QLatin1Char('/') + relative;
        if (!entryExists(path))
            continue;
        if (parentsReal(root, relative) && isRegularFile(path))
            fileOps().removeFile(path);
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
            const QString path = root + QLatin1Char('/') + relative;
            if (parentsReal(root, relative) && isRealFolder(path))
                fileOps().removeFolder(path);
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
        if (program && insideFolder(*program, root))
            fileOps().removeFile(path);
        step();
    }

    // The folder itself, when only the manifest is left in it.
    const QStringList left = QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    if (left == QStringList{kManifestName}) {
        fileOps().removeFile(root + QLatin1Char('/') + kManifestName);
        fileOps().removeFolder(root);
    }
    step();

    result.complete = !entryExists(root);
    if (result.complete) {
        const QString record = platform::mapWindowsPath(kInstallRecord);
        const std::optional<QString> line = isRegularFile(record) ? platform::readFirstLine(record) : std::nullopt;
        if (line == installation.recordLine)
            fileOps().removeFile(record);
    }
    return result;
}

} // namespace install

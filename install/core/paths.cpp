/*
 * Translates between Windows folder text and folders of this system, using the drive mapping of
 * platform::places, and checks what lies on the disk there. Text enters through parseDriveFolder,
 * which lets in only names that isListableFolderName accepts, and the resulting DriveFolder is
 * turned into a local path or walked name by name. No state is kept between calls: mapping and
 * disk are asked each time, so a yes from a check such as reachedWithoutLinks holds only for that
 * moment, while openWithoutLinks hands back a folder that stays held.
 */
#include "install/core/paths.h"

#include "platform/core/cp1252.h"
#include "platform/core/shell.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <algorithm>

namespace install {

namespace {

bool lstatPath(const QString& path, struct stat* info)
{
    if (path.isEmpty())
        return false;
    return ::lstat(QFile::encodeName(path).constData(), info) == 0;
}

} // namespace

QString DriveFolder::windowsText() const
{
    QString text = QString(letter) + QStringLiteral(":\\");
    // With no names the join is empty, so the root keeps its backslash: "H:\". With "Daten" and
    // "Lumora" the result is "H:\Daten\Lumora".
    return text + names.join(QLatin1Char('\\'));
}

QString DriveFolder::windowsFolderText() const
{
    const QString text = windowsText();
    return text.endsWith(QLatin1Char('\\')) ? text : text + QLatin1Char('\\');
}

QString DriveFolder::localPath() const
{
    const QString drive = platform::places::driveFolder(letter);
    if (drive.isEmpty())
        return QString();
    if (names.isEmpty())
        return drive;
    // A drive mapped to "/" contributes nothing here, as the separator already supplies the slash:
    // "/Daten" rather than "//Daten".
    return (drive == QLatin1String("/") ? QString() : drive) + QLatin1Char('/') + names.join(QLatin1Char('/'));
}

std::optional<DriveFolder> DriveFolder::parent() const
{
    if (names.isEmpty())
        return std::nullopt;
    DriveFolder up = *this;
    up.names.removeLast();
    return up;
}

bool isListableFolderName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.startsWith(QLatin1Char('.')))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() < 0xA0)
            || c == QLatin1Char('\\') || c == QLatin1Char('/') || c == QLatin1Char('%') || !platform::isAnsi(c))
            return false;
    }
    // The whole name must survive the trip into the code page and back unchanged, so that a stored
    // name reads back as the very folder it was written for.
    return platform::fromAnsi(platform::toAnsi(name)) == name;
}

std::optional<DriveFolder> parseDriveFolder(const QString& windowsText)
{
    if (windowsText.size() < 3 || !windowsText[0].isLetter() || windowsText[0].unicode() > 0x7F
        || windowsText[1] != QLatin1Char(':') || windowsText[2] != QLatin1Char('\\'))
        return std::nullopt;
    // The letter is stored in upper case, so "h:\Daten\" yields "H:\Daten\" from
    // windowsFolderText(). A caller that compares the two texts exactly sees a difference.
    DriveFolder folder{windowsText[0].toUpper(), {}};
    if (platform::places::driveType(folder.letter) != platform::places::DriveFixed)
        return std::nullopt;
    QString rest = windowsText.mid(3);
    // One trailing backslash is dropped, so both text forms give the same names. A second one
    // after a name leaves an empty last name, which the loop refuses.
    if (rest.endsWith(QLatin1Char('\\')))
        rest.chop(1);
    // Splitting an empty text would give one empty name, and the loop would then refuse the
    // drive's root.
    if (rest.isEmpty())
        return folder;
    for (const QString& name : rest.split(QLatin1Char('\\'))) {
        if (!isListableFolderName(name))
            return std::nullopt;
        folder.names.append(name);
    }
    return folder;
}

QList<QChar> fixedDrives()
{
    QList<QChar> letters;
    for (char c = 'A'; c <= 'Z'; ++c) {
        if (platform::places::driveType(QLatin1Char(c)) == platform::places::DriveFixed)
            letters.append(QLatin1Char(c));
    }
    return letters;
}

QStringList listFolders(const QString& localFolder)
{
    // The second test follows links: the folder being listed may itself be reached through a
    // symlink, while its entries below may not be symlinks.
    if (!isRealFolder(localFolder) && !QFileInfo(localFolder).isDir())
        return {};
    QStringList names;
    const QStringList entries = QDir(localFolder).entryList(
        QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString& name : entries) {
        if (isListableFolderName(name) && isRealFolder(localFolder + QLatin1Char('/') + name))
            names.append(name);
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        // Names that differ only in case compare equal at first; the exact comparison then gives
        // them a fixed order, although the listing came unsorted.
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

bool isRealFolder(const QString& localPath)
{
    struct stat info {};
    return lstatPath(localPath, &info) && S_ISDIR(info.st_mode);
}

bool isRegularFile(const QString& localPath)
{
    struct stat info {};
    return lstatPath(localPath, &info) && S_ISREG(info.st_mode);
}

bool entryExists(const QString& localPath)
{
    struct stat info {};
    return lstatPath(localPath, &info);
}

bool sameFolder(const QString& localPath, const QString& otherLocalPath)
{
    struct stat one {};
    struct stat other {};
    // stat follows symlinks, so a link and its target count as the same folder. Device and inode
    // together identify an entry, which is why testing one side for being a directory is enough.
    return !localPath.isEmpty() && !otherLocalPath.isEmpty()
           && ::stat(QFile::encodeName(localPath).constData(), &one) == 0
           && ::stat(QFile::encodeName(otherLocalPath).constData(), &other) == 0 && S_ISDIR(one.st_mode)
           && one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool reachedWithoutLinks(const DriveFolder& folder)
{
    const QString drive = platform::places::driveFolder(folder.letter);
    // The drive's own folder may be a symlink, as the mapping chose it; only the names below it
    // must be real.
    if (drive.isEmpty() || !QFileInfo(drive).isDir())
        return false;
    QString path = drive == QLatin1String("/") ? QString() : drive;
    for (const QString& name : folder.names) {
        path += QLatin1Char('/') + name;
        if (!isRealFolder(path))
            return false;
    }
    return true;
}

Folder openWithoutLinks(const DriveFolder& folder)
{
    const QString drive = platform::places::driveFolder(folder.letter);
    if (drive.isEmpty())
        return {};
    // Only the drive's folder is opened with its last name followed; descend() then refuses a
    // symlink at each further name.
    return Folder::open(drive, true).descend(folder.names.join(QLatin1Char('/')));
}

QString entryNamedLike(const QString& localFolder, const QString& name)
{
    const QStringList entries = QDir(localFolder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    // A dangling symlink is not listed by every filter: ask for the exact name too.
    return entryExists(localFolder + QLatin1Char('/') + name) ? name : QString();
}

QChar driveLetterOf(const QString& localPath, bool fixedOnly)
{
    const QString path = QDir::cleanPath(localPath);
    QChar best;
    qsizetype bestLength = -1;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const QString drive = platform::places::driveFolder(QLatin1Char(c));
        if (drive.isEmpty() || (fixedOnly && platform::places::driveType(QLatin1Char(c)) != platform::places::DriveFixed))
            continue;
        // The added slash keeps a drive at "/mnt/cd" from claiming "/mnt/cdrom". "/" is tested
        // apart, as "//" would match no cleaned path.
        const bool inside = path == drive || drive == QLatin1String("/")
                            || path.startsWith(drive + QLatin1Char('/'));
        // With C at "/" and D at "/mnt/d", the path "/mnt/d/x" fits both, and D wins with length 6
        // over 1. On equal lengths the earlier letter stays.
        if (inside && drive.size() > bestLength) {
            best = QLatin1Char(c);
            bestLength = drive.size();
        }
    }
    return best;
}

QString drivePathOf(const QString& localPath, bool fixedOnly)
{
    const QString clean = QDir::cleanPath(localPath);
    const QChar letter = driveLetterOf(clean, fixedOnly);
    if (letter.isNull())
        return localPath;
    const QString drive = QDir::cleanPath(platform::places::driveFolder(letter));
    // Skips the drive's folder and the slash after it: with H at "/home/h" (7 characters),
    // "/home/h/Programme/X" is cut at 8 and becomes "H:\Programme\X". For the drive's folder
    // itself nothing remains, giving "H:\".
    QString relative = clean.mid(drive == QLatin1String("/") ? 1 : drive.size() + 1);
    return QString(letter) + QStringLiteral(":\\") + relative.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

} // namespace install

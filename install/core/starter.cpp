/*
 * Holds the steps around starting the setup from a medium: closing the folder windows on its
 * drive, leaving the marker file on drive C and copying files into the system folder.
 * driveSearchText yields the text that closeDriveWindows looks for in the URLs. createSetupMarker
 * reports an error number that markerFailureText turns into a message, and starterMadeDriveC
 * compares the environment's folder with the mapped one. Nothing is kept between calls; the state
 * lies in the file system and the environment.
 */
#include "install/core/starter.h"

#include "install/core/tree.h"
#include "install/core/fileops.h"
#include "install/core/paths.h"
#include "platform/core/files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace install {

QString withTrailingSeparator(const QString& folder)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

QString driveSearchText(const QString& localFolder)
{
    // A folder on no mapped drive gives an empty text, with which closeDriveWindows closes
    // nothing.
    const QChar letter = driveLetterOf(localFolder);
    return letter.isNull() ? QString() : QString(letter) + QStringLiteral(":/");
}

QStringList closeDriveWindows(const QList<platform::ExplorerWindow>& windows, const QString& searchText)
{
    QStringList urls;
    for (const platform::ExplorerWindow& window : windows)
        urls.append(window.locationUrl);
    // Each text contains the empty one, so without this return every window with a quit function
    // would be closed.
    if (searchText.isEmpty())
        return urls;
    for (qsizetype i = 0; i < windows.size(); ++i) {
        if (windows[i].locationUrl.contains(searchText, Qt::CaseSensitive) && windows[i].quit)
            windows[i].quit();
    }
    return urls;
}

bool createSetupMarker(int* error, bool* madeDriveC)
{
    if (madeDriveC)
        *madeDriveC = false;
    auto failed = [error](int number) {
        if (error)
            *error = number;
        return false;
    };
    const QString drive = platform::places::driveFolder(QLatin1Char('C'));
    if (drive.isEmpty())
        return failed(ENOENT);
    // mkpath only tells true or false; clearing errno keeps an older error from being reported as
    // its own.
    errno = 0;
    if (!QFileInfo(drive).isDir()) {
        if (!QDir().mkpath(drive))
            return failed(errno);
        // Stays true when a later step fails, since the folder exists by then.
        if (madeDriveC)
            *madeDriveC = true;
    }
    const QString marker = platform::mapWindowsPath(kSetupMarker);
    if (marker.isEmpty())
        return failed(ENOENT);
    // An old marker goes first, by its name only: a link, or a hard link to a file of the
    // user's, loses the name and nothing else. Anything but a file or a link stays.
    struct stat info {};
    if (::lstat(QFile::encodeName(marker).constData(), &info) == 0) {
        if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode))
            return failed(EEXIST);
        errno = 0;
        if (!fileOps().removeFile(marker))
            return failed(errno);
    }
    // O_EXCL makes the call fail with EEXIST if the name was taken again after the removal above.
    const int fd = ::open(QFile::encodeName(marker).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return failed(errno);
    if (::close(fd) != 0)
        return failed(errno);
    return true;
}

bool starterMadeDriveC()
{
    const QString made = qEnvironmentVariable(kDriveCMadeVariable);
    const QString drive = platform::places::driveFolder(QLatin1Char('C'));
    // Both paths are cleaned, so a trailing slash makes no difference. Two empty texts would
    // compare equal, hence the checks before.
    return !made.isEmpty() && !drive.isEmpty() && QDir::cleanPath(made) == QDir::cleanPath(drive);
}

QString markerFailureText(int error)
{
    if (error == EROFS || error == EACCES || error == EPERM)
        return QStringLiteral("Drive C cannot be written: C:\\lumora.tmp");
    return QStringLiteral("Path not found: C:\\lumora.tmp");
}

QStringList copyToSystemFolder(const QString& instFolder, const QString& system)
{
    QStringList copied;
    const bool named = qEnvironmentVariableIsSet("LUMORA_SYSTEM_DIR");
    if (system.isEmpty() || !QDir::isAbsolutePath(system) || (!named && driveLetterOf(system).isNull()))
        return copied;
    // The system folder is made only when there is something to copy into it.
    const QStringList names = platform::listFiles(instFolder, QStringLiteral("*.*"));
    if (names.isEmpty() || (!QFileInfo(system).isDir() && !QDir().mkpath(system)))
        return copied;
    for (const QString& name : names) {
        const QString from = QDir(instFolder).filePath(name);
        const QString to = system + QLatin1Char('/') + name;
        const QFileInfo existing(to);
        // This test comes before exists(), which follows the link and is false when its target is
        // gone.
        if (existing.isSymLink()) {
            if (!fileOps().removeFile(to))
                continue;
        } else if (existing.exists()) {
            // Only a strictly newer file stays; one with the same time is replaced.
            if (!existing.isFile() || existing.lastModified() > QFileInfo(from).lastModified())
                continue;
        }
        // Into a new file beside it, then over the old one: never a half-written file.
        const QString temporary = to + QStringLiteral(".lumora-new");
        fileOps().removeFile(temporary);
        if (!fileOps().copyFile(from, temporary))
            continue;
        // Both names lie in the same folder, so rename puts the new file in the old one's place in
        // one step.
        if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(to).constData()) != 0) {
            fileOps().removeFile(temporary);
            continue;
        }
        copied.append(name);
    }
    return copied;
}

} // namespace install

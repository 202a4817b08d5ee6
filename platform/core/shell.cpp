/*
 * Turns Windows-style paths and program names into paths on the local file system. A path with a
 * drive letter is looked up in a drive table, which comes from LUMORA_DRIVES or from three
 * defaults, and its remainder is resolved below that drive's folder. Paths in the Windows system
 * folder go to a folder of their own, which the environment can move. Nothing is cached: each
 * lookup builds the table again, so a changed variable counts from the next call. An unmapped
 * drive or an empty program name gives an empty string.
 */
#include "platform/core/shell.h"

#include "platform/core/app.h"
#include "platform/core/files.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

namespace {

QString withSlashes(QString path) { return path.replace(QLatin1Char('\\'), QLatin1Char('/')); }

// A program name without its ending ".exe" (any case), trimmed.
QString withoutExe(const QString& name)
{
    QString program = name.trimmed();
    if (program.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        program.chop(4);
    return program;
}

} // namespace

QString programPath(const QString& path)
{
    const QString program = withoutExe(withSlashes(path));
    if (program.isEmpty())
        return QString();
    return resolveExisting(program);
}

QString programPath(const QString& folder, const QString& relative)
{
    const QString program = withoutExe(relative);
    if (program.isEmpty() || folder.isEmpty())
        return QString();
    return resolvePath(folder, program);
}

namespace places {

namespace {

struct Drive {
    QChar letter;
    QString folder;
    int type = DriveFixed;
};

// Returns 0 for an unknown word, which the drive parser takes to mean that the text after the
// colon belongs to the folder.
int typeFromName(const QString& name)
{
    const QString n = name.toLower();
    if (n == QLatin1String("fixed")) return DriveFixed;
    if (n == QLatin1String("cdrom")) return DriveCdrom;
    if (n == QLatin1String("removable")) return DriveRemovable;
    if (n == QLatin1String("remote")) return DriveRemote;
    if (n == QLatin1String("ramdisk")) return DriveRamdisk;
    return 0;
}

QList<Drive> drives()
{
    QList<Drive> list;
    // Once set, the variable replaces all the defaults, so an empty value leaves no drives.
    if (!qEnvironmentVariableIsSet("LUMORA_DRIVES")) {
        list.append({QLatin1Char('C'),
                     QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/lumora/drive_c"),
                     DriveFixed});
        list.append({QLatin1Char('D'), AppInfo::path(), DriveCdrom});
        list.append({QLatin1Char('H'), QDir::homePath(), DriveFixed});
        return list;
    }
    const QStringList entries = qEnvironmentVariable("LUMORA_DRIVES").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        // An entry needs exactly one letter before the first equals sign; others are skipped
        // without an error.
        const int equals = entry.indexOf(QLatin1Char('='));
        if (equals != 1 || !entry[0].isLetter())
            continue;
        Drive drive{entry[0].toUpper(), entry.mid(2), DriveFixed};
        // Only a known type word after the last colon is cut off: "e=/mnt/cd:cdrom" gives E,
        // "/mnt/cd" and DriveCdrom, while "/data:old" stays whole as a fixed drive's folder.
        const int colon = drive.folder.lastIndexOf(QLatin1Char(':'));
        if (colon >= 0 && typeFromName(drive.folder.mid(colon + 1)) != 0) {
            drive.type = typeFromName(drive.folder.mid(colon + 1));
            drive.folder.truncate(colon);
        }
        if (!drive.folder.isEmpty())
            list.append(drive);
    }
    return list;
}

std::optional<Drive> findDrive(QChar letter)
{
    // The first entry wins when a letter is listed twice.
    for (const Drive& drive : drives()) {
        if (drive.letter == letter.toUpper())
            return drive;
    }
    return std::nullopt;
}

QString stripSeparators(QString path)
{
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

QString joinResolved(const QString& folder, const QString& rest)
{
    // Leading slashes go so that the rest counts as relative to the folder, not as an absolute
    // path.
    const QString relative = stripSeparators(rest);
    if (folder.isEmpty())
        return QString();
    return relative.isEmpty() ? folder : resolvePath(folder, relative);
}

// "X:/rest" on the mapped drive, no system folder redirection.
QString mapOnDrive(const QString& path)
{
    const std::optional<Drive> drive = findDrive(path[0]);
    if (!drive)
        return QString();
    return joinResolved(QDir::cleanPath(drive->folder), path.mid(2));
}

} // namespace

QString driveFolder(QChar letter)
{
    const std::optional<Drive> drive = findDrive(letter);
    return drive ? QDir::cleanPath(drive->folder) : QString();
}

int driveType(QChar letter)
{
    const std::optional<Drive> drive = findDrive(letter);
    return drive ? drive->type : DriveNoRootDir;
}

QString systemFolder()
{
    if (qEnvironmentVariableIsSet("LUMORA_SYSTEM_DIR"))
        return QDir::cleanPath(qEnvironmentVariable("LUMORA_SYSTEM_DIR"));
    // Goes straight to the drive mapping, because mapWindowsPath calls this function for the same
    // path and would recurse without end.
    return mapOnDrive(QStringLiteral("C:/WINDOWS/SYSTEM"));
}

QString desktopFolder()
{
    if (qEnvironmentVariableIsSet("LUMORA_DESKTOP_DIR"))
        return QDir::cleanPath(qEnvironmentVariable("LUMORA_DESKTOP_DIR"));
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString programsFolder()
{
    if (qEnvironmentVariableIsSet("LUMORA_PROGRAMS_DIR"))
        return QDir::cleanPath(qEnvironmentVariable("LUMORA_PROGRAMS_DIR"));
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
}

} // namespace places

QString mapWindowsPath(const QString& winPath)
{
    const QString path = withSlashes(winPath.trimmed());
    // Without a drive letter there is nothing to map: the path comes back trimmed, with forward
    // slashes.
    if (path.size() < 2 || !path[0].isLetter() || path[1] != QLatin1Char(':'))
        return path;
    static const QString system = QStringLiteral("C:/WINDOWS/SYSTEM");
    // The prefix must end at a folder boundary: in "C:/WINDOWS/SYSTEM32/x" the character at index
    // 17 is "3", so it is mapped as an ordinary path on C. The size is compared first, which keeps
    // that index in range.
    if (path.startsWith(system, Qt::CaseInsensitive)
        && (path.size() == system.size() || path[system.size()] == QLatin1Char('/')))
        return places::joinResolved(places::systemFolder(), path.mid(system.size()));
    return places::mapOnDrive(path);
}

} // namespace platform

#include "platform/gui/shell.h"

#include "platform/core/app.h"
#include "platform/core/files.h"

#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

Shell* installedShell = nullptr;

QString withSlashes(QString path) { return path.replace(QLatin1Char('\\'), QLatin1Char('/')); }

} // namespace

namespace {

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

QtShell::QtShell() = default;
QtShell::~QtShell() = default;

bool QtShell::startProgram(const QString& path)
{
    // Relative names would be looked up in PATH.
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    return QProcess::startDetached(path, {});
}

void QtShell::openDocument(const QString& path)
{
    const QString document = resolveExisting(withSlashes(path));
    if (document.isEmpty())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(document));
}

std::optional<int> QtShell::startAndWait(const QString& path, const QStringList& arguments)
{
    const QString program = programPath(path);
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    process.setProgram(QDir::toNativeSeparators(program));
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    process.start();
    if (!process.waitForStarted())
        return std::nullopt;
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    if (process.exitStatus() == QProcess::CrashExit)
        return -1;
    return process.exitCode();
}

QList<ExplorerWindow> QtShell::explorerWindows() { return {}; }

namespace {

// True when the entry at the path (not followed when a link) exists and belongs to another
// user: this process can neither trust nor remove it.
bool ownedByOtherUser(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return info.st_uid != ::geteuid();
}

// The user's runtime folder: $XDG_RUNTIME_DIR when it names a folder of this user, else "".
QString runtimeFolder()
{
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return QString();
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode)
        || info.st_uid != ::geteuid())
        return QString();
    return folder;
}

} // namespace

QString QtShell::instanceServerName(const QString& key)
{
    const QString name = QStringLiteral("%1-%2").arg(key).arg(static_cast<qulonglong>(::geteuid()));
    const QString folder = runtimeFolder();
    return (folder.isEmpty() ? QDir::tempPath() : folder) + QLatin1Char('/') + name;
}

bool QtShell::claimSingleInstance(const QString& key, std::function<void()> onActivate)
{
    const QString name = instanceServerName(key);
    // A name that another user holds (possible in the shared temporary folder) is neither
    // asked nor removed: this start goes on without the hand-over.
    const QString lockName = name + QStringLiteral(".lock");
    if (ownedByOtherUser(name) || ownedByOtherUser(lockName))
        return true;
    // Two starts at the same moment: the second waits until the first listens.
    QLockFile lock(lockName);
    lock.tryLock(5000);

    {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(1000)) {
            socket.write("activate\n");
            socket.flush();
            socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            return false;
        }
    }

    QLocalServer::removeServer(name); // left by a process that is gone
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer* listening = server.get();
    QObject::connect(listening, &QLocalServer::newConnection, listening, [listening, onActivate] {
        while (QLocalSocket* client = listening->nextPendingConnection()) {
            auto readRequests = [client, onActivate] {
                while (client->canReadLine()) {
                    if (client->readLine().trimmed() == "activate" && onActivate)
                        onActivate();
                }
            };
            QObject::connect(client, &QLocalSocket::readyRead, client, readRequests);
            QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            readRequests();
        }
    });
    // A server that cannot listen leaves this instance running without the hand-over.
    server->listen(name);
    mServer = std::move(server);
    return true;
}

Shell& shell()
{
    static QtShell qtShell;
    return installedShell ? *installedShell : qtShell;
}

void setShell(Shell* s) { installedShell = s; }

namespace places {

namespace {

struct Drive {
    QChar letter;
    QString folder;
    int type = DriveFixed;
};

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
        const int equals = entry.indexOf(QLatin1Char('='));
        if (equals != 1 || !entry[0].isLetter())
            continue;
        Drive drive{entry[0].toUpper(), entry.mid(2), DriveFixed};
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
    if (path.size() < 2 || !path[0].isLetter() || path[1] != QLatin1Char(':'))
        return path;
    static const QString system = QStringLiteral("C:/WINDOWS/SYSTEM");
    if (path.startsWith(system, Qt::CaseInsensitive)
        && (path.size() == system.size() || path[system.size()] == QLatin1Char('/')))
        return places::joinResolved(places::systemFolder(), path.mid(system.size()));
    return places::mapOnDrive(path);
}

} // namespace platform

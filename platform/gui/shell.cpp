#include "platform/gui/shell.h"

#include "platform/core/app.h"
#include "platform/core/files.h"

#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <unistd.h>

namespace platform {

namespace {

Shell* installedShell = nullptr;

QString withSlashes(QString path) { return path.replace(QLatin1Char('\\'), QLatin1Char('/')); }

} // namespace

QString programPath(const QString& path)
{
    QString program = withSlashes(path.trimmed());
    if (program.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        program.chop(4);
    if (program.isEmpty())
        return QString();
    return resolveExisting(program);
}

QtShell::QtShell() = default;
QtShell::~QtShell() = default;

bool QtShell::startProgram(const QString& path)
{
    const QString program = programPath(path);
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(QDir::toNativeSeparators(program), {});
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

QString QtShell::instanceServerName(const QString& key)
{
    return QStringLiteral("%1-%2").arg(key).arg(static_cast<qulonglong>(::getuid()));
}

bool QtShell::claimSingleInstance(const QString& key, std::function<void()> onActivate)
{
    const QString name = instanceServerName(key);
    QString lockFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (lockFolder.isEmpty())
        lockFolder = QDir::tempPath();
    // Two starts at the same moment: the second waits until the first listens.
    QLockFile lock(lockFolder + QLatin1Char('/') + name + QStringLiteral(".lock"));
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

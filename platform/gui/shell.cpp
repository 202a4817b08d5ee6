#include "platform/gui/shell.h"

#include "platform/core/files.h"

#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

Shell* installedShell = nullptr;

} // namespace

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
    const QString document = resolveExisting(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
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

} // namespace platform

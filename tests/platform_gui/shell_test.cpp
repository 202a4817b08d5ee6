/*
 * Checks how a program name becomes a file that can be started, how a second start hands over to
 * the first, and how Windows paths turn into local ones. The work is done on real files, processes
 * and sockets, mostly in temporary folders; only the recording test replaces the shell that
 * shell() returns. Path conversion and starting are separate steps: programPath yields the file
 * and startProgram takes it as it stands, while startAndWait accepts the Windows spelling
 * directly. Environment variables are held by EnvGuard objects whose scope must enclose the
 * expectations that depend on them.
 */
#include "guards.h"

#include "platform/gui/shell.h"
#include "platform/gui/testdoubles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace platform;

namespace {

// An installation tree with a program AddApp/Tolvik that leaves a marker and ends with
// the exit code given as its first argument (0 without one).
class ShellTree : public testing::Test {
protected:
    // Runs before each test of the fixture with a new temporary folder, so a marker found later
    // can only come from a start made by the same test.
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        ASSERT_TRUE(QDir(mDir.path()).mkpath(QStringLiteral("AddApp")));
        mProgram = mDir.filePath(QStringLiteral("AddApp/Tolvik"));
        // The script finds its own folder through $0, so the marker lands beside it whatever the
        // current folder is. The second argument is the time to sleep before ending: "3" and "0.5"
        // give half a second and then exit code 3.
        writeScript(mProgram, "#!/bin/sh\n"
                              "echo started > \"$(dirname \"$0\")/marker\"\n"
                              "sleep \"${2:-0}\"\n"
                              "exit \"${1:-0}\"\n");
        // A file that exists but gets no execute permission, to tell "missing" from "not
        // executable".
        QFile plain(mDir.filePath(QStringLiteral("AddApp/Notiz.txt")));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.write("kein Programm\n");
    }

    // Returns void because ASSERT_TRUE leaves the function with a plain return.
    static void writeScript(const QString& path, const QByteArray& body)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(body);
        // Closed before it is made executable and run: this writes out the buffered body, and
        // Linux refuses to execute a file that is still open for writing.
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }

    // Joins with a backslash by hand, since toNativeSeparators changes nothing on Unix. The result
    // is mixed, such as /tmp/x\AddApp\Tolvik.exe, with forward slashes in the folder and
    // backslashes after it.
    QString winPath(const QString& relative) const
    {
        return QDir::toNativeSeparators(mDir.path()) + QLatin1Char('\\') + relative;
    }

    QTemporaryDir mDir;
    QString mProgram;
};

} // namespace

TEST_F(ShellTree, ExeNamesMapToTheExecutable)
{
    // The name differs from the file in case, separators and the .EXE ending, and still has to
    // give the spelling found on disk.
    EXPECT_EQ(programPath(winPath(QStringLiteral("addapp\\TOLVIK.EXE"))), mProgram);
    EXPECT_EQ(programPath(mDir.path() + QStringLiteral("/AddApp/Tolvik.exe")), mProgram);
    EXPECT_EQ(programPath(mDir.path() + QStringLiteral("/AddApp/Tolvik")), mProgram);
    // A missing program still gives a path, without its .exe and in the spelling asked for; it is
    // the start that fails later, not the conversion.
    EXPECT_EQ(programPath(winPath(QStringLiteral("AddApp\\Fehlt.exe"))), mDir.path() + QStringLiteral("/AddApp/Fehlt"));
    EXPECT_EQ(programPath(QString()), QString());

    // Below a folder only the relative name is converted; the folder keeps its backslash.
    const QString odd = mDir.filePath(QStringLiteral("Lu\\mora"));
    // This folder does not exist, so there is no spelling on disk to adopt and "addapp/TOLVIK"
    // stays as typed. The leading backslash of the relative name does not lead to a doubled slash.
    EXPECT_EQ(programPath(odd, QStringLiteral("\\addapp\\TOLVIK.EXE")), odd + QStringLiteral("/addapp/TOLVIK"));
    EXPECT_EQ(programPath(mDir.path(), QStringLiteral("\\addapp\\TOLVIK.EXE")), mProgram);
    EXPECT_EQ(programPath(mDir.path(), QStringLiteral("AddApp\\Tolvik")), mProgram);
    // If either the folder or the relative name is empty, the result is empty rather than the
    // folder alone or a path from the root.
    EXPECT_EQ(programPath(mDir.path(), QString()), QString());
    EXPECT_EQ(programPath(QString(), QStringLiteral("\\AddApp\\Tolvik.exe")), QString());
}

TEST_F(ShellTree, StartProgramStartsOnlyWhatCanRun)
{
    QtShell shell;
    EXPECT_FALSE(shell.startProgram(programPath(mDir.path(), QStringLiteral("AddApp\\Fehlt.exe"))));
    EXPECT_FALSE(shell.startProgram(mDir.filePath(QStringLiteral("AddApp/Notiz.txt")))); // not executable
    EXPECT_FALSE(shell.startProgram(QString()));
    EXPECT_FALSE(shell.startProgram(QStringLiteral("sh"))); // never looked up in PATH
    // The path is the program file itself: a Windows spelling names nothing.
    EXPECT_FALSE(shell.startProgram(winPath(QStringLiteral("AddApp\\Tolvik"))));

    EXPECT_TRUE(shell.startProgram(programPath(mDir.path(), QStringLiteral("ADDAPP\\tolvik.exe"))));
    const QString marker = mDir.filePath(QStringLiteral("AddApp/marker"));
    // startProgram returns without waiting for the script, so the marker is polled for up to five
    // seconds instead of being checked at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 5000));
}

TEST_F(ShellTree, StartAndWaitKeepsTheEventLoopRunning)
{
    QtShell shell;
    // No value means the program could not be started, which keeps that case apart from every exit
    // code, 0 included.
    EXPECT_FALSE(shell.startAndWait(winPath(QStringLiteral("AddApp\\Fehlt.exe"))).has_value());

    bool ticked = false;
    QTimer::singleShot(50, [&] { ticked = true; });
    // The script sleeps for 500 ms and the timer is due after 50 ms. It can fire only if
    // startAndWait processes events while it waits, as nothing else runs the loop before ticked is
    // checked.
    EXPECT_EQ(shell.startAndWait(winPath(QStringLiteral("AddApp\\Tolvik.exe")), {QStringLiteral("3"),
                                                                                  QStringLiteral("0.5")}),
              std::optional<int>(3));
    EXPECT_TRUE(ticked);
}

TEST(Shell, RecordingShellStandsInForTheSeam)
{
    {
        // While this object lives, shell() leads to it, so the calls below start and open nothing.
        // The inner block ends its life before the last checks.
        RecordingShell recorder;
        recorder.setStartResult(false);
        recorder.setWaitResult(std::nullopt);
        recorder.setExplorerWindows({QStringLiteral("file:///D:/"), QStringLiteral("file:///C:/Daten")});
        shell().openDocument(QStringLiteral("C:\\Lumora\\Hilfe.pdf"));
        EXPECT_FALSE(shell().startProgram(QStringLiteral("AddApp\\Tolvik.exe")));
        EXPECT_FALSE(shell().startAndWait(QStringLiteral("finst\\Setup.exe"), {QStringLiteral("/s")}).has_value());
        const QList<ExplorerWindow> windows = shell().explorerWindows();
        ASSERT_EQ(windows.size(), 2);
        // Quitting goes through the ExplorerWindow handed out, and the recorder notes it by that
        // window's address; the second window must stay out of the list.
        windows[0].quit();

        EXPECT_EQ(recorder.opened(), QStringList{QStringLiteral("C:\\Lumora\\Hilfe.pdf")});
        EXPECT_EQ(recorder.started(), QStringList{QStringLiteral("AddApp\\Tolvik.exe")});
        ASSERT_EQ(recorder.waited().size(), 1);
        EXPECT_EQ(recorder.waited()[0].arguments, QStringList{QStringLiteral("/s")});
        EXPECT_EQ(recorder.quitWindows(), QStringList{QStringLiteral("file:///D:/")});

        int activated = 0;
        EXPECT_TRUE(shell().claimSingleInstance(QStringLiteral("lumora"), [&] { ++activated; }));
        // Plays the part of a second start: the callback given to the successful claim runs, once
        // for each call.
        recorder.activate();
        EXPECT_EQ(activated, 1);
        recorder.setOtherInstanceRunning(true);
        EXPECT_FALSE(shell().claimSingleInstance(QStringLiteral("lumora"), [] {}));
    }
    // With the recorder gone, shell() has to be the real one again, or later tests would talk to a
    // destroyed object.
    EXPECT_NE(dynamic_cast<QtShell*>(&shell()), nullptr);
    EXPECT_TRUE(QtShell().explorerWindows().isEmpty());
}

TEST(Shell, SecondClaimHandsOverToTheFirstInstance)
{
    // A fresh key for each run keeps the claim clear of a running program and of other test runs
    // on the same machine.
    const QString key = QStringLiteral("lumora-test-") + QUuid::createUuid().toString(QUuid::Id128);
    int activated = 0;
    // Held by pointer so that the first instance can be destroyed in the middle of the test.
    auto first = std::make_unique<QtShell>();
    ASSERT_TRUE(first->claimSingleInstance(key, [&] { ++activated; }));

    QtShell second;
    EXPECT_FALSE(second.claimSingleInstance(key, [] { ADD_FAILURE() << "the second instance was activated"; }));
    // Both instances live in this process, so the first learns of the second claim only when the
    // event loop runs, which qWaitFor does.
    EXPECT_TRUE(QTest::qWaitFor([&] { return activated == 1; }, 5000));

    // Once the first instance is gone the next start runs as the first again.
    first.reset();
    QtShell third;
    EXPECT_TRUE(third.claimSingleInstance(key, [] {}));
    // The count stays at 1: the third claim succeeded by itself and did not reach the callback of
    // the destroyed first instance.
    EXPECT_EQ(activated, 1);
}

TEST(Shell, InstanceNameLivesInTheUsersRuntimeFolder)
{
    const QString uid = QString::number(::geteuid());
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    {
        EnvGuard xdg("XDG_RUNTIME_DIR", runtime.path());
        EXPECT_EQ(QtShell::instanceServerName(QStringLiteral("Lumora")), runtime.filePath(QStringLiteral("Lumora-") + uid));
    }
    // Without a runtime folder of this user: a per-user name in the temporary folder.
    const QString fallback = QDir::tempPath() + QStringLiteral("/Lumora-") + uid;
    {
        EnvGuard xdg("XDG_RUNTIME_DIR");
        EXPECT_EQ(QtShell::instanceServerName(QStringLiteral("Lumora")), fallback);
    }
    {
        // The variable is set but its folder does not exist, which must count the same as having
        // no runtime folder.
        EnvGuard xdg("XDG_RUNTIME_DIR", runtime.filePath(QStringLiteral("fehlt")));
        EXPECT_EQ(QtShell::instanceServerName(QStringLiteral("Lumora")), fallback);
    }
}

// Another local user who listens on (or leaves a lock at) the name cannot keep this start
// from running: the name is neither asked nor removed.
TEST(Shell, NameOfAnotherUserNeverStopsTheStart)
{
    constexpr uid_t kOtherUser = 65534;
    const QString key = QStringLiteral("lumora-test-") + QUuid::createUuid().toString(QUuid::Id128);
    const QString name = QtShell::instanceServerName(key);
    QLocalServer foreign;
    ASSERT_TRUE(foreign.listen(name));
    // The server listens in this process; changing the owner of its socket file is what makes it
    // look like another user's. The test is skipped if that cannot be done.
    if (::geteuid() == kOtherUser || ::chown(QFile::encodeName(name).constData(), kOtherUser, kOtherUser) != 0)
        GTEST_SKIP() << "giving the socket to another user needs root";
    {
        QtShell shell;
        EXPECT_TRUE(shell.claimSingleInstance(key, [] {}));
        // Gives a connection attempt time to arrive, so that finding none pending means something.
        QTest::qWait(50);
        EXPECT_FALSE(foreign.hasPendingConnections()) << "the foreign socket was asked";
        EXPECT_TRUE(QFileInfo::exists(name));
    }
    foreign.close();
    // The socket has to be gone before the second half, so that the lock file alone is what the
    // next claim meets.
    QFile::remove(name);

    // A lock file of another user beside the name: no wait, no hand-over.
    QFile lock(name + QStringLiteral(".lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("1\n");
    lock.close();
    ASSERT_EQ(::chown(QFile::encodeName(lock.fileName()).constData(), kOtherUser, kOtherUser), 0);
    {
        QtShell shell;
        EXPECT_TRUE(shell.claimSingleInstance(key, [] {}));
        EXPECT_TRUE(lock.exists());
    }
    lock.remove();
}

TEST(Places, WindowsPathsMapIntoTheConfiguredFolders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString c = dir.filePath(QStringLiteral("c"));
    const QString medium = dir.filePath(QStringLiteral("medium"));
    QDir().mkpath(c + QStringLiteral("/Daten"));
    QDir().mkpath(medium);
    QFile existing(c + QStringLiteral("/lumora.zdt"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    // Entries are split at ";" and read as letter=folder with an optional type after a colon. The
    // folder for X contains a colon itself, and "doppelpunkt" is not a type, so it stays part of
    // the path. The drive letter may be given in lower case, as for d.
    EnvGuard drives("LUMORA_DRIVES", QStringLiteral("C=%1:fixed;d=%2:cdrom;X=%3/mit:doppelpunkt").arg(c, medium, dir.path()));
    EnvGuard system("LUMORA_SYSTEM_DIR", dir.filePath(QStringLiteral("system")));
    EnvGuard desktop("LUMORA_DESKTOP_DIR", dir.filePath(QStringLiteral("desktop")));
    EnvGuard programs("LUMORA_PROGRAMS_DIR", dir.filePath(QStringLiteral("programme")));

    struct Case {
        QString windows;
        QString mapped;
    };
    const QList<Case> cases = {
        {QStringLiteral("C:\\lumora.tmp"), c + QStringLiteral("/lumora.tmp")},
        {QStringLiteral("c:\\LUMORA.ZDT"), c + QStringLiteral("/lumora.zdt")},   // existing spelling
        {QStringLiteral("C:\\daten\\Lumora\\"), c + QStringLiteral("/Daten/Lumora")},
        {QStringLiteral("C:\\"), c},
        {QStringLiteral("D:\\finst\\Setup.exe"), medium + QStringLiteral("/finst/Setup.exe")},
        {QStringLiteral("C:\\WINDOWS\\SYSTEM\\Lumora.dll"), dir.filePath(QStringLiteral("system/Lumora.dll"))},
        {QStringLiteral("c:\\windows\\system"), dir.filePath(QStringLiteral("system"))},
        {QStringLiteral("C:\\WINDOWS\\SYSTEM32\\x.dll"), c + QStringLiteral("/WINDOWS/SYSTEM32/x.dll")},
        {QStringLiteral("X:\\a"), dir.path() + QStringLiteral("/mit:doppelpunkt/a")},
        {QStringLiteral("E:\\Daten"), QString()},                                   // not mapped
        {QStringLiteral("Dat\\Si.zdt"), QStringLiteral("Dat/Si.zdt")},             // no drive
    };
    for (const Case& cs : cases)
        EXPECT_EQ(mapWindowsPath(cs.windows), cs.mapped) << cs.windows.toStdString();

    EXPECT_EQ(places::driveType(QLatin1Char('c')), places::DriveFixed);
    EXPECT_EQ(places::driveType(QLatin1Char('D')), places::DriveCdrom);
    // H has a folder by default, as the next test shows; a configured list replaces the default
    // drives instead of adding to them.
    EXPECT_EQ(places::driveType(QLatin1Char('H')), places::DriveNoRootDir); // not in the list
    EXPECT_EQ(places::driveFolder(QLatin1Char('E')), QString());
    EXPECT_EQ(places::desktopFolder(), dir.filePath(QStringLiteral("desktop")));
    EXPECT_EQ(places::programsFolder(), dir.filePath(QStringLiteral("programme")));
}

TEST(Places, DefaultsStayInTheUsersFolders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EnvGuard drives("LUMORA_DRIVES");
    EnvGuard system("LUMORA_SYSTEM_DIR");
    // With no drives configured, drive C lies below the user's data folder, and the Windows system
    // folder lies inside that drive. Pointing the data folder at the temporary one keeps the
    // user's own files out of the test.
    EnvGuard data("XDG_DATA_HOME", dir.path());

    EXPECT_EQ(places::driveFolder(QLatin1Char('C')), dir.filePath(QStringLiteral("lumora/drive_c")));
    EXPECT_EQ(mapWindowsPath(QStringLiteral("C:\\lumora.tmp")), dir.filePath(QStringLiteral("lumora/drive_c/lumora.tmp")));
    EXPECT_EQ(places::systemFolder(), dir.filePath(QStringLiteral("lumora/drive_c/WINDOWS/SYSTEM")));
    EXPECT_EQ(places::driveFolder(QLatin1Char('H')), QDir::homePath());
    EXPECT_EQ(places::driveType(QLatin1Char('D')), places::DriveCdrom);
    EXPECT_EQ(places::driveType(QLatin1Char('E')), places::DriveNoRootDir);
}

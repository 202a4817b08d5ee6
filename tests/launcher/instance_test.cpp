#include "launcherfixture.h"

#include "launcher/modstart.h"
#include "platform/gui/shell.h"
#include "platform/gui/testdoubles.h"

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QUuid>

namespace {

// An instance key of the test's own; its socket goes when the test ends, also when a
// launcher holding it was killed.
class PrivateKey {
public:
    PrivateKey() : mKey(QStringLiteral("lumora-launcher-test-") + QUuid::createUuid().toString(QUuid::Id128)) {}
    ~PrivateKey() { QLocalServer::removeServer(platform::QtShell::instanceServerName(mKey)); }
    PrivateKey(const PrivateKey&) = delete;
    PrivateKey& operator=(const PrivateKey&) = delete;
    const QString& name() const { return mKey; }

private:
    QString mKey;
};

bool anyWindowShown()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            return true;
    }
    return false;
}

// The built launcher, started with its own instance key.
void startLumora(QProcess& process, const QString& key)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LUMORA_LAUNCHER_KEY"), key);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.setProgram(QStringLiteral(LUMORA_LAUNCHER_PROGRAM));
    process.start();
}

} // namespace

TEST_F(LauncherTest, StartsWithItsWindowOrHandsOverToTheRunningOne)
{
    const PrivateKey privateKey;
    const QString& key = privateKey.name();
    {
        platform::RecordingShell shell;
        shell.setOtherInstanceRunning(true);
        EXPECT_EQ(launcher::modStart::Main(key), nullptr);
        EXPECT_EQ(shell.claims(), QStringList{key});
        EXPECT_FALSE(anyWindowShown());
    }
    platform::RecordingShell shell;
    const std::unique_ptr<launcher::Form1> form = launcher::modStart::Main(key);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->LangCode(), QStringLiteral("DE")) << "read at the first showing";

    // A later start asks for the window: a minimised launcher comes back, reading Lang.lng.
    writeLang("NL\r\n");
    form->showMinimized();
    shell.activate();
    EXPECT_FALSE(form->isMinimized());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->LangCode(), QStringLiteral("NL"));
}

// The test process runs the first launcher; a second one is the real program in its own
// process, which hands over and ends without a window of its own.
TEST_F(LauncherTest, SecondProgramHandsOverToTheRunningLauncherAndEnds)
{
    ASSERT_TRUE(QFile::exists(QStringLiteral(LUMORA_LAUNCHER_PROGRAM))) << "build the Lumora target first";
    const PrivateKey privateKey;
    const QString& key = privateKey.name();
    const std::unique_ptr<launcher::Form1> form = launcher::modStart::Main(key);
    ASSERT_NE(form, nullptr);
    form->showMinimized();
    ASSERT_TRUE(form->isMinimized());

    QProcess second;
    startLumora(second, key);
    ASSERT_TRUE(second.waitForStarted(5000));
    // A second launcher that showed a window would keep running; this one must end.
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isMinimized(); }, 5000)) << "the first launcher was not activated";
    EXPECT_TRUE(form->isVisible());
    if (second.state() != QProcess::NotRunning) {
        second.kill();
        second.waitForFinished(5000);
    }
}

// Two real launchers: the first keeps running with its window, the second ends at once.
TEST_F(LauncherTest, FirstProgramKeepsRunningAndTheSecondEnds)
{
    ASSERT_TRUE(QFile::exists(QStringLiteral(LUMORA_LAUNCHER_PROGRAM))) << "build the Lumora target first";
    const PrivateKey privateKey;
    const QString& key = privateKey.name();
    QProcess first;
    startLumora(first, key);
    ASSERT_TRUE(first.waitForStarted(5000));

    // Wait until the first launcher answers on its key.
    const QString server = platform::QtShell::instanceServerName(key);
    const bool listening = QTest::qWaitFor([&] {
        QLocalSocket probe;
        probe.connectToServer(server);
        return probe.waitForConnected(100);
    }, 10000);
    EXPECT_TRUE(listening);
    EXPECT_EQ(first.state(), QProcess::Running);

    QProcess second;
    startLumora(second, key);
    ASSERT_TRUE(second.waitForStarted(5000));
    EXPECT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    QTest::qWait(200);
    EXPECT_EQ(first.state(), QProcess::Running) << "the running launcher keeps its window";
    first.kill();
    first.waitForFinished(5000);
    if (second.state() != QProcess::NotRunning) {
        second.kill();
        second.waitForFinished(5000);
    }
}

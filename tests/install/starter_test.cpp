/*
 * Runs the starter's form against a made-up medium and drive C and checks what it leaves behind:
 * the empty marker, the files copied to the system folder, the windows closed and the wizard
 * started. Tests that load the form create a RecordingShell first and read from it which programs
 * were waited for or started. Others call the helpers behind the form directly, to try links,
 * pipes and newer files at the places written to. The last ones cover the message texts and the
 * environment variable that tells the wizard who made drive C's folder.
 */
#include "installfixture.h"

#include "install/Setup/form1.h"
#include "install/core/starter.h"
#include "platform/core/app.h"
#include "platform/gui/testdoubles.h"

#include <QDir>
#include <QFileInfo>
#include <QWindow>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

using namespace install;

namespace {

// Gives each test a filled "inst" folder on the medium and makes the medium the application's
// path. That path is static state, so the old one is kept and put back for the tests that follow.
class StarterTest : public InstallTest {
protected:
    void SetUp() override
    {
        InstallTest::SetUp();
        m_oldPath = platform::AppInfo::path();
        platform::AppInfo::setPath(medium());
        writeFile(medium() + QStringLiteral("/inst/Lumora.inf"), "[Lumora]\r\n");
        writeFile(medium() + QStringLiteral("/inst/runtime.dat"), "runtime");
        // This file and the one in "avi" are there to be left out: the copy takes only visible
        // files directly in "inst".
        writeFile(medium() + QStringLiteral("/inst/.hidden"), "hidden");
        writeFile(medium() + QStringLiteral("/inst/avi/Copy.zdt"), "clip");
    }
    void TearDown() override
    {
        platform::AppInfo::setPath(m_oldPath);
        InstallTest::TearDown();
    }
    // Spelled out here and not asked of platform::places, so the tests also notice when the
    // program's own idea of the folder changes.
    QString systemFolder() const { return driveC() + QStringLiteral("/WINDOWS/SYSTEM"); }
    QString m_oldPath;
};

} // namespace

TEST_F(StarterTest, TheRunWaitsLeavesTheMarkerCopiesAndStartsTheWizard)
{
    expectPlacesInsideHome();
    QDir(driveC()).removeRecursively();   // a fresh account
    platform::RecordingShell shell;
    // All four windows get into the list, but only the two with a capital "D:" are expected to be
    // closed. The one on C and the one written "d:" stay open.
    shell.setExplorerWindows({QStringLiteral("file:///D:/Lumora"), QStringLiteral("file:///C:/Daten"),
                              QStringLiteral("file:///d:/"), QStringLiteral("file:///D:/")});
    setup::Form1 form;
    form.Form_Load();
    EXPECT_EQ(form.sourcePath(), medium() + QLatin1Char('/'));
    // Asserted, as the next line reads the first element.
    ASSERT_EQ(shell.waited().size(), 1);
    EXPECT_EQ(shell.waited()[0].path, medium() + QStringLiteral("/finst/Setup"));
    EXPECT_TRUE(QFileInfo(markerPath()).isFile());
    EXPECT_EQ(QFileInfo(markerPath()).size(), 0);
    EXPECT_EQ(shell.quitWindows(), (QStringList{QStringLiteral("file:///D:/Lumora"), QStringLiteral("file:///D:/")}));
    EXPECT_EQ(form.control<platform::VbListBox>("lstWindows")->ListCount(), 4);
    EXPECT_EQ(readFile(systemFolder() + QStringLiteral("/Lumora.inf")), "[Lumora]\r\n");
    EXPECT_EQ(readFile(systemFolder() + QStringLiteral("/runtime.dat")), "runtime");
    EXPECT_FALSE(QFileInfo::exists(systemFolder() + QStringLiteral("/.hidden")));
    EXPECT_FALSE(QFileInfo::exists(systemFolder() + QStringLiteral("/avi")));
    EXPECT_EQ(shell.started(), QStringList{medium() + QStringLiteral("/lumorastp")});
    EXPECT_FALSE(form.isVisible());
}

TEST_F(StarterTest, TheMarkerIsEmptiedButNeverThroughALink)
{
    writeFile(markerPath(), "old content");
    EXPECT_TRUE(createSetupMarker());
    EXPECT_EQ(readFile(markerPath()), QByteArray());

    // The first marker has to go, because QFile::link does not replace an existing name.
    QFile::remove(markerPath());
    writeFile(home() + QStringLiteral("/precious.txt"), "precious");
    QFile::link(home() + QStringLiteral("/precious.txt"), markerPath());
    // Emptying the file through the link would wipe precious.txt. The marker must take the link's
    // place as a plain file of its own.
    EXPECT_TRUE(createSetupMarker());
    EXPECT_EQ(readFile(home() + QStringLiteral("/precious.txt")), "precious");
    EXPECT_FALSE(QFileInfo(markerPath()).isSymLink());
    EXPECT_EQ(QFileInfo(markerPath()).size(), 0);
}

// A hard link of the marker's name loses only the name; a pipe, a folder or a device there
// is refused at once, never opened.
TEST_F(StarterTest, TheMarkerIsMadeAnewAndAnythingButAFileIsRefused)
{
    const QString precious = home() + QStringLiteral("/precious.txt");
    writeFile(precious, "precious");
    // Both names now lead to the same file, and no link check can tell. Truncating the marker in
    // place would empty precious.txt too, so only a newly made file passes.
    ASSERT_EQ(::link(QFile::encodeName(precious).constData(), QFile::encodeName(markerPath()).constData()), 0);
    EXPECT_TRUE(createSetupMarker());
    EXPECT_EQ(readFile(precious), "precious");
    EXPECT_EQ(QFileInfo(markerPath()).size(), 0);

    QFile::remove(markerPath());
    // Opening a pipe for writing normally blocks until a reader comes, so a mistake here may show
    // as a test that hangs.
    ASSERT_EQ(::mkfifo(QFile::encodeName(markerPath()).constData(), 0600), 0);
    EXPECT_FALSE(createSetupMarker());
    QFile::remove(markerPath());
    ASSERT_TRUE(QDir().mkpath(markerPath()));
    EXPECT_FALSE(createSetupMarker());
    EXPECT_TRUE(QFileInfo(markerPath()).isDir());
}

TEST_F(StarterTest, ANewerSystemFileStaysAndALinkThereIsReplacedItself)
{
    writeFile(systemFolder() + QStringLiteral("/runtime.dat"), "newer");
    QFile newer(systemFolder() + QStringLiteral("/runtime.dat"));
    // setFileTime works only on an open file.
    ASSERT_TRUE(newer.open(QIODevice::ReadWrite));
    // A whole day ahead, so the file counts as newer than the medium's copy written moments ago,
    // however coarse the file times are.
    newer.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime);
    newer.close();
    writeFile(home() + QStringLiteral("/precious.txt"), "precious");
    QFile::link(home() + QStringLiteral("/precious.txt"), systemFolder() + QStringLiteral("/Lumora.inf"));

    const QStringList copied = copyToSystemFolder(medium() + QStringLiteral("/inst"), platform::places::systemFolder());
    // The result names only what was really copied: runtime.dat is held back by its date, and
    // .hidden and "avi" are not taken at all.
    EXPECT_EQ(copied, QStringList{QStringLiteral("Lumora.inf")});
    EXPECT_EQ(readFile(systemFolder() + QStringLiteral("/runtime.dat")), "newer");
    EXPECT_EQ(readFile(home() + QStringLiteral("/precious.txt")), "precious");
    EXPECT_FALSE(QFileInfo(systemFolder() + QStringLiteral("/Lumora.inf")).isSymLink());
    EXPECT_EQ(readFile(systemFolder() + QStringLiteral("/Lumora.inf")), "[Lumora]\r\n");
}

// With nothing to copy, no system folder is made on drive C.
TEST_F(StarterTest, AnEmptyInstFolderMakesNoSystemFolder)
{
    QDir(driveC()).removeRecursively();
    // "avi" with its clip stays on the medium, so a subfolder alone must not count as something to
    // copy.
    for (const char* name : {"Lumora.inf", "runtime.dat", ".hidden"})
        QFile::remove(medium() + QStringLiteral("/inst/") + QLatin1String(name));
    platform::RecordingShell shell;
    setup::Form1 form;
    form.Form_Load();
    EXPECT_TRUE(QFileInfo(markerPath()).isFile());
    EXPECT_FALSE(QFileInfo::exists(driveC() + QStringLiteral("/WINDOWS")));
}

TEST_F(StarterTest, AMissingPreparatoryProgramIsNotWaitedFor)
{
    platform::RecordingShell shell;
    // The wait gives no result and the start reports failure. The marker must still be made and
    // the wizard still be tried, as started() records the attempt.
    shell.setWaitResult(std::nullopt);
    shell.setStartResult(false);
    setup::Form1 form;
    form.Form_Load();
    EXPECT_TRUE(QFileInfo(markerPath()).isFile());
    EXPECT_EQ(shell.started(), QStringList{medium() + QStringLiteral("/lumorastp")});
}

TEST_F(StarterTest, TheWindowShowsItsPictureAndTextWhole)
{
    setup::Form1 form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Lumora"));
    EXPECT_FALSE(form.windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(form.control<platform::VbLabel>("Label1")->caption(), QStringLiteral("Please wait"));
    // contains() on a rectangle asks for all of it, so a control cut off at an edge fails.
    EXPECT_TRUE(form.rect().contains(form.control<platform::VbPicture>("Image1")->geometry()));
    EXPECT_TRUE(form.rect().contains(form.control<platform::VbLabel>("Label1")->geometry()));
}

// The copy into the system folder does not yield: the window must already be on the
// screen with "Please wait" drawn when the first file is copied.
TEST_F(StarterTest, PleaseWaitIsDrawnBeforeTheCopyBegins)
{
    // Counts the label's paint events without taking them: returning false lets the label go on
    // and draw itself.
    struct Watch : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    };
    platform::RecordingShell shell;
    setup::Form1 form;
    Watch watch;
    form.control<platform::VbLabel>("Label1")->installEventFilter(&watch);
    // No failure is set here. The object serves only for its onCopy hook, which runs inside
    // Form_Load.
    FailingFileOps ops;
    int copies = 0;
    bool drawnAtFirstCopy = false;
    ops.onCopy = [&] {
        // Looked at for the first copy only, since a window drawn later would come too late. Being
        // visible is not enough, as a shown window may not be exposed yet, so a real paint of the
        // label is required too.
        if (copies++ == 0)
            drawnAtFirstCopy = form.isVisible() && form.windowHandle() && form.windowHandle()->isExposed() && watch.paints > 0;
    };
    form.Form_Load();
    // Tells a run that copied nothing apart from one that copied before the text was drawn.
    EXPECT_GT(copies, 0);
    EXPECT_TRUE(drawnAtFirstCopy);
}

TEST(StarterPaths, AnUnwritableDriveIsToldAsSuch)
{
    // A read-only file system and both kinds of refused access share one text. Every other code
    // tried, 0 included, falls back to the missing path.
    for (int error : {EROFS, EACCES, EPERM})
        EXPECT_EQ(markerFailureText(error), QStringLiteral("Drive C cannot be written: C:\\lumora.tmp")) << error;
    for (int error : {ENOENT, EEXIST, 0})
        EXPECT_EQ(markerFailureText(error), QStringLiteral("Path not found: C:\\lumora.tmp")) << error;
}

TEST(StarterPaths, SourcePathHasOneTrailingSeparator)
{
    // The root already ends in its separator and must not become "//".
    EXPECT_EQ(withTrailingSeparator(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(withTrailingSeparator(QStringLiteral("/media/cd")), QStringLiteral("/media/cd/"));
    EXPECT_EQ(withTrailingSeparator(QStringLiteral("/media/cd/")), QStringLiteral("/media/cd/"));
}

// The starter tells the wizard it starts whether it made drive C's folder (a fresh account),
// so that the installation can note it; a folder that was there is not the installation's.
TEST_F(StarterTest, TheWizardIsToldWhetherDriveCWasMadeForIt)
{
    // The run with drive C in place comes first, because the fresh one removes the folder.
    for (const bool fresh : {false, true}) {
        SCOPED_TRACE(fresh ? "fresh account" : "drive C there");
        // What the starter's own environment says is no news of this run.
        qputenv(kDriveCMadeVariable, QFile::encodeName(driveC()));
        if (fresh) {
            ASSERT_TRUE(QDir(driveC()).removeRecursively());
        }
        platform::RecordingShell shell;
        setup::Form1 form;
        form.Form_Load();
        ASSERT_EQ(shell.started().size(), 1);
        // In the first round the value planted above must be gone after Form_Load. An unset
        // variable and an empty one both equal QString() here.
        EXPECT_EQ(qEnvironmentVariable(kDriveCMadeVariable), fresh ? driveC() : QString());
        EXPECT_EQ(starterMadeDriveC(), fresh);
    }
    // Told about another folder than drive C is now, the wizard takes it as not made.
    qputenv(kDriveCMadeVariable, QFile::encodeName(home()));
    EXPECT_FALSE(starterMadeDriveC());
}

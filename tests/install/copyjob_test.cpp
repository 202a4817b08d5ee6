#include "installfixture.h"

#include "install/core/removal.h"
#include "install/core/shortcut.h"
#include "platform/core/osfacts.h"
#include "platform/gui/testdoubles.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

#include <unistd.h>

using namespace install;

namespace {

const QByteArray kRecord = "H:\\Programme\\Lumora\\\r\n\r\n15.03.2024\r\n";

} // namespace

TEST_F(InstallTest, InstallsTheTreeAndRemovesItDownToTheLastByte)
{
    expectPlacesInsideHome();
    platform::FixedClock clock;
    writeFile(home() + QStringLiteral("/Programme/mine.txt"), "the user's");
    const QMap<QString, QByteArray> before = snapshot();

    int yields = 0;
    const InstallResult result = installFiles(request(QStringLiteral("Dutch")), [&] { ++yields; });
    ASSERT_TRUE(result.installed) << result.failedItem.toStdString();
    EXPECT_TRUE(result.failedShortcuts.isEmpty());
    EXPECT_GT(yields, 5);

    EXPECT_EQ(readFile(recordPath()), kRecord);
    const QString root = installed();
    EXPECT_EQ(readFile(root + QStringLiteral("/Lang.lng")), "NL\r\n");
    EXPECT_EQ(readFile(root + QStringLiteral("/addapp/Lang.lng")), "NL\r\n");
    EXPECT_EQ(readFile(root + QStringLiteral("/Skin.skn")), "1\r\n");
    EXPECT_EQ(readFile(root + QStringLiteral("/addapp/Skin.skn")), "1\r\n");
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/Win.txt")));
    // Everything the medium ships in a folder, the sheets' text files too; no hidden file.
    for (const char* file : {"Lumora", "Purgel", "Quarvo", "QuarvoHlpDE.pdf", "addapp/Tolvik", "Abb/th01.bmp",
                             "Abb/Abb00.bmp", "Dat/Si.zdt", "Sheets/7400.txt", "Case/DIL14.bmp", "Case/Gate/and.bmp"})
        EXPECT_TRUE(QFileInfo(root + QLatin1Char('/') + QLatin1String(file)).isFile()) << file;
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/.hidden")));
    EXPECT_EQ(readFile(root + QStringLiteral("/Dat/Si.zdt")), "\tBC107\r\n");
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/Lumora")).isExecutable());
    for (const QString& folder : treeFolders())
        EXPECT_TRUE(QFileInfo(root + QLatin1Char('/') + folder).isDir()) << folder.toStdString();

    const QStringList manifest = QString::fromLatin1(readFile(root + QLatin1Char('/') + kManifestName)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(manifest.first(), QStringLiteral("H:\\Programme\\Lumora\\"));
    EXPECT_EQ(manifest.value(1), QStringLiteral("[language] NL"));
    EXPECT_TRUE(manifest.contains(QStringLiteral("Case\\Gate\\")));
    EXPECT_TRUE(manifest.contains(QStringLiteral("Case\\Gate\\and.bmp")));
    EXPECT_EQ(manifest.count(QStringLiteral("Lang.lng")), 1) << "the medium's Lang.lng is rewritten, listed once";

    // Both shortcuts start the installed launcher in its folder; the applications folder
    // was missing and is made private.
    for (const QString& folder : {desktop(), applications()}) {
        const QByteArray entry = readFile(folder + QLatin1Char('/') + kShortcutName);
        EXPECT_EQ(desktopEntryProgram(entry), root + QStringLiteral("/Lumora"));
        EXPECT_TRUE(entry.contains("Path=" + QFile::encodeName(root) + "\n"));
        EXPECT_TRUE(entry.contains("Exec=\"" + QFile::encodeName(home()).replace("$", "\\\\$") + "/Programme/Lumora/Lumora\"\n"))
            << entry.toStdString();
    }
    EXPECT_TRUE(QFileInfo(desktop() + QLatin1Char('/') + kShortcutName).isExecutable());
    const QFileDevice::Permissions made = QFileInfo(applications()).permissions();
    EXPECT_TRUE(made.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    EXPECT_FALSE(made & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                         | QFileDevice::WriteOther | QFileDevice::ExeOther));

    // The removal takes back exactly this, and leaves the applications folder made.
    const std::optional<Installation> found = checkInstallation(QStringLiteral("H:\\Programme\\Lumora\\"));
    ASSERT_TRUE(found);
    expectPlacesInsideHome();
    const RemovalResult removal = removeInstallation(*found, desktop(), applications());
    EXPECT_TRUE(removal.complete);
    QMap<QString, QByteArray> after = snapshot();
    after.remove(home() + QStringLiteral("/.local"));
    after.remove(home() + QStringLiteral("/.local/share"));
    after.remove(applications());
    EXPECT_EQ(after, before);
}

TEST_F(InstallTest, WindowsNinetyFiveGetsTheMarkerFilesAndTheLanguageCodesFollowTheList)
{
    struct Case {
        const char* language;
        QByteArray code;
    };
    const Case cases[] = {{"Deutsch", "DE\r\n"}, {"Français", "FR\r\n"}, {"English", "UK\r\n"}, {"Klingon", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        InstallRequest r = request(QString::fromUtf8(c.language));
        r.osName = QStringLiteral("Windows 95");
        ASSERT_TRUE(installFiles(r).installed);
        EXPECT_EQ(readFile(installed() + QStringLiteral("/Lang.lng")), c.code);
        EXPECT_EQ(readFile(installed() + QStringLiteral("/addapp/Lang.lng")), c.code);
        EXPECT_EQ(readFile(installed() + QStringLiteral("/Win.txt")), QByteArray());
        EXPECT_EQ(readFile(installed() + QStringLiteral("/addapp/Win.txt")), QByteArray());
        // The manifest names the language right after the folder; an unknown one not at all.
        const QByteArray head = "H:\\Programme\\Lumora\\\r\n"
                                + (c.code.isEmpty() ? QByteArray() : "[language] " + c.code);
        EXPECT_TRUE(readFile(installed() + QLatin1Char('/') + kManifestName).startsWith(head));
        const std::optional<Installation> found = checkInstallation(QStringLiteral("H:\\Programme\\Lumora\\"));
        ASSERT_TRUE(found);
        EXPECT_EQ(found->languageCode, QString::fromLatin1(c.code).trimmed());
        ASSERT_TRUE(removeInstallation(*found, desktop(), applications()).complete);
    }
}

TEST_F(InstallTest, OperatingSystemNames)
{
    struct Case {
        const char* facts;
        const char* name;
    };
    const Case cases[] = {
        {"2.4.0.1381", "Windows NT"},   {"2.5.0.2195", "Windows 2000"}, {"2.5.1.2600", "Windows 2000"},
        {"2.6.1.7601", "Unbekanntes Betriebssystem"}, {"2.10.0.0", "Unbekanntes Betriebssystem"},
        {"1.4.10.1998", "Windows 98"},  {"1.4.10.67766222", "Windows 98"}, {"1.4.10.67766446", "Windows 98 SE"}, {"1.5.0.1998", "Windows 98"},
        {"1.4.0.950", "Windows 95"},    {"1.4.90.3000", "Windows ME"},  {"1.3.0.0", "Unbekanntes Betriebssystem"},
        {"0.3.10.0", "Windows 32s"},    {"7.4.0.0", "Unbekanntes Betriebssystem"},
    };
    for (const Case& c : cases) {
        platform::setOsFacts(platform::OsFacts::fromText(QString::fromLatin1(c.facts)));
        EXPECT_EQ(osName(), QString::fromUtf8(c.name)) << c.facts;
    }
    platform::setOsFacts({});
}

// A failure anywhere in the copy job takes back everything this run made and leaves the
// record of an earlier installation as it was.
TEST_F(InstallTest, AFailureTakesEverythingBack)
{
    writeFile(recordPath(), "D:\\Alt\\Lumora\\\r\n\r\n01.01.2020\r\n");
    const QMap<QString, QByteArray> before = snapshot();
    FailingFileOps probe;
    ASSERT_TRUE(installFiles(request()).installed);
    const int operations = probe.count;
    ASSERT_TRUE(removeInstallation(*checkInstallation(QStringLiteral("H:\\Programme\\Lumora\\")), desktop(),
                                   applications()).complete);
    writeFile(recordPath(), "D:\\Alt\\Lumora\\\r\n\r\n01.01.2020\r\n");
    QDir(applications()).removeRecursively();
    QDir(home() + QStringLiteral("/.local")).removeRecursively();
    ASSERT_EQ(snapshot(), before);

    // Every operation up to the record's, failing in turn: folders, copies, settings
    // files, the manifest and the record itself.
    int failures = 0;
    for (int failAt = 1; failAt <= operations; ++failAt) {
        FailingFileOps ops;
        ops.failAt = failAt;
        const InstallResult result = installFiles(request());
        if (result.installed)
            break;   // the failing operation was a shortcut's
        ++failures;
        SCOPED_TRACE(failAt);
        EXPECT_FALSE(result.failedItem.isEmpty());
        EXPECT_TRUE(result.rolledBack);
        EXPECT_EQ(result.madeSomething, failAt > 1) << "only making the installation folder comes before anything made";
        ASSERT_EQ(snapshot(), before);
    }
    EXPECT_GT(failures, 20);
}

TEST_F(InstallTest, AnythingNamedLumoraKeepsTheInstallationOut)
{
    for (const char* name : {"Lumora", "LUMORA", "lumora"}) {
        SCOPED_TRACE(name);
        const QString planted = home() + QStringLiteral("/Programme/") + QLatin1String(name);
        writeFile(planted, "planted");
        const QMap<QString, QByteArray> before = snapshot();
        const InstallResult result = installFiles(request());
        EXPECT_FALSE(result.installed);
        EXPECT_EQ(snapshot(), before);
        QFile::remove(planted);
    }
    // A dangling link of that name too.
    QFile::link(home() + QStringLiteral("/nowhere"), home() + QStringLiteral("/Programme/lumora"));
    const QMap<QString, QByteArray> before = snapshot();
    EXPECT_FALSE(installFiles(request()).installed);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(InstallTest, AFailedShortcutIsReportedAndTheInstallationStays)
{
    // A file planted where the desktop folder should be.
    QDir(desktop()).removeRecursively();
    writeFile(desktop(), "not a folder");
    platform::FixedClock clock;
    const InstallResult result = installFiles(request());
    EXPECT_TRUE(result.installed);
    EXPECT_EQ(result.failedShortcuts, QStringList{desktop() + QLatin1Char('/') + kShortcutName});
    EXPECT_EQ(readFile(recordPath()), kRecord);
    EXPECT_TRUE(QFileInfo(applications() + QLatin1Char('/') + kShortcutName).isFile());
    EXPECT_EQ(readFile(desktop()), "not a folder");
}

TEST_F(InstallTest, ASymlinkedParentOrAMissingMediumInstallsNothing)
{
    QFile::link(home() + QStringLiteral("/Programme"), home() + QStringLiteral("/Linked"));
    const QMap<QString, QByteArray> before = snapshot();
    InstallRequest r = request();
    r.installFolder = DriveFolder{QLatin1Char('H'), {QStringLiteral("Linked"), QStringLiteral("Lumora")}};
    EXPECT_FALSE(installFiles(r).installed);
    EXPECT_EQ(snapshot(), before);

    r = request();
    r.sourcePath = home() + QStringLiteral("/no medium/");
    EXPECT_FALSE(installFiles(r).installed);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(InstallTest, TheBuildCheckFindsFoldersTheCopyJobWouldNotCopy)
{
    const QString tree = medium() + QStringLiteral("/Lumora");
    EXPECT_TRUE(foldersNotCopied(tree).isEmpty());
    QDir().mkpath(tree + QStringLiteral("/Help/de"));
    QDir().mkpath(tree + QStringLiteral("/DAT"));
    QFile::link(tree + QStringLiteral("/Abb"), tree + QStringLiteral("/Case/Link"));
    EXPECT_EQ(foldersNotCopied(tree), (QStringList{QStringLiteral("Case/Link"), QStringLiteral("Help"), QStringLiteral("Help/de")}));
}

// The copy job, the medium's list and the uninstaller go by one closed list of folders: the
// suite's own and the picture folders the database programs declare. A program's folder
// that another folder's name already holds in some letter case, or that is no plain name
// directly below the installation folder, would let two entries reach one folder.
TEST(TreeFolders, EachFolderOnceAndEachProgramsFolderDirectlyBelowTheInstallation)
{
    const QStringList& folders = treeFolders();
    ASSERT_FALSE(folders.isEmpty());
    EXPECT_EQ(folders.first(), QString());
    for (qsizetype i = 0; i < folders.size(); ++i) {
        for (qsizetype j = i + 1; j < folders.size(); ++j)
            EXPECT_NE(folders[i].compare(folders[j], Qt::CaseInsensitive), 0) << folders[j].toStdString();
        if (i == 0)
            continue;
        for (const QString& name : folders[i].split(QLatin1Char('/'))) {
            EXPECT_TRUE(!name.isEmpty() && name != QLatin1String("..") && name != QLatin1String(".")
                        && !name.contains(QLatin1Char('\\')))
                << folders[i].toStdString();
        }
    }
    ASSERT_FALSE(programTreeFolders().isEmpty());
    for (const QString& folder : programTreeFolders()) {
        EXPECT_TRUE(folders.contains(folder)) << folder.toStdString();
        EXPECT_FALSE(folder.isEmpty() || folder.contains(QLatin1Char('/'))) << folder.toStdString();
    }
}

// An installation is finished by its own manifest: once closed after the record, no later
// record makes it look unfinished, so neither the wizard nor the uninstaller of another
// installation takes it away with the user's edits. A manifest written before the closing
// entry existed is read as the record says.
TEST_F(InstallTest, AFinishedInstallationStaysFinishedWhenAnotherTakesTheRecord)
{
    platform::FixedClock clock;
    ASSERT_TRUE(installFiles(request()).installed);
    const QString manifest = installed() + QLatin1Char('/') + kManifestName;
    EXPECT_TRUE(readFile(manifest).endsWith("\r\naddapp\\Lang.lng\r\n[complete]\r\n"));
    const DriveFolder first{QLatin1Char('H'), {QStringLiteral("Programme"), QStringLiteral("Lumora")}};
    EXPECT_FALSE(unfinishedInstallation(first));
    writeFile(installed() + QStringLiteral("/Dat/Si.zdt"), "the user's records");

    InstallRequest second = request();
    QDir().mkpath(home() + QStringLiteral("/Zweite"));
    second.installFolder = DriveFolder{QLatin1Char('H'), {QStringLiteral("Zweite"), QStringLiteral("Lumora")}};
    ASSERT_TRUE(installFiles(second).installed);
    EXPECT_FALSE(unfinishedInstallation(first));
    EXPECT_FALSE(unfinishedInstallationAt(installed()));

    // The first folder chosen again: refused as a folder that exists, nothing touched.
    const QMap<QString, QByteArray> before = snapshot();
    const InstallResult again = installFiles(request());
    EXPECT_FALSE(again.installed);
    EXPECT_EQ(again.failedError, EEXIST);
    EXPECT_EQ(snapshot(), before);

    // The same manifest without its closing entry, as an earlier copy job left it.
    QByteArray open = readFile(manifest);
    open.chop(qsizetype(kJournalComplete.size()) + 2);
    writeFile(manifest, open);
    ASSERT_TRUE(checkInstallation(QStringLiteral("H:\\Programme\\Lumora\\")));
    EXPECT_TRUE(unfinishedInstallation(first)) << "the record names the other one";
    writeFile(recordPath(), "H:\\Programme\\Lumora\\\r\n\r\n15.03.2024\r\n");
    EXPECT_FALSE(unfinishedInstallation(first));
}

// A medium file that bears the closing entry's name is not copied: it could not be told
// from the entry.
TEST_F(InstallTest, AMediumFileNamedLikeTheClosingEntryIsNotCopied)
{
    writeFile(medium() + QStringLiteral("/Lumora/") + kJournalComplete, "odd");
    platform::FixedClock clock;
    ASSERT_TRUE(installFiles(request()).installed);
    EXPECT_FALSE(QFileInfo::exists(installed() + QLatin1Char('/') + kJournalComplete));
    EXPECT_EQ(QString::fromLatin1(readFile(installed() + QLatin1Char('/') + kManifestName)).count(kJournalComplete), 1);
}

// The closing entry is what makes an installation finished: when it cannot be written, the
// installation failed. Everything is taken back, and the record names again what it named
// before (the earlier installation), or is gone when there was none.
TEST_F(InstallTest, AClosingEntryThatCannotBeWrittenFailsTheInstallation)
{
    struct FailingClose : FailingFileOps {
        bool appendAt(const install::Folder& at, const QString& name, const QByteArray& bytes) override
        {
            if (bytes.startsWith(kJournalComplete.toLatin1())) {
                errno = ENOSPC;
                return false;
            }
            return FailingFileOps::appendAt(at, name, bytes);
        }
    };
    platform::FixedClock clock;
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "a record of an earlier installation" : "no record");
        if (earlier)
            writeFile(recordPath(), "H:\\Alt\\Lumora\\\r\n\r\n01.01.2020\r\n");
        else
            QFile::remove(recordPath());
        const QMap<QString, QByteArray> before = snapshot();
        FailingClose ops;
        const InstallResult result = installFiles(request());
        EXPECT_FALSE(result.installed);
        EXPECT_TRUE(result.rolledBack);
        EXPECT_EQ(result.failedItem, QStringLiteral("H:\\Programme\\Lumora\\Install.lst"));
        EXPECT_EQ(result.failedError, ENOSPC);
        EXPECT_EQ(snapshot(), before);
    }
}

// A run stopped after making the installation folder, before its manifest, leaves an
// empty folder: no installation, so the copy job takes its place. A folder holding
// anything stays refused.
TEST_F(InstallTest, AnEmptyLumoraFolderIsNoInstallation)
{
    platform::FixedClock clock;
    const DriveFolder target{QLatin1Char('H'), {QStringLiteral("Programme"), QStringLiteral("Lumora")}};
    ASSERT_TRUE(QDir().mkpath(home() + QStringLiteral("/Programme/lumora")));
    EXPECT_TRUE(isEmptyLeftover(target));
    const InstallResult result = installFiles(request());
    ASSERT_TRUE(result.installed) << result.failedItem.toStdString();
    EXPECT_TRUE(QFileInfo(installed() + QStringLiteral("/Dat/Si.zdt")).isFile());
    EXPECT_FALSE(QFileInfo::exists(home() + QStringLiteral("/Programme/lumora")));

    QDir().mkpath(home() + QStringLiteral("/Andere/Lumora"));
    writeFile(home() + QStringLiteral("/Andere/Lumora/mine.txt"), "the user's");
    const DriveFolder other{QLatin1Char('H'), {QStringLiteral("Andere"), QStringLiteral("Lumora")}};
    EXPECT_FALSE(isEmptyLeftover(other));
    const QMap<QString, QByteArray> before = snapshot();
    InstallRequest r = request();
    r.installFolder = other;
    const InstallResult refused = installFiles(r);
    EXPECT_FALSE(refused.installed);
    EXPECT_EQ(refused.failedError, EEXIST);
    EXPECT_EQ(snapshot(), before);
}

// The medium is checked against its list before anything is made: a file that is missing,
// a dangling link, no regular file or unreadable, and a missing list, fail the
// installation and name what failed.
TEST_F(InstallTest, AMediumThatLacksAListedFileFailsBeforeAnythingIsMade)
{
    const QString tree = medium() + QStringLiteral("/Lumora");
    const QByteArray si = readFile(tree + QStringLiteral("/Dat/Si.zdt"));
    struct Case {
        const char* what;
        std::function<void()> damage;
        QString failed;
        int error;
        int listLine; // the line of the list that names no file to copy; 0 for none
    };
    auto list = [&](const QByteArray& lines) { return [&, lines] { writeFile(medium() + QLatin1Char('/') + kMediumList, lines); }; };
    const QString listPath = QStringLiteral("D:\\Medium.lst");
    const QList<Case> cases{
        {"removed", [&] { QFile::remove(tree + QStringLiteral("/Dat/Si.zdt")); }, QStringLiteral("D:\\Lumora\\Dat\\Si.zdt"), ENOENT, 0},
        {"a dangling link",
         [&] {
             QFile::remove(tree + QStringLiteral("/Dat/Si.zdt"));
             QFile::link(tree + QStringLiteral("/Dat/gone.zdt"), tree + QStringLiteral("/Dat/Si.zdt"));
         },
         QStringLiteral("D:\\Lumora\\Dat\\Si.zdt"), ENOENT, 0},
        {"a folder",
         [&] {
             QFile::remove(tree + QStringLiteral("/Dat/Si.zdt"));
             QDir().mkpath(tree + QStringLiteral("/Dat/Si.zdt"));
         },
         QStringLiteral("D:\\Lumora\\Dat\\Si.zdt"), ENOENT, 0},
        {"no list", [&] { QFile::remove(medium() + QLatin1Char('/') + kMediumList); }, listPath, ENOENT, 0},
        // A hostile list: the line that names what may not be copied is told.
        {"a list naming a folder the copy job does not know", list("Lumora\r\nHelp\\de.txt\r\n"), listPath, 0, 2},
        {"a list naming a place outside the medium", list("..\\..\\etc\\passwd\r\n"), listPath, 0, 1},
        {"a list naming the manifest, after an empty line", list("Dat\\Si.zdt\r\n\r\nInstall.lst\r\n"), listPath, 0, 3},
        {"a list naming the manifest's language line", list("Dat\\Si.zdt\r\n[language] DE\r\n"), listPath, 0, 2},
        {"a list naming a path with a slash", list("Dat\\..\\..\\x\r\nDat\\a/b\r\n"), listPath, 0, 1},
        {"a list naming the parent folder", list("Dat\\Si.zdt\r\nDat\\..\r\n"), listPath, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.damage();
        const QMap<QString, QByteArray> before = snapshot();
        const InstallResult result = installFiles(request());
        EXPECT_FALSE(result.installed);
        EXPECT_EQ(result.failedItem, c.failed);
        EXPECT_EQ(result.failedError, c.error);
        EXPECT_EQ(result.failedListLine, c.listLine);
        EXPECT_FALSE(result.madeSomething);
        EXPECT_EQ(snapshot(), before);
        // The medium mended again.
        QFile::remove(tree + QStringLiteral("/Dat/Si.zdt"));
        QDir(tree + QStringLiteral("/Dat/Si.zdt")).removeRecursively();
        writeFile(tree + QStringLiteral("/Dat/Si.zdt"), si);
        writeMediumList();
    }
    if (::geteuid() != 0) {
        QFile::setPermissions(tree + QStringLiteral("/Dat/Si.zdt"), QFileDevice::WriteOwner);
        const InstallResult result = installFiles(request());
        EXPECT_FALSE(result.installed);
        EXPECT_EQ(result.failedItem, QStringLiteral("D:\\Lumora\\Dat\\Si.zdt"));
        EXPECT_EQ(result.failedError, EACCES);
        QFile::setPermissions(tree + QStringLiteral("/Dat/Si.zdt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // A file the list does not name is not copied; what it names is.
    writeFile(tree + QStringLiteral("/Stray.txt"), "not on the list");
    platform::FixedClock clock;
    ASSERT_TRUE(installFiles(request()).installed);
    EXPECT_FALSE(QFileInfo::exists(installed() + QStringLiteral("/Stray.txt")));
    EXPECT_EQ(readFile(installed() + QStringLiteral("/Dat/Si.zdt")), si);
}

#include "installfixture.h"

#include "install/core/removal.h"
#include "install/core/shortcut.h"
#include "platform/core/osfacts.h"
#include "platform/gui/testdoubles.h"

#include <QDir>
#include <QFileInfo>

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
    for (const char* folder : {"Abb", "addapp", "ocAbb", "Dat", "Sheets", "Case", "Case/Gate"})
        EXPECT_TRUE(QFileInfo(root + QLatin1Char('/') + QLatin1String(folder)).isDir()) << folder;

    const QStringList manifest = QString::fromLatin1(readFile(root + QLatin1Char('/') + kManifestName)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(manifest.first(), QStringLiteral("H:\\Programme\\Lumora\\"));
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
        const std::optional<Installation> found = checkInstallation(QStringLiteral("H:\\Programme\\Lumora\\"));
        ASSERT_TRUE(found);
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

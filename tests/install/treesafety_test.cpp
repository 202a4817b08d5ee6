#include "installfixture.h"

#include "install/core/removal.h"
#include "install/core/shortcut.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace install;

namespace {

const QString kFolder = QStringLiteral("H:\\Programme\\Lumora\\");

// Moves the folder away and puts a symlink to `target` in its place.
void swapForLink(const QString& folder, const QString& target)
{
    ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral(".moved")));
    ASSERT_TRUE(QFile::link(target, folder));
}

} // namespace

// A folder of the installation path swapped for a link while the copy runs: the rollback
// takes back what it made where it made it, and nothing of the same names in the link's
// target.
TEST_F(InstallTest, TheRollbackStaysInTheFolderItMadeWhenAFolderBecomesALink)
{
    struct Case {
        const char* name;
        QString swapped;   // the folder that becomes a link
        QString target;    // where the link points
        bool complete;     // the rollback can take back everything
    };
    const Case cases[] = {
        // The folder made is no longer reached by its name: emptied, but it stays.
        {"installation folder", installed(), outside() + QStringLiteral("/Lumora"), false},
        {"folder above it", home() + QStringLiteral("/Programme"), outside(), true},
        // The subfolder is no longer reached: what it holds stays, and so does the tree above.
        {"folder inside it", installed() + QStringLiteral("/Dat"), outside() + QStringLiteral("/Dat"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QMap<QString, QByteArray> before = snapshot();
        {
            FailingFileOps ops;
            ops.failPath = QStringLiteral("/Sheets/7400.txt");
            bool swapped = false;
            ops.onStep = [&](const QString& path) {
                if (!swapped && path.endsWith(QStringLiteral("/Dat/Si.zdt"))) {
                    swapped = true;
                    swapForLink(c.swapped, c.target);
                }
            };
            const InstallResult result = installFiles(request());
            EXPECT_TRUE(swapped);
            EXPECT_FALSE(result.installed);
            EXPECT_EQ(result.rolledBack, c.complete);
        }
        const QString moved = c.swapped + QStringLiteral(".moved");
        EXPECT_TRUE(QFileInfo(c.swapped).isSymLink());
        if (c.swapped == installed()) {
            EXPECT_TRUE(QDir(moved).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
        }
        ASSERT_TRUE(QFile::remove(c.swapped));
        if (c.complete)
            ASSERT_TRUE(QDir().rename(moved, c.swapped));
        else
            QDir(moved).removeRecursively();
        QDir(installed()).removeRecursively();
        EXPECT_EQ(snapshot(), before);
    }
}

// The uninstaller works inside the folders it opened: a folder of the tree swapped for a
// link between two deletions costs nothing outside.
TEST_F(InstallTest, TheRemovalStaysInsideWhenAFolderBecomesALink)
{
    const QMap<QString, QByteArray> before = snapshot();
    ASSERT_TRUE(installFiles(request()).installed);
    const std::optional<Installation> found = checkInstallation(kFolder);
    ASSERT_TRUE(found);
    {
        FailingFileOps ops;
        bool swapped = false;
        ops.onStep = [&](const QString& path) {
            if (!swapped && path.endsWith(QStringLiteral("/Abb/th01.bmp"))) {
                swapped = true;
                swapForLink(installed() + QStringLiteral("/Dat"), outside() + QStringLiteral("/Dat"));
                swapForLink(installed() + QStringLiteral("/Case"), outside() + QStringLiteral("/Case"));
            }
        };
        EXPECT_FALSE(removeInstallation(*found, desktop(), applications()).complete);
        EXPECT_TRUE(swapped);
    }
    // What was moved away is no longer in the tree and stays; the links stay.
    EXPECT_EQ(readFile(installed() + QStringLiteral("/Dat.moved/Si.zdt")), "\tBC107\r\n");
    EXPECT_TRUE(QFileInfo(installed() + QStringLiteral("/Dat")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(installed() + QStringLiteral("/Lumora")));
    QDir(installed()).removeRecursively();
    QDir(home() + QStringLiteral("/.local")).removeRecursively();
    QFile::remove(recordPath());   // kept, as the removal is incomplete
    EXPECT_EQ(snapshot(), before);
}

// A run killed in the middle of the copy leaves its manifest: the uninstaller run from the
// folder, and the wizard given the same folder again, take back exactly what it names.
TEST_F(InstallTest, AKilledCopyLeavesATreeThatCanBeRemoved)
{
    const QMap<QString, QByteArray> before = snapshot();
    auto crashAfter = [&](int steps) {
        FailingFileOps ops;
        int done = 0;
        ops.onStep = [&](const QString&) {
            if (++done == steps)
                throw StopRun();
        };
        EXPECT_THROW(installFiles(request()), StopRun);
        EXPECT_FALSE(QFileInfo::exists(recordPath()));
    };
    for (int steps : {2, 3, 9, 14, 19}) {
        SCOPED_TRACE(steps);
        crashAfter(steps);
        const std::optional<Installation> found = unfinishedInstallationAt(installed());
        ASSERT_TRUE(found);
        if (QFileInfo(installed() + QStringLiteral("/Dat")).isDir()) {
            writeFile(installed() + QStringLiteral("/Dat/mine.zdt"), "the user's");
            EXPECT_FALSE(removeInstallation(*found, desktop(), applications()).complete);
            EXPECT_EQ(readFile(installed() + QStringLiteral("/Dat/mine.zdt")), "the user's");
            QFile::remove(installed() + QStringLiteral("/Dat/mine.zdt"));
        }
        EXPECT_TRUE(removeInstallation(*found, desktop(), applications()).complete);
        EXPECT_EQ(snapshot(), before);
    }

    // The wizard offered the folder again removes the unfinished tree and installs anew.
    crashAfter(12);
    const InstallResult again = installFiles(request());
    ASSERT_TRUE(again.installed) << again.failedItem.toStdString();
    const std::optional<Installation> found = checkInstallation(kFolder);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->files.count(QStringLiteral("Dat/Si.zdt")), 1);
    EXPECT_TRUE(removeInstallation(*found, desktop(), applications()).complete);
    QDir(home() + QStringLiteral("/.local")).removeRecursively();
    EXPECT_EQ(snapshot(), before);

    // A folder of that name without a manifest naming it stays refused.
    writeFile(installed() + QStringLiteral("/notes.txt"), "mine");
    EXPECT_FALSE(unfinishedInstallationAt(installed()));
    EXPECT_FALSE(installFiles(request()).installed);
    EXPECT_EQ(readFile(installed() + QStringLiteral("/notes.txt")), "mine");
}

// The uninstaller in the folder of a killed run finds that run through its own folder, and
// speaks the language chosen for it although the run never wrote the settings (the language
// file there is the medium's).
TEST_F(InstallTest, PurgelInTheFolderOfAKilledRunRemovesIt)
{
    const QMap<QString, QByteArray> before = snapshot();
    const QList<QPair<QString, QString>> cases{
        {QStringLiteral("English"), QStringLiteral("The Lumora has been completely removed from your system.\n\n"
                                                   "Installation folder: H:\\Programme\\Lumora\\")},
        {QStringLiteral("Français"), QStringLiteral("Lumora a été totalement désinstallée de votre système.\n\n"
                                                    "Dossier d'installation : H:\\Programme\\Lumora\\")},
        {QStringLiteral("Dutch"), QStringLiteral("Lumora is voledig van uw systeem verwijderd.\n\n"
                                                 "Installatiemap: H:\\Programme\\Lumora\\")},
        {QStringLiteral("Deutsch"), QStringLiteral("Lumora konnte vollständig von Ihrem System entfernt werden.\n\n"
                                                   "Installationsordner: H:\\Programme\\Lumora\\")},
    };
    for (const auto& [language, result] : cases) {
        SCOPED_TRACE(language.toStdString());
        {
            FailingFileOps ops;
            ops.onStep = [&](const QString& path) {
                if (path.endsWith(QStringLiteral("/Quarvo")))
                    throw StopRun();
            };
            EXPECT_THROW(installFiles(request(language)), StopRun);
        }
        ASSERT_EQ(readFile(installed() + QStringLiteral("/Lang.lng")), "DE\r\n") << "the medium's, not the settings";
        PurgelRun refused;
        EXPECT_FALSE(refused.start()) << "an uninstaller elsewhere finds nothing";

        PurgelRun run;
        run.form->setProgramFile(installed() + QStringLiteral("/Purgel"));
        ASSERT_TRUE(run.start());
        EXPECT_EQ(run.caption("lblPfad"), kFolder);
        EXPECT_EQ(run.removeConfirmed(), result);
        EXPECT_EQ(snapshot(), before);
    }
}

// The uninstaller's own file goes last: after an incomplete removal it is still there for
// the second run. The user's skin switch and the thumbnail caches are no reason to stay.
TEST_F(InstallTest, PurgelStaysUntilEverythingElseIsGone)
{
    const QMap<QString, QByteArray> before = snapshot();
    ASSERT_TRUE(installFiles(request()).installed);
    const QString purgel = installed() + QStringLiteral("/Purgel");
    for (const char* name : {"Win.txt", "addapp/Win.txt", "Abb/Thumbs.db", "Case/Gate/Thumbs.db", "Thumbs.db"})
        writeFile(installed() + QLatin1Char('/') + QLatin1String(name), "cache");
    QFile::setPermissions(installed() + QStringLiteral("/Abb/Thumbs.db"), QFileDevice::ReadOwner);
    writeFile(installed() + QStringLiteral("/Dat/mine.zdt"), "the user's");
    {
        PurgelRun run;
        run.form->setProgramFile(purgel);
        ASSERT_TRUE(run.start());
        // The uninstaller and its manifest stay for the second run, and are not named.
        EXPECT_EQ(run.removeConfirmed(), QStringLiteral("The Lumora could not be completely removed from your system.\n\n"
                                                        "Left in H:\\Programme\\Lumora\\:\nDat\\mine.zdt"));
    }
    EXPECT_EQ(readFile(purgel), "purgel");
    EXPECT_TRUE(QFileInfo(installed() + QLatin1Char('/') + kManifestName).isFile());
    EXPECT_EQ(readFile(installed() + QStringLiteral("/Lang.lng")), "UK\r\n");
    for (const char* name : {"Win.txt", "addapp", "Abb", "Case", "Thumbs.db", "Lumora"})
        EXPECT_FALSE(QFileInfo::exists(installed() + QLatin1Char('/') + QLatin1String(name))) << name;

    QFile::remove(installed() + QStringLiteral("/Dat/mine.zdt"));
    PurgelRun second;
    second.form->setProgramFile(purgel);
    ASSERT_TRUE(second.start());
    EXPECT_EQ(second.removeConfirmed(), QStringLiteral("The Lumora has been completely removed from your system.\n\n"
                                                        "Installation folder: H:\\Programme\\Lumora\\"));
    QDir(home() + QStringLiteral("/.local")).removeRecursively();
    EXPECT_EQ(snapshot(), before);
}

// A "Lumora.desktop" of the user's is neither replaced nor removed; the one an earlier
// installation wrote is replaced. No folder set is told as such.
TEST_F(InstallTest, OnlyOurOwnDesktopEntriesAreReplacedOrRemoved)
{
    const QByteArray mine = "[Desktop Entry]\nType=Application\nName=Lumora\nExec=\"" + QFile::encodeName(installed())
                            + "/Lumora\"\n";
    writeFile(desktop() + QLatin1Char('/') + kShortcutName, mine);
    writeFile(applications() + QLatin1Char('/') + kShortcutName,
              desktopEntry(QStringLiteral("Lumora"), QStringLiteral("/old/Lumora"), QStringLiteral("/old")));
    const InstallResult result = installFiles(request());
    ASSERT_TRUE(result.installed);
    EXPECT_TRUE(result.failedShortcuts.isEmpty());
    EXPECT_EQ(result.keptShortcuts, QStringList{desktop() + QLatin1Char('/') + kShortcutName});
    EXPECT_EQ(readFile(desktop() + QLatin1Char('/') + kShortcutName), mine);
    const QByteArray ours = readFile(applications() + QLatin1Char('/') + kShortcutName);
    EXPECT_TRUE(isOurDesktopEntry(ours));
    EXPECT_EQ(desktopEntryProgram(ours), installed() + QStringLiteral("/Lumora"));

    EXPECT_TRUE(removeInstallation(*checkInstallation(kFolder), desktop(), applications()).complete);
    EXPECT_EQ(readFile(desktop() + QLatin1Char('/') + kShortcutName), mine);
    EXPECT_FALSE(QFileInfo::exists(applications() + QLatin1Char('/') + kShortcutName));

    InstallRequest r = request();
    r.desktopFolder.clear();
    const InstallResult unset = installFiles(r);
    ASSERT_TRUE(unset.installed);
    EXPECT_TRUE(unset.noDesktopFolder);
    EXPECT_FALSE(unset.noProgramsFolder);
    EXPECT_TRUE(unset.failedShortcuts.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/Lumora.desktop")));
}

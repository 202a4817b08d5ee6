#include "installfixture.h"

#include "install/core/removal.h"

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

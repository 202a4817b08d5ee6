/*
 * Checks the desktop entry written for a launcher. A table of awkward paths goes through
 * desktopExec and desktopEntry, and desktopEntryProgram must read the same path back out of the
 * result. The remaining tests look at the fixed keys, hand written entries to an outside
 * validator, and hold that Exec lines of another form yield no program.
 */
#include "install/core/shortcut.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace install;

namespace {

struct ExecCase {
    const char* name;
    const char* path;
    const char* exec;   // as it stands in the file
};

// A backslash doubles once for the quoted argument and once more for the value's own escaping, and
// the C++ literal doubles it again. So "$" stands in the file behind two backslashes, and the one
// backslash of "a\\b" becomes four. "%" is doubled instead, as a single one begins a field code.
const ExecCase kExecCases[] = {
    {"Plain", "/home/ann/Lumora/Lumora", "\"/home/ann/Lumora/Lumora\""},
    {"Blank", "/home/ann/My Programs/Lumora/Lumora", "\"/home/ann/My Programs/Lumora/Lumora\""},
    {"Dollar", "/home/$USER/Lumora/Lumora", "\"/home/\\\\$USER/Lumora/Lumora\""},
    {"Quote", "/home/a\"b/Lumora", "\"/home/a\\\\\"b/Lumora\""},
    {"Backtick", "/home/a`id`/Lumora", "\"/home/a\\\\`id\\\\`/Lumora\""},
    {"Backslash", "/home/a\\b/Lumora", "\"/home/a\\\\\\\\b/Lumora\""},
    {"Percent", "/home/100%/Lumora", "\"/home/100%%/Lumora\""},
    {"Umlaut", "/home/jürgen/Lumora", "\"/home/jürgen/Lumora\""},
};

class ExecTest : public ::testing::TestWithParam<ExecCase> {};

} // namespace

TEST_P(ExecTest, QuotedEscapedAndReadBack)
{
    const ExecCase& c = GetParam();
    const QString path = QString::fromUtf8(c.path);
    EXPECT_EQ(desktopExec(path), QString::fromUtf8(c.exec));
    const QByteArray entry = desktopEntry(QStringLiteral("Lumora"), path, QStringLiteral("/home/x"));
    // The newlines on both sides pin the whole line, so anything after the closing quote fails.
    EXPECT_TRUE(entry.contains(QByteArray("\nExec=") + c.exec + "\n")) << entry.toStdString();
    EXPECT_EQ(desktopEntryProgram(entry), path);
}

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Paths, ExecTest, ::testing::ValuesIn(kExecCases),
                         [](const ::testing::TestParamInfo<ExecCase>& info) { return std::string(info.param.name); });

TEST(DesktopEntry, IsAnApplicationThatRunsInItsFolder)
{
    const QByteArray entry = desktopEntry(QStringLiteral("Lumora"), QStringLiteral("/opt/x y/Lumora"), QStringLiteral("/opt/x y"));
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(entry.contains("\nType=Application\n"));
    EXPECT_TRUE(entry.contains("\nName=Lumora\n"));
    EXPECT_TRUE(entry.contains("\nPath=/opt/x y\n"));
    EXPECT_TRUE(entry.contains("\nIcon=/opt/x y/Lumora.png\n")) << "the icon laid beside the launcher";
    EXPECT_TRUE(entry.contains("\nCategories=Science;Electronics;\n"));
}

TEST(DesktopEntry, PassesTheDesktopsValidator)
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // A missing validator fails the test instead of skipping it.
    ASSERT_FALSE(validator.isEmpty()) << "desktop-file-validate (Debian's desktop-file-utils) is not installed";
    QTemporaryDir dir;
    for (const char* folder : {"/home/ann/Lumora", "/home/ann/My Programs/Lumora", "/home/100%/Lumora"}) {
        const QString program = QString::fromUtf8(folder) + QStringLiteral("/Lumora");
        const QString path = dir.filePath(QStringLiteral("Lumora.desktop"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(desktopEntry(QStringLiteral("Lumora"), program, QString::fromUtf8(folder)));
        // Closed before the validator starts, so that the whole entry is on the disk when it reads
        // the file.
        file.close();
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(validator, {path});
        ASSERT_TRUE(run.waitForFinished(30000));
        const QByteArray said = run.readAll();
        EXPECT_EQ(run.exitCode(), 0) << folder << ": " << said.toStdString();
        // A warning can come with exit code 0, so silence is asked for as well.
        EXPECT_TRUE(said.isEmpty()) << folder << ": " << said.toStdString();
    }
}

TEST(DesktopEntry, ExecsOfOtherFormsNameNoProgram)
{
    // In turn: no quotes, a second argument, a field code, a group of another name, an empty text,
    // and no Exec at all.
    for (const char* text : {"[Desktop Entry]\nExec=/usr/bin/lumora\n", "[Desktop Entry]\nExec=\"/a\" \"/b\"\n",
                             "[Desktop Entry]\nExec=\"/a\" %f\n", "[Other]\nExec=\"/a\"\n", "", "[Desktop Entry]\nName=x\n"})
        EXPECT_FALSE(desktopEntryProgram(text)) << text;
}

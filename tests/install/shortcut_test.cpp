#include "install/core/shortcut.h"

#include <gtest/gtest.h>

using namespace install;

namespace {

struct ExecCase {
    const char* name;
    const char* path;
    const char* exec;   // as it stands in the file
};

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
    EXPECT_TRUE(entry.contains(QByteArray("\nExec=") + c.exec + "\n")) << entry.toStdString();
    EXPECT_EQ(desktopEntryProgram(entry), path);
}

INSTANTIATE_TEST_SUITE_P(Paths, ExecTest, ::testing::ValuesIn(kExecCases),
                         [](const ::testing::TestParamInfo<ExecCase>& info) { return std::string(info.param.name); });

TEST(DesktopEntry, IsAnApplicationThatRunsInItsFolder)
{
    const QByteArray entry = desktopEntry(QStringLiteral("Lumora"), QStringLiteral("/opt/x y/Lumora"), QStringLiteral("/opt/x y"));
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(entry.contains("\nType=Application\n"));
    EXPECT_TRUE(entry.contains("\nName=Lumora\n"));
    EXPECT_TRUE(entry.contains("\nPath=/opt/x y\n"));
}

TEST(DesktopEntry, ExecsOfOtherFormsNameNoProgram)
{
    for (const char* text : {"[Desktop Entry]\nExec=/usr/bin/lumora\n", "[Desktop Entry]\nExec=\"/a\" \"/b\"\n",
                             "[Desktop Entry]\nExec=\"/a\" %f\n", "[Other]\nExec=\"/a\"\n", "", "[Desktop Entry]\nName=x\n"})
        EXPECT_FALSE(desktopEntryProgram(text)) << text;
}

/*
 * Checks the small files in a settings folder that hold a language code, a skin code or, by merely
 * existing, a switch. The tests put raw bytes into a temporary folder, call the settings object on
 * it, and compare the code returned or the bytes left behind. They fix the reading rules, the
 * replacement of whole files, and what happens when the path holds a folder, a link or a FIFO.
 */
#include "folderfixture.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using SettingsFilesTest = FolderFixture;

// One file content and the code expected from it. The name becomes part of the test's name, where
// GoogleTest takes only letters, digits and underscores.
struct LangCase {
    const char* name;
    const char* fileName;   // nullptr: no file
    QByteArray bytes;
    const char* code;
};

class LanguageFile : public SettingsFilesTest, public ::testing::WithParamInterface<LangCase> {};

// The code is neither trimmed nor checked against known languages. The default DE applies only to
// a missing or empty file: a file that starts with a line end gives an empty code.
TEST_P(LanguageFile, FirstLineAsItStandsOrGerman)
{
    const LangCase& c = GetParam();
    if (c.fileName)
        put(QString::fromLatin1(c.fileName), c.bytes);
    EXPECT_EQ(files.languageCode(), QString::fromLatin1(c.code));
}

INSTANTIATE_TEST_SUITE_P(
    Values, LanguageFile,
    ::testing::Values(LangCase{"missing", nullptr, {}, "DE"},
                      LangCase{"french_with_more_lines", "Lang.lng", "FR\r\nDE\r\n", "FR"},
                      LangCase{"without_line_end", "Lang.lng", "UK", "UK"},
                      LangCase{"small_letters_kept", "Lang.lng", "fr\r\n", "fr"},
                      LangCase{"trailing_blank_kept", "Lang.lng", "NL \r\n", "NL "},
                      LangCase{"empty_first_line", "Lang.lng", "\r\nFR\r\n", ""},
                      LangCase{"empty_file_counts_as_missing", "Lang.lng", "", "DE"},
                      LangCase{"name_in_other_case", "LANG.LNG", "NL\r\n", "NL"}),
    [](const ::testing::TestParamInfo<LangCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsFilesTest, LanguageReadStopsAtTheLimitOfAFirstLine)
{
    // One mebibyte without a line end: the result must be shorter than the file, though the exact
    // limit is left open here.
    put(QStringLiteral("Lang.lng"), QByteArray(1 << 20, 'A'));
    const QString code = files.languageCode();
    EXPECT_LT(code.size(), 1 << 20);
    EXPECT_TRUE(code.startsWith(QStringLiteral("AAAA")));
}

TEST_F(SettingsFilesTest, WritesReplaceTheWholeFileInItsOwnSpelling)
{
    put(QStringLiteral("lang.lng"), "FR\r\nsecond line\r\n");
    ASSERT_TRUE(files.writeLanguageCode(QStringLiteral("UK")));
    EXPECT_EQ(bytesOf(QStringLiteral("lang.lng")), QByteArray("UK\r\n"));
    // Exactly one file may remain. On a case-sensitive file system, writing to Lang.lng would have
    // left a second one beside lang.lng.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("lang.lng")});

    // No skin file exists yet, so this write also shows which spelling a new one gets.
    ASSERT_TRUE(files.writeSkinCode(QStringLiteral("4")));
    EXPECT_EQ(bytesOf(QStringLiteral("Skin.skn")), QByteArray("4\r\n"));
    EXPECT_EQ(files.skinCode(), QStringLiteral("4"));
}

TEST_F(SettingsFilesTest, AWriteThatFailsKeepsTheOldFile)
{
    put(QStringLiteral("Skin.skn"), "1\r\n");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Lang.lng")));   // a folder in the file's place
    EXPECT_FALSE(files.writeLanguageCode(QStringLiteral("UK")));
    // In force until the end of the test, so the skin write below fails although its path is an
    // ordinary file.
    testsupport::FailingSaveFiles failing(1);
    EXPECT_FALSE(files.writeSkinCode(QStringLiteral("3")));
    EXPECT_EQ(bytesOf(QStringLiteral("Skin.skn")), QByteArray("1\r\n"));
}

TEST_F(SettingsFilesTest, SkinFileWithoutAFirstLineIsUnread)
{
    // Unlike the language, the skin has no default at this level: a missing or empty file gives
    // nullopt, and the caller must handle that.
    EXPECT_EQ(files.skinCode(), std::nullopt);
    put(QStringLiteral("Skin.skn"), "");
    EXPECT_EQ(files.skinCode(), std::nullopt);
    put(QStringLiteral("skin.SKN"), " 1\r\n");
    // Leaves only the file in the other spelling, so the value read next, its leading blank
    // included, must come from that one.
    QFile::remove(dir.filePath(QStringLiteral("Skin.skn")));
    EXPECT_EQ(files.skinCode(), QStringLiteral(" 1"));
}

TEST_F(SettingsFilesTest, WinTxtCountsByItsPresenceInAnyLetterCase)
{
    EXPECT_FALSE(files.systemMenusOnly());
    // An empty file is enough, as its content does not count.
    put(QStringLiteral("WIN.TXT"), "");
    EXPECT_TRUE(files.systemMenusOnly());
}


TEST_F(SettingsFilesTest, NothingIsWrittenThroughALinkOrIntoADevice)
{
    // Lang.lng a link to a file elsewhere (a device node, run as root): the language switch
    // replaces the link by a file of its own and never writes the target.
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("zero"));
    {
        // The inner block closes the file, so its bytes are on disk before the link to it is made.
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("device");
    }
    ASSERT_TRUE(QFile::link(target, dir.filePath(QStringLiteral("Lang.lng"))));
    ASSERT_TRUE(files.writeLanguageCode(QStringLiteral("FR")));
    EXPECT_FALSE(QFileInfo(dir.filePath(QStringLiteral("Lang.lng"))).isSymLink());
    EXPECT_EQ(bytesOf(QStringLiteral("Lang.lng")), QByteArray("FR\r\n"));
    QFile t(target);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    EXPECT_EQ(t.readAll(), QByteArray("device"));

    // A FIFO at Skin.skn is never opened (the write would block on it).
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("Skin.skn"))).constData(), 0600), 0);
    EXPECT_FALSE(files.writeSkinCode(QStringLiteral("2")));
    // No regular file may have taken the FIFO's place: a link is replaced, but a FIFO makes the
    // write fail.
    EXPECT_FALSE(QFileInfo(dir.filePath(QStringLiteral("Skin.skn"))).isFile());
    // Nor read: the start goes on with the skin of a missing file.
    EXPECT_EQ(files.skinCode(), std::nullopt);
}

} // namespace

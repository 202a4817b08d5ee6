/*
 * Checks file lookup, path resolution, wildcard matching, folder listing, file name checks and
 * upper-casing, mostly through tables of input and expected result. The tests that touch the disk
 * share a fixture that builds a small folder tree in a temporary directory before each test; the
 * others work on strings alone. Expected results depend on the exact spelling of the names in that
 * tree, so adding or renaming an entry can change the lookup and listing tables. The tree holds
 * names that differ only in case, so it needs a file system that tells them apart.
 */
#include "platform/core/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

// An installation folder with names of mixed case, names that look like patterns,
// a hidden file, a folder with a file's name, a symlink and a pipe.
class FilesDir : public testing::Test {
protected:
    // Order matters: folders come before the files in them, since opening a file for writing does
    // not create its parent, and the link is made once its target exists.
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        QDir root(mDir.path());
        // The last entry makes a folder whose name matches *.bmp, so a match on the name alone is
        // not enough to count as a file.
        for (const char* dir : {"dat", "Abb", "Pics", "Pics/t04.bmp"})
            ASSERT_TRUE(root.mkpath(dir));
        for (const char* file : {"Lang.lng", "dat/SI.zdt", "Abb/abb00.BMP", "a[1].bmp", "b1.bmp", "x*y.txt",
                                 "q?.txt", ".hidden", "ro.txt", "Skin.skn", "skin.skn", "Pics/t01.bmp",
                                 "Pics/T02.BMP", "Pics/ts1.bmp", "Pics/Abb00.bmp", "Pics/abb01.bmp",
                                 "Pics/other.txt", "Pics/.t03.bmp", "Pics/a[1].bmp", "Pics/noext"})
            touch(file);
        // Write permission goes only after touch() has written the file, as opening it for writing
        // could fail otherwise.
        QFile::setPermissions(path("ro.txt"), QFileDevice::ReadOwner | QFileDevice::ReadOther);
        // The link and the pipe both have names that t0*.bmp matches, yet ListFiles expects
        // neither in its results.
        ASSERT_TRUE(QFile::link(path("Pics/t01.bmp"), path("Pics/t05.bmp")));
        ASSERT_EQ(::mkfifo(QFile::encodeName(path("Pics/t06.bmp")).constData(), 0600), 0);
    }

    void touch(const QString& name)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write("x");
    }

    // Joins without tidying: "\\Dat\\Si.zdt" gives the folder, a slash and then a backslash, so
    // the functions under test also meet mixed and doubled separators.
    QString path(const QString& name) const { return mDir.path() + QLatin1Char('/') + name; }

    // Each test gets its own fixture object and so its own directory, which is removed with it;
    // changes made by one test do not reach the next.
    QTemporaryDir mDir;
};

} // namespace

TEST_F(FilesDir, FileExist)
{
    const struct {
        QString name;
        bool exists;
    } cases[] = {
        {"Lang.lng", true},
        {"lang.LNG", true},
        {"dat/SI.zdt", true},
        {"Dat/si.zdt", true},
        {"\\Dat\\Si.zdt", true},
        {"ABB\\Abb00.bmp", true},
        {"ro.txt", true},          // read-only counts
        {"dat", false},            // a folder
        {"Pics/t04.bmp", false},   // a folder with a file's name
        {".hidden", false},
        {".HIDDEN", false},
        {"Pics/t06.bmp", false},   // a pipe
        {"missing.txt", false},
        {"Lang.lng/", false},
        {"Lang.lng/x", false},
        {"nodir/Lang.lng", false},
        {"a[1].bmp", true},        // never a pattern
        {"A[1].BMP", true},
        {"b[1].bmp", false},       // would find b1.bmp as a pattern
        {"x*y.txt", true},
        {"x*.txt", false},
        {"*.lng", false},
        {"q?.txt", true},
        {"qa.txt", false},
        {"?.txt", false},
        {"Lang.ln?", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileExist(path(c.name)), c.exists) << c.name.toStdString();
    EXPECT_FALSE(FileExist(QString()));
    EXPECT_FALSE(FileExist(mDir.path()));
    // A C string would end at the embedded NUL and name the existing Lang.lng, so the whole
    // QString has to be judged.
    EXPECT_FALSE(FileExist(path(QString("Lang.lng") + QChar(0))));
}

TEST_F(FilesDir, ResolvePathFindsNamesOfAnyCase)
{
    const struct {
        QString relative;
        QString resolved;
    } cases[] = {
        {"\\Dat\\Si.zdt", "dat/SI.zdt"},
        {"\\Abb\\Abb00.bmp", "Abb/abb00.BMP"},
        {"\\ABB\\", "Abb"},
        {"\\lang.lng", "Lang.lng"},
        {"Lang.lng", "Lang.lng"},
        {"\\Dat\\New.zdt", "dat/New.zdt"},            // a new file keeps its spelling
        {"\\NoDir\\dat\\X.txt", "NoDir/dat/X.txt"},   // nothing below a missing folder is resolved
        {"\\Skin.skn", "Skin.skn"},                    // exact name first
        {"\\skin.skn", "skin.skn"},
        {"\\SKIN.SKN", "Skin.skn"},                    // first of the variants
        {"Pics\\..\\LANG.LNG", "Pics/../Lang.lng"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolvePath(mDir.path(), c.relative), path(c.resolved)) << c.relative.toStdString();
    // An empty relative path gives the root back, and a root that already ends in a slash does not
    // get a second one.
    EXPECT_EQ(resolvePath(mDir.path(), QString()), mDir.path());
    EXPECT_EQ(resolvePath(mDir.path() + "/", "dat"), path("dat"));
}

TEST_F(FilesDir, ResolveExistingAbsoluteAndRelative)
{
    EXPECT_EQ(resolveExisting(path("DAT/si.ZDT")), path("dat/SI.zdt"));
    EXPECT_EQ(resolveExisting(mDir.path() + "\\abb\\ABB00.bmp"), path("Abb/abb00.BMP"));
    // The current directory belongs to the whole process, so it is saved here and put back at the
    // end for the tests that follow.
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(mDir.path()));
    // A relative path stays relative after its case is corrected, and one that matches nothing
    // comes back as given.
    EXPECT_EQ(resolveExisting("DAT/si.zdt"), QString("dat/SI.zdt"));
    EXPECT_EQ(resolveExisting("nothing/here"), QString("nothing/here"));
    QDir::setCurrent(cwd);
}

TEST(Wildcard, Match)
{
    // Some rows need a star to be tried at more than one length: in "mississippi", *sip* must pass
    // over the first "s" and match at index 6. "*.*" matches even a name without a dot, but "*.?*"
    // does not.
    const struct {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"a[1].bmp", "a[1].bmp", true},
        {"a1.bmp", "a[1].bmp", false},
        {"ABB00.BMP", "abb*.bmp", true},
        {"Abb00.bmp", "ABB00.BMP", true},
        {"x.bmp", "*.bmp", true},
        {"x.bmpx", "*.bmp", false},
        {"xbmp", "*.bmp", false},
        {"x.bmp", "?.bmp", true},
        {"xy.bmp", "?.bmp", false},
        {".bmp", "?.bmp", false},
        {"anything", "*", true},
        {"", "*", true},
        {"", "?", false},
        {"", "", true},
        {"a", "", false},
        {"TYPE.txt", "type.*", true},
        {"type.", "TYPE.*", true},
        {"TYPEX.txt", "type.*", false},
        {"a.b.c", "*.c", true},
        {"abc", "a*b*c", true},
        {"abxbxc", "a*b*c", true},
        {"ab", "a*b*c", false},
        {"mississippi", "*sip*", true},
        {"mississippi", "m*iss*ppi", true},
        {"mississippi", "m*iss*ppx", false},
        {"abc", "**c", true},
        {"\xC3\x84.bmp", "\xC3\xA4.bmp", true},   // Ä and ä
        {"\xC3\x9F", "\xC3\x9F", true},           // ß
        {"\xC3\x9F", "ss", false},
        {"a.b", "a?b", true},
        {"a\\b", "a?b", true},
        {"noext", "*.*", true},
        {"noext", "*.?*", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wildcardMatch(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern)), c.match)
            << c.name << " ~ " << c.pattern;
}

TEST_F(FilesDir, ListFiles)
{
    // Names are expected in the order of their lower-case forms: "a[1].bmp" precedes "Abb00.bmp"
    // because '[' (0x5B) is below 'b' (0x62), though above 'B' (0x42). Blanks around a pattern are
    // dropped, and empty patterns match nothing.
    const struct {
        QString patterns;
        QStringList names;
    } cases[] = {
        {"t0*.bmp;ts*.bmp;Abb00.bmp", {"Abb00.bmp", "t01.bmp", "T02.BMP", "ts1.bmp"}},
        {"*.bmp", {"a[1].bmp", "Abb00.bmp", "abb01.bmp", "t01.bmp", "T02.BMP", "ts1.bmp"}},
        {"*.*", {"a[1].bmp", "Abb00.bmp", "abb01.bmp", "noext", "other.txt", "t01.bmp", "T02.BMP", "ts1.bmp"}},
        {"a[1].bmp", {"a[1].bmp"}},
        {"ABB0?.BMP", {"Abb00.bmp", "abb01.bmp"}},
        {"*.txt; t01.bmp ;", {"other.txt", "t01.bmp"}},
        {"t01.bmp;T01.BMP;t0*", {"t01.bmp", "T02.BMP"}},   // each file once
        {"t0[1].bmp", {}},
        {"", {}},
        {";", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listFiles(path("Pics"), c.patterns), c.names) << c.patterns.toStdString();
    // The folder's own name is found in any case too; a missing folder, or a file given as the
    // folder, yields an empty list.
    EXPECT_EQ(listFiles(path("PICS"), "t0*.bmp;ts*.bmp;Abb00.bmp").size(), 4);
    EXPECT_TRUE(listFiles(path("missing"), "*.*").isEmpty());
    EXPECT_TRUE(listFiles(path("Lang.lng"), "*.*").isEmpty());
}

TEST(FileNames, IsSafeFileName)
{
    // Two dots in a row are refused even inside a name, as in "x..bmp", while a single dot between
    // other characters is accepted.
    const struct {
        const char* name;
        bool safe;
    } cases[] = {
        {"Abb01.bmp", true}, {"TO-3", true},      {"a b.bmp", true},    {"a[1].bmp", true},
        {"", false},         {".", false},        {"..", false},        {"../x.bmp", false},
        {"x..bmp", false},   {"a/b.bmp", false},  {"a\\b.bmp", false},  {"/etc", false},
        {"\\x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isSafeFileName(QString::fromUtf8(c.name)), c.safe) << c.name;
}

TEST(FileNames, UpperCaseMapsOneToOne)
{
    // Some literals are split, as in "\xC2\xB5" "a", because a hex escape takes in every hex digit
    // after it and would swallow the letter.
    const struct {
        const char* text;
        const char* upper;
    } cases[] = {
        {"2n3055", "2N3055"},
        {"bc547b", "BC547B"},
        {"\xC3\x9F", "\xC3\x9F"},                         // ß stays
        {"\xC2\xB5" "a", "\xC2\xB5" "A"},                 // µ stays (its upper case is Greek)
        {"\xC3\xBF", "\xC5\xB8"},                         // ÿ -> Ÿ
        {"\xC3\xA4\xC3\xB6\xC3\xBC", "\xC3\x84\xC3\x96\xC3\x9C"},   // äöü -> ÄÖÜ
        {"\xC5\x93\xC5\xA1\xC5\xBE", "\xC5\x92\xC5\xA0\xC5\xBD"},   // œšž -> ŒŠŽ
        {"\xCE\xB1", "\xCE\xB1"},                         // α stays
        {"stra\xC3\x9F" "e", "STRA\xC3\x9F" "E"},
        {"", ""},
    };
    for (const auto& c : cases) {
        const QString in = QString::fromUtf8(c.text);
        const QString out = upperCase(in);
        EXPECT_EQ(out, QString::fromUtf8(c.upper)) << c.text;
        // Full Unicode upper-casing turns ß into SS and lengthens the text; equal sizes show that
        // each character kept its position.
        EXPECT_EQ(out.size(), in.size());
    }
}

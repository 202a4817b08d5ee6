#include "platform/core/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace platform;

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

struct SplitCase {
    QByteArray bytes;
    QList<QByteArray> lines;
};

const SplitCase kSplitCases[] = {
    {"", {}},
    {"a", {"a"}},
    {"a\r\n", {"a"}},
    {"a\r\nb", {"a", "b"}},
    {"a\r\nb\r\n", {"a", "b"}},
    {"a\rb", {"a", "b"}},
    {"a\r", {"a"}},
    {"a\nb", {"a\nb"}},
    {"a\n", {"a\n"}},
    {"\n", {"\n"}},
    {"a\n\r\nb", {"a\n", "b"}},
    {"\r\n", {""}},
    {"\r", {""}},
    {"a\r\n\r\n", {"a", ""}},
    {"a\r\r\nb", {"a", "", "b"}},
    {"a\n\rb", {"a\n", "b"}},
    {"\r\n\r\nx", {"", "", "x"}},
};

} // namespace

TEST(TextFile, SplitLines)
{
    for (const SplitCase& c : kSplitCases) {
        EXPECT_EQ(splitLines(c.bytes), c.lines) << "input: " << c.bytes.toPercentEncoding().toStdString();
    }
}

class TextFileDir : public testing::Test {
protected:
    QString path(const QString& name) const { return mDir.filePath(name); }
    QTemporaryDir mDir;
};

TEST_F(TextFileDir, ReadLinesDecodesWindows1252)
{
    writeBytes(path("t.txt"), "Gr\xF6\xDF" "e\r\n\x80 5\r\n\xB1" "1\xB5" "A\nx\r\n");
    const auto lines = readLines(path("t.txt"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, QStringList({QString::fromUtf8("Größe"), QString::fromUtf8("€ 5"),
                                   QString::fromUtf8("±1µA\nx")}));
}

TEST_F(TextFileDir, ReadFailsForMissingFileAndFolder)
{
    EXPECT_FALSE(readAll(path("missing.txt")));
    EXPECT_FALSE(readLines(path("missing.txt")));
    EXPECT_FALSE(readFirstLine(path("missing.txt")));
    ASSERT_TRUE(QDir(mDir.path()).mkdir("sub"));
    EXPECT_FALSE(readLines(path("sub")));
    EXPECT_FALSE(readFirstLine(path("sub")));
}

TEST_F(TextFileDir, ReadFirstLine)
{
    const struct {
        QByteArray bytes;
        std::optional<QString> line;
    } cases[] = {
        {"", std::nullopt},
        {"\r\n", QString("")},
        {"DE\r\nFR\r\n", QString("DE")},
        {"DE", QString("DE")},
        {"DE\rFR", QString("DE")},
        {"DE\nFR\r\n", QString("DE\nFR")},
        {" UK \r\n", QString(" UK ")},
        {QByteArray(10000, 'x') + "\r\ny", QString(10000, QLatin1Char('x'))},
        {QByteArray(4096, 'x') + "\r\ny", QString(4096, QLatin1Char('x'))},
        {"\xC4\r\n", QString::fromUtf8("Ä")},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString file = path(QString("f%1.txt").arg(n++));
        writeBytes(file, c.bytes);
        EXPECT_EQ(readFirstLine(file), c.line) << "case " << n;
    }
}

TEST_F(TextFileDir, WriteLinesEndsEveryLineWithCrLf)
{
    ASSERT_TRUE(writeLines(path("w.txt"), {"a", QString::fromUtf8("Größe"), "", QString::fromUtf8("€ \u4E2D")}));
    EXPECT_EQ(bytesOf(path("w.txt")), QByteArray("a\r\nGr\xF6\xDF" "e\r\n\r\n\x80 ?\r\n"));
}

TEST_F(TextFileDir, EmptyListEmptiesTheFile)
{
    writeBytes(path("w.txt"), "old\r\n");
    ASSERT_TRUE(writeLines(path("w.txt"), {}));
    QFile file(path("w.txt"));
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(file.size(), 0);
    ASSERT_TRUE(writeLines(path("new.txt"), {}));
    EXPECT_TRUE(QFile::exists(path("new.txt")));
}

TEST_F(TextFileDir, ReadAndRewriteKeepsEveryByte)
{
    // Every byte but CR inside lines (LF alone stays part of a line), CR LF line ends.
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) {
        if (b == '\r')
            continue;
        bytes.append(char(b));
        if (b % 16 == 15)
            bytes.append("\r\n");
    }
    bytes.append("\r\n\r\nlast\r\n");
    writeBytes(path("data.zdt"), bytes);
    const auto lines = readLines(path("data.zdt"));
    ASSERT_TRUE(lines);
    ASSERT_TRUE(writeLines(path("copy.zdt"), *lines));
    EXPECT_EQ(bytesOf(path("copy.zdt")), bytes);
}

TEST_F(TextFileDir, FailedWriteKeepsOldFile)
{
    const QString target = path("Si.zdt");
    writeBytes(target, "old\r\n");
    // The file system refuses to let the file grow past 64 bytes: the write fails midway.
    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit small = old;
    small.rlim_cur = 64;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = writeLines(target, QStringList(100, QString(40, QLatin1Char('x'))));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(bytesOf(target), QByteArray("old\r\n"));
    EXPECT_EQ(QDir(mDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Si.zdt"}));
}

TEST_F(TextFileDir, WriteFailsWithoutTouchingWhatIsThere)
{
    // A folder in the way, and a missing folder.
    ASSERT_TRUE(QDir(mDir.path()).mkdir("sub"));
    EXPECT_FALSE(writeLines(path("sub"), {"x"}));
    EXPECT_TRUE(QFileInfo(path("sub")).isDir());
    EXPECT_FALSE(writeLines(path("missing/x.txt"), {"x"}));
    EXPECT_FALSE(QFile::exists(path("missing")));
}

TEST_F(TextFileDir, ReadOnlyFolderOrFileKeepsOldFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not apply to root";
    ASSERT_TRUE(QDir(mDir.path()).mkdir("ro"));
    const QString inFolder = path("ro/Lang.lng");
    writeBytes(inFolder, "DE\r\n");
    QFile::setPermissions(path("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(writeLines(inFolder, {"UK"}));
    EXPECT_EQ(bytesOf(inFolder), QByteArray("DE\r\n"));
    QFile::setPermissions(path("ro"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const QString readOnly = path("Skin.skn");
    writeBytes(readOnly, "1\r\n");
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    EXPECT_FALSE(writeLines(readOnly, {"2"}));
    EXPECT_EQ(bytesOf(readOnly), QByteArray("1\r\n"));
}

#include "platform/core/textfile.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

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
    {"a\nb", {"a", "b"}},
    {"a\nb\n", {"a", "b"}},
    {"a\n", {"a"}},
    {"\n", {""}},
    {"a\n\r\nb", {"a", "", "b"}},
    {"\r\n", {""}},
    {"\r", {""}},
    {"a\r\n\r\n", {"a", ""}},
    {"a\n\n", {"a", ""}},
    {"a\r\r\nb", {"a", "", "b"}},
    {"a\n\rb", {"a", "", "b"}},
    {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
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
    writeBytes(path("t.txt"), "Gr\xF6\xDF" "e\r\n\x80 5\n\xB1" "1\xB5" "A\rx\n");
    const auto lines = readLines(path("t.txt"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, QStringList({QString::fromUtf8("Größe"), QString::fromUtf8("€ 5"), QString::fromUtf8("±1µA"),
                                   QStringLiteral("x")}));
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
        {"DE\nFR\r\n", QString("DE")},
        {"\nDE", QString("")},
        {" UK \r\n", QString(" UK ")},
        {QByteArray(4095, 'x') + "\r\ny", QString(4095, QLatin1Char('x'))},
        {QByteArray(4096, 'x') + "\r\ny", QString(4096, QLatin1Char('x'))},
        // Only the first few kilobytes of a settings file are looked at.
        {QByteArray(10000, 'x') + "\r\ny", QString(kFirstLineLimit, QLatin1Char('x'))},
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
    // Every byte but CR and LF inside lines, CR LF line ends.
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) {
        if (b == '\r' || b == '\n')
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

TEST_F(TextFileDir, FailingDeviceKeepsOldFileAndLeavesNoTemporaryFile)
{
    // The device refuses the first byte, takes a few bytes then fills up, or takes every
    // byte and then fails the commit; none of it depends on the rights of the user.
    const QString target = path("Lang.lng");
    for (const qint64 bytesBeforeFailure : {qint64(0), qint64(3), testsupport::FailingSaveFiles::kFailAtCommit}) {
        writeBytes(target, "DE\r\n");
        {
            testsupport::FailingSaveFiles failing(bytesBeforeFailure);
            EXPECT_FALSE(writeLines(target, {"UK", "more"})) << bytesBeforeFailure;
            EXPECT_FALSE(writeFileAtomic(target, "UK\r\n")) << bytesBeforeFailure;
            EXPECT_EQ(failing.tried(), 2);
        }
        EXPECT_EQ(bytesOf(target), QByteArray("DE\r\n")) << bytesBeforeFailure;
        EXPECT_EQ(QDir(mDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Lang.lng"}));
    }
    // A device with room enough writes as usual; without it, the real files again.
    {
        testsupport::FailingSaveFiles roomy(100);
        EXPECT_TRUE(writeLines(target, {"FR"}));
    }
    EXPECT_EQ(bytesOf(target), QByteArray("FR\r\n"));
    EXPECT_TRUE(writeLines(target, {"NL"}));
    EXPECT_EQ(bytesOf(target), QByteArray("NL\r\n"));
}

TEST_F(TextFileDir, StampFollowsSizeTimeAndBytes)
{
    const QString file = path("Si.zdt");
    const FileStamp missing = stampFile(file, QByteArray());
    EXPECT_FALSE(missing.exists);
    EXPECT_TRUE(fileMatchesStamp(file, missing));

    writeBytes(file, "abc\r\n");
    EXPECT_FALSE(fileMatchesStamp(file, missing));   // created by someone else
    const FileStamp stamp = stampFile(file, "abc\r\n");
    EXPECT_TRUE(fileMatchesStamp(file, stamp));

    // Same size and time, other bytes: only the hash tells.
    const QDateTime time = QFileInfo(file).lastModified();
    writeBytes(file, "xyz\r\n");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
    f.close();
    EXPECT_FALSE(fileMatchesStamp(file, stamp));

    // Same bytes, newer time; longer; removed.
    writeBytes(file, "abc\r\n");
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(time.addSecs(5), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_FALSE(fileMatchesStamp(file, stamp));
    writeBytes(file, "abc\r\nd");
    EXPECT_FALSE(fileMatchesStamp(file, stamp));
    ASSERT_TRUE(QFile::remove(file));
    EXPECT_FALSE(fileMatchesStamp(file, stamp));
}

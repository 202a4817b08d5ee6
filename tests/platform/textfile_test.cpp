#include "platform/core/filestamp.h"
#include "platform/core/fileio.h"
#include "platform/core/safereplace.h"
#include "platform/core/textfile.h"
#include "platform/core/uncachedio.h"
#include "support/failingsave.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <system_error>
#include <functional>
#include <utility>
#include <csignal>
#include <cstdio>
#include <vector>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <sys/resource.h>

using namespace platform;
using testsupport::fileMatchesStamp;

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

// A FIFO (or a link to one) at a settings file's name is refused at once: nothing waits
// for a writer that never comes. A link to a regular file is read as the file.
TEST_F(TextFileDir, ReadsRefuseAFifoWithoutWaiting)
{
    const QString fifo = path("Skin.skn");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, path("link.skn")));
    writeBytes(path("real.txt"), "2\r\n");
    ASSERT_TRUE(QFile::link(path("real.txt"), path("toreal.skn")));
    for (const QString& name : {fifo, path("link.skn")}) {
        EXPECT_FALSE(readFirstLine(name));
        EXPECT_FALSE(readAll(name));
    }
    EXPECT_EQ(readFirstLine(path("toreal.skn")), QStringLiteral("2"));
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

TEST_F(TextFileDir, PiecesOfSeveralTextsAreWrittenInOrder)
{
    // Many more pieces than one call writes, each a byte of one of two texts by turns.
    QByteArray text;
    for (int i = 0; i < 1500; ++i)
        text += char('A' + i % 26);
    const QByteArray one(text.constData(), text.size());
    const QByteArray other(text.constData(), text.size());
    TextPieces pieces;
    for (qsizetype i = 0; i < 1200; ++i)
        pieces.append(i % 2 ? one : other, i, 1);
    // Bytes that follow the last piece in its text lengthen it.
    pieces.append(one, 1200, 300);
    ASSERT_EQ(pieces.count(), 1200u);
    const QString target = path("Si.zdt");
    ASSERT_TRUE(writeFileAtomic(target, pieces));
    EXPECT_EQ(bytesOf(target), text);
}

TEST_F(TextFileDir, LargeFileWrittenPastTheCacheHoldsEveryByteAndIsCheckedAsWritten)
{
    // A file large enough to be written past the page cache, from pieces of two texts whose
    // ends fall inside the device's blocks, with a last partial block: written byte for
    // byte, then found to match its kept bytes (read past the cache, as the copy's pages are
    // not in it) until one byte in its middle or its last block changes.
    const qsizetype size = kUncachedWriteBytes + 3 * 4096 + 123;
    QByteArray text(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        text[i] = char('a' + (i * 7 + i / 4099) % 26);
    const QByteArray other(text.constData(), text.size());
    TextPieces pieces;
    for (const auto& [from, to] : {std::pair<qsizetype, qsizetype>{0, 1001}, {1001, 5 << 20}, {5 << 20, (5 << 20) + 4096},
                                   {(5 << 20) + 4096, size - 77}, {size - 77, size}})
        pieces.append(pieces.count() % 2 ? other : text, from, to - from);
    ASSERT_EQ(pieces.count(), 5u);
    const QString target = path("IC.zdt");
    writeBytes(target, "old\r\n");
    ASSERT_TRUE(writeFileAtomic(target, pieces));
    EXPECT_EQ(bytesOf(target), text);
    EXPECT_EQ(QDir(mDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"IC.zdt"}));
    const FileStamp stamp = stampFileKeeping(target, pieces);
    EXPECT_TRUE(fileMatchesStamp(target, stamp));
    const QDateTime time = QFileInfo(target).lastModified();
    for (const qsizetype changed : {size / 2 + 3, size - 5}) {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(changed));
        ASSERT_EQ(f.write("#", 1), 1);
        f.close();
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
        f.close();
        EXPECT_FALSE(fileMatchesStamp(target, stamp)) << changed;
    }
}

TEST_F(TextFileDir, CopyReplacesTheFileOnlyWhenAllowed)
{
    // The question comes once the copy is written; a "no" leaves the file and no copy.
    const QString target = path("Si.zdt");
    writeBytes(target, "old\r\n");
    int asked = 0;
    const auto no = [&]() -> std::optional<FileIdentity> { return ++asked, std::nullopt; };
    const auto yes = [&]() -> std::optional<FileIdentity> { return ++asked, identifyFile(target); };
    EXPECT_EQ(replaceFileAtomic(target, TextPieces(QByteArray("new\r\n")), no), Replaced::Failed);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(bytesOf(target), QByteArray("old\r\n"));
    EXPECT_EQ(QDir(mDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Si.zdt"}));
    EXPECT_EQ(replaceFileAtomic(target, TextPieces(QByteArray("new\r\n")), yes), Replaced::Safe);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(bytesOf(target), QByteArray("new\r\n"));
    // A copy that could not be written asks nothing.
    {
        testsupport::FailingSaveFiles failing(0);
        EXPECT_EQ(replaceFileAtomic(target, TextPieces(QByteArray("x\r\n")), yes), Replaced::Failed);
    }
    EXPECT_EQ(asked, 2);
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
    // A stamp holds the hash of the bytes or the bytes themselves, in one piece or in pieces
    // of several texts: all tell the same.
    using Stamper = std::function<FileStamp(const QString&, const QByteArray&)>;
    const Stamper hashed = stampFile;
    const Stamper kept = [](const QString& file, const QByteArray& bytes) { return stampFileKeeping(file, bytes); };
    const Stamper inPieces = [](const QString& file, const QByteArray& bytes) {
        // The thirds of the bytes from two texts by turns, so that no piece joins the next.
        const QByteArray one(bytes.constData(), bytes.size());
        const QByteArray other(bytes.constData(), bytes.size());
        const qsizetype third = bytes.size() / 3;
        TextPieces pieces;
        pieces.append(one, 0, third);
        pieces.append(other, third, third);
        pieces.append(one, 2 * third, bytes.size() - 2 * third);
        EXPECT_EQ(pieces.count(), bytes.size() < 3 ? std::min<size_t>(bytes.size(), 1) : 3u);
        EXPECT_EQ(pieces.joined(), bytes);
        return stampFileKeeping(file, pieces);
    };
    for (const Stamper& stampOf : {hashed, kept, inPieces}) {
        const QString file = path("Si.zdt");
        QFile::remove(file);
        const FileStamp missing = stampOf(file, QByteArray());
        EXPECT_FALSE(missing.exists);
        EXPECT_TRUE(fileMatchesStamp(file, missing));

        writeBytes(file, "abc\r\n");
        EXPECT_FALSE(fileMatchesStamp(file, missing));   // created by someone else
        const FileStamp stamp = stampOf(file, "abc\r\n");
        EXPECT_TRUE(fileMatchesStamp(file, stamp));

        // Same size and time, other bytes: only the bytes tell.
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

        // A file of several megabytes, checked a piece at a time, and one of tens of megabytes,
        // checked in parts side by side: one byte changed in a later piece or part, or in the
        // last short piece, is found; an empty file matches its stamp.
        for (const qsizetype size : {qsizetype(3 * 1024 * 1024 + 17), qsizetype(20 * 1024 * 1024 + 17)}) {
            SCOPED_TRACE(size);
            const QByteArray big(size, 'x');
            for (const qsizetype changed : {size * 2 / 3 + 5, size - 1}) {
                writeBytes(file, big);
                const FileStamp bigStamp = stampOf(file, big);
                EXPECT_TRUE(fileMatchesStamp(file, bigStamp));
                const QDateTime bigTime = QFileInfo(file).lastModified();
                QByteArray other = big;
                other[changed] = 'y';
                writeBytes(file, other);
                ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                ASSERT_TRUE(f.setFileTime(bigTime, QFileDevice::FileModificationTime));
                f.close();
                EXPECT_FALSE(fileMatchesStamp(file, bigStamp)) << changed;
            }
        }
        writeBytes(file, QByteArray());
        EXPECT_TRUE(fileMatchesStamp(file, stampOf(file, QByteArray())));
        QFile::remove(file);
    }
}

TEST_F(TextFileDir, ACheckThatCannotLookKnowsNothingOfTheFile)
{
    // The check gets no buffer, cannot open the file or cannot read it: it finds the file
    // neither the same nor changed, whether the stamp holds a hash or the bytes, for a file of
    // a few bytes, one read a piece at a time and one compared past the page cache, and for a
    // file missing as its stamp says. Once the check runs as usual, each is the same again.
    const auto restore = qScopeGuard([] { failStampChecks(CheckFault::None); });
    const QString file = path("Si.zdt");
    const FileStamp missing = stampFile(file, QByteArray());
    for (const CheckFault fault : {CheckFault::NoBuffer, CheckFault::Open, CheckFault::Read}) {
        failStampChecks(fault);
        EXPECT_EQ(checkStamp(file, missing), fault == CheckFault::Open ? StampCheck::Unchecked : StampCheck::Same);
    }
    for (const qsizetype size : {qsizetype(5), qsizetype(3 * 1024 * 1024 + 17), kUncachedWriteBytes + 4096 + 17}) {
        const QByteArray bytes(size, 'x');
        writeBytes(file, bytes);
        for (const FileStamp& stamp : {stampFile(file, bytes), stampFileKeeping(file, bytes)}) {
            SCOPED_TRACE(std::to_string(size) + (stamp.kept ? " kept" : " hashed"));
            for (const CheckFault fault : {CheckFault::NoBuffer, CheckFault::Open, CheckFault::Read}) {
                failStampChecks(fault);
                FileIdentity seen;
                EXPECT_EQ(checkStamp(file, stamp, &seen), StampCheck::Unchecked) << int(fault);
                EXPECT_FALSE(fileMatchesStamp(file, stamp)) << int(fault);
            }
            failStampChecks(CheckFault::None);
            EXPECT_EQ(checkStamp(file, stamp), StampCheck::Same);
        }
    }
    // A file whose size differs from its stamp's is found to differ before anything is read.
    writeBytes(file, "abc");
    const FileStamp stamp = stampFile(file, "abc");
    writeBytes(file, "abcd");
    failStampChecks(CheckFault::Read);
    EXPECT_EQ(checkStamp(file, stamp), StampCheck::Differs);
}

// What lies at a file's name before a rewrite, and what the rewrite must do with it.
struct TargetCase {
    const char* name;
    void (*make)(const QString& path, const QString& outside);
    bool written;
};

const TargetCase kTargetCases[] = {
    {"missing", [](const QString&, const QString&) {}, true},
    {"regular", [](const QString& p, const QString&) { writeBytes(p, "old\r\n"); }, true},
    {"symlink", [](const QString& p, const QString& outside) { ASSERT_TRUE(QFile::link(outside, p)); }, true},
    {"dangling symlink", [](const QString& p, const QString& outside) { ASSERT_TRUE(QFile::link(outside + ".none", p)); }, true},
    {"fifo", [](const QString& p, const QString&) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); }, false},
    {"folder", [](const QString& p, const QString&) { ASSERT_TRUE(QDir().mkdir(p)); }, false},
};

class AtomicWriteTargets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(AtomicWriteTargets, OnlyARegularFileIsWrittenAndNothingThroughALink)
{
    const TargetCase& c = GetParam();
    QTemporaryDir dir, elsewhere;
    const QString outside = elsewhere.filePath("device");
    writeBytes(outside, "not ours");
    const QString target = dir.filePath("Lang.lng");
    c.make(target, outside);

    EXPECT_EQ(writeLines(target, {"FR"}), c.written);
    // The link's target is never written; a link is replaced by a regular file.
    EXPECT_EQ(bytesOf(outside), QByteArray("not ours"));
    const QFileInfo after(target);
    if (c.written) {
        EXPECT_TRUE(after.isFile() && !after.isSymLink());
        EXPECT_EQ(bytesOf(target), QByteArray("FR\r\n"));
    } else {
        EXPECT_FALSE(after.isFile());
    }
    // No temporary copy stays either way.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"Lang.lng"}));
}

INSTANTIATE_TEST_SUITE_P(Targets, AtomicWriteTargets, ::testing::ValuesIn(kTargetCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(TextFileDir, RewriteKeepsTheFilesPermissions)
{
    const QString target = path("Si.zdt");
    writeBytes(target, "old\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    ASSERT_TRUE(writeFileAtomic(target, "new\r\n"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(bytesOf(target), QByteArray("new\r\n"));
}

TEST_F(TextFileDir, OnlyOurOwnLeftoverCopiesAreRemoved)
{
    const QString target = path("Si.zdt");
    writeBytes(target, "data\r\n");
    const QStringList ours = {"Si.zdt.lumora-Ab3xYz.tmp", "Si.zdt.lumora-000000.tmp"};
    // Names of the user's own, and copies of other files.
    const QStringList theirs = {"Si.zdt.backup",           "Si.zdt.lumora-Ab3xY.tmp",  "Si.zdt.lumora-Ab3xYz.tmp.bak",
                                "Si.zdt.lumora-Ab-xYz.tmp", "Ge.zdt.lumora-Ab3xYz.tmp", "XSi.zdt.lumora-Ab3xYz.tmp",
                                "Si.zdt.lumora-Ab3x\xC3\xA9z.tmp"};
    for (const QString& name : ours + theirs)
        writeBytes(path(name), "copy\r\n");
    for (const QString& name : ours)
        EXPECT_TRUE(isLeftoverCopy(name, "Si.zdt")) << name.toStdString();
    for (const QString& name : theirs)
        EXPECT_FALSE(isLeftoverCopy(name, "Si.zdt")) << name.toStdString();
    // A link or a folder under our pattern is not a copy we made.
    ASSERT_TRUE(QFile::link(path("Si.zdt.backup"), path("Si.zdt.lumora-LiNk00.tmp")));
    ASSERT_TRUE(QDir(mDir.path()).mkdir("Si.zdt.lumora-Folder.tmp"));

    EXPECT_EQ(removeLeftoverCopies(target), 2);
    for (const QString& name : ours)
        EXPECT_FALSE(QFileInfo::exists(path(name))) << name.toStdString();
    for (const QString& name : theirs + QStringList{"Si.zdt", "Si.zdt.lumora-Folder.tmp"})
        EXPECT_TRUE(QFileInfo::exists(path(name))) << name.toStdString();
    EXPECT_TRUE(QFileInfo(path("Si.zdt.lumora-LiNk00.tmp")).isSymLink());
}

TEST_F(TextFileDir, FolderLockIsHeldByOneHolderAtATime)
{
    const QString target = path("Si.zdt");
    {
        const FolderLock first(target);
        ASSERT_TRUE(first.held());
        // Another descriptor (as another program has) waits its time, then goes without.
        const FolderLock second(target, 50);
        EXPECT_FALSE(second.held());
    }
    const FolderLock again(target, 0);
    EXPECT_TRUE(again.held());
    EXPECT_FALSE(FolderLock(path("missing/Si.zdt"), 0).held());
}

namespace {

struct stat statOf(const QString& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    return info;
}

// Bytes of a size that are not all alike, so that a misplaced block would show.
QByteArray patterned(qsizetype size, char first)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(first + (i * 7 + i / 4099) % 26);
    return bytes;
}

// A copy small enough for the plain write, and one large enough to be written and compared
// past the page cache, with a last partial block.
constexpr qsizetype kSmall = 15;
constexpr qsizetype kLarge = kUncachedWriteBytes + 3 * 4096 + 123;

// Writes the copy as the disk does, then lets another program act on the file at the name
// while the copy is still open: after the check looked, before the rename.
class ActingWhileCopied : public SaveFiles {
public:
    explicit ActingWhileCopied(std::function<void()> act) : m_act(std::move(act)) { setSaveFiles(this); }
    ~ActingWhileCopied() override { setSaveFiles(nullptr); }
    ActingWhileCopied(const ActingWhileCopied&) = delete;
    ActingWhileCopied& operator=(const ActingWhileCopied&) = delete;

    bool write(int fd, const TextPieces& bytes) override
    {
        const QByteArray all = bytes.joined();
        const bool written = bytes.size() >= kUncachedWriteBytes ? writeUncached(fd, bytes) : writeAll(fd, all.constData(), all.size());
        m_act();
        return written;
    }

private:
    std::function<void()> m_act;
};

// What another program does to the file before the store replaces it, and whether the store
// may still replace it: when the change lands while the copy is written, and when it lands
// just before the copy is put in place (where a touch that only sets the time back, without
// changing a byte, no longer shows: the exchange itself sets the change time).
struct OutsideChange {
    const char* name;
    bool existsBefore;
    void (*act)(const QString& file, const FileIdentity& checked);
    bool replaced;
    bool replacedJustBeforeTheRename;
};

const OutsideChange kOutsideChanges[] = {
    {"unchanged", true, [](const QString&, const FileIdentity&) {}, true, true},
    {"appended", true,
     [](const QString& file, const FileIdentity&) {
         QFile f(file);
         ASSERT_TRUE(f.open(QIODevice::Append));
         ASSERT_EQ(f.write("X\r\n"), 3);
     },
     false, false},
    // The same bytes and modification time under a new file: only the inode tells.
    {"replaced_by_rename", true,
     [](const QString& file, const FileIdentity& checked) {
         const QString other = file + QStringLiteral(".theirs");
         writeBytes(other, bytesOf(file));
         const timespec times[2] = {{0, UTIME_OMIT}, {checked.modifiedSeconds, checked.modifiedNanoseconds}};
         ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(other).constData(), times, 0), 0);
         ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()), 0);
     },
     false, false},
    // A touch that sets the modification time back: only the change time tells. The clock
    // that stamps it may tick coarsely, so the touch is made again until it shows.
    {"touched_back", true,
     [](const QString& file, const FileIdentity& checked) {
         const timespec times[2] = {{0, UTIME_OMIT}, {checked.modifiedSeconds, checked.modifiedNanoseconds}};
         for (int i = 0; i < 1000 && identifyFile(file) == checked; ++i) {
             ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
             if (identifyFile(file) == checked)
                 ::usleep(1000);
         }
     },
     false, true},
    // Missing when checked, made meanwhile.
    {"created", false, [](const QString& file, const FileIdentity&) { writeBytes(file, "theirs\r\n"); }, false, false},
    // Removed meanwhile: nothing is created from an old list.
    {"removed", true, [](const QString& file, const FileIdentity&) { ASSERT_TRUE(QFile::remove(file)); }, false, false},
};

enum class Moment { WhileCopied, JustBeforeTheRename };

class ChangeBeforeTheRename : public ::testing::TestWithParam<std::tuple<OutsideChange, qsizetype, Moment>> {};

TEST_P(ChangeBeforeTheRename, OnlyTheFileTheCheckPassedIsReplaced)
{
    const auto& [change, size, moment] = GetParam();
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Si.zdt"));
    if (change.existsBefore)
        writeBytes(target, patterned(size, 'a'));
    const std::optional<FileIdentity> checked = identifyFile(target);
    ASSERT_TRUE(checked);
    ASSERT_EQ(checked->exists, change.existsBefore);
    const QByteArray ours = patterned(size, 'A');
    QByteArray left;
    bool leftExists = true;
    const auto act = [&] {
        change.act(target, *checked);
        leftExists = QFileInfo::exists(target);
        left = bytesOf(target);
    };
    Replaced replaced;
    bool mayReplace;
    if (moment == Moment::WhileCopied) {
        ActingWhileCopied other(act);
        replaced = replaceFileAtomic(target, ours, [&] { return checked; });
        mayReplace = change.replaced;
    } else {
        testsupport::ActingBeforeTheRename other(act);
        replaced = replaceFileAtomic(target, ours, [&] { return checked; });
        mayReplace = change.replacedJustBeforeTheRename;
        // The copy took the name in one step with the file, or only while the name was free.
        ASSERT_FALSE(other.flags().empty());
        EXPECT_EQ(other.flags().front(), change.existsBefore ? unsigned(RENAME_EXCHANGE) : unsigned(RENAME_NOREPLACE));
    }
    const QStringList expectedFiles = mayReplace || leftExists ? QStringList({QStringLiteral("Si.zdt")}) : QStringList();
    if (mayReplace) {
        EXPECT_EQ(replaced, Replaced::Safe);
        EXPECT_TRUE(bytesOf(target) == ours);
    } else {
        // The other program's file stays as it left it (or missing, as it left it), and the
        // copy goes.
        EXPECT_EQ(replaced, Replaced::Changed);
        EXPECT_EQ(QFileInfo::exists(target), leftExists);
        if (leftExists) {
            EXPECT_TRUE(bytesOf(target) == left);
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), expectedFiles);
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangeBeforeTheRename,
                         ::testing::Combine(::testing::ValuesIn(kOutsideChanges), ::testing::Values(kSmall, kLarge),
                                            ::testing::Values(Moment::WhileCopied, Moment::JustBeforeTheRename)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == kSmall ? "_small" : "_large")
                                 + (std::get<2>(info.param) == Moment::WhileCopied ? "_while_copied" : "_just_before_the_rename");
                         });

TEST(ReplaceFile, WithoutExchangingNamesTheCopyIsRenamedAfterTheLastLook)
{
    // A file system or kernel that cannot exchange two names or keep one free (EINVAL,
    // ENOSYS), or a filter refusing the call (EPERM): the copy is renamed over the file the
    // last look found unchanged, or into the free name, as a plain rename does.
    for (const int refused : {EINVAL, ENOSYS, EPERM}) {
        for (const bool existsBefore : {true, false}) {
            SCOPED_TRACE(std::string(std::strerror(refused)) + (existsBefore ? ", existing" : ", missing"));
            QTemporaryDir dir;
            const QString target = dir.filePath(QStringLiteral("Si.zdt"));
            if (existsBefore)
                writeBytes(target, "old\r\n");
            const std::optional<FileIdentity> checked = identifyFile(target);
            testsupport::ActingBeforeTheRename fs([] {}, refused);
            EXPECT_EQ(replaceFileAtomic(target, QByteArray("new\r\n"), [&] { return checked; }), Replaced::Safe);
            EXPECT_EQ(bytesOf(target), QByteArray("new\r\n"));
            EXPECT_EQ(fs.flags().size(), 2u);
            EXPECT_EQ(fs.flags().back(), 0u);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("Si.zdt")}));
        }
    }
}

TEST(ReplaceFile, ALinkLeadingNowhereIsReplacedLikeAMissingFile)
{
    // The check found no file (the link leads nowhere): the copy takes the link's name, and
    // the link's target is never made.
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Si.zdt"));
    const QString nowhere = dir.filePath(QStringLiteral("gone.zdt"));
    ASSERT_TRUE(QFile::link(nowhere, target));
    const std::optional<FileIdentity> checked = identifyFile(target);
    ASSERT_TRUE(checked);
    ASSERT_FALSE(checked->exists);
    EXPECT_EQ(replaceFileAtomic(target, QByteArray("new\r\n"), [&] { return checked; }), Replaced::Safe);
    EXPECT_FALSE(QFileInfo(target).isSymLink());
    EXPECT_EQ(bytesOf(target), QByteArray("new\r\n"));
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

// Another program's change lands just before the exchange, and both ways back fail (the
// exchange back, then the rename over the new file): the new file keeps the name, and the
// other program's file is kept beside it where the clean-up of leftover copies never takes
// it: under a name of its own (renamed, or linked where a rename cannot keep a name free),
// or, where neither a rename nor a link can be made, under the copy's name beside an empty
// marker. Only where even the marker cannot be made does it stay under the copy's name
// alone, and the result says so; the path tells where it is.
TEST(ReplaceFile, WhenNoWayBackWorksTheOtherProgramsFileIsKeptBesideIt)
{
    enum How { Named, Marked, NotKept };
    struct Case {
        const char* name;
        std::vector<int> failing;  // the renames that fail: 1 is the exchange
        int error;
        int linkError;             // every link fails with it; 0 for none
        int createError;           // every new file (the marker) fails with it; 0 for none
        How how;
    };
    const Case cases[] = {
        {"own_name", {2, 3}, EIO, 0, 0, Named},
        {"own_name_by_a_link", {2, 3, 4}, EINVAL, 0, 0, Named},
        {"marked", {2, 3, 4}, EIO, EIO, 0, Marked},
        {"marked_without_links", {2, 3, 4}, EINVAL, EPERM, 0, Marked},
        {"copy_name", {2, 3, 4}, EIO, EIO, ENOSPC, NotKept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("Si.zdt"));
        writeBytes(target, "old\r\n");
        const std::optional<FileIdentity> checked = identifyFile(target);
        const QByteArray theirs("old\r\ntheirs\r\n");
        testsupport::ActingBeforeTheRename other([&] { writeBytes(target, theirs); });
        other.failRenames(c.failing, c.error);
        other.failLinks(c.linkError);
        other.failCreates(c.createError);
        QString kept;
        EXPECT_EQ(replaceFileAtomic(target, QByteArray("new\r\n"), [&] { return checked; }, &kept),
                  c.how == NotKept ? Replaced::OtherInCopy : Replaced::OtherKept);
        EXPECT_EQ(bytesOf(target), QByteArray("new\r\n"));
        EXPECT_EQ(bytesOf(kept), theirs);
        EXPECT_EQ(QFileInfo(kept).absolutePath(), QFileInfo(target).absolutePath());
        const QString keptName = QFileInfo(kept).fileName();
        EXPECT_EQ(isKeptCopy(keptName, QStringLiteral("Si.zdt")), c.how == Named) << keptName.toStdString();
        EXPECT_EQ(isLeftoverCopy(keptName, QStringLiteral("Si.zdt")), c.how != Named) << keptName.toStdString();
        QStringList files{QStringLiteral("Si.zdt"), keptName};
        const QString marker = keptName.chopped(4) + QStringLiteral(".keep");
        if (c.how == Marked)
            files << marker;
        files.sort();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
        EXPECT_EQ(keptCopies(target), c.how == NotKept ? QStringList() : QStringList({kept}));
        // What the store told kept stays through the clean-up of leftover copies; what it
        // told it could not keep goes with them.
        EXPECT_EQ(removeLeftoverCopies(target), c.how == NotKept ? 1 : 0);
        EXPECT_EQ(QFileInfo::exists(kept), c.how != NotKept);
        if (c.how == Marked) {
            // Once the user removed the kept file, its marker goes with the next clean-up.
            ASSERT_TRUE(QFile::remove(kept));
            EXPECT_EQ(removeLeftoverCopies(target), 1);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("Si.zdt")}));
        }
    }
}

// A marker keeps only the copy of its own letters, and a marker that holds bytes is never
// taken for one whose copy is gone.
TEST(ReplaceFile, AMarkerKeepsOnlyItsOwnCopy)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Si.zdt"));
    writeBytes(target, "data\r\n");
    writeBytes(dir.filePath(QStringLiteral("Si.zdt.lumora-Ab3xYz.tmp")), "kept\r\n");
    writeBytes(dir.filePath(QStringLiteral("Si.zdt.lumora-Ab3xYz.keep")), "");
    writeBytes(dir.filePath(QStringLiteral("Si.zdt.lumora-Zz9xYz.tmp")), "leftover\r\n");
    writeBytes(dir.filePath(QStringLiteral("Si.zdt.lumora-Qq1xYz.keep")), "not empty");
    EXPECT_EQ(keptCopies(target), QStringList({dir.filePath(QStringLiteral("Si.zdt.lumora-Ab3xYz.tmp"))}));
    EXPECT_EQ(removeLeftoverCopies(target), 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({QStringLiteral("Si.zdt"), QStringLiteral("Si.zdt.lumora-Ab3xYz.keep"),
                           QStringLiteral("Si.zdt.lumora-Ab3xYz.tmp"), QStringLiteral("Si.zdt.lumora-Qq1xYz.keep")}));
}

TEST(ReplaceFile, OnlyTheNamesAReplacementKeepsCountAsKept)
{
    for (const char* name : {"Si.zdt.lumora-Ab3xYz.kept", "Si.zdt.lumora-000000.kept"})
        EXPECT_TRUE(isKeptCopy(QString::fromLatin1(name), QStringLiteral("Si.zdt"))) << name;
    for (const char* name : {"Si.zdt.lumora-Ab3xYz.tmp", "Si.zdt.lumora-Ab3xY.kept", "Ge.zdt.lumora-Ab3xYz.kept",
                             "Si.zdt.lumora-Ab3xYz.kept.bak", "Si.zdt.kept", "Si.zdt.lumora-Ab-xYz.kept"})
        EXPECT_FALSE(isKeptCopy(QString::fromLatin1(name), QStringLiteral("Si.zdt"))) << name;
}

TEST(ReplaceFile, CopyGoesWhenTheCheckThrows)
{
    // The check runs out of memory: the exception reaches the caller, the file is as it
    // was, and no copy stays.
    for (const qsizetype size : {kSmall, kLarge}) {
        SCOPED_TRACE(size);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("IC.zdt"));
        const QByteArray old = patterned(size, 'a');
        writeBytes(target, old);
        EXPECT_THROW(replaceFileAtomic(target, patterned(size, 'A'), []() -> std::optional<FileIdentity> { throw std::bad_alloc(); }),
                     std::bad_alloc);
        EXPECT_TRUE(bytesOf(target) == old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("IC.zdt")}));
    }
}

// True while a descriptor of this process is open on the file of that device and inode.
bool descriptorOpenOn(dev_t device, ino_t inode)
{
    const QStringList fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System | QDir::NoDotAndDotDot);
    for (const QString& fd : fds) {
        struct stat info {};
        if (::stat(QFile::encodeName(QStringLiteral("/proc/self/fd/") + fd).constData(), &info) == 0 && info.st_dev == device
            && info.st_ino == inode)
            return true;
    }
    return false;
}

TEST(ReplaceFile, ReplacedLargeFileIsClosedAtOnceWhenNoThreadStarts)
{
    // The replaced file's last descriptor is closed on a thread of its own; where none can be
    // started (the starter says so, or throws as std::thread does), it is closed at once and
    // the store ends as usual.
    using Starter = bool (*)(std::function<void()>);
    const Starter refusing = [](std::function<void()>) { return false; };
    const Starter throwing = [](std::function<void()>) -> bool {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    };
    for (const Starter starter : {refusing, throwing}) {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("IC.zdt"));
        writeBytes(target, patterned(kLarge, 'a'));
        const struct stat old = statOf(target);
        const QByteArray ours = patterned(kLarge, 'A');
        setThreadStarter(starter);
        const auto restore = qScopeGuard([] { setThreadStarter(nullptr); });
        EXPECT_EQ(replaceFileAtomic(target, ours, [&] { return identifyFile(target); }), Replaced::Safe);
        EXPECT_TRUE(bytesOf(target) == ours);
        EXPECT_FALSE(descriptorOpenOn(old.st_dev, old.st_ino));
    }
}

TEST(ReplaceFile, ReadsFromTheCacheThatFailFallBackToPlainReads)
{
    // Telling what the cache holds may be refused however the system likes (no such call, a
    // filter): the bytes come from a plain read. EAGAIN is the cache holding none of them:
    // they come from the disk past it. A file half in the cache is read from both.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("IC.zdt"));
    const QByteArray bytes = patterned(kLarge, 'a');
    writeBytes(file, bytes);
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const int direct = openUncached(fd);
    const auto close = qScopeGuard([&] {
        failCachedReads(0);
        if (direct >= 0)
            ::close(direct);
        ::close(fd);
    });
    constexpr qint64 kPiece = qint64(512) << 10;
    std::unique_ptr<char, void (*)(void*)> buffer(static_cast<char*>(std::aligned_alloc(kUncachedAlign, kPiece)), std::free);
    ASSERT_TRUE(buffer);
    for (const int error : {0, ENOSYS, EPERM, EOPNOTSUPP, EINVAL, EIO, EAGAIN}) {
        SCOPED_TRACE(std::strerror(error));
        failCachedReads(error);
        // A piece inside the file, and the last one, which the file's end cuts short.
        const CachedPages cached(fd, kLarge);
        for (const qint64 at : {qint64(1) << 20, (kLarge / kPiece) * kPiece}) {
            const qint64 want = std::min(kPiece, kLarge - at);
            ASSERT_EQ(readCachedOrUncached(fd, direct, cached, buffer.get(), kPiece, at), want) << at;
            EXPECT_EQ(std::memcmp(buffer.get(), bytes.constData() + at, static_cast<size_t>(want)), 0) << at;
        }
        EXPECT_TRUE(fileMatchesStamp(file, stampFileKeeping(file, bytes)));
        // The first half of a piece in the cache, the rest not.
        ASSERT_EQ(::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED), 0);
        ASSERT_EQ(::pread(fd, buffer.get(), kPiece / 2, kPiece), kPiece / 2);
        ASSERT_EQ(readCachedOrUncached(fd, direct, CachedPages(fd, kLarge), buffer.get(), kPiece, kPiece), kPiece);
        EXPECT_EQ(std::memcmp(buffer.get(), bytes.constData() + kPiece, static_cast<size_t>(kPiece)), 0);
    }
}

// The pages of the file the cache holds, from a mapping of it (reading nothing).
qint64 pagesInCache(const QString& file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    EXPECT_EQ(::fstat(fd, &info), 0);
    const auto length = static_cast<size_t>(info.st_size);
    void* const map = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
    EXPECT_NE(map, MAP_FAILED);
    const long page = ::sysconf(_SC_PAGESIZE);
    std::vector<unsigned char> resident((length + static_cast<size_t>(page) - 1) / static_cast<size_t>(page));
    EXPECT_EQ(::mincore(map, length, resident.data()), 0);
    ::munmap(map, length);
    ::close(fd);
    return std::count_if(resident.begin(), resident.end(), [](unsigned char r) { return (r & 1) != 0; });
}

TEST(ReplaceFile, TheCheckOfALargeFileTheCacheLacksLeavesItOutOfTheCache)
{
    // A large file written past the cache is compared past it: the check reads each byte
    // once from the disk and brings none of the file into the cache (a read that must not
    // wait starts reading ahead into the cache where it misses).
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("IC.zdt"));
    const QByteArray bytes = patterned(kLarge, 'a');
    ASSERT_TRUE(writeFileAtomic(file, bytes));
    {
        const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        const int direct = openUncached(fd);
        if (direct >= 0)
            ::close(direct);
        ASSERT_EQ(::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED), 0);
        ::close(fd);
        if (direct < 0)
            GTEST_SKIP() << "the file system reads nothing past the cache";
    }
    const qint64 before = pagesInCache(file);
    EXPECT_TRUE(fileMatchesStamp(file, stampFileKeeping(file, bytes)));
    // The last partial block is read through the cache.
    EXPECT_LE(pagesInCache(file), before + 1);
}

} // namespace

// The data file behind a record list: what a read puts into the list, and when the file is
// rewritten from it or refused, with the reason the program tells.
#include "dbdata/recordfile.h"
#include "dbdata/pendingread.h"
#include "filebytes.h"
#include "platform/core/fileio.h"
#include "platform/core/recordstore.h"
#include "support/failingsave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using dbdata::ReadStatus;
using dbdata::RecordFile;
using dbdata::WriteFailure;

class RecordFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        list.setFieldCount(2);
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    platform::RecordStore list;
    RecordFile file{2};
};

TEST_F(RecordFileTest, ReadFillsTheListAndARewriteGivesTheSameBytes)
{
    const QByteArray bytes = "k1\tA\tx\r\n\tB\t\r\n";
    writeFile(path("a.zdt"), bytes);
    list.add(-1, QString(), QStringLiteral("old"));
    EXPECT_EQ(file.read(list, path("a.zdt"), false), ReadStatus::Ok);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.field(0, 1), QStringLiteral("x"));
    EXPECT_TRUE(list.hasKey(QStringLiteral("k1")));
    EXPECT_TRUE(file.write(list, path("a.zdt")));
    EXPECT_EQ(bytesOf(path("a.zdt")), bytes);
}

// A sorted list lays its lines out in its order; the rewrites that follow (each onto the
// bytes of the one before) write the list in that order, a changed record and all.
TEST_F(RecordFileTest, RewritesOfASortedListFollowEachOther)
{
    list.setSorted(true);
    for (const QByteArray& bytes : {QByteArray("\tC\tc\r\n\tA\ta\r\nk\tB\tb\r\n"), QByteArray("\tC\tc\n\tA\r\nk\tB\tb\t\r\n")}) {
        writeFile(path("a.zdt"), bytes);
        ASSERT_EQ(file.read(list, path("a.zdt"), false), ReadStatus::Ok);
        EXPECT_TRUE(file.write(list, path("a.zdt")));
        const QByteArray a = list.field(0, 1) == QStringLiteral("a") ? "\tA\ta\r\n" : "\tA\t\r\n";
        EXPECT_EQ(bytesOf(path("a.zdt")), a + "k\tB\tb\r\n\tC\tc\r\n");
        ASSERT_TRUE(list.setField(1, 1, QStringLiteral("bb")));
        EXPECT_TRUE(file.write(list, path("a.zdt")));
        list.add(-1, QString(), QStringLiteral("AB"));
        EXPECT_TRUE(file.write(list, path("a.zdt")));
        EXPECT_EQ(bytesOf(path("a.zdt")), a + "\tAB\t\r\nk\tB\tbb\r\n\tC\tc\r\n");
        list.remove(0);
        EXPECT_TRUE(file.write(list, path("a.zdt")));
        EXPECT_EQ(bytesOf(path("a.zdt")), "\tAB\t\r\nk\tB\tbb\r\n\tC\tc\r\n");
        EXPECT_EQ(list.field(1, 1), QStringLiteral("bb"));
    }
}

TEST_F(RecordFileTest, AKeyTheListHoldsEndsAnAppendingReadAndNoRewriteFollows)
{
    writeFile(path("a.zdt"), "\tA\r\nk1\tB\r\n\tC\r\n");
    list.add(-1, QStringLiteral("k1"), QStringLiteral("held"));
    EXPECT_EQ(file.read(list, path("a.zdt"), true), ReadStatus::LinesSkipped);
    EXPECT_EQ(list.count(), 2);
    EXPECT_FALSE(file.writable());
    EXPECT_FALSE(file.write(list, path("a.zdt")));
    EXPECT_EQ(file.lastFailure(), WriteFailure::NotLoaded);
    EXPECT_EQ(bytesOf(path("a.zdt")), QByteArray("\tA\r\nk1\tB\r\n\tC\r\n"));
}

TEST_F(RecordFileTest, AFileChangedSinceTheReadIsNotOverwritten)
{
    writeFile(path("a.zdt"), "\tA\r\n");
    ASSERT_EQ(file.read(list, path("a.zdt"), false), ReadStatus::Ok);
    writeFile(path("a.zdt"), "\tB\r\n\tC\r\n");
    EXPECT_FALSE(file.write(list, path("a.zdt")));
    EXPECT_EQ(file.lastFailure(), WriteFailure::ChangedOutside);
    EXPECT_EQ(bytesOf(path("a.zdt")), QByteArray("\tB\r\n\tC\r\n"));
    EXPECT_TRUE(file.writable());
}

TEST_F(RecordFileTest, AWriteThatCannotHappenIsAFailedWrite)
{
    writeFile(path("a.zdt"), "\tA\r\n");
    ASSERT_EQ(file.read(list, path("a.zdt"), false), ReadStatus::Ok);
    list.add(-1, QString(), QStringLiteral("B"));
    {
        testsupport::FailingSaveFiles failing(testsupport::FailingSaveFiles::kFailAtCommit);
        EXPECT_FALSE(file.write(list, path("a.zdt")));
        EXPECT_EQ(file.lastFailure(), WriteFailure::Failed);
    }
    EXPECT_EQ(bytesOf(path("a.zdt")), QByteArray("\tA\r\n"));
    EXPECT_TRUE(file.write(list, path("a.zdt")));
}

// Another program that holds the folder's lock past the wait is storing the file: the
// write is refused with that reason, and the file is theirs to finish.
TEST_F(RecordFileTest, AStoreThatFindsAnotherProgramStoringSaysSo)
{
    writeFile(path("a.zdt"), "\tA\r\n");
    ASSERT_EQ(file.read(list, path("a.zdt"), false), ReadStatus::Ok);
    list.add(-1, QString(), QStringLiteral("B"));
    {
        const platform::FolderLock other(path("a.zdt"));
        ASSERT_TRUE(other.held());
        EXPECT_FALSE(file.write(list, path("a.zdt")));
        EXPECT_EQ(file.lastFailure(), WriteFailure::Busy);
    }
    EXPECT_EQ(bytesOf(path("a.zdt")), QByteArray("\tA\r\n"));
    EXPECT_TRUE(file.write(list, path("a.zdt")));
}

TEST_F(RecordFileTest, TheRecordLayoutNotTheListsColumnsSaysHowManyFieldsARecordHas)
{
    // A list that shows no columns (no caption set ran) still takes every record whole.
    const QByteArray bytes = "k1\tA\tx\r\n\tB\ty\r\n";
    writeFile(path("a.zdt"), bytes);
    list.setFieldCount(0);
    EXPECT_EQ(file.read(list, path("a.zdt"), false), ReadStatus::Ok);
    EXPECT_EQ(list.count(), 2);
    EXPECT_TRUE(file.writable());
    EXPECT_TRUE(file.write(list, path("a.zdt")));
    EXPECT_EQ(bytesOf(path("a.zdt")), bytes);
}

// A read started ahead for a list that sorts hands over the records in the list's order:
// the list holds what it holds after a plain read (stable order, keys), and a rewrite
// writes that order.
TEST_F(RecordFileTest, AReadAheadForASortedListGivesTheListOfAPlainRead)
{
    writeFile(path("a.zdt"), "k1\tb\tx\r\n\tA\t1\r\n\tB\t2\r\n\ta\t3\r\n");
    list.setSorted(true);
    ASSERT_EQ(file.read(list, path("a.zdt"), false), ReadStatus::Ok);

    platform::RecordStore ahead;
    ahead.setFieldCount(2);
    ahead.setSorted(true);
    RecordFile aheadFile{2};
    dbdata::PendingRead pending(path("a.zdt"), 2, true);
    ASSERT_EQ(aheadFile.read(ahead, path("a.zdt"), false, &pending), ReadStatus::Ok);
    ASSERT_EQ(ahead.count(), 4);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(ahead.field(row, 0), list.field(row, 0)) << row;
        EXPECT_EQ(ahead.field(row, 1), list.field(row, 1)) << row;
    }
    EXPECT_EQ(ahead.field(0, 1), QStringLiteral("1"));
    EXPECT_TRUE(ahead.hasKey(QStringLiteral("k1")));
    EXPECT_TRUE(aheadFile.write(ahead, path("a.zdt")));
    EXPECT_EQ(bytesOf(path("a.zdt")), QByteArray("\tA\t1\r\n\ta\t3\r\nk1\tb\tx\r\n\tB\t2\r\n"));
}

} // namespace

namespace {

// Every folder flush fails, as on a disk that fails to take the rename's folder: the new
// file is in place, but not known to be safe.
struct FailingFolderFlush : platform::SaveFiles {
    FailingFolderFlush() { platform::setSaveFiles(this); }
    ~FailingFolderFlush() override { platform::setSaveFiles(nullptr); }
    FailingFolderFlush(const FailingFolderFlush&) = delete;
    FailingFolderFlush& operator=(const FailingFolderFlush&) = delete;
    bool write(int fd, const platform::TextPieces& bytes) override
    {
        for (size_t i = 0; i < bytes.count(); ++i) {
            if (!platform::writeAll(fd, bytes.piece(i).data(), bytes.piece(i).size()))
                return false;
        }
        return true;
    }
    bool syncFolder(int) override
    {
        ++flushes;
        return false;
    }
    int flushes = 0;
};

} // namespace

// A store whose folder flush fails after the rename wrote the file: it is told as written
// but not known to be safe, and the new stamp is kept, so the next store of the run goes
// ahead rather than being refused as changed outside.
TEST_F(RecordFileTest, AFailedFolderFlushIsToldAsNotYetSafeAndTheNextStoreGoesAhead)
{
    writeFile(path("a.zdt"), "\tA\ta\r\n");
    ASSERT_EQ(file.read(list, path("a.zdt"), false), ReadStatus::Ok);
    {
        FailingFolderFlush flush;
        ASSERT_TRUE(list.setField(0, 1, QStringLiteral("b")));
        EXPECT_FALSE(file.write(list, path("a.zdt")));
        EXPECT_EQ(flush.flushes, 1);
        EXPECT_EQ(file.lastFailure(), WriteFailure::NotFlushed);
        EXPECT_EQ(bytesOf(path("a.zdt")), "\tA\tb\r\n");
        EXPECT_EQ(platform::replaceFileAtomic(path("b.txt"), QByteArray("x")), platform::Replaced::NotFlushed);
        EXPECT_FALSE(platform::writeFileAtomic(path("b.txt"), QByteArray("y")));
        EXPECT_EQ(bytesOf(path("b.txt")), "y");
    }
    ASSERT_TRUE(list.setField(0, 1, QStringLiteral("c")));
    EXPECT_TRUE(file.write(list, path("a.zdt")));
    EXPECT_EQ(bytesOf(path("a.zdt")), "\tA\tc\r\n");
    EXPECT_EQ(platform::replaceFileAtomic(path("b.txt"), QByteArray("z")), platform::Replaced::Safe);
}

namespace {

// Writing the copy runs out of memory, as a store of a very large list can.
struct OutOfMemoryWhileWriting : platform::SaveFiles {
    OutOfMemoryWhileWriting() { platform::setSaveFiles(this); }
    ~OutOfMemoryWhileWriting() override { platform::setSaveFiles(nullptr); }
    OutOfMemoryWhileWriting(const OutOfMemoryWhileWriting&) = delete;
    OutOfMemoryWhileWriting& operator=(const OutOfMemoryWhileWriting&) = delete;
    bool write(int, const platform::TextPieces&) override { throw std::bad_alloc(); }
};

} // namespace

// A store that runs out of memory before the rename is a failed store, not the end of the
// program: the file keeps its bytes, no copy is left beside it, the list keeps the change,
// and the next store writes it.
TEST_F(RecordFileTest, AStoreThatRunsOutOfMemoryFailsAndLeavesTheFileAsItWas)
{
    writeFile(path("a.zdt"), "\tA\ta\r\n");
    ASSERT_EQ(file.read(list, path("a.zdt"), false), ReadStatus::Ok);
    ASSERT_TRUE(list.setField(0, 1, QStringLiteral("b")));
    {
        OutOfMemoryWhileWriting seam;
        EXPECT_FALSE(file.write(list, path("a.zdt")));
        EXPECT_EQ(file.lastFailure(), WriteFailure::Failed);
    }
    EXPECT_EQ(bytesOf(path("a.zdt")), "\tA\ta\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.zdt")});
    EXPECT_EQ(list.field(0, 1), QStringLiteral("b"));
    EXPECT_TRUE(file.write(list, path("a.zdt")));
    EXPECT_EQ(bytesOf(path("a.zdt")), "\tA\tb\r\n");
}

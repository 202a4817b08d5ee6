/*
 * Reads small data files into a RecordListModel, encodes the list again or rewrites the file, and
 * compares the bytes. A line holds a key and then the column values, parted by tabs, so the
 * helpers set up eleven columns to match the twelve-field lines they build. A table of cases fixes
 * how odd lines are read and what a rewrite makes of them. Later tests follow a FileStamp: the
 * read fills it, a successful rewrite renews it, and a rewrite is refused once the file no longer
 * matches it. The last test takes the list model alone, with its key and sorting rules.
 */
#include "dbcore/datafile.h"
#include "platform/gui/recordlist.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using dbcore::ReadStatus;

namespace {

// Eleven columns and the key make the twelve fields of a full line, so each encoded record has
// eleven tabs. With fewer columns, a line from fields12 would carry values without a field and
// stop the read.
void addReferenceColumns(platform::RecordListModel& m)
{
    for (int i = 0; i < 11; ++i)
        m.addColumn(QString::number(i), 375, true);
}

// Returns void because the ASSERT macros require it. A failed one leaves only this helper, and the
// calling test runs on. The file closes when f goes out of scope, so the next reader sees all the
// bytes.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The marker keeps a file that cannot be opened apart from an empty one: both would otherwise
// compare as no bytes.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The leading tab leaves the key empty, so lines built here can follow each other in one file
// without a key clash.
QByteArray fields12(const QByteArray& type) { return "\t" + type + "\tnpn\tNo\t45\t0,1\t0,5\t110\tt01\tTO92\tBC107\t0\r\n"; }

struct ReadCase {
    // Becomes the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    QByteArray file;
    // After an early stop, these are the records before the refused line.
    int records;
    ReadStatus status;
    QByteArray rewritten;   // what the writer gives back for what was read
};

class DataFileCases : public ::testing::TestWithParam<ReadCase> {};

TEST_P(DataFileCases, ReadThenRewrite)
{
    const ReadCase& c = GetParam();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Si.zdt"));
    {
        // The inner block closes the file, and so flushes it, before the reader opens it by name.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.file);
    }
    platform::RecordListModel list;
    addReferenceColumns(list);
    EXPECT_EQ(dbcore::readDataFile(list, file, false), c.status);
    EXPECT_EQ(list.count(), c.records);
    EXPECT_EQ(dbcore::encodeRecords(list), c.rewritten);
}

// Already in the writer's own form, with every field present and a CR LF end, so it comes back
// byte for byte.
const QByteArray kTwelve = fields12("BC547");

// CR LF, a lone LF and a lone CR each end one line, and a line end at the end of the file adds no
// record. In "\tA\n\r\tB\n" the LF ends A and the CR ends an empty line, which gives three
// records. Short lines are padded: two values after the key gain nine empty fields. A repeated key
// ends the read as an extra value does: of k, empty, k, empty only the first two lines are kept,
// though the fourth would fit.
INSTANTIATE_TEST_SUITE_P(
    Lines, DataFileCases,
    ::testing::Values(
        ReadCase{"empty_file", QByteArray(), 0, ReadStatus::Ok, QByteArray()},
        ReadCase{"full_record", kTwelve, 1, ReadStatus::Ok, kTwelve},
        ReadCase{"fewer_fields_padded", "\tBC547\tnpn\r\n", 1, ReadStatus::Ok, "\tBC547\tnpn\t\t\t\t\t\t\t\t\t\r\n"},
        ReadCase{"empty_extra_fields_dropped", "\tBC547\tnpn\tNo\t45\t0,1\t0,5\t110\tt01\tTO92\tBC107\t0\t\t\r\n", 1,
                 ReadStatus::Ok, kTwelve},
        // A value the record has no field for stops the read there, so no rewrite drops it.
        ReadCase{"extra_value_stops_read",
                 kTwelve + "\tBC548\tnpn\tNo\t45\t0,1\t0,5\t110\tt01\tTO92\tBC107\t0\t\tnote\r\n" + kTwelve, 1,
                 ReadStatus::StoppedEarly, kTwelve},
        ReadCase{"empty_line_is_empty_record", "\r\n", 1, ReadStatus::Ok, "\t\t\t\t\t\t\t\t\t\t\t\r\n"},
        ReadCase{"last_line_without_line_end", "\tBC547\tnpn\tNo\t45\t0,1\t0,5\t110\tt01\tTO92\tBC107\t0", 1,
                 ReadStatus::Ok, kTwelve},
        ReadCase{"lone_lf_splits", "\tA\nB\tnpn\r\n", 2, ReadStatus::Ok,
                 "\tA\t\t\t\t\t\t\t\t\t\t\r\nB\tnpn\t\t\t\t\t\t\t\t\t\t\r\n"},
        // A file saved by an editor on this platform: every record, rewritten with CR LF.
        ReadCase{"lf_only_file", "\tA\tnpn\n\tB\tpnp\n", 2, ReadStatus::Ok,
                 "\tA\tnpn\t\t\t\t\t\t\t\t\t\r\n\tB\tpnp\t\t\t\t\t\t\t\t\t\r\n"},
        ReadCase{"mixed_line_ends", "\tA\r\n\tB\n\tC\r\tD", 4, ReadStatus::Ok,
                 "\tA\t\t\t\t\t\t\t\t\t\t\r\n\tB\t\t\t\t\t\t\t\t\t\t\r\n\tC\t\t\t\t\t\t\t\t\t\t\r\n"
                 "\tD\t\t\t\t\t\t\t\t\t\t\r\n"},
        ReadCase{"lf_then_cr_is_two_line_ends", "\tA\n\r\tB\n", 3, ReadStatus::Ok,
                 "\tA\t\t\t\t\t\t\t\t\t\t\r\n\t\t\t\t\t\t\t\t\t\t\t\r\n\tB\t\t\t\t\t\t\t\t\t\t\r\n"},
        ReadCase{"lone_cr_splits", "\tA\rB\tnpn\r\n", 2, ReadStatus::Ok,
                 "\tA\t\t\t\t\t\t\t\t\t\t\r\nB\tnpn\t\t\t\t\t\t\t\t\t\t\r\n"},
        ReadCase{"key_kept_spaces_kept", "k1\t BC547 \tnpn\r\n", 1, ReadStatus::Ok, "k1\t BC547 \tnpn\t\t\t\t\t\t\t\t\t\r\n"},
        ReadCase{"ansi_bytes_round_trip", "\tB\xDC\x80\x81\x9D\xB5\r\n", 1, ReadStatus::Ok,
                 "\tB\xDC\x80\x81\x9D\xB5\t\t\t\t\t\t\t\t\t\t\r\n"},
        ReadCase{"repeated_key_stops_read", "k\tA\r\n\tB\r\nk\tC\r\n\tD\r\n", 2, ReadStatus::StoppedEarly,
                 "k\tA\t\t\t\t\t\t\t\t\t\t\r\n\tB\t\t\t\t\t\t\t\t\t\t\r\n"},
        ReadCase{"empty_keys_unlimited", "\tA\r\n\tA\r\n", 2, ReadStatus::Ok,
                 "\tA\t\t\t\t\t\t\t\t\t\t\r\n\tA\t\t\t\t\t\t\t\t\t\t\r\n"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// With no columns there is no field for any value, so the first line already counts as one with
// extra values and nothing is added.
TEST(DataFile, WithoutColumnsTheReadStopsAtTheFirstLine)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Si.zdt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kTwelve + kTwelve);
    // Here f stays in scope during the read, so it has to be closed by hand to get its bytes out
    // of the buffer.
    f.close();
    platform::RecordListModel list;
    EXPECT_EQ(dbcore::readDataFile(list, file, false), ReadStatus::StoppedEarly);
    EXPECT_EQ(list.count(), 0);
}

// A missing file reads as an empty one, with status Ok. The last argument decides what becomes of
// the records already in the list: true keeps X, false clears the list even though nothing
// replaces it.
TEST(DataFile, MissingFileGivesEmptyListAndAppendKeepsRecords)
{
    QTemporaryDir dir;
    platform::RecordListModel list;
    addReferenceColumns(list);
    list.add(-1, QString(), QStringLiteral("X"));
    EXPECT_EQ(dbcore::readDataFile(list, dir.filePath(QStringLiteral("none.zdt")), true), ReadStatus::Ok);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(dbcore::readDataFile(list, dir.filePath(QStringLiteral("none.zdt")), false), ReadStatus::Ok);
    EXPECT_EQ(list.count(), 0);
}

TEST(DataFile, FailedRewriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Dat"));
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/Si.zdt");
    writeFile(file, kTwelve);
    platform::RecordListModel list;
    addReferenceColumns(list);
    platform::FileStamp stamp;
    ASSERT_EQ(dbcore::readDataFile(list, file, false, &stamp), ReadStatus::Ok);
    list.add(-1, QString(), QStringLiteral("NEW"));
    // The disk fills up after a few bytes, or the commit fails.
    for (const qint64 bytesBeforeFailure : {qint64(10), testsupport::FailingSaveFiles::kFailAtCommit}) {
        // Lives for one pass of the loop, so saving works again for the rewrite after it.
        testsupport::FailingSaveFiles failing(bytesBeforeFailure);
        EXPECT_FALSE(dbcore::writeDataFile(list, file));
        EXPECT_EQ(dbcore::rewriteDataFile(list, file, stamp), dbcore::WriteStatus::Failed);
        EXPECT_EQ(bytesOf(file), kTwelve);
        // Hidden files are listed too, so a temporary file left behind under a dot name would
        // show.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("Si.zdt")}));
    }
    // The failed writes left the stamp as it was: the next rewrite goes through.
    EXPECT_EQ(dbcore::rewriteDataFile(list, file, stamp), dbcore::WriteStatus::Written);
    EXPECT_EQ(bytesOf(file), dbcore::encodeRecords(list));
    // A missing folder is a failure too, not a crash.
    EXPECT_FALSE(dbcore::writeDataFile(list, dir.filePath(QStringLiteral("nowhere/Si.zdt"))));
}

// The stamp ties the list to one state of the file. Each rewrite that is written must renew it, or
// the second of two rewrites in a row would take the first for a change from outside.
TEST(DataFile, RewriteOnlyWhileTheFileIsTheOneLastReadOrWritten)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Si.zdt"));
    writeFile(file, kTwelve);
    platform::RecordListModel list;
    addReferenceColumns(list);
    platform::FileStamp stamp;
    ASSERT_EQ(dbcore::readDataFile(list, file, false, &stamp), ReadStatus::Ok);

    // Our own rewrites follow each other.
    list.add(-1, QString(), QStringLiteral("A"));
    EXPECT_EQ(dbcore::rewriteDataFile(list, file, stamp), dbcore::WriteStatus::Written);
    list.add(-1, QString(), QStringLiteral("B"));
    EXPECT_EQ(dbcore::rewriteDataFile(list, file, stamp), dbcore::WriteStatus::Written);
    EXPECT_EQ(bytesOf(file), dbcore::encodeRecords(list));

    // A second instance (or an editor) writes the file: ours is refused, theirs stays,
    // and so on for every later try.
    const QByteArray theirs = kTwelve + fields12("OTHER");
    writeFile(file, theirs);
    list.add(-1, QString(), QStringLiteral("C"));
    EXPECT_EQ(dbcore::rewriteDataFile(list, file, stamp), dbcore::WriteStatus::ChangedOutside);
    // A refusal must not renew the stamp: if it did, this second try would pass and overwrite the
    // other program's records.
    EXPECT_EQ(dbcore::rewriteDataFile(list, file, stamp), dbcore::WriteStatus::ChangedOutside);
    EXPECT_EQ(bytesOf(file), theirs);
    // One record read plus A, B and C: the refused rewrites leave the list whole, so the user's
    // entries are still there.
    EXPECT_EQ(list.count(), 4);

    // Removed by someone else: not created again from an old list.
    ASSERT_TRUE(QFile::remove(file));
    EXPECT_EQ(dbcore::rewriteDataFile(list, file, stamp), dbcore::WriteStatus::ChangedOutside);
    EXPECT_FALSE(QFile::exists(file));
}

// The stamp also records that there was no file. That state allows the first rewrite to create
// one, but only while the name is still free.
TEST(DataFile, AFileMissingAtTheReadMayBeCreatedWhileStillMissing)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Si.zdt"));
    platform::RecordListModel list;
    addReferenceColumns(list);
    platform::FileStamp stamp;
    ASSERT_EQ(dbcore::readDataFile(list, file, false, &stamp), ReadStatus::Ok);
    list.add(-1, QString(), QStringLiteral("A"));
    EXPECT_EQ(dbcore::rewriteDataFile(list, file, stamp), dbcore::WriteStatus::Written);
    EXPECT_EQ(bytesOf(file), dbcore::encodeRecords(list));

    // Missing at the read, but created by someone else before the first rewrite.
    platform::RecordListModel other;
    addReferenceColumns(other);
    platform::FileStamp otherStamp;
    const QString second = dir.filePath(QStringLiteral("Ge.zdt"));
    ASSERT_EQ(dbcore::readDataFile(other, second, false, &otherStamp), ReadStatus::Ok);
    writeFile(second, kTwelve);
    other.add(-1, QString(), QStringLiteral("B"));
    // The list read from the missing file knows nothing of the record now there, so writing it
    // would lose that record.
    EXPECT_EQ(dbcore::rewriteDataFile(other, second, otherStamp), dbcore::WriteStatus::ChangedOutside);
    EXPECT_EQ(bytesOf(second), kTwelve);
}

TEST(DataFile, WriterWritesEveryRecordInListOrder)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Si.zdt"));
    platform::RecordListModel list;
    addReferenceColumns(list);
    // More than the old 16-bit limit of 32,766 records.
    for (int i = 0; i < 33000; ++i)
        list.add(-1, QString(), QStringLiteral("T%1").arg(i));
    ASSERT_TRUE(dbcore::writeDataFile(list, file));
    platform::RecordListModel back;
    addReferenceColumns(back);
    EXPECT_EQ(dbcore::readDataFile(back, file, false), ReadStatus::Ok);
    // An ASSERT, because the lookups below need index 32999 to exist.
    ASSERT_EQ(back.count(), 33000);
    EXPECT_EQ(back.text(0), QStringLiteral("T0"));
    EXPECT_EQ(back.text(32999), QStringLiteral("T32999"));
}

TEST(RecordList, KeysAreUniqueAndSortingKeepsOrder)
{
    platform::RecordListModel list;
    addReferenceColumns(list);
    EXPECT_GE(list.add(-1, QStringLiteral("k"), QStringLiteral("b")), 0);
    // A key already in use gives -1 and adds nothing; the empty key may repeat.
    EXPECT_EQ(list.add(-1, QStringLiteral("k"), QStringLiteral("c")), -1);
    EXPECT_GE(list.add(-1, QString(), QStringLiteral("a")), 0);
    // Index 0 inserts at the front while the list is unsorted, so the order is now C, b, a.
    EXPECT_GE(list.add(0, QString(), QStringLiteral("C")), 0);
    EXPECT_EQ(list.text(0), QStringLiteral("C"));
    list.setSorted(true);
    // Sorting ignores case: a, b, C. By character code, C would come first.
    EXPECT_EQ(list.text(0), QStringLiteral("a"));
    EXPECT_EQ(list.text(1), QStringLiteral("b"));
    EXPECT_EQ(list.text(2), QStringLiteral("C"));
    // In a sorted list the asked index 0 gives way to the sort order: a, b, B2, C.
    list.add(0, QString(), QStringLiteral("B2"));
    EXPECT_EQ(list.text(2), QStringLiteral("B2"));
    // Index 1 is b, the record that holds the key k.
    list.remove(1);
    EXPECT_GE(list.add(-1, QStringLiteral("k"), QStringLiteral("again")), 0);   // key free again
}

} // namespace

// The bytes a store writes: a line read as this program writes it goes out as it was read,
// a line the reader shaped (padded fields, dropped empty ones, another line end) goes out
// in the written form, and a changed or new record is written from its fields; a second
// store over the first one's bytes gives the same file again.

#include "dbdata/datafile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using dbdata::ReadStatus;
using dbdata::Record;
using Records = std::vector<Record>;

namespace {

constexpr int kFields = 3;

struct StoreCase {
    const char* name;
    QByteArray file;
    std::function<void(Records&)> change;
    QByteArray stored;
};

class StoredLines : public testing::TestWithParam<StoreCase> {};

TEST_P(StoredLines, AreTheLinesAsReadOrWrittenAnew)
{
    const StoreCase& c = GetParam();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("IC.zdt"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(c.file), c.file.size());
    }
    Records list;
    platform::FileStamp stamp;
    ASSERT_EQ(dbdata::readDataFile(file, kFields, list, &stamp), ReadStatus::Ok);
    c.change(list);
    ASSERT_EQ(dbdata::rewriteDataFile(list, kFields, file, stamp), dbdata::WriteStatus::Written);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), c.stored);
    written.close();
    // The records now lie in the bytes written: stored again unchanged, they give them back,
    // and the writer of a whole text agrees.
    EXPECT_EQ(dbdata::encodeRecords(list, kFields), c.stored);
    ASSERT_EQ(dbdata::rewriteDataFile(list, kFields, file, stamp), dbdata::WriteStatus::Written);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), c.stored);
}

void unchanged(Records&) {}

const QByteArray kA = "\tA\tDIP8\t1\r\n";
const QByteArray kB = "k\tB\xE4\x80\x81\tSO8\t\r\n";   // a key, code page bytes, an empty last field
const QByteArray kC = "\tC\t\t7\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredLines,
    testing::Values(
        StoreCase{"as_written_unchanged", kA + kB + kC, unchanged, kA + kB + kC},
        StoreCase{"one_field_changed", kA + kB + kC,
                  [](Records& r) { r[1].fields.set(2, QStringLiteral("12")); },
                  kA + "k\tB\xE4\x80\x81\tSO8\t12\r\n" + kC},
        StoreCase{"changed_to_the_same_text", kA + kB + kC,
                  [](Records& r) { r[0].fields.set(1, QStringLiteral("DIP8")); }, kA + kB + kC},
        StoreCase{"record_removed", kA + kB + kC, [](Records& r) { r.erase(r.begin() + 1); }, kA + kC},
        StoreCase{"record_inserted", kA + kB + kC,
                  [](Records& r) { r.insert(r.begin() + 1, Record{QString(), {QStringLiteral("AB"), QString(), QStringLiteral("3")}}); },
                  kA + "\tAB\t\t3\r\n" + kB + kC},
        // Lines the reader shaped are written in the written form, never as read.
        StoreCase{"fewer_fields_padded", kA + "\tB\r\n" + kC, unchanged, kA + "\tB\t\t\r\n" + kC},
        StoreCase{"empty_extra_fields_dropped", kA + "\tB\tSO8\t2\t\t\r\n" + kC, unchanged, kA + "\tB\tSO8\t2\r\n" + kC},
        StoreCase{"lf_line_end", kA + "\tB\tSO8\t2\n" + kC, unchanged, kA + "\tB\tSO8\t2\r\n" + kC},
        StoreCase{"lone_cr_line_end", kA + "\tB\tSO8\t2\r" + kC, unchanged, kA + "\tB\tSO8\t2\r\n" + kC},
        StoreCase{"last_line_without_line_end", kA + "\tC\t\t7", unchanged, kA + kC},
        StoreCase{"shaped_file_one_field_changed", "\tA\n\tB\tSO8\r\n",
                  [](Records& r) { r[1].fields.set(0, QStringLiteral("B2")); }, "\tA\t\t\r\n\tB2\tSO8\t\r\n"}),
    [](const testing::TestParamInfo<StoreCase>& info) { return std::string(info.param.name); });

} // namespace

#include "platform/core/recordstore.h"

namespace {

// A list read from a file, sorted or not, takes the records a user adds without moving its
// items into new memory (for a large list, a page fault for each page of it).
TEST(ReadList, TakesAddedRecordsWithoutMovingItsItems)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("IC.zdt"));
    QByteArray bytes;
    for (int i = 0; i < 5000; ++i)
        bytes += "\tT" + QByteArray::number((i * 7919) % 5000) + "\tDIP8\t1\r\n";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    for (const bool sorted : {false, true}) {
        Records read;
        ASSERT_EQ(dbdata::readDataFile(file, kFields, read), ReadStatus::Ok);
        platform::RecordStore list;
        list.setFieldCount(kFields);
        ASSERT_EQ(list.append(std::move(read)), 5000);
        list.setSorted(sorted);
        const platform::ListItem* const items = list.items().data();
        for (int i = 0; i < 20; ++i)
            ASSERT_GE(list.add(0, QString(), QStringLiteral("NEW%1").arg(i)), 0);
        EXPECT_EQ(list.items().data(), items) << (sorted ? "sorted" : "as read");
        EXPECT_EQ(list.count(), 5020);
    }
}

} // namespace

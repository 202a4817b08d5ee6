#include "dbcore/datafile.h"
#include "platform/gui/recordlist.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using dbcore::ReadStatus;

namespace {

void addReferenceColumns(platform::RecordListModel& m)
{
    for (int i = 0; i < 11; ++i)
        m.addColumn(QString::number(i), 375, true);
}

QByteArray fields12(const QByteArray& type) { return "\t" + type + "\tnpn\tNo\t45\t0,1\t0,5\t110\tt01\tTO92\tBC107\t0\r\n"; }

struct ReadCase {
    const char* name;
    QByteArray file;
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

const QByteArray kTwelve = fields12("BC547");

INSTANTIATE_TEST_SUITE_P(
    Lines, DataFileCases,
    ::testing::Values(
        ReadCase{"empty_file", QByteArray(), 0, ReadStatus::Ok, QByteArray()},
        ReadCase{"full_record", kTwelve, 1, ReadStatus::Ok, kTwelve},
        ReadCase{"fewer_fields_padded", "\tBC547\tnpn\r\n", 1, ReadStatus::Ok, "\tBC547\tnpn\t\t\t\t\t\t\t\t\t\r\n"},
        ReadCase{"extra_fields_dropped", "\tBC547\tnpn\tNo\t45\t0,1\t0,5\t110\tt01\tTO92\tBC107\t0\tx\ty\r\n", 1,
                 ReadStatus::Ok, kTwelve},
        ReadCase{"empty_line_is_empty_record", "\r\n", 1, ReadStatus::Ok, "\t\t\t\t\t\t\t\t\t\t\t\r\n"},
        ReadCase{"last_line_without_line_end", "\tBC547\tnpn\tNo\t45\t0,1\t0,5\t110\tt01\tTO92\tBC107\t0", 1,
                 ReadStatus::Ok, kTwelve},
        ReadCase{"lone_lf_stays_in_value", "\tA\nB\tnpn\r\n", 1, ReadStatus::Ok, "\tA\nB\tnpn\t\t\t\t\t\t\t\t\t\r\n"},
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

TEST(DataFile, WithoutColumnsTheReadStopsAtTheFirstLine)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Si.zdt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kTwelve + kTwelve);
    f.close();
    platform::RecordListModel list;
    EXPECT_EQ(dbcore::readDataFile(list, file, false), ReadStatus::StoppedEarly);
    EXPECT_EQ(list.count(), 0);
}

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
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kTwelve);
    }
    platform::RecordListModel list;
    addReferenceColumns(list);
    list.add(-1, QString(), QStringLiteral("NEW"));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool wrote = dbcore::writeDataFile(list, file);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A missing folder is a failure too, not a crash.
    EXPECT_FALSE(dbcore::writeDataFile(list, dir.filePath(QStringLiteral("nowhere/Si.zdt"))));
    if (wrote)
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kTwelve);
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
    ASSERT_EQ(back.count(), 33000);
    EXPECT_EQ(back.text(0), QStringLiteral("T0"));
    EXPECT_EQ(back.text(32999), QStringLiteral("T32999"));
}

TEST(RecordList, KeysAreUniqueAndSortingKeepsOrder)
{
    platform::RecordListModel list;
    addReferenceColumns(list);
    EXPECT_GE(list.add(-1, QStringLiteral("k"), QStringLiteral("b")), 0);
    EXPECT_EQ(list.add(-1, QStringLiteral("k"), QStringLiteral("c")), -1);
    EXPECT_GE(list.add(-1, QString(), QStringLiteral("a")), 0);
    EXPECT_GE(list.add(0, QString(), QStringLiteral("C")), 0);
    EXPECT_EQ(list.text(0), QStringLiteral("C"));
    list.setSorted(true);
    EXPECT_EQ(list.text(0), QStringLiteral("a"));
    EXPECT_EQ(list.text(1), QStringLiteral("b"));
    EXPECT_EQ(list.text(2), QStringLiteral("C"));
    list.add(0, QString(), QStringLiteral("B2"));
    EXPECT_EQ(list.text(2), QStringLiteral("B2"));
    list.remove(1);
    EXPECT_GE(list.add(-1, QStringLiteral("k"), QStringLiteral("again")), 0);   // key free again
}

} // namespace

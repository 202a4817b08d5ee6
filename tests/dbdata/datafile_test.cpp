#include "dbdata/criteria.h"
#include "dbdata/datafile.h"
#include "dbdata/pendingread.h"
#include "filebytes.h"
#include "platform/core/uncachedio.h"
#include "support/failingsave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <latch>
#include <limits>
#include <thread>

#include <sys/stat.h>

using dbdata::ReadStatus;
using dbdata::Record;
using Records = std::vector<Record>;

namespace {

// The fields of the reference layout: the type and ten more.
constexpr int kFields = 11;

Record typed(const QString& type) { return Record{QString(), {type}}; }

// Rewrites the file as a program does, over a stamp of what the file holds now (a missing
// file, a FIFO or a folder counts as missing); true when it was written.
bool rewriteAsFound(const Records& list, const QString& file)
{
    platform::FileStamp stamp;
    QFile found(file);
    if (QFileInfo(file).isFile() && found.open(QIODevice::ReadOnly))
        stamp = platform::stampFile(file, found.readAll());
    return dbdata::rewriteDataFile(std::span<const Record>(list), kFields, file, stamp) == dbdata::WriteStatus::Written;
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
    Records list;
    EXPECT_EQ(dbdata::readDataFile(file, kFields, list), c.status);
    EXPECT_EQ(list.size(), static_cast<size_t>(c.records));
    EXPECT_EQ(dbdata::encodeRecords(list, kFields), c.rewritten);

    // Cut into any number of pieces read side by side, the bytes give the same records:
    // every cut lands on a line start (also between CR and LF), and a repeated key or an
    // extra value in a later piece still skips just its line.
    for (int pieces = 2; pieces <= c.file.size(); ++pieces) {
        Records cut;
        EXPECT_EQ(dbdata::readRecords(c.file, kFields, cut, pieces), c.status) << pieces << " pieces";
        EXPECT_EQ(dbdata::encodeRecords(cut, kFields), c.rewritten) << pieces << " pieces";
    }
}

const QByteArray kTwelve = fields12("BC547");

INSTANTIATE_TEST_SUITE_P(
    Lines, DataFileCases,
    ::testing::Values(
        ReadCase{"empty_file", QByteArray(), 0, ReadStatus::Ok, QByteArray()},
        ReadCase{"full_record", kTwelve, 1, ReadStatus::Ok, kTwelve},
        ReadCase{"fewer_fields_padded", "\tBC547\tnpn\r\n", 1, ReadStatus::Ok, "\tBC547\tnpn\t\t\t\t\t\t\t\t\t\r\n"},
        ReadCase{"empty_extra_fields_dropped", "\tBC547\tnpn\tNo\t45\t0,1\t0,5\t110\tt01\tTO92\tBC107\t0\t\t\r\n", 1,
                 ReadStatus::Ok, kTwelve},
        // A line with a value the record has no field for is skipped (and the file then
        // never rewritten, so nothing drops it); the lines after it are read.
        ReadCase{"extra_value_skips_its_line",
                 kTwelve + "\tBC548\tnpn\tNo\t45\t0,1\t0,5\t110\tt01\tTO92\tBC107\t0\t\tnote\r\n" + kTwelve, 2,
                 ReadStatus::LinesSkipped, kTwelve + kTwelve},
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
        ReadCase{"repeated_key_line_skipped", "k\tA\r\n\tB\r\nk\tC\r\n\tD\r\n", 3, ReadStatus::LinesSkipped,
                 "k\tA\t\t\t\t\t\t\t\t\t\t\r\n\tB\t\t\t\t\t\t\t\t\t\t\r\n\tD\t\t\t\t\t\t\t\t\t\t\r\n"},
        ReadCase{"extra_value_line_skipped", "\tA\r\n\tB\t\t\t\t\t\t\t\t\t\t\tx\r\n\tC\r\n", 2, ReadStatus::LinesSkipped,
                 "\tA\t\t\t\t\t\t\t\t\t\t\r\n\tC\t\t\t\t\t\t\t\t\t\t\r\n"},
        ReadCase{"empty_keys_unlimited", "\tA\r\n\tA\r\n", 2, ReadStatus::Ok,
                 "\tA\t\t\t\t\t\t\t\t\t\t\r\n\tA\t\t\t\t\t\t\t\t\t\t\r\n"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// Every byte beyond ASCII reads as its Windows-1252 character (the undefined 0x81, 0x8D,
// 0x8F, 0x90 and 0x9D as the control character of their own value), is shown and found
// as that character, in upper or lower case, and is written back as the same byte.
TEST(DataFile, EveryHighByteIsReadShownFoundAndWrittenBackAsItsCharacter)
{
    struct EdgeByte {
        unsigned char byte;
        char16_t shown;
        char16_t otherCase;   // the same letter in the other case; 0 when none is found
    };
    const EdgeByte cases[] = {
        {0x80, 0x20AC, 0},      {0x81, 0x0081, 0},      {0x82, 0x201A, 0},      {0x83, 0x0192, 0},
        {0x8A, 0x0160, 0x0161}, {0x8C, 0x0152, 0x0153}, {0x8D, 0x008D, 0},      {0x8E, 0x017D, 0x017E},
        {0x8F, 0x008F, 0},      {0x90, 0x0090, 0},      {0x96, 0x2013, 0},      {0x9A, 0x0161, 0x0160},
        {0x9C, 0x0153, 0x0152}, {0x9D, 0x009D, 0},      {0x9E, 0x017E, 0x017D}, {0x9F, 0x0178, 0x00FF},
        {0xA0, 0x00A0, 0},      {0xB5, 0x00B5, 0},      {0xC4, 0x00C4, 0x00E4}, {0xDF, 0x00DF, 0},
        {0xFF, 0x00FF, 0x0178},
    };
    QByteArray file;
    for (const EdgeByte& c : cases)
        file += "\tA" + QByteArray(1, char(c.byte)) + "z\tnpn\r\n";
    Records list;
    ASSERT_EQ(dbdata::readRecords(file, kFields, list), ReadStatus::Ok);
    ASSERT_EQ(list.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const EdgeByte& c = cases[i];
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << int(c.byte));
        const QString shown = QStringLiteral("A") + QChar(c.shown) + QStringLiteral("z");
        EXPECT_EQ(list[i].fields[0].toString(), shown);
        EXPECT_TRUE(list[i].fields[0].equals(shown));
        // Found by the character itself, by its other case, and by an exact criterion.
        EXPECT_TRUE(platform::AnsiTerm(QString(QChar(c.shown))).foundIn(list[i].fields[0].bytes()));
        if (c.otherCase) {
            EXPECT_TRUE(platform::AnsiTerm(QString(QChar(c.otherCase))).foundIn(list[i].fields[0].bytes()));
        }
        EXPECT_TRUE(dbdata::Criterion::text(0, shown).matches(list[i].fields[0]));
        // Stored from its shown text, the record gives the file's bytes again.
        list[i].fields.set(0, shown);
    }
    EXPECT_EQ(dbdata::encodeRecords(list, 2), file);
}

// A file of some megabytes is read in pieces on threads of their own, straight into the
// buffer of its text: the records, the lines skipped and the stamp are those of a read in
// one piece.
TEST(DataFile, LargeFileReadInPiecesGivesTheRecordsOfOneRead)
{
    QByteArray bytes;
    for (int i = 0; i < 60000; ++i) {
        bytes += i % 1000 == 0 ? "k" + QByteArray::number(i) : QByteArray();
        bytes += fields12("T\xDC" + QByteArray::number(i));
        if (i % 7 == 0)
            bytes.chop(2), bytes += '\n';  // line ends as mixed as an edited file
    }
    ASSERT_GT(bytes.size(), 2 << 20);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Si.zdt"));
    writeFile(file, bytes);

    Records whole, read;
    ASSERT_EQ(dbdata::readRecords(bytes, kFields, whole, 1), ReadStatus::Ok);
    ASSERT_EQ(whole.size(), 60000u);
    platform::FileStamp stamp;
    ASSERT_EQ(dbdata::readDataFile(file, kFields, read, &stamp), ReadStatus::Ok);
    ASSERT_EQ(read.size(), whole.size());
    EXPECT_EQ(dbdata::encodeRecords(read, kFields), dbdata::encodeRecords(whole, kFields));
    EXPECT_EQ(read[59999].key(), QString());
    EXPECT_EQ(read[59000].key(), QStringLiteral("k59000"));
    EXPECT_EQ(read[59999].fields[0], QStringLiteral("T\u00DC59999"));
    EXPECT_TRUE(testsupport::fileMatchesStamp(file, stamp));

    // A repeated key near the end: the records before it stay.
    writeFile(file, bytes + "k5000" + kTwelve + kTwelve);
    read.clear();
    std::vector<qint64> skipped;
    EXPECT_EQ(dbdata::readDataFile(file, kFields, read, nullptr, &skipped), ReadStatus::LinesSkipped);
    EXPECT_EQ(read.size(), 60001u);
    EXPECT_EQ(skipped, std::vector<qint64>{60001});
    // A value beyond the fields in the middle: the records before its line stay.
    QByteArray extra = bytes;
    const qsizetype middle = extra.indexOf("\tT\xDC" "30000\t");
    ASSERT_GT(middle, 0);
    extra.insert(extra.indexOf('\r', middle), "\tnote");
    writeFile(file, extra);
    read.clear();
    skipped.clear();
    EXPECT_EQ(dbdata::readDataFile(file, kFields, read, nullptr, &skipped), ReadStatus::LinesSkipped);
    EXPECT_EQ(read.size(), 59999u);
    EXPECT_EQ(skipped, std::vector<qint64>{30001});
    EXPECT_EQ(read[30000].fields[0], QStringLiteral("T\u00DC30001"));
}

TEST(DataFile, ReadStartedAheadServesTheSameFileOnce)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Si.zdt"));
    writeFile(file, "\tBC547\r\n\tBC548\r\n");
    dbdata::PendingRead ahead(file, kFields);

    Records list;
    platform::FileStamp stamp;
    EXPECT_EQ(ahead.take(file, kFields, list, &stamp), ReadStatus::Ok);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].fields[0], QStringLiteral("BC548"));
    // Its stamp is the file's: our own rewrite goes through.
    list.push_back(typed(QStringLiteral("A")));
    EXPECT_EQ(dbdata::rewriteDataFile(list, kFields, file, stamp), dbdata::WriteStatus::Written);

    // Taken again, or for other fields or another file, it reads the file as it is now.
    Records again;
    EXPECT_EQ(ahead.take(file, kFields, again, nullptr), ReadStatus::Ok);
    EXPECT_EQ(again.size(), 3u);
    dbdata::PendingRead other(file, kFields);
    Records fewer;
    EXPECT_EQ(other.take(file, 1, fewer, nullptr), ReadStatus::Ok);
    ASSERT_EQ(fewer.size(), 3u);
    EXPECT_EQ(fewer[0].fields.size(), 1u);
    // Into a list that holds records already, their keys count.
    dbdata::PendingRead third(file, kFields);
    Records given{typed(QStringLiteral("X"))};
    EXPECT_EQ(third.take(file, kFields, given, nullptr), ReadStatus::Ok);
    EXPECT_EQ(given.size(), 4u);

    // One never taken waits for its thread when it goes.
    { dbdata::PendingRead unused(dir.filePath(QStringLiteral("none.zdt")), kFields); }
}

TEST(DataFile, WithoutColumnsTheReadStopsAtTheFirstLine)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Si.zdt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kTwelve + kTwelve);
    f.close();
    Records list;
    EXPECT_EQ(dbdata::readDataFile(file, 0, list), ReadStatus::LinesSkipped);
    EXPECT_TRUE(list.empty());
}

TEST(DataFile, MissingFileAddsNothingAndRecordsAppendToThoseGiven)
{
    QTemporaryDir dir;
    Records list{typed(QStringLiteral("X"))};
    EXPECT_EQ(dbdata::readDataFile(dir.filePath(QStringLiteral("none.zdt")), kFields, list), ReadStatus::Ok);
    EXPECT_EQ(list.size(), 1u);

    // The keys of the records given count: a line that repeats one is skipped.
    const QString file = dir.filePath(QStringLiteral("Si.zdt"));
    writeFile(file, "a\tA\r\n\tB\r\nk\tC\r\n\tD\r\n");
    list = {Record{QStringLiteral("k"), {QStringLiteral("K")}}};
    EXPECT_EQ(dbdata::readDataFile(file, kFields, list), ReadStatus::LinesSkipped);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[3].fields[0], QStringLiteral("D"));
    EXPECT_EQ(list[2].fields[0], QStringLiteral("B"));
    EXPECT_EQ(list[2].fields.size(), static_cast<size_t>(kFields));
}

TEST(DataFile, UnreadableFileIsAReadError)
{
    QTemporaryDir dir;
    Records list;
    // A folder of that name exists but is no file: nothing to read, nothing lost.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Si.zdt")));
    EXPECT_EQ(dbdata::readDataFile(dir.filePath(QStringLiteral("Si.zdt")), kFields, list), ReadStatus::Ok);
    const QString file = dir.filePath(QStringLiteral("Ge.zdt"));
    writeFile(file, kTwelve);
    QFile::setPermissions(file, QFileDevice::Permissions());
    if (QFile(file).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "the file stays readable for this user";
    EXPECT_EQ(dbdata::readDataFile(file, kFields, list), ReadStatus::ReadError);
    EXPECT_TRUE(list.empty());
}

// A data file that cannot be read tells why, as the system words it; nothing to read (a
// missing file, a folder at its name) is no read error and has no reason. The system's
// faults come through the seams, whatever the rights of the user running the tests; the
// read ahead tells the same.
TEST(DataFile, AReadErrorTellsTheSystemsReason)
{
    struct Case {
        const char* name;
        bool file;           // a data file at the name (else nothing, or a folder)
        bool folder;
        qint64 size;         // the file's size when larger than its records (a sparse file)
        int openFault;       // failDataFileOpens
        int allocationFault; // failReadAllocation
        ReadStatus status;
        int error;
    };
    const qint64 beyondOffsets = qint64(std::numeric_limits<quint32>::max()) + 1;
    const Case cases[] = {
        {"whole_file", true, false, 0, 0, 0, ReadStatus::Ok, 0},
        {"missing", false, false, 0, 0, 0, ReadStatus::Ok, 0},
        {"folder_at_the_name", false, true, 0, 0, 0, ReadStatus::Ok, 0},
        {"no_read_permission", true, false, 0, EACCES, 0, ReadStatus::ReadError, EACCES},
        {"folder_put_at_the_name_after_the_look", true, false, 0, EISDIR, 0, ReadStatus::ReadError, EISDIR},
        {"disk_fails", true, false, 0, EIO, 0, ReadStatus::ReadError, EIO},
        {"memory_short", true, false, 0, 0, 1, ReadStatus::ReadError, ENOMEM},
        {"beyond_what_the_records_can_place", true, false, beyondOffsets, 0, 0, ReadStatus::ReadError, EFBIG},
    };
    const auto restore = qScopeGuard([] {
        dbdata::failDataFileOpens(0);
        dbdata::failReadAllocation(0);
    });
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Si.zdt"));
        if (c.file)
            writeFile(file, kTwelve);
        if (c.folder) {
            ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Si.zdt"))) << c.name;
        }
        if (c.size > 0) {
            ASSERT_TRUE(QFile::resize(file, c.size)) << c.name;
        }
        for (const bool ahead : {false, true}) {
            dbdata::failDataFileOpens(c.openFault);
            dbdata::failReadAllocation(c.allocationFault);
            Records list;
            int error = -1;
            if (ahead) {
                dbdata::PendingRead read(file, kFields);
                EXPECT_EQ(read.take(file, kFields, list, nullptr, nullptr, &error), c.status) << c.name;
            } else {
                EXPECT_EQ(dbdata::readDataFile(file, kFields, list, nullptr, nullptr, &error), c.status) << c.name;
            }
            EXPECT_EQ(error, c.error) << c.name << (ahead ? " ahead" : "");
            EXPECT_EQ(list.size(), c.status == ReadStatus::Ok && c.file ? 1u : 0u) << c.name;
        }
    }
}

TEST(DataFile, FailedRewriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Dat"));
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/Si.zdt");
    writeFile(file, kTwelve);
    Records list;
    platform::FileStamp stamp;
    ASSERT_EQ(dbdata::readDataFile(file, kFields, list, &stamp), ReadStatus::Ok);
    list.push_back(typed(QStringLiteral("NEW")));
    // The disk fills up after a few bytes, or the commit fails.
    for (const qint64 bytesBeforeFailure : {qint64(10), testsupport::FailingSaveFiles::kFailAtCommit}) {
        testsupport::FailingSaveFiles failing(bytesBeforeFailure);
        EXPECT_EQ(dbdata::rewriteDataFile(list, kFields, file, stamp), dbdata::WriteStatus::Failed);
        EXPECT_EQ(bytesOf(file), kTwelve);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("Si.zdt")}));
    }
    // The failed writes left the stamp as it was: the next rewrite goes through.
    EXPECT_EQ(dbdata::rewriteDataFile(list, kFields, file, stamp), dbdata::WriteStatus::Written);
    EXPECT_EQ(bytesOf(file), dbdata::encodeRecords(list, kFields));
    // A missing folder is a failure too, not a crash.
    platform::FileStamp missing;
    EXPECT_EQ(dbdata::rewriteDataFile(list, kFields, dir.filePath(QStringLiteral("nowhere/Si.zdt")), missing),
              dbdata::WriteStatus::Failed);
}

// One change to a list between two rewrites: remove the record at row (when set), then
// insert one built from values at row, or set one field of the record at row.
struct StoreStep {
    enum Kind { Insert, Remove, Edit } kind;
    int row;
    QString value;
};

struct StoreRun {
    const char* name;
    QByteArray file;
    std::vector<StoreStep> steps;
    bool readsBack = true;   // false where a value holds a TAB: the file then has a line too long
};

// The fields of each record, for comparing lists whatever holds their bytes.
std::vector<QStringList> fieldsOf(const Records& list)
{
    std::vector<QStringList> out;
    for (const Record& r : list) {
        QStringList fields{r.key()};
        for (size_t k = 0; k < r.fields.size(); ++k)
            fields.append(r.fields[k].toString());
        out.push_back(fields);
    }
    return out;
}

class StoreRuns : public ::testing::TestWithParam<StoreRun> {};

// Rewrite after rewrite, each change applied both to the list that is rewritten (whose
// records move onto the bytes written) and to a copy built from values: the file always
// holds the copy's lines, the records keep their fields, and reading the file gives them.
TEST_P(StoreRuns, EveryRewriteWritesTheListAsItIs)
{
    const StoreRun& run = GetParam();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Si.zdt"));
    writeFile(file, run.file);
    Records list;
    platform::FileStamp stamp;
    ASSERT_EQ(dbdata::readDataFile(file, kFields, list, &stamp), ReadStatus::Ok);
    Records copy;
    for (const QStringList& fields : fieldsOf(list))
        copy.push_back(Record{fields.front(), platform::FieldList{}});
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t k = 0; k < list[i].fields.size(); ++k)
            copy[i].fields.set(k, list[i].fields[k].toString());
    auto apply = [](Records& records, const StoreStep& step) {
        const auto at = records.begin() + step.row;
        switch (step.kind) {
        case StoreStep::Insert:
            records.insert(at, Record{QString(), {step.value, QStringLiteral("npn"), QString(), QStringLiteral("45")}});
            break;
        case StoreStep::Remove:
            records.erase(at);
            break;
        case StoreStep::Edit:
            at->fields.set(3, step.value);
            break;
        }
    };
    for (size_t i = 0; i <= run.steps.size(); ++i) {
        ASSERT_EQ(dbdata::rewriteDataFile(list, kFields, file, stamp), dbdata::WriteStatus::Written) << i;
        EXPECT_EQ(bytesOf(file), dbdata::encodeRecords(std::span<const Record>(copy), kFields)) << "after step " << i;
        EXPECT_EQ(fieldsOf(list), fieldsOf(copy)) << "after step " << i;
        Records again;
        if (run.readsBack) {
            ASSERT_EQ(dbdata::readDataFile(file, kFields, again), ReadStatus::Ok);
            EXPECT_EQ(dbdata::encodeRecords(std::span<const Record>(again), kFields), bytesOf(file)) << i;
        }
        if (i < run.steps.size()) {
            apply(list, run.steps[i]);
            apply(copy, run.steps[i]);
        }
    }
}

const QByteArray kThree = fields12("A") + fields12("B") + fields12("C");

// Forty records, and edits of every other one of them: each edit splits the lines kept as
// written, until the pieces are too many and a rewrite writes one new text.
QByteArray forty()
{
    QByteArray file;
    for (int i = 0; i < 40; ++i)
        file += fields12("T" + QByteArray::number(10 + i));
    return file;
}
std::vector<StoreStep> scatteredEdits()
{
    std::vector<StoreStep> steps;
    for (int row = 1; row < 30; row += 2)
        steps.push_back({StoreStep::Edit, row, QString::number(row)});
    steps.push_back({StoreStep::Insert, 0, QStringLiteral("A")});
    steps.push_back({StoreStep::Remove, 20, {}});
    steps.push_back({StoreStep::Edit, 39, QStringLiteral("last")});
    return steps;
}

INSTANTIATE_TEST_SUITE_P(
    DataFile, StoreRuns,
    ::testing::Values(
        StoreRun{"unchanged_twice", kThree, {{StoreStep::Edit, 1, QStringLiteral("No")}}},
        StoreRun{"insert_remove_edit",
                 kThree,
                 {{StoreStep::Insert, 0, QStringLiteral("NEW")},
                  {StoreStep::Remove, 2, {}},
                  {StoreStep::Edit, 2, QStringLiteral("60")},
                  {StoreStep::Insert, 3, QStringLiteral("END")},
                  {StoreStep::Remove, 0, {}}}},
        StoreRun{"only_record_edited", kTwelve, {{StoreStep::Edit, 0, QStringLiteral("80")}, {StoreStep::Edit, 0, QString()}}},
        StoreRun{"last_record_removed", kTwelve, {{StoreStep::Remove, 0, {}}, {StoreStep::Insert, 0, QStringLiteral("X")}}},
        StoreRun{"many_scattered_changes", forty(), scatteredEdits()},
        // Short lines are padded, lone LF and CR line ends become CR LF, empty fields beyond
        // the last are dropped: the records' bytes move onto lines unlike the ones read.
        StoreRun{"lines_unlike_written",
                 "\tA\tnpn\n\tB\r\tC\tnpn\tNo\t45\t0,1\t0,5\t110\tt01\tTO92\tBC107\t0\t\t\r\n",
                 {{StoreStep::Edit, 1, QStringLiteral("5")}, {StoreStep::Remove, 0, {}}}},
        // A value holding a TAB keeps its own bytes (its line would read as other fields).
        StoreRun{"value_with_a_tab", kThree, {{StoreStep::Edit, 1, QStringLiteral("4\t5")}, {StoreStep::Remove, 0, {}}}, false}),
    [](const ::testing::TestParamInfo<StoreRun>& info) { return std::string(info.param.name); });

TEST(DataFile, FailedRewriteLeavesTheRecordsAsTheyWere)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Si.zdt"));
    writeFile(file, kTwelve + fields12("B"));
    Records list;
    platform::FileStamp stamp;
    ASSERT_EQ(dbdata::readDataFile(file, kFields, list, &stamp), ReadStatus::Ok);
    ASSERT_EQ(dbdata::rewriteDataFile(list, kFields, file, stamp), dbdata::WriteStatus::Written);
    list.front().fields.set(3, QStringLiteral("99"));
    const std::vector<QStringList> before = fieldsOf(list);
    const QByteArray expected = dbdata::encodeRecords(std::span<const Record>(list), kFields);
    {
        testsupport::FailingSaveFiles failing(10);
        EXPECT_EQ(dbdata::rewriteDataFile(list, kFields, file, stamp), dbdata::WriteStatus::Failed);
    }
    EXPECT_EQ(fieldsOf(list), before);
    EXPECT_EQ(bytesOf(file), kTwelve + fields12("B"));
    // The stamp is still the file's: the next rewrite goes through with the same bytes.
    ASSERT_EQ(dbdata::rewriteDataFile(list, kFields, file, stamp), dbdata::WriteStatus::Written);
    EXPECT_EQ(bytesOf(file), expected);
    EXPECT_EQ(fieldsOf(list), before);
}

TEST(DataFile, RewriteOnlyWhileTheFileIsTheOneLastReadOrWritten)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Si.zdt"));
    writeFile(file, kTwelve);
    Records list;
    platform::FileStamp stamp;
    ASSERT_EQ(dbdata::readDataFile(file, kFields, list, &stamp), ReadStatus::Ok);

    // Our own rewrites follow each other.
    list.push_back(typed(QStringLiteral("A")));
    EXPECT_EQ(dbdata::rewriteDataFile(list, kFields, file, stamp), dbdata::WriteStatus::Written);
    list.push_back(typed(QStringLiteral("B")));
    EXPECT_EQ(dbdata::rewriteDataFile(list, kFields, file, stamp), dbdata::WriteStatus::Written);
    EXPECT_EQ(bytesOf(file), dbdata::encodeRecords(list, kFields));

    // A second instance (or an editor) writes the file: ours is refused, theirs stays,
    // and so on for every later try.
    const QByteArray theirs = kTwelve + fields12("OTHER");
    writeFile(file, theirs);
    list.push_back(typed(QStringLiteral("C")));
    EXPECT_EQ(dbdata::rewriteDataFile(list, kFields, file, stamp), dbdata::WriteStatus::ChangedOutside);
    EXPECT_EQ(dbdata::rewriteDataFile(list, kFields, file, stamp), dbdata::WriteStatus::ChangedOutside);
    EXPECT_EQ(bytesOf(file), theirs);
    EXPECT_EQ(list.size(), 4u);

    // Removed by someone else: not created again from an old list.
    ASSERT_TRUE(QFile::remove(file));
    EXPECT_EQ(dbdata::rewriteDataFile(list, kFields, file, stamp), dbdata::WriteStatus::ChangedOutside);
    EXPECT_FALSE(QFile::exists(file));
}

// Writes a data file large enough to be written and compared past the page cache, and
// reads it as a program does.
ReadStatus readLargeFile(const QString& file, Records& list, platform::FileStamp& stamp)
{
    QByteArray rows;
    for (int i = 0; rows.size() < platform::kUncachedWriteBytes; ++i)
        rows += fields12("T" + QByteArray::number(i));
    writeFile(file, rows);
    return dbdata::readDataFile(file, kFields, list, &stamp);
}

TEST(DataFile, LargeFileChangedOutsideWhileTheCopyIsWrittenIsNotReplaced)
{
    // A file large enough to be written and compared past the page cache: each store reads
    // back the copy the one before wrote. A change of one byte (same size and time) made
    // before a store is found by the check that runs beside the copy's write: the file stays
    // as it was changed, and no copy is left.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Si.zdt"));
    Records list;
    platform::FileStamp stamp;
    ASSERT_EQ(readLargeFile(file, list, stamp), ReadStatus::Ok);
    for (const char* type : {"A", "B"}) {
        list.push_back(typed(QString::fromLatin1(type)));
        ASSERT_EQ(dbdata::rewriteDataFile(list, kFields, file, stamp), dbdata::WriteStatus::Written);
    }
    const QByteArray written = bytesOf(file);
    EXPECT_EQ(written, dbdata::encodeRecords(list, kFields));
    QByteArray changed = written;
    changed[changed.size() / 2] = changed[changed.size() / 2] == 'x' ? 'y' : 'x';
    const QDateTime time = QFileInfo(file).lastModified();
    writeFile(file, changed);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
    f.close();
    list.push_back(typed(QStringLiteral("C")));
    EXPECT_EQ(dbdata::rewriteDataFile(list, kFields, file, stamp), dbdata::WriteStatus::ChangedOutside);
    EXPECT_EQ(bytesOf(file), changed);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("Si.zdt")}));
}

// The check of the file fails on its own part: no buffer for it, or the file cannot be opened
// or read (EIO).
struct CheckFailure {
    const char* name;
    platform::CheckFault fault;
};

const CheckFailure kCheckFailures[] = {
    {"no_buffer", platform::CheckFault::NoBuffer},
    {"open_fails", platform::CheckFault::Open},
    {"read_fails", platform::CheckFault::Read},
};

class StoreWhoseCheckFails : public ::testing::TestWithParam<std::tuple<CheckFailure, bool>> {};

TEST_P(StoreWhoseCheckFails, IsAFailedWriteAndTheNextStoreWrites)
{
    // Nothing changed the file: the store fails as a write does (the file as it was, no copy
    // left), never as a change outside, and once the check can look again the next store
    // writes. Both the check against the read's fingerprint (the first store) and the one
    // against the bytes last written (every later one), on a small file and on one compared
    // past the page cache.
    const auto& [failure, large] = GetParam();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Si.zdt"));
    Records list;
    platform::FileStamp stamp;
    if (large) {
        ASSERT_EQ(readLargeFile(file, list, stamp), ReadStatus::Ok);
    } else {
        writeFile(file, kTwelve);
        ASSERT_EQ(dbdata::readDataFile(file, kFields, list, &stamp), ReadStatus::Ok);
    }
    const auto restore = qScopeGuard([] { platform::failStampChecks(platform::CheckFault::None); });
    for (const char* type : {"A", "B"}) {
        SCOPED_TRACE(type);
        const QByteArray before = bytesOf(file);
        list.push_back(typed(QString::fromLatin1(type)));
        platform::failStampChecks(failure.fault);
        EXPECT_EQ(dbdata::rewriteDataFile(list, kFields, file, stamp), dbdata::WriteStatus::Failed);
        EXPECT_TRUE(bytesOf(file) == before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("Si.zdt")}));
        platform::failStampChecks(platform::CheckFault::None);
        ASSERT_EQ(dbdata::rewriteDataFile(list, kFields, file, stamp), dbdata::WriteStatus::Written);
        EXPECT_TRUE(bytesOf(file) == dbdata::encodeRecords(list, kFields));
    }
}

INSTANTIATE_TEST_SUITE_P(DataFile, StoreWhoseCheckFails, ::testing::Combine(::testing::ValuesIn(kCheckFailures), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_large" : "_small");
                         });

// Another program appends a record to the data file.
void appendFile(const QString& file, const QByteArray& theirs)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::Append));
    ASSERT_EQ(f.write(theirs), theirs.size());
}

TEST(DataFile, RecordAppendedJustBeforeTheRenameIsKept)
{
    // The change lands after every look the store takes before the rename: the store sees it
    // in the file it exchanged out, gives that file its name back and is refused; the other
    // program's record stays, and so for every later store.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Si.zdt"));
    writeFile(file, kTwelve);
    Records list;
    platform::FileStamp stamp;
    ASSERT_EQ(dbdata::readDataFile(file, kFields, list, &stamp), ReadStatus::Ok);
    list.push_back(typed(QStringLiteral("A")));
    const QByteArray theirs = fields12("THEIRS");
    {
        testsupport::ActingBeforeTheRename other([&] { appendFile(file, theirs); });
        EXPECT_EQ(dbdata::rewriteDataFile(list, kFields, file, stamp), dbdata::WriteStatus::ChangedOutside);
        EXPECT_EQ(other.acted(), 1);
    }
    EXPECT_EQ(bytesOf(file), kTwelve + theirs);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("Si.zdt")}));
    EXPECT_EQ(dbdata::rewriteDataFile(list, kFields, file, stamp), dbdata::WriteStatus::ChangedOutside);
    EXPECT_EQ(bytesOf(file), kTwelve + theirs);
}

// A system without something a large store uses by choice: reads from the cache alone (no
// such call on an older kernel, or a sandbox's filter refusing it), or a thread to close the
// replaced file on.
struct MissingHelp {
    const char* name;
    void (*take)();
    void (*giveBack)();
};

const MissingHelp kMissingHelp[] = {
    {"no_cached_reads_ENOSYS", [] { platform::failCachedReads(ENOSYS); }, [] { platform::failCachedReads(0); }},
    {"no_cached_reads_EPERM", [] { platform::failCachedReads(EPERM); }, [] { platform::failCachedReads(0); }},
    {"no_thread", [] { platform::setThreadStarter([](std::function<void()>) { return false; }); },
     [] { platform::setThreadStarter(nullptr); }},
};

class LargeStoresWithout : public ::testing::TestWithParam<MissingHelp> {};

TEST_P(LargeStoresWithout, EveryStoreLands)
{
    // The first store checks the file against the fingerprint of the read, every later one
    // against the bytes it wrote: each lands, and the file holds the list.
    const MissingHelp& help = GetParam();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Si.zdt"));
    Records list;
    platform::FileStamp stamp;
    ASSERT_EQ(readLargeFile(file, list, stamp), ReadStatus::Ok);
    help.take();
    const auto giveBack = qScopeGuard(help.giveBack);
    for (const char* type : {"A", "B", "C"}) {
        list.push_back(typed(QString::fromLatin1(type)));
        ASSERT_EQ(dbdata::rewriteDataFile(list, kFields, file, stamp), dbdata::WriteStatus::Written) << type;
        EXPECT_TRUE(bytesOf(file) == dbdata::encodeRecords(list, kFields)) << type;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("Si.zdt")}));
}

INSTANTIATE_TEST_SUITE_P(DataFile, LargeStoresWithout, ::testing::ValuesIn(kMissingHelp),
                         [](const ::testing::TestParamInfo<MissingHelp>& info) { return std::string(info.param.name); });

TEST(DataFile, AFileMissingAtTheReadMayBeCreatedWhileStillMissing)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Si.zdt"));
    Records list;
    platform::FileStamp stamp;
    ASSERT_EQ(dbdata::readDataFile(file, kFields, list, &stamp), ReadStatus::Ok);
    list.push_back(typed(QStringLiteral("A")));
    EXPECT_EQ(dbdata::rewriteDataFile(list, kFields, file, stamp), dbdata::WriteStatus::Written);
    EXPECT_EQ(bytesOf(file), dbdata::encodeRecords(list, kFields));

    // Missing at the read, but created by someone else before the first rewrite.
    Records other;
    platform::FileStamp otherStamp;
    const QString second = dir.filePath(QStringLiteral("Ge.zdt"));
    ASSERT_EQ(dbdata::readDataFile(second, kFields, other, &otherStamp), ReadStatus::Ok);
    writeFile(second, kTwelve);
    other.push_back(typed(QStringLiteral("B")));
    EXPECT_EQ(dbdata::rewriteDataFile(other, kFields, second, otherStamp), dbdata::WriteStatus::ChangedOutside);
    EXPECT_EQ(bytesOf(second), kTwelve);
}

TEST(DataFile, WriterWritesEveryRecordInListOrder)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Si.zdt"));
    Records list;
    // More than the old 16-bit limit of 32,766 records.
    for (int i = 0; i < 33000; ++i)
        list.push_back(typed(QStringLiteral("T%1").arg(i)));
    ASSERT_TRUE(rewriteAsFound(list, file));
    Records back;
    EXPECT_EQ(dbdata::readDataFile(file, kFields, back), ReadStatus::Ok);
    ASSERT_EQ(back.size(), 33000u);
    EXPECT_EQ(back.front().fields[0], QStringLiteral("T0"));
    EXPECT_EQ(back.back().fields[0], QStringLiteral("T32999"));
}

} // namespace

TEST(DataFile, ChangingOneReadRecordRewritesOnlyItsLine)
{
    // The records of one file share its text: a change must stay with its record, and
    // records that grow, shrink or vanish must leave the others' bytes as they were.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Si.zdt"));
    const QByteArray a = fields12("BC107"), b = "k\tBD139\tnpn\r\n", c = fields12("Stra\xDF" "e");
    writeFile(file, a + b + c);
    Records list;
    ASSERT_EQ(dbdata::readDataFile(file, kFields, list), ReadStatus::Ok);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].key(), QStringLiteral("k"));

    list[1].fields.set(2, QStringLiteral("Yes"));
    list[2].fields.set(0, QStringLiteral("Stra\u00DFe-16"));
    list.insert(list.begin(), typed(QStringLiteral("new")));
    list.erase(list.begin() + 1);
    ASSERT_TRUE(rewriteAsFound(list, file));
    EXPECT_EQ(bytesOf(file), "\tnew\t\t\t\t\t\t\t\t\t\t\r\n"
                             "k\tBD139\tnpn\tYes\t\t\t\t\t\t\t\t\r\n"
                             + fields12("Stra\xDF" "e-16"));
}

// Bad lines anywhere in a file: each is skipped and named by its number, and every record
// after it is read, in every cut of the file into pieces.
TEST(DataFile, BadLinesAreSkippedAndTheRecordsAfterThemRead)
{
    const QByteArray extra = "\tX\t\t\t\t\t\t\t\t\t\t\tnote\r\n";
    struct Case {
        const char* name;
        QByteArray file;
        std::vector<qint64> skipped;
        QStringList types;
    };
    const Case cases[] = {
        {"first_line_extra_value", extra + "\tA\r\n\tB\r\n", {1}, {"A", "B"}},
        {"last_line_extra_value", "\tA\r\n\tB\r\n" + extra, {3}, {"A", "B"}},
        {"repeated_key_twice", "k\tA\r\nk\tB\r\n\tC\r\nk\tD\r\n\tE\r\n", {2, 4}, {"A", "C", "E"}},
        {"both_kinds", "k\tA\r\n" + extra + "k\tB\n\tC\r", {2, 3}, {"A", "C"}},
        {"every_line_bad", extra + extra, {1, 2}, {}},
    };
    for (const Case& c : cases) {
        for (const int pieces : {1, 2, 3}) {
            Records list;
            std::vector<qint64> skipped;
            EXPECT_EQ(dbdata::readRecords(c.file, kFields, list, pieces, &skipped), ReadStatus::LinesSkipped) << c.name;
            EXPECT_EQ(skipped, c.skipped) << c.name << " in " << pieces;
            QStringList types;
            for (const Record& r : list)
                types << r.fields[0].toString();
            EXPECT_EQ(types, c.types) << c.name << " in " << pieces;
        }
    }
}

TEST(DataFile, TwoProgramsStoringAtOnceNeverBothReplaceTheSameBase)
{
    // Two instances with their own descriptors read the same file, then store at the same
    // moment, many times over: one store lands, the other is refused as changed outside.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Si.zdt"));
    writeFile(file, kTwelve);
    for (int round = 0; round < 40; ++round) {
        Records mine, theirs;
        platform::FileStamp myStamp, theirStamp;
        ASSERT_EQ(dbdata::readDataFile(file, kFields, mine, &myStamp), ReadStatus::Ok);
        ASSERT_EQ(dbdata::readDataFile(file, kFields, theirs, &theirStamp), ReadStatus::Ok);
        mine.push_back(typed(QStringLiteral("MINE%1").arg(round)));
        theirs.push_back(typed(QStringLiteral("THEIRS%1").arg(round)));
        std::latch start(2);
        dbdata::WriteStatus a{}, b{};
        std::thread other([&] {
            start.arrive_and_wait();
            b = dbdata::rewriteDataFile(theirs, kFields, file, theirStamp);
        });
        start.arrive_and_wait();
        a = dbdata::rewriteDataFile(mine, kFields, file, myStamp);
        other.join();
        ASSERT_EQ((a == dbdata::WriteStatus::Written) + (b == dbdata::WriteStatus::Written), 1) << round;
        ASSERT_EQ(a == dbdata::WriteStatus::ChangedOutside || b == dbdata::WriteStatus::ChangedOutside, true) << round;
        const Records& landed = a == dbdata::WriteStatus::Written ? mine : theirs;
        ASSERT_EQ(bytesOf(file), dbdata::encodeRecords(landed, kFields)) << round;
    }
}

TEST(DataFile, LeftoverCopyOfAnInterruptedRewriteGoesAtTheNextWholeRead)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Si.zdt"));
    writeFile(file, kTwelve);
    const QString leftover = file + QStringLiteral(".lumora-x1Y2z3.tmp");
    const QString usersOwn = file + QStringLiteral(".backup");
    writeFile(leftover, kTwelve + kTwelve);
    writeFile(usersOwn, kTwelve);

    // A read that stopped early leaves everything as it is.
    writeFile(file, "k1" + kTwelve + "k1" + kTwelve);
    Records list;
    ASSERT_EQ(dbdata::readDataFile(file, kFields, list), ReadStatus::LinesSkipped);
    EXPECT_TRUE(QFile::exists(leftover));

    writeFile(file, kTwelve);
    list.clear();
    ASSERT_EQ(dbdata::readDataFile(file, kFields, list), ReadStatus::Ok);
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_EQ(bytesOf(usersOwn), kTwelve);
    EXPECT_EQ(bytesOf(file), kTwelve);
}

TEST(DataFile, AnotherProgramsFileThatCouldNotBePutBackIsKeptAndSurvivesTheNextRead)
{
    // Another program appends just before the exchange, and both ways back fail: the store
    // went through (the next store checks against it and writes), and the other program's
    // file stays beside it under the name the store tells, also after the next whole read:
    // renamed there, or under the temporary copy's name beside a marker where neither a
    // rename nor a link can be made. Only where the marker cannot be made either is it left
    // under the temporary copy's name alone, the store says so, and the next whole read
    // removes it as it removes any leftover copy.
    struct Case {
        const char* name;
        std::vector<int> failingRenames;
        int linkError;
        int createError;
        dbdata::WriteStatus status;
    };
    const Case cases[] = {
        {"renamed", {2, 3}, 0, 0, dbdata::WriteStatus::OtherKept},
        {"marked", {2, 3, 4}, EIO, 0, dbdata::WriteStatus::OtherKept},
        {"in_the_copy", {2, 3, 4}, EIO, ENOSPC, dbdata::WriteStatus::OtherInCopy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool keptAside = c.status == dbdata::WriteStatus::OtherKept;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Si.zdt"));
        writeFile(file, kTwelve);
        Records list;
        platform::FileStamp stamp;
        ASSERT_EQ(dbdata::readDataFile(file, kFields, list, &stamp), ReadStatus::Ok);
        list.push_back(typed(QStringLiteral("OURS")));
        const QByteArray theirs = kTwelve + fields12("THEIRS");
        QString kept;
        {
            testsupport::ActingBeforeTheRename other([&] { writeFile(file, theirs); });
            other.failRenames(c.failingRenames, EIO);
            other.failLinks(c.linkError);
            other.failCreates(c.createError);
            EXPECT_EQ(dbdata::rewriteDataFile(list, kFields, file, stamp, &kept), c.status);
        }
        EXPECT_EQ(bytesOf(file), dbdata::encodeRecords(list, kFields));
        EXPECT_EQ(bytesOf(kept), theirs);
        EXPECT_EQ(platform::keptCopies(file), keptAside ? QStringList({kept}) : QStringList());

        list.push_back(typed(QStringLiteral("NEXT")));
        EXPECT_EQ(dbdata::rewriteDataFile(list, kFields, file, stamp), dbdata::WriteStatus::Written);
        Records again;
        ASSERT_EQ(dbdata::readDataFile(file, kFields, again), ReadStatus::Ok);
        EXPECT_EQ(again.size(), 3u);
        EXPECT_EQ(QFileInfo::exists(kept), keptAside);
        if (keptAside) {
            EXPECT_EQ(bytesOf(kept), theirs);
        }
    }
}

TEST(DataFile, RunningOutOfMemoryIsAReadErrorOnEveryThread)
{
    // A file large enough to be read in pieces on several threads; each buffer the read
    // needs fails in turn (the text, the record list, what each piece needs on its thread).
    QByteArray bytes;
    for (int i = 0; i < 80000; ++i)
        bytes += fields12("T" + QByteArray::number(i));
    ASSERT_GT(bytes.size(), 3 << 20);  // as many pieces as there are threads, up to four
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Si.zdt"));
    writeFile(file, bytes);
    const Records before = {typed(QStringLiteral("KEPT"))};
    const int filePieces = std::min(4, std::max(1, static_cast<int>(std::thread::hardware_concurrency())));
    // The text, the record list, then each of the pieces on its thread.
    for (int nth = 1; nth <= 6; ++nth) {
        Records list = before;
        if (nth <= 2 + filePieces) {
            dbdata::failReadAllocation(nth);
            EXPECT_EQ(dbdata::readDataFile(file, kFields, list), ReadStatus::ReadError) << nth;
            EXPECT_EQ(list.size(), 1u) << nth;
            // The read started ahead on a thread of its own.
            dbdata::failReadAllocation(nth);
            dbdata::PendingRead ahead(file, kFields);
            list.clear();
            EXPECT_EQ(ahead.take(file, kFields, list, nullptr), ReadStatus::ReadError) << nth;
        }
        dbdata::failReadAllocation(nth);
        list = before;
        EXPECT_EQ(dbdata::readRecords(bytes, kFields, list, 4), ReadStatus::ReadError) << nth;
        EXPECT_EQ(list.size(), 1u) << nth;
    }
    dbdata::failReadAllocation(0);
    Records list;
    EXPECT_EQ(dbdata::readDataFile(file, kFields, list), ReadStatus::Ok);
    EXPECT_EQ(list.size(), 80000u);
}

TEST(DataFile, RewriteReplacesALinkAndRefusesAFifoOrFolder)
{
    QTemporaryDir dir, elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("shared.zdt"));
    writeFile(outside, kTwelve);
    const QString file = dir.filePath(QStringLiteral("Si.zdt"));
    ASSERT_TRUE(QFile::link(outside, file));
    const Records list = {typed(QStringLiteral("A"))};
    EXPECT_TRUE(rewriteAsFound(list, file));
    EXPECT_FALSE(QFileInfo(file).isSymLink());
    EXPECT_EQ(bytesOf(outside), kTwelve);

    ASSERT_TRUE(QFile::remove(file));
    ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    EXPECT_FALSE(rewriteAsFound(list, file));
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkdir(file));
    EXPECT_FALSE(rewriteAsFound(list, file));
    EXPECT_TRUE(QFileInfo(file).isDir());
}

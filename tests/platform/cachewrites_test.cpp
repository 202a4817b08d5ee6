// Large files written through the page cache or past it: which way the measure of the host
// chooses, that every way (and a switch in the middle of a file) writes every byte at its
// place, and that the host is measured once.

#include "platform/core/textpieces.h"
#include "platform/core/uncachedio.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>

#include <fcntl.h>
#include <unistd.h>

using namespace platform;

namespace {

struct CostCase {
    const char* name;
    qint64 bytes;
    qint64 copyNs;
    qint64 writeNs;
    bool costly;
};

class CacheCost : public testing::TestWithParam<CostCase> {};

TEST_P(CacheCost, IsCostlyOnlyFarBeyondACopyInMemory)
{
    const CostCase& c = GetParam();
    EXPECT_EQ(cacheWritesCostly(c.bytes, c.copyNs, c.writeNs), c.costly);
}

constexpr qint64 k8MB = qint64(8) << 20;

INSTANTIATE_TEST_SUITE_P(
    Cases, CacheCost,
    testing::Values(
        // 8 MB copied in 1.6 ms (5 bytes a nanosecond).
        CostCase{"as_fast_as_the_copy", k8MB, 1600000, 1600000, false},
        CostCase{"file_system_work_of_ext4", k8MB, 1600000, 8 * 1600000, false},
        CostCase{"just_at_the_limit", k8MB, 1600000, kCostlyCacheWrite * 1600000, false},
        CostCase{"just_beyond_the_limit", k8MB, 1600000, kCostlyCacheWrite * 1600000 + 1, true},
        CostCase{"a_host_fault_for_each_page", k8MB, 1600000, 2048 * 14000, true},
        // A copy the clock saw take no time counts as 20 bytes a nanosecond.
        CostCase{"copy_too_fast_to_tell_cheap", k8MB, 0, kCostlyCacheWrite * (k8MB / 20), false},
        CostCase{"copy_too_fast_to_tell_costly", k8MB, 0, kCostlyCacheWrite * (k8MB / 20) + 1, true}),
    [](const testing::TestParamInfo<CostCase>& info) { return std::string(info.param.name); });

// The bytes of a large file, as pieces of two texts whose ends fall inside the device's
// blocks, with a last partial block.
struct LargeText {
    QByteArray text;
    TextPieces pieces;
    explicit LargeText(qsizetype size) : text(size, Qt::Uninitialized)
    {
        for (qsizetype i = 0; i < size; ++i)
            text[i] = char('a' + (i * 7 + i / 4099) % 26);
        const QByteArray other(text.constData(), text.size());
        for (const auto& [from, to] : {std::pair<qsizetype, qsizetype>{0, 1001}, {1001, 5 << 20}, {5 << 20, (5 << 20) + 4096},
                                       {(5 << 20) + 4096, size - 77}, {size - 77, size}})
            pieces.append(pieces.count() % 2 ? other : text, from, to - from);
    }
};

// Thirteen blocks of 2 MB and a part of one: four runs through the cache at most.
constexpr qsizetype kSize = (qsizetype(26) << 20) + 3 * 4096 + 123;

// The judge the writes ask, in place of the measure: each call counted, costly from call
// `costlyFrom` on (0: never).
std::atomic<int> g_calls{0};
std::atomic<int> g_costlyFrom{0};
bool scriptedJudge(qint64, qint64, qint64)
{
    const int call = ++g_calls;
    return g_costlyFrom != 0 && call >= g_costlyFrom;
}

class LargeWrite : public testing::Test {
protected:
    void SetUp() override { judge(0); }
    void TearDown() override { judgeCacheWrites(nullptr); }
    void judge(int costlyFrom)
    {
        g_calls = 0;
        g_costlyFrom = costlyFrom;
        judgeCacheWrites(scriptedJudge);
    }
    // Writes the text to a new file; true when every byte landed at its place.
    bool writeAndCompare(const LargeText& large)
    {
        const QString name = mDir.filePath(QStringLiteral("IC%1.zdt").arg(++mFiles));
        const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        const bool written = writeUncached(fd, large.pieces);
        const bool flushed = ::fsync(fd) == 0;
        ::close(fd);
        QFile back(name);
        return written && flushed && back.open(QIODevice::ReadOnly) && back.readAll() == large.text;
    }
    QTemporaryDir mDir;
    int mFiles = 0;
};

TEST_F(LargeWrite, EveryWayWritesEveryByteAtItsPlace)
{
    const LargeText large(kSize);
    // Through the cache throughout: every run weighed, none found costly.
    judge(0);
    EXPECT_TRUE(writeAndCompare(large));
    EXPECT_EQ(g_calls, 4);
    // Past the cache after the first two runs, found costly in a row.
    judge(1);
    EXPECT_TRUE(writeAndCompare(large));
    EXPECT_EQ(g_calls, 2);
    // Past the cache after the third run: the first run found cheap, the next two costly.
    judge(2);
    EXPECT_TRUE(writeAndCompare(large));
    EXPECT_EQ(g_calls, 3);
}

TEST_F(LargeWrite, TheHostIsMeasuredOnceAndACostlyCacheIsLeftForGood)
{
    const LargeText large(kSize);
    judge(1);
    ASSERT_TRUE(writeAndCompare(large));
    EXPECT_EQ(g_calls, 2);
    // The next large writes go past the cache without weighing it again.
    EXPECT_TRUE(writeAndCompare(large));
    EXPECT_TRUE(writeAndCompare(large));
    EXPECT_EQ(g_calls, 2);
}

TEST_F(LargeWrite, ACheapCacheStaysWatched)
{
    const LargeText large(kSize);
    ASSERT_TRUE(writeAndCompare(large));
    EXPECT_EQ(g_calls, 4);
    // Found cheap, the cache is weighed at every run of every later write, and left once it
    // turns costly (calls 9 and 10: the first two runs of the third write).
    g_costlyFrom = 9;
    EXPECT_TRUE(writeAndCompare(large));
    EXPECT_EQ(g_calls, 8);
    EXPECT_TRUE(writeAndCompare(large));
    EXPECT_EQ(g_calls, 10);
    EXPECT_TRUE(writeAndCompare(large));
    EXPECT_EQ(g_calls, 10);
}

} // namespace

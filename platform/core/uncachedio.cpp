#include "platform/core/uncachedio.h"

#include "platform/core/fileio.h"
#include "platform/core/parallel.h"
#include "platform/core/textpieces.h"

#include <QByteArray>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <ctime>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {

namespace {

std::atomic<int> g_failingCachedReads{0};

// A write past the cache goes in blocks of this size, copied from the pieces into buffers
// of the program that are aligned as the device wants them, by this many threads: several
// writes in flight at once keep the disk busy while blocks are copied.
constexpr size_t kBlock = size_t(2) << 20;
constexpr int kWriters = 4;

struct AlignedFree {
    void operator()(char* p) const { std::free(p); }
};
using AlignedBuffer = std::unique_ptr<char, AlignedFree>;

// A buffer whose pages are taken now, so that a copy into it measures the copy alone.
AlignedBuffer alignedBuffer(size_t size)
{
    AlignedBuffer buffer(static_cast<char*>(std::aligned_alloc(static_cast<size_t>(kUncachedAlign), size)));
    if (buffer)
        std::memset(buffer.get(), 0, size);
    return buffer;
}

// The writers' buffers live as long as the program: new memory would cost the first write
// to each of its pages at every store, which is what writing past the cache avoids.
struct KeptBuffers {
    std::mutex inUse;
    AlignedBuffer buffers[kWriters];
};

KeptBuffers& keptBuffers()
{
    static KeptBuffers kept;
    return kept;
}

bool setDirect(int fd, bool on)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0)
        return false;
    const int wanted = on ? flags | O_DIRECT : flags & ~O_DIRECT;
    return wanted == flags || ::fcntl(fd, F_SETFL, wanted) == 0;
}

// Writes n bytes at `at`. A write the file system refuses past the cache (EINVAL: it does
// not allow it, or not at this place) goes on through the cache, for every writer of the
// descriptor from then on.
bool writeAt(int fd, const char* data, size_t n, off_t at)
{
    if (writeAllAt(fd, data, static_cast<qint64>(n), at))
        return true;
    // Through the cache from the range's start: bytes already written are written again in
    // their places.
    return errno == EINVAL && setDirect(fd, false) && writeAllAt(fd, data, static_cast<qint64>(n), at);
}

// Copies the bytes of the pieces in order from a place on, moving only forward.
struct PieceCursor {
    const TextPieces& pieces;
    size_t piece = 0;
    qint64 start = 0;   // where that piece starts in the bytes

    // Copies n bytes from `at` (at or after the last place asked for) into out.
    void copy(qint64 at, char* out, qint64 n)
    {
        for (; piece < pieces.count() && at >= start + pieces.piece(piece).size(); ++piece)
            start += pieces.piece(piece).size();
        while (n > 0 && piece < pieces.count()) {
            const QByteArrayView p = pieces.piece(piece);
            const qint64 in = at - start;
            const qint64 take = std::min(n, p.size() - in);
            std::memcpy(out, p.data() + in, static_cast<size_t>(take));
            out += take;
            at += take;
            n -= take;
            if (in + take == p.size()) {
                start += p.size();
                ++piece;
            }
        }
    }
};

// Writes n bytes from `at` on, as the pieces hold them, through the cache (the descriptor
// without O_DIRECT): straight from the pieces, no copy.
bool writeRange(int fd, const TextPieces& bytes, size_t at, size_t n)
{
    qint64 start = 0;
    for (size_t i = 0; i < bytes.count() && n > 0; ++i) {
        const QByteArrayView p = bytes.piece(i);
        const qint64 end = start + p.size();
        if (static_cast<qint64>(at) < end) {
            const auto in = static_cast<size_t>(static_cast<qint64>(at) - start);
            const size_t take = std::min(n, static_cast<size_t>(p.size()) - in);
            if (!writeAt(fd, p.data() + in, take, static_cast<off_t>(at)))
                return false;
            at += take;
            n -= take;
        }
        start = end;
    }
    return n == 0;
}

// The time the calling thread has run, in nanoseconds: waits for the disk or for a core do
// not count, the work of taking new pages for the cache does.
qint64 threadNs()
{
    timespec t {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// What writing through the page cache costs on this host, found by the first large write:
// not yet known, cheap, or costly (then every large write goes past the cache).
enum CacheCost : int { kCostUnknown, kCostCheap, kCostCostly };
std::atomic<int> g_cacheCost{kCostUnknown};
// The thread time a copy in memory took when the cost was measured, in nanoseconds for
// 1024 bytes.
std::atomic<qint64> g_copyNsPerByte1k{0};
std::atomic<CacheWriteJudge> g_judge{nullptr};

bool judgedCostly(qint64 bytes, qint64 copyNs, qint64 writeNs)
{
    const CacheWriteJudge judge = g_judge.load();
    return judge ? judge(bytes, copyNs, writeNs) : cacheWritesCostly(bytes, copyNs, writeNs);
}

// Blocks written through the cache at a time, each run weighed against the copy: the first
// copied and measured, the later ones against the first's copy. Two runs in a row found
// costly make the cache costly for good; one may have met a moment of contention.
constexpr size_t kRunBlocks = 4;
constexpr int kCostlyRuns = 2;

} // namespace

bool cacheWritesCostly(qint64 bytes, qint64 copyNs, qint64 writeNs)
{
    // A copy measured faster than 20 bytes a nanosecond counts as that fast (a clock too
    // coarse to tell).
    return writeNs > kCostlyCacheWrite * std::max(copyNs, bytes / 20);
}

void judgeCacheWrites(CacheWriteJudge judge)
{
    g_judge.store(judge);
    g_cacheCost.store(kCostUnknown);
    g_copyNsPerByte1k.store(0);
}

bool writeUncached(int fd, const TextPieces& bytes)
{
    const auto size = static_cast<size_t>(bytes.size());
    const size_t whole = size & ~static_cast<size_t>(kUncachedAlign - 1);
    const size_t blocks = (whole + kBlock - 1) / kBlock;
    // Another thread of the program writing a large file meanwhile uses buffers of its own.
    KeptBuffers& kept = keptBuffers();
    std::unique_lock<std::mutex> own(kept.inUse, std::try_to_lock);
    AlignedBuffer spare[kWriters];
    AlignedBuffer* buffers = own.owns_lock() ? kept.buffers : spare;
    for (int i = 0; i < kWriters; ++i)
        if (!buffers[i] && !(buffers[i] = alignedBuffer(kBlock)))
            return false;

    // Through the cache first, while it is cheap or not yet known: the first large write
    // copies its first blocks into a buffer and writes them from there, which weighs the
    // cache's cost against a copy in memory once; every later run of blocks is weighed
    // against that copy too. Once the cache is found costly, the rest of the file and every
    // later large write go past it.
    size_t next = 0;
    if (!setDirect(fd, false))
        return false;
    int costlyRuns = 0;
    while (next < blocks && g_cacheCost.load() != kCostCostly) {
        const bool probe = g_cacheCost.load() == kCostUnknown;
        const size_t run = std::min(kRunBlocks, blocks - next);
        qint64 copyNs = 0;
        qint64 writeNs = 0;
        qint64 written = 0;
        PieceCursor from{bytes};
        for (size_t i = next; i < next + run; ++i) {
            const size_t at = i * kBlock;
            const size_t n = std::min(kBlock, whole - at);
            written += static_cast<qint64>(n);
            if (probe) {
                const qint64 t0 = threadNs();
                from.copy(static_cast<qint64>(at), buffers[0].get(), static_cast<qint64>(n));
                const qint64 t1 = threadNs();
                if (!writeAt(fd, buffers[0].get(), n, static_cast<off_t>(at)))
                    return false;
                copyNs += t1 - t0;
                writeNs += threadNs() - t1;
            } else {
                const qint64 t1 = threadNs();
                if (!writeRange(fd, bytes, at, n))
                    return false;
                writeNs += threadNs() - t1;
            }
        }
        if (probe)
            g_copyNsPerByte1k.store(copyNs * 1024 / std::max<qint64>(written, 1));
        else
            copyNs = g_copyNsPerByte1k.load() * written / 1024;
        costlyRuns = judgedCostly(written, copyNs, writeNs) ? costlyRuns + 1 : 0;
        g_cacheCost.store(costlyRuns >= kCostlyRuns ? kCostCostly : kCostCheap);
        next += run;
    }

    // The rest past the cache: a file system that does not allow it is written through the
    // cache from the start.
    if (next < blocks) {
        setDirect(fd, true);
        std::atomic<bool> ok{true};
        inParallel(blocks - next, kWriters, [&](int part, size_t first, size_t last) {
            char* const buffer = buffers[part].get();
            PieceCursor from{bytes};
            for (size_t i = next + first; i < next + last && ok; ++i) {
                const size_t at = i * kBlock;
                const size_t n = std::min(kBlock, whole - at);
                from.copy(static_cast<qint64>(at), buffer, static_cast<qint64>(n));
                if (!writeAt(fd, buffer, n, static_cast<off_t>(at)))
                    ok = false;
            }
        });
        if (!ok || !setDirect(fd, false))
            return false;
    }
    // The last partial block goes through the cache.
    if (whole == size)
        return true;
    char tail[kUncachedAlign];
    PieceCursor from{bytes};
    from.copy(static_cast<qint64>(whole), tail, static_cast<qint64>(size - whole));
    return writeAt(fd, tail, size - whole, static_cast<off_t>(whole));
}

void failCachedReads(int error) { g_failingCachedReads.store(error); }

CachedPages::CachedPages(int fd, qint64 size)
{
    if (const int failing = g_failingCachedReads.load(std::memory_order_relaxed); failing != 0) {
        // EAGAIN: the cache holds none of it.
        if (failing == EAGAIN)
            m_resident.assign(static_cast<size_t>((size + m_page - 1) / m_page), 0);
        return;
    }
    if (size <= 0)
        return;
    const auto length = static_cast<size_t>(size);
    void* const map = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
    if (map == MAP_FAILED)
        return;
    std::vector<unsigned char> resident((length + static_cast<size_t>(m_page) - 1) / static_cast<size_t>(m_page));
    if (::mincore(map, length, resident.data()) == 0)
        m_resident = std::move(resident);
    ::munmap(map, length);
}

qint64 CachedPages::from(qint64 at, qint64 n) const
{
    auto page = static_cast<size_t>(at / m_page);
    while (page < m_resident.size() && (m_resident[page] & 1) != 0)
        ++page;
    return std::clamp<qint64>(static_cast<qint64>(page) * m_page - at, 0, n);
}

int openUncached(int fd)
{
    // The same file, whatever became of its name meanwhile.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    return ::open(self.constData(), O_RDONLY | O_DIRECT | O_CLOEXEC);
}

qint64 readCachedOrUncached(int fd, int directFd, const CachedPages& cached, char* buffer, qint64 n, qint64 at)
{
    // What the cache held is read from it. When that could not be told (no such call, a
    // sandbox's filter refusing it), the plain read serves.
    const bool plain = directFd < 0 || !cached.known();
    const qint64 inCache = plain ? 0 : cached.from(at, n);
    qint64 got = inCache > 0 ? readFullAt(fd, buffer, inCache, at) : 0;
    if (got < inCache || got == n)
        return got;
    // The rest: past the cache from the block where the cached bytes ended, else through it.
    got = plain ? got : got & ~(kUncachedAlign - 1);
    const int from = plain ? fd : directFd;
    const qint64 rest = readFullAt(from, buffer + got, n - got, at + got);
    if (rest < 0 && errno == EINVAL && from == directFd)
        return readCachedOrUncached(fd, -1, cached, buffer, n, at);
    return rest < 0 ? -1 : got + rest;
}

} // namespace platform

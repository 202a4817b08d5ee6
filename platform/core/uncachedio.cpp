#include "platform/core/uncachedio.h"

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

AlignedBuffer alignedBuffer(size_t size)
{
    return AlignedBuffer(static_cast<char*>(std::aligned_alloc(static_cast<size_t>(kUncachedAlign), size)));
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
    bool cached = false;
    while (n > 0) {
        const ssize_t written = ::pwrite(fd, data, n, at);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno == EINVAL && !cached) {
            cached = true;
            if (setDirect(fd, false))
                continue;
        }
        if (written <= 0)
            return false;
        data += written;
        n -= static_cast<size_t>(written);
        at += written;
    }
    return true;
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

} // namespace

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
    // A file system that does not allow it is written through the cache from the start.
    setDirect(fd, true);
    std::atomic<bool> ok{true};
    inParallel(blocks, kWriters, [&](int part, size_t first, size_t last) {
        char* const buffer = buffers[part].get();
        PieceCursor from{bytes};
        for (size_t i = first; i < last && ok; ++i) {
            const size_t at = i * kBlock;
            const size_t n = std::min(kBlock, whole - at);
            from.copy(static_cast<qint64>(at), buffer, static_cast<qint64>(n));
            if (!writeAt(fd, buffer, n, static_cast<off_t>(at)))
                ok = false;
        }
    });
    // The last partial block goes through the cache.
    if (!ok || !setDirect(fd, false))
        return false;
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
    qint64 got = 0;
    const bool plain = directFd < 0 || !cached.known();
    const qint64 inCache = plain ? 0 : cached.from(at, n);
    while (!plain && got < inCache) {
        const ssize_t r = ::pread(fd, buffer + got, static_cast<size_t>(inCache - got), static_cast<off_t>(at + got));
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return -1;
        if (r == 0)
            return got;
        got += r;
    }
    if (got == n)
        return got;
    // The rest: past the cache from the block where the cached bytes ended, else through it.
    got = plain ? got : got & ~(kUncachedAlign - 1);
    const int from = plain ? fd : directFd;
    while (got < n) {
        const ssize_t r = ::pread(from, buffer + got, static_cast<size_t>(n - got), static_cast<off_t>(at + got));
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 && errno == EINVAL && from == directFd)
            return readCachedOrUncached(fd, -1, cached, buffer, n, at);
        if (r < 0)
            return -1;
        if (r == 0)
            break;
        got += r;
    }
    return got;
}

} // namespace platform

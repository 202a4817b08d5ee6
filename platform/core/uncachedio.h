#pragma once
#include <QtGlobal>

#include <vector>

#include <unistd.h>

namespace platform {

class TextPieces;

// Large files written and read past the page cache where this host makes the cache costly.
// Memory the kernel has not used for a while may have been handed back to a virtual
// machine's host, and the first write to each such page then costs far more than copying
// into it: a rewrite of a 200 MB data file spent most of its time putting new pages under
// the file's copy in the page cache. Writing and reading a large file straight between the
// program's buffers and the disk (O_DIRECT) leaves those pages out. Where the cache is cheap
// (it takes bytes at about the speed of a copy in memory), a file written past it must be
// read back from the disk by the next store's check, so there it is written through it.
// Which of the two a host is, the first large write measures (see writeUncached); a file
// system that refuses O_DIRECT is written and read as usual.

// Files of at least this size are written by writeUncached.
inline constexpr qint64 kUncachedWriteBytes = qint64(16) << 20;

// Writes the pieces to a new, empty file open for writing at fd, each byte at its place.
// While writing through the page cache is cheap or not yet known, the blocks go through it in
// runs: the first run of the program's first large write measures it (its blocks copied into
// a buffer, then written from there, the thread's time for each step compared by
// cacheWritesCostly), and every later run is weighed against that copy again. Once two runs
// in a row were found costly, the rest of the file and every later large write go past the
// cache (the last partial block through it). False when the device failed.
bool writeUncached(int fd, const TextPieces& bytes);

// True when writing `bytes` through the page cache took the writing thread writeNs against
// copyNs for copying them in memory: more than kCostlyCacheWrite times the copy. A file
// system's own work for a write through the cache costs 3 to 8 times the copy (tmpfs and
// ext4 on a busy host); a fault on a virtual machine's host for each new page, 25 to 70.
inline constexpr qint64 kCostlyCacheWrite = 16;
bool cacheWritesCostly(qint64 bytes, qint64 copyNs, qint64 writeNs);

// Test seam: large writes from now on judge the cost of the cache by judge (nullptr:
// cacheWritesCostly) and measure it again, as a new program does.
using CacheWriteJudge = bool (*)(qint64 bytes, qint64 copyNs, qint64 writeNs);
void judgeCacheWrites(CacheWriteJudge judge);

// What the page cache holds of a file at one moment, told without reading anything (from
// the residency of a mapping of the file): a read that must not wait for the disk would tell
// it too, but on a miss it starts reading ahead into the cache, so the bytes then came from
// the disk twice and filled the cache a read past it is meant to leave alone.
class CachedPages {
public:
    // What the cache holds of the first `size` bytes of the file open at fd; unknown where
    // the system cannot tell.
    CachedPages(int fd, qint64 size);
    bool known() const { return !m_resident.empty(); }
    // How many bytes from `at` on, up to n, the cache held, in whole pages from the first.
    qint64 from(qint64 at, qint64 n) const;

private:
    const qint64 m_page = ::sysconf(_SC_PAGESIZE);
    std::vector<unsigned char> m_resident;
};

// Reads up to n bytes from `at` on of the file open at fd into buffer: the bytes the page
// cache held from there, else (directFd >= 0, a descriptor of the same file opened with
// openUncached) past the cache, at and n then being multiples of kUncachedAlign and buffer
// aligned to it; bytes the cache lacks are read once, past it, and never brought into it.
// Where the system could not tell what the cache holds, the bytes are read as usual. The
// bytes read (fewer at the file's end), or -1 on an error.
qint64 readCachedOrUncached(int fd, int directFd, const CachedPages& cached, char* buffer, qint64 n, qint64 at);

// Test seam: telling what the cache holds fails with this error number from now on, as under
// a system-call filter; EAGAIN tells that the cache holds nothing; 0 lets it run again.
void failCachedReads(int error);

// Block size that offsets, lengths and buffers of reads past the cache keep to.
inline constexpr qint64 kUncachedAlign = 4096;

// A second descriptor of the file open at fd for reads past the cache; -1 when the file
// system does not allow it. Closed by the caller.
int openUncached(int fd);

} // namespace platform

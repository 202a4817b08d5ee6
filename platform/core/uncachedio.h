#pragma once
#include <QtGlobal>

#include <vector>

#include <unistd.h>

namespace platform {

class TextPieces;

// Large files written and read past the page cache. Memory the kernel has not used for a
// while may have been handed back to a virtual machine's host, and the first write to each
// such page then costs far more than copying into it: a rewrite of a 200 MB data file spent
// most of its time putting new pages under the file's copy in the page cache. Writing and
// reading a large file straight between the program's buffers and the disk (O_DIRECT)
// leaves those pages out; a file system that refuses it is written and read as usual.

// Files of at least this size are written past the cache.
inline constexpr qint64 kUncachedWriteBytes = qint64(16) << 20;

// Writes the pieces to a new, empty file open for writing at fd, each byte at its place,
// past the page cache where the file system allows (the last partial block through the
// cache). False when the device failed.
bool writeUncached(int fd, const TextPieces& bytes);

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

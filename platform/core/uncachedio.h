#pragma once
#include <QtGlobal>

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

// Reads up to n bytes from `at` on of the file open at fd into buffer: the bytes the page
// cache holds from there, else (directFd >= 0, a descriptor of the same file opened with
// openUncached) past the cache, at and n then being multiples of kUncachedAlign and buffer
// aligned to it. Where the system does not offer reads from the cache alone, the bytes are
// read as usual. The bytes read (fewer at the file's end), or -1 on an error.
qint64 readCachedOrUncached(int fd, int directFd, char* buffer, qint64 n, qint64 at);

// Test seam: reads from the cache alone fail with this error number from now on, as under a
// system-call filter or on a kernel without them; 0 lets them run again.
void failCachedReads(int error);

// Block size that offsets, lengths and buffers of reads past the cache keep to.
inline constexpr qint64 kUncachedAlign = 4096;

// A second descriptor of the file open at fd for reads past the cache; -1 when the file
// system does not allow it. Closed by the caller.
int openUncached(int fd);

} // namespace platform

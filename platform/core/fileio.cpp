/*
 * Moves whole buffers through system calls that may stop early. The reading and writing functions
 * end in readLoop or writeLoop, which repeat the call until the count is reached, the file ends or
 * an error comes; an offset of -1 stands for the descriptor's own position. Each loop fetches the
 * call table from g_io once at its start, so a table installed by setSystemIo serves the next
 * transfer and must outlive the transfers using it.
 */
#include "platform/core/fileio.h"

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <unistd.h>

namespace platform {

namespace {

ssize_t systemRead(int fd, char* buffer, size_t n, off_t at)
{
    return at < 0 ? ::read(fd, buffer, n) : ::pread(fd, buffer, n, at);
}

ssize_t systemWrite(int fd, const iovec* pieces, int count, off_t at)
{
    if (count == 1)
        return at < 0 ? ::write(fd, pieces->iov_base, pieces->iov_len) : ::pwrite(fd, pieces->iov_base, pieces->iov_len, at);
    return at < 0 ? ::writev(fd, pieces, count) : ::pwritev(fd, pieces, count, at);
}

const SystemIo kSystemIo{systemRead, systemWrite};
std::atomic<const SystemIo*> g_io{&kSystemIo};

qint64 readLoop(int fd, char* buffer, qint64 n, qint64 at)
{
    const SystemIo* const io = g_io.load(std::memory_order_relaxed);
    qint64 got = 0;
    while (got < n) {
        // The offset follows got: from 100 on with 30 bytes read, the next call asks at 130. A
        // negative one stays -1, since adding got would turn it into a real offset.
        const ssize_t r = io->read(fd, buffer + got, static_cast<size_t>(n - got), at < 0 ? off_t(-1) : static_cast<off_t>(at + got));
        if (r < 0 && errno == EINTR)
            continue;
        // An error gives -1 even when earlier rounds filled part of the buffer; their count is
        // lost.
        if (r < 0)
            return -1;
        if (r == 0)
            break;
        got += r;
    }
    return got;
}

// Writes the pieces from `at` on (-1: the position), moving their starts and lengths.
bool writeLoop(int fd, iovec* pieces, int count, qint64 at)
{
    const SystemIo* const io = g_io.load(std::memory_order_relaxed);
    // Empty pieces at the front would be asked for nothing.
    for (; count > 0 && pieces->iov_len == 0; ++pieces, --count) {
    }
    while (count > 0) {
        const ssize_t written = io->write(fd, pieces, count, static_cast<off_t>(at));
        if (written < 0 && errno == EINTR)
            continue;
        // A device that takes nothing would be asked for ever.
        if (written == 0)
            errno = EIO;
        if (written <= 0)
            return false;
        if (at >= 0)
            at += written;
        auto done = static_cast<size_t>(written);
        // Pieces of 4 and 6 bytes with 7 written: the first is passed over, 3 remain in done, and
        // the second goes on at its byte 3 with 3 left. Empty pieces are passed over too.
        for (; count > 0 && done >= pieces->iov_len; ++pieces, --count)
            done -= pieces->iov_len;
        if (count > 0) {
            pieces->iov_base = static_cast<char*>(pieces->iov_base) + done;
            pieces->iov_len -= done;
        }
    }
    return true;
}

bool writeBytes(int fd, const char* data, qint64 size, qint64 at)
{
    // A negative size counts as 0, and writeLoop then succeeds without a system call.
    iovec piece{const_cast<char*>(data), static_cast<size_t>(std::max<qint64>(size, 0))};
    return writeLoop(fd, &piece, 1, at);
}

} // namespace

qint64 readFull(int fd, char* buffer, qint64 n) { return readLoop(fd, buffer, n, -1); }

qint64 readFullAt(int fd, char* buffer, qint64 n, qint64 at) { return readLoop(fd, buffer, n, at); }

bool writeAll(int fd, const char* data, qint64 size) { return writeBytes(fd, data, size, -1); }

bool writeAllAt(int fd, const char* data, qint64 size, qint64 at) { return writeBytes(fd, data, size, at); }

bool writeAllVectored(int fd, iovec* pieces, int count) { return writeLoop(fd, pieces, count, -1); }

void setSystemIo(const SystemIo* io) { g_io.store(io ? io : &kSystemIo); }

} // namespace platform

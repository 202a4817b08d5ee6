#pragma once
#include <QtGlobal>

#include <sys/types.h>
#include <sys/uio.h>

namespace platform {

// The one read and the one write of the suite: every read and write of a file's bytes goes
// through them. Each moves all the bytes asked for, as many calls as it takes: a call a signal
// interrupted (EINTR) is made again, and a call that moved fewer bytes than asked goes on from
// where it stopped.

// Reads n bytes into buffer, from the descriptor's position on (readFull) or from byte `at`
// of the file on (readFullAt): the bytes read, fewer only where the file ended sooner; -1 on
// an error, with errno set.
qint64 readFull(int fd, char* buffer, qint64 n);
qint64 readFullAt(int fd, char* buffer, qint64 n, qint64 at);

// Writes every byte: at the descriptor's position (writeAll), at byte `at` of the file on
// (writeAllAt), or the pieces one after the other at the position (writeAllVectored, which
// moves the pieces' starts and lengths as it goes; at most IOV_MAX of them). False on an error
// (errno set), or when the device takes nothing (EIO).
bool writeAll(int fd, const char* data, qint64 size);
bool writeAllAt(int fd, const char* data, qint64 size, qint64 at);
bool writeAllVectored(int fd, iovec* pieces, int count);

// The system calls underneath, which tests replace to interrupt calls or cut them short.
// `at` is the file's byte for a positioned call, -1 for the descriptor's position.
struct SystemIo {
    ssize_t (*read)(int fd, char* buffer, size_t n, off_t at);
    ssize_t (*write)(int fd, const iovec* pieces, int count, off_t at);
};
void setSystemIo(const SystemIo* io);   // nullptr restores the system's; not owned

} // namespace platform

#pragma once
#include "platform/core/textpieces.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace platform {

// Whether a file is still the one a program read or wrote: which file a name leads to, and
// a stamp of its bytes that a check compares the file with before it is replaced.

// Which file a name led to at one moment, and as it was then: its device and inode, its
// size, and its modification and change times to the nanosecond. A write, a file renamed
// over the name and a touch each change one of them (a touch that sets the old time back
// still changes the change time). `exists` is false where no file was.
struct FileIdentity {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;
    qint64 changedSeconds = 0;
    qint64 changedNanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};

// What the path leads to now, followed through a symlink; nullopt when that cannot be told
// (any error but a missing file).
std::optional<FileIdentity> identifyFile(const QString& path);
// The same for a name in the file system's encoding (QFile::encodeName).
std::optional<FileIdentity> identifyName(const char* name);

// What a file was when a program last read or wrote it: its size, modification time and a
// hash of its bytes, or the bytes themselves; `exists` is false for a missing file.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    QByteArray hash;
    // When `kept`, the file's bytes, shared with their holders (no copy): compared whole.
    bool kept = false;
    TextPieces bytes;
};

// The stamp of a file whose bytes were just read or written; a missing file gives a stamp
// with `exists` false.
FileStamp stampFile(const QString& path, const QByteArray& bytes);
// The same, holding the bytes instead of their hash: for bytes the program keeps anyway,
// so that the check costs no hash and no buffer of the file's size.
FileStamp stampFileKeeping(const QString& path, const TextPieces& bytes);
// What a check of a file against its stamp found.
enum class StampCheck {
    Same,       // missing as it was, or of the same size, modification time and bytes
    Differs,    // another file, other bytes, or missing where it was (or the reverse)
    Unchecked,  // the check itself failed (no buffer for it, the file could not be opened
                // or read): nothing is known of the file
};
// Checks the file against the stamp. With seen, also tells what the file at the name was
// when the check looked at it, before it read the bytes (for replaceFileAtomic's check).
StampCheck checkStamp(const QString& path, const FileStamp& stamp, FileIdentity* seen = nullptr);

// Test seam: every check of a file against its stamp meets this failure of its own from
// now on, as a system short of memory or a failing disk gives it. None lets checks run
// as usual.
enum class CheckFault {
    None,
    NoBuffer,  // the buffer the file is read into cannot be had
    Open,      // the file cannot be opened (EIO)
    Read,      // reading the file fails (EIO)
};
void failStampChecks(CheckFault fault);

} // namespace platform

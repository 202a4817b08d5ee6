#pragma once
#include "platform/core/textpieces.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

// Sequential text files as the programs know them: a line ends at CR LF, at a CR alone,
// at an LF alone (files saved by editors on this platform) or at the end of the file; a
// file ending in a line end has no empty line after its last line. Writers end every line
// with CR LF. Text is Windows-1252.

// Splits bytes into lines by the rule above (undecoded).
QList<QByteArray> splitLines(const QByteArray& bytes);

// The length of the line that starts at data (up to its line end or n).
qsizetype lineLength(const char* data, qsizetype n);
// The length of the line end at data: 2 for CR LF, 1 for a lone CR or LF, 0 otherwise.
qsizetype lineEndLength(const char* data, qsizetype n);

// Reads the whole file; nullopt when it cannot be opened or read. Only a regular file is
// read (also through a symlink): a folder, FIFO, device or socket is refused at once, never
// waited on.
std::optional<QByteArray> readAll(const QString& path);

// All lines of a file, decoded; nullopt when it cannot be read.
std::optional<QStringList> readLines(const QString& path);

// The most a first line is read of a settings file (a language code, a skin number, a
// window size): a large file without a line end is not read whole.
inline constexpr qsizetype kFirstLineLimit = 4096;

// The first line of a file, at most kFirstLineLimit bytes of it; nullopt when the file
// cannot be opened or holds no line (an empty file). Only a regular file is read, as
// readAll does, so a settings file that is a FIFO or a device never stops a program.
std::optional<QString> readFirstLine(const QString& path);

// Replaces the file with the given bytes through a temporary file in the same folder (named
// as isLeftoverCopy describes) that is flushed to the disk and renamed over the name, and
// the folder is then flushed too, so that the rename outlives a power loss: the file is
// either complete or unchanged. An existing regular file keeps its permissions. A
// symlink at the name is itself replaced by a regular file (its target is never written);
// a folder, device, FIFO or socket at the name is never opened, and the write fails. False
// on any failure; no temporary file is left behind then.
bool writeFileAtomic(const QString& path, const TextPieces& bytes);
inline bool writeFileAtomic(const QString& path, const QByteArray& bytes) { return writeFileAtomic(path, TextPieces(bytes)); }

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

// How a replacement by writeFileAtomic ended.
enum class Replaced {
    Failed,      // the file is unchanged
    Changed,     // the file at the name was no longer the one the check passed: the file
                 // is unchanged (it is the other program's, put back where it was
                 // exchanged out)
    Safe,        // the new file is in place and its folder flushed
    NotFlushed,  // the new file is in place, but the folder could not be flushed: the
                 // rename is not yet known to outlive a power loss
};
// The check that decides, once the copy is on the disk, whether it may replace the file:
// the file it found to be the right one (as it was when the check looked at it), or
// nullopt to refuse.
using ReplaceCheck = std::function<std::optional<FileIdentity>()>;
// writeFileAtomic, telling a failed folder flush after the rename apart from a failure.
// With mayReplace, the copy replaces the file only when mayReplace() passes a file, and
// only while that file is still at the name, unchanged, just before the rename (call it
// under the file's FolderLock); otherwise the copy is removed and the replacement fails.
// The copy then takes the name by exchanging the two names in one step, where the file
// system allows it, and the file exchanged out is looked at once more: when it is no longer
// the file the check passed (a change landed between the last look and the exchange), the
// names are exchanged back, and the other program's file is at its name again. A file that
// was missing for the check is created only while the name is still free. Where the file
// system cannot exchange names, a plain rename follows the last look. A look that cannot
// tell what is at the name fails the replacement; it never counts as a change.
// The copy goes on every way out, also when mayReplace throws (the exception goes on to
// the caller); nothing after the rename throws.
Replaced replaceFileAtomic(const QString& path, const TextPieces& bytes, const ReplaceCheck& mayReplace = {});

// Writes every line followed by CR LF, encoded in Windows-1252, atomically.
bool writeLines(const QString& path, const QStringList& lines);

// True for the name of a temporary copy that writeFileAtomic made for the file named
// fileName ("Si.zdt.lumora-Ab3xYz.tmp" for "Si.zdt"): one that remains after the program
// was stopped between writing the copy and renaming it.
bool isLeftoverCopy(const QString& name, const QString& fileName);

// Removes the leftover temporary copies of the file beside it (only names isLeftoverCopy
// takes, only regular files). Call it while holding the file's FolderLock, so that no copy
// still being written is taken. Returns how many were removed.
int removeLeftoverCopies(const QString& path);

// Where writeFileAtomic writes the bytes into its opened temporary file. Tests put in a
// device that fails as a disk would (full, or failing at the end), whatever the rights of
// the user running them.
class SaveFiles {
public:
    virtual ~SaveFiles() = default;
    // Writes the pieces, in order, to the open descriptor; false when the device failed.
    virtual bool write(int fd, const TextPieces& bytes) = 0;
    // Flushes the opened folder (after a rename in it); false when that failed. A file
    // system that cannot flush a folder keeps its renames by its own means: that is no
    // failure.
    virtual bool syncFolder(int folderFd);
    // Gives the file at `from` the name `to` as renameat2 does with these flags (0 renames
    // over `to`, RENAME_EXCHANGE exchanges the two names, RENAME_NOREPLACE refuses a name
    // that is taken); 0, or -1 with errno set. Tests act on the file just before, or refuse
    // the flags as a file system without them does.
    virtual int rename(const char* from, const char* to, unsigned flags);
};
void setSaveFiles(SaveFiles* files);   // nullptr restores plain writes; not owned

// Starts work on a thread of its own, left to run by itself; false when no thread could be
// started (the work then never runs). A rewrite hands it the closing of the replaced large
// file's last descriptor, and closes it at once when no thread can be had. Tests put in one
// that fails, as where the system has no thread to give.
using ThreadStarter = bool (*)(std::function<void()> work);
void setThreadStarter(ThreadStarter starter);   // nullptr restores std::thread

// Writes all bytes to the descriptor, as many calls as it takes; false on an error.
bool writeAll(int fd, const char* data, qint64 size);

// An advisory lock on the folder of a file, which every writer of the suite that checks a
// file before replacing it holds from the check through the rename, so that two programs
// never both replace the same file on the same base. It waits at most timeoutMs for
// another holder; held() tells whether it got the lock. Released when destroyed.
class FolderLock {
public:
    static constexpr int kDefaultWaitMs = 5000;
    explicit FolderLock(const QString& filePath, int timeoutMs = kDefaultWaitMs);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return m_fd >= 0; }
    // True when the lock was not had because another holder kept it past the wait.
    bool busy() const { return m_busy; }

private:
    int m_fd = -1;
    bool m_busy = false;
};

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

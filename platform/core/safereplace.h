#pragma once
#include "platform/core/filestamp.h"
#include "platform/core/textpieces.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform {

// Replacing a file so that it is complete or unchanged, never cut: the copy, its exchange
// with the file, the way back when the file changed meanwhile, leftover copies, and the
// folder lock that writers hold from their check through the rename.

// Replaces the file with the given bytes through a temporary file in the same folder (named
// as isLeftoverCopy describes) that is flushed to the disk and renamed over the name, and
// the folder is then flushed too, so that the rename outlives a power loss: the file is
// either complete or unchanged. An existing regular file keeps its permissions. A
// symlink at the name is itself replaced by a regular file (its target is never written);
// a folder, device, FIFO or socket at the name is never opened, and the write fails. False
// on any failure; no temporary file is left behind then.
bool writeFileAtomic(const QString& path, const TextPieces& bytes);
inline bool writeFileAtomic(const QString& path, const QByteArray& bytes) { return writeFileAtomic(path, TextPieces(bytes)); }

// How a replacement by writeFileAtomic ended.
enum class Replaced {
    Failed,      // the file is unchanged
    Changed,     // the file at the name was no longer the one the check passed: the file
                 // is unchanged (it is the other program's, put back where it was
                 // exchanged out)
    Safe,        // the new file is in place and its folder flushed
    NotFlushed,  // the new file is in place, but the folder could not be flushed: the
                 // rename is not yet known to outlive a power loss
    OtherKept,   // the new file is in place, but the file it was exchanged with was not the
                 // one the check passed (another program's change, or one that could not be
                 // told) and could not be given its name back: that file is kept beside it,
                 // where no clean-up takes it (keptCopies; see replaceFileAtomic's kept)
    OtherInCopy, // as OtherKept, but that file could be given neither a name of its own nor a
                 // marker: it is under the temporary copy's name alone (isLeftoverCopy), which
                 // the next clean-up of leftover copies removes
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
// Should both ways back fail (the exchange back and a rename over the new file), the file
// exchanged out is not removed: it gets a name of its own beside the file (isKeptCopy) by a
// rename, else a link, or where neither can be made, stays under the copy's name beside an
// empty marker ("Si.zdt.lumora-Ab3xYz.keep") that keeps it; no clean-up takes either, and
// keptCopies lists it (OtherKept). Where not even the marker can be made, it stays under the
// copy's name alone, which the next clean-up of leftover copies takes (OtherInCopy). kept
// then holds where it is.
// The copy goes on every way out, also when mayReplace throws (the exception goes on to
// the caller); nothing after the rename throws.
Replaced replaceFileAtomic(const QString& path, const TextPieces& bytes, const ReplaceCheck& mayReplace = {},
                           QString* kept = nullptr);

// True for the name of a temporary copy that writeFileAtomic made for the file named
// fileName ("Si.zdt.lumora-Ab3xYz.tmp" for "Si.zdt"): one that remains after the program
// was stopped between writing the copy and renaming it.
bool isLeftoverCopy(const QString& name, const QString& fileName);

// True for the name under which a replacement kept another program's file that it could not
// give its name back ("Si.zdt.lumora-Ab3xYz.kept" for "Si.zdt"). Such a file is never
// removed by the suite: the user decides what becomes of it.
bool isKeptCopy(const QString& name, const QString& fileName);
// The paths of the kept files beside the file, in the order of their names: those named as
// kept (isKeptCopy), and the temporary copies a marker keeps.
QStringList keptCopies(const QString& path);

// Removes the leftover temporary copies of the file beside it (only names isLeftoverCopy
// takes, only regular files), but not one a marker keeps; and the empty markers whose copy
// is gone. Call it while holding the file's FolderLock, so that no copy still being written
// is taken. Returns how many files were removed.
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
    // Gives the file at `from` the further name `to` as link does; 0, or -1 with errno set.
    virtual int link(const char* from, const char* to);
    // Makes a new empty file at the name (never over an existing one) and flushes it to the
    // disk; 0, or -1 with errno set and no file made.
    virtual int create(const char* name);
};
void setSaveFiles(SaveFiles* files);   // nullptr restores plain writes; not owned

// Starts work on a thread of its own, left to run by itself; false when no thread could be
// started (the work then never runs). A rewrite hands it the closing of the replaced large
// file's last descriptor, and closes it at once when no thread can be had. Tests put in one
// that fails, as where the system has no thread to give.
using ThreadStarter = bool (*)(std::function<void()> work);
void setThreadStarter(ThreadStarter starter);   // nullptr restores std::thread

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

} // namespace platform

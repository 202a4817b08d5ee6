#include "platform/core/safereplace.h"

#include "platform/core/fileio.h"
#include "platform/core/uncachedio.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace platform {

namespace {

SaveFiles* g_saveFiles = nullptr;

// The part of a temporary copy's name between the file's name and the random letters.
constexpr char kCopyInfix[] = ".lumora-";
constexpr char kCopySuffix[] = ".tmp";
// What a kept file's name ends in, in place of kCopySuffix.
constexpr char kKeptSuffix[] = ".kept";
constexpr int kCopyRandomLetters = 6;

QString randomLetters()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString out;
    for (int i = 0; i < kCopyRandomLetters; ++i)
        out += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return out;
}

// Opens a new temporary copy beside the file, never through a symlink and never one that
// exists; -1 when none can be made. copyName is its name.
int openCopy(const QString& path, QByteArray& copyName)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        copyName = QFile::encodeName(path + QLatin1String(kCopyInfix) + randomLetters() + QLatin1String(kCopySuffix));
        const int fd = ::open(copyName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Flushes the folder that holds the path, so that a rename in it is on the disk. A file
// system that cannot flush a folder (EINVAL) keeps its renames by its own means.
bool flushFolder(int fd) { return ::fsync(fd) == 0 || errno == EINVAL; }

bool syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = g_saveFiles ? g_saveFiles->syncFolder(fd) : flushFolder(fd);
    ::close(fd);
    return synced;
}

} // namespace

void setSaveFiles(SaveFiles* files) { g_saveFiles = files; }

namespace {

bool startThread(std::function<void()> work)
{
    try {
        std::thread(std::move(work)).detach();
        return true;
    } catch (...) {
        return false;
    }
}

std::atomic<ThreadStarter> g_threadStarter{startThread};

} // namespace

void setThreadStarter(ThreadStarter starter) { g_threadStarter.store(starter ? starter : startThread); }

namespace {

// Writes the pieces in order, many to a call; a large file past the cache.
bool writePieces(int fd, const TextPieces& bytes)
{
    if (bytes.size() >= kUncachedWriteBytes)
        return writeUncached(fd, bytes);
    constexpr size_t kBatch = 256;
    iovec batch[kBatch];
    for (size_t first = 0; first < bytes.count(); first += kBatch) {
        const size_t count = std::min(kBatch, bytes.count() - first);
        for (size_t i = 0; i < count; ++i) {
            const QByteArrayView p = bytes.piece(first + i);
            batch[i].iov_base = const_cast<char*>(p.data());
            batch[i].iov_len = static_cast<size_t>(p.size());
        }
        if (!writeAllVectored(fd, batch, static_cast<int>(count)))
            return false;
    }
    return true;
}

// The blocks of a file that a rename replaced are freed once its last name and its last open
// descriptor are gone, which for a large file takes a noticeable time. A descriptor of the old
// file held across the rename, and closed on a thread of its own afterwards, keeps that work
// out of the write; should the program end first, the system frees them as it ends.
int holdReplacedFile(const QByteArray& name, const struct stat& old)
{
    if (!S_ISREG(old.st_mode) || old.st_size < kUncachedWriteBytes)
        return -1;
    return ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

// Closes that descriptor on a thread of its own, or at once when none can be started.
void releaseReplacedFile(int fd) noexcept
{
    if (fd < 0)
        return;
    bool started = false;
    try {
        started = g_threadStarter.load()([fd] { ::close(fd); });
    } catch (...) {
    }
    if (!started)
        ::close(fd);
}

// Removes a temporary copy on every way out of a replacement that did not rename it, and
// closes its descriptor while it is open.
struct CopyCleanup {
    const QByteArray& name;
    int fd;
    bool renamed = false;
    ~CopyCleanup()
    {
        if (fd >= 0)
            ::close(fd);
        if (!renamed)
            ::unlink(name.constData());
    }
};

void closeHeld(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

int renameCopy(const char* from, const char* to, unsigned flags)
{
    return g_saveFiles ? g_saveFiles->rename(from, to, flags) : ::renameat2(AT_FDCWD, from, AT_FDCWD, to, flags);
}

// True when renameat2 was refused its flags rather than failing: a file system or kernel
// without them (EINVAL, ENOSYS, EOPNOTSUPP), or a filter that refuses the call (EPERM).
bool flagsRefused(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EPERM; }

// True when the file exchanged out is still the one the check passed (for a file missing for
// the check, a link that still leads nowhere). Its change time is left out: the exchange
// itself sets it.
bool sameFileAfterExchange(const FileIdentity& out, const FileIdentity& checked)
{
    if (!checked.exists)
        return !out.exists;
    return out.exists && out.device == checked.device && out.inode == checked.inode && out.size == checked.size
        && out.modifiedSeconds == checked.modifiedSeconds && out.modifiedNanoseconds == checked.modifiedNanoseconds;
}

// True when a symlink that leads nowhere stands at the name.
bool danglingLink(const char* name)
{
    struct stat info {};
    return ::lstat(name, &info) == 0 && S_ISLNK(info.st_mode) && ::stat(name, &info) != 0 && errno == ENOENT;
}

// The copy took the name; the file it replaced goes once the held descriptor closes.
Replaced renamed(CopyCleanup& copy, const QByteArray& folder, int replaced)
{
    copy.renamed = true;
    releaseReplacedFile(replaced);
    return syncFolder(folder) ? Replaced::Safe : Replaced::NotFlushed;
}

// The name a file exchanged out keeps when it cannot be given its own name back: the copy's
// name with kKeptSuffix for kCopySuffix.
QByteArray keptNameOf(const QByteArray& copyName)
{
    return copyName.chopped(qsizetype(sizeof kCopySuffix) - 1) + kKeptSuffix;
}

// Moves the file under the copy's name to the kept name, which must be free; a file system
// that cannot keep a name free on a rename gets a second link, and the copy's name goes.
bool keepAside(const char* copyName, const QByteArray& keptName)
{
    if (renameCopy(copyName, keptName.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (!flagsRefused(errno) || ::link(copyName, keptName.constData()) != 0)
        return false;
    ::unlink(copyName);
    return true;
}

// Puts the written copy in place of the file the check passed (as it still was at the last
// look), and only of it. The copy and the file exchange names in one step, so the name holds
// a whole file at every moment; the file exchanged out, now under the copy's name, is looked
// at again: a change that landed between the last look and the exchange shows there, and the
// names are exchanged back, which gives the other program's file its name again. A file
// missing for the check is created only while the name is still free. The folder is flushed
// once the name holds the file it keeps. Where the file system cannot exchange names (or keep
// one free), a plain rename follows the last look.
//
// Should the system stop between the exchange and the removal of what was exchanged out, the
// name holds the new file, complete and flushed, and the old one (or, in the instant before
// an exchange back, the other program's) stays beside it under the copy's name, which the next
// whole read of the file removes as any leftover copy.
Replaced putInPlace(CopyCleanup& copy, const QByteArray& name, const QByteArray& folder, const FileIdentity& checked,
                    int replaced, QString* kept)
{
    const char* const copyName = copy.name.constData();
    // Named now, for the way back that may need them: nothing after the rename allocates.
    const QByteArray keptName = keptNameOf(copy.name);
    const QString keptPath = QFile::decodeName(keptName);
    const QString copyPath = QFile::decodeName(copy.name);
    const auto plainRename = [&] {
        if (renameCopy(copyName, name.constData(), 0) == 0)
            return renamed(copy, folder, replaced);
        closeHeld(replaced);
        return Replaced::Failed;
    };
    if (!checked.exists) {
        if (renameCopy(copyName, name.constData(), RENAME_NOREPLACE) == 0)
            return renamed(copy, folder, replaced);
        const int error = errno;
        if (flagsRefused(error))
            return plainRename();
        // A name taken since the look is another program's file; a link that leads nowhere
        // is exchanged as a file is.
        if (error != EEXIST || !danglingLink(name.constData())) {
            closeHeld(replaced);
            return error == EEXIST ? Replaced::Changed : Replaced::Failed;
        }
    }
    if (renameCopy(copyName, name.constData(), RENAME_EXCHANGE) != 0) {
        const int error = errno;
        if (flagsRefused(error))
            return plainRename();
        closeHeld(replaced);
        // Nothing left to exchange with: the file went since the look.
        return error == ENOENT ? Replaced::Changed : Replaced::Failed;
    }
    // The copy's name now holds the file exchanged out: removed when it is the one the check
    // passed (its blocks freed once the held descriptor closes, on a thread of its own).
    const std::optional<FileIdentity> out = identifyName(copyName);
    if (out && sameFileAfterExchange(*out, checked)) {
        ::unlink(copyName);
        return renamed(copy, folder, replaced);
    }
    // Another program's file (or one that cannot be told): it gets its name back, and the copy
    // goes. Should the exchange back fail, the file is renamed over the copy at the name.
    closeHeld(replaced);
    if (renameCopy(copyName, name.constData(), RENAME_EXCHANGE) == 0 || renameCopy(copyName, name.constData(), 0) == 0) {
        syncFolder(folder);
        return out ? Replaced::Changed : Replaced::Failed;
    }
    // Should that fail too, the new file holds the name, and the file exchanged out is kept
    // under a name of its own, or under the copy's name where it cannot have one.
    copy.renamed = true;
    const bool aside = keepAside(copyName, keptName);
    if (kept)
        *kept = aside ? keptPath : copyPath;
    syncFolder(folder);
    return Replaced::OtherKept;
}

} // namespace

bool SaveFiles::syncFolder(int folderFd) { return flushFolder(folderFd); }

int SaveFiles::rename(const char* from, const char* to, unsigned flags)
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, flags);
}

bool writeFileAtomic(const QString& path, const TextPieces& bytes) { return replaceFileAtomic(path, bytes) == Replaced::Safe; }


Replaced replaceFileAtomic(const QString& path, const TextPieces& bytes, const ReplaceCheck& mayReplace, QString* kept)
{
    const QByteArray name = QFile::encodeName(path);
    // Named now: nothing after the rename may fail or throw on the way to the flush.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    struct stat old {};
    const bool exists = ::lstat(name.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return Replaced::Failed;
    if (exists && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode))
        return Replaced::Failed;
    QByteArray copyName;
    const int fd = openCopy(path, copyName);
    if (fd < 0)
        return Replaced::Failed;
    CopyCleanup copy{copyName, fd};
    // A regular file keeps its permissions; a new file (or one replacing a link) gets the
    // user's default ones.
    bool ok = !exists || S_ISLNK(old.st_mode) || ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && (g_saveFiles ? g_saveFiles->write(fd, bytes) : writePieces(fd, bytes));
    ok = ok && ::fsync(fd) == 0;
    copy.fd = -1;
    ok = ::close(fd) == 0 && ok;
    if (!ok)
        return Replaced::Failed;
    std::optional<FileIdentity> checked;
    if (mayReplace) {
        checked = mayReplace();
        if (!checked)
            return Replaced::Failed;
    }
    const int replaced = exists ? holdReplacedFile(name, old) : -1;
    if (!checked) {
        if (renameCopy(copyName.constData(), name.constData(), 0) == 0)
            return renamed(copy, folder, replaced);
        closeHeld(replaced);
        return Replaced::Failed;
    }
    // The file the check passed must be the one at the name still: a program that wrote,
    // replaced or touched it since keeps its file. A look that cannot tell fails the store.
    const std::optional<FileIdentity> now = identifyName(name.constData());
    if (!now || *now != *checked) {
        closeHeld(replaced);
        return now ? Replaced::Changed : Replaced::Failed;
    }
    return putInPlace(copy, name, folder, *checked, replaced, kept);
}

bool isLeftoverCopy(const QString& name, const QString& fileName)
{
    const qsizetype infix = fileName.size();
    const qsizetype letters = infix + qsizetype(sizeof kCopyInfix) - 1;
    if (name.size() != letters + kCopyRandomLetters + qsizetype(sizeof kCopySuffix) - 1 || !name.startsWith(fileName)
        || QStringView(name).mid(infix, letters - infix) != QLatin1String(kCopyInfix)
        || !name.endsWith(QLatin1String(kCopySuffix)))
        return false;
    const QStringView random = QStringView(name).mid(letters, kCopyRandomLetters);
    return std::all_of(random.begin(), random.end(), [](QChar c) {
        return c.unicode() < 0x80 && std::isalnum(static_cast<unsigned char>(c.unicode()));
    });
}

namespace {

// The names beside the file that begin as its copies' do, in the order of their names (files
// only, no links).
QStringList namesOfCopies(const QDir& folder, const QString& fileName)
{
    return folder.entryList({fileName + QLatin1String(kCopyInfix) + QLatin1Char('*')},
                            QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name);
}

} // namespace

bool isKeptCopy(const QString& name, const QString& fileName)
{
    if (!name.endsWith(QLatin1String(kKeptSuffix)))
        return false;
    QString copy = name;
    copy.chop(qsizetype(sizeof kKeptSuffix) - 1);
    return isLeftoverCopy(copy + QLatin1String(kCopySuffix), fileName);
}

QStringList keptCopies(const QString& path)
{
    const QFileInfo file(path);
    const QString fileName = file.fileName();
    const QDir folder = file.dir();
    QStringList kept;
    for (const QString& name : namesOfCopies(folder, fileName))
        if (isKeptCopy(name, fileName))
            kept << folder.filePath(name);
    return kept;
}

int removeLeftoverCopies(const QString& path)
{
    const QFileInfo file(path);
    const QString fileName = file.fileName();
    QDir folder = file.dir();
    int removed = 0;
    for (const QString& name : namesOfCopies(folder, fileName)) {
        if (!isLeftoverCopy(name, fileName))
            continue;
        const QByteArray copy = QFile::encodeName(folder.filePath(name));
        struct stat st {};
        if (::lstat(copy.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(copy.constData()) == 0)
            ++removed;
    }
    return removed;
}

FolderLock::FolderLock(const QString& filePath, int timeoutMs)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(filePath).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    QElapsedTimer waited;
    waited.start();
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited.elapsed() >= timeoutMs) {
            m_busy = errno == EWOULDBLOCK || errno == EINTR;
            ::close(fd);
            return;
        }
        QThread::msleep(5);
    }
    m_fd = fd;
}

FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd);  // closing the descriptor releases the lock
}

} // namespace platform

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
// What the name of an empty file ends in, in place of kCopySuffix, that keeps the file under
// the copy's name beside it from the clean-up of leftover copies.
constexpr char kMarkerSuffix[] = ".keep";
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

// The copy's name with another suffix for kCopySuffix: kKeptSuffix gives the name a file
// exchanged out keeps when it cannot be given its own name back, kMarkerSuffix its marker's.
QByteArray withSuffix(const QByteArray& copyName, const char* suffix)
{
    return copyName.chopped(qsizetype(sizeof kCopySuffix) - 1) + suffix;
}

int linkCopy(const char* from, const char* to)
{
    return g_saveFiles ? g_saveFiles->link(from, to) : ::link(from, to);
}

// Makes a new empty file at the name, flushed to the disk; 0, or -1 with errno set and no
// file made.
int createEmpty(const char* name)
{
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    const bool synced = ::fsync(fd) == 0;
    if (::close(fd) == 0 && synced)
        return 0;
    const int error = errno;
    ::unlink(name);
    errno = error;
    return -1;
}

int createMarker(const char* name)
{
    return g_saveFiles ? g_saveFiles->create(name) : createEmpty(name);
}

// How the file under the copy's name was kept.
enum class Kept {
    Aside,    // under the kept name
    Marked,   // under the copy's name, beside a marker that keeps it (kMarkerSuffix)
    NotKept,  // under the copy's name alone, which the clean-up of leftover copies takes
};

// Keeps the file under the copy's name: moved to the kept name, which must be free (renamed,
// or where that fails, as where a rename cannot keep a name free, linked there); where
// neither can be done (a file system that takes no new name for a file just now, or one
// without links), left where it is beside an empty marker, which needs no room for the
// file's bytes.
Kept keepAside(const char* copyName, const QByteArray& keptName, const QByteArray& markerName)
{
    if (renameCopy(copyName, keptName.constData(), RENAME_NOREPLACE) == 0)
        return Kept::Aside;
    if (linkCopy(copyName, keptName.constData()) == 0) {
        ::unlink(copyName);
        return Kept::Aside;
    }
    return createMarker(markerName.constData()) == 0 ? Kept::Marked : Kept::NotKept;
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
    const QByteArray keptName = withSuffix(copy.name, kKeptSuffix);
    const QByteArray markerName = withSuffix(copy.name, kMarkerSuffix);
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
    // under a name of its own, or under the copy's name beside its marker; where neither can
    // be made, it stays under the copy's name alone.
    copy.renamed = true;
    const Kept how = keepAside(copyName, keptName, markerName);
    if (kept)
        *kept = how == Kept::Aside ? keptPath : copyPath;
    syncFolder(folder);
    return how == Kept::NotKept ? Replaced::OtherInCopy : Replaced::OtherKept;
}

} // namespace

bool SaveFiles::syncFolder(int folderFd) { return flushFolder(folderFd); }

int SaveFiles::rename(const char* from, const char* to, unsigned flags)
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, flags);
}

int SaveFiles::link(const char* from, const char* to) { return ::link(from, to); }

int SaveFiles::create(const char* name) { return createEmpty(name); }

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

namespace {

// The copy's name for a name that ends in the suffix in its place (a kept file's, a
// marker's); empty for any other name.
QString copyNameFor(const QString& name, const char* suffix)
{
    const QLatin1String end(suffix);
    if (!name.endsWith(end))
        return {};
    return name.chopped(end.size()) + QLatin1String(kCopySuffix);
}

// True when a marker beside the leftover copy keeps it.
bool markedKept(const QStringList& names, const QString& copyName)
{
    QString marker = copyName;
    marker.chop(qsizetype(sizeof kCopySuffix) - 1);
    return names.contains(marker + QLatin1String(kMarkerSuffix));
}

} // namespace

bool isKeptCopy(const QString& name, const QString& fileName)
{
    const QString copy = copyNameFor(name, kKeptSuffix);
    return !copy.isEmpty() && isLeftoverCopy(copy, fileName);
}

QStringList keptCopies(const QString& path)
{
    const QFileInfo file(path);
    const QString fileName = file.fileName();
    const QDir folder = file.dir();
    const QStringList names = namesOfCopies(folder, fileName);
    QStringList kept;
    for (const QString& name : names)
        if (isKeptCopy(name, fileName) || (isLeftoverCopy(name, fileName) && markedKept(names, name)))
            kept << folder.filePath(name);
    return kept;
}

int removeLeftoverCopies(const QString& path)
{
    const QFileInfo file(path);
    const QString fileName = file.fileName();
    QDir folder = file.dir();
    const QStringList names = namesOfCopies(folder, fileName);
    int removed = 0;
    for (const QString& name : names) {
        // A copy its marker keeps stays; a marker whose copy the user removed goes.
        const QString markerOf = copyNameFor(name, kMarkerSuffix);
        const bool lostMarker = !markerOf.isEmpty() && isLeftoverCopy(markerOf, fileName) && !names.contains(markerOf);
        if (!lostMarker && (!isLeftoverCopy(name, fileName) || markedKept(names, name)))
            continue;
        const QByteArray copy = QFile::encodeName(folder.filePath(name));
        struct stat st {};
        if (::lstat(copy.constData(), &st) == 0 && S_ISREG(st.st_mode) && (!lostMarker || st.st_size == 0)
            && ::unlink(copy.constData()) == 0)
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

#include "platform/core/textfile.h"

#include "platform/core/cp1252.h"
#include "platform/core/largepages.h"
#include "platform/core/parallel.h"
#include "platform/core/uncachedio.h"

#include <QHashFunctions>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace platform {

qsizetype lineLength(const char* data, qsizetype n)
{
    qsizetype i = 0;
    while (i < n && data[i] != '\r' && data[i] != '\n')
        ++i;
    return i;
}

qsizetype lineEndLength(const char* data, qsizetype n)
{
    if (n <= 0)
        return 0;
    if (data[0] == '\n')
        return 1;
    if (data[0] != '\r')
        return 0;
    return n > 1 && data[1] == '\n' ? 2 : 1;
}

QList<QByteArray> splitLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    const char* data = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    while (start < n) {
        const qsizetype length = lineLength(data + start, n - start);
        lines.append(QByteArray(data + start, length));
        start += length;
        start += lineEndLength(data + start, n - start);
    }
    return lines;
}

namespace {

// Opens a regular file for reading, also through a symlink; anything else (a folder, a
// FIFO, a device, a socket) is refused without being waited on: a FIFO is opened without
// blocking and refused once it shows what it is. -1 when refused or not opened.
int openRegularForReading(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (name.isEmpty() || ::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // The name may have changed between the look and the open.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

std::optional<QByteArray> readAll(const QString& path)
{
    const int fd = openRegularForReading(path);
    if (fd < 0)
        return std::nullopt;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    // A regular file is read into one buffer of its size (a large one backed by large
    // pages); what it holds beyond that size, if it grew meanwhile, is read on.
    const qint64 size = file.size();
    if (size <= 0 || size >= std::numeric_limits<qsizetype>::max() / 2) {
        QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return std::nullopt;
        return bytes;
    }
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    adviseLargePages(bytes.data(), static_cast<size_t>(bytes.size()));
    qsizetype got = 0;
    while (got < bytes.size()) {
        const qint64 n = file.read(bytes.data() + got, bytes.size() - got);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        got += static_cast<qsizetype>(n);
    }
    bytes.truncate(got);
    const QByteArray rest = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    bytes += rest;
    return bytes;
}

std::optional<QStringList> readLines(const QString& path)
{
    const std::optional<QByteArray> bytes = readAll(path);
    if (!bytes)
        return std::nullopt;
    QStringList lines;
    const QList<QByteArray> raw = splitLines(*bytes);
    lines.reserve(raw.size());
    for (const QByteArray& line : raw)
        lines.append(fromAnsi(line));
    return lines;
}

std::optional<QString> readFirstLine(const QString& path)
{
    const int fd = openRegularForReading(path);
    if (fd < 0)
        return std::nullopt;
    char buffer[kFirstLineLimit];
    qint64 got = 0;
    while (got < qint64(sizeof buffer)) {
        const ssize_t n = ::read(fd, buffer + got, sizeof buffer - static_cast<size_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got <= 0)
        return std::nullopt;
    return fromAnsi(QByteArrayView(buffer, lineLength(buffer, got)));
}

namespace {

SaveFiles* g_saveFiles = nullptr;

// The part of a temporary copy's name between the file's name and the random letters.
constexpr char kCopyInfix[] = ".lumora-";
constexpr char kCopySuffix[] = ".tmp";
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

bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(std::min<qint64>(size, qint64(1) << 30)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

namespace {

// Writes the pieces in order, many to a call; a large file past the cache.
bool writePieces(int fd, const TextPieces& bytes)
{
    if (bytes.size() >= kUncachedWriteBytes)
        return writeUncached(fd, bytes);
    constexpr size_t kBatch = 256;
    iovec batch[kBatch];
    for (size_t first = 0; first < bytes.count(); first += kBatch) {
        size_t count = std::min(kBatch, bytes.count() - first);
        for (size_t i = 0; i < count; ++i) {
            const QByteArrayView p = bytes.piece(first + i);
            batch[i].iov_base = const_cast<char*>(p.data());
            batch[i].iov_len = static_cast<size_t>(p.size());
        }
        // A call may write less than asked: the rest goes on from where it stopped.
        iovec* at = batch;
        while (count > 0) {
            const ssize_t written = ::writev(fd, at, static_cast<int>(count));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            auto done = static_cast<size_t>(written);
            for (; count > 0 && done >= at->iov_len; ++at, --count)
                done -= at->iov_len;
            if (count > 0) {
                at->iov_base = static_cast<char*>(at->iov_base) + done;
                at->iov_len -= done;
            }
        }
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

FileIdentity identityOf(const struct stat& info)
{
    FileIdentity file;
    file.exists = true;
    file.device = static_cast<quint64>(info.st_dev);
    file.inode = static_cast<quint64>(info.st_ino);
    file.size = static_cast<qint64>(info.st_size);
    file.modifiedSeconds = static_cast<qint64>(info.st_mtim.tv_sec);
    file.modifiedNanoseconds = static_cast<qint64>(info.st_mtim.tv_nsec);
    file.changedSeconds = static_cast<qint64>(info.st_ctim.tv_sec);
    file.changedNanoseconds = static_cast<qint64>(info.st_ctim.tv_nsec);
    return file;
}

std::optional<FileIdentity> identifyName(const char* name)
{
    struct stat info {};
    if (::stat(name, &info) == 0)
        return identityOf(info);
    if (errno == ENOENT || errno == ENOTDIR)
        return FileIdentity{};
    return std::nullopt;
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
                    int replaced)
{
    const char* const copyName = copy.name.constData();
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
    // goes. Should the exchange back fail, the file is renamed over the copy at the name;
    // should that fail too, it stays where it is rather than be removed.
    closeHeld(replaced);
    if (renameCopy(copyName, name.constData(), RENAME_EXCHANGE) != 0 && renameCopy(copyName, name.constData(), 0) != 0)
        copy.renamed = true;
    syncFolder(folder);
    return out ? Replaced::Changed : Replaced::Failed;
}

} // namespace

bool SaveFiles::syncFolder(int folderFd) { return flushFolder(folderFd); }

int SaveFiles::rename(const char* from, const char* to, unsigned flags)
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, flags);
}

bool writeFileAtomic(const QString& path, const TextPieces& bytes) { return replaceFileAtomic(path, bytes) == Replaced::Safe; }

std::optional<FileIdentity> identifyFile(const QString& path) { return identifyName(QFile::encodeName(path).constData()); }

Replaced replaceFileAtomic(const QString& path, const TextPieces& bytes, const ReplaceCheck& mayReplace)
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
    return putInPlace(copy, name, folder, *checked, replaced);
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

int removeLeftoverCopies(const QString& path)
{
    const QFileInfo file(path);
    const QString fileName = file.fileName();
    QDir folder = file.dir();
    int removed = 0;
    const QStringList names = folder.entryList({fileName + QLatin1String(kCopyInfix) + QLatin1Char('*')},
                                               QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : names) {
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

bool writeLines(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    qsizetype total = 0;
    for (const QString& line : lines)
        total += line.size() + 2;
    bytes.reserve(total);
    for (const QString& line : lines) {
        appendAnsi(bytes, line);
        bytes.append("\r\n", 2);
    }
    return writeFileAtomic(path, bytes);
}

namespace {

// The hash runs over the bytes in pieces of this size, each seeded with the hash of the
// pieces before it, so that a file can be checked a piece at a time.
constexpr qsizetype kHashPiece = qsizetype(1) << 20;
constexpr qsizetype kComparePiece = qsizetype(512) << 10;
constexpr size_t kHashSeeds[2] = {0x9e3779b9u, 0x85ebca6bu};

// A fingerprint of bytes, 128 bits from two fixed seeds, taken a piece at a time: the
// stamp lives only while the program runs and guards against accidental changes of the
// same size and time, so a fast hash serves; a cryptographic one is a large share of
// reading a large file.
struct Fingerprint {
    size_t parts[2] = {kHashSeeds[0], kHashSeeds[1]};
    void add(const char* piece, qsizetype size)
    {
        for (size_t& part : parts)
            part = qHashBits(piece, static_cast<size_t>(size), part);
    }
    QByteArray bytes() const { return QByteArray(reinterpret_cast<const char*>(parts), sizeof parts); }
};

QByteArray hashOf(const QByteArray& bytes)
{
    Fingerprint print;
    for (qsizetype at = 0; at < bytes.size(); at += kHashPiece)
        print.add(bytes.constData() + at, std::min(kHashPiece, bytes.size() - at));
    return print.bytes();
}

// A file's modification time as a stamp keeps it, to the millisecond.
QDateTime modifiedTime(const struct stat& info)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000);
}

FileStamp stampOf(const QString& path)
{
    FileStamp stamp;
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.size = static_cast<qint64>(info.st_size);
    stamp.modified = modifiedTime(info);
    return stamp;
}

// The kept bytes of a stamp, compared with the file's bytes in order (from byte `from` on).
struct KeptBytes {
    const TextPieces& pieces;
    size_t piece = 0;
    qsizetype in = 0;   // bytes of that piece already compared

    KeptBytes(const TextPieces& kept, qsizetype from = 0) : pieces(kept)
    {
        for (; piece < pieces.count() && from >= pieces.piece(piece).size(); ++piece)
            from -= pieces.piece(piece).size();
        in = from;
    }

    // True when the next n bytes are the ones at data.
    bool next(const char* data, qsizetype n)
    {
        while (n > 0) {
            if (piece == pieces.count())
                return false;
            const QByteArrayView p = pieces.piece(piece);
            const qsizetype take = std::min(n, p.size() - in);
            if (std::memcmp(data, p.data() + in, static_cast<size_t>(take)) != 0)
                return false;
            data += take;
            n -= take;
            in += take;
            if (in == p.size()) {
                ++piece;
                in = 0;
            }
        }
        return true;
    }
};

std::atomic<CheckFault> g_checkFault{CheckFault::None};

using CheckBuffer = std::unique_ptr<char, void (*)(void*)>;

// A buffer for a check's reads, aligned for reads past the cache; empty when none can be had.
CheckBuffer checkBuffer(size_t size)
{
    if (g_checkFault.load(std::memory_order_relaxed) == CheckFault::NoBuffer)
        return CheckBuffer(nullptr, std::free);
    return CheckBuffer(static_cast<char*>(std::aligned_alloc(static_cast<size_t>(kUncachedAlign), size)), std::free);
}

// Reads up to n bytes of the checked file from `at` on (see readCachedOrUncached); the bytes
// read, fewer at the file's end, or -1 on an error.
qint64 readForCheck(int fd, int directFd, const CachedPages& cached, char* buffer, qint64 n, qint64 at)
{
    if (g_checkFault.load(std::memory_order_relaxed) == CheckFault::Read) {
        errno = EIO;
        return -1;
    }
    return readCachedOrUncached(fd, directFd, cached, buffer, n, at);
}

// Reads through the cache, as usual.
qint64 readForCheck(int fd, char* buffer, qint64 n, qint64 at)
{
    return readForCheck(fd, -1, CachedPages(-1, 0), buffer, n, at);
}

// What follows the first `size` bytes of the checked file: Same when nothing does.
StampCheck endsAt(int fd, qint64 size)
{
    char more;
    const qint64 got = readForCheck(fd, &more, 1, size);
    return got < 0 ? StampCheck::Unchecked : got == 0 ? StampCheck::Same : StampCheck::Differs;
}

// Bytes of a file compared with kept ones per thread, when the file is large: the compare
// reads at the memory's speed, and a store waits for it before it writes.
constexpr size_t kCompareBytesPerPart = size_t(8) << 20;

// Whether the file at fd holds exactly the kept bytes. A large file is compared in parts
// side by side, each read at its place into a small buffer of its own; what the page cache
// does not hold of a large file is read past it (see readCachedOrUncached). A difference
// found anywhere is a difference, even where another part could not read.
StampCheck fileHoldsKept(int fd, const TextPieces& kept)
{
    const auto size = static_cast<size_t>(kept.size());
    const auto piece = static_cast<size_t>(kComparePiece);
    const int direct = kept.size() >= kUncachedWriteBytes ? openUncached(fd) : -1;
    const CachedPages cached(direct >= 0 ? fd : -1, direct >= 0 ? kept.size() : 0);
    std::atomic<bool> differs{false};
    std::atomic<bool> failed{false};
    inParallel((size + piece - 1) / piece, partsFor(size, kCompareBytesPerPart), [&](int, size_t first, size_t last) {
        const CheckBuffer buffer = checkBuffer(piece);
        if (!buffer) {
            failed = true;
            return;
        }
        KeptBytes bytes(kept, static_cast<qsizetype>(first * piece));
        for (size_t i = first; i < last && !differs && !failed; ++i) {
            const size_t want = std::min(piece, size - i * piece);
            const qint64 got = readForCheck(fd, direct, cached, buffer.get(), kComparePiece, static_cast<qint64>(i * piece));
            if (got < 0)
                failed = true;
            else if (got < static_cast<qint64>(want) || !bytes.next(buffer.get(), static_cast<qsizetype>(want)))
                differs = true;
        }
    });
    if (direct >= 0)
        ::close(direct);
    if (differs)
        return StampCheck::Differs;
    if (failed)
        return StampCheck::Unchecked;
    return endsAt(fd, kept.size());
}

// The file's bytes hashed a piece at a time, against the stamp's size and hash.
StampCheck fileHasHash(int fd, const FileStamp& stamp)
{
    const CheckBuffer buffer = checkBuffer(static_cast<size_t>(kHashPiece));
    if (!buffer)
        return StampCheck::Unchecked;
    Fingerprint print;
    qint64 at = 0;
    for (;;) {
        const qint64 got = readForCheck(fd, buffer.get(), kHashPiece, at);
        if (got < 0)
            return StampCheck::Unchecked;
        if (at + got > stamp.size)
            return StampCheck::Differs;
        if (got == 0)
            break;
        print.add(buffer.get(), got);
        at += got;
        if (got < kHashPiece)
            break;
    }
    if (at != stamp.size)
        return StampCheck::Differs;
    const StampCheck rest = endsAt(fd, at);
    if (rest != StampCheck::Same)
        return rest;
    return print.bytes() == stamp.hash ? StampCheck::Same : StampCheck::Differs;
}

} // namespace

FileStamp stampFile(const QString& path, const QByteArray& bytes)
{
    FileStamp stamp = stampOf(path);
    if (stamp.exists)
        stamp.hash = hashOf(bytes);
    return stamp;
}

FileStamp stampFileKeeping(const QString& path, const TextPieces& bytes)
{
    FileStamp stamp = stampOf(path);
    if (stamp.exists) {
        stamp.kept = true;
        stamp.bytes = bytes;
    }
    return stamp;
}

void failStampChecks(CheckFault fault) { g_checkFault.store(fault); }

StampCheck checkStamp(const QString& path, const FileStamp& stamp, FileIdentity* seen)
{
    // What is looked at is the file opened, whatever becomes of the name meanwhile; a FIFO
    // is opened without waiting, and refused.
    int fd = -1;
    if (g_checkFault.load(std::memory_order_relaxed) == CheckFault::Open)
        errno = EIO;
    else
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Only a missing file is a finding; any other error leaves the file unknown.
        if (errno != ENOENT && errno != ENOTDIR)
            return StampCheck::Unchecked;
        if (seen)
            *seen = FileIdentity{};
        return stamp.exists ? StampCheck::Differs : StampCheck::Same;
    }
    const auto close = qScopeGuard([fd] { ::close(fd); });
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return StampCheck::Unchecked;
    if (!S_ISREG(info.st_mode))
        return StampCheck::Differs;
    if (seen)
        *seen = identityOf(info);
    if (!stamp.exists || info.st_size != stamp.size || modifiedTime(info) != stamp.modified)
        return StampCheck::Differs;
    if (stamp.kept && stamp.bytes.size() != stamp.size)
        return StampCheck::Differs;
    // Kept bytes are compared as the file is read in pieces small enough to stay in the
    // cache (see fileHoldsKept); it must end where the stamp's size does. Otherwise the
    // file is read a piece at a time into one buffer and hashed.
    return stamp.kept ? fileHoldsKept(fd, stamp.bytes) : fileHasHash(fd, stamp);
}

} // namespace platform

#include "platform/core/filestamp.h"

#include "platform/core/parallel.h"
#include "platform/core/uncachedio.h"

#include <QFile>
#include <QHashFunctions>
#include <QScopeGuard>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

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

} // namespace

std::optional<FileIdentity> identifyName(const char* name)
{
    struct stat info {};
    if (::stat(name, &info) == 0)
        return identityOf(info);
    if (errno == ENOENT || errno == ENOTDIR)
        return FileIdentity{};
    return std::nullopt;
}

std::optional<FileIdentity> identifyFile(const QString& path) { return identifyName(QFile::encodeName(path).constData()); }

namespace {

// The hash runs over the bytes in pieces of this size, each hashed on its own (from the
// seeds and its number), so that pieces are hashed side by side and a file can be checked a
// piece at a time on several threads; the pieces' hashes are then hashed in order.
constexpr qsizetype kHashPiece = qsizetype(1) << 20;
constexpr qsizetype kComparePiece = qsizetype(512) << 10;
constexpr size_t kHashSeeds[2] = {0x9e3779b9u, 0x85ebca6bu};

// Bytes hashed or compared per thread, when the file is large: the check reads at the
// memory's speed, and a store waits for it before it writes.
constexpr size_t kCompareBytesPerPart = size_t(8) << 20;

// A fingerprint of bytes, 128 bits from two fixed seeds: the stamp lives only while the
// program runs and guards against accidental changes of the same size and time, so a fast
// hash serves; a cryptographic one is a large share of reading a large file.
struct PieceHashes {
    std::vector<size_t> hashes;   // two for each piece
    explicit PieceHashes(qint64 size) : hashes(2 * static_cast<size_t>((size + kHashPiece - 1) / kHashPiece)) {}
    size_t pieces() const { return hashes.size() / 2; }
    void add(size_t piece, const char* bytes, qsizetype size)
    {
        for (size_t k = 0; k < 2; ++k)
            hashes[2 * piece + k] = qHashBits(bytes, static_cast<size_t>(size), kHashSeeds[k] ^ (piece * 0x9e3779b97f4a7c15ull));
    }
    QByteArray fingerprint() const
    {
        static const size_t none = 0;
        const void* data = hashes.empty() ? static_cast<const void*>(&none) : hashes.data();
        const size_t parts[2] = {qHashBits(data, hashes.size() * sizeof(size_t), kHashSeeds[0]),
                                 qHashBits(data, hashes.size() * sizeof(size_t), kHashSeeds[1])};
        return QByteArray(reinterpret_cast<const char*>(parts), sizeof parts);
    }
};

QByteArray hashOf(const QByteArray& bytes)
{
    PieceHashes print(bytes.size());
    const size_t size = static_cast<size_t>(bytes.size());
    inParallel(print.pieces(), partsFor(size, kCompareBytesPerPart), [&](int, size_t first, size_t last) {
        for (size_t i = first; i < last; ++i) {
            const qsizetype at = static_cast<qsizetype>(i) * kHashPiece;
            print.add(i, bytes.constData() + at, std::min(kHashPiece, bytes.size() - at));
        }
    });
    return print.fingerprint();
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

// The file's bytes hashed a piece at a time, against the stamp's size and hash; a large file
// in parts side by side, each read into a buffer of its own. A file that ends early differs,
// even where another part could not read.
StampCheck fileHasHash(int fd, const FileStamp& stamp)
{
    PieceHashes print(stamp.size);
    std::atomic<bool> differs{false};
    std::atomic<bool> failed{false};
    const auto size = static_cast<size_t>(stamp.size);
    inParallel(print.pieces(), partsFor(size, kCompareBytesPerPart), [&](int, size_t first, size_t last) {
        const CheckBuffer buffer = checkBuffer(static_cast<size_t>(kHashPiece));
        if (!buffer) {
            failed = true;
            return;
        }
        for (size_t i = first; i < last && !differs && !failed; ++i) {
            const qint64 at = static_cast<qint64>(i) * kHashPiece;
            const qint64 want = std::min<qint64>(kHashPiece, stamp.size - at);
            const qint64 got = readForCheck(fd, buffer.get(), want, at);
            if (got < 0)
                failed = true;
            else if (got < want)
                differs = true;
            else
                print.add(i, buffer.get(), want);
        }
    });
    if (differs)
        return StampCheck::Differs;
    if (failed)
        return StampCheck::Unchecked;
    const StampCheck rest = endsAt(fd, stamp.size);
    if (rest != StampCheck::Same)
        return rest;
    return print.fingerprint() == stamp.hash ? StampCheck::Same : StampCheck::Differs;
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

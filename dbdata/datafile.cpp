#include "dbdata/datafile.h"

#include "platform/core/cp1252.h"
#include "platform/core/fileio.h"
#include "platform/core/files.h"
#include "platform/core/filestamp.h"
#include "platform/core/largepages.h"
#include "platform/core/parallel.h"
#include "platform/core/safereplace.h"
#include "platform/core/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <atomic>
#include <new>
#include <stdexcept>
#include <system_error>
#include <cstring>
#include <future>
#include <limits>

#include <unistd.h>

namespace dbdata {

namespace {

std::atomic<int> g_failingAllocation{0};
std::atomic<int> g_allocations{0};
std::atomic<int> g_failingOpen{0};

// Opens the data file for reading (see platform::openForReading); -1 with errno set when it
// cannot be opened.
int openDataFile(const QString& real)
{
    if (const int error = g_failingOpen.load(std::memory_order_relaxed)) {
        errno = error;
        return -1;
    }
    return platform::openForReading(real);
}

// Every large buffer of the reader is asked for here first, so that a test can make one
// fail as a short memory would.
void allocating()
{
    const int failing = g_failingAllocation.load(std::memory_order_relaxed);
    if (failing != 0 && g_allocations.fetch_add(1) + 1 == failing)
        throw std::bad_alloc();
}

// True when the bytes hold anything but TABs: a value beyond the record's last field.
bool holdsValue(const char* p, const char* end)
{
    return std::any_of(p, end, [](char c) { return c != '\t'; });
}

// The first TAB from p on, or end.
const char* findTab(const char* p, const char* end)
{
    const void* tab = std::memchr(p, '\t', static_cast<size_t>(end - p));
    return tab ? static_cast<const char*>(tab) : end;
}

// The next place of one byte value from a point on, or the end: found once and kept until
// the reader passes it, so a file is searched once for each line-end byte.
struct NextByte {
    const char* end;
    char value;
    const char* at = nullptr;
    const char* from(const char* p)
    {
        if (!at || at < p) {
            const void* q = std::memchr(p, value, static_cast<size_t>(end - p));
            at = q ? static_cast<const char*>(q) : end;
        }
        return at;
    }
};

// The lines of the bytes from begin to end.
size_t countLines(const char* const begin, const char* const end)
{
    size_t lines = 0;
    NextByte nextCr{end, '\r'};
    NextByte nextLf{end, '\n'};
    for (const char* p = begin; p < end; ++lines) {
        const char* const lineEnd = std::min(nextCr.from(p), nextLf.from(p));
        p = lineEnd + platform::lineEndLength(lineEnd, end - lineEnd);
    }
    return lines;
}

// The start of the first line that begins at or after p (end when there is none).
const char* nextLineStart(const char* p, const char* end)
{
    const char* const lineEnd = std::min(NextByte{end, '\r'}.from(p), NextByte{end, '\n'}.from(p));
    return lineEnd + platform::lineEndLength(lineEnd, end - lineEnd);
}

// One piece of a file: whole lines, read into their places in the records (over the
// file's bytes, shared by every piece).
struct Piece {
    const char* begin = nullptr;
    const char* end = nullptr;
    size_t first = 0;        // where its records go
    size_t lines = 0;
    std::vector<size_t> skipped;  // its lines that could not be added, counted from its start
    std::vector<size_t> keyed;    // its lines with a key, counted from its start
    bool asWritten = true;        // every line holds all fields and ends in CR LF, as this program writes
};

// Reads the lines of a piece into records[first...] with n fields each (n > 0) over the
// store, whose text holds the file's bytes. Keys are checked for repeats once every piece
// is read.
void readPiece(Piece& piece, const platform::FieldStore* store, size_t n, Record* const records)
{
    // The piece's lists of lines may ask for memory on this thread.
    allocating();
    // Each record holds a reference to the store, counted once for the piece (the reader
    // holds one meanwhile): one count from several threads per record would be a queue.
    size_t held = 0;
    const auto count = qScopeGuard([&] { store->ref.fetchAndAddRelaxed(static_cast<int>(held)); });
    const char* const text = store->text.constData();
    NextByte nextCr{piece.end, '\r'};
    NextByte nextLf{piece.end, '\n'};
    const char* p = piece.begin;
    for (size_t line = 0; p < piece.end; ++line) {
        // One line: up to CR LF, a lone CR, a lone LF, or the end.
        const char* const lineEnd = std::min(nextCr.from(p), nextLf.from(p));
        // Field 0 of the line is the key, then come the record's fields; the record keeps
        // the line up to the end of its last field (fields the line lacks are empty).
        const char* f = findTab(p, lineEnd);
        const bool keyed = f != p;
        const char* fieldsEnd = f;
        size_t k = 0;
        for (; k < n && f < lineEnd; ++k) {
            fieldsEnd = findTab(f + 1, lineEnd);
            f = fieldsEnd;
        }
        // Exactly n TABs: n fields were found and the last one ends the line.
        if (k != n || fieldsEnd != lineEnd || piece.end - lineEnd < 2 || lineEnd[0] != '\r' || lineEnd[1] != '\n')
            piece.asWritten = false;
        // A value the record has no field for would be lost by a rewrite: the line is
        // skipped (and the file then never rewritten). Empty extra fields are dropped.
        if (f < lineEnd && holdsValue(f, lineEnd)) {
            piece.skipped.push_back(line);
        } else {
            if (keyed)
                piece.keyed.push_back(line);
            records[piece.first + line].fields = platform::FieldList(
                QExplicitlySharedDataPointer<const platform::FieldStore>(store, QAdoptSharedDataTag{}),
                static_cast<size_t>(p - text), static_cast<size_t>(fieldsEnd - text));
            ++held;
        }
        p = lineEnd + platform::lineEndLength(lineEnd, piece.end - lineEnd);
    }
}

// Pieces of at least this size are worth a thread of their own.
constexpr qsizetype kPieceBytes = qsizetype(1) << 20;

int piecesFor(qsizetype size) { return platform::partsFor(static_cast<size_t>(size), kPieceBytes); }

// A buffer for the bytes of a file of the given size.
QByteArray textBuffer(qsizetype size)
{
    allocating();
    QByteArray text(size, Qt::Uninitialized);
    platform::adviseLargePages(text.data(), static_cast<size_t>(size));
    return text;
}

// Reads the records of the file whose bytes are text; the records keep the bytes.
ReadStatus readText(QByteArray&& text, int fieldCount, std::vector<Record>& records, int pieces,
                    std::vector<qint64>* skippedLines)
{
    const qsizetype size = text.size();
    if (size == 0)
        return ReadStatus::Ok;
    // A record without its text cannot be added: the read ends at the first line.
    if (fieldCount <= 0)
        return ReadStatus::LinesSkipped;
    if (size >= std::numeric_limits<quint32>::max())
        return ReadStatus::ReadError;
    const size_t n = static_cast<size_t>(fieldCount);

    // The file is cut at line starts into pieces read side by side, each into its own
    // places among the records; the records share the bytes of the whole file and keep
    // where their lines lie in it.
    QExplicitlySharedDataPointer<platform::FieldStore> store(new platform::FieldStore);
    store->text = std::move(text);
    store->count = static_cast<quint32>(n);
    const QExplicitlySharedDataPointer<const platform::FieldStore> shared(store.data());
    const char* const begin = shared->text.constData();
    const char* const end = begin + size;
    pieces = std::clamp(pieces, 1, static_cast<int>(std::min<qsizetype>(size, 64)));
    std::vector<Piece> cut(static_cast<size_t>(pieces));
    for (int i = 0; i < pieces; ++i) {
        Piece& piece = cut[static_cast<size_t>(i)];
        piece.begin = i == 0 ? begin : cut[static_cast<size_t>(i) - 1].end;
        const char* target = i + 1 == pieces ? end : begin + size * (i + 1) / pieces;
        piece.end = target <= piece.begin ? piece.begin : i + 1 == pieces ? end : nextLineStart(target, end);
    }
    const auto eachPiece = [&cut](auto work) {
        platform::inParallel(cut.size(), static_cast<int>(cut.size()), [&](int, size_t first, size_t last) {
            for (size_t i = first; i < last; ++i)
                work(cut[i]);
        });
    };
    eachPiece([](Piece& piece) { piece.lines = countLines(piece.begin, piece.end); });
    const size_t before = records.size();
    size_t total = before;
    for (Piece& piece : cut) {
        piece.first = total;
        total += piece.lines;
    }
    allocating();
    records.reserve(platform::listCapacity(total));
    platform::adviseLargePages(records.data() + before, (records.capacity() - before) * sizeof(Record));
    records.resize(total);
    eachPiece([&shared, n, &records](Piece& piece) { readPiece(piece, shared.data(), n, records.data()); });

    store->fileLines = std::all_of(cut.begin(), cut.end(), [](const Piece& piece) { return piece.asWritten; });

    // Lines that could not be added, and lines whose key repeats one before them, are
    // skipped; every other record stays, in file order. Most lines have no key.
    std::vector<size_t> skip;
    QSet<QString> keys;
    for (size_t i = 0; i < before; ++i)
        if (!records[i].fields.key().isEmpty())
            keys.insert(records[i].key());
    for (const Piece& piece : cut) {
        auto skipped = piece.skipped.begin();
        for (const size_t line : piece.keyed) {
            for (; skipped != piece.skipped.end() && *skipped < line; ++skipped)
                skip.push_back(piece.first + *skipped);
            const size_t i = piece.first + line;
            const QString key = records[i].key();
            if (keys.contains(key))
                skip.push_back(i);
            else
                keys.insert(key);
        }
        for (; skipped != piece.skipped.end(); ++skipped)
            skip.push_back(piece.first + *skipped);
    }
    if (skip.empty())
        return ReadStatus::Ok;
    size_t kept = skip.front();
    auto next = skip.begin();
    for (size_t i = skip.front(); i < total; ++i) {
        if (next != skip.end() && *next == i) {
            if (skippedLines)
                skippedLines->push_back(static_cast<qint64>(i - before) + 1);
            ++next;
            continue;
        }
        records[kept++] = std::move(records[i]);
    }
    records.resize(kept);
    return ReadStatus::LinesSkipped;
}


ReadStatus readBytes(QByteArrayView bytes, int fieldCount, std::vector<Record>& records, int pieces,
                     std::vector<qint64>* skippedLines)
{
    if (bytes.size() >= std::numeric_limits<quint32>::max())
        return ReadStatus::ReadError;
    QByteArray text = textBuffer(bytes.size());
    if (!bytes.isEmpty())
        std::memcpy(text.data(), bytes.data(), static_cast<size_t>(bytes.size()));
    return readText(std::move(text), fieldCount, records, pieces, skippedLines);
}

// Reads up to n bytes of the file from byte `at` on into bytes, a large read in pieces side
// by side; the bytes it got (fewer where the file ends sooner), or -1 with errno set on an
// error.
qint64 readAt(int fd, char* bytes, size_t n, size_t at = 0)
{
    std::atomic<qint64> got{0};
    std::atomic<bool> failed{false};
    std::atomic<int> error{0};
    platform::inParallel(n, piecesFor(static_cast<qsizetype>(n)), [&](int, size_t begin, size_t end) {
        const qint64 r = platform::readFullAt(fd, bytes + begin, static_cast<qint64>(end - begin),
                                              static_cast<qint64>(at + begin));
        if (r < 0) {
            error = errno;
            failed = true;
            return;
        }
        got += r;
    });
    if (failed) {
        errno = error.load();
        return -1;
    }
    return got.load();
}

// A read that failed on the system's error (an errno value), which error then holds.
ReadStatus failedOn(int& error, int system)
{
    error = system;
    return ReadStatus::ReadError;
}

// Reads the file at real; a read error leaves its reason in error (see readDataFile).
ReadStatus readFile(const QString& real, int fieldCount, std::vector<Record>& records, platform::FileStamp* stamp,
                    std::vector<qint64>* skippedLines, int& error)
{
    if (!QFileInfo(real).isFile()) {
        if (stamp)
            *stamp = platform::stampFile(real, QByteArray());
        return ReadStatus::Ok;
    }
    // The file is read straight into the buffer its records keep; one that changes size
    // while it is read is read again as a whole.
    const int fd = openDataFile(real);
    if (fd < 0)
        return failedOn(error, errno);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failedOn(error, EIO);
    }
    const qint64 size = file.size();
    // Lines are placed by 32-bit offsets into the bytes.
    if (size >= std::numeric_limits<quint32>::max())
        return failedOn(error, EFBIG);
    if (size > 0) {
        QByteArray text = textBuffer(static_cast<qsizetype>(size));
        char* const bytes = text.data();
        const qint64 got = readAt(file.handle(), bytes, static_cast<size_t>(size));
        if (got < 0)
            return failedOn(error, errno);
        char more;
        const qint64 beyond = readAt(file.handle(), &more, 1, static_cast<size_t>(size));
        if (beyond < 0)
            return failedOn(error, errno);
        if (got == size && beyond == 0) {
            // The stamp's fingerprint is taken beside the read of the records; `held` keeps
            // the bytes for it whatever becomes of the records meanwhile.
            const int pieces = piecesFor(static_cast<qsizetype>(size));
            if (!stamp)
                return readText(std::move(text), fieldCount, records, pieces, skippedLines);
            const QByteArray held = text;
            ReadStatus status = ReadStatus::Ok;
            platform::inParallel(2, 2, [&](int part, size_t, size_t) {
                if (part == 0)
                    status = readText(std::move(text), fieldCount, records, pieces, skippedLines);
                else
                    *stamp = platform::stampFile(real, held);
            });
            return status;
        }
    }
    file.close();
    errno = 0;
    const std::optional<QByteArray> bytes = platform::readAll(real);
    if (!bytes)
        return failedOn(error, errno != 0 ? errno : EIO);
    if (stamp)
        *stamp = platform::stampFile(real, *bytes);
    const ReadStatus status = readBytes(*bytes, fieldCount, records, piecesFor(bytes->size()), skippedLines);
    // The one read error of the bytes themselves: more than the records can place.
    return status == ReadStatus::ReadError ? failedOn(error, EFBIG) : status;
}

// A read that runs out of memory anywhere (on any of its threads) is a read error (error
// ENOMEM), and the list is as it was before the read.
template <class Read>
ReadStatus guardedRead(std::vector<Record>& records, std::vector<qint64>* skippedLines, int& error, Read read)
{
    const size_t before = records.size();
    const size_t skippedBefore = skippedLines ? skippedLines->size() : 0;
    try {
        return read();
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    try {
        records.resize(before);
        if (skippedLines)
            skippedLines->resize(skippedBefore);
    } catch (const std::bad_alloc&) {
    }
    return failedOn(error, ENOMEM);
}

} // namespace

void failReadAllocation(int nth)
{
    g_allocations.store(0);
    g_failingAllocation.store(nth);
}

void failDataFileOpens(int error) { g_failingOpen.store(error); }

ReadStatus readRecords(QByteArrayView bytes, int fieldCount, std::vector<Record>& records, int pieces,
                       std::vector<qint64>* skippedLines)
{
    int error = 0;
    return guardedRead(records, skippedLines, error,
                       [&] { return readBytes(bytes, fieldCount, records, pieces, skippedLines); });
}

ReadStatus readDataFile(const QString& path, int fieldCount, std::vector<Record>& records, platform::FileStamp* stamp,
                        std::vector<qint64>* skippedLines, int* readError)
{
    const QString real = platform::resolveExisting(path);
    int error = 0;
    const ReadStatus status = guardedRead(records, skippedLines, error, [&] {
        return readFile(real, fieldCount, records, stamp, skippedLines, error);
    });
    if (readError)
        *readError = status == ReadStatus::ReadError ? error : 0;
    // A program stopped between writing a new copy and renaming it leaves the copy behind;
    // once the file is read whole, such copies go (not while another program writes one).
    if (status == ReadStatus::Ok && QFileInfo(real).isFile()) {
        const platform::FolderLock lock(real, 0);
        if (lock.held())
            platform::removeLeftoverCopies(real);
    }
    return status;
}

QByteArray encodeRecords(std::span<const Record> records, int fieldCount)
{
    return platform::dataFileText(records, static_cast<size_t>(std::max(fieldCount, 0)));
}

namespace {

// Rewrites the file with the bytes encode gives, under the folder's lock and only while it
// is still the one of the stamp; stamp(path, bytes) then gives the new stamp.
template <class Encode, class Stamp>
WriteStatus rewriteOnce(const QString& path, platform::FileStamp& stamp, Encode encode, Stamp newStamp, QString* kept);

// A rewrite that runs out of memory or finds no thread for the comparison before the
// rename fails as any failed write does: the file is as it was, the copy beside it gone
// (the rename's guard removes it on every way out), and the program goes on.
template <class Encode, class Stamp>
WriteStatus rewrite(const QString& path, platform::FileStamp& stamp, Encode encode, Stamp newStamp, QString* kept)
{
    try {
        return rewriteOnce(path, stamp, encode, newStamp, kept);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    } catch (const std::system_error&) {
    }
    return WriteStatus::Failed;
}

template <class Encode, class Stamp>
WriteStatus rewriteOnce(const QString& path, platform::FileStamp& stamp, Encode encode, Stamp newStamp, QString* kept)
{
    const QString real = platform::resolveExisting(path);
    // The check and the rename happen under one lock: a second program storing at the same
    // moment waits, then finds the file changed and is refused.
    const platform::FolderLock lock(real);
    if (!lock.held())
        return lock.busy() ? WriteStatus::Busy : WriteStatus::Failed;
    // The file is compared with the stamp while the new copy is written beside it; the copy
    // replaces it only once the comparison has passed, and only while the file the
    // comparison looked at is still the one at the name.
    const auto bytes = encode();
    platform::FileIdentity seen;
    std::future<platform::StampCheck> check =
        std::async([&real, &stamp, &seen] { return platform::checkStamp(real, stamp, &seen); });
    platform::StampCheck found = platform::StampCheck::Same;
    bool asked = false;
    const platform::Replaced replaced = platform::replaceFileAtomic(real, bytes, [&]() -> std::optional<platform::FileIdentity> {
        asked = true;
        found = check.get();
        if (found != platform::StampCheck::Same)
            return std::nullopt;
        return seen;
    }, kept);
    if (!asked)
        found = check.get();
    // Only a file found to differ is a change outside; a check that could not look at the
    // file (no buffer, an error opening or reading it) fails the store as any failed write.
    if (found == platform::StampCheck::Differs || replaced == platform::Replaced::Changed)
        return WriteStatus::ChangedOutside;
    if (found == platform::StampCheck::Unchecked || replaced == platform::Replaced::Failed)
        return WriteStatus::Failed;
    // The new file is in place either way: the next store checks against it. Without its
    // stamp the next store finds the file changed and is refused rather than going ahead
    // on a file this run did not see written.
    try {
        stamp = newStamp(real, bytes);
    } catch (const std::bad_alloc&) {
        stamp = platform::FileStamp{};
    }
    if (replaced == platform::Replaced::OtherKept)
        return WriteStatus::OtherKept;
    if (replaced == platform::Replaced::OtherInCopy)
        return WriteStatus::OtherInCopy;
    return replaced == platform::Replaced::Safe ? WriteStatus::Written : WriteStatus::NotFlushed;
}

} // namespace

WriteStatus rewriteDataFile(std::span<const Record> records, int fieldCount, const QString& path,
                            platform::FileStamp& stamp, QString* kept)
{
    return rewrite(path, stamp, [&] { return encodeRecords(records, fieldCount); }, platform::stampFile, kept);
}

WriteStatus rewriteDataFile(std::vector<Record>& records, int fieldCount, const QString& path,
                            platform::FileStamp& stamp, QString* kept)
{
    return rewrite(path, stamp,
                   [&] { return platform::dataFileTextShared(records, static_cast<size_t>(std::max(fieldCount, 0))); },
                   platform::stampFileKeeping, kept);
}

} // namespace dbdata

#include "dbdata/datafile.h"

#include "platform/core/cp1252.h"
#include "platform/core/files.h"
#include "platform/core/largepages.h"
#include "platform/core/textfile.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <limits>

namespace dbdata {

namespace {

// True when the bytes hold anything but TABs: a value beyond the record's last field.
bool holdsValue(const char* p, const char* end)
{
    return std::any_of(p, end, [](char c) { return c != '\t'; });
}

// How often a byte value occurs from p to end.
size_t countByte(const char* p, const char* end, char value)
{
    size_t count = 0;
    while (const void* q = std::memchr(p, value, static_cast<size_t>(end - p))) {
        ++count;
        p = static_cast<const char*>(q) + 1;
    }
    return count;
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

} // namespace

ReadStatus readDataFile(const QString& path, int fieldCount, std::vector<Record>& records, platform::FileStamp* stamp)
{
    const QString real = platform::resolveExisting(path);
    if (!QFileInfo(real).isFile()) {
        if (stamp)
            *stamp = platform::stampFile(real, QByteArray());
        return ReadStatus::Ok;
    }
    const std::optional<QByteArray> bytes = platform::readAll(real);
    if (!bytes)
        return ReadStatus::ReadError;
    if (stamp)
        *stamp = platform::stampFile(real, *bytes);

    const int columns = fieldCount;
    // The records share the decoded text of the whole file and keep where their fields lie
    // in it; the code page gives one character a byte, so byte offsets are text offsets.
    if (bytes->size() >= std::numeric_limits<quint32>::max())
        return ReadStatus::ReadError;
    auto* store = new platform::FieldStore;
    const QExplicitlySharedDataPointer<const platform::FieldStore> shared(store);
    store->text = QString(bytes->size(), Qt::Uninitialized);
    platform::adviseLargePages(store->text.data(), static_cast<size_t>(store->text.size()) * sizeof(QChar));
    platform::decodeAnsi(*bytes, store->text.data());
    QSet<QString> keys;
    for (const Record& r : records)
        if (!r.key.isEmpty())
            keys.insert(r.key);
    const char* const begin = bytes->constData();
    const char* p = begin;
    const char* const end = p + bytes->size();
    const size_t crs = countByte(p, end, '\r');
    const size_t lines = (crs > 0 ? crs : countByte(p, end, '\n')) + 1;
    records.reserve(records.size() + lines);
    const size_t n = static_cast<size_t>(std::max(columns, 0));
    store->bounds.reserve(lines * (n + 1));
    platform::adviseLargePages(store->bounds.data(), store->bounds.capacity() * sizeof(quint32));
    platform::adviseLargePages(records.data() + records.size(), (records.capacity() - records.size()) * sizeof(Record));
    std::vector<quint32>& bounds = store->bounds;
    NextByte nextCr{end, '\r'};
    NextByte nextLf{end, '\n'};
    while (p < end) {
        // One line: up to CR LF, a lone CR, a lone LF, or the end.
        const char* const lineEnd = std::min(nextCr.from(p), nextLf.from(p));
        if (columns <= 0) {
            // A record without its text cannot be added: the read ends here.
            return ReadStatus::StoppedEarly;
        }
        // Field 0 of the line is the key, then come the record's fields.
        const char* keyEnd = findTab(p, lineEnd);
        Record item;
        if (keyEnd > p)
            item.key = platform::fromAnsi(QByteArrayView(p, keyEnd - p));
        const size_t first = bounds.size();
        const char* f = keyEnd < lineEnd ? keyEnd + 1 : lineEnd;
        bounds.push_back(static_cast<quint32>(f - begin));
        size_t k = 0;
        if (keyEnd < lineEnd) {
            while (k < n) {
                const char* fe = findTab(f, lineEnd);
                bounds.push_back(static_cast<quint32>(fe - begin));
                ++k;
                f = fe < lineEnd ? fe + 1 : lineEnd;
                if (fe >= lineEnd)
                    break;
            }
        }
        // A value the record has no field for would be lost by the next rewrite: the read
        // ends here, as at a line that cannot be added. Empty extra fields are dropped.
        if (holdsValue(f, lineEnd))
            return ReadStatus::StoppedEarly;
        // A repeated key: the record cannot be added, and the read ends here.
        if (!item.key.isEmpty()) {
            if (keys.contains(item.key))
                return ReadStatus::StoppedEarly;
            keys.insert(item.key);
        }
        // Fields the line lacks are empty: their end lies before their start.
        for (; k < n; ++k)
            bounds.push_back(bounds.back());
        item.fields = platform::FieldList(shared, first, n);
        records.push_back(std::move(item));
        p = lineEnd + platform::lineEndLength(lineEnd, end - lineEnd);
    }
    return ReadStatus::Ok;
}

namespace {

// Writes the code-page bytes of text at dst and returns the end. The encoding never
// gives more bytes than characters, so text.size() bytes must be free at dst.
char* putAnsi(char* dst, QStringView text)
{
    const char16_t* src = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (src[i] >= 0x80) {
            // Rare: the rest of the field through the full table. The part before is
            // ASCII, so no surrogate pair is split.
            const QByteArray rest = platform::toAnsi(text.sliced(i));
            std::memcpy(dst, rest.constData(), static_cast<size_t>(rest.size()));
            return dst + rest.size();
        }
        *dst++ = static_cast<char>(src[i]);
    }
    return dst;
}

} // namespace

QByteArray encodeRecords(std::span<const Record> records, int fieldCount)
{
    const size_t n = static_cast<size_t>(std::max(fieldCount, 0));
    // One buffer for the whole file: an upper bound of its size first, trimmed at the end.
    qsizetype bound = 0;
    for (const Record& item : records) {
        bound += item.key.size() + static_cast<qsizetype>(n) + 2;
        const size_t m = std::min(n, item.fields.size());
        for (size_t k = 0; k < m; ++k)
            bound += item.fields[k].size();
    }
    QByteArray out(bound, Qt::Uninitialized);
    char* const begin = out.data();
    char* dst = begin;
    for (const Record& item : records) {
        dst = putAnsi(dst, item.key);
        for (size_t k = 0; k < n; ++k) {
            *dst++ = '\t';
            if (k < item.fields.size())
                dst = putAnsi(dst, item.fields[k]);
        }
        *dst++ = '\r';
        *dst++ = '\n';
    }
    out.truncate(dst - begin);
    return out;
}

bool writeDataFile(std::span<const Record> records, int fieldCount, const QString& path)
{
    return platform::writeFileAtomic(platform::resolveExisting(path), encodeRecords(records, fieldCount));
}

WriteStatus rewriteDataFile(std::span<const Record> records, int fieldCount, const QString& path,
                            platform::FileStamp& stamp)
{
    const QString real = platform::resolveExisting(path);
    if (!platform::fileMatchesStamp(real, stamp))
        return WriteStatus::ChangedOutside;
    const QByteArray bytes = encodeRecords(records, fieldCount);
    if (!platform::writeFileAtomic(real, bytes))
        return WriteStatus::Failed;
    stamp = platform::stampFile(real, bytes);
    return WriteStatus::Written;
}

} // namespace dbdata

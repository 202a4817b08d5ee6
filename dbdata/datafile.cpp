#include "dbdata/datafile.h"

#include "platform/core/cp1252.h"
#include "platform/core/files.h"
#include "platform/core/textfile.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <array>
#include <cstring>

namespace dbdata {

namespace {

// Decodes the fields of one column, sharing the string of a value seen recently in that
// column (polarity, case, voltage, picture ...) instead of allocating it again: a small
// direct-mapped table of the last decoded short values. The strings are the same as
// decoding each field; only their storage is shared (implicitly, copy on write).
class FieldDecoder {
public:
    QString decode(QByteArrayView bytes)
    {
        const qsizetype n = bytes.size();
        if (n == 0 || n > kMaxLength)
            return platform::fromAnsi(bytes);
        size_t h = 2166136261u;
        for (qsizetype i = 0; i < n; ++i)
            h = (h ^ static_cast<unsigned char>(bytes[i])) * 16777619u;
        Slot& slot = m_slots[(h ^ (h >> 7)) & (kSlots - 1)];
        if (slot.length != n || std::memcmp(slot.bytes, bytes.data(), static_cast<size_t>(n)) != 0) {
            slot.length = n;
            std::memcpy(slot.bytes, bytes.data(), static_cast<size_t>(n));
            slot.text = platform::fromAnsi(bytes);
        }
        return slot.text;
    }

private:
    static constexpr qsizetype kMaxLength = 24;
    static constexpr size_t kSlots = 64;
    struct Slot {
        qsizetype length = -1;
        char bytes[kMaxLength];
        QString text;
    };
    std::array<Slot, kSlots> m_slots;
};

} // namespace

namespace {

// True when the bytes hold anything but TABs: a value beyond the record's last field.
bool holdsValue(const char* p, const char* end)
{
    return std::any_of(p, end, [](char c) { return c != '\t'; });
}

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
    QSet<QString> keys;
    for (const Record& r : records)
        if (!r.key.isEmpty())
            keys.insert(r.key);
    const char* p = bytes->constData();
    const char* const end = p + bytes->size();
    const auto crs = std::count(p, end, '\r');
    records.reserve(records.size() + static_cast<size_t>(crs > 0 ? crs : std::count(p, end, '\n')) + 1);
    std::vector<FieldDecoder> decoders(static_cast<size_t>(std::max(columns, 0)) + 1);
    while (p < end) {
        // One line: up to CR LF, a lone CR, a lone LF, or the end.
        const char* const lineEnd = p + platform::lineLength(p, end - p);
        if (columns <= 0) {
            // A record without its text cannot be added: the read ends here.
            return ReadStatus::StoppedEarly;
        }
        Record item;
        item.fields.reserve(static_cast<size_t>(columns));
        const char* f = p;
        int k = 0;   // field number
        if (lineEnd > p) {
            while (k <= columns) {
                const char* fe = f;
                while (fe < lineEnd && *fe != '\t')
                    ++fe;
                QString value = decoders[static_cast<size_t>(k)].decode(QByteArrayView(f, fe - f));
                if (k == 0)
                    item.key = std::move(value);
                else
                    item.fields.push_back(std::move(value));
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
        item.fields.resize(static_cast<size_t>(columns));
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

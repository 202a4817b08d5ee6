#include "dbcore/datafile.h"

#include "platform/core/cp1252.h"
#include "platform/core/files.h"
#include "platform/core/textfile.h"
#include "platform/gui/recordlist.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstring>

namespace dbcore {

using platform::ListItem;
using platform::RecordListModel;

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

ReadStatus readDataFile(RecordListModel& list, const QString& path, bool append, platform::FileStamp* stamp)
{
    if (!append)
        list.clear();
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

    const int columns = list.columnHeaderCount();
    const char* p = bytes->constData();
    const char* const end = p + bytes->size();
    std::vector<ListItem> items;
    const auto crs = std::count(p, end, '\r');
    items.reserve(static_cast<size_t>(crs > 0 ? crs : std::count(p, end, '\n')) + 1);
    std::vector<FieldDecoder> decoders(static_cast<size_t>(columns) + 1);
    bool stopped = false;
    while (p < end) {
        // One line: up to CR LF, a lone CR, a lone LF, or the end.
        const char* const lineEnd = p + platform::lineLength(p, end - p);
        if (columns == 0) {
            // A record without its text cannot be added: the read ends here.
            stopped = true;
            break;
        }
        ListItem item;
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
        if (holdsValue(f, lineEnd)) {
            stopped = true;
            break;
        }
        item.fields.resize(static_cast<size_t>(columns));
        items.push_back(std::move(item));
        p = lineEnd + platform::lineEndLength(lineEnd, end - lineEnd);
    }
    const size_t parsed = items.size();
    const int added = list.appendItems(std::move(items));
    if (static_cast<size_t>(added) < parsed)
        stopped = true;
    return stopped ? ReadStatus::StoppedEarly : ReadStatus::Ok;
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

QByteArray encodeRecords(const RecordListModel& list)
{
    const size_t n = static_cast<size_t>(list.columnHeaderCount());
    // One buffer for the whole file: an upper bound of its size first, trimmed at the end.
    qsizetype bound = 0;
    for (int row = 0; row < list.count(); ++row) {
        const ListItem& item = list.item(row);
        bound += item.key.size() + static_cast<qsizetype>(n) + 2;
        const size_t m = std::min(n, item.fields.size());
        for (size_t k = 0; k < m; ++k)
            bound += item.fields[k].size();
    }
    QByteArray out(bound, Qt::Uninitialized);
    char* const begin = out.data();
    char* dst = begin;
    for (int row = 0; row < list.count(); ++row) {
        const ListItem& item = list.item(row);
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

bool writeDataFile(const RecordListModel& list, const QString& path)
{
    return platform::writeFileAtomic(platform::resolveExisting(path), encodeRecords(list));
}

WriteStatus rewriteDataFile(const RecordListModel& list, const QString& path, platform::FileStamp& stamp)
{
    const QString real = platform::resolveExisting(path);
    if (!platform::fileMatchesStamp(real, stamp))
        return WriteStatus::ChangedOutside;
    const QByteArray bytes = encodeRecords(list);
    if (!platform::writeFileAtomic(real, bytes))
        return WriteStatus::Failed;
    stamp = platform::stampFile(real, bytes);
    return WriteStatus::Written;
}

} // namespace dbcore

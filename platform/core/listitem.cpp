#include "platform/core/listitem.h"

#include "platform/core/largepages.h"
#include "platform/core/parallel.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <optional>

namespace platform {

namespace {

// The first TAB in [p, end), or nullptr.
const char* tabIn(const char* p, const char* end)
{
    return static_cast<const char*>(std::memchr(p, '\t', static_cast<size_t>(end - p)));
}

// The set bits of a 16-bit mask, in a few operations (the processors this is built for
// may lack a population count instruction, and the library call costs more than this).
inline size_t bitsIn16(quint32 x)
{
    x = x - ((x >> 1) & 0x5555u);
    x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
    x = (x + (x >> 4)) & 0x0F0Fu;
    return (x + (x >> 8)) & 0x1Fu;
}

// TAB number n (from 0) in [p, end), or nullptr; bytes up to limit (at or beyond end) may be
// read. The TABs of sixteen bytes are counted at once, so the bytes before the TAB sought
// cost no branch each.
const char* nthTab(const char* p, const char* end, const char* limit, size_t n)
{
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi8('\t');
    for (; p < end && limit - p >= 16; p += 16) {
        auto mask = static_cast<quint32>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), tab)));
        if (end - p < 16)
            mask &= (quint32(1) << (end - p)) - 1;
        const size_t found = bitsIn16(mask);
        if (n < found) {
            for (; n > 0; --n)
                mask &= mask - 1;
            return p + std::countr_zero(mask);
        }
        n -= found;
    }
#else
    Q_UNUSED(limit);
#endif
    for (; p < end; ++p)
        if (*p == '\t' && n-- == 0)
            return p;
    return nullptr;
}

#if defined(__SSE2__)
// The set bits of a 64-bit mask (see bitsIn16).
inline size_t bitsIn64(quint64 x)
{
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<size_t>((x * 0x0101010101010101ULL) >> 56);
}
#endif

// Field k of the line [p, end): it follows TAB number k and ends at the next TAB or at
// end; empty when the line has fewer TABs. Bytes up to limit (at or beyond end) may be
// read. Sixty-four bytes are looked at a time: a field is mostly found in one or two
// steps whose only branch is whether its TABs were among them.
Field fieldOfLine(const char* p, const char* end, const char* limit, size_t k)
{
    const char* start = nullptr;
#if defined(__SSE2__)
    for (; p < end && limit - p >= 64; p += 64) {
        quint64 tabs = detail::tabsIn64(p);
        if (end - p < 64)
            tabs &= (quint64(1) << (end - p)) - 1;
        if (!start) {
            const size_t found = bitsIn64(tabs);
            if (k >= found) {
                k -= found;
                continue;
            }
            for (; k > 0; --k)
                tabs &= tabs - 1;
            start = p + std::countr_zero(tabs) + 1;
            tabs &= tabs - 1;
        }
        if (tabs)
            return Field(start, p + std::countr_zero(tabs) - start);
    }
    if (p >= end)
        return start ? Field(start, end - start) : Field();
#endif
    if (!start) {
        start = nthTab(p, end, limit, k);
        if (!start)
            return Field();
        ++start;
        p = start;
    }
    const char* const fieldEnd = nthTab(p, end, limit, 0);
    return Field(start, (fieldEnd ? fieldEnd : end) - start);
}

} // namespace

bool Field::equals(QStringView text) const
{
    if (text.size() != m_size)
        return false;
    const auto* b = reinterpret_cast<const unsigned char*>(m_data);
    for (qsizetype i = 0; i < m_size; ++i)
        if (ansiChar(b[i]) != text[i])
            return false;
    return true;
}

DecodedField::DecodedField(Field field) : m_text(field.size())
{
    decodeAnsi(field.bytes(), m_text.data());
}

FieldList::FieldList(std::initializer_list<QStringView> fields)
{
    std::vector<QByteArray> encoded;
    encoded.reserve(fields.size());
    for (QStringView f : fields)
        encoded.push_back(toAnsi(f));
    assign(QByteArrayView(), std::vector<QByteArrayView>(encoded.begin(), encoded.end()));
}

FieldList::FieldList(QExplicitlySharedDataPointer<const FieldStore> store, size_t start, size_t end)
    : m_store(std::move(store)), m_start(static_cast<quint32>(start)), m_end(static_cast<quint32>(end))
{
}

Field FieldList::operator[](size_t k) const
{
    const char* const text = m_store->text.constData();
    if (!m_store->ends.empty()) {
        const quint32* e = m_store->ends.data();
        const quint32 start = e[k] + 1;
        return Field(text + start, e[k + 1] - start);
    }
    // Field k follows TAB number k (the key comes first); a line that ends before has it
    // empty.
    return fieldOfLine(text + m_start, text + m_end, text + m_store->text.size(), k);
}

Field FieldReader::field(size_t k)
{
    if (!m_started) {
        m_started = true;
        const FieldStore* const store = m_list.m_store.data();
        m_count = store ? store->count : 0;
        if (store && store->ends.empty()) {
            const char* const text = store->text.constData();
            m_next = text + m_list.m_start;
            m_end = text + m_list.m_end;
        }
    }
    if (k >= m_count)
        return Field();
    if (!m_end || k + 1 >= kKept)
        return m_list[k];
    // Field k ends where field k + 1 begins, or at the line's end.
    while (m_found <= k + 1 && m_next)
        findTabs();
    if (m_found <= k)
        return Field();
    const char* const start = m_starts[k];
    return Field(start, (m_found > k + 1 ? m_starts[k + 1] - 1 : m_end) - start);
}

Field FieldList::key() const
{
    if (!m_store)
        return Field();
    const char* const text = m_store->text.constData();
    if (!m_store->ends.empty())
        return Field(text, m_store->ends[0]);
    const char* const end = text + m_end;
    const char* const keyEnd = tabIn(text + m_start, end);
    return Field(text + m_start, (keyEnd ? keyEnd : end) - (text + m_start));
}

size_t FieldList::split(Field* out, size_t room) const
{
    const size_t n = std::min(size(), room);
    if (n == 0)
        return 0;
    if (!m_store->ends.empty()) {
        for (size_t k = 0; k < n; ++k)
            out[k] = (*this)[k];
        return n;
    }
    const char* const text = m_store->text.constData();
    const char* const end = text + m_end;
    const char* p = tabIn(text + m_start, end);
    size_t k = 0;
    while (p && k < n) {
        ++p;
        const char* const fieldEnd = tabIn(p, end);
        out[k++] = Field(p, (fieldEnd ? fieldEnd : end) - p);
        p = fieldEnd;
    }
    for (; k < n; ++k)
        out[k] = Field();
    return n;
}

QByteArrayView FieldList::line() const
{
    if (!m_store || !m_store->ends.empty())
        return QByteArrayView();
    return QByteArrayView(m_store->text.constData() + m_start, m_end - m_start);
}

std::vector<QByteArrayView> FieldList::fieldBytes() const
{
    std::vector<QByteArrayView> fields(size());
    std::vector<Field> split(size());
    this->split(split.data(), split.size());
    std::transform(split.begin(), split.end(), fields.begin(), [](Field f) { return f.bytes(); });
    return fields;
}

void FieldList::assign(QByteArrayView key, const std::vector<QByteArrayView>& fields)
{
    if (fields.empty() && key.isEmpty()) {
        m_store.reset();
        m_start = m_end = 0;
        return;
    }
    // The key and the fields one after the other with a TAB between them, as in a data line.
    qsizetype length = key.size() + static_cast<qsizetype>(fields.size());
    for (QByteArrayView f : fields)
        length += f.size();
    auto store = std::make_unique<FieldStore>();
    store->count = static_cast<quint32>(fields.size());
    store->text.reserve(length);
    store->ends.reserve(fields.size() + 1);
    store->text.append(key);
    store->ends.push_back(static_cast<quint32>(store->text.size()));
    for (QByteArrayView f : fields) {
        store->text.append('\t');
        store->text.append(f);
        store->ends.push_back(static_cast<quint32>(store->text.size()));
    }
    // The old store may hold the new values: it goes only now.
    m_start = 0;
    m_end = static_cast<quint32>(store->text.size());
    m_store.reset(store.release());
}

void FieldList::set(size_t k, QStringView value)
{
    const QByteArray encoded = toAnsi(value);
    std::vector<QByteArrayView> fields = fieldBytes();
    if (fields.size() <= k)
        fields.resize(k + 1);
    fields[k] = encoded;
    assign(key().bytes(), fields);
}

void FieldList::setKey(QStringView key)
{
    const QByteArray encoded = toAnsi(key);
    if (encoded == this->key().bytes())
        return;
    assign(encoded, fieldBytes());
}

void FieldList::resize(size_t n)
{
    if (n == size())
        return;
    std::vector<QByteArrayView> fields = fieldBytes();
    fields.resize(n);
    assign(key().bytes(), fields);
}

bool operator==(const FieldList& a, const FieldList& b)
{
    return a.size() == b.size() && a.key() == b.key() && std::equal(a.begin(), a.end(), b.begin());
}

void layOutInOrder(std::vector<ListItem>& items)
{
    // The items are taken in parts side by side: each part finds the bytes of its lines
    // (and whether they all lie in one text), then copies them to its place in the new text.
    const int parts = partsFor(items.size(), kListItemsPerPart);
    struct Part {
        const FieldStore* from = nullptr;
        bool mixed = false;
        size_t bytes = 0;
        size_t lines = 0;
        size_t at = 0;
    };
    std::vector<Part> cut(static_cast<size_t>(parts));
    inParallel(items.size(), parts, [&](int k, size_t begin, size_t end) {
        Part& part = cut[static_cast<size_t>(k)];
        for (size_t i = begin; i < end; ++i) {
            const FieldList& f = items[i].fields;
            if (!f.m_store || !f.m_store->ends.empty())
                continue;
            if (!part.from)
                part.from = f.m_store.data();
            else if (f.m_store.data() != part.from)
                part.mixed = true;
            part.bytes += f.m_end - f.m_start;
            ++part.lines;
        }
    });
    const FieldStore* from = nullptr;
    for (const Part& part : cut) {
        if (part.mixed || (from && part.from && part.from != from))
            return;
        if (part.from)
            from = part.from;
    }
    if (!from)
        return;
    // Lines as written keep their CR LF, so that a rewrite copies them in runs.
    const quint32 after = from->fileLines ? 2 : 0;
    size_t bytes = 0;
    size_t lines = 0;
    for (Part& part : cut) {
        part.at = bytes;
        bytes += part.bytes + part.lines * after;
        lines += part.lines;
    }
    if (bytes > std::numeric_limits<quint32>::max())
        return;
    const QExplicitlySharedDataPointer<const FieldStore> old(from);
    QExplicitlySharedDataPointer<FieldStore> store;
    try {
        store.reset(new FieldStore);
        store->text = QByteArray(static_cast<qsizetype>(bytes), Qt::Uninitialized);
    } catch (const std::bad_alloc&) {
        return;   // the items stay where they are: slower to walk, but whole
    }
    adviseLargePages(store->text.data(), bytes);
    store->count = from->count;
    store->fileLines = from->fileLines;
    char* const out = store->text.data();
    const char* const in = from->text.constData();
    // Every moved item holds the new text and lets go of the old one; the counts of both
    // change once, not once per item from several threads.
    store->ref.fetchAndAddRelaxed(static_cast<int>(lines));
    inParallel(items.size(), parts, [&](int k, size_t begin, size_t end) {
        auto at = static_cast<quint32>(cut[static_cast<size_t>(k)].at);
        for (size_t i = begin; i < end; ++i) {
            FieldList& f = items[i].fields;
            if (f.m_store.data() != from)
                continue;
            const quint32 length = f.m_end - f.m_start;
            std::memcpy(out + at, in + f.m_start, length + after);
            f.m_store.take();
            f.m_store = QExplicitlySharedDataPointer<const FieldStore>(store.data(), QAdoptSharedDataTag{});
            f.m_start = at;
            f.m_end = at + length;
            at += length + after;
        }
    });
    from->ref.fetchAndSubRelaxed(static_cast<int>(lines));
}

namespace {

// A text is written from pieces of the texts that hold its lines while they are at most
// kFewestPieces or hold kLinesPerPiece lines on average; otherwise it is written anew as
// one copy.
constexpr size_t kFewestPieces = 16;
constexpr size_t kLinesPerPiece = 256;

char* putBytes(char* dst, QByteArrayView bytes)
{
    if (!bytes.isEmpty())
        std::memcpy(dst, bytes.data(), static_cast<size_t>(bytes.size()));
    return dst + bytes.size();
}

} // namespace

// Writes the lines of items and moves items onto them; a friend of FieldList.
class FileLines {
public:
    // The text; with starts, also where each item's line begins in it (and its length last).
    static QByteArray join(std::span<const ListItem> items, size_t n, std::vector<quint32>* starts);
    // Moves the items whose fields read the same from their line in text onto it.
    static void share(std::vector<ListItem>& items, size_t n, const QByteArray& text, const std::vector<quint32>& starts);
    // The text as pieces of the texts that hold the items' lines as written already, and of
    // a new text for the other items' lines, onto which those items move; empty (and
    // nothing moved) where the pieces would be many and small.
    static std::optional<TextPieces> gather(std::vector<ListItem>& items, size_t n);

private:
    // The store of a data file's lines written with n fields each, or null.
    static const FieldStore* written(const FieldList& f, size_t n)
    {
        const FieldStore* s = f.m_store.data();
        return s && s->fileLines && s->count == n ? s : nullptr;
    }
    // The most bytes the line of an item not in such a store takes, CR LF included.
    static qsizetype bound(const FieldList& f, size_t n)
    {
        qsizetype bytes = static_cast<qsizetype>(n) + 2;
        const QByteArrayView line = f.line();
        if (!line.isNull())
            return bytes + line.size();
        bytes += f.key().size();
        const size_t m = std::min(n, f.size());
        for (size_t k = 0; k < m; ++k)
            bytes += f[k].size();
        return bytes;
    }
    // Writes the line of an item not in such a store, CR LF included; returns its end.
    static char* put(char* dst, const FieldList& f, size_t n);
    // True when the item's fields read the same from its line written with n fields.
    static bool readsAlike(const FieldList& f, size_t n)
    {
        const FieldStore* const s = f.m_store.data();
        return s && s->count == n
            && (s->ends.empty() || static_cast<size_t>(std::count(s->text.cbegin(), s->text.cend(), '\t')) == n);
    }
};

char* FileLines::put(char* dst, const FieldList& f, size_t n)
{
    const QByteArrayView line = f.line();
    if (!line.isNull() && f.size() <= n) {
        // The line holds a TAB before each of its fields and none inside one.
        char* const start = dst;
        dst = putBytes(dst, line);
        const size_t tabs = static_cast<size_t>(std::count(start, dst, '\t'));
        for (size_t k = tabs; k < n; ++k)
            *dst++ = '\t';
    } else {
        dst = putBytes(dst, f.key().bytes());
        for (size_t k = 0; k < n; ++k) {
            *dst++ = '\t';
            if (k < f.size())
                dst = putBytes(dst, f[k].bytes());
        }
    }
    *dst++ = '\r';
    *dst++ = '\n';
    return dst;
}

QByteArray FileLines::join(std::span<const ListItem> items, size_t n, std::vector<quint32>* starts)
{
    // A record read from a file and not changed since is its line as read, copied whole (a
    // run of such lines that lie one after the other as written, at once); any other is
    // joined field by field. One buffer for the whole text: an upper bound of its size
    // first, trimmed at the end.
    qsizetype size = 0;
    for (const ListItem& item : items)
        size += written(item.fields, n) ? item.fields.m_end - item.fields.m_start + 2 : bound(item.fields, n);
    QByteArray out(size, Qt::Uninitialized);
    adviseLargePages(out.data(), static_cast<size_t>(size));
    char* const begin = out.data();
    char* dst = begin;
    if (starts)
        starts->resize(items.size() + 1);
    for (size_t i = 0; i < items.size();) {
        const FieldList& f = items[i].fields;
        if (const FieldStore* s = written(f, n)) {
            // The lines that follow this one in its text, each after the CR LF of the one before.
            const quint32 first = f.m_start;
            quint32 end = f.m_end;
            const qsizetype at = dst - begin;
            if (starts)
                (*starts)[i] = static_cast<quint32>(at);
            for (++i; i < items.size(); ++i) {
                const FieldList& next = items[i].fields;
                if (next.m_store.data() != s || next.m_start != end + 2)
                    break;
                if (starts)
                    (*starts)[i] = static_cast<quint32>(at + (next.m_start - first));
                end = next.m_end;
            }
            dst = putBytes(dst, QByteArrayView(s->text.constData() + first, end + 2 - first));
            continue;
        }
        if (starts)
            (*starts)[i] = static_cast<quint32>(dst - begin);
        dst = put(dst, f, n);
        ++i;
    }
    if (starts)
        (*starts)[items.size()] = static_cast<quint32>(dst - begin);
    out.truncate(dst - begin);
    return out;
}

void FileLines::share(std::vector<ListItem>& items, size_t n, const QByteArray& text, const std::vector<quint32>& starts)
{
    QExplicitlySharedDataPointer<FieldStore> store(new FieldStore);
    store->text = text;
    store->count = static_cast<quint32>(n);
    store->fileLines = true;
    // The new text's count rises once for all moved items, an old text's falls once for
    // each run of moved items that lay in it: one count per item is most of a large store.
    int moved = 0;
    const FieldStore* run = nullptr;
    int left = 0;
    const auto leave = [&] {
        if (run && run->ref.fetchAndSubOrdered(left) == left)
            delete run;
        left = 0;
    };
    for (size_t i = 0; i < items.size(); ++i) {
        FieldList& f = items[i].fields;
        if (!readsAlike(f, n))
            continue;
        if (f.m_store.data() != run) {
            leave();
            run = f.m_store.data();
        }
        f.m_store.take();
        ++left;
        f.m_store = QExplicitlySharedDataPointer<const FieldStore>(store.data(), QAdoptSharedDataTag{});
        ++moved;
        f.m_start = starts[i];
        f.m_end = starts[i + 1] - 2;
    }
    leave();
    store->ref.fetchAndAddOrdered(moved);
}

std::optional<TextPieces> FileLines::gather(std::vector<ListItem>& items, size_t n)
{
    // One pass over the items: a line that lies as written right after the line before it
    // lengthens that one's piece; the other items' lines go into a new text as they come.
    struct Run {
        const FieldStore* from;   // null for the new text
        quint32 start;
        quint32 end;
    };
    std::vector<Run> runs;
    const size_t most = kFewestPieces + items.size() / kLinesPerPiece;
    QByteArray fresh;
    qsizetype used = 0;
    std::vector<std::pair<size_t, quint32>> moving;   // an item of the new text, where its line starts
    for (size_t i = 0; i < items.size(); ++i) {
        const FieldList& f = items[i].fields;
        if (const FieldStore* s = written(f, n)) {
            if (!runs.empty() && runs.back().from == s && runs.back().end == f.m_start)
                runs.back().end = f.m_end + 2;
            else
                runs.push_back({s, f.m_start, f.m_end + 2});
        } else {
            const qsizetype room = bound(f, n);
            if (used + room > fresh.size())
                fresh.resize(std::max(2 * fresh.size(), used + room + 4096));
            const auto at = static_cast<quint32>(used);
            used = put(fresh.data() + used, f, n) - fresh.constData();
            if (used >= static_cast<qsizetype>(std::numeric_limits<quint32>::max()))
                return std::nullopt;
            if (!runs.empty() && !runs.back().from)
                runs.back().end = static_cast<quint32>(used);
            else
                runs.push_back({nullptr, at, static_cast<quint32>(used)});
            moving.emplace_back(i, at);
        }
        if (runs.size() > most)
            return std::nullopt;
    }
    // The other items move onto the new text; the pieces hold it and the texts of the runs.
    QExplicitlySharedDataPointer<FieldStore> store(new FieldStore);
    fresh.truncate(used);
    fresh.squeeze();
    store->text = fresh;
    store->count = static_cast<quint32>(n);
    store->fileLines = true;
    TextPieces out;
    for (const Run& run : runs)
        out.append(run.from ? run.from->text : store->text, run.start, run.end - run.start);
    const QExplicitlySharedDataPointer<const FieldStore> shared(store.data());
    for (size_t k = 0; k < moving.size(); ++k) {
        FieldList& f = items[moving[k].first].fields;
        if (!readsAlike(f, n))
            continue;
        const quint32 end = k + 1 < moving.size() ? moving[k + 1].second : static_cast<quint32>(used);
        f.m_store = shared;
        f.m_start = moving[k].second;
        f.m_end = end - 2;
    }
    return out;
}

QByteArray dataFileText(std::span<const ListItem> items, size_t fieldCount)
{
    return FileLines::join(items, fieldCount, nullptr);
}

TextPieces dataFileTextShared(std::vector<ListItem>& items, size_t fieldCount)
{
    // Most stores change a line or two of a large file: the unchanged lines are written from
    // the texts that hold them. As changes add up, the pieces grow many and small; then
    // the whole text is written anew, one copy, that the items then share.
    try {
        if (std::optional<TextPieces> pieces = FileLines::gather(items, fieldCount))
            return *std::move(pieces);
    } catch (const std::bad_alloc&) {
    }
    std::vector<quint32> starts;
    QByteArray text;
    try {
        starts.reserve(items.size() + 1);
    } catch (const std::bad_alloc&) {
        return dataFileText(items, fieldCount);   // the items stay where they are
    }
    text = FileLines::join(items, fieldCount, &starts);
    // Lines are placed by 32-bit offsets.
    if (text.size() < static_cast<qsizetype>(std::numeric_limits<quint32>::max()))
        FileLines::share(items, fieldCount, text, starts);
    return text;
}

} // namespace platform

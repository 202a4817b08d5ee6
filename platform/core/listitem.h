#pragma once
#include "platform/core/cp1252.h"
#include "platform/core/textpieces.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSharedData>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstddef>
#include <initializer_list>
#include <span>
#include <iterator>
#include <vector>

namespace platform {

// The text of one field as the data file holds it: a view of its Windows-1252 bytes, one
// byte a character (see cp1252.h), decoded only where it is shown.
class Field {
public:
    Field() = default;
    Field(const char* data, qsizetype size) : m_data(data), m_size(size) {}

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    QByteArrayView bytes() const { return QByteArrayView(m_data, m_size); }
    QString toString() const { return fromAnsi(bytes()); }
    // The first n characters (all when there are fewer).
    Field left(qsizetype n) const { return Field(m_data, n < m_size ? (n < 0 ? 0 : n) : m_size); }
    // True when the decoded text equals text.
    bool equals(QStringView text) const;

    friend bool operator==(Field a, Field b) { return a.bytes() == b.bytes(); }
    friend bool operator==(Field a, QStringView b) { return a.equals(b); }

private:
    const char* m_data = nullptr;
    qsizetype m_size = 0;
};

// A field decoded into a buffer of its own, for code that reads a text (numbers, gain
// ranges); short fields need no allocation.
class DecodedField {
public:
    explicit DecodedField(Field field);
    QStringView view() const { return QStringView(m_text.constData(), m_text.size()); }

private:
    QVarLengthArray<QChar, 64> m_text;
};

// The text behind field lists: the lines of one or many items, each its key, then its
// fields, each after one TAB, as in a line of a data file. See FieldList.
struct FieldStore : QSharedData {
    QByteArray text;
    // The fields of every item, after its key.
    quint32 count = 0;
    // Empty where the fields are found at the TABs (the lines of a data file, which hold
    // no TAB inside a value and no TAB after their last field). For an item built from
    // values, which may hold a TAB: where its key and each of its fields end in the text.
    std::vector<quint32> ends;
    // True for the text of a data file as this program writes it: each line of an item
    // that lies in it holds all count fields and is followed by CR LF.
    bool fileLines = false;
};

struct ListItem;

// The fields of one list item, stored compactly: the items of a data file share its bytes
// as read, and an item keeps only where its line lies in them; a field is found by its
// TABs in the line. Fields are handed out as views; a view stays valid while the item
// lives unchanged. Changing a field gives the item a text of its own.
class FieldList {
public:
    FieldList() = default;
    FieldList(std::initializer_list<QStringView> fields);
    // The item whose line lies at [start, end) in the store's text (see FieldStore).
    FieldList(QExplicitlySharedDataPointer<const FieldStore> store, size_t start, size_t end);

    size_t size() const { return m_store ? m_store->count : 0; }
    bool empty() const { return size() == 0; }
    // Field k, for k < size().
    Field operator[](size_t k) const;
    Field front() const { return (*this)[0]; }
    // Field k; empty when there is no such field.
    Field value(size_t k) const { return k < size() ? (*this)[k] : Field(); }
    // The item's key (empty for most items).
    Field key() const;
    // Every field at once, in one pass over the line: n = min(size(), the room in out).
    size_t split(Field* out, size_t room) const;

    // The item's line as a data file holds it, when that is its text as stored: key, then
    // every field after one TAB (empty fields at its end may be left out). A null view
    // for an item built from values.
    QByteArrayView line() const;

    // Sets field k, adding empty fields before it as needed. A character outside the code
    // page is stored as "?", as the data file would hold it.
    void set(size_t k, QStringView value);
    void setKey(QStringView key);
    void push_back(QStringView value) { set(size(), value); }
    // Drops the fields from n on, or adds empty ones up to n.
    void resize(size_t n);

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Field;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Field;
        const_iterator() = default;
        const_iterator(const FieldList* list, size_t k) : m_list(list), m_k(k) {}
        Field operator*() const { return (*m_list)[m_k]; }
        const_iterator& operator++()
        {
            ++m_k;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_k;
            return before;
        }
        bool operator==(const const_iterator& other) const { return m_k == other.m_k; }

    private:
        const FieldList* m_list = nullptr;
        size_t m_k = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    friend bool operator==(const FieldList& a, const FieldList& b);

private:
    friend class FieldReader;
    friend class LineWindow;
    friend void layOutInOrder(std::vector<ListItem>& items);
    friend class FileLines;
    // Replaces the key and fields by the given bytes, in a store of this list's own.
    void assign(QByteArrayView key, const std::vector<QByteArrayView>& fields);
    std::vector<QByteArrayView> fieldBytes() const;

    QExplicitlySharedDataPointer<const FieldStore> m_store;
    quint32 m_start = 0;
    quint32 m_end = 0;
};

#if defined(__SSE2__)
namespace detail {
// The TABs of the 64 bytes from p, a set bit each.
inline quint64 tabsIn64(const char* p)
{
    const __m128i tab = _mm_set1_epi8('\t');
    const auto tabsIn16 = [tab, p](int i) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        return quint64(static_cast<quint32>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, tab))));
    };
    // Written out: a loop of four is left a loop, with its counter in the way.
    return tabsIn16(0) | tabsIn16(1) << 16 | tabsIn16(2) << 32 | tabsIn16(3) << 48;
}
} // namespace detail
#endif

#if defined(__SSE2__)
// The first 64 bytes of an item's line as a data file holds it, their TABs read at once: most
// lines of a short record lie within them, and a field there is found by counting set bits,
// with no branch that depends on the bytes.
class LineWindow {
public:
    static constexpr qsizetype kBytes = 64;

    // Reads the window where the text that holds the line has kBytes bytes from the line's
    // start on, and `slack` bytes more; false where it has not, or the item was built from
    // values.
    bool read(const FieldList& list, qsizetype slack = 0)
    {
        const FieldStore* const store = list.m_store.data();
        if (!store || !store->ends.empty())
            return false;
        const char* const text = store->text.constData();
        m_line = text + list.m_start;
        if (text + store->text.size() - m_line < kBytes + slack)
            return false;
        m_end = text + list.m_end;
        m_count = store->count;
        quint64 tabs = detail::tabsIn64(m_line);
        const qsizetype length = m_end - m_line;
        if (length < kBytes)
            tabs &= (quint64(1) << length) - 1;   // the bytes after the line are not its own
        m_tabs = tabs;
        return true;
    }
    // The fields the item holds.
    size_t count() const { return m_count; }
    const char* line() const { return m_line; }
    // Field k (k < count()) where the window decides it: true with its start and end, a null
    // start where the line ends before TAB k; false where the field ends beyond the window.
    bool find(size_t k, const char*& start, const char*& end) const
    {
        // Field k follows TAB number k; it ends at the next TAB or at the line's end.
        quint64 tabs = m_tabs;
        for (size_t i = 0; i < k && tabs; ++i)
            tabs &= tabs - 1;
        const bool whole = m_end - m_line <= kBytes;
        if (!tabs) {
            start = end = nullptr;
            return whole;
        }
        start = m_line + std::countr_zero(tabs) + 1;
        tabs &= tabs - 1;
        if (!tabs) {
            end = m_end;
            return whole;
        }
        end = m_line + std::countr_zero(tabs);
        return true;
    }

private:
    const char* m_line = nullptr;
    const char* m_end = nullptr;
    quint64 m_tabs = 0;
    size_t m_count = 0;
};
#endif

// The fields of one item found as a test asks for them: each TAB of the line is looked at
// once however many fields the test reads, and a test that ends at an early field reads no
// further. Valid while the item lives unchanged.
class FieldReader {
public:
    explicit FieldReader(const FieldList& list) : m_list(list) {}
    // The fields it finds itself: the list finds those from here on.
    static constexpr size_t kKept = 32;

    // Field k; empty when there is no such field. A field that lies in the line's first
    // bytes is found here, inline; others by field().
    Field operator[](size_t k)
    {
#if defined(__SSE2__)
        if (m_windowState == WindowState::Unknown)
            m_windowState = m_window.read(m_list) ? WindowState::Read : WindowState::None;
        const char* start;
        const char* end;
        if (m_windowState == WindowState::Read && k < m_window.count() && k + 1 < kKept && m_window.find(k, start, end))
            return start ? Field(start, end - start) : Field();
#endif
        return field(k);
    }

private:
    // Field k found TAB by TAB, or by the list.
    Field field(size_t k);
#if defined(__SSE2__)
    enum class WindowState { Unknown, Read, None };
    WindowState m_windowState = WindowState::Unknown;
    LineWindow m_window;
#endif
    // Notes where the fields after the TABs of the next bytes begin, sixteen or eight bytes
    // at a time: a loop over bytes (or a call per field) costs a mispredicted branch at
    // every TAB, and a description runs over many bytes.
    void findTabs()
    {
        const char* const p = m_next;
#if defined(__SSE2__)
        if (m_end - p >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            noteTabs(p, 16, static_cast<quint32>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')))), 1);
            return;
        }
#endif
        if constexpr (std::endian::native == std::endian::little) {
            if (m_end - p >= 8) {
                // Each TAB's byte gets its top bit set, exactly (no carry runs between bytes).
                constexpr quint64 kLow7 = 0x7F7F7F7F7F7F7F7FULL;
                constexpr quint64 kTabs = 0x0909090909090909ULL;
                quint64 word;
                std::memcpy(&word, p, 8);
                const quint64 x = word ^ kTabs;
                noteTabs(p, 8, ~(((x & kLow7) + kLow7) | x | kLow7), 8);
                return;
            }
        }
        const char* q = p;
        while (q != m_end && *q != '\t')
            ++q;
        m_next = q == m_end ? nullptr : q + 1;
        if (m_next && m_found < kKept)
            m_starts[m_found++] = m_next;
    }
    // The TABs of the n bytes from p, a set bit each at bit (position * bitsPerByte + k).
    template <class Mask>
    void noteTabs(const char* p, int n, Mask mask, int bitsPerByte)
    {
        m_next = p + n;
        for (; mask && m_found < kKept; mask &= mask - 1)
            m_starts[m_found++] = p + std::countr_zero(mask) / bitsPerByte + 1;
        if (mask)
            m_next = nullptr;   // more fields than are kept: the list finds them
    }

    const FieldList& m_list;
    bool m_started = false;        // whether the fields below were set from the list
    size_t m_count = 0;
    const char* m_next = nullptr;  // where the next TAB is looked for; null past the line's last
    const char* m_end = nullptr;   // null where the fields are not found at TABs
    // Where the fields found so far begin, each after its TAB.
    size_t m_found = 0;
    const char* m_starts[kKept];
};

// One item of the record list: its key and its fields, fields[0] its text (column 1) and
// fields[k] sub-item k; a sub-item never set reads as empty.
struct ListItem {
    ListItem() = default;
    ListItem(QStringView key, FieldList list) : fields(std::move(list)) { fields.setKey(key); }

    FieldList fields;
    QString key() const { return fields.key().toString(); }
};

// The room a list of n items read or sorted is made with: the records a user adds later go
// into it, without moving the whole list into new memory at the first one.
inline size_t listCapacity(size_t n) { return n + n / 64 + 64; }

// Copies the lines of the items read from one data file into a text of their own, one
// after the other in the items' order, so that a pass over the items (a search, a store)
// reads memory in order after they were sorted. Items built from values keep their texts;
// nothing changes where the lines come from more than one text, or where memory is short.
void layOutInOrder(std::vector<ListItem>& items);

// The items as the lines of a data file, Windows-1252: each line its key, then fieldCount
// fields after one TAB each (fields an item lacks empty, fields beyond dropped), then CR LF.
QByteArray dataFileText(std::span<const ListItem> items, size_t fieldCount);
// The same as pieces of the texts the items hold: the lines of items that lie as written
// already (read from such a file, or written before) are not copied. The other items whose
// fields read the same from their line (every item of fieldCount fields without a TAB in
// a value) are moved onto the new text of their lines: the items and the text are then one
// copy, and the next text needs few new bytes. Where changes have left many small pieces,
// the text is one new copy that all such items move onto. The items' fields stay as they
// were; only where their bytes lie changes.
TextPieces dataFileTextShared(std::vector<ListItem>& items, size_t fieldCount);

} // namespace platform

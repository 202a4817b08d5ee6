#include "platform/core/listitem.h"

#include "platform/core/largepages.h"
#include "platform/core/parallel.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

namespace platform {

namespace {

// The first TAB in [p, end), or nullptr.
const char* tabIn(const char* p, const char* end)
{
    return static_cast<const char*>(std::memchr(p, '\t', static_cast<size_t>(end - p)));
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
    if (k + 1 < FieldReader::kKept)
        return FieldReader(*this)[k];
    const char* p = text + m_start;
    const char* const end = text + m_end;
    // Past the key and the k fields before it; a line that ends before has it empty.
    for (size_t i = 0; i <= k; ++i) {
        p = tabIn(p, end);
        if (!p)
            return Field();
        ++p;
    }
    const char* const fieldEnd = tabIn(p, end);
    return Field(p, (fieldEnd ? fieldEnd : end) - p);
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
    const int parts = partsFor(items.size(), size_t(1) << 17);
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
    size_t bytes = 0;
    size_t lines = 0;
    for (Part& part : cut) {
        if (part.mixed || (from && part.from && part.from != from))
            return;
        if (part.from)
            from = part.from;
        part.at = bytes;
        bytes += part.bytes;
        lines += part.lines;
    }
    if (!from || bytes > std::numeric_limits<quint32>::max())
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
            std::memcpy(out + at, in + f.m_start, length);
            f.m_store.take();
            f.m_store = QExplicitlySharedDataPointer<const FieldStore>(store.data(), QAdoptSharedDataTag{});
            f.m_start = at;
            f.m_end = at + length;
            at += length;
        }
    });
    from->ref.fetchAndSubRelaxed(static_cast<int>(lines));
}

} // namespace platform

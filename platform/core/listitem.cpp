#include "platform/core/listitem.h"

#include <algorithm>
#include <memory>

namespace platform {

FieldList::FieldList(std::initializer_list<QStringView> fields)
{
    assign(std::vector<QStringView>(fields));
}

FieldList::FieldList(QExplicitlySharedDataPointer<const FieldStore> store, size_t first, size_t count)
    : m_store(std::move(store)), m_first(static_cast<quint32>(first)), m_count(static_cast<quint32>(count))
{
}

void FieldList::assign(const std::vector<QStringView>& fields)
{
    if (fields.empty()) {
        m_store.reset();
        m_first = m_count = 0;
        return;
    }
    // The fields one after the other with one character between them, as in a data line.
    qsizetype length = static_cast<qsizetype>(fields.size()) - 1;
    for (QStringView f : fields)
        length += f.size();
    auto store = std::make_unique<FieldStore>();
    store->text.reserve(length);
    store->bounds.reserve(fields.size() + 1);
    store->bounds.push_back(0);
    for (size_t k = 0; k < fields.size(); ++k) {
        if (k > 0)
            store->text.append(QLatin1Char('\t'));
        store->text.append(fields[k]);
        store->bounds.push_back(static_cast<quint32>(store->text.size()));
    }
    // The old store may hold the new values: it goes only now.
    m_store.reset(store.release());
    m_first = 0;
    m_count = static_cast<quint32>(fields.size());
}

void FieldList::set(size_t k, QStringView value)
{
    std::vector<QStringView> fields(begin(), end());
    if (fields.size() <= k)
        fields.resize(k + 1);
    fields[k] = value;
    assign(fields);
}

void FieldList::resize(size_t n)
{
    if (n == m_count)
        return;
    std::vector<QStringView> fields(begin(), end());
    fields.resize(n);
    assign(fields);
}

bool operator==(const FieldList& a, const FieldList& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

} // namespace platform

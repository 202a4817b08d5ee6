#include "platform/core/recordstore.h"

#include <algorithm>
#include <iterator>

namespace platform {

namespace {
QStringView sortText(const ListItem& item) { return item.fields.value(0); }

// The sort rule: ascending by text, letter case ignored.
bool sortsBefore(const ListItem& a, const ListItem& b)
{
    return sortText(a).compare(sortText(b), Qt::CaseInsensitive) < 0;
}
} // namespace

int RecordStore::sortedPosition(int row, const QString& text) const
{
    // The place a stable sort gives an item inserted at row into the sorted items: among
    // the items of equal text it keeps its side of row.
    auto before = [](const ListItem& item, const QString& t) { return sortText(item).compare(t, Qt::CaseInsensitive) < 0; };
    auto after = [](const QString& t, const ListItem& item) { return QStringView(t).compare(sortText(item), Qt::CaseInsensitive) < 0; };
    const auto first = std::lower_bound(m_items.begin(), m_items.end(), text, before);
    const auto last = std::upper_bound(first, m_items.end(), text, after);
    return std::clamp(row, static_cast<int>(first - m_items.begin()), static_cast<int>(last - m_items.begin()));
}

int RecordStore::add(int row, const QString& key, const QString& text)
{
    if (!key.isEmpty() && m_keys.contains(key))
        return -1;
    if (row < 0 || row > count())
        row = count();
    if (m_sorted)
        row = sortedPosition(row, text);
    aboutToChange(Change::Insert, row);
    ListItem item;
    item.key = key;
    item.fields = FieldList{text};
    m_items.insert(m_items.begin() + row, std::move(item));
    if (!key.isEmpty())
        m_keys.insert(key);
    changed(Change::Insert);
    return row;
}

int RecordStore::append(std::vector<ListItem>&& items)
{
    size_t accepted = 0;
    for (; accepted < items.size(); ++accepted) {
        const QString& key = items[accepted].key;
        if (key.isEmpty())
            continue;
        if (m_keys.contains(key))
            break;
        m_keys.insert(key);
    }
    if (accepted == 0)
        return 0;
    aboutToChange(Change::Reset);
    if (m_items.empty()) {
        // A fresh list takes the items' storage as it is.
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(accepted), items.end());
        m_items = std::move(items);
    } else {
        m_items.reserve(m_items.size() + accepted);
        std::move(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(accepted), std::back_inserter(m_items));
    }
    if (m_sorted)
        std::stable_sort(m_items.begin(), m_items.end(), sortsBefore);
    changed(Change::Reset);
    return static_cast<int>(accepted);
}

void RecordStore::remove(int row)
{
    if (!hasRow(row))
        return;
    aboutToChange(Change::Remove, row);
    const QString key = m_items[static_cast<size_t>(row)].key;
    if (!key.isEmpty())
        m_keys.remove(key);
    m_items.erase(m_items.begin() + row);
    changed(Change::Remove);
}

void RecordStore::clear()
{
    aboutToChange(Change::Reset);
    m_items.clear();
    m_keys.clear();
    changed(Change::Reset);
}

QString RecordStore::field(int row, int k) const
{
    if (!hasRow(row) || k < 0)
        return {};
    return m_items[static_cast<size_t>(row)].fields.value(static_cast<size_t>(k)).toString();
}

bool RecordStore::setField(int row, int k, const QString& value)
{
    if (!hasRow(row) || k < 0)
        return false;
    m_items[static_cast<size_t>(row)].fields.set(static_cast<size_t>(k), value);
    if (m_observer)
        m_observer->fieldChanged(row, k);
    return true;
}

void RecordStore::setSorted(bool on)
{
    if (on == m_sorted)
        return;
    m_sorted = on;
    if (!on || std::is_sorted(m_items.begin(), m_items.end(), sortsBefore))
        return;
    aboutToChange(Change::Reorder);
    std::stable_sort(m_items.begin(), m_items.end(), sortsBefore);
    changed(Change::Reorder);
}

} // namespace platform

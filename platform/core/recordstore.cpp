#include "platform/core/recordstore.h"

#include <algorithm>
#include <iterator>

namespace platform {

namespace {
QByteArrayView sortText(const ListItem& item) { return item.fields.value(0).bytes(); }

// The sort rule: ascending by text, letter case ignored.
bool sortsBefore(const ListItem& a, const ListItem& b)
{
    return compareAnsiCaseless(sortText(a), sortText(b)) < 0;
}

// The first eight characters of a text case-folded, 16 bits each, in two words that
// compare as the texts' starts do: a key that is less belongs to a text that sorts before
// (a shorter text pads with zeros, as it sorts before a longer one with the same start).
// Equal keys say nothing; the texts then decide.
struct SortKey {
    quint64 high = 0;
    quint64 low = 0;
    quint32 index = 0;
};

SortKey sortKey(QByteArrayView text, quint32 index)
{
    SortKey key;
    key.index = index;
    const char16_t* const fold = foldedAnsi();
    const qsizetype n = std::min<qsizetype>(text.size(), 8);
    for (qsizetype i = 0; i < n; ++i) {
        const quint64 folded = fold[static_cast<unsigned char>(text[i])];
        quint64& word = i < 4 ? key.high : key.low;
        word |= folded << (16 * (3 - (i % 4)));
    }
    return key;
}

// Sorts the items by the sort rule, stably: on keys first, on the texts only where the
// keys are equal, so that a sort compares whole texts only among items of the same start.
void sortItems(std::vector<ListItem>& items)
{
    if (std::is_sorted(items.begin(), items.end(), sortsBefore))
        return;
    std::vector<SortKey> keys;
    keys.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        keys.push_back(sortKey(sortText(items[i]), static_cast<quint32>(i)));
    std::sort(keys.begin(), keys.end(), [&items](const SortKey& a, const SortKey& b) {
        if (a.high != b.high)
            return a.high < b.high;
        if (a.low != b.low)
            return a.low < b.low;
        const int c = compareAnsiCaseless(sortText(items[a.index]), sortText(items[b.index]));
        return c != 0 ? c < 0 : a.index < b.index;
    });
    std::vector<ListItem> sorted;
    sorted.reserve(items.size());
    for (const SortKey& key : keys)
        sorted.push_back(std::move(items[key.index]));
    items = std::move(sorted);
    layOutInOrder(items);
}
} // namespace

int RecordStore::sortedPosition(int row, QByteArrayView text) const
{
    // The place a stable sort gives an item inserted at row into the sorted items: among
    // the items of equal text it keeps its side of row.
    auto before = [](const ListItem& item, QByteArrayView t) { return compareAnsiCaseless(sortText(item), t) < 0; };
    auto after = [](QByteArrayView t, const ListItem& item) { return compareAnsiCaseless(t, sortText(item)) < 0; };
    const auto first = std::lower_bound(m_items.begin(), m_items.end(), text, before);
    const auto last = std::upper_bound(first, m_items.end(), text, after);
    return std::clamp(row, static_cast<int>(first - m_items.begin()), static_cast<int>(last - m_items.begin()));
}

int RecordStore::add(int row, const QString& newKey, FieldList fields)
{
    // The key as the item holds it (in the data file's code page).
    fields.setKey(newKey);
    const QString key = fields.key().toString();
    if (!key.isEmpty() && m_keys.contains(key))
        return -1;
    if (row < 0 || row > count())
        row = count();
    if (m_sorted)
        row = sortedPosition(row, fields.value(0).bytes());
    aboutToChange(Change::Insert, row);
    ListItem item;
    item.fields = std::move(fields);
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
        if (items[accepted].fields.key().isEmpty())
            continue;
        const QString key = items[accepted].key();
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
        sortItems(m_items);
    changed(Change::Reset);
    return static_cast<int>(accepted);
}

void RecordStore::remove(int row)
{
    if (!hasRow(row))
        return;
    aboutToChange(Change::Remove, row);
    const QString key = m_items[static_cast<size_t>(row)].key();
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
    if (m_observer)
        m_observer->fieldAboutToChange(row, k);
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
    sortItems(m_items);
    changed(Change::Reorder);
}

} // namespace platform

#include "platform/core/recordstore.h"

#include "platform/core/largepages.h"
#include "platform/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>

namespace platform {

namespace {
QByteArrayView sortText(const ListItem& item) { return item.fields.value(0).bytes(); }

// The sort rule: ascending by text, letter case ignored.
bool sortsBefore(const ListItem& a, const ListItem& b)
{
    return compareAnsiCaseless(sortText(a), sortText(b)) < 0;
}

// The case-folded characters of the 256 bytes ranked in their order, from 1 (case folding
// joins at least the 26 letter pairs, so the ranks fit in a byte and 0 is free for "no
// character").
struct SortRanks {
    unsigned char rank[256];
    SortRanks()
    {
        const char16_t* const fold = foldedAnsi();
        std::vector<char16_t> order(fold, fold + 256);
        std::sort(order.begin(), order.end());
        order.erase(std::unique(order.begin(), order.end()), order.end());
        for (int b = 0; b < 256; ++b)
            rank[b] = static_cast<unsigned char>(std::lower_bound(order.begin(), order.end(), fold[b]) - order.begin() + 1);
    }
};

// A text's first sixteen characters as ranks, one byte each, in two words that compare as
// the texts' starts do (a shorter text pads with 0, as it sorts before a longer one with
// the same start), with the text's length and the item's place. Texts of up to sixteen
// characters with equal keys are equal under the sort rule; longer ones with equal keys
// are compared whole.
struct SortKey {
    quint64 high;
    quint64 low;
    quint32 index;
    quint32 length;
};
constexpr qsizetype kKeyChars = 16;

SortKey sortKey(const unsigned char* rank, QByteArrayView text, quint32 index)
{
    SortKey key{0, 0, index, static_cast<quint32>(std::min<qsizetype>(text.size(), kKeyChars + 1))};
    const qsizetype n = std::min(text.size(), kKeyChars);
    for (qsizetype i = 0; i < n; ++i) {
        const quint64 r = rank[static_cast<unsigned char>(text[i])];
        quint64& word = i < 8 ? key.high : key.low;
        word |= r << (8 * (7 - (i % 8)));
    }
    return key;
}

// The order of a stable sort by the sort rule.
struct KeyOrder {
    const std::vector<ListItem>& items;
    bool operator()(const SortKey& a, const SortKey& b) const
    {
        if (a.high != b.high)
            return a.high < b.high;
        if (a.low != b.low)
            return a.low < b.low;
        if (a.length > kKeyChars || b.length > kKeyChars) {
            const int c = compareAnsiCaseless(sortText(items[a.index]), sortText(items[b.index]));
            if (c != 0)
                return c < 0;
        }
        return a.index < b.index;
    }
};

// True when the items are in the order of the sort rule; large lists are checked in parts
// side by side.
bool inSortedOrder(const std::vector<ListItem>& items)
{
    const int parts = partsFor(items.size(), kListItemsPerPart);
    std::atomic<bool> sorted{true};
    inParallel(items.size(), parts, [&](int, size_t begin, size_t end) {
        // Each part also checks the pair across its end.
        const auto first = items.begin() + static_cast<std::ptrdiff_t>(begin);
        const auto last = items.begin() + static_cast<std::ptrdiff_t>(std::min(end + 1, items.size()));
        if (!std::is_sorted(first, last, sortsBefore))
            sorted = false;
    });
    return sorted;
}

// Sorts the items (not yet in order) by the sort rule, stably: on keys, made and sorted in
// parts side by side for a large list, then merged; whole texts are compared only where
// two long texts share their first sixteen characters. Then the items' lines are laid out
// in their new order.
void sortItems(std::vector<ListItem>& items)
{
    static const SortRanks ranks;
    const size_t n = items.size();
    const int parts = partsFor(n, kListItemsPerPart);
    const KeyOrder order{items};
    std::unique_ptr<SortKey[]> keys(new SortKey[n]);
    adviseLargePages(keys.get(), n * sizeof(SortKey));
    inParallel(n, parts, [&](int, size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            keys[i] = sortKey(ranks.rank, sortText(items[i]), static_cast<quint32>(i));
        std::sort(keys.get() + begin, keys.get() + end, order);
    });
    // The sorted parts are merged two by two, round by round, each merge in parts side by
    // side: a part of the output takes the keys of both runs that a search along its start
    // finds before it.
    std::vector<size_t> bounds;
    for (int part = 0; part <= parts; ++part)
        bounds.push_back(n * static_cast<size_t>(part) / static_cast<size_t>(parts));
    std::unique_ptr<SortKey[]> merged(bounds.size() > 2 ? new SortKey[n] : nullptr);
    if (merged)
        adviseLargePages(merged.get(), n * sizeof(SortKey));
    while (bounds.size() > 2) {
        std::vector<size_t> next;
        for (size_t r = 0; r + 1 < bounds.size(); r += 2) {
            const SortKey* const a = keys.get() + bounds[r];
            const size_t na = bounds[r + 1] - bounds[r];
            const SortKey* const b = keys.get() + bounds[r + 1];
            const size_t nb = r + 2 < bounds.size() ? bounds[r + 2] - bounds[r + 1] : 0;
            SortKey* const out = merged.get() + bounds[r];
            // How many of the first k keys of the merge come from a.
            const auto fromA = [&](size_t k) {
                size_t lo = k > nb ? k - nb : 0;
                size_t hi = std::min(k, na);
                while (lo < hi) {
                    const size_t mid = lo + (hi - lo) / 2;
                    if (order(b[k - mid - 1], a[mid]))
                        hi = mid;
                    else
                        lo = mid + 1;
                }
                return lo;
            };
            inParallel(na + nb, partsFor(na + nb, kListItemsPerPart), [&](int, size_t begin, size_t end) {
                const size_t i = fromA(begin);
                const size_t j = fromA(end);
                std::merge(a + i, a + j, b + (begin - i), b + (end - j), out + begin, order);
            });
            next.push_back(bounds[r]);
        }
        next.push_back(n);
        bounds = std::move(next);
        keys.swap(merged);
    }
    merged.reset();
    std::vector<ListItem> sorted;
    sorted.reserve(listCapacity(n));
    adviseLargePages(sorted.data(), n * sizeof(ListItem));
    sorted.resize(n);
    inParallel(n, parts, [&](int, size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            sorted[i] = std::move(items[keys[i].index]);
    });
    items = std::move(sorted);
    layOutInOrder(items);
}
} // namespace

void sortLikeList(std::vector<ListItem>& items)
{
    if (!inSortedOrder(items))
        sortItems(items);
}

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
    if (m_sorted && !inSortedOrder(m_items))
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
    if (!on || inSortedOrder(m_items))
        return;
    aboutToChange(Change::Reorder);
    sortItems(m_items);
    changed(Change::Reorder);
}

} // namespace platform

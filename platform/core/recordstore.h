#pragma once
#include "platform/core/listitem.h"

#include <QSet>
#include <QString>
#include <vector>

namespace platform {

// The items of a record list and its rules, without any view: a key is unique among the
// items when it is not empty (empty keys may repeat), and with sorting on every item is in
// its sorted place (ascending by text, letter case ignored, stable). Rows are 0-based. An
// observer, when set, is told before and after every change, so that a view can follow.
class RecordStore {
public:
    enum class Change {
        Insert,   // one item at row
        Remove,   // the item at row
        Reset,    // any number of items added or removed
        Reorder,  // the same items in another order
    };
    class Observer {
    public:
        virtual void aboutToChange(Change change, int row) = 0;
        virtual void changed(Change change) = 0;
        // Field k of the item at row is about to be set, and was set.
        virtual void fieldAboutToChange(int row, int k) { Q_UNUSED(row) Q_UNUSED(k) }
        virtual void fieldChanged(int row, int k) = 0;

    protected:
        ~Observer() = default;
    };

    void setObserver(Observer* observer) { m_observer = observer; }

    // The number of fields a record of the list has (its columns).
    int fieldCount() const { return m_fieldCount; }
    void setFieldCount(int n) { m_fieldCount = n; }

    int count() const { return static_cast<int>(m_items.size()); }
    bool hasRow(int row) const { return row >= 0 && row < count(); }
    const ListItem& item(int row) const { return m_items[static_cast<size_t>(row)]; }
    const std::vector<ListItem>& items() const { return m_items; }
    // The items for a rewrite of their data file, which may move them onto the bytes it
    // writes (see dataFileTextShared) but changes no field, key or order.
    std::vector<ListItem>& itemsForRewrite() { return m_items; }
    bool hasKey(const QString& key) const { return m_keys.contains(key); }

    // Inserts an item at row (clamped; -1 appends). With sorting on, the item goes to its
    // sorted place, the place sorting after the insert would give it: before the items of
    // equal text at row 0, after them when appended. Returns the row, or -1 when a
    // non-empty key is already taken.
    int add(int row, const QString& key, const QString& text) { return add(row, key, FieldList{text}); }
    // The same with all fields of the item at once.
    int add(int row, const QString& key, FieldList fields);
    // Appends items in order until one has a non-empty key that is taken (by the store or
    // by an earlier one of the items); returns how many were appended.
    int append(std::vector<ListItem>&& items);
    void remove(int row);
    void clear();

    // Field k of the item at row; empty when there is no such item or field.
    QString field(int row, int k) const;
    // Sets field k of the item at row; false when there is no such item (k < 0 included).
    bool setField(int row, int k, const QString& value);

    // Switching on sorts at once and keeps later additions in order; off keeps the
    // current order.
    bool sorted() const { return m_sorted; }
    void setSorted(bool on);

private:
    int sortedPosition(int row, QByteArrayView text) const;
    void aboutToChange(Change change, int row = -1)
    {
        if (m_observer)
            m_observer->aboutToChange(change, row);
    }
    void changed(Change change)
    {
        if (m_observer)
            m_observer->changed(change);
    }

    std::vector<ListItem> m_items;
    QSet<QString> m_keys;
    Observer* m_observer = nullptr;
    int m_fieldCount = 0;
    bool m_sorted = false;
};

// Puts items in the order a sorted record list keeps (see RecordStore), as such a list
// would on taking them; a list that sorts then takes them without moving any.
void sortLikeList(std::vector<ListItem>& items);

} // namespace platform

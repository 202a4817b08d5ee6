#pragma once
#include <QSharedData>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace platform {

// The texts behind field lists: one string holding the fields of one or many items, and
// for each item where its fields lie in it. See FieldList.
struct FieldStore : QSharedData {
    QString text;
    // Per item: the start of its field 0, then the end of each of its fields. Field k > 0
    // starts one character after the end of field k - 1; an end before that start marks
    // an empty field.
    std::vector<quint32> bounds;
};

// The fields of one list item, stored compactly: the fields of many items share one
// string (a whole data file decoded at once), and an item keeps only where in it its
// fields lie, instead of a string of its own for every field. Fields are handed out as
// views; a view stays valid while the item lives unchanged. Changing a field gives the
// item a string of its own.
class FieldList {
public:
    FieldList() = default;
    FieldList(std::initializer_list<QStringView> fields);
    // The item's fields within a store (see FieldStore::bounds; first is the index of the
    // item's first bound, count its number of fields).
    FieldList(QExplicitlySharedDataPointer<const FieldStore> store, size_t first, size_t count);

    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    // Field k, for k < size().
    QStringView operator[](size_t k) const
    {
        const quint32* b = m_store->bounds.data() + m_first;
        const quint32 start = b[k] + (k > 0 ? 1 : 0);
        const quint32 end = b[k + 1];
        return end > start ? QStringView(m_store->text.constData() + start, end - start) : QStringView();
    }
    QStringView front() const { return (*this)[0]; }
    // Field k; empty when there is no such field.
    QStringView value(size_t k) const { return k < m_count ? (*this)[k] : QStringView(); }

    // Sets field k, adding empty fields before it as needed.
    void set(size_t k, QStringView value);
    void push_back(QStringView value) { set(m_count, value); }
    // Drops the fields from n on, or adds empty ones up to n.
    void resize(size_t n);

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QStringView;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = QStringView;
        const_iterator() = default;
        const_iterator(const FieldList* list, size_t k) : m_list(list), m_k(k) {}
        QStringView operator*() const { return (*m_list)[m_k]; }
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
    const_iterator end() const { return {this, m_count}; }

    friend bool operator==(const FieldList& a, const FieldList& b);

private:
    // Replaces the fields by the given ones, in a store of this list's own.
    void assign(const std::vector<QStringView>& fields);

    QExplicitlySharedDataPointer<const FieldStore> m_store;
    quint32 m_first = 0;
    quint32 m_count = 0;
};

// One item of the record list: its key, its text (column 1) and its sub-items
// (columns 2 and on). fields[0] is the text, fields[k] sub-item k; a sub-item never set
// reads as empty.
struct ListItem {
    QString key;
    FieldList fields;
};

} // namespace platform

#pragma once
#include "platform/core/listitem.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QSet>
#include <QTreeView>
#include <vector>

namespace platform {

// The list control in report view as a model: column headers with widths and alignment,
// items with a key that must be unique when not empty, sub-items, one small icon for all
// items, and sorting by item text that can be switched off and on. Rows are 0-based here;
// the windows number records from 1.
class RecordListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString text;
        int widthTwips = 0;
        bool centred = false;
    };

    explicit RecordListModel(QObject* parent = nullptr);

    // Columns
    int columnCount(const QModelIndex& parent = {}) const override;
    int columnHeaderCount() const { return static_cast<int>(m_columns.size()); }
    void addColumn(const QString& text, int widthTwips, bool centred);
    void setColumnText(int column, const QString& text);
    const Column& column(int i) const { return m_columns[static_cast<size_t>(i)]; }

    // Items
    int rowCount(const QModelIndex& parent = {}) const override;
    int count() const { return static_cast<int>(m_items.size()); }
    // Inserts an item at row (clamped; -1 appends). With sorting on, the item goes to its
    // sorted place, the place sorting after the insert would give it: before the items of
    // equal text at row 0, after them when appended. Returns the row, or -1 when a
    // non-empty key is already taken.
    int add(int row, const QString& key, const QString& text);
    // Appends items in order until one has a non-empty key that is taken; returns how
    // many were appended.
    int appendItems(std::vector<ListItem>&& items);
    void remove(int row);
    void clear();
    const ListItem& item(int row) const { return m_items[static_cast<size_t>(row)]; }
    const std::vector<ListItem>& items() const { return m_items; }
    QString key(int row) const { return item(row).key; }
    QString text(int row) const { return field(row, 0); }
    void setText(int row, const QString& text) { setField(row, 0, text); }
    QString subItem(int row, int k) const { return field(row, k); }
    void setSubItem(int row, int k, const QString& value) { setField(row, k, value); }
    QString field(int row, int k) const;
    void setField(int row, int k, const QString& value);

    // Sorting: switching on sorts at once (ascending by text, case-insensitive, stable)
    // and keeps later additions in order; off keeps the current order.
    bool sorted() const { return m_sorted; }
    void setSorted(bool on);

    void setSmallIcon(const QIcon& icon) { m_icon = icon; }

    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

signals:
    void columnsChanged();

private:
    int sortedPosition(int row, const QString& text) const;
    std::vector<Column> m_columns;
    std::vector<ListItem> m_items;
    QSet<QString> m_keys;
    QIcon m_icon;
    bool m_sorted = false;
};

// The view of the record list: a details view with uniform rows over the model.
class VbListView : public QTreeView {
    Q_OBJECT
public:
    explicit VbListView(QWidget* parent = nullptr);
    RecordListModel* records() const { return m_model; }
    // The selected row, -1 when none.
    int selectedRow() const;
    // Selects a row by code (runs no Click); -1 clears the selection.
    void selectRow(int row);
    void ensureVisible(int row);
signals:
    void Click();
    void KeyDown(int key);
    void KeyUp(int key);
protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
private:
    void syncColumns();
    RecordListModel* m_model;
};

} // namespace platform

#pragma once
#include "platform/core/listitem.h"
#include "platform/core/recordstore.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QIcon>
#include <QTableView>
#include <vector>

namespace platform {

// The list control in report view as a Qt model over a record store (its items, keys and
// sorting): column headers with widths and alignment, and one small icon for all items.
// Every change of the store, also one made through the store directly, reaches the views.
class RecordListModel : public QAbstractTableModel, private RecordStore::Observer {
    Q_OBJECT
public:
    struct Column {
        QString text;
        int widthTwips = 0;
        bool centred = false;
    };

    explicit RecordListModel(QObject* parent = nullptr);

    RecordStore& store() { return m_store; }
    const RecordStore& store() const { return m_store; }

    // Columns; each adds a field to the records of the store.
    int columnCount(const QModelIndex& parent = {}) const override;
    int columnHeaderCount() const { return static_cast<int>(m_columns.size()); }
    void addColumn(const QString& text, int widthTwips, bool centred);
    void setColumnText(int column, const QString& text);
    const Column& column(int i) const { return m_columns[static_cast<size_t>(i)]; }

    // Items: see RecordStore.
    int rowCount(const QModelIndex& parent = {}) const override;
    int count() const { return m_store.count(); }
    int add(int row, const QString& key, const QString& text) { return m_store.add(row, key, text); }
    int add(int row, const QString& key, FieldList fields) { return m_store.add(row, key, std::move(fields)); }
    int appendItems(std::vector<ListItem>&& items) { return m_store.append(std::move(items)); }
    void remove(int row) { m_store.remove(row); }
    void clear() { m_store.clear(); }
    const ListItem& item(int row) const { return m_store.item(row); }
    const std::vector<ListItem>& items() const { return m_store.items(); }
    QString key(int row) const { return item(row).key(); }
    QString text(int row) const { return field(row, 0); }
    void setText(int row, const QString& text) { setField(row, 0, text); }
    QString subItem(int row, int k) const { return field(row, k); }
    void setSubItem(int row, int k, const QString& value) { setField(row, k, value); }
    QString field(int row, int k) const { return m_store.field(row, k); }
    void setField(int row, int k, const QString& value) { m_store.setField(row, k, value); }

    bool sorted() const { return m_store.sorted(); }
    void setSorted(bool on) { m_store.setSorted(on); }

    void setSmallIcon(const QIcon& icon)
    {
        m_icon = icon;
        emit smallIconChanged();
    }
    const QIcon& smallIcon() const { return m_icon; }

    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    // Answered directly: views ask for an index and its flags for many records at a time
    // (selecting, painting), and the general answers ask the row and
    // column counts again each time.
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override
    {
        if (parent.isValid() || row < 0 || column < 0 || row >= count() || column >= columnHeaderCount())
            return {};
        return createIndex(row, column);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid() || index.model() != this)
            return {};
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    }

signals:
    void columnsChanged();
    void smallIconChanged();
    // Before field k of the record at row is set (dataChanged follows).
    void fieldAboutToBeSet(int row, int k);

private:
    void aboutToChange(RecordStore::Change change, int row) override;
    void fieldAboutToChange(int row, int k) override { emit fieldAboutToBeSet(row, k); }
    void changed(RecordStore::Change change) override;
    void fieldChanged(int row, int k) override;

    std::vector<Column> m_columns;
    RecordStore m_store;
    QIcon m_icon;
};

// The column headers of the record list: a caption wider than its column ends in "…", so
// it reads from its start (centred captions would otherwise lose both ends).
class VbListHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit VbListHeader(QWidget* parent = nullptr);
    // The caption of a column as it is drawn: whole when it fits, else shortened at the end.
    QString shownText(int logicalIndex) const;
protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
};

// The view of the record list: a details view with uniform rows over the model. A table
// view keeps one number a row (its height), so a list of a million records is not laid out
// again at every new or removed record; it behaves as a details view does: the whole row is
// selected, Home and End go to the first and the last record, Left and Right scroll the
// columns, Tab leaves the list.
class VbListView : public QTableView {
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
    void changeEvent(QEvent* e) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
private:
    void syncColumns();
    void fitRowHeight();
    RecordListModel* m_model;
};

} // namespace platform

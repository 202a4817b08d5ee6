#include "platform/gui/recordlist.h"

#include "platform/gui/twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

namespace platform {

RecordListModel::RecordListModel(QObject* parent) : QAbstractTableModel(parent) {}

int RecordListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columnHeaderCount();
}

int RecordListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

void RecordListModel::addColumn(const QString& text, int widthTwips, bool centred)
{
    const int n = columnHeaderCount();
    beginInsertColumns({}, n, n);
    m_columns.push_back({text, widthTwips, centred});
    endInsertColumns();
    emit columnsChanged();
}

void RecordListModel::setColumnText(int column, const QString& text)
{
    if (column < 0 || column >= columnHeaderCount())
        return;
    m_columns[static_cast<size_t>(column)].text = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

namespace {
QStringView sortText(const ListItem& item) { return item.fields.value(0); }

// The sort rule: ascending by text, letter case ignored.
bool sortsBefore(const ListItem& a, const ListItem& b)
{
    return sortText(a).compare(sortText(b), Qt::CaseInsensitive) < 0;
}
} // namespace

int RecordListModel::sortedPosition(int row, const QString& text) const
{
    // The place a stable sort gives an item inserted at row into the sorted items: among
    // the items of equal text it keeps its side of row.
    auto before = [](const ListItem& item, const QString& t) { return sortText(item).compare(t, Qt::CaseInsensitive) < 0; };
    auto after = [](const QString& t, const ListItem& item) { return QStringView(t).compare(sortText(item), Qt::CaseInsensitive) < 0; };
    const auto first = std::lower_bound(m_items.begin(), m_items.end(), text, before);
    const auto last = std::upper_bound(first, m_items.end(), text, after);
    return std::clamp(row, static_cast<int>(first - m_items.begin()), static_cast<int>(last - m_items.begin()));
}

int RecordListModel::add(int row, const QString& key, const QString& text)
{
    if (!key.isEmpty() && m_keys.contains(key))
        return -1;
    if (row < 0 || row > count())
        row = count();
    if (m_sorted)
        row = sortedPosition(row, text);
    beginInsertRows({}, row, row);
    ListItem item;
    item.key = key;
    item.fields = FieldList{text};
    m_items.insert(m_items.begin() + row, std::move(item));
    if (!key.isEmpty())
        m_keys.insert(key);
    endInsertRows();
    return row;
}

int RecordListModel::appendItems(std::vector<ListItem>&& items)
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
    beginResetModel();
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
    endResetModel();
    return static_cast<int>(accepted);
}

void RecordListModel::remove(int row)
{
    if (row < 0 || row >= count())
        return;
    beginRemoveRows({}, row, row);
    const QString key = m_items[static_cast<size_t>(row)].key;
    if (!key.isEmpty())
        m_keys.remove(key);
    m_items.erase(m_items.begin() + row);
    endRemoveRows();
}

void RecordListModel::clear()
{
    beginResetModel();
    m_items.clear();
    m_keys.clear();
    endResetModel();
}

QString RecordListModel::field(int row, int k) const
{
    if (row < 0 || row >= count() || k < 0)
        return {};
    return m_items[static_cast<size_t>(row)].fields.value(static_cast<size_t>(k)).toString();
}

void RecordListModel::setField(int row, int k, const QString& value)
{
    if (row < 0 || row >= count() || k < 0)
        return;
    m_items[static_cast<size_t>(row)].fields.set(static_cast<size_t>(k), value);
    const QModelIndex i = index(row, k);
    emit dataChanged(i, i);
}

void RecordListModel::setSorted(bool on)
{
    if (on == m_sorted)
        return;
    m_sorted = on;
    if (!on || std::is_sorted(m_items.begin(), m_items.end(), sortsBefore))
        return;
    emit layoutAboutToBeChanged();
    std::stable_sort(m_items.begin(), m_items.end(), sortsBefore);
    emit layoutChanged();
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return field(index.row(), index.column());
    case Qt::DecorationRole:
        if (index.column() == 0 && !m_icon.isNull())
            return m_icon;
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() < columnHeaderCount() && m_columns[static_cast<size_t>(index.column())].centred)
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant RecordListModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || section < 0 || section >= columnHeaderCount())
        return {};
    if (role == Qt::DisplayRole)
        return m_columns[static_cast<size_t>(section)].text;
    if (role == Qt::TextAlignmentRole)
        return int((m_columns[static_cast<size_t>(section)].centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    return {};
}

// ---- view

VbListView::VbListView(QWidget* parent) : QTreeView(parent), m_model(new RecordListModel(this))
{
    setModel(m_model);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(16, 16));
    header()->setMinimumSectionSize(0);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    connect(m_model, &RecordListModel::columnsChanged, this, &VbListView::syncColumns);
}

void VbListView::syncColumns()
{
    for (int i = 0; i < m_model->columnHeaderCount(); ++i)
        header()->resizeSection(i, twipsToPx(m_model->column(i).widthTwips));
}

int VbListView::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void VbListView::selectRow(int row)
{
    if (row < 0 || row >= m_model->count()) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex i = m_model->index(row, 0);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void VbListView::ensureVisible(int row)
{
    if (row >= 0 && row < m_model->count())
        scrollTo(m_model->index(row, 0));
}

void VbListView::keyPressEvent(QKeyEvent* e)
{
    QTreeView::keyPressEvent(e);
    emit KeyDown(e->key());
}

void VbListView::keyReleaseEvent(QKeyEvent* e)
{
    QTreeView::keyReleaseEvent(e);
    emit KeyUp(e->key());
}

void VbListView::mouseReleaseEvent(QMouseEvent* e)
{
    QTreeView::mouseReleaseEvent(e);
    if (indexAt(e->position().toPoint()).isValid())
        emit Click();
}

} // namespace platform

#include "platform/gui/recordlist.h"

#include "platform/gui/twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyleOption>

namespace platform {

RecordListModel::RecordListModel(QObject* parent) : QAbstractTableModel(parent) { m_store.setObserver(this); }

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
    m_store.setFieldCount(n + 1);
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

void RecordListModel::aboutToChange(RecordStore::Change change, int row)
{
    switch (change) {
    case RecordStore::Change::Insert:
        beginInsertRows({}, row, row);
        break;
    case RecordStore::Change::Remove:
        beginRemoveRows({}, row, row);
        break;
    case RecordStore::Change::Reset:
        beginResetModel();
        break;
    case RecordStore::Change::Reorder:
        emit layoutAboutToBeChanged();
        break;
    }
}

void RecordListModel::changed(RecordStore::Change change)
{
    switch (change) {
    case RecordStore::Change::Insert:
        endInsertRows();
        break;
    case RecordStore::Change::Remove:
        endRemoveRows();
        break;
    case RecordStore::Change::Reset:
        endResetModel();
        break;
    case RecordStore::Change::Reorder:
        emit layoutChanged();
        break;
    }
}

void RecordListModel::fieldChanged(int row, int k)
{
    const QModelIndex i = index(row, k);
    emit dataChanged(i, i);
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

VbListHeader::VbListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

QString VbListHeader::shownText(int logicalIndex) const
{
    const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    QStyleOptionHeader option;
    initStyleOption(&option);
    const int room = sectionSize(logicalIndex) - 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
    return fontMetrics().elidedText(text, Qt::ElideRight, qMax(0, room));
}

void VbListHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    option->text = shownText(logicalIndex);
}

VbListView::VbListView(QWidget* parent) : QTreeView(parent), m_model(new RecordListModel(this))
{
    setHeader(new VbListHeader(this));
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

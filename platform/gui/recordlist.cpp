/*
 * Shows a record store as a table: the model reads its cells from the store and the view draws
 * them. The model is the store's observer, and turns its calls before and after each change into
 * the notices Qt's views rely on. Added columns and a new icon reach the view by signals, which
 * set the column widths and the row height again. The view in turn reports keys and clicks as
 * signals of its own, after Qt has handled them.
 */
#include "platform/gui/recordlist.h"
#include "platform/gui/readerevents.h"

#include "platform/gui/fittedtext.h"
#include "platform/gui/twips.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QKeyEvent>
#include <QStyleOption>

namespace platform {

RecordListModel::RecordListModel(QObject* parent) : QAbstractTableModel(parent) { m_store.setObserver(this); }

int RecordListModel::columnCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : columnHeaderCount();
}

int RecordListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

void RecordListModel::addColumn(const QString& text, int widthTwips, bool centred)
{
    const int n = columnHeaderCount();
    // The new column goes last: with two columns present it gets number 2 and the store then holds
    // 3 fields a record. Both grow between the begin and end calls, and columnsChanged follows
    // them, so the header already has the section that syncColumns() sizes.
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

// Must run before the store changes, with changed() after it for the same kind of change, because
// Qt requires each begin call to be matched by its end call. The row counts only for Insert and
// Remove.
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
        // Unlike a reset, a layout change does not make the view drop its selection and current
        // item.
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
    // The row is checked as well, since an index kept from before a removal may point past the
    // end.
    if (!index.isValid() || index.row() >= count())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return field(index.row(), index.column());
    case Qt::DecorationRole:
        // The icon stands once in each row, in the first column.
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
    // The margin is taken off both sides: a section of 100 with a margin of 4 leaves 92 for the
    // text. A section narrower than its margins would give a negative room, which is raised to 0.
    const int room = sectionSize(logicalIndex) - 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
    return fontMetrics().elidedText(text, Qt::ElideRight, qMax(0, room));
}

void VbListHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    // Qt fills the option first, as it would otherwise overwrite the text; the header then paints
    // just what shownText() returns.
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    option->text = shownText(logicalIndex);
}

VbListView::VbListView(QWidget* parent) : QTableView(parent), m_model(new RecordListModel(this))
{
    // Replaces the table's default header, so that the settings below and syncColumns() act on
    // this one.
    auto* columns = new VbListHeader(this);
    setHorizontalHeader(columns);
    setModel(m_model);
    setItemDelegate(new FittedTextDelegate(this));
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Tab moves on to the next control instead of from cell to cell.
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setIconSize(QSize(16, 16));
    verticalHeader()->hide();
    // The style's own minimum could be higher than the height fitRowHeight() works out; with 1
    // that height holds as it is.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Lets a column be as narrow as its width in twips says, down to nothing.
    columns->setMinimumSectionSize(0);
    columns->setStretchLastSection(false);
    columns->setSectionsMovable(false);
    columns->setSectionsClickable(false);
    columns->setHighlightSections(false);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_model, &RecordListModel::columnsChanged, this, &VbListView::syncColumns);
    connect(m_model, &RecordListModel::smallIconChanged, this, &VbListView::fitRowHeight);
    // The signals tell only of later changes, so the first height is set here.
    fitRowHeight();
}

// Every row is as high as a line of text beside the small icon needs, set while the list is
// still empty (a change of height later resizes every row once).
void VbListView::fitRowHeight()
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    // A sample with a tall letter and one that reaches below the line; the font's height decides,
    // not the records' text.
    option.text = QStringLiteral("Xg");
    if (!m_model->smallIcon().isNull()) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.icon = m_model->smallIcon();
        // The size the icon really has within the view's icon size, so a smaller icon does not
        // make the rows higher.
        option.decorationSize = option.icon.actualSize(iconSize());
    }
    const int height = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
    // Setting the height lays out all rows again, so an unchanged one is left alone.
    if (height > 0 && height != verticalHeader()->defaultSectionSize())
        verticalHeader()->setDefaultSectionSize(height);
}

void VbListView::changeEvent(QEvent* e)
{
    QTableView::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        fitRowHeight();
}

QModelIndex VbListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    switch (action) {
    // Rows are selected whole, so the left and right keys scroll sideways and leave the current
    // cell where it is.
    case MoveLeft:
    case MoveRight:
        horizontalScrollBar()->triggerAction(action == MoveLeft ? QAbstractSlider::SliderSingleStepSub
                                                                : QAbstractSlider::SliderSingleStepAdd);
        return currentIndex();
    case MoveHome:
    case MoveEnd: {
        // The first or the last record, in the current column.
        const QModelIndex to = QTableView::moveCursor(action, modifiers | Qt::ControlModifier);
        // Control makes Qt go to the first or last row, but also to the row's end cell, so the
        // column is put back: Home from row 7, column 2 leads to row 0, column 2.
        const int column = currentIndex().isValid() ? currentIndex().column() : 0;
        return to.isValid() ? m_model->index(to.row(), column) : to;
    }
    default:
        return QTableView::moveCursor(action, modifiers);
    }
}

// QTableView tells accessibility that the new current cell has the focus whether the view
// has the keyboard or not: the view tells it itself, only while it has the keyboard.
void VbListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Skips QTableView's own version, the one that tells of the focus, and calls the one beneath
    // it, which still does the view's other work.
    QAbstractItemView::currentChanged(current, previous);
    tellCurrentItem(this, current);
}

void VbListView::syncColumns()
{
    // All columns are set again, so a width dragged by hand is lost when a column is added.
    for (int i = 0; i < m_model->columnHeaderCount(); ++i)
        horizontalHeader()->resizeSection(i, twipsToPx(m_model->column(i).widthTwips));
}

int VbListView::selectedRow() const
{
    // Lists only rows selected in all their columns, at most one in this view; -1 means none.
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void VbListView::selectRow(int row)
{
    // A row out of range, such as -1, clears the selection, but the current cell stays, and the
    // arrow keys go on from there.
    if (row < 0 || row >= m_model->count()) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex i = m_model->index(row, 0);
    // Moves the current cell along with the selection, so the keys go on from this row and
    // currentChanged() can tell the reader. The Rows flag selects the whole row, which
    // selectedRow() needs to find it.
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void VbListView::ensureVisible(int row)
{
    if (row >= 0 && row < m_model->count())
        scrollTo(m_model->index(row, 0));
}

void VbListView::keyPressEvent(QKeyEvent* e)
{
    // Qt moves the current row first, so a receiver of KeyDown already finds the new selection.
    QTableView::keyPressEvent(e);
    emit KeyDown(e->key());
}

void VbListView::keyReleaseEvent(QKeyEvent* e)
{
    QTableView::keyReleaseEvent(e);
    emit KeyUp(e->key());
}

void VbListView::mouseReleaseEvent(QMouseEvent* e)
{
    QTableView::mouseReleaseEvent(e);
    // A release over the empty space beside or below the records raises no Click.
    if (indexAt(e->position().toPoint()).isValid())
        emit Click();
}

} // namespace platform

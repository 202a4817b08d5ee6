/*
 * Shows a list of equally high rows and finds each one by multiplying its number by one height. A
 * layout pass measures a single row and stores the row count, row height and contents size;
 * painting, hit tests, page keys and scroll ranges are computed from these. Inserting or removing
 * rows, a reset or a new root drops the row count, so no row counts as laid out until the next
 * pass. Layout helpers work in contents coordinates; visualRect and indexAt convert with the
 * scroll offsets.
 */
#include "platform/gui/evenrowsview.h"

#include "platform/gui/fittedtext.h"
#include "platform/gui/readerevents.h"

#include <QAccessible>
#include <QItemSelection>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QStylePainter>

#include <algorithm>
#include <climits>

namespace platform {

EvenRowsView::EvenRowsView(QWidget* parent) : QListView(parent)
{
    // The row arithmetic relies on these settings: with spacing, wrapping or a grid, row n would
    // no longer start at n times the row height.
    setViewMode(ListMode);
    setFlow(TopToBottom);
    setWrapping(false);
    setSpacing(0);
    setGridSize(QSize());
    setMovement(Static);
    setUniformItemSizes(true);
    // The delegate cuts long texts before drawing or measuring them. Its parent is this view,
    // because setItemDelegate takes no ownership.
    setItemDelegate(new FittedTextDelegate(this));
}

// A row count of 0 makes laidOut refuse each row and intersectingSet return nothing; an invalid
// size makes itemSize measure again. The row height and contents size keep their last values until
// a layout replaces them.
void EvenRowsView::forgetLayout()
{
    m_rows = 0;
    m_itemSize = QSize();
}

// Runs doItemsLayout now if one is scheduled, and nothing otherwise. The geometry queries are
// const but need a current layout, hence the cast.
void EvenRowsView::layOutPending() const { const_cast<EvenRowsView*>(this)->executeDelayedItemsLayout(); }

// Needs a model with at least one row, which callers check first, directly or through laidOut. A
// default QSize is invalid and so means not yet measured.
QSize EvenRowsView::itemSize() const
{
    if (!m_itemSize.isValid()) {
        // The last row is probably the widest; its size stands for every row.
        const QModelIndex sample = model()->index(model()->rowCount(rootIndex()) - 1, modelColumn(), rootIndex());
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QAbstractItemDelegate* delegate = itemDelegateForIndex(sample);
        m_itemSize = delegate ? delegate->sizeHint(option, sample) : QSize();
    }
    return m_itemSize;
}

void EvenRowsView::doItemsLayout()
{
    // Showing the scroll bars resizes the view; the state keeps that from asking for
    // another layout.
    const State oldState = state();
    setState(ExpandingState);
    if (model() && model()->columnCount(rootIndex()) > 0) {
        setViewportMargins(viewportMargins());   // shows or hides the scroll bars first
        forgetLayout();
        const int rows = model()->rowCount(rootIndex());
        if (rows > 0) {
            const QSize item = itemSize();
            m_rows = rows;
            m_scrollRows = rows;
            m_rowHeight = item.height();
            m_contents = QSize(item.width(), rows * item.height());
        }
    } else {
        forgetLayout();
    }
    // Comes after the fields are set, because the base call goes on to updateGeometries, which
    // derives the scroll ranges from them. QListView's version is passed over, since it would
    // place the items itself.
    QAbstractItemView::doItemsLayout();
    setState(oldState);
}

void EvenRowsView::reset()
{
    forgetLayout();
    QListView::reset();
}

void EvenRowsView::setRootIndex(const QModelIndex& index)
{
    forgetLayout();
    QListView::setRootIndex(index);
}

void EvenRowsView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    // The new rows may change which row is last, and with it the size that stands for all, so the
    // old measurement cannot be kept.
    forgetLayout();
    QListView::rowsInserted(parent, start, end);
}

void EvenRowsView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    // The current row may move before the rows go; until then the layout still holds.
    QListView::rowsAboutToBeRemoved(parent, start, end);
    forgetLayout();
}

bool EvenRowsView::shows(const QModelIndex& index) const
{
    return index.isValid() && index.model() == model() && index.parent() == rootIndex() &&
           index.column() == modelColumn();
}

bool EvenRowsView::laidOut(const QModelIndex& index) const { return shows(index) && index.row() < m_rows; }

bool EvenRowsView::enabled(const QModelIndex& index) const
{
    return (model()->flags(index) & Qt::ItemIsEnabled) != 0;
}

QRect EvenRowsView::itemRect(int row) const
{
    // Rows are as wide as the viewport, never narrower than their measured width.
    const QSize size = itemSize();
    return QRect(QPoint(0, row * m_rowHeight), QSize(std::max(size.width(), viewport()->width()), size.height()));
}

int EvenRowsView::flipX(int x) const { return std::max(viewport()->width(), m_contents.width()) - x; }

// The old right edge becomes the left one, hence the width taken off: in contents 300 wide, a
// rectangle at 40 with width 100 moves to 160. Flipping twice restores it.
QRect EvenRowsView::flipX(const QRect& rect) const
{
    return QRect(flipX(rect.x()) - rect.width(), rect.y(), rect.width(), rect.height());
}

QRect EvenRowsView::rectForIndex(const QModelIndex& index) const
{
    // Tested before the layout, so that an index of another model or root does not trigger one.
    // laidOut has to wait until after it, as the layout sets the row count.
    if (!shows(index))
        return QRect();
    layOutPending();
    if (!laidOut(index))
        return QRect();
    const QRect rect = itemRect(index.row());
    return isRightToLeft() ? flipX(rect) : rect;
}

QRect EvenRowsView::visualRect(const QModelIndex& index) const
{
    const QRect rect = rectForIndex(index);
    if (!rect.isValid())
        return rect;
    // As wide as the contents or the viewport, from the left edge.
    QRect shown = rect;
    shown.setLeft(0);
    shown.setWidth(std::max(rect.width(), std::max(m_contents.width(), viewport()->width())));
    return shown.translated(-horizontalOffset(), -verticalOffset());
}

// Takes an area in contents coordinates and returns the rows it touches, top to bottom, without
// searching. With rows of 20 pixels, an area from y 30 to 69 starts at row 30 / 20 = 1 and stops
// after row 3, which begins at 60.
QModelIndexList EvenRowsView::intersectingSet(const QRect& area, bool layOut) const
{
    if (layOut)
        layOutPending();
    // A band dragged up or left can have negative sizes. Right-to-left areas are mirrored back, as
    // the arithmetic below works on unmirrored rows.
    const QRect a = isRightToLeft() ? flipX(area.normalized()) : area.normalized();
    QModelIndexList rows;
    // Rows span the whole width from 0 and end at the last row's bottom.
    if (m_rows == 0 || a.right() < 0 || m_rows * m_rowHeight < a.top())
        return rows;
    // The first row is the last one starting at or above the area's top.
    const int last = m_rows - 1;
    int row = 0;
    // An area that starts above the contents begins at row 0. The cap covers a top exactly at the
    // contents' end: with 10 rows of 20 pixels, y 200 gives 10, which becomes row 9.
    if (a.top() >= 0)
        row = m_rowHeight > 0 ? std::min(a.top() / m_rowHeight, last) : last;
    for (; row <= last && row * m_rowHeight <= a.bottom(); ++row) {
        const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
        if (index.isValid())
            rows.append(index);
    }
    return rows;
}

QModelIndex EvenRowsView::indexAt(const QPoint& p) const
{
    const QModelIndexList hits = intersectingSet(QRect(p.x() + horizontalOffset(), p.y() + verticalOffset(), 1, 1));
    const QModelIndex index = hits.isEmpty() ? QModelIndex() : hits.last();
    // The search still returns the last row for a point just below it, so the rectangle has the
    // final say.
    if (index.isValid() && visualRect(index).contains(p))
        return index;
    return QModelIndex();
}

int EvenRowsView::horizontalOffset() const
{
    const QScrollBar* bar = horizontalScrollBar();
    // Right to left, the bar at its maximum shows the start of the rows: maximum 100 and value 100
    // give offset 0.
    return isRightToLeft() ? bar->maximum() - bar->value() : bar->value();
}

int EvenRowsView::verticalOffset() const
{
    const int value = verticalScrollBar()->value();
    // In this mode the bar counts rows, so value 5 with rows of 20 pixels means 100 pixels. A
    // value beyond the row count, left from a longer list, counts as the top.
    if (verticalScrollMode() == ScrollPerItem && m_rows > 0)
        return value > m_rows ? 0 : value * m_rowHeight;
    return value;
}

int EvenRowsView::rowOfIndex(const QModelIndex& index) const
{
    layOutPending();
    return laidOut(index) ? index.row() : -1;
}

void EvenRowsView::scrollContentsBy(int dx, int dy)
{
    // The list view's own scroll stops a pending scroll to the pressed row and finds no
    // layout of its own to move; the rows are painted anew at their new offsets.
    QListView::scrollContentsBy(dx, dy);
    viewport()->update();
}

void EvenRowsView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (index.parent() != rootIndex() || index.column() != modelColumn())
        return;
    const QRect rect = visualRect(index);
    if (!rect.isValid())
        return;
    const QRect area = viewport()->rect();
    if (hint == EnsureVisible && area.contains(rect)) {
        viewport()->update(rect);
        return;
    }
    const bool above = hint == EnsureVisible && rect.top() < area.top();
    const bool below = hint == EnsureVisible && rect.bottom() > area.bottom();
    QScrollBar* bar = verticalScrollBar();
    if (verticalScrollMode() == ScrollPerPixel) {
        // The rectangle is relative to the viewport, so distances add to the bar's value. With the
        // bar at 100 and a viewport 200 high, a row from 250 to 269 is below: min(250, 70) moves
        // the bar to 170. For a row higher than the viewport the minimum picks its top.
        int value = bar->value();
        if (hint == PositionAtTop || above)
            value += rect.top();
        else if (hint == PositionAtBottom || below)
            value += std::min(rect.top(), rect.bottom() - area.height() + 1);
        else if (hint == PositionAtCenter)
            value += rect.top() - ((area.height() - rect.height()) / 2);
        bar->setValue(value);
        return;
    }
    // Scrolled by rows: the first row shown is found from how many rows fit above it.
    const int row = rowOfIndex(index);
    const int value = std::clamp(bar->value(), 0, m_rows);
    if (above)
        hint = PositionAtTop;
    else if (below)
        hint = PositionAtBottom;
    if (hint == EnsureVisible || row < 0) {
        bar->setValue(value);
        return;
    }
    // The rows shown with this one: it and the rows above it that fit, a row's height to spare.
    const int room = area.height() - rect.height();
    const int fitting = room < 0 ? 0 : m_rowHeight > 0 ? std::min(row, room / m_rowHeight) : row;
    const int shown = fitting + 1;
    switch (hint) {
    case PositionAtTop: bar->setValue(row); break;
    case PositionAtBottom: bar->setValue(row - shown + 1); break;
    case PositionAtCenter: bar->setValue(row - shown / 2); break;
    default: bar->setValue(value); break;
    }
}

// Measures between centres: vertically if one centre lies within the other's width, else
// horizontally if one lies within the other's height, else the sum of both. On a tie the earlier
// candidate stays; without a valid candidate the result is invalid.
QModelIndex EvenRowsView::closestIndex(const QRect& target, const QModelIndexList& candidates) const
{
    int shortest = INT_MAX;
    QModelIndex closest;
    for (const QModelIndex& candidate : candidates) {
        if (!candidate.isValid())
            continue;
        const QRect rect = laidOut(candidate) ? itemRect(candidate.row()) : QRect(-1, -1, 0, 0);
        int distance = 0;
        if ((target.center().x() >= rect.x() && target.center().x() < rect.right()) ||
            (rect.center().x() >= target.x() && rect.center().x() < target.right()))
            distance = std::abs(rect.center().y() - target.center().y());
        else if ((target.center().y() >= rect.y() && target.center().y() < rect.bottom()) ||
                 (rect.center().y() >= target.y() && rect.center().y() < target.bottom()))
            distance = std::abs(rect.center().x() - target.center().x());
        else
            distance = (rect.center() - target.center()).manhattanLength();
        if (distance < shortest) {
            shortest = distance;
            closest = candidate;
        }
    }
    return closest;
}

// Without a current row, the first enabled row is chosen whatever the key. Single steps go by
// model rows, skip disabled ones and stay put when none is left; the page keys and End go by the
// layout.
QModelIndex EvenRowsView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    QAbstractItemModel* rows = model();
    const QModelIndex root = rootIndex();
    const int column = modelColumn();
    auto usable = [&](int row) { return enabled(rows->index(row, column, root)); };
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        const int count = rows->rowCount(root);
        int row = 0;
        while (row < count && !usable(row))
            ++row;
        return row < count ? rows->index(row, column, root) : QModelIndex();
    }
    if (cursorAction == MoveUp || cursorAction == MovePrevious) {
        int row = current.row() - 1;
        while (row >= 0 && !usable(row))
            --row;
        return row < 0 ? current : rows->index(row, column, root);
    }
    if (cursorAction == MoveDown || cursorAction == MoveNext) {
        const int count = rows->rowCount(root);
        int row = current.row() + 1;
        while (row < count && !usable(row))
            ++row;
        return row >= count ? current : rows->index(row, column, root);
    }

    // This may run a waiting layout, so m_contents and m_rows are read only after it. An empty
    // rectangle, as for an index not laid out, leads to row 0.
    const QRect initialRect = rectForIndex(current);
    QRect rect = initialRect;
    if (rect.isEmpty())
        return rows->index(0, column, root);
    const QSize contents = m_contents;
    const int viewHeight = viewport()->height();
    QModelIndexList hits;
    switch (cursorAction) {
    case MoveLeft:
    case MoveRight:
        // One column: nothing lies beside a row.
        return current;
    // Moves a row-sized probe up a page, then down pixel by pixel until the row found fits on one
    // page with the current row. With a viewport of 200 and rows of 20, row 30 ends at 619; the
    // probe starts at 401 and at 402 touches rows 20 and 21. Row 21 is nearer to the start and
    // begins at 420, past 619 - 200 = 419, so it is returned.
    case MovePageUp: {
        if (rect.height() >= viewHeight)
            return moveCursor(MoveUp, modifiers);
        rect.moveTop(rect.top() - viewHeight + 1);
        if (rect.top() < rect.height()) {
            rect.setTop(0);
            rect.setBottom(1);
        }
        QModelIndex found = current;
        while (hits.isEmpty() || rectForIndex(found).top() <= rectForIndex(current).bottom() - viewHeight ||
               rect.top() <= 0) {
            rect.translate(0, 1);
            if (rect.bottom() <= 0)
                return current;
            hits = intersectingSet(rect);
            found = closestIndex(initialRect, hits);
        }
        return found;
    }
    // Paging up in reverse: with the same sizes, row 0 sends the probe to 199, one pixel up it
    // touches rows 9 and 10, and row 9 ends at 199, before 200. Near the end the first step brings
    // the probe back inside the contents.
    case MovePageDown: {
        if (rect.height() >= viewHeight)
            return moveCursor(MoveDown, modifiers);
        rect.moveTop(rect.top() + viewHeight - 1);
        if (rect.bottom() > contents.height() - rect.height()) {
            rect.setTop(contents.height() - 1);
            rect.setBottom(contents.height());
        }
        QModelIndex found = current;
        while (hits.isEmpty() || rectForIndex(found).bottom() >= viewHeight + rectForIndex(current).top() ||
               rect.bottom() > contents.height()) {
            rect.translate(0, -1);
            if (rect.top() >= contents.height())
                return current;
            hits = intersectingSet(rect);
            found = closestIndex(initialRect, hits);
        }
        return found;
    }
    case MoveHome: return rows->index(0, column, root);
    case MoveEnd: return rows->index(m_rows - 1, column, root);
    default: return current;
    }
}

void EvenRowsView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    QItemSelectionModel* selections = selectionModel();
    if (!selections)
        return;
    auto rowAt = [this](QPoint point) {
        const QModelIndexList hits = intersectingSet(QRect(point + QPoint(horizontalOffset(), verticalOffset()), QSize(1, 1)));
        return hits.isEmpty() ? QModelIndex() : hits.last();
    };
    QItemSelection selection;
    if (rect.width() == 1 && rect.height() == 1) {
        const QModelIndex hit = rowAt(rect.topLeft());
        if (hit.isValid() && enabled(hit))
            selection.select(hit, hit);
    } else if (state() == DragSelectingState) {
        // Every row the band touches, in runs of neighbours.
        const QModelIndexList hits = intersectingSet(rect.translated(horizontalOffset(), verticalOffset()));
        if (!hits.isEmpty())
            selection.select(hits.first(), hits.last());
    } else {
        // From the row at one corner to the row at the other.
        const QModelIndex first = rowAt(rect.topLeft());
        const QModelIndex last = rowAt(rect.bottomRight());
        if (first.isValid() && last.isValid() && enabled(first) && enabled(last)) {
            const auto [top, bottom] = std::minmax(first.row(), last.row());
            selection.select(model()->index(top, modelColumn(), rootIndex()),
                             model()->index(bottom, modelColumn(), rootIndex()));
        }
    }
    // Applied even when empty: a press on a disabled row then still clears the old selection if
    // the command says so.
    selections->select(selection, command);
}

void EvenRowsView::updateGeometries()
{
    QScrollBar* hbar = horizontalScrollBar();
    QScrollBar* vbar = verticalScrollBar();
    if (geometry().isEmpty() || !model() || model()->rowCount(rootIndex()) <= 0 ||
        model()->columnCount(rootIndex()) <= 0) {
        hbar->setRange(0, 0);
        vbar->setRange(0, 0);
    } else {
        const QSize step = itemSize();
        const bool bothAuto = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                              horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
        // The room before any scroll bar is taken off, as each bar can make the other necessary.
        // In 300 by 200 pixels, contents of 290 by 400 need a vertical bar; if that is 16 wide,
        // 284 remain and the contents are too wide as well.
        const QSize shown = contentsRect().marginsRemoved(viewportMargins()).size();

        hbar->setSingleStep(step.width());
        hbar->setPageStep(viewport()->width());
        const bool tall = m_contents.height() > shown.height();
        const bool wide = m_contents.width() > shown.width() - (tall ? vbar->width() : 0);
        if (bothAuto && !wide)
            hbar->setRange(0, 0);   // leaves room for the vertical bar without a loop of the two
        else
            hbar->setRange(0, m_contents.width() - viewport()->width());

        if (verticalScrollMode() == ScrollPerItem) {
            // One step a row; a page is the rows that fit in the viewport.
            if (m_scrollRows > 0) {
                // A list that fits gets a page one larger than its row count, so the range's end
                // turns negative and setRange settles on 0. Otherwise 50 rows of 20 pixels in a
                // viewport 205 high give a page of 10 and a range up to 40.
                int page = 0;
                if (m_rows > 0)
                    page = m_contents.height() <= viewport()->height() ? m_rows + 1
                           : m_rowHeight > 0                            ? viewport()->height() / m_rowHeight
                                                                        : 0;
                vbar->setSingleStep(1);
                vbar->setPageStep(page);
                vbar->setRange(0, m_scrollRows - page);
            } else {
                vbar->setRange(0, 0);
            }
        } else {
            vbar->setSingleStep(step.height());
            vbar->setPageStep(viewport()->height());
            const bool wideAlone = m_contents.width() > shown.width();
            const bool tallToo = m_contents.height() > shown.height() - (wideAlone ? hbar->height() : 0);
            if (bothAuto && !tallToo)
                vbar->setRange(0, 0);
            else
                vbar->setRange(0, m_contents.height() - viewport()->height());
        }
    }

    // QListView's version is passed over, as it would set the ranges again from its own layout.
    QAbstractItemView::updateGeometries();

    setViewportMargins(viewportMargins());   // the viewport takes its size with the bars
    // With no horizontal bar, nothing beyond the viewport could be reached, so the contents take
    // its width, read after the margins above have settled it.
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
        m_contents.setWidth(viewport()->width());
        hbar->setRange(0, 0);
    }
}

bool EvenRowsView::viewportEvent(QEvent* event)
{
    // The base class goes first, then the hovered row is looked up for painting. Being persistent,
    // m_hover follows its row when others come or go.
    const bool handled = QListView::viewportEvent(event);
    switch (event->type()) {
    case QEvent::HoverMove:
    case QEvent::HoverEnter: m_hover = indexAt(static_cast<QHoverEvent*>(event)->position().toPoint()); break;
    case QEvent::HoverLeave:
    case QEvent::Leave: m_hover = QPersistentModelIndex(); break;
    default: break;
    }
    return handled;
}

void EvenRowsView::mouseMoveEvent(QMouseEvent* event)
{
    QListView::mouseMoveEvent(event);
    if (isVisible() && state() != ExpandingState && state() != CollapsingState && state() != DraggingState)
        m_hover = indexAt(event->position().toPoint());
}

void EvenRowsView::paintEvent(QPaintEvent* event)
{
    if (!itemDelegate())
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QStylePainter painter(viewport());

    // The query runs no waiting layout, so once the rows are forgotten it finds nothing and no row
    // is drawn until the next pass.
    const QModelIndexList toBeRendered =
        intersectingSet(event->rect().translated(horizontalOffset(), verticalOffset()), false);
    const QModelIndex current = currentIndex();
    const QItemSelectionModel* selections = selectionModel();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const bool alternate = alternatingRowColors();
    const QStyle::State state = option.state;
    const State viewState = this->state();
    const bool viewEnabled = (state & QStyle::State_Enabled) != 0;
    const int maxWidth = std::max(viewport()->width(), m_contents.width());

    for (const QModelIndex& index : toBeRendered) {
        // One option serves all the rows, so its state starts from the view's each time and its
        // flags are set or cleared anew; otherwise one row's selection or focus would carry over
        // to the next.
        option.rect = visualRect(index);
        option.rect.setWidth(std::min(maxWidth, option.rect.width()));
        option.state = state;
        if (selections && selections->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (viewEnabled) {
            QPalette::ColorGroup group = QPalette::Normal;
            if (!enabled(index)) {
                option.state &= ~QStyle::State_Enabled;
                group = QPalette::Disabled;
            }
            option.palette.setCurrentColorGroup(group);
        }
        if (focus && current == index) {
            option.state |= QStyle::State_HasFocus;
            if (viewState == EditingState)
                option.state |= QStyle::State_Editing;
        }
        option.state.setFlag(QStyle::State_MouseOver, index == m_hover);
        // Rows 1, 3, 5 and so on get the alternate flag. The panel is drawn without the selected
        // state so that the row colour shows, and the delegate then gets the full state back.
        if (alternate) {
            option.features.setFlag(QStyleOptionViewItem::Alternate, (index.row() & 1) != 0);
            const QStyle::State itemState = option.state;
            option.state &= ~QStyle::State_Selected;
            painter.drawPrimitive(QStyle::PE_PanelItemViewRow, option);
            option.state = itemState;
        }
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void EvenRowsView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QAbstractItemView::currentChanged(current, previous);
    tellCurrentItem(this, current);
}

void EvenRowsView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Listing the selected indexes is spared when no accessibility client is active. Only the
    // first index of each selection is announced; value(0) is invalid for an empty one, and no
    // event is sent.
    if (QAccessible::isActive()) {
        const QModelIndex added = selected.indexes().value(0);
        if (added.isValid()) {
            QAccessibleEvent addEvent(this, QAccessible::SelectionAdd);
            addEvent.setChild(rowOfIndex(added));
            QAccessible::updateAccessibility(&addEvent);
        }
        const QModelIndex removed = deselected.indexes().value(0);
        if (removed.isValid()) {
            QAccessibleEvent removeEvent(this, QAccessible::SelectionRemove);
            removeEvent.setChild(rowOfIndex(removed));
            QAccessible::updateAccessibility(&removeEvent);
        }
    }
    QAbstractItemView::selectionChanged(selected, deselected);
}

QSize EvenRowsView::viewportSizeHint() const
{
    if (!model())
        return QAbstractItemView::viewportSizeHint();
    const int rows = model()->rowCount(rootIndex());
    if (rows == 0)
        return QAbstractItemView::viewportSizeHint();
    // Three rows of 20 pixels ask for 60. The count comes from the model, so no layout has to run
    // first.
    QSize size = itemSize();
    size.setHeight(rows * size.height());
    return size;
}

} // namespace platform

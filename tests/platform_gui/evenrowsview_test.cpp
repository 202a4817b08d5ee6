// The even-rows view against Qt's own list view with the same settings: the same places,
// hits, scroll bars, keys and pixels for lists of every length, and a million rows laid out
// and painted without asking the model for each of them.

#include "platform/gui/evenrowsview.h"

#include <QAccessible>
#include <QImage>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::EvenRowsView;

// An aggregate, so cases() can write each one as {rows, wideLastRow, size}. The size is that of a
// whole view, frame and scroll bars included, so the viewport may be smaller.
struct ListCase {
    int rows;
    bool wideLastRow;   // a last row wider than the view brings the horizontal bar
    QSize size;
};

QStringList texts(const ListCase& c)
{
    QStringList all;
    for (int i = 0; i < c.rows; ++i)
        all << QStringLiteral("Row %1").arg(i);
    // last() needs a list that isn't empty, hence the row check. For 40 rows the text "Row 39"
    // gives way to one ending in 40, the row count.
    if (c.wideLastRow && c.rows > 0)
        all.last() = QStringLiteral("A last row much wider than the list box itself %1").arg(c.rows);
    return all;
}

// A view whose waiting layout a test can run at once.
template <class View> struct Open : View {
    using View::View;
    using View::executeDelayedItemsLayout;
};

// Qt's list view and ours on one model, the same size, side by side in one window (so both
// draw with the palette of the same window state).
struct Pair {
    explicit Pair(const ListCase& c) : model(texts(c)), qt(&window), even(&window)
    {
        // For a width of 120 the window is 250 wide and the second view starts at 130, which
        // leaves a gap of 10.
        window.resize(2 * c.size.width() + 10, c.size.height());
        even.move(c.size.width() + 10, 0);
        // The casts give the braced list a single element type; the two views are of different
        // classes.
        for (QListView* view : {static_cast<QListView*>(&qt), static_cast<QListView*>(&even)}) {
            view->setUniformItemSizes(true);
            view->setSelectionMode(QAbstractItemView::SingleSelection);
            view->setEditTriggers(QAbstractItemView::NoEditTriggers);
            view->setFocusPolicy(Qt::NoFocus);   // one at a time takes the focus (withFocus)
            view->setModel(&model);
            view->resize(c.size);
        }
        window.show();
        settle();
    }
    // Call this after a change to the model or after keys, before comparing. It runs the layouts
    // that wait on a timer, then delivers the events they cause, so neither view is compared half
    // updated.
    void settle()
    {
        qt.executeDelayedItemsLayout();
        even.executeDelayedItemsLayout();
        QCoreApplication::processEvents();
    }
    // The order of these members matters. The window must exist before the views that take it as
    // parent, and members go in reverse order, so the views are destroyed before the window and
    // the model. With the window declared last, its destructor would delete children that are
    // members.
    QStringListModel model;
    QWidget window;
    Open<QListView> qt;
    Open<EvenRowsView> even;
};

// Lists with no rows, few and many, with and without the wide last row, in views of several
// shapes.
std::vector<ListCase> cases()
{
    return {{0, false, {120, 100}},  {1, false, {120, 100}},  {3, false, {120, 100}},
            {7, true, {120, 100}},   {40, false, {120, 100}}, {40, true, {90, 130}},
            {1000, false, {150, 73}}, {1000, true, {150, 73}}};
}

std::string described(const ListCase& c)
{
    // For example "40 rows, wide last row, 90x130".
    return std::to_string(c.rows) + " rows" + (c.wideLastRow ? ", wide last row" : "") + ", " +
           std::to_string(c.size.width()) + "x" + std::to_string(c.size.height());
}

void expectSameScrollBar(const QScrollBar* a, const QScrollBar* b, const char* which)
{
    // EXPECT rather than ASSERT, so one run reports all the properties that differ. Callers pass
    // the bar of Qt's view first.
    EXPECT_EQ(a->minimum(), b->minimum()) << which;
    EXPECT_EQ(a->maximum(), b->maximum()) << which;
    EXPECT_EQ(a->pageStep(), b->pageStep()) << which;
    EXPECT_EQ(a->singleStep(), b->singleStep()) << which;
    EXPECT_EQ(a->value(), b->value()) << which;
    EXPECT_EQ(a->isVisible(), b->isVisible()) << which;
}

// Places, hits and scroll bars of both views where they stand now.
void expectSameGeometry(Pair& p)
{
    expectSameScrollBar(p.qt.verticalScrollBar(), p.even.verticalScrollBar(), "vertical");
    expectSameScrollBar(p.qt.horizontalScrollBar(), p.even.horizontalScrollBar(), "horizontal");
    // The probes below take their range from Qt's viewport alone, so the sizes must agree first. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(p.qt.viewport()->size(), p.even.viewport()->size());
    // Rows out of sight are compared too: visualRect is in viewport coordinates, so their places
    // shift with the scroll bars.
    for (int row = 0; row < p.model.rowCount(); ++row) {
        const QModelIndex index = p.model.index(row);
        ASSERT_EQ(p.qt.visualRect(index), p.even.visualRect(index)) << "row " << row;
    }
    const QSize viewport = p.qt.viewport()->size();
    // The probes run past all four edges, where both views must agree on what a miss returns. With
    // a viewport 100 high, y takes -2, 1, 4 and so on up to 100, just below the last pixel line.
    // The indexes can be compared directly because both views share one model.
    for (int y = -2; y < viewport.height() + 2; y += 3)
        for (int x : {-1, 0, 5, viewport.width() - 1, viewport.width() + 3})
            ASSERT_EQ(p.qt.indexAt(QPoint(x, y)), p.even.indexAt(QPoint(x, y))) << x << "," << y;
}

void expectSamePixels(Pair& p, const std::string& where)
{
    // grab() draws the whole widget, so the frame and the visible scroll bars are compared along
    // with the rows.
    const QImage a = p.qt.grab().toImage();
    const QImage b = p.even.grab().toImage();
    EXPECT_TRUE(a == b) << where;
}

// The view drawn while it holds the focus.
QImage withFocus(QListView& view)
{
    // Only one widget holds the focus at a time, so the views are drawn in turn. The focus and the
    // policy are put back afterwards, so the other view can be drawn from the same state.
    view.setFocusPolicy(Qt::StrongFocus);
    view.activateWindow();
    view.setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.hasFocus());
    const QImage image = view.grab().toImage();
    view.clearFocus();
    view.setFocusPolicy(Qt::NoFocus);
    return image;
}

TEST(EvenRowsView, PlacesHitsScrollBarsAndPixelsAreThoseOfTheListView)
{
    for (const ListCase& c : cases()) {
        SCOPED_TRACE(described(c));
        Pair p(c);
        expectSameGeometry(p);
        expectSamePixels(p, "at the top");
        // An empty list has nothing to scroll to.
        if (c.rows == 0)
            continue;
        // The values are worked out once, before the loop scrolls anything. setValue() clamps to
        // the bar's range, so with a maximum of 0 all three leave the view at the top.
        for (int value : {1, p.qt.verticalScrollBar()->maximum() / 2, p.qt.verticalScrollBar()->maximum()}) {
            p.qt.verticalScrollBar()->setValue(value);
            p.even.verticalScrollBar()->setValue(value);
            expectSameGeometry(p);
            expectSamePixels(p, "scrolled to " + std::to_string(value));
        }
        // The vertical bar still stands at its maximum here, which brings the wide last row into
        // sight for the comparison.
        p.qt.horizontalScrollBar()->setValue(p.qt.horizontalScrollBar()->maximum());
        p.even.horizontalScrollBar()->setValue(p.even.horizontalScrollBar()->maximum());
        expectSameGeometry(p);
        expectSamePixels(p, "scrolled right");
    }
}

TEST(EvenRowsView, ScrollingToARowWithEveryHintEndsWhereTheListViewDoes)
{
    const QAbstractItemView::ScrollHint hints[] = {QAbstractItemView::EnsureVisible, QAbstractItemView::PositionAtTop,
                                                   QAbstractItemView::PositionAtBottom,
                                                   QAbstractItemView::PositionAtCenter};
    for (const ListCase& c : cases()) {
        SCOPED_TRACE(described(c));
        Pair p(c);
        // Short lists make some of these repeat or fall outside, and the check below drops the
        // latter. One row gives 0, 1, 0, -2, 0, so only row 0 is tried; 40 rows give 0, 1, 20, 37,
        // 39.
        for (int row : {0, 1, c.rows / 2, c.rows - 3, c.rows - 1}) {
            if (row < 0 || row >= c.rows)
                continue;
            // The views aren't reset between hints, so each scroll starts where the one before
            // ended. EnsureVisible depends on that starting place.
            for (auto hint : hints) {
                p.qt.scrollTo(p.model.index(row), hint);
                p.even.scrollTo(p.model.index(row), hint);
                ASSERT_EQ(p.qt.verticalScrollBar()->value(), p.even.verticalScrollBar()->value())
                    << "row " << row << " hint " << hint;
            }
        }
    }
}

TEST(EvenRowsView, KeysMoveTheCurrentRowAndScrollAsInTheListView)
{
    // The keys build on one another, as each starts from the row the last one reached. Some push
    // against an end of the list, such as Down after End. The letter R goes to the keyboard
    // search, and all row texts but the wide last one begin with it.
    const Qt::Key keys[] = {Qt::Key_Down,   Qt::Key_Down,     Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Up,
                            Qt::Key_PageUp, Qt::Key_End,      Qt::Key_PageUp,   Qt::Key_Left,     Qt::Key_Right,
                            Qt::Key_Home,   Qt::Key_PageDown, Qt::Key_End,      Qt::Key_Down,     Qt::Key_PageUp,
                            Qt::Key_PageUp, Qt::Key_Up,       Qt::Key_R};
    for (const ListCase& c : cases()) {
        SCOPED_TRACE(described(c));
        Pair p(c);
        int step = 0;
        for (Qt::Key key : keys) {
            // A key gives an unfocused view the focus; each gets its key unfocused.
            QTest::keyClick(&p.qt, key);
            p.qt.clearFocus();
            QTest::keyClick(&p.even, key);
            p.even.clearFocus();
            p.settle();
            // In an empty list both rows are -1. The number in the message is the position in
            // keys, counted from 0: key 6 is the first End.
            ASSERT_EQ(p.qt.currentIndex().row(), p.even.currentIndex().row()) << "key " << step;
            ASSERT_EQ(p.qt.selectionModel()->selectedIndexes(), p.even.selectionModel()->selectedIndexes())
                << "key " << step;
            expectSameGeometry(p);
            ++step;
        }
        expectSamePixels(p, "after the keys");
        EXPECT_TRUE(withFocus(p.qt) == withFocus(p.even)) << "with the focus";
    }
}

TEST(EvenRowsView, AClickSelectsTheRowUnderTheMouse)
{
    Pair p({40, false, {120, 100}});
    // Scrolled first, so that a click finds the right row only if the scroll position is taken
    // into account.
    p.qt.verticalScrollBar()->setValue(5);
    p.even.verticalScrollBar()->setValue(5);
    for (int y : {1, 17, 50, 95}) {
        // Item views take mouse events through their viewport, and the point is in its
        // coordinates.
        QTest::mouseClick(p.qt.viewport(), Qt::LeftButton, {}, QPoint(10, y));
        p.qt.clearFocus();
        QTest::mouseClick(p.even.viewport(), Qt::LeftButton, {}, QPoint(10, y));
        p.even.clearFocus();
        // Without this, two views that both missed would pass as equal.
        ASSERT_TRUE(p.even.currentIndex().isValid());
        EXPECT_EQ(p.qt.currentIndex(), p.even.currentIndex()) << y;
        EXPECT_EQ(p.qt.selectionModel()->selectedIndexes(), p.even.selectionModel()->selectedIndexes());
    }
    expectSamePixels(p, "after the clicks");
    EXPECT_TRUE(withFocus(p.qt) == withFocus(p.even)) << "with the focus";
}

TEST(EvenRowsView, RowsAddedAndRemovedAreLaidOutAnew)
{
    Pair p({7, false, {120, 100}});
    // The current row has to follow its item: 30 rows inserted at 2 move it from 4 to 34, and
    // removing the first 20 moves it to 14. The pixel comparisons show whether it is drawn there.
    p.qt.setCurrentIndex(p.model.index(4));
    p.even.setCurrentIndex(p.model.index(4));
    p.model.insertRows(2, 30);
    // insertRows() adds rows with empty texts; rows 2 to 31 are the new ones.
    for (int row = 2; row < 32; ++row)
        p.model.setData(p.model.index(row), QStringLiteral("Added %1").arg(row));
    p.settle();
    expectSameGeometry(p);
    expectSamePixels(p, "rows added");
    p.model.removeRows(0, 20);
    p.settle();
    expectSameGeometry(p);
    expectSamePixels(p, "rows removed");
    p.model.setStringList({});
    p.settle();
    expectSameGeometry(p);
    expectSamePixels(p, "emptied");
}

TEST(EvenRowsView, AccessibilityNamesTheSameRowsAtTheSamePlaces)
{
    Pair p({40, false, {120, 100}});
    QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(&p.qt);
    QAccessibleInterface* even = QAccessible::queryAccessibleInterface(&p.even);
    // The lines below use both pointers.
    ASSERT_TRUE(qt && even);
    EXPECT_EQ(even->role(), QAccessible::List);
    ASSERT_EQ(qt->childCount(), even->childCount());
    for (int i = 0; i < qt->childCount(); i += 7) {
        EXPECT_EQ(qt->child(i)->text(QAccessible::Name), even->child(i)->text(QAccessible::Name));
        // Only the sizes are compared, since rect() is in screen coordinates and the views stand
        // side by side.
        EXPECT_EQ(qt->child(i)->rect().size(), even->child(i)->rect().size());
        EXPECT_EQ(qt->child(i)->state().invisible, even->child(i)->state().invisible);
    }
}

// A model of many rows that counts how often the view asks for one.
class CountingRows : public QAbstractListModel {
public:
    explicit CountingRows(int rows) : m_rows(rows) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override
    {
        // Counts calls of index() alone; rowCount() and data() add nothing.
        ++asked;
        return QAbstractListModel::index(row, column, parent);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // With no value for the other roles, the view falls back on its own font, colours and
        // sizes.
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("Row %1").arg(index.row())) : QVariant();
    }
    // Mutable because index() is const.
    mutable int asked = 0;

private:
    int m_rows;
};

TEST(EvenRowsView, AMillionRowsAreLaidOutAndPaintedFromTheRowsInSight)
{
    CountingRows rows(1'000'000);
    Open<EvenRowsView> view;
    view.setModel(&rows);
    view.resize(150, 200);
    view.show();
    // Requests made while the model was set and the view shown are left out. The count covers one
    // layout, a paint at each end of the list and the jump between them.
    rows.asked = 0;
    view.executeDelayedItemsLayout();
    view.grab();
    view.scrollToBottom();
    view.grab();
    // A single pass over all rows would ask a million times, far beyond this limit.
    EXPECT_LT(rows.asked, 1000);
    // Checked after the count, since indexAt() may itself ask the model. The point lies 5 pixels
    // above the lower edge of a view 200 high, so the last row there shows that the scroll reached
    // the end.
    EXPECT_EQ(view.indexAt(QPoint(5, 195)).row(), 999'999);
}

} // namespace

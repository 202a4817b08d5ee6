#pragma once
#include <QListView>
#include <QPersistentModelIndex>

namespace platform {

// A list view of one column whose rows are all as high as one row (the last, as QListView
// measures rows of uniform size). It finds a row's place from the row's number instead of
// keeping a table of every row's place, so laying out a list of a million rows costs what
// one of ten does; painting, hit tests, keys and scrolling look only at the rows in sight.
// It looks, scrolls, answers keys and speaks to accessibility as QListView does with these
// settings: list mode, top to bottom, no wrapping, no spacing, no grid, no hidden rows,
// uniform item sizes. They are set here and must stay so.
class EvenRowsView : public QListView {
    Q_OBJECT
public:
    explicit EvenRowsView(QWidget* parent = nullptr);

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& p) const override;
    void doItemsLayout() override;
    void reset() override;
    void setRootIndex(const QModelIndex& index) override;

protected:
    void scrollContentsBy(int dx, int dy) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    bool viewportEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    void updateGeometries() override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    QSize viewportSizeHint() const override;

private:
    // Forgets the layout, as a change of rows does; the next layout measures the rows anew.
    void forgetLayout();
    void layOutPending() const;
    // The size of every row: the last row's size hint, measured once per layout.
    QSize itemSize() const;
    // An index of this view's model, root and column; laid out once the layout reached it.
    bool shows(const QModelIndex& index) const;
    bool laidOut(const QModelIndex& index) const;
    bool enabled(const QModelIndex& index) const;
    // A row's place in the contents, before and after mirroring for right-to-left.
    QRect itemRect(int row) const;
    QRect rectForIndex(const QModelIndex& index) const;
    QModelIndexList intersectingSet(const QRect& area, bool layOut = true) const;
    QModelIndex closestIndex(const QRect& target, const QModelIndexList& candidates) const;
    int flipX(int x) const;
    QRect flipX(const QRect& rect) const;
    int rowOfIndex(const QModelIndex& index) const;

    int m_rows = 0;        // rows laid out; 0 while the layout waits or the list is empty
    int m_rowHeight = 0;   // the distance between two rows at the last layout
    int m_scrollRows = -1; // rows of the last layout that had any: per-item scroll bar steps
    QSize m_contents;
    mutable QSize m_itemSize;
    QPersistentModelIndex m_hover;
};

} // namespace platform

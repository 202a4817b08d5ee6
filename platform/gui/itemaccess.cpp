/*
 * Wraps the accessibility interface Qt makes for an item view, so that an item reports the focus
 * only while the view has the keyboard. itemViewInterface gets Qt's interface and puts a
 * ViewAccessible around it, which passes calls on and puts an ItemAccessible in place of the items
 * and header cells its lookups return. Qt may delete its items at a model change, so an item looks
 * its counterpart up by id at each use. The view's interface records the ids of its items and
 * deletes them by id at a model change and in its destructor.
 */
#include "platform/gui/itemaccess.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QHash>
#include <QPointer>

namespace platform {

namespace {

// The view whose interface is being asked of Qt's own factory: the layer's factory gives
// way for it meanwhile.
QObject*& askingQtFor()
{
    // Null while no query is under way. There is one variable for the whole program, so it names
    // only the innermost view when queries nest.
    static QObject* view = nullptr;
    return view;
}

// Declared ahead because the two classes refer to each other; the item members that call into the
// view are defined below, where it is complete.
class ViewAccessible;

// One item (or header cell) of a view as Qt describes it, but focused only while the view
// has the keyboard. It holds Qt's interface by its id, which Qt gives up when the rows change.
class ItemAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    ItemAccessible(ViewAccessible* view, QAccessibleInterface* qt);

    // The stored pointer may dangle once Qt has deleted its item, so it is only compared, never
    // followed. The result is null when the id is gone or now stands for another interface, and
    // the methods below then answer with neutral values.
    QAccessibleInterface* qt() const
    {
        QAccessibleInterface* alive = QAccessible::accessibleInterface(m_qtId);
        return alive == m_qt ? alive : nullptr;
    }

    bool isValid() const override { return qt() && qt()->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return qt() ? qt()->window() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return qt() ? qt()->relations(match) : QList<QPair<QAccessibleInterface*, QAccessible::Relation>>();
    }
    // An item is a leaf: it offers no children, whatever Qt's item may hold.
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return qt() ? qt()->text(t) : QString(); }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (qt())
            qt()->setText(t, text);
    }
    QRect rect() const override { return qt() ? qt()->rect() : QRect(); }
    QAccessible::Role role() const override { return qt() ? qt()->role() : QAccessible::NoRole; }
    QAccessible::State state() const override;
    // The cell interface must be this object, or a reader would get Qt's own table and header
    // cells from it. The cast picks the second base class, whose address differs from that of the
    // first; the bare pointer would be wrong behind a void*. Other interfaces come straight from
    // Qt's item.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableCellInterface)
            return cell() ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
        return qt() ? qt()->interface_cast(t) : nullptr;
    }

    bool isSelected() const override { return cell() && cell()->isSelected(); }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    // Without a cell behind it, an item answers -1 for its position and 1 for its extents.
    int columnIndex() const override { return cell() ? cell()->columnIndex() : -1; }
    int rowIndex() const override { return cell() ? cell()->rowIndex() : -1; }
    int columnExtent() const override { return cell() ? cell()->columnExtent() : 1; }
    int rowExtent() const override { return cell() ? cell()->rowExtent() : 1; }
    QAccessibleInterface* table() const override;

private:
    QAccessibleTableCellInterface* cell() const { return qt() ? qt()->tableCellInterface() : nullptr; }
    ViewAccessible* m_view;
    QAccessibleInterface* m_qt;
    QAccessible::Id m_qtId;
};

// The view itself: Qt's interface with the items put in place of Qt's.
class ViewAccessible : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    ViewAccessible(QAbstractItemView* view, QAccessibleInterface* qt) : m_view(view), m_qt(qt), m_qtId(QAccessible::uniqueId(qt)) {}
    // Qt's cache may have dropped the view's interface already; the lookup by id then fails and
    // prevents a second deletion.
    ~ViewAccessible() override
    {
        forgetItems();
        // Qt's interface for the view goes with ours.
        if (QAccessible::accessibleInterface(m_qtId) == m_qt)
            QAccessible::deleteAccessibleInterface(m_qtId);
    }

    QAbstractItemView* view() const { return m_view; }
    bool viewHasKeyboard() const { return m_view && m_view->hasFocus(); }

    // Ours for one of Qt's items, made once per item.
    QAccessibleInterface* ours(QAccessibleInterface* qt) const
    {
        if (!qt)
            return nullptr;
        // The view's own interface is answered with this wrapper, never with an item.
        if (qt == m_qt)
            return const_cast<ViewAccessible*>(this);
        const QAccessible::Id qtId = QAccessible::uniqueId(qt);
        // A missing key gives 0, which counts as not made yet.
        if (const QAccessible::Id made = m_items.value(qtId)) {
            auto* item = static_cast<ItemAccessible*>(QAccessible::accessibleInterface(made));
            // An id may have passed to another interface, so a recorded item is reused only if it
            // still wraps this very one. While Qt returns the same interface for row 2, column 1,
            // two calls of cellAt(2, 1) give the same item.
            if (item && item->qt() == qt)
                return item;
        }
        auto* item = new ItemAccessible(const_cast<ViewAccessible*>(this), qt);
        // Registering hands the item to Qt's cache, which manages it from then on and gives the id
        // that forgetItems deletes it by.
        m_items.insert(qtId, QAccessible::registerAccessibleInterface(item));
        return item;
    }
    QList<QAccessibleInterface*> ours(const QList<QAccessibleInterface*>& qt) const
    {
        QList<QAccessibleInterface*> all;
        for (QAccessibleInterface* i : qt)
            all << ours(i);
        return all;
    }
    // The way back from ours(): Qt's indexOfChild would not know one of our items. Other
    // interfaces pass unchanged, and an item whose counterpart is gone gives null.
    static QAccessibleInterface* qtOf(const QAccessibleInterface* i)
    {
        auto* item = dynamic_cast<const ItemAccessible*>(i);
        return item ? item->qt() : const_cast<QAccessibleInterface*>(i);
    }

    // The view is tested first, so m_qt is not asked once the view is destroyed.
    bool isValid() const override { return m_view && m_qt->isValid(); }
    QObject* object() const override { return m_view; }
    QWindow* window() const override { return m_qt->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return m_qt->relations(match);
    }
    // Null without the keyboard, in step with the focus flag that ItemAccessible::state clears.
    QAccessibleInterface* focusChild() const override { return viewHasKeyboard() ? ours(m_qt->focusChild()) : nullptr; }
    QAccessibleInterface* childAt(int x, int y) const override { return ours(m_qt->childAt(x, y)); }
    QAccessibleInterface* parent() const override { return m_qt->parent(); }
    QAccessibleInterface* child(int index) const override { return ours(m_qt->child(index)); }
    int childCount() const override { return m_qt->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return m_qt->indexOfChild(qtOf(child)); }
    QString text(QAccessible::Text t) const override { return m_qt->text(t); }
    void setText(QAccessible::Text t, const QString& text) override { m_qt->setText(t, text); }
    QRect rect() const override { return m_qt->rect(); }
    QAccessible::Role role() const override { return m_qt->role(); }
    QAccessible::State state() const override { return m_qt->state(); }
    QColor foregroundColor() const override { return m_qt->foregroundColor(); }
    QColor backgroundColor() const override { return m_qt->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return table() ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
        return m_qt->interface_cast(t);
    }

    // The table methods use table() untested: itemViewInterface wraps only an interface that has
    // one, and interface_cast checks again before handing it out.
    QAccessibleInterface* caption() const override { return ours(table()->caption()); }
    QAccessibleInterface* summary() const override { return ours(table()->summary()); }
    QAccessibleInterface* cellAt(int row, int column) const override { return ours(table()->cellAt(row, column)); }
    int selectedCellCount() const override { return table()->selectedCellCount(); }
    QList<QAccessibleInterface*> selectedCells() const override { return ours(table()->selectedCells()); }
    QString columnDescription(int column) const override { return table()->columnDescription(column); }
    QString rowDescription(int row) const override { return table()->rowDescription(row); }
    int selectedColumnCount() const override { return table()->selectedColumnCount(); }
    int selectedRowCount() const override { return table()->selectedRowCount(); }
    int columnCount() const override { return table()->columnCount(); }
    int rowCount() const override { return table()->rowCount(); }
    QList<int> selectedColumns() const override { return table()->selectedColumns(); }
    QList<int> selectedRows() const override { return table()->selectedRows(); }
    bool isColumnSelected(int column) const override { return table()->isColumnSelected(column); }
    bool isRowSelected(int row) const override { return table()->isRowSelected(row); }
    bool selectRow(int row) override { return table()->selectRow(row); }
    bool selectColumn(int column) override { return table()->selectColumn(column); }
    bool unselectRow(int row) override { return table()->unselectRow(row); }
    bool unselectColumn(int column) override { return table()->unselectColumn(column); }
    void modelChange(QAccessibleTableModelChangeEvent* event) override
    {
        // Qt drops its items when the rows change; ours for them go too.
        forgetItems();
        // Qt's interface still needs the event for its own items. Any kind of change empties our
        // whole list; later lookups make the items anew.
        table()->modelChange(event);
    }

private:
    QAccessibleTableInterface* table() const { return m_qt->tableInterface(); }
    void forgetItems()
    {
        // The ids are copied and the list emptied before the first deletion, so the loop does not
        // depend on a list that could change under it. Ids the cache no longer knows are skipped.
        const QList<QAccessible::Id> made = m_items.values();
        m_items.clear();
        for (QAccessible::Id id : made)
            if (QAccessible::accessibleInterface(id))
                QAccessible::deleteAccessibleInterface(id);
    }

    QPointer<QAbstractItemView> m_view;
    QAccessibleInterface* m_qt;
    QAccessible::Id m_qtId;
    // Mutable because const lookups such as child and cellAt fill it.
    mutable QHash<QAccessible::Id, QAccessible::Id> m_items;   // Qt's item's id: ours
};

ItemAccessible::ItemAccessible(ViewAccessible* view, QAccessibleInterface* qt)
    : m_view(view), m_qt(qt), m_qtId(QAccessible::uniqueId(qt))
{
}

QAccessibleInterface* ItemAccessible::parent() const { return m_view; }

QAccessible::State ItemAccessible::state() const
{
    QAccessible::State s = qt() ? qt()->state() : QAccessible::State();
    // Only the focus flag is cleared. A row that Qt calls selected and focused stays selected
    // while the keyboard is in a text field, but no longer counts as focused.
    if (!m_view->viewHasKeyboard())
        s.focused = false;
    return s;
}

QList<QAccessibleInterface*> ItemAccessible::columnHeaderCells() const
{
    // Header cells are wrapped too, so that they lead back to our view and follow the same focus
    // rule.
    return cell() ? m_view->ours(cell()->columnHeaderCells()) : QList<QAccessibleInterface*>();
}

QList<QAccessibleInterface*> ItemAccessible::rowHeaderCells() const
{
    return cell() ? m_view->ours(cell()->rowHeaderCells()) : QList<QAccessibleInterface*>();
}

QAccessibleInterface* ItemAccessible::table() const { return m_view; }

} // namespace

// Null means that this layer declines: there is no view, the view is the one being asked about, or
// Qt's interface for it is no table.
QAccessibleInterface* itemViewInterface(QAbstractItemView* view)
{
    if (!view || askingQtFor() == view)
        return nullptr;
    // Qt's own interface for the view, from the factories after this layer's.
    QObject* const before = askingQtFor();
    askingQtFor() = view;
    // If this query leads back here for the same view, the test at the top returns null, which
    // ends the recursion and leaves the answer to another factory.
    QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(view);
    // Restored, not cleared: a query for one view may run inside that for another, which must
    // still be marked afterwards.
    askingQtFor() = before;
    if (!qt || !qt->tableInterface())
        return nullptr;
    return new ViewAccessible(view, qt);
}

} // namespace platform

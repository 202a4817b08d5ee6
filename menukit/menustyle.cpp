/*
 * Lets owner-drawn popup items be measured and painted by the window's procedure while Qt still
 * lays out and runs the popup. Size and paint requests for such an item become message structures
 * sent to the popup's window, and the answers come back as Qt sizes and pixels. Both paths first
 * test for the owner-drawn type, so an item not yet prepared falls through to the base style. The
 * arrow column is added when measuring and used again when drawing, so the two must change
 * together.
 */
#include "menukit/menustyle.h"

#include "menukit/modpicmenu.h"
#include "menukit/winmenu.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace menukit {

namespace {

constexpr int kFrameWidth = 2;

// The column the system adds to the width an owner-drawn item asks for (the width of a
// check mark less one): the submenu arrow is drawn there, right of the caption.
constexpr int kArrowColumn = 12;

// The owner-drawn action an option of this menu was made for; nullptr for other items.
QAction* ownerDrawnAction(const QWidget* widget)
{
    const auto* menu = qobject_cast<const VbMenu*>(widget);
    if (!menu || !menu->styledAction())
        return nullptr;
    // The const is dropped because drawControl hands the action to setMenuItemHilite, which
    // changes it.
    auto* action = const_cast<QAction*>(menu->styledAction());
    return (menuItemType(action) & MFT_OWNERDRAW) ? action : nullptr;
}

// The shortcut column QMenu adds to the widest item for texts after a TAB (and for key
// sequences): the kit's widths already hold it, so it is taken off each item's answer.
int qtShortcutColumn(const QWidget* widget)
{
    const auto* menu = qobject_cast<const QMenu*>(widget);
    if (!menu)
        return 0;
    const QFontMetrics fm = menu->fontMetrics();
    // The largest advance is kept, not a sum: texts of 30 and 42 pixels give 42. A text after a
    // TAB takes precedence over the action's key sequence.
    int column = 0;
    for (const QAction* a : menu->actions()) {
        if (!a->isVisible() || a->isSeparator())
            continue;
        const QString text = a->text();
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        if (tab >= 0)
            column = qMax(column, fm.horizontalAdvance(text.mid(tab + 1)));
        else if (!a->shortcut().isEmpty())
            column = qMax(column, fm.horizontalAdvance(a->shortcut().toString(QKeySequence::NativeText)));
    }
    return column;
}

// The classic submenu arrow: a right-pointing triangle four columns wide.
void drawSubmenuArrow(QPainter* p, const QRect& item, const QColor& colour)
{
    const QRect arrow = MenuStyle::submenuArrowRect(item);
    // Each column starts one pixel lower and is two pixels shorter than the last, so the 4 x 7
    // rectangle gets heights 7, 5, 3 and 1.
    for (int c = 0; c < arrow.width(); ++c)
        p->fillRect(QRect(arrow.left() + c, arrow.top() + c, 1, arrow.height() - 2 * c), colour);
}

} // namespace

MenuStyle::MenuStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

QRect MenuStyle::submenuArrowRect(const QRect& item)
{
    // For an item at (0, 0), 100 wide and 20 high, right() is 99, so the arrow starts at 99 + 1 -
    // 12 + 3 = 91 and takes rows 7 to 13 round the middle row 10.
    const int cy = item.top() + item.height() / 2;
    return QRect(item.right() + 1 - kArrowColumn + 3, cy - 3, 4, 7);
}

MenuStyle* MenuStyle::instance()
{
    // The QPointer turns null when the application deletes the style, so no dangling pointer is
    // handed out.
    static QPointer<MenuStyle> style;
    if (!style) {
        style = new MenuStyle;
        style->setParent(qApp);
    }
    return style;
}

int MenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_MenuHMargin:
    case PM_MenuVMargin:
        return 0;
    case PM_MenuPanelWidth:
        return kFrameWidth;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int MenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const
{
    // Disabled items can become the active one, so the paint code must expect an item that is both
    // selected and grayed.
    if (hint == SH_Menu_AllowActiveAndDisabled)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QSize MenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const
{
    if (type == CT_MenuItem) {
        if (QAction* action = ownerDrawnAction(widget)) {
            Hwnd window = windowOfMenu(widget);
            MEASUREITEMSTRUCT item;
            item.CtlType = ODT_MENU;
            item.itemID = menuItemID(action);
            item.itemData = menuItemData(action);
            SendMessage(window, WM_MEASUREITEM, 0, reinterpret_cast<intptr_t>(&item));
            // Qt adds its shortcut column again later, so it is taken off here. An asked width of
            // 150 with a 40-pixel column gives 150 + 12 - 40 = 122, and Qt brings it to 162.
            const int width = int(item.itemWidth) + kArrowColumn - qtShortcutColumn(widget);
            return QSize(qMax(1, width), int(item.itemHeight));
        }
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

void MenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    if (element == CE_MenuItem) {
        if (QAction* action = ownerDrawnAction(widget)) {
            const auto* menu = static_cast<const VbMenu*>(widget);
            const bool selected = option->state & State_Selected;
            // Stored on the item before the message goes out, because PaintMenuItem reads the
            // highlight back through GetMenuItemInfo and not from itemState.
            setMenuItemHilite(action, selected);

            Dc dc(painter);
            DRAWITEMSTRUCT item;
            item.CtlType = ODT_MENU;
            item.itemID = menuItemID(action);
            item.itemAction = ODA_DRAWENTIRE;
            item.itemState = (selected ? ODS_SELECTED : 0) | (action->isEnabled() ? 0 : ODS_GRAYED)
                             | (action->isChecked() ? ODS_CHECKED : 0);
            item.hwndItem = menu->handle();
            item.hDC = &dc;
            const QRect r = option->rect;
            // QRect::right() and bottom() lie inside the rectangle, so the outside edges are built
            // from the position plus the size.
            item.rcItem = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
            item.itemData = menuItemData(action);
            // Whatever the procedure changes on the painter must not reach the arrow or the next
            // item.
            painter->save();
            SendMessage(windowOfMenu(widget), WM_DRAWITEM, 0, reinterpret_cast<intptr_t>(&item));
            painter->restore();
            if (action->menu())
                drawSubmenuArrow(painter, r,
                                 toQColor(modPicMenu::ArrowColor(selected, !action->isEnabled())));
            return;
        }
    }
    if (element == CE_MenuEmptyArea) {
        painter->fillRect(option->rect, toQColor(GetSysColor(COLOR_MENU)));
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void MenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    if (element == PE_PanelMenu) {
        painter->fillRect(option->rect, toQColor(GetSysColor(COLOR_MENU)));
        return;
    }
    if (element == PE_FrameMenu) {
        // Raised: light grey and white on the top and left, black and grey on the bottom
        // and right.
        const QRect r = option->rect;
        Dc dc(painter);
        const Rect outer{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
        const Rect inner{outer.left + 1, outer.top + 1, outer.right - 1, outer.bottom - 1};
        // Draws one ring, with the second colour laid last so that it owns the two corners where
        // the colours meet.
        auto edge = [&](const Rect& e, ColorRef first, ColorRef second) {
            FillSolid(dc, {e.left, e.top, e.right, e.top + 1}, first);
            FillSolid(dc, {e.left, e.top, e.left + 1, e.bottom}, first);
            FillSolid(dc, {e.left, e.bottom - 1, e.right, e.bottom}, second);
            FillSolid(dc, {e.right - 1, e.top, e.right, e.bottom}, second);
        };
        edge(outer, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW));
        // The two 1-pixel rings together fill the panel width that pixelMetric reports.
        edge(inner, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_BTNSHADOW));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace menukit

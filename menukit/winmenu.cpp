/*
 * Models popup menus, their items and window procedures on top of Qt widgets. Each popup registers
 * itself under a handle; a handle with a position or identifier leads to a visible QAction, whose
 * dynamic properties hold the identifier, type flags, item data and highlight. Opening a popup
 * sends WM_INITMENUPOPUP to the procedure kept in a child object of its main window. A procedure
 * that replaces VbWindowProc has to pass that message on to it, since that is where Click is
 * raised.
 */
#include "menukit/winmenu.h"

#include <QHash>
#include <QPointer>
#include <QStyleOptionMenuItem>

namespace menukit {

namespace {

const char* const kIdProperty = "menukit_wID";
const char* const kTypeProperty = "menukit_fType";
const char* const kDataProperty = "menukit_itemData";
const char* const kHiliteProperty = "menukit_hilite";
const char* const kTextProperty = "menukit_text";
const char* const kWatchProperty = "menukit_watched";

QHash<Hmenu, VbMenu*>& menus()
{
    static QHash<Hmenu, VbMenu*> all;
    return all;
}

Hmenu nextHandle()
{
    static Hmenu next = 0x1000;
    // The first handle is 0x1004 and later ones follow in steps of 4, which leaves 0 free to mean
    // no menu.
    return next += 4;
}

// Item positions count visible actions only, separators included. With A, a hidden B and C, C is
// at position 1, so hiding or showing an action shifts the positions after it.
QList<QAction*> visibleItems(const QMenu* menu)
{
    QList<QAction*> items;
    for (QAction* a : menu->actions())
        if (a->isVisible())
            items.append(a);
    return items;
}

// Setting a caption by code turns an owner-drawn item back into a string item.
void watchCaption(QAction* action)
{
    // The current text is recorded on every call, even when the action is already watched, so the
    // handler compares against the caption the item had when it last became owner-drawn.
    action->setProperty(kTextProperty, action->text());
    if (action->property(kWatchProperty).toBool())
        return;
    // The mark keeps a repeated preparation of the same item from connecting a second handler.
    action->setProperty(kWatchProperty, true);
    QObject::connect(action, &QAction::changed, action, [action] {
        const QString text = action->text();
        // The changed signal also fires when an action is enabled, checked or otherwise altered;
        // only a different text may drop the owner-draw flag.
        if (text == action->property(kTextProperty).toString())
            return;
        action->setProperty(kTextProperty, text);
        const quint32 type = action->property(kTypeProperty).toUInt();
        action->setProperty(kTypeProperty, type & ~MFT_OWNERDRAW);
    });
}

class WindowProcHolder : public QObject {
public:
    explicit WindowProcHolder(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("menukit_wndproc")); }
    WndProc proc;
};

// Finds the object that stores the window's procedure. It is a child of the window and is deleted
// with it. WindowProcHolder has no Q_OBJECT macro, hence dynamic_cast instead of qobject_cast.
WindowProcHolder* holder(Hwnd window, bool create)
{
    if (!window)
        return nullptr;
    for (QObject* child : window->children())
        if (auto* h = dynamic_cast<WindowProcHolder*>(child))
            return h;
    if (!create)
        return nullptr;
    auto* h = new WindowProcHolder(window);
    // A new holder starts with the default procedure, so the first SetWindowProc returns
    // VbWindowProc as the previous one.
    h->proc = VbWindowProc;
    return h;
}

} // namespace

VbMenu::VbMenu(const QString& title, QWidget* parent) : QMenu(title, parent), m_handle(nextHandle())
{
    menus().insert(m_handle, this);
    connect(this, &QMenu::aboutToShow, this, &VbMenu::sendInitMenuPopup);
}

VbMenu::~VbMenu()
{
    // Once the entry is gone, fromHandle gives nullptr for the old handle instead of a dangling
    // pointer.
    menus().remove(m_handle);
}

VbMenu* VbMenu::fromHandle(Hmenu handle)
{
    return menus().value(handle, nullptr);
}

void VbMenu::sendInitMenuPopup()
{
    // A popup without a main window has no procedure to ask, so Click is raised directly. The
    // lParam of 0 matters, because VbWindowProc raises Click only when its high word is 0.
    if (Hwnd window = windowOfMenu(this))
        SendMessage(window, WM_INITMENUPOPUP, m_handle, 0);
    else
        emit Click();
}

void VbMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenu::initStyleOption(option, action);
    m_styledAction = action;
}

VbMenu* addMenu(QMenuBar* bar, const QString& caption)
{
    auto* menu = new VbMenu(caption, bar);
    bar->addMenu(menu);
    return menu;
}

VbMenu* addMenu(QMenu* parent, const QString& caption)
{
    auto* menu = new VbMenu(caption, parent);
    parent->addMenu(menu);
    return menu;
}

Hwnd windowOfMenu(const QWidget* menu)
{
    // The climb starts at the parent, so a submenu passes through the popups above it up to the
    // nearest main window.
    for (QWidget* w = menu ? menu->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* main = qobject_cast<QMainWindow*>(w))
            return main;
    return nullptr;
}

int GetMenuItemCount(Hmenu menu)
{
    VbMenu* m = VbMenu::fromHandle(menu);
    return m ? int(visibleItems(m).size()) : -1;
}

QAction* menuItem(Hmenu menu, quint32 item, bool byPosition)
{
    VbMenu* m = VbMenu::fromHandle(menu);
    if (!m)
        return nullptr;
    const QList<QAction*> items = visibleItems(m);
    // A negative position converted to quint32 becomes a huge number and fails this same range
    // check.
    if (byPosition)
        return item < quint32(items.size()) ? items[qsizetype(item)] : nullptr;
    // menuItemID numbers an item that has no identifier yet, so a search by identifier also
    // assigns one to each item it passes. Submenus are not searched.
    for (QAction* a : items)
        if (menuItemID(a) == item)
            return a;
    return nullptr;
}

quint32 menuItemID(QAction* action)
{
    static quint32 next = 1;
    if (!action)
        return 0;
    const QVariant id = action->property(kIdProperty);
    if (id.isValid())
        return id.toUInt();
    const quint32 fresh = next++;
    action->setProperty(kIdProperty, fresh);
    return fresh;
}

quint32 menuItemType(const QAction* action)
{
    // Only these two flags come from the stored property; the separator flag is derived from the
    // action on each call.
    quint32 type = action->property(kTypeProperty).toUInt() & (MFT_OWNERDRAW | MFT_RADIOCHECK);
    if (action->isSeparator())
        type |= MFT_SEPARATOR;
    return type;
}

quint32 menuItemState(const QAction* action)
{
    quint32 state = 0;
    if (action->isCheckable() && action->isChecked())
        state |= MFS_CHECKED;
    // MFS_GRAYED covers two bits, so a checked and disabled item gives 0x8 + 0x3 = 0xB.
    if (!action->isEnabled())
        state |= MFS_GRAYED;
    if (action->property(kHiliteProperty).toBool())
        state |= MFS_HILITE;
    return state;
}

quintptr menuItemData(const QAction* action)
{
    return quintptr(action->property(kDataProperty).toULongLong());
}

void setMenuItemHilite(QAction* action, bool on)
{
    if (action)
        action->setProperty(kHiliteProperty, on);
}

QString menuItemText(const QAction* action)
{
    return action->isSeparator() ? QString() : action->text();
}

QString menuCaption(const QAction* action)
{
    // An item text of "Open", a TAB and "Ctrl+O" yields "Open".
    return menuItemText(action).section(QLatin1Char('\t'), 0, 0);
}

bool GetMenuItemInfo(Hmenu menu, quint32 item, bool byPosition, MENUITEMINFO* info)
{
    QAction* a = menuItem(menu, item, byPosition);
    // Fields whose mask bit is not set keep what the caller had in them.
    if (!a || !info || info->cbSize != 44)
        return false;
    if (info->fMask & MIIM_ID)
        info->wID = menuItemID(a);
    if (info->fMask & MIIM_STATE)
        info->fState = menuItemState(a);
    if (info->fMask & MIIM_DATA)
        info->dwItemData = menuItemData(a);
    if (info->fMask & MIIM_SUBMENU) {
        // Only a VbMenu has a handle; a submenu that is a plain QMenu reports 0, just like an item
        // without one.
        auto* sub = qobject_cast<VbMenu*>(a->menu());
        info->hSubMenu = sub ? sub->handle() : 0;
    }
    if (info->fMask & MIIM_TYPE) {
        info->fType = menuItemType(a);
        // cch is both input and output: with cch 5, "Open" plus a shortcut text is cut to "Open"
        // and cch becomes 4. A caller reusing the structure must set cch again, or the next text
        // is cut to 3 characters.
        if (info->cch > 0) {
            // The buffer holds cch characters, the last for the terminating zero.
            const QString text = menuItemText(a).left(info->cch - 1);
            info->dwTypeData = text;
            info->cch = int(text.size());
        }
    }
    return true;
}

bool SetMenuItemInfo(Hmenu menu, quint32 item, bool byPosition, const MENUITEMINFO& info)
{
    QAction* a = menuItem(menu, item, byPosition);
    if (!a || info.cbSize != 44)
        return false;
    if (info.fMask & MIIM_ID)
        a->setProperty(kIdProperty, info.wID);
    if (info.fMask & MIIM_DATA)
        a->setProperty(kDataProperty, qulonglong(info.dwItemData));
    if (info.fMask & MIIM_STATE) {
        // A set check bit makes the item checkable; a clear one unchecks an item that already is
        // and leaves a plain item plain. All three states are written together, so bits the caller
        // leaves out are cleared.
        if (info.fState & MFS_CHECKED)
            a->setCheckable(true);
        if (a->isCheckable())
            a->setChecked((info.fState & MFS_CHECKED) != 0);
        // Both bits of MFS_GRAYED are needed to disable: fState 0x3 disables the item, 0x1 alone
        // leaves it enabled.
        a->setEnabled((info.fState & MFS_GRAYED) != MFS_GRAYED);
        a->setProperty(kHiliteProperty, (info.fState & MFS_HILITE) != 0);
    }
    if (info.fMask & MIIM_TYPE) {
        const quint32 type = info.fType & (MFT_OWNERDRAW | MFT_RADIOCHECK);
        // A null text means none was given and keeps the caption, while an empty but non-null text
        // clears it.
        if (!(type & MFT_OWNERDRAW) && !a->isSeparator() && !info.dwTypeData.isNull())
            a->setText(info.dwTypeData);
        // Written after setText, because a watched action's handler rewrites this property when
        // the text changes; the caller's flags must be the last to land.
        a->setProperty(kTypeProperty, type);
        if (type & MFT_OWNERDRAW)
            watchCaption(a);
    }
    return true;
}

WndProc SetWindowProc(Hwnd window, WndProc proc)
{
    WindowProcHolder* h = holder(window, true);
    if (!h)
        return {};
    WndProc old = h->proc;
    h->proc = std::move(proc);
    return old;
}

WndProc GetWindowProc(Hwnd window)
{
    // Reading does not create a holder; a window without one is reported as having VbWindowProc,
    // the same procedure a new holder would start with.
    if (WindowProcHolder* h = holder(window, false))
        return h->proc;
    return window ? WndProc(VbWindowProc) : WndProc();
}

intptr_t CallWindowProc(const WndProc& proc, Hwnd window, unsigned msg, uintptr_t wParam, intptr_t lParam)
{
    // An empty procedure, such as SetWindowProc returns for a null window, falls through to the
    // default processing, since calling an empty std::function would throw.
    if (!proc)
        return DefWindowProc(window, msg, wParam, lParam);
    return proc(window, msg, wParam, lParam);
}

intptr_t SendMessage(Hwnd window, unsigned msg, uintptr_t wParam, intptr_t lParam)
{
    if (!window)
        return 0;
    // A copy: the procedure may replace itself while it runs.
    const WndProc proc = GetWindowProc(window);
    return CallWindowProc(proc, window, msg, wParam, lParam);
}

intptr_t DefWindowProc(Hwnd, unsigned, uintptr_t, intptr_t)
{
    return 0;
}

intptr_t VbWindowProc(Hwnd window, unsigned msg, uintptr_t wParam, intptr_t lParam)
{
    // A non-zero high word, as in lParam 0x10000, marks the system menu and goes to the default
    // processing. An unknown handle raises nothing but still counts as handled.
    if (msg == WM_INITMENUPOPUP && HIWORD(lParam) == 0) {
        if (VbMenu* menu = VbMenu::fromHandle(wParam))
            emit menu->Click();
        return 0;
    }
    return DefWindowProc(window, msg, wParam, lParam);
}

} // namespace menukit

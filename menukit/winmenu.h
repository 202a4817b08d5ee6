#pragma once
#include "menukit/gdi.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <cstdint>
#include <functional>

namespace menukit {

// The window and menu model the kit works on: a window procedure per main window, popup
// menus with handles, and items with an identifier, type, state and item data, read and
// written with Get/SetMenuItemInfo. Popups are VbMenus (QMenu); their items are their
// visible QActions, in order.

using Hwnd = QMainWindow*;
using Hmenu = quintptr;    // 0 = no menu
using WndProc = std::function<intptr_t(Hwnd, unsigned, uintptr_t, intptr_t)>;

constexpr unsigned WM_DRAWITEM = 0x2B;
constexpr unsigned WM_MEASUREITEM = 0x2C;
constexpr unsigned WM_INITMENUPOPUP = 0x117;

constexpr quint32 ODT_MENU = 1;
constexpr quint32 ODA_DRAWENTIRE = 0x1;
constexpr quint32 ODS_SELECTED = 0x1;
constexpr quint32 ODS_GRAYED = 0x2;
constexpr quint32 ODS_DISABLED = 0x4;
constexpr quint32 ODS_CHECKED = 0x8;

constexpr quint32 MFT_STRING = 0x0;
constexpr quint32 MFT_OWNERDRAW = 0x100;
constexpr quint32 MFT_RADIOCHECK = 0x200;
constexpr quint32 MFT_SEPARATOR = 0x800;
constexpr quint32 MFS_GRAYED = 0x3;
constexpr quint32 MFS_CHECKED = 0x8;
constexpr quint32 MFS_HILITE = 0x80;
constexpr quint32 MIIM_STATE = 0x1;
constexpr quint32 MIIM_ID = 0x2;
constexpr quint32 MIIM_SUBMENU = 0x4;
constexpr quint32 MIIM_CHECKMARKS = 0x8;
constexpr quint32 MIIM_TYPE = 0x10;
constexpr quint32 MIIM_DATA = 0x20;

struct MENUITEMINFO {
    quint32 cbSize = 44;
    quint32 fMask = 0;
    quint32 fType = 0;
    quint32 fState = 0;
    quint32 wID = 0;
    Hmenu hSubMenu = 0;
    quintptr hbmpChecked = 0;
    quintptr hbmpUnchecked = 0;
    quintptr dwItemData = 0;
    QString dwTypeData;    // the text buffer
    int cch = 0;           // in: buffer size (0 = no text wanted); out: characters copied
};

struct MEASUREITEMSTRUCT {
    quint32 CtlType = 0;
    quint32 CtlID = 0;
    quint32 itemID = 0;
    quint32 itemWidth = 0;
    quint32 itemHeight = 0;
    quintptr itemData = 0;
};

struct DRAWITEMSTRUCT {
    quint32 CtlType = 0;
    quint32 CtlID = 0;
    quint32 itemID = 0;
    quint32 itemAction = 0;
    quint32 itemState = 0;
    Hmenu hwndItem = 0;      // for a menu item: the popup's handle
    Dc* hDC = nullptr;
    Rect rcItem;
    quintptr itemData = 0;
};

constexpr quint32 HIWORD(intptr_t v) { return quint32((quintptr(v) >> 16) & 0xFFFF); }

// A popup menu with a handle. Opening it sends WM_INITMENUPOPUP to its main window's
// procedure; the window's own procedure answers by raising Click, so a menu's Click runs
// when its popup opens, after whatever procedure hooked the window (the menu kit) has
// seen the opening.
class VbMenu : public QMenu {
    Q_OBJECT
public:
    explicit VbMenu(const QString& title, QWidget* parent = nullptr);
    ~VbMenu() override;
    Hmenu handle() const { return m_handle; }
    static VbMenu* fromHandle(Hmenu handle);
    // The action whose style option was made last (the item being measured or painted).
    const QAction* styledAction() const { return m_styledAction; }
    // Routes the opening of this popup (what aboutToShow does).
    void sendInitMenuPopup();
signals:
    void Click();
protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
private:
    Hmenu m_handle = 0;
    mutable const QAction* m_styledAction = nullptr;
};

// A new popup under a menu bar or as a submenu; its menu action carries the caption.
VbMenu* addMenu(QMenuBar* bar, const QString& caption);
VbMenu* addMenu(QMenu* parent, const QString& caption);

// The main window that a menu belongs to (through its parents); nullptr when none.
Hwnd windowOfMenu(const QWidget* menu);

int GetMenuItemCount(Hmenu menu);                        // -1 for an unknown handle
QAction* menuItem(Hmenu menu, quint32 item, bool byPosition);
bool GetMenuItemInfo(Hmenu menu, quint32 item, bool byPosition, MENUITEMINFO* info);
// MIIM_TYPE sets the owner-draw and radio flags (and the text of a string item when one
// is given); MIIM_DATA the item data; MIIM_STATE checked, enabled and highlighted;
// MIIM_ID the identifier. An owner-drawn item keeps its caption; setting a caption by
// code makes it a string item again (the owner-draw flag goes, as for the system's own
// string items), so a popup prepared anew shows the new caption.
bool SetMenuItemInfo(Hmenu menu, quint32 item, bool byPosition, const MENUITEMINFO& info);
// The item's command identifier, unique in the program; given on first use.
quint32 menuItemID(QAction* action);
quint32 menuItemType(const QAction* action);
quint32 menuItemState(const QAction* action);
quintptr menuItemData(const QAction* action);
// Marks the item highlighted (MFS_HILITE) or not; the style does it before a paint.
void setMenuItemHilite(QAction* action, bool on);
// The item's text as the menu holds it: the caption, and after a TAB the shortcut text.
QString menuItemText(const QAction* action);
// The caption alone (the text before its first TAB), as pictures are bound to it.
QString menuCaption(const QAction* action);

// Window procedures. A window starts with its own procedure (VbWindowProc).
WndProc SetWindowProc(Hwnd window, WndProc proc);         // returns the previous one
WndProc GetWindowProc(Hwnd window);
intptr_t CallWindowProc(const WndProc& proc, Hwnd window, unsigned msg, uintptr_t wParam, intptr_t lParam);
intptr_t SendMessage(Hwnd window, unsigned msg, uintptr_t wParam, intptr_t lParam);
// The system's default processing: nothing for the menu messages.
intptr_t DefWindowProc(Hwnd window, unsigned msg, uintptr_t wParam, intptr_t lParam);
// A form's own procedure: WM_INITMENUPOPUP of a popup (not the system menu) raises the
// popup's Click.
intptr_t VbWindowProc(Hwnd window, unsigned msg, uintptr_t wParam, intptr_t lParam);

} // namespace menukit

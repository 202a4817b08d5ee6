#pragma once
#include "menukit/cdottedbrush.h"
#include "menukit/clsimagelist.h"
#include "menukit/cmemdc.h"
#include "menukit/cncmetrics.h"
#include "menukit/winmenu.h"

#include <QFont>
#include <QHash>
#include <QPointer>
#include <memory>
#include <vector>

namespace menukit {

// One prepared item: its popup, position, the item information read at preparation, its
// texts and the widest caption and shortcut widths of its popup (+ 1 each; the shortcut
// width 0 when the popup has no shortcut text).
struct MenuItemEntry {
    Hmenu Menu = 0;
    int Position = 0;
    MENUITEMINFO Info;
    QString Caption;        // the text before its first TAB, with its "&" marks
    QString Shortcut;       // the text after it; "" without TAB
    QString Mnemonic;       // the upper-cased character after the first "&", if any
    int CaptionWidth = 0;
    int ShortcutWidth = 0;
};

// Everything the kit keeps between calls, in one object: the window it serves and how it
// hooked it, and the drawing side's surface, metrics, fonts, colours, picture bindings and
// item store. A main window's frame owns one and hands it to the kit before setting the
// kit up; a fresh object is the state at program start (unhooked, nothing initialised,
// empty store, skin 0). User-interface thread only.
struct KitState {
    // Written by the main window before it sets the kit up; the kit never writes them.
    Hwnd MenuWindow = nullptr;
    int TwipsPerPixelX = 0;
    int TwipsPerPixelY = 0;
    // The procedure HookMenus replaced; empty until the window is hooked.
    WndProc OldWindowProc;
    // Set by DetectWin95; the main window then skips InitMenuKit.
    bool IsWin95 = false;
    // The window HookMenus hooked, while it exists.
    QPointer<QMainWindow> HookedWindow;

    // MenuSkin number (see modPicMenu's kSkin constants).
    int Skin = 0;
    std::unique_ptr<cMemDC> WorkDC;
    std::unique_ptr<cNCMetrics> Metrics;
    QFont SymbolFont;
    std::unique_ptr<cDottedBrush> DottedBrush;
    quint32 SelectedTextSetting = 0;
    quint32 MenuTextSetting = 0;
    quint32 MenuBackSetting = 0;
    clsImageList* MenuImages = nullptr;
    // Caption (case-folded) to image index.
    QHash<QString, int> MenuPictures;
    std::vector<Hmenu> PreparedMenus;
    // Entry n (1-based) is MenuItemStore[n - 1]; ItemCount entries.
    std::vector<MenuItemEntry> MenuItemStore;
    int ItemCount = 0;
    int LineHeight = 0;
};

// The state the kit works on: the one handed over last, else the kit's own.
KitState& kitState();
// Hands the kit a state that its owner keeps alive until it hands over another or
// nullptr (the kit's own state then serves again).
void useKitState(KitState* state);

} // namespace menukit

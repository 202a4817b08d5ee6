#pragma once
#include "menukit/kitstate.h"

#include <QFont>
#include <QHash>
#include <memory>
#include <vector>

// The kit's drawing side: the picture bindings, the item store with measuring, and the
// painter with its four skins, working on the kit's state (kitState()). User-interface
// thread only.
namespace menukit::modPicMenu {

// MenuSkin numbers.
constexpr int kSkinStandard = 0;
constexpr int kSkinGradient = 1;
constexpr int kSkinOfficeXP = 2;
constexpr int kSkinButton = 3;

// Creates the metrics, the working surface (screen width in pixels x 24), the symbol
// font and the dotted brush; all colour settings become -1 (system colours).
void InitMenuKit();
void SetSkin(int skin);
void SetImageList(clsImageList* list);
void ClearMenuPictures();
// Forgets which popups were prepared; the item store stays.
void ResetMenuCache();
// Binds a caption (any letter case) to an image index, replacing the caption's binding;
// -1 removes it.
void SetMenuPicture(const QString& caption, int index);
// The image bound to a caption; -1 when none.
int PictureOf(const QString& caption);

// Makes every item of the popup owner-drawn and stores it, measuring the widest caption,
// widest shortcut and the line height; once until ResetMenuCache.
void PrepareMenu(Hmenu menu);
bool IsMenuPrepared(Hmenu menu);
int AddMenuItem(Hmenu menu, int position, const MENUITEMINFO& info);
void StoreMenuItem(int n, Hmenu menu, int position, const MENUITEMINFO& info);
int FindItemByID(quint32 id);
// Entry n, or nullptr when n is not in 1 .. ItemCount.
const MenuItemEntry* Entry(int n);

// WM_MEASUREITEM: lParam points to a MEASUREITEMSTRUCT. A menu item measures its popup's
// widest caption + 30 (+ widest shortcut + 38 when the popup has shortcut texts) by
// LineHeight + 6 (8 for a separator). An item missing from the store measures 30 by
// LineHeight + 6 and leaves the store as it is.
intptr_t MeasureMenuItem(uintptr_t wParam, intptr_t lParam);
intptr_t MeasureMenuItem(MEASUREITEMSTRUCT& item);
// WM_DRAWITEM: lParam points to a DRAWITEMSTRUCT whose hDC is the target context. The
// item is composed on the working surface in the current skin and copied in one block,
// one pixel wider and higher than the item. An item whose data names no store entry is
// painted without caption; without a surface nothing is painted.
intptr_t PaintMenuItem(uintptr_t wParam, intptr_t lParam);
intptr_t PaintMenuItem(const DRAWITEMSTRUCT& item);

// Draws one text in the context's current colour, or embossed when disabled (highlight
// shade one pixel right and down, then shadow shade; the shadow stays selected).
void DrawMenuText(Dc& dc, const QString& text, const Rect& rect, unsigned format, bool disabled);
// Column by column from the right (row by row from the bottom when vertical); the last
// column or row is exactly b; channels rounded half to even. Span 0 paints nothing.
void FillGradient(Dc& dc, const Rect& rect, ColorRef a, ColorRef b, bool vertical);
ColorRef TranslateColor(quint32 oleColor, quintptr palette = 0);
QFont MenuFont();
QFont MenuFontHandle();
QFont SymbolFontHandle();
quint32 SelectedTextColor();
quint32 MenuTextColor();
quint32 MenuBackColor();

// The colour of a submenu arrow drawn beside an item in the current skin.
ColorRef ArrowColor(bool selected, bool disabled);

} // namespace menukit::modPicMenu

namespace menukit {
// Back to the state at program start: unhooked, nothing initialised, empty store, skin 0
// (a fresh program; tests).
void ResetKitState();
}

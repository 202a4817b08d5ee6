/*
 * Prepares, measures and paints owner-drawn popup items in the chosen skin, working from the
 * shared kit state. PrepareMenu copies a popup's items into the item store, marks them owner-drawn
 * and records the widest texts. MeasureMenuItem then finds an entry by item ID, while
 * PaintMenuItem uses the 1-based entry number kept in the item's data. Painting goes to an
 * off-screen surface that is copied to the target in one step. InitMenuKit must run before the
 * first popup opens, since without its working surface no text is measured and no item painted.
 */
#include "menukit/modpicmenu.h"


#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace menukit::modPicMenu {

namespace {

// Marks a colour setting as unset; the colour getters then answer with a system colour index.
constexpr quint32 kUseSystemColor = 0xFFFFFFFFu;

QString bindingKey(const QString& caption)
{
    // Folding at binding and at lookup makes "&Open" and "&OPEN" one key. The "&" marks stay in
    // it, so "Open" is a different caption.
    return caption.toCaseFolded();
}

ColorRef sys(int index)
{
    return TranslateColor(kSystemColorFlag | quint32(index));
}

int screenWidthTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int px = screen ? screen->geometry().width() : 800;
    // Twips at 15 per pixel: 1920 pixels give 28800, which InitMenuKit divides by the window's own
    // scale.
    return px * 15;
}

} // namespace

void InitMenuKit()
{
    KitState& kit = kitState();
    kit.Metrics = std::make_unique<cNCMetrics>();
    kit.Metrics->GetMetrics();
    kit.WorkDC = std::make_unique<cMemDC>();
    // A scale of zero has to be skipped to avoid dividing by it; PaintMenuItem sizes the surface
    // for each item anyway.
    if (kit.TwipsPerPixelY != 0)
        kit.WorkDC->setWidth(screenWidthTwips() / kit.TwipsPerPixelY);
    kit.WorkDC->setHeight(24);
    kit.SelectedTextSetting = kUseSystemColor;
    kit.MenuTextSetting = kUseSystemColor;
    kit.MenuBackSetting = kUseSystemColor;
    kit.SymbolFont = QFont(QStringLiteral("Marlett"));
    // Needs the metrics made above. A font sized in pixels reports -1 points and leaves the symbol
    // font at its default size; 10 points give 12.
    const double menuPoints = MenuFont().pointSizeF();
    if (menuPoints > 0)
        kit.SymbolFont.setPointSizeF(menuPoints * 1.2);
    kit.DottedBrush = std::make_unique<cDottedBrush>();
    kit.DottedBrush->Create();
}

void SetSkin(int skin)
{
    kitState().Skin = skin;
}

void SetImageList(clsImageList* list)
{
    // Only the pointer is kept, so the list must outlive the painting that uses it.
    kitState().MenuImages = list;
}

void ClearMenuPictures()
{
    kitState().MenuPictures = QHash<QString, int>();
}

void ResetMenuCache()
{
    // The item store stays, because its entry numbers live on in the data of items already
    // owner-drawn.
    kitState().PreparedMenus.clear();
}

void SetMenuPicture(const QString& caption, int index)
{
    KitState& kit = kitState();
    kit.MenuPictures.remove(bindingKey(caption));
    // An index of -1 only removes the binding, which matches PictureOf answering -1 for an unbound
    // caption.
    if (index != -1)
        kit.MenuPictures.insert(bindingKey(caption), index);
}

int PictureOf(const QString& caption)
{
    return kitState().MenuPictures.value(bindingKey(caption), -1);
}

// More than a test: an unknown popup is recorded on the spot, so the first call answers false and
// later ones true until ResetMenuCache.
bool IsMenuPrepared(Hmenu menu)
{
    KitState& kit = kitState();
    for (Hmenu h : kit.PreparedMenus)
        if (h == menu)
            return true;
    kit.PreparedMenus.push_back(menu);
    return false;
}

int AddMenuItem(Hmenu menu, int position, const MENUITEMINFO& info)
{
    KitState& kit = kitState();
    // The count rises before the entry is written because StoreMenuItem rejects numbers above
    // ItemCount.
    ++kit.ItemCount;
    kit.MenuItemStore.resize(size_t(kit.ItemCount));
    StoreMenuItem(kit.ItemCount, menu, position, info);
    return kit.ItemCount;
}

void StoreMenuItem(int n, Hmenu menu, int position, const MENUITEMINFO& info)
{
    KitState& kit = kitState();
    if (n < 1 || n > kit.ItemCount)
        return;
    MenuItemEntry& e = kit.MenuItemStore[size_t(n - 1)];
    e.Menu = menu;
    e.Position = position;
    e.Info = info;
    const QString text = info.cch > 0 ? info.dwTypeData.left(info.cch) : QString();
    // "&Open", a TAB and "Ctrl+O" split into caption "&Open" and shortcut "Ctrl+O", with mnemonic
    // "O". Only the first TAB splits; a later one stays in the shortcut.
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    e.Caption = tab >= 0 ? text.left(tab) : text;
    e.Shortcut = tab >= 0 ? text.mid(tab + 1) : QString();
    e.Mnemonic.clear();
    const qsizetype amp = e.Caption.indexOf(QLatin1Char('&'));
    // An "&" at the very end has no character after it and gives no mnemonic.
    if (amp >= 0 && amp < e.Caption.size() - 1)
        e.Mnemonic = e.Caption.mid(amp + 1, 1).toUpper();
}

// Gives the number of the first entry with this ID, or 0, which Entry turns into nullptr.
int FindItemByID(quint32 id)
{
    KitState& kit = kitState();
    for (int n = 1; n <= kit.ItemCount; ++n)
        if (kit.MenuItemStore[size_t(n - 1)].Info.wID == id)
            return n;
    return 0;
}

// The pointer leads into a vector that AddMenuItem resizes, so it must not be kept while a popup
// is prepared.
const MenuItemEntry* Entry(int n)
{
    KitState& kit = kitState();
    if (n < 1 || n > kit.ItemCount)
        return nullptr;
    return &kit.MenuItemStore[size_t(n - 1)];
}

void PrepareMenu(Hmenu menu)
{
    KitState& kit = kitState();
    if (IsMenuPrepared(menu))
        return;
    // Without a surface the items are still stored and marked owner-drawn, but their text widths
    // stay 0.
    Dc* dc = kit.WorkDC ? kit.WorkDC->hdc() : nullptr;
    QFont kept;
    if (dc)
        kept = dc->selectFont(MenuFontHandle());
    int widestCaption = 0;
    int widestShortcut = 0;
    Rect measure;
    const int count = GetMenuItemCount(menu);
    for (int pos = 0; pos < count; ++pos) {
        MENUITEMINFO info;
        info.fMask = MIIM_ID | MIIM_TYPE | MIIM_DATA;
        info.cch = 128;
        GetMenuItemInfo(menu, quint32(pos), true, &info);
        const int n = AddMenuItem(menu, pos, info);
        // An item that is already owner-drawn keeps its data, and with it the entry number it was
        // given earlier.
        if (!(info.fType & MFT_OWNERDRAW)) {
            MENUITEMINFO set;
            set.fMask = MIIM_TYPE | MIIM_DATA;
            set.fType = info.fType | MFT_OWNERDRAW;
            set.dwItemData = quintptr(n);
            SetMenuItemInfo(menu, quint32(pos), true, set);
        }
        if (!dc)
            continue;
        const MenuItemEntry& e = kit.MenuItemStore[size_t(n - 1)];
        DrawText(*dc, e.Caption, measure, DT_CALCRECT | DT_SINGLELINE);
        widestCaption = qMax(widestCaption, measure.right - measure.left + 1);
        if (!e.Shortcut.isEmpty()) {
            DrawText(*dc, e.Shortcut, measure, DT_CALCRECT | DT_SINGLELINE);
            widestShortcut = qMax(widestShortcut, measure.right - measure.left + 1);
        }
        // Shared by the whole kit, not kept per popup. A 15-pixel text line gives 17 here, and
        // MeasureMenuItem makes an item 23 high from it.
        kit.LineHeight = measure.bottom - measure.top + 2;
    }
    // The widest texts are known only after the loop. Entries from an earlier preparation of this
    // popup are updated too, since items may still refer to them.
    for (MenuItemEntry& e : kit.MenuItemStore) {
        if (e.Menu == menu) {
            e.CaptionWidth = widestCaption;
            e.ShortcutWidth = widestShortcut;
        }
    }
    if (dc)
        dc->selectFont(kept);
}

intptr_t MeasureMenuItem(uintptr_t wParam, intptr_t lParam)
{
    KitState& kit = kitState();
    auto* passed = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    if (!passed)
        return 0;
    // Works on a copy that is written back only for menu items, so other controls reach
    // DefWindowProc unchanged.
    MEASUREITEMSTRUCT item = *passed;
    if (item.CtlType != ODT_MENU)
        return DefWindowProc(kit.MenuWindow, WM_MEASUREITEM, wParam, lParam);
    const MenuItemEntry* e = Entry(FindItemByID(item.itemID));
    const int captionWidth = e ? e->CaptionWidth : 0;
    // A caption width of 81 gives 111. With a shortcut width of 41 it becomes 81 + 41 + 38 = 160;
    // the 8 extra pixels are the gap PaintMenuItem leaves before the shortcut.
    item.itemWidth = quint32(captionWidth + 30);
    if (e && e->ShortcutWidth > 0)
        item.itemWidth = quint32(captionWidth + e->ShortcutWidth + 38);
    if (e && (e->Info.fType & MFT_SEPARATOR))
        item.itemHeight = 8;
    else
        item.itemHeight = quint32(kit.LineHeight + 6);
    *passed = item;
    return 0;
}

// Takes the same path as the window message, so the measured size is written back into the
// caller's structure.
intptr_t MeasureMenuItem(MEASUREITEMSTRUCT& item)
{
    return MeasureMenuItem(0, reinterpret_cast<intptr_t>(&item));
}

intptr_t PaintMenuItem(const DRAWITEMSTRUCT& item)
{
    return PaintMenuItem(0, reinterpret_cast<intptr_t>(&item));
}

// Layers go down in a fixed order: background, highlight, picture column, mark or picture, text,
// and last the Button skin's edge. Later layers may cover earlier ones, so reordering them changes
// the look.
intptr_t PaintMenuItem(uintptr_t wParam, intptr_t lParam)
{
    KitState& kit = kitState();
    const auto* passed = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (!passed)
        return 0;
    const DRAWITEMSTRUCT d = *passed;
    if (d.CtlType != ODT_MENU)
        return DefWindowProc(kit.MenuWindow, WM_DRAWITEM, wParam, lParam);
    if (!kit.WorkDC || !d.hDC)
        return 0;
    const int w = d.rcItem.right - d.rcItem.left;
    const int h = d.rcItem.bottom - d.rcItem.top;
    // The item is drawn as finely as the menu is shown.
    if (const QPaintDevice* target = d.hDC->device())
        kit.WorkDC->setDevicePixelRatio(target->devicePixelRatio());
    // One pixel larger each way than the item, to match the w + 1 by h + 1 copy at the end.
    kit.WorkDC->setWidth(w + 1);
    kit.WorkDC->setHeight(h + 1);
    Dc* dc = kit.WorkDC->hdc();
    if (!dc)
        return 0;
    // The working context outlives this call, so its former font is kept and selected again before
    // the copy.
    const QFont f0 = dc->selectFont(MenuFontHandle());
    const ColorRef back = TranslateColor(MenuBackColor());
    FillSolid(*dc, {0, 0, kit.WorkDC->Width(), kit.WorkDC->Height()}, back);
    dc->setBkMode(TRANSPARENT);

    MENUITEMINFO info;
    info.fMask = MIIM_STATE | MIIM_TYPE | MIIM_DATA;
    GetMenuItemInfo(d.hwndItem, d.itemID, false, &info);
    // The entry number stored by PrepareMenu. For a number outside the store Entry answers
    // nullptr, and neither caption nor picture is drawn.
    const int n = int(info.dwItemData);
    const ColorRef white = RGB(255, 255, 255);
    const ColorRef xpColumn = RGB(219, 216, 209);

    if (kit.Skin == kSkinOfficeXP)
        FillSolid(*dc, {0, -1, w, h + 1}, white);

    if (info.fType & MFT_SEPARATOR) {
        // For the 8-pixel separator t is 1 + 5 / 2 = 3 in whole numbers, so the etched line takes
        // rows 3 and 4.
        const int t = 1 + (h - 3) / 2;
        if (kit.Skin == kSkinOfficeXP) {
            // An outline one row high collapses to a single line, starting right of the 25-pixel
            // column.
            DrawOutline(*dc, {33, t, w, t + 1}, RGB(197, 192, 205));
            FillSolid(*dc, {0, -1, 25, h + 2}, xpColumn);
        } else {
            DrawEdge(*dc, {12, t, w - 12, t + 2}, BDR_SUNKENOUTER, BF_TOP | BF_BOTTOM);
        }
    } else {
        const bool radio = (info.fType & MFT_RADIOCHECK) != 0;
        const bool disabled = (info.fState & MFS_GRAYED) == MFS_GRAYED;
        const bool checked = (info.fState & MFS_CHECKED) != 0;
        const bool highlighted = (info.fState & MFS_HILITE) != 0;
        // A grayed item can be selected, but it gets no highlight fill or raised edge.
        const bool lit = highlighted && !disabled;
        const MenuItemEntry* e = Entry(n);
        const int pic = e ? PictureOf(e->Caption) : -1;
        // With a mark or picture the highlight leaves a square cell free at the left: at height 23
        // it starts at column 23, otherwise at 0.
        const int x0 = (checked || pic >= 0) ? h : 0;
        const ColorRef highlight = sys(COLOR_HIGHLIGHT);

        if (lit) {
            switch (kit.Skin) {
            case kSkinStandard:
                FillSolid(*dc, {x0, 1, w, h}, highlight);
                break;
            case kSkinGradient:
                FillSolid(*dc, {x0, 1, x0 + h, h}, highlight);
                // Without a mark or picture the solid block fills the first h columns and the fade
                // runs on from there into the background colour.
                FillGradient(*dc, {h, 1, w, h}, highlight, back, false);
                break;
            case kSkinOfficeXP:
                FillSolid(*dc, {x0, 1, w, h}, white);
                break;
            default:
                break;
            }
        }
        if (kit.Skin == kSkinOfficeXP) {
            // Laid after the highlight, whose white fill can reach into these 25 columns; a lit
            // item then covers both with its own frame and fill.
            FillSolid(*dc, {0, -1, 25, h + 2}, xpColumn);
            if (lit) {
                DrawOutline(*dc, {0, 0, w, h}, RGB(4, 62, 108));
                FillSolid(*dc, {1, 1, w - 1, h - 1}, RGB(175, 192, 205));
            }
        }

        if (disabled)
            dc->setTextColor(sys(COLOR_3DHILIGHT));
        else if (highlighted)
            dc->setTextColor(kit.Skin == kSkinOfficeXP ? RGB(0, 0, 0) : TranslateColor(SelectedTextColor()));
        else
            dc->setTextColor(TranslateColor(MenuTextColor()));

        const Rect r{0, 1, w, h};
        Rect box = kit.Skin == kSkinButton ? Rect{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2}
                                       : Rect{r.left + 1, r.top, r.right, r.bottom};
        // Makes the box nearly square whatever the item's width. At height 23 outside the Button
        // skin, left and top are 1 and bottom is 23, so right is 1 + 23 - 2 = 22.
        box.right = box.left + (box.bottom - box.top + 1) - 2;

        auto drawPicture = [&](int px, int py) {
            if (!kit.MenuImages || kit.TwipsPerPixelX == 0 || kit.TwipsPerPixelY == 0)
                return;
            // The position is divided as twips. At 15 per pixel, px 12 gives 27 / 15 = 1.8,
            // rounded to 2, so each 15 added to px or py below moves the picture one pixel.
            const int x = int(std::nearbyint(double(px + 15) / kit.TwipsPerPixelX));
            const int y = int(std::nearbyint(double(py + 15) / kit.TwipsPerPixelY));
            if (disabled)
                kit.MenuImages->DrawItemDisabled(pic, *dc, x, y, clsImageList::ILD_TRANSPARENT);
            else
                kit.MenuImages->DrawItem(pic, *dc, x, y, clsImageList::ILD_TRANSPARENT);
        };
        int px = box.left + (box.right - box.left + 1) / 2;
        int py = box.top + (box.bottom - box.top + 1) / 2;

        if (checked) {
            // A highlighted mark keeps the highlight as its ground. Otherwise the dotted pattern
            // goes under it, and the background mode and text colour are set anew afterwards.
            if (!highlighted) {
                dc->setBkMode(OPAQUE);
                if (kit.DottedBrush)
                    kit.DottedBrush->Rectangle(*dc, box.left, box.top, box.right - box.left, box.bottom - box.top, 1,
                                           PATCOPY, true, MenuBackColor(), kSystemColorFlag | COLOR_3DHILIGHT);
                dc->setBkMode(TRANSPARENT);
                dc->setTextColor(disabled ? sys(COLOR_3DHILIGHT) : TranslateColor(MenuTextColor()));
            }
            DrawEdge(*dc, box, BDR_SUNKENOUTER, BF_RECT);
            if (pic == -1) {
                dc->selectFont(f0);
                const QFont keptFont = dc->selectFont(SymbolFontHandle());
                if (highlighted && kit.Skin != kSkinOfficeXP)
                    dc->setTextColor(TranslateColor(MenuTextColor()));
                DrawMenuText(*dc, radio ? QStringLiteral("h") : QStringLiteral("b"), box,
                             DT_SINGLELINE | DT_VCENTER | DT_CENTER, disabled);
                // The font put back here is f0, so the menu font has to be selected once more for
                // the caption below.
                dc->selectFont(keptFont);
                dc->selectFont(MenuFontHandle());
            } else {
                if (kit.Skin == kSkinOfficeXP)
                    px += highlighted ? 15 : 30;
                drawPicture(px, py);
            }
        } else if (pic >= 0) {
            if (lit && (kit.Skin == kSkinStandard || kit.Skin == kSkinGradient))
                DrawEdge(*dc, box, BDR_RAISEDINNER, BF_RECT);
            if (kit.Skin == kSkinButton)
                px += 2;
            // At 15 twips per pixel this is two pixels right and one down, against one right for a
            // highlighted OfficeXP picture, which so seems to lift up and left under the
            // selection.
            if ((kit.Skin == kSkinOfficeXP && !highlighted) || disabled) {
                px += 30;
                py += 15;
            } else if (kit.Skin == kSkinOfficeXP) {
                px += 15;
            }
            drawPicture(px, py);
        }

        Rect c = r;
        // At height 23 the text starts at column 25, or at 33 in the OfficeXP skin, in line with
        // that skin's separator.
        c.left = kit.Skin == kSkinOfficeXP ? h + 10 : h + 2;
        if (e) {
            DrawMenuText(*dc, e->Caption, c, DT_SINGLELINE | DT_VCENTER, disabled);
            if (!e->Shortcut.isEmpty()) {
                // CaptionWidth is the widest of the popup, not this item's own, so the shortcuts
                // of its items line up in one column.
                c.left += e->CaptionWidth + 8;
                DrawMenuText(*dc, e->Shortcut, c, DT_SINGLELINE | DT_VCENTER, disabled);
            }
        }
        if (kit.Skin == kSkinButton && lit)
            DrawEdge(*dc, {2, 1, w - 2, h}, BDR_RAISEDINNER, BF_RECT);
    }

    dc->selectFont(f0);
    const QImage& surface = kit.WorkDC->surface();
    BitBlt(*d.hDC, d.rcItem.left, d.rcItem.top, w + 1, h + 1, surface, 0, 0, SRCCOPY);
    return 0;
}

void DrawMenuText(Dc& dc, const QString& text, const Rect& rect, unsigned format, bool disabled)
{
    Rect r = rect;
    // Disabled text is drawn twice, a light copy one pixel right and down and then a shadow copy
    // over it, which looks engraved. The context is left with the shadow colour.
    if (disabled) {
        dc.setTextColor(sys(COLOR_3DHILIGHT));
        r = {r.left + 1, r.top + 1, r.right + 1, r.bottom + 1};
        DrawText(dc, text, r, format);
        dc.setTextColor(sys(COLOR_BTNSHADOW));
        r = rect;
        DrawText(dc, text, r, format);
    } else {
        DrawText(dc, text, r, format);
    }
}

void FillGradient(Dc& dc, const Rect& rect, ColorRef a, ColorRef b, bool vertical)
{
    const int span = vertical ? rect.bottom - rect.top : rect.right - rect.left;
    // Besides skipping empty rectangles, this keeps the divisions by span below from dividing by
    // zero.
    if (span <= 0)
        return;
    auto channel = [](ColorRef c, int shift) { return double((c >> shift) & 0xFF); };
    auto mix = [&](double f) {
        int parts[3];
        for (int i = 0; i < 3; ++i)
            parts[i] = int(std::nearbyint(channel(a, 8 * i) * (1.0 - f) + channel(b, 8 * i) * f));
        return RGB(parts[0], parts[1], parts[2]);
    };
    if (vertical) {
        for (int y = rect.bottom - 1; y >= rect.top; --y)
            FillSolid(dc, {rect.left, y, rect.right, y + 1}, mix(double(y - rect.top + 1) / span));
    } else {
        // The weight of b runs from 1 / span to 1, so the last column is exactly b and the first
        // already differs a little from a. A span of 4 gives 0.25, 0.5, 0.75 and 1.
        for (int x = rect.right - 1; x >= rect.left; --x)
            FillSolid(dc, {x, rect.top, x + 1, rect.bottom}, mix(double(x - rect.left + 1) / span));
    }
}

ColorRef TranslateColor(quint32 oleColor, quintptr palette)
{
    return OleTranslateColor(oleColor, palette);
}

QFont MenuFont()
{
    KitState& kit = kitState();
    const Dc display;
    if (kit.Metrics)
        return kit.Metrics->Font(display, 4);
    // Before InitMenuKit there are no metrics, so a default font stands in.
    QFont empty;
    unsmoothed(empty);
    return empty;
}

QFont MenuFontHandle()
{
    return MenuFont();
}

QFont SymbolFontHandle()
{
    return kitState().SymbolFont;
}

// Like the two getters after it, this answers an OLE colour that may be a system index, so it must
// pass through TranslateColor before drawing.
quint32 SelectedTextColor()
{
    KitState& kit = kitState();
    return kit.SelectedTextSetting != kUseSystemColor ? kit.SelectedTextSetting : kSystemColorFlag | COLOR_HIGHLIGHTTEXT;
}

quint32 MenuTextColor()
{
    KitState& kit = kitState();
    return kit.MenuTextSetting != kUseSystemColor ? kit.MenuTextSetting : kSystemColorFlag | COLOR_MENUTEXT;
}

quint32 MenuBackColor()
{
    KitState& kit = kitState();
    return kit.MenuBackSetting != kUseSystemColor ? kit.MenuBackSetting : kSystemColorFlag | COLOR_MENU;
}

// Follows the order used for item text, with disabled before selected, so the arrow that MenuStyle
// adds matches the caption beside it.
ColorRef ArrowColor(bool selected, bool disabled)
{
    if (disabled)
        return sys(COLOR_BTNSHADOW);
    if (selected)
        return kitState().Skin == kSkinOfficeXP ? RGB(0, 0, 0) : TranslateColor(SelectedTextColor());
    return TranslateColor(MenuTextColor());
}

} // namespace menukit::modPicMenu

/*
 * Connects the menu drawing to one main window by swapping its window procedure and the style of
 * its popups. HookMenus keeps the replaced procedure in the shared state, MenuWndProc forwards to
 * it and UnhookMenus puts it back, so the same state must be in use throughout. A popup's opening
 * message prepares its items, so that the later measure and paint messages find their entries.
 */
#include "menukit/modmain.h"

#include "menukit/menustyle.h"
#include "menukit/modpicmenu.h"
#include "menukit/system.h"

#include <QApplication>
#include <algorithm>

namespace menukit::modMain {

namespace {

void styleMenus(Hwnd window, QStyle* style)
{
    if (!window)
        return;
    // The search is recursive, so nested popups are covered too. A null style means the
    // application's own, which is why the comparison swaps it in.
    for (VbMenu* menu : window->findChildren<VbMenu*>())
        if (menu->style() != (style ? style : QApplication::style()))
            menu->setStyle(style);
}

} // namespace

void DetectWin95()
{
    QVariant value = QString();
    ReadRegistryValue(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion"),
                      QStringLiteral("Version"), value);
    if (value.typeId() == QMetaType::QString && value.toString() == QLatin1String("Windows 95"))
        kitState().IsWin95 = true;
}

bool ReadRegistryValue(quint32 root, const QString& subKey, const QString& valueName, QVariant& value)
{
    QVariant read;
    quint32 type = 0;
    if (!queryRegistryValue(root, subKey, valueName, &read, &type))
        return false;
    if (type == REG_SZ) {
        // The text up to its terminating zero.
        QString text = read.toString();
        const qsizetype zero = text.indexOf(QChar(0));
        value = zero >= 0 ? text.left(zero) : text;
    } else if (type == REG_DWORD) {
        value = read.toInt();
    }
    return true;
}

bool IsHooked()
{
    return !kitState().HookedWindow.isNull();
}

void HookMenus()
{
    KitState& kit = kitState();
    if (!kit.MenuWindow || IsHooked())
        return;
    kit.OldWindowProc = SetWindowProc(kit.MenuWindow, MenuWndProc);
    kit.HookedWindow = kit.MenuWindow;
    if (!kit.IsWin95)
        styleMenus(kit.MenuWindow, MenuStyle::instance());
}

void UnhookMenus()
{
    KitState& kit = kitState();
    // The surface is released even when nothing is hooked, since InitMenuKit can create it without
    // HookMenus.
    if (kit.WorkDC)
        kit.WorkDC->DestroySurface();
    if (!IsHooked())
        return;
    Hwnd window = kit.HookedWindow;
    SetWindowProc(window, kit.OldWindowProc);
    styleMenus(window, nullptr);
    kit.HookedWindow.clear();
}

intptr_t MenuWndProc(Hwnd window, unsigned msg, uintptr_t wParam, intptr_t lParam)
{
    switch (msg) {
    case WM_INITMENUPOPUP:
        if (kitState().IsWin95)
            return 0;
        if (HIWORD(lParam) == 0) {
            if (VbMenu* menu = VbMenu::fromHandle(wParam)) {
                if (menu->style() != MenuStyle::instance())
                    menu->setStyle(MenuStyle::instance());
                const auto& prepared = kitState().PreparedMenus;
                // Asked before PrepareMenu, which records the handle itself; asked afterwards, no
                // popup would look fresh.
                const bool fresh = std::find(prepared.begin(), prepared.end(), wParam) == prepared.end();
                modPicMenu::PrepareMenu(wParam);
                if (fresh) {
                    // The items changed type and size: the popup measures them again.
                    QEvent changed(QEvent::StyleChange);
                    QCoreApplication::sendEvent(menu, &changed);
                }
            }
        }
        // Forwarded after the preparation, so the window's own handling of the opening meets items
        // that are already stored.
        return CallWindowProc(kitState().OldWindowProc, window, msg, wParam, lParam);
    case WM_MEASUREITEM:
        return kitState().IsWin95 ? 0 : modPicMenu::MeasureMenuItem(wParam, lParam);
    case WM_DRAWITEM:
        if (!kitState().IsWin95)
            modPicMenu::PaintMenuItem(wParam, lParam);
        return 0;
    default:
        return CallWindowProc(kitState().OldWindowProc, window, msg, wParam, lParam);
    }
}

} // namespace menukit::modMain

namespace menukit {

void ResetKitState()
{
    // Unhooking comes first because the assignment drops the saved procedure and window that it
    // needs.
    modMain::UnhookMenus();
    kitState() = KitState();
}

} // namespace menukit

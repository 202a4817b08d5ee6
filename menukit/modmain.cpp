#include "menukit/modmain.h"

#include "menukit/menustyle.h"
#include "menukit/modpicmenu.h"
#include "menukit/system.h"

#include <QApplication>
#include <QPointer>
#include <algorithm>

namespace menukit::modMain {

Hwnd MenuWindow = nullptr;
int TwipsPerPixelX = 0;
int TwipsPerPixelY = 0;
WndProc OldWindowProc;
bool IsWin95 = false;

namespace {

QPointer<QMainWindow> g_hookedWindow;

void styleMenus(Hwnd window, QStyle* style)
{
    if (!window)
        return;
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
        IsWin95 = true;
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
    return !g_hookedWindow.isNull();
}

void HookMenus()
{
    if (!MenuWindow || IsHooked())
        return;
    OldWindowProc = SetWindowProc(MenuWindow, MenuWndProc);
    g_hookedWindow = MenuWindow;
    if (!IsWin95)
        styleMenus(MenuWindow, MenuStyle::instance());
}

void UnhookMenus()
{
    if (modPicMenu::WorkDC)
        modPicMenu::WorkDC->DestroySurface();
    if (!IsHooked())
        return;
    Hwnd window = g_hookedWindow;
    SetWindowProc(window, OldWindowProc);
    styleMenus(window, nullptr);
    g_hookedWindow.clear();
}

intptr_t MenuWndProc(Hwnd window, unsigned msg, uintptr_t wParam, intptr_t lParam)
{
    switch (msg) {
    case WM_INITMENUPOPUP:
        if (IsWin95)
            return 0;
        if (HIWORD(lParam) == 0) {
            if (VbMenu* menu = VbMenu::fromHandle(wParam)) {
                if (menu->style() != MenuStyle::instance())
                    menu->setStyle(MenuStyle::instance());
                const auto& prepared = modPicMenu::PreparedMenus;
                const bool fresh = std::find(prepared.begin(), prepared.end(), wParam) == prepared.end();
                modPicMenu::PrepareMenu(wParam);
                if (fresh) {
                    // The items changed type and size: the popup measures them again.
                    QEvent changed(QEvent::StyleChange);
                    QCoreApplication::sendEvent(menu, &changed);
                }
            }
        }
        return CallWindowProc(OldWindowProc, window, msg, wParam, lParam);
    case WM_MEASUREITEM:
        return IsWin95 ? 0 : modPicMenu::MeasureMenuItem(wParam, lParam);
    case WM_DRAWITEM:
        if (!IsWin95)
            modPicMenu::PaintMenuItem(wParam, lParam);
        return 0;
    default:
        return CallWindowProc(OldWindowProc, window, msg, wParam, lParam);
    }
}

} // namespace menukit::modMain

namespace menukit {

void ResetKitState()
{
    modMain::UnhookMenus();
    modMain::MenuWindow = nullptr;
    modMain::TwipsPerPixelX = 0;
    modMain::TwipsPerPixelY = 0;
    modMain::OldWindowProc = {};
    modMain::IsWin95 = false;
    namespace pm = modPicMenu;
    pm::Skin = pm::kSkinStandard;
    pm::WorkDC.reset();
    pm::Metrics.reset();
    pm::SymbolFont = QFont();
    pm::DottedBrush.reset();
    pm::SelectedTextSetting = pm::MenuTextSetting = pm::MenuBackSetting = 0;
    pm::MenuImages = nullptr;
    pm::MenuPictures.clear();
    pm::PreparedMenus.clear();
    pm::MenuItemStore.clear();
    pm::ItemCount = 0;
    pm::LineHeight = 0;
}

} // namespace menukit

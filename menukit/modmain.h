#pragma once
#include "menukit/kitstate.h"

#include <QVariant>

// The kit's window side: the Windows 95 test, hooking the main window's procedure and the
// procedure that routes the three menu messages to the painter. One main window at a time
// uses the kit; its state is the kit's state (kitState()), on the user-interface thread.
namespace menukit::modMain {

// Sets IsWin95 when the registry value "Version" under
// HKLM\Software\Microsoft\Windows\CurrentVersion is the text "Windows 95" (letter case
// counts). A missing value or one of another type leaves the flag as it is.
void DetectWin95();
// Reads a text (REG_SZ) or 32-bit number (REG_DWORD) value; a value of another type
// leaves `value` unchanged and still counts as read. False when the key or value is
// missing.
bool ReadRegistryValue(quint32 root, const QString& subKey, const QString& valueName, QVariant& value);
// Puts MenuWndProc in place of MenuWindow's procedure and keeps the old one; the window's
// popups take the kit's menu style. A second call while hooked does nothing.
void HookMenus();
// Releases the kit's working surface and, when the kit hooked the window, gives the
// window its old procedure and its popups their own style back. Harmless when repeated.
void UnhookMenus();
bool IsHooked();
// The kit's window procedure: prepares a popup that opens (not the system menu) and then
// passes the opening on; answers WM_MEASUREITEM and WM_DRAWITEM itself; passes every other
// message on. On Windows 95 it answers the three menu messages with 0 and passes none on.
intptr_t MenuWndProc(Hwnd window, unsigned msg, uintptr_t wParam, intptr_t lParam);

} // namespace menukit::modMain

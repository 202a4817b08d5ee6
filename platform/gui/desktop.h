#pragma once
#include <QtGlobal>

class QWidget;

namespace platform {

// What an X11 window manager is told about a top-level window (the Motif window-manager
// hints): the functions it may offer and the decorations it may draw.
struct WindowManagerHints {
    enum : quint32 { Functions = 1, Decorations = 2 };
    enum Function : quint32 { Resize = 2, Move = 4, Minimise = 8, Maximise = 16, Close = 32 };
    enum Decoration : quint32 { Border = 2, ResizeHandle = 4, Title = 8, Menu = 16, MinimiseButton = 32, MaximiseButton = 64 };
    quint32 flags = Functions | Decorations;
    quint32 functions = 0;
    quint32 decorations = 0;
};

// The hints for what a window can do: a window of fixed size neither resizes nor maximises,
// a window whose Close item was removed (removeCloseMenu) cannot be closed from its frame,
// and only the buttons of its window flags are drawn.
WindowManagerHints windowManagerHints(const QWidget* window);

// Follows the desktop's conventions for every window of the program from now on: as a
// top-level window is shown, the window manager learns what it can do (on X11) and its
// controls get their accessible names (platform/gui/accessnames.h). Once per program;
// a second call does nothing.
void followDesktopConventions();

} // namespace platform

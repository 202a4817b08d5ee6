#include "platform/gui/desktop.h"

#include "platform/gui/accessnames.h"
#include "platform/gui/forms.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// A message box fixes its size only in its own show event, after the hints are written.
bool fixedSize(const QWidget* window)
{
    return window->minimumSize() == window->maximumSize() || window->inherits("QMessageBox");
}

// Writes the hints as the window's _MOTIF_WM_HINTS property, before the window is mapped:
// Qt writes only the functions for a window with a title and no buttons, and window
// managers then draw every button.
void writeHints(QWidget* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (atom == XCB_ATOM_NONE) {
        static const char name[] = "_MOTIF_WM_HINTS";
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
        if (!reply)
            return;
        atom = reply->atom;
        std::free(reply);
    }
    const WindowManagerHints hints = windowManagerHints(window);
    const quint32 data[5] = {hints.flags, hints.functions, hints.decorations, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), atom, atom, 32, 5,
                        data);
    xcb_flush(connection);
}

bool framedWindow(const QWidget* w)
{
    if (!w->isWindow() || (w->windowFlags() & Qt::FramelessWindowHint))
        return false;
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

class DesktopConventions : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // The show event comes before the window is mapped, so the window manager reads
        // the hints as they are meant.
        if (e->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow()) {
                if (framedWindow(w))
                    writeHints(w);
                nameControls(w);
            }
        }
        return false;
    }
};

} // namespace

WindowManagerHints windowManagerHints(const QWidget* window)
{
    using H = WindowManagerHints;
    WindowManagerHints hints;
    const Qt::WindowFlags flags = window->windowFlags();
    const bool fixed = fixedSize(window);
    hints.functions = H::Move;
    hints.decorations = H::Border;
    if (flags & Qt::WindowTitleHint)
        hints.decorations |= H::Title;
    if (flags & Qt::WindowSystemMenuHint)
        hints.decorations |= H::Menu;
    if (!fixed) {
        hints.functions |= H::Resize;
        hints.decorations |= H::ResizeHandle;
    }
    if (flags & Qt::WindowMinimizeButtonHint) {
        hints.functions |= H::Minimise;
        hints.decorations |= H::MinimiseButton;
    }
    if ((flags & Qt::WindowMaximizeButtonHint) && !fixed) {
        hints.functions |= H::Maximise;
        hints.decorations |= H::MaximiseButton;
    }
    if ((flags & Qt::WindowCloseButtonHint) && !closeMenuRemoved(window))
        hints.functions |= H::Close;
    return hints;
}

void followDesktopConventions()
{
    static QObject* installed = nullptr;
    if (installed || !qApp)
        return;
    installAccessibleInterfaces();
    installed = new DesktopConventions(qApp);
    qApp->installEventFilter(installed);
}

} // namespace platform

#pragma once
#include <QObject>
#include <functional>

class QCloseEvent;
class QWidget;

namespace platform { class VbTimer; }

namespace appframe {

// How a main window with the menu kit ends its program: the Exit command hides the
// window, unhooks the menus and arms the exit timer; every request to close the window
// is refused and goes the same way; the timer's first tick ends the program at once.
// Nothing is written on the way: the program's files are written when they change.
class ExitPath : public QObject {
    Q_OBJECT
public:
    // The timer is the window's exit timer (100 ms, disabled); `beforeEnd` runs at the
    // tick before the program ends (a database window empties its record list there).
    ExitPath(QWidget* window, platform::VbTimer* timer, std::function<void()> beforeEnd = {});

    // The Exit command: hide, yield, unhook the menus, yield, arm the timer.
    void exit();
    // A close request of any origin: refused, then the Exit command. While a secondary
    // window has the main window disabled, the user's own request is ignored; a request
    // of the system still ends the program, and the secondary windows go out of sight
    // with the main window. Requests after the program began to end do nothing more.
    void closeRequested(QCloseEvent* e);
    // The exit timer's tick.
    void tick();

private:
    QWidget* m_window;
    platform::VbTimer* m_timer;
    std::function<void()> m_beforeEnd;
};

} // namespace appframe

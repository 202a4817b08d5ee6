/*
 * Ends the program in two stages: exit and closeRequested take the windows off the screen and arm
 * the timer, and tick does the ending later, from the timer's signal.
 */
#include "appframe/exitpath.h"

#include "menukit/modmain.h"
#include "platform/gui/controls.h"
#include "platform/gui/events.h"
#include "platform/gui/forms.h"

#include <QApplication>
#include <QCloseEvent>

namespace appframe {

using namespace platform;

ExitPath::ExitPath(QWidget* window, VbTimer* timer, std::function<void()> beforeEnd)
    : QObject(window), m_window(window), m_timer(timer), m_beforeEnd(std::move(beforeEnd))
{
    connect(m_timer, &VbTimer::Timer, this, &ExitPath::tick);
}

void ExitPath::exit()
{
    m_window->hide();
    doEvents();
    menukit::modMain::UnhookMenus();
    doEvents();
    m_timer->setEnabled(true);
}

void ExitPath::closeRequested(QCloseEvent* e)
{
    // Every close request goes the exit path; the program ends at the timer's tick.
    e->ignore();
    if (isEnding())
        return;
    if (!m_window->isEnabled()) {
        // Qt marks events from the window system as spontaneous; a close() called in code is not,
        // and goes on to end the program.
        if (e->spontaneous())
            return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != m_window && qobject_cast<VbToolForm*>(w))
                w->hide();
    }
    menukit::modMain::UnhookMenus();
    doEvents();
    exit();
}

void ExitPath::tick()
{
    // Disabled first, because doEvents below could otherwise deliver another tick and run
    // m_beforeEnd again.
    m_timer->setEnabled(false);
    if (m_beforeEnd)
        m_beforeEnd();
    doEvents();
    endProgram();
}

} // namespace appframe

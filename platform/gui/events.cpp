/*
 * Lets long loops yield to the message loop and ends the program through one shared flag, which
 * doEvents and PacedYield report so that their callers can stop.
 */
#include "platform/gui/events.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QWidget>

namespace platform {

namespace {
bool g_ending = false;
std::function<void()>& endAction()
{
    static std::function<void()> action;
    return action;
}

void defaultEnd(int status)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::exit(status);
}
} // namespace

bool doEvents()
{
    if (g_ending)
        return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return !g_ending;
}

namespace {
long long nowMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}
} // namespace

PacedYield::PacedYield(int intervalMs) : m_last(nowMs()), m_interval(intervalMs) {}

bool PacedYield::operator()()
{
    const long long now = nowMs();
    if (now - m_last < m_interval)
        return !g_ending;
    const bool goOn = doEvents();
    // Read again after the handlers have run, so their time does not count: with an interval of 5,
    // the next yield comes at least 5 ms after they return.
    m_last = nowMs();
    return goOn;
}

void endProgram(int status)
{
    if (g_ending)
        return;
    // Set before the action, so a nested call returns at once.
    g_ending = true;
    if (endAction())
        endAction()();
    else
        defaultEnd(status);
}

bool isEnding() { return g_ending; }

void setEndAction(std::function<void()> action) { endAction() = std::move(action); }

void resetEnding() { g_ending = false; }

} // namespace platform

// The timer whose interval 0 disables it.
#include "platform/gui/controls.h"

namespace platform {

VbTimer::VbTimer(int intervalMs, QObject* parent) : QObject(parent), m_interval(intervalMs)
{
    connect(&m_timer, &QTimer::timeout, this, &VbTimer::Timer);
}

void VbTimer::setEnabled(bool on)
{
    m_enabled = on;
    restart();
}

void VbTimer::setInterval(int ms)
{
    m_interval = ms;
    restart();
}

// Stopping first makes either change start a whole new interval. A QTimer started with 0 would
// fire on every event loop pass, so 0 keeps it stopped.
void VbTimer::restart()
{
    m_timer.stop();
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval);
}

} // namespace platform

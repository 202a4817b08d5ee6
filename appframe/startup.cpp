/*
 * Collects start-up steps through chained calls, then runs them in order until one fails or a
 * yield reports that the program is ending.
 */
#include "appframe/startup.h"

#include "platform/gui/events.h"
#include "platform/gui/msgbox.h"

namespace appframe {

using namespace platform;

// An empty function passed here acts as a yield, since run() tells the two apart by that alone.
StartupSequence& StartupSequence::step(Step s)
{
    m_steps.push_back(std::move(s));
    return *this;
}

StartupSequence& StartupSequence::yield()
{
    m_steps.emplace_back();
    return *this;
}

StartupSequence& StartupSequence::onFailure(std::function<void()> cleanup)
{
    m_cleanup = std::move(cleanup);
    return *this;
}

bool StartupSequence::run()
{
    for (const Step& s : m_steps) {
        if (!s) {
            // The cleanup is left out on this way; it belongs to failed steps.
            if (!doEvents())
                return false;
            continue;
        }
        const StepResult r = s();
        if (r.ok)
            continue;
        if (!r.text.isEmpty())
            MsgBox(r.text, vbCritical, r.title);
        if (m_cleanup)
            m_cleanup();
        doEvents();
        endProgram();
        return false;
    }
    return true;
}

} // namespace appframe

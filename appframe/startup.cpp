#include "appframe/startup.h"

#include "appframe/failuretexts.h"
#include "platform/core/files.h"

#include "platform/gui/events.h"
#include "platform/gui/msgbox.h"

#include <QDir>
#include <QFileInfo>

namespace appframe {

using namespace platform;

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

StepResult requireDataFile(const QString& code, const QString& path)
{
    if (platform::FileExist(path))
        return StepResult::next();
    QString text, title;
    // Followed through a link: what the program would read.
    const QFileInfo found(platform::resolveExisting(path));
    if (found.exists() && !found.isFile())
        notOrdinaryFileMessage(code, QDir::toNativeSeparators(path), text, title);
    else
        dataFileMessage(code, QDir::toNativeSeparators(path), text, title);
    return StepResult::fail(text, title);
}

void tellIncompleteRead(const QString& code, dbdata::ReadStatus read, const QString& path,
                        const std::vector<qint64>& skippedLines)
{
    if (read == dbdata::ReadStatus::Ok)
        return;
    QString text, title;
    incompleteReadMessage(code, read == dbdata::ReadStatus::ReadError, QDir::toNativeSeparators(path), skippedLines,
                          text, title);
    MsgBox(text, vbExclamation, title);
}

} // namespace appframe

// What every window benchmark's installation shares: a temporary program folder, the
// process state a program started in the benchmark reads, and its start-up window run as
// the program's main runs it.
#pragma once

#include "bench/benchmain.h"
#include "platform/core/app.h"
#include "platform/core/regional.h"
#include "platform/gui/events.h"
#include "platform/gui/testdoubles.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace benchdata {

// A set-up that cannot be made ends the benchmark with the reason.
[[noreturn]] inline void fail(const char* what)
{
    std::fprintf(stderr, "benchmark: %s\n", what);
    std::exit(2);
}

// The program folder the programs started from now on use, with German regional settings
// and no ending under way; a title when the program does not set its own.
inline void useFolder(const QString& folder, const QString& title = QString())
{
    platform::AppInfo::setPath(folder);
    if (!title.isEmpty())
        platform::AppInfo::setTitle(title);
    platform::resetEnding();
    platform::Regional::set(platform::RegionalSettings::german());
}

// Writes a file of the set-up (flushed to the disk) or ends the benchmark.
inline void writeSetUp(const QString& path, const QByteArray& bytes)
{
    if (!writeSetUpFile(path, bytes))
        fail("cannot write the installation folder");
}

// Runs a program's start-up window, made from the arguments, as the program's main runs it.
template <class Splash, class... Args>
void runStartup(Args&&... args)
{
    auto* splash = new Splash(std::forward<Args>(args)...);
    splash->Form_Activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A temporary program folder in use while it lives, with scripted message boxes and an end
// of the program noted instead of carried out; it puts the process state back when it goes.
class InstallationFolder {
public:
    platform::ScriptedMessageBoxes boxes;

    explicit InstallationFolder(const QString& title = QString())
    {
        if (!m_dir.isValid())
            fail("no temporary folder");
        useFolder(m_dir.path(), title);
        platform::setEndAction([this] { m_ended = true; });
    }
    ~InstallationFolder()
    {
        platform::setEndAction(nullptr);
        platform::resetEnding();
        platform::AppInfo::setPath(QString());
        platform::Regional::resetToSystem();
    }
    InstallationFolder(const InstallationFolder&) = delete;
    InstallationFolder& operator=(const InstallationFolder&) = delete;

    QString folder() const { return m_dir.path(); }
    QString path(const QString& rel) const { return m_dir.filePath(rel); }
    // The program asked to end since the folder was set up.
    const bool& ended() const { return m_ended; }

private:
    QTemporaryDir m_dir;
    bool m_ended = false;
};

} // namespace benchdata

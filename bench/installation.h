// A temporary installation folder of a database program and the program started on it
// the way the tests start it (language "DE", a data file, the placeholder picture where the
// program has pictures; offscreen window, scripted message boxes), shared by the window
// benchmarks. The program is Quarvo unless a benchmark chooses another one.
#pragma once

#include "Diode/diode.h"
#include "Quarvo/silicon.h"
#include "bench/benchmain.h"
#include "bench/records.h"
#include "dbcore/form1.h"
#include "dbcore/frmsplash.h"
#include "platform/core/app.h"
#include "platform/core/regional.h"
#include "platform/gui/events.h"
#include "platform/gui/fonts.h"
#include "platform/gui/testdoubles.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace benchdata {

// A database program a window benchmark can start, with generated rows of its record layout.
struct BenchProgram {
    const char* name;
    const dbprofile::DbProfile& (*profile)();
    std::string (*rows)(int n);
};

// Quarvo, or the program that LUMORA_BENCH_PROGRAM names ("Quarvo", "Dioden"); nullptr for
// any other name.
inline const BenchProgram* programNamed(const char* name)
{
    static const BenchProgram programs[] = {{"Quarvo", quarvo::siliconProfile, makeRecords},
                                            {"Dioden", diode::diodeProfile, makeDiodeRecords}};
    if (!name || !*name)
        return &programs[0];
    for (const BenchProgram& p : programs)
        if (std::strcmp(p.name, name) == 0)
            return &p;
    return nullptr;
}

class Installation {
public:
    platform::ScriptedMessageBoxes boxes;

    explicit Installation(const std::string& data)
    {
        if (!m_dir.isValid())
            fail("no temporary folder");
        platform::AppInfo::setPath(m_dir.path());
        platform::resetEnding();
        platform::setEndAction([this] { m_ended = true; });
        platform::Regional::set(platform::RegionalSettings::german());
        const dbprofile::DbProfile& profile = program().profile();
        auto relative = [](const QString& path) { return QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).mid(1); };
        QDir(m_dir.path()).mkpath(QStringLiteral("Dat"));
        write(QStringLiteral("Lang.lng"), QByteArray("DE\r\n"));
        write(relative(profile.dataFile), QByteArray(data.data(), static_cast<qsizetype>(data.size())));
        if (!profile.picturePattern.isEmpty()) {
            QDir(m_dir.path()).mkpath(relative(profile.pictureFolder));
            QImage placeholder(8, 8, QImage::Format_RGB32);
            placeholder.fill(Qt::white);
            if (!placeholder.save(m_dir.filePath(relative(profile.pictureFolder + QLatin1Char('\\') + profile.placeholder + QStringLiteral(".bmp"))), "BMP"))
                fail("cannot write the placeholder picture");
        }
    }

    // The program started from now on (Quarvo until a benchmark chooses).
    static const BenchProgram& program() { return *chosen(); }
    static void useProgram(const BenchProgram& program) { chosen() = &program; }

    ~Installation()
    {
        stop();
        platform::setEndAction(nullptr);
        platform::resetEnding();
        platform::AppInfo::setPath(QString());
        platform::Regional::resetToSystem();
    }

    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    // Starts the program through its start-up window; fails unless the main window is up
    // with expectedRecords records and no message box was shown.
    dbcore::Form1* start(int expectedRecords) { return startProgram(expectedRecords, boxes, m_ended, m_mainWindow); }

    // The main window goes into mainWindow.
    static dbcore::Form1* startProgram(int expectedRecords, const platform::ScriptedMessageBoxes& boxes, const bool& ended,
                                       std::unique_ptr<dbcore::Form1>& mainWindow)
    {
        // The program, as its own start runs it.
        auto* splash = new dbcore::frmSplash(program().profile(), mainWindow);
        splash->Form_Activate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dbcore::Form1* form = ended ? nullptr : mainWindow.get();
        if (!form || !boxes.unscripted().isEmpty())
            fail("the program did not start");
        if (form->control<platform::VbListView>("ListView1")->records()->count() != expectedRecords)
            fail("not every record was loaded");
        return form;
    }

    // Drops the main window (and the windows that go with it).
    void stop() { m_mainWindow.reset(); }

    QString path(const QString& rel) const { return m_dir.filePath(rel); }

    [[noreturn]] static void fail(const char* what)
    {
        std::fprintf(stderr, "benchmark: %s\n", what);
        std::exit(2);
    }

private:
    static const BenchProgram*& chosen()
    {
        static const BenchProgram* program = programNamed(nullptr);
        return program;
    }

    void write(const QString& rel, const QByteArray& bytes)
    {
        if (!writeSetUpFile(m_dir.filePath(rel), bytes))
            fail("cannot write the installation folder");
    }

    QTemporaryDir m_dir;
    bool m_ended = false;
    std::unique_ptr<dbcore::Form1> m_mainWindow;
};

} // namespace benchdata

// A temporary installation folder of a database program and the program started on it
// the way the tests start it (language "DE", a data file, the placeholder picture where the
// program has pictures; offscreen window, scripted message boxes), shared by the window
// benchmarks. The program is Quarvo unless a benchmark chooses another one.
#pragma once

#include "Diode/diode.h"
#include "Quarvo/silicon.h"
#include "bench/benchmain.h"
#include "bench/records.h"
#include "bench/setup.h"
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
    dbcore::PanelFactory panel;   // the program's record panel (null: the transistor panel)
};

// Quarvo, or the program that LUMORA_BENCH_PROGRAM names ("Quarvo", "Dioden"); nullptr for
// any other name.
inline const BenchProgram* programNamed(const char* name)
{
    static const BenchProgram programs[] = {{"Quarvo", quarvo::siliconProfile, makeRecords, nullptr},
                                            {"Dioden", diode::diodeProfile, makeDiodeRecords, diode::diodePanel}};
    if (!name || !*name)
        return &programs[0];
    for (const BenchProgram& p : programs)
        if (std::strcmp(p.name, name) == 0)
            return &p;
    return nullptr;
}

class Installation : public InstallationFolder {
public:
    explicit Installation(const std::string& data)
    {
        const dbprofile::DbProfile& profile = program().profile();
        auto relative = [](const QString& path) { return QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).mid(1); };
        QDir(folder()).mkpath(QStringLiteral("Dat"));
        writeSetUp(path(QStringLiteral("Lang.lng")), QByteArray("DE\r\n"));
        writeSetUp(path(relative(profile.dataFile)), QByteArray(data.data(), static_cast<qsizetype>(data.size())));
        if (!profile.picturePattern.isEmpty()) {
            QDir(folder()).mkpath(relative(profile.pictureFolder));
            QImage placeholder(8, 8, QImage::Format_RGB32);
            placeholder.fill(Qt::white);
            if (!placeholder.save(path(relative(profile.pictureFolder + QLatin1Char('\\') + profile.placeholder + QStringLiteral(".bmp"))), "BMP"))
                fail("cannot write the placeholder picture");
        }
    }

    // The program started from now on (Quarvo until a benchmark chooses).
    static const BenchProgram& program() { return *chosen(); }
    static void useProgram(const BenchProgram& program) { chosen() = &program; }

    ~Installation() { stop(); }

    // Starts the program through its start-up window; fails unless the main window is up
    // with expectedRecords records and no message box was shown.
    dbcore::Form1* start(int expectedRecords) { return startProgram(expectedRecords, boxes, ended(), m_mainWindow); }

    // The main window goes into mainWindow.
    static dbcore::Form1* startProgram(int expectedRecords, const platform::ScriptedMessageBoxes& boxes, const bool& ended,
                                       std::unique_ptr<dbcore::Form1>& mainWindow)
    {
        runStartup<dbcore::frmSplash>(program().profile(), mainWindow, program().panel);
        dbcore::Form1* form = ended ? nullptr : mainWindow.get();
        if (!form || !boxes.unscripted().isEmpty())
            fail("the program did not start");
        if (form->control<platform::VbListView>("ListView1")->records()->count() != expectedRecords)
            fail("not every record was loaded");
        return form;
    }

    // Drops the main window (and the windows that go with it).
    void stop() { m_mainWindow.reset(); }

private:
    static const BenchProgram*& chosen()
    {
        static const BenchProgram* program = programNamed(nullptr);
        return program;
    }

    std::unique_ptr<dbcore::Form1> m_mainWindow;
};

} // namespace benchdata

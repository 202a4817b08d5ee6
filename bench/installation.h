// A temporary installation folder of the database program and the program started on it
// the way the tests start it (language "DE", a data file, the placeholder picture;
// offscreen window, scripted message boxes), shared by the window benchmarks.
#pragma once

#include "Quarvo/silicon.h"
#include "bench/benchmain.h"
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
#include <functional>
#include <string>

namespace benchdata {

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
        QDir(m_dir.path()).mkpath(QStringLiteral("Dat"));
        QDir(m_dir.path()).mkpath(QStringLiteral("Abb"));
        write(QStringLiteral("Lang.lng"), QByteArray("DE\r\n"));
        write(QStringLiteral("Dat/Si.zdt"), QByteArray(data.data(), static_cast<qsizetype>(data.size())));
        QImage placeholder(8, 8, QImage::Format_RGB32);
        placeholder.fill(Qt::white);
        if (!placeholder.save(m_dir.filePath(QStringLiteral("Abb/Abb00.bmp")), "BMP"))
            fail("cannot write the placeholder picture");
    }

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
        // The silicon program, as its own start runs it.
        auto* splash = new dbcore::frmSplash(quarvo::siliconProfile(), mainWindow);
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
    void write(const QString& rel, const QByteArray& bytes)
    {
        QFile f(m_dir.filePath(rel));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            fail("cannot write the installation folder");
    }

    QTemporaryDir m_dir;
    bool m_ended = false;
    std::unique_ptr<dbcore::Form1> m_mainWindow;
};

} // namespace benchdata

// What every window benchmark's program shares: the record count it runs on and its main.
#pragma once

#include "platform/gui/fonts.h"

#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <functional>

namespace benchdata {

// The number of records a benchmark runs on: LUMORA_BENCH_RECORDS when set, else fallback.
inline int recordCount(int fallback)
{
    static const int env = qEnvironmentVariableIntValue("LUMORA_BENCH_RECORDS");
    return env > 0 ? env : fallback;
}

// Runs the program after an input until a list has painted the result (at most a second):
// an input as the user meets it ends when its result is on the screen.
inline void untilPainted(QAbstractScrollArea* list)
{
    struct PaintSeen : QObject {
        bool seen = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            seen = seen || e->type() == QEvent::Paint;
            return false;
        }
    } paint;
    list->viewport()->installEventFilter(&paint);
    QElapsedTimer clock;
    clock.start();
    while (!paint.seen && clock.elapsed() < 1000)
        QCoreApplication::processEvents();
    list->viewport()->removeEventFilter(&paint);
}

// The main of a window benchmark: an offscreen application with a private runtime folder
// and the stand-in fonts; atExit runs before the application object goes.
inline int runWindowBenchmarks(int argc, char** argv, const std::function<void()>& atExit)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A window paints as soon as it asks to, so a timed input ends with its painting and
    // no idle wait.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());

    QApplication app(argc, argv);
    platform::installFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    atExit();
    return 0;
}

} // namespace benchdata

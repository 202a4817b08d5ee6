// What every window benchmark's program shares: the record count it runs on and its main.
#pragma once

#include "platform/gui/fonts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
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

// The main of a window benchmark: an offscreen application with a private runtime folder
// and the stand-in fonts; atExit runs before the application object goes.
inline int runWindowBenchmarks(int argc, char** argv, const std::function<void()>& atExit)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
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

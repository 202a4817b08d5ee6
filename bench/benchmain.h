// What every window benchmark's program shares: the record count it runs on and its main.
#pragma once

#include "platform/gui/fonts.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <functional>

#include <unistd.h>

namespace benchdata {

// The number of records a benchmark runs on: LUMORA_BENCH_RECORDS when set, else fallback.
inline int recordCount(int fallback)
{
    static const int env = qEnvironmentVariableIntValue("LUMORA_BENCH_RECORDS");
    return env > 0 ? env : fallback;
}

// Writes a file of an installation the benchmark sets up, flushed to the disk: its bytes
// are then not still being written back while a timed store flushes its own file, which
// would make the store, and the safe write it is set against, pay for the set-up.
inline bool writeSetUpFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush() && ::fsync(f.handle()) == 0;
}

// Runs an input, then the program until a list shows its result (at most a second): an
// input as the user meets it ends when its result is on the screen. The result is on the
// screen once the list has painted after its last change, which a long input may already
// have done while it ran; an input that does not change the list ends at once.
inline void untilPainted(QAbstractItemView* list, const std::function<void()>& input)
{
    struct PaintSeen : QObject {
        bool shown = true;
        bool eventFilter(QObject*, QEvent* e) override
        {
            shown = shown || e->type() == QEvent::Paint;
            return false;
        }
    } paint;
    list->viewport()->installEventFilter(&paint);
    QAbstractItemModel* model = list->model();
    const auto changed = [&paint] { paint.shown = false; };
    const QList<QMetaObject::Connection> watches{
        QObject::connect(model, &QAbstractItemModel::rowsInserted, changed),
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, changed),
        QObject::connect(model, &QAbstractItemModel::modelReset, changed),
        QObject::connect(model, &QAbstractItemModel::dataChanged, changed),
        QObject::connect(model, &QAbstractItemModel::layoutChanged, changed),
    };
    input();
    QElapsedTimer clock;
    clock.start();
    while (!paint.shown && clock.elapsed() < 1000)
        QCoreApplication::processEvents();
    for (const QMetaObject::Connection& c : watches)
        QObject::disconnect(c);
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

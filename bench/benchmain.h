// What every window benchmark's program shares: the record count it runs on and its main.
#pragma once

#include "platform/core/uncachedio.h"
#include "platform/gui/fonts.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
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

// The safe copy a store is measured against, made with plain system calls: the file read
// whole, a new file beside it written, flushed to the disk and renamed over it, the folder
// flushed. It does what any program must to replace a file safely, and no more (no check
// of the file, no lock, no record list); false when a step failed.
inline bool safeCopy(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const QByteArray copy = name + ".copy";
    const int in = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat info {};
    QByteArray bytes;
    bool ok = ::fstat(in, &info) == 0;
    if (ok)
        bytes.resize(static_cast<qsizetype>(info.st_size));
    for (qsizetype got = 0; ok && got < bytes.size();) {
        const ssize_t r = ::read(in, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        ok = r > 0;
        got += ok ? r : 0;
    }
    ::close(in);
    const int out = ok ? ::open(copy.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
    if (out < 0)
        return false;
    for (qsizetype put = 0; ok && put < bytes.size();) {
        const ssize_t w = ::write(out, bytes.constData() + put, static_cast<size_t>(bytes.size() - put));
        ok = w > 0;
        put += ok ? w : 0;
    }
    ok = ::fsync(out) == 0 && ok;
    ok = ::close(out) == 0 && ok;
    ok = ok && ::rename(copy.constData(), name.constData()) == 0;
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = folder >= 0 && ::fsync(folder) == 0 && ok;
    if (folder >= 0)
        ::close(folder);
    return ok;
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

    // LUMORA_BENCH_CACHE_WRITES=through or =past writes every large file through the page
    // cache or past it, in place of the measure of the first write, to weigh the two.
    const QByteArray cacheWrites = qgetenv("LUMORA_BENCH_CACHE_WRITES");
    if (cacheWrites == "through")
        platform::judgeCacheWrites([](qint64, qint64, qint64) { return false; });
    else if (cacheWrites == "past")
        platform::judgeCacheWrites([](qint64, qint64, qint64) { return true; });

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

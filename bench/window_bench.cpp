// The database program at 100,000 records (or LUMORA_BENCH_RECORDS), driven offscreen: start-up against the start on
// an empty data file, and its four stores (a new record, an edit of one record, a stock
// store, a deletion; each rewrites the whole file) against a safe copy of the file and a
// plain safe write of the same bytes. Quarvo,
// or the program LUMORA_BENCH_PROGRAM names ("Dioden"), with generated rows of its layout.

#include "bench/installation.h"
#include "bench/records.h"
#include "platform/core/safereplace.h"
#include "platform/core/textfile.h"
#include "platform/gui/controls.h"
#include "platform/gui/msgbox.h"

#include <QFileInfo>
#include <QProcess>

#include <cstring>
#include <malloc.h>

namespace {

// LUMORA_BENCH_RECORDS=1000000 runs the same cases on a larger file.
int recordCount() { return benchdata::recordCount(100000); }

// Hands the heap's free memory back to the system, so the next start pays for fresh pages
// as a new process does.
void coldHeap() { malloc_trim(0); }

// One start: the start-up window loads the data file and opens the main window, which then
// paints once.
void startOnce(benchmark::State& state, benchdata::Installation& installation, int records)
{
    state.PauseTiming();
    installation.stop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    coldHeap();
    state.ResumeTiming();
    dbcore::Form1* form = installation.start(records);
    form->repaint();
    QCoreApplication::processEvents();
}

void BM_StartEmpty(benchmark::State& state)
{
    benchdata::Installation installation{std::string()};
    for (auto _ : state)
        startOnce(state, installation, 0);
}

void BM_Start(benchmark::State& state)
{
    benchdata::Installation installation{benchdata::Installation::program().rows(recordCount())};
    for (auto _ : state)
        startOnce(state, installation, recordCount());
    state.SetItemsProcessed(state.iterations() * recordCount());
}

// A start as the user has it: a new process of this program (started with --start-in)
// that opens the installation folder, shows the main window painted once and leaves.
void startProcess(benchmark::State& state, const benchdata::Installation& installation, int records)
{
    const QStringList args = {QStringLiteral("--start-in"), installation.path(QString()), QString::number(records)};
    for (auto _ : state) {
        if (QProcess::execute(QCoreApplication::applicationFilePath(), args) != 0)
            state.SkipWithError("the program did not start");
    }
}

void BM_ProcessStartEmpty(benchmark::State& state)
{
    const benchdata::Installation installation{std::string()};
    startProcess(state, installation, 0);
}

void BM_ProcessStart(benchmark::State& state)
{
    const benchdata::Installation installation{benchdata::Installation::program().rows(recordCount())};
    startProcess(state, installation, recordCount());
}

// The started process: the program on the folder, painted once, then gone without
// tearing down.
int startIn(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFontSubstitutes();
    benchdata::useFolder(QString::fromLocal8Bit(argv[2]));
    const platform::ScriptedMessageBoxes boxes;
    bool ended = false;
    platform::setEndAction([&ended] { ended = true; });
    std::unique_ptr<dbcore::Form1> mainWindow;
    dbcore::Form1* form = benchdata::Installation::startProgram(std::atoi(argv[3]), boxes, ended, mainWindow);
    form->repaint();
    QCoreApplication::processEvents();
    std::fflush(nullptr);
    std::_Exit(0);
}

// Shows a record the way a click on the list does.
void showRecord(dbcore::Form1* f, int row)
{
    auto* list = f->control<platform::VbListView>("ListView1");
    list->selectRow(row);
    emit list->Click();
}

// Enters a new record of a type made from n, ready to be stored.
void enterNewRecord(dbcore::Form1* f, int n)
{
    f->control<QAction>("M1New")->trigger();
    f->control<platform::VbTextBox>("txtType")->setText(QStringLiteral("BC%1").arg(100 + n % 9000));
    if (!f->control<platform::VbCommandButton>("cmdOKNew")->isVisible() || !f->control<platform::VbCommandButton>("cmdOKNew")->isEnabled())
        benchdata::fail("the record editor did not open");
}

// The program as the user has it once a record was added: the file in type order, read
// at start like any file. The generated file is not in type order: one new record sorts
// the list and writes it so, then the program starts again.
dbcore::Form1* startOnSortedFile(benchdata::Installation& installation)
{
    dbcore::Form1* f = installation.start(recordCount());
    enterNewRecord(f, 0);
    f->control<platform::VbCommandButton>("cmdOKNew")->click();
    installation.stop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return installation.start(recordCount() + 1);
}

void BM_EditRecord(benchmark::State& state)
{
    benchdata::Installation installation{benchdata::Installation::program().rows(recordCount())};
    dbcore::Form1* f = startOnSortedFile(installation);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        showRecord(f, 1000 + n % 1000);
        f->control<QAction>("M2Edit")->trigger();
        f->control<platform::VbTextBox>("txtMenge")->setText(QString::number(n++ % 100));
        if (!f->control<platform::VbCommandButton>("cmdOK")->isVisible() || !f->control<platform::VbCommandButton>("cmdOK")->isEnabled())
            benchdata::fail("the record editor did not open");
        state.ResumeTiming();
        f->control<platform::VbCommandButton>("cmdOK")->click();
        QCoreApplication::processEvents();
    }
    if (!installation.boxes.unscripted().isEmpty())
        state.SkipWithError("a message box was shown");
}

void BM_NewRecord(benchmark::State& state)
{
    benchdata::Installation installation{benchdata::Installation::program().rows(recordCount())};
    dbcore::Form1* f = startOnSortedFile(installation);
    int n = 1;
    for (auto _ : state) {
        state.PauseTiming();
        enterNewRecord(f, n * 37);
        ++n;
        state.ResumeTiming();
        f->control<platform::VbCommandButton>("cmdOKNew")->click();
        QCoreApplication::processEvents();
    }
    if (f->control<platform::VbListView>("ListView1")->records()->count() != recordCount() + n)
        state.SkipWithError("not every record was added");
    if (!installation.boxes.unscripted().isEmpty())
        state.SkipWithError("a message box was shown");
}

// A stock store: a record shown, its quantity raised by one with the upper arrow, the store
// button.
void BM_StockRecord(benchmark::State& state)
{
    benchdata::Installation installation{benchdata::Installation::program().rows(recordCount())};
    dbcore::Form1* f = startOnSortedFile(installation);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        showRecord(f, 2000 + n++ % 1000);
        f->control<platform::VbScrollBar>("VScroll1")->triggerAction(QAbstractSlider::SliderSingleStepSub);
        state.ResumeTiming();
        f->control<platform::VbCommandButton>("cmdSafe")->click();
        QCoreApplication::processEvents();
    }
    if (!installation.boxes.unscripted().isEmpty())
        state.SkipWithError("a message box was shown");
}

void BM_DeleteRecord(benchmark::State& state)
{
    benchdata::Installation installation{benchdata::Installation::program().rows(recordCount())};
    dbcore::Form1* f = startOnSortedFile(installation);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        showRecord(f, 3000 + n++ % 1000);
        installation.boxes.answer(platform::vbYes);
        state.ResumeTiming();
        f->control<QAction>("M2Del")->trigger();
        QCoreApplication::processEvents();
    }
    if (f->control<platform::VbListView>("ListView1")->records()->count() != recordCount() + 1 - n)
        state.SkipWithError("not every record was deleted");
    if (!installation.boxes.unscripted().isEmpty() || installation.boxes.pendingAnswers() != 0)
        state.SkipWithError("a message box was not as scripted");
}

// The reference the stores' goal is set against: the data file copied the safe way with
// plain system calls (see benchdata::safeCopy).
void BM_SafeCopy(benchmark::State& state)
{
    benchdata::Installation installation{benchdata::Installation::program().rows(recordCount())};
    const dbcore::Form1* f = startOnSortedFile(installation);
    const QString path = f->dataFilePath();
    for (auto _ : state)
        if (!benchdata::safeCopy(path))
            state.SkipWithError("the copy failed");
    benchdata::reportShape(state, static_cast<double>(QFileInfo(path).size()), recordCount());
}

// The reference of a store: the bytes of the loaded file (as the program wrote it) written
// the safe way (temporary file, flushed, renamed) under the folder's lock.
void BM_SafeWrite(benchmark::State& state)
{
    benchdata::Installation installation{benchdata::Installation::program().rows(recordCount())};
    const dbcore::Form1* f = startOnSortedFile(installation);
    const QString path = f->dataFilePath();
    const std::optional<QByteArray> bytes = platform::readAll(path);
    if (!bytes)
        benchdata::fail("cannot read the data file");
    for (auto _ : state) {
        const platform::FolderLock lock(path);
        if (!lock.held() || !platform::writeFileAtomic(path, *bytes))
            state.SkipWithError("the write failed");
    }
    benchdata::reportShape(state, static_cast<double>(bytes->size()), recordCount());
}

BENCHMARK(BM_ProcessStartEmpty)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProcessStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartEmpty)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StockRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SafeWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SafeCopy)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const benchdata::BenchProgram* program = benchdata::programNamed(std::getenv("LUMORA_BENCH_PROGRAM"));
    if (!program) {
        std::fprintf(stderr, "benchmark: LUMORA_BENCH_PROGRAM names no program this benchmark starts\n");
        return 2;
    }
    benchdata::Installation::useProgram(*program);
    if (argc == 4 && std::strcmp(argv[1], "--start-in") == 0)
        return startIn(argc, argv);
    return benchdata::runWindowBenchmarks(argc, argv, [] {});
}

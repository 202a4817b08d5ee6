// The IC database driven offscreen on a temporary installation with generated records
// (100,000, or LUMORA_BENCH_RECORDS): the search window's four modes against a plain loop
// with the same hits, the start against the start on an empty file, and the stores
// (new, edit, stock, delete) against a plain safe write of the same bytes.

#include "IC/form1.h"
#include "IC/formsearch.h"
#include "IC/frmsplash.h"
#include "bench/benchmain.h"
#include "bench/records.h"
#include "bench/setup.h"
#include "dbdata/datafile.h"
#include "platform/core/app.h"
#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/core/safereplace.h"
#include "platform/gui/events.h"
#include "platform/gui/fonts.h"
#include "platform/gui/msgbox.h"
#include "platform/gui/testdoubles.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

int recordCount() { return benchdata::recordCount(100000); }

using benchdata::fail;

// A temporary installation folder of the IC program (language "UK", the data file, three
// package drawings) and the program started on it the way the tests start it.
class Installation : public benchdata::InstallationFolder {
public:
    explicit Installation(int records) : InstallationFolder(QStringLiteral("IC")) { fill(folder(), records); }
    ~Installation() { stop(); }

    static void fill(const QString& folder, int records)
    {
        QDir(folder).mkpath(QStringLiteral("Dat"));
        QDir(folder).mkpath(QStringLiteral("Case/Gate"));
        QDir(folder).mkpath(QStringLiteral("Sheets"));
        benchdata::writeSetUp(folder + QStringLiteral("/Lang.lng"), QByteArray("UK\r\n"));
        const std::string data = records > 0 ? benchdata::makeIcRecords(records) : std::string();
        benchdata::writeSetUp(folder + QStringLiteral("/Dat/IC.zdt"), QByteArray(data.data(), static_cast<qsizetype>(data.size())));
        QImage drawing(30, 50, QImage::Format_RGB32);
        drawing.fill(Qt::white);
        for (const char* name : {"DIP8", "DIP14", "DIP16"})
            if (!drawing.save(folder + QStringLiteral("/Case/%1.bmp").arg(QLatin1String(name)), "BMP"))
                fail("cannot write a package drawing");
    }

    // Starts the program through its start-up window; fails unless the main window is up
    // with the expected records and no message box was shown.
    ic::Form1* start(int expected)
    {
        ic::Form1* f = startProgram(m_mainWindow);
        if (ended() || !f || !boxes.unscripted().isEmpty())
            fail("the program did not start");
        if (f->records()->count() != expected)
            fail("not every record was loaded");
        return f;
    }

    // The start-up window makes the main window into mainWindow, as the program's main has it.
    static ic::Form1* startProgram(std::unique_ptr<ic::Form1>& mainWindow)
    {
        benchdata::runStartup<ic::frmSplash>(mainWindow);
        return mainWindow.get();
    }

    // The main window goes, with the windows it opened.
    void stop()
    {
        m_mainWindow.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString dataFile() const { return path(QStringLiteral("Dat/IC.zdt")); }

private:
    std::unique_ptr<ic::Form1> m_mainWindow;
};

// ---- searches

struct RawRecord {
    QString type;
    QString fields[ic::kColumnCount];
};

struct Mode {
    ic::SearchMode mode;
    const char* term;
};
// Description, type, package, pin assignment; the package term is a drawing of the Case
// folder, as the window offers it.
const Mode kModes[] = {{ic::SearchMode::Description, "amp"},
                       {ic::SearchMode::Type, "hc1"},
                       {ic::SearchMode::Package, "DIP8"},
                       {ic::SearchMode::Pinout, "vcc"}};

// The program started on the records, and the fields the loops test copied out of its list.
struct Program {
    Installation installation{recordCount()};
    ic::Form1* form = installation.start(recordCount());
    std::vector<RawRecord> raw;

    Program()
    {
        const platform::RecordListModel* records = form->records();
        raw.resize(static_cast<size_t>(records->count()));
        for (int row = 0; row < records->count(); ++row) {
            RawRecord& r = raw[static_cast<size_t>(row)];
            r.type = records->text(row);
            for (int k = 0; k < ic::kColumnCount; ++k)
                r.fields[k] = records->field(row, k);
        }
    }
};

std::unique_ptr<Program> g_program;

Program& program()
{
    if (!g_program)
        g_program = std::make_unique<Program>();
    return *g_program;
}

// The plain loop: an upper-case copy of each field, then contains; the hits' types in list
// order (the window lists them sorted, and the list is sorted).
QStringList plainSearch(const std::vector<RawRecord>& raw, int field, const QString& term)
{
    const QString search = platform::upperCase(term);
    QStringList hits;
    for (const RawRecord& r : raw) {
        const QString& value = r.fields[field];
        if (!value.isEmpty() && platform::upperCase(value).contains(search))
            hits.append(r.type);
    }
    return hits;
}

// Opens the search window in the mode with its term entered, ready for a click on cmdGo.
ic::FormSearch* openSearch(ic::Form1* f, const Mode& m)
{
    const char* item = m.mode == ic::SearchMode::Type      ? "M2SearchTyp"
                       : m.mode == ic::SearchMode::Package ? "M2SearchCase"
                       : m.mode == ic::SearchMode::Pinout  ? "M2SearchPin"
                                                           : "M2SearchDetail";
    f->control<QAction>(QString::fromLatin1(item))->trigger();
    ic::FormSearch* s = f->searchWindow();
    if (!s)
        fail("the search window did not open");
    const QString term = QString::fromLatin1(m.term);
    if (m.mode == ic::SearchMode::Package) {
        auto* packages = s->control<platform::VbComboBox>("cboCase");
        int index = -1;
        for (int i = 0; i < packages->ListCount(); ++i)
            if (packages->List(i) == term)
                index = i;
        if (index < 0)
            fail("no such package drawing");
        packages->setListIndex(index);
    } else {
        s->control<platform::VbTextBox>("txtSuch")->setText(term);
    }
    QCoreApplication::processEvents();
    return s;
}

// One search as the user meets it: the click on the button until the program is idle with
// the hit list shown.
void BM_Search(benchmark::State& state)
{
    const Mode& m = kModes[state.range(0)];
    Program& p = program();
    ic::FormSearch* s = openSearch(p.form, m);
    auto* hits = s->control<platform::VbListBox>("lstType");
    auto* go = s->control<platform::VbCommandButton>("cmdGo");
    for (auto _ : state) {
        benchdata::untilPainted(hits, [go] { go->click(); });
    }
    QStringList shown;
    for (int i = 0; i < hits->ListCount(); ++i)
        shown << hits->List(i);
    const QStringList expected = plainSearch(p.raw, ic::searchField(m.mode), QString::fromLatin1(m.term));
    if (shown != expected)
        state.SkipWithError("the window's hits differ from the plain loop's");
    state.counters["hits"] = static_cast<double>(expected.size());
    state.SetItemsProcessed(state.iterations() * recordCount());
    s->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_PlainSearch(benchmark::State& state)
{
    const Mode& m = kModes[state.range(0)];
    const Program& p = program();
    for (auto _ : state) {
        QStringList hits = plainSearch(p.raw, ic::searchField(m.mode), QString::fromLatin1(m.term));
        benchmark::DoNotOptimize(hits.data());
    }
    state.SetItemsProcessed(state.iterations() * recordCount());
}

// ---- start

void startOnce(benchmark::State& state, Installation& installation, int records)
{
    state.PauseTiming();
    installation.stop();
    malloc_trim(0);
    state.ResumeTiming();
    ic::Form1* f = installation.start(records);
    f->repaint();
    QCoreApplication::processEvents();
}

void BM_StartEmpty(benchmark::State& state)
{
    g_program.reset();
    Installation installation{0};
    for (auto _ : state)
        startOnce(state, installation, 0);
}

void BM_Start(benchmark::State& state)
{
    g_program.reset();
    Installation installation{recordCount()};
    for (auto _ : state)
        startOnce(state, installation, recordCount());
    state.SetItemsProcessed(state.iterations() * recordCount());
}

// A start as the user has it: a new process of this program on the folder, which shows
// the main window painted once and leaves.
void startProcess(benchmark::State& state, int records)
{
    const QTemporaryDir dir;
    Installation::fill(dir.path(), records);
    const QStringList args = {QStringLiteral("--start-in"), dir.path(), QString::number(records)};
    for (auto _ : state)
        if (QProcess::execute(QCoreApplication::applicationFilePath(), args) != 0)
            state.SkipWithError("the program did not start");
}

void BM_ProcessStartEmpty(benchmark::State& state) { startProcess(state, 0); }
void BM_ProcessStart(benchmark::State& state) { startProcess(state, recordCount()); }

int startIn(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFontSubstitutes();
    benchdata::useFolder(QString::fromLocal8Bit(argv[2]), QStringLiteral("IC"));
    const platform::ScriptedMessageBoxes boxes;
    bool ended = false;
    platform::setEndAction([&ended] { ended = true; });
    std::unique_ptr<ic::Form1> mainWindow;
    ic::Form1* f = Installation::startProgram(mainWindow);
    if (ended || !f || f->records()->count() != std::atoi(argv[3]) || !boxes.unscripted().isEmpty())
        return 2;
    f->repaint();
    QCoreApplication::processEvents();
    std::fflush(nullptr);
    std::_Exit(0);
}

// ---- stores

// Shows the record at row as the arrow keys in the list do.
void showRecord(ic::Form1* f, int row)
{
    auto* list = f->control<platform::VbListView>(QStringLiteral("ListView1"));
    list->selectRow(row);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(list, &release);
}

// A program of its own for the stores, which change its file; the search program goes
// first (one main window at a time, and its folder is the current one).
struct StoreProgram {
    bool dropped = (g_program.reset(), true);
    Installation installation{recordCount()};
    ic::Form1* form = installation.start(recordCount());

    void check(benchmark::State& state) const
    {
        if (!installation.boxes.unscripted().isEmpty())
            state.SkipWithError("a message box was shown");
        if (!installation.boxes.shown().isEmpty() && installation.boxes.pendingAnswers() != 0)
            state.SkipWithError("a message box was not answered");
    }
};

void BM_NewRecord(benchmark::State& state)
{
    StoreProgram p;
    ic::Form1* f = p.form;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f->control<QAction>(QStringLiteral("M1New"))->trigger();
        f->control<platform::VbTextBox>(QStringLiteral("txtType"))->setText(QStringLiteral("NEW%1").arg(n++ % 9000));
        f->control<platform::VbTextBox>(QStringLiteral("txtMenge"))->setText(QStringLiteral("3"));
        auto* accept = f->control<platform::VbCommandButton>(QStringLiteral("cmdOK"));
        if (!accept->isVisible() || !accept->isEnabled())
            fail("the record editor did not open");
        state.ResumeTiming();
        accept->click();
        QCoreApplication::processEvents();
    }
    if (f->records()->count() != recordCount() + n)
        state.SkipWithError("not every record was added");
    p.check(state);
}

void BM_EditRecord(benchmark::State& state)
{
    StoreProgram p;
    ic::Form1* f = p.form;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        showRecord(f, 1000 + n % 1000);
        f->control<QAction>(QStringLiteral("M2Edit"))->trigger();
        f->control<platform::VbTextBox>(QStringLiteral("txtMenge"))->setText(QString::number(n++ % 100));
        auto* accept = f->control<platform::VbCommandButton>(QStringLiteral("cmdOK2"));
        if (!accept->isVisible() || !accept->isEnabled())
            fail("the record editor did not open");
        state.ResumeTiming();
        accept->click();
        QCoreApplication::processEvents();
    }
    if (f->records()->count() != recordCount())
        state.SkipWithError("the edit changed the number of records");
    p.check(state);
}

void BM_StockRecord(benchmark::State& state)
{
    StoreProgram p;
    ic::Form1* f = p.form;
    auto* store = f->control<platform::VbCommandButton>(QStringLiteral("cmdSafe"));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        showRecord(f, 2000 + n % 1000);
        f->control<platform::VbTextBox>(QStringLiteral("txtMenge"))->setText(QString::number(n++ % 100 + 1));
        state.ResumeTiming();
        store->click();
        QCoreApplication::processEvents();
    }
    p.check(state);
}

void BM_DeleteRecord(benchmark::State& state)
{
    StoreProgram p;
    ic::Form1* f = p.form;
    QAction* remove = f->control<QAction>(QStringLiteral("M2Clear"));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        showRecord(f, 3000 + n++ % 1000);
        p.installation.boxes.answer(platform::vbYes);
        state.ResumeTiming();
        remove->trigger();
        QCoreApplication::processEvents();
    }
    if (f->records()->count() != recordCount() - n)
        state.SkipWithError("not every record was deleted");
    p.check(state);
}

// The reference of a store: the bytes of the loaded file written the safe way (temporary
// file, flushed, renamed) under the folder's lock.
void BM_SafeWrite(benchmark::State& state)
{
    StoreProgram p;
    const QByteArray bytes = dbdata::encodeRecords(p.form->records()->items(), ic::kColumnCount);
    const QString path = p.installation.dataFile();
    for (auto _ : state) {
        const platform::FolderLock lock(path);
        if (!lock.held() || !platform::writeFileAtomic(path, bytes))
            state.SkipWithError("the write failed");
    }
    benchdata::reportShape(state, static_cast<double>(bytes.size()), recordCount());
}

// The reference the stores' goal is set against: the loaded file copied the safe way with
// plain system calls (read, a new file written, flushed, renamed over it; see safeCopy).
void BM_SafeCopy(benchmark::State& state)
{
    StoreProgram p;
    const QString path = p.installation.dataFile();
    for (auto _ : state)
        if (!benchdata::safeCopy(path))
            state.SkipWithError("the copy failed");
    benchdata::reportShape(state, static_cast<double>(QFileInfo(path).size()), recordCount());
}

void modes(benchmark::internal::Benchmark* b)
{
    for (int i = 0; i < static_cast<int>(std::size(kModes)); ++i)
        b->Arg(i);
}

BENCHMARK(BM_Search)->Apply(modes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSearch)->Apply(modes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProcessStartEmpty)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProcessStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartEmpty)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StockRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SafeWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SafeCopy)->Unit(benchmark::kMillisecond);

// The offscreen platform's note on every raised window says nothing about the timings.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (!text.contains(QLatin1String("does not support raise()")))
        std::fprintf(stderr, "%s%s\n", type == QtWarningMsg ? "warning: " : "", qPrintable(text));
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietHandler);
    if (argc == 4 && std::strcmp(argv[1], "--start-in") == 0)
        return startIn(argc, argv);
    return benchdata::runWindowBenchmarks(argc, argv, [] { g_program.reset(); });
}

// The type search and the parameter search of the database main window, driven offscreen
// on a temporary installation with 32,766 records, next to baselines that run the same
// tests as plain loops over the raw field strings: the straightforward loop, and the loop
// tuned the way the window tests, whose ratio is the window's own overhead (repainting,
// the hit list, reading the criteria, the yields to the message loop).

#include "bench/records.h"
#include "dbcore/form1.h"
#include "dbcore/frmsplash.h"
#include "platform/core/app.h"
#include "platform/core/cp1252.h"
#include "platform/core/files.h"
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
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRecords = 32766;

// Hits a few hundred types ("2SA1..." and the like) in the generated data.
const QString kTypeTerm = QStringLiteral("a1");

// The fields one record test reads, copied out of the loaded list in its order.
struct RawRecord {
    QString type;
    QString pol;
    QString dar;
    QString u;
    QString geh;
};

// A temporary installation folder with the program started on it, like the tests start it.
struct Program {
    QTemporaryDir dir;
    platform::ScriptedMessageBoxes boxes;
    bool ended = false;
    dbcore::Form1* form = nullptr;
    std::vector<RawRecord> raw;

    Program()
    {
        if (!dir.isValid())
            fail("no temporary folder");
        platform::AppInfo::setPath(dir.path());
        platform::resetEnding();
        platform::setEndAction([this] { ended = true; });
        platform::Regional::set(platform::RegionalSettings::german());
        QDir(dir.path()).mkpath(QStringLiteral("Dat"));
        QDir(dir.path()).mkpath(QStringLiteral("Abb"));
        write(QStringLiteral("Lang.lng"), QByteArray("DE\r\n"));
        const std::string data = benchdata::makeRecords(kRecords);
        write(QStringLiteral("Dat/Si.zdt"), QByteArray(data.data(), static_cast<qsizetype>(data.size())));
        QImage placeholder(8, 8, QImage::Format_RGB32);
        placeholder.fill(Qt::white);
        if (!placeholder.save(dir.filePath(QStringLiteral("Abb/Abb00.bmp")), "BMP"))
            fail("cannot write the placeholder picture");

        auto* splash = new dbcore::frmSplash();
        splash->Form_Activate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form = ended ? nullptr : dbcore::Form1::existing();
        if (!form || !boxes.unscripted().isEmpty())
            fail("the program did not start");
        const platform::RecordListModel* records = form->ListView1->records();
        if (records->count() != kRecords)
            fail("not every record was loaded");
        const int kPol = form->col(QStringLiteral("Pol")), kDar = form->col(QStringLiteral("Dar"));
        const int kU = form->col(QStringLiteral("U")), kGeh = form->col(QStringLiteral("Geh"));
        raw.reserve(static_cast<size_t>(records->count()));
        for (int row = 0; row < records->count(); ++row)
            raw.push_back({records->text(row), records->field(row, kPol), records->field(row, kDar),
                           records->field(row, kU), records->field(row, kGeh)});
    }

    ~Program()
    {
        dbcore::Form1::destroyInstance();
        platform::setEndAction(nullptr);
        platform::resetEnding();
        platform::AppInfo::setPath(QString());
        platform::Regional::resetToSystem();
    }

    [[noreturn]] static void fail(const char* what)
    {
        std::fprintf(stderr, "bench_search: %s\n", what);
        std::exit(2);
    }

    void write(const QString& rel, const QByteArray& bytes)
    {
        QFile f(dir.filePath(rel));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            fail("cannot write the installation folder");
    }

    QStringList hitList() const
    {
        QStringList all;
        for (int i = 0; i < form->List1->ListCount(); ++i)
            all << form->List1->List(i);
        return all;
    }
};

std::unique_ptr<Program> g_program;

Program& program()
{
    if (!g_program)
        g_program = std::make_unique<Program>();
    return *g_program;
}

// ---- type search: upper-cased type contains the upper-cased term

// The straightforward loop: an upper-case copy of each type, then contains.
QStringList baselineTypeSearch(const std::vector<RawRecord>& raw, const QString& term)
{
    const QString search = platform::upperCase(term);
    QStringList hits;
    for (const RawRecord& r : raw)
        if (platform::upperCase(r.type).contains(search))
            hits.append(r.type);
    return hits;
}

// The same test without the copy, the way the window tests: the loop's cost without the
// window around it.
QStringList tunedTypeSearch(const std::vector<RawRecord>& raw, const QString& term)
{
    const QString search = platform::upperCase(term);
    QStringList hits;
    for (const RawRecord& r : raw)
        if (platform::upperCaseContains(r.type, search))
            hits.append(r.type);
    return hits;
}

void BM_TypeSearch(benchmark::State& state)
{
    Program& p = program();
    dbcore::Form1* f = p.form;
    f->chk100->setValue(0);
    f->txtSuch->setText(kTypeTerm);
    const QStringList expected = baselineTypeSearch(p.raw, kTypeTerm);
    for (auto _ : state)
        f->cmdSearch->click();
    if (p.hitList() != expected)
        state.SkipWithError("the window's hits differ from the baseline's");
    if (!p.boxes.unscripted().isEmpty())
        state.SkipWithError("a message box was shown");
    state.counters["hits"] = static_cast<double>(expected.size());
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_BaselineTypeSearch(benchmark::State& state)
{
    const Program& p = program();
    for (auto _ : state) {
        QStringList hits = baselineTypeSearch(p.raw, kTypeTerm);
        benchmark::DoNotOptimize(hits.data());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_TunedTypeSearch(benchmark::State& state)
{
    const Program& p = program();
    if (tunedTypeSearch(p.raw, kTypeTerm) != baselineTypeSearch(p.raw, kTypeTerm))
        state.SkipWithError("the tuned loop's hits differ");
    for (auto _ : state) {
        QStringList hits = tunedTypeSearch(p.raw, kTypeTerm);
        benchmark::DoNotOptimize(hits.data());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

// ---- parameter search: npn, not Darlington, U >= 45, case TO92

// The straightforward loop: the tests in the order of the fields.
QStringList baselineParamSearch(const std::vector<RawRecord>& raw)
{
    const float minU = static_cast<float>(platform::parseDataNumber(u"45").value_or(0));
    const QString npn = QStringLiteral("npn"), no = QStringLiteral("No"), to92 = QStringLiteral("TO92");
    QStringList hits;
    for (const RawRecord& r : raw) {
        if (r.pol != npn || r.dar != no)
            continue;
        const std::optional<double> u = platform::parseDataNumber(r.u);
        if (!u || static_cast<float>(*u) < minU)
            continue;
        if (r.geh != to92)
            continue;
        hits.append(r.type);
    }
    return hits;
}

// The tests in the window's order, the text compares before the number conversion: the
// loop's cost without the window around it.
QStringList tunedParamSearch(const std::vector<RawRecord>& raw)
{
    const float minU = static_cast<float>(platform::parseDataNumber(u"45").value_or(0));
    const QString npn = QStringLiteral("npn"), no = QStringLiteral("No"), to92 = QStringLiteral("TO92");
    QStringList hits;
    for (const RawRecord& r : raw) {
        if (r.pol != npn || r.dar != no || r.geh != to92)
            continue;
        const std::optional<double> u = platform::parseDataNumber(r.u);
        if (!u || static_cast<float>(*u) < minU)
            continue;
        hits.append(r.type);
    }
    return hits;
}

void setParamCriteria(dbcore::Form1* f)
{
    f->cmdReset->click();
    f->optNPN->setValue(true);
    f->chkDarl->setValue(0);
    f->cboU->setText(QStringLiteral("45"));
    f->lblU->setCaption(QStringLiteral("U >="));
    f->cboCase->setText(QStringLiteral("TO92"));
    f->chk100->setValue(0);
}

void BM_ParamSearch(benchmark::State& state)
{
    Program& p = program();
    dbcore::Form1* f = p.form;
    setParamCriteria(f);
    const QStringList expected = baselineParamSearch(p.raw);
    for (auto _ : state)
        f->cmdPSuch->click();
    if (p.hitList() != expected)
        state.SkipWithError("the window's hits differ from the baseline's");
    if (!p.boxes.unscripted().isEmpty())
        state.SkipWithError("a message box was shown");
    state.counters["hits"] = static_cast<double>(expected.size());
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_BaselineParamSearch(benchmark::State& state)
{
    const Program& p = program();
    for (auto _ : state) {
        QStringList hits = baselineParamSearch(p.raw);
        benchmark::DoNotOptimize(hits.data());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_TunedParamSearch(benchmark::State& state)
{
    const Program& p = program();
    if (tunedParamSearch(p.raw) != baselineParamSearch(p.raw))
        state.SkipWithError("the tuned loop's hits differ");
    for (auto _ : state) {
        QStringList hits = tunedParamSearch(p.raw);
        benchmark::DoNotOptimize(hits.data());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

BENCHMARK(BM_TypeSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineTypeSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TunedTypeSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParamSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineParamSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TunedParamSearch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The window is driven without a display.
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
    g_program.reset();   // the window goes before the application object
    return 0;
}

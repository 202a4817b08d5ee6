// The type search and the parameter search (also with the current-gain criterion) of the
// database main window, driven offscreen on a temporary installation with 32,766 records, next to baselines that run the same
// tests as plain loops over the raw field strings: the straightforward loop, and the loop
// tuned the way the window tests, whose ratio is the window's own overhead (repainting,
// the hit list, reading the criteria, the yields to the message loop).

#include "bench/installation.h"
#include "bench/records.h"
#include "dbcore/formhfe.h"
#include "dbdata/hfe.h"
#include "platform/core/cp1252.h"
#include "platform/core/files.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// LUMORA_BENCH_RECORDS=100000 runs the same searches on a larger list.
int recordCount() { return benchdata::recordCount(32766); }

// Hits a few hundred types ("2SA1..." and the like) in the generated data.
const QString kTypeTerm = QStringLiteral("a1");

// The fields one record test reads, copied out of the loaded list in its order.
struct RawRecord {
    QString type;
    QString pol;
    QString dar;
    QString u;
    QString geh;
    QString hfe;
    QByteArray hfeBytes;   // the current gain as the data file holds it
};

// The program started on generated records, and the fields the loops test copied out of
// its list.
struct Program {
    benchdata::Installation installation{benchdata::makeRecords(recordCount())};
    platform::ScriptedMessageBoxes& boxes = installation.boxes;
    dbcore::Form1* form = installation.start(recordCount());
    std::vector<RawRecord> raw;

    Program()
    {
        const platform::RecordListModel* records = form->control<platform::VbListView>("ListView1")->records();
        const int kPol = form->col(QStringLiteral("Pol")), kDar = form->col(QStringLiteral("Dar"));
        const int kU = form->col(QStringLiteral("U")), kGeh = form->col(QStringLiteral("Geh"));
        const int kHfe = form->col(QStringLiteral("Hfe"));
        raw.reserve(static_cast<size_t>(records->count()));
        for (int row = 0; row < records->count(); ++row)
            raw.push_back({records->text(row), records->field(row, kPol), records->field(row, kDar),
                           records->field(row, kU), records->field(row, kGeh), records->field(row, kHfe),
                           platform::toAnsi(records->field(row, kHfe))});
    }

    [[noreturn]] static void fail(const char* what) { benchdata::Installation::fail(what); }

    QStringList hitList() const
    {
        QStringList all;
        for (int i = 0; i < form->control<platform::VbListBox>("List1")->ListCount(); ++i)
            all << form->control<platform::VbListBox>("List1")->List(i);
        return all;
    }

    // After the timed searches: the window must list the baseline's hits and show no box.
    void report(benchmark::State& state, const QStringList& expected) const
    {
        if (hitList() != expected)
            state.SkipWithError("the window's hits differ from the baseline's");
        if (!boxes.unscripted().isEmpty())
            state.SkipWithError("a message box was shown");
        state.counters["hits"] = static_cast<double>(expected.size());
        state.SetItemsProcessed(state.iterations() * recordCount());
    }
};

std::unique_ptr<Program> g_program;

// One search as the user meets it: the click, then the program until the hit list is shown
// (its layout and painting included).
void clickUntilIdle(dbcore::Form1* f, const char* button)
{
    benchdata::untilPainted(f->control<platform::VbListBox>("List1"),
                            [f, button] { f->control<platform::VbCommandButton>(button)->click(); });
}

Program& program()
{
    if (!g_program)
        g_program = std::make_unique<Program>();
    return *g_program;
}

// Times a loop over the raw records; a tuned loop must first find the hits the
// straightforward loop finds (sameAs).
template <class Loop>
void timeLoop(benchmark::State& state, Loop loop, const std::optional<QStringList>& sameAs = std::nullopt)
{
    if (sameAs && loop() != *sameAs)
        state.SkipWithError("the tuned loop's hits differ");
    for (auto _ : state) {
        QStringList hits = loop();
        benchmark::DoNotOptimize(hits.data());
    }
    state.SetItemsProcessed(state.iterations() * recordCount());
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
    f->control<platform::VbCheckBox>("chk100")->setValue(0);
    f->control<platform::VbTextBox>("txtSuch")->setText(kTypeTerm);
    const QStringList expected = baselineTypeSearch(p.raw, kTypeTerm);
    for (auto _ : state)
        clickUntilIdle(f, "cmdSearch");
    p.report(state, expected);
}

void BM_BaselineTypeSearch(benchmark::State& state)
{
    const Program& p = program();
    timeLoop(state, [&p] { return baselineTypeSearch(p.raw, kTypeTerm); });
}

void BM_TunedTypeSearch(benchmark::State& state)
{
    const Program& p = program();
    timeLoop(state, [&p] { return tunedTypeSearch(p.raw, kTypeTerm); }, baselineTypeSearch(p.raw, kTypeTerm));
}

// A term only one type holds, near the end of the list: the window shows that record.
QString oneHitTerm(const std::vector<RawRecord>& raw)
{
    for (size_t i = raw.size() * 9 / 10; i < raw.size(); ++i) {
        const QString term = raw[i].type;
        if (baselineTypeSearch(raw, term).size() == 1)
            return term;
    }
    Program::fail("no type that only one record holds");
}

void BM_OneHitSearch(benchmark::State& state)
{
    Program& p = program();
    dbcore::Form1* f = p.form;
    f->control<platform::VbCheckBox>("chk100")->setValue(0);
    const QString term = oneHitTerm(p.raw);
    const QStringList expected = baselineTypeSearch(p.raw, term);
    for (auto _ : state) {
        f->control<platform::VbTextBox>("txtSuch")->setText(term);
        clickUntilIdle(f, "cmdSearch");
    }
    if (f->control<platform::VbListView>("ListView1")->selectedRow() < 0 || f->control<platform::VbListView>("ListView1")->records()->text(f->control<platform::VbListView>("ListView1")->selectedRow()) != term)
        state.SkipWithError("the window does not show the one hit");
    p.report(state, expected);
}

void BM_BaselineOneHitSearch(benchmark::State& state)
{
    const Program& p = program();
    const QString term = oneHitTerm(p.raw);
    timeLoop(state, [&p, &term] { return baselineTypeSearch(p.raw, term); });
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
    f->control<platform::VbCommandButton>("cmdReset")->click();
    f->control<platform::VbOptionButton>("optNPN")->setValue(true);
    f->control<platform::VbCheckBox>("chkDarl")->setValue(0);
    f->control<platform::VbComboBox>("cboU")->setText(QStringLiteral("45"));
    f->control<platform::VbLabel>("lblU")->setCaption(QStringLiteral("U >="));
    f->control<platform::VbComboBox>("cboCase")->setText(QStringLiteral("TO92"));
    f->control<platform::VbCheckBox>("chk100")->setValue(0);
}

void BM_ParamSearch(benchmark::State& state)
{
    Program& p = program();
    dbcore::Form1* f = p.form;
    setParamCriteria(f);
    const QStringList expected = baselineParamSearch(p.raw);
    for (auto _ : state)
        clickUntilIdle(f, "cmdPSuch");
    p.report(state, expected);
}

void BM_BaselineParamSearch(benchmark::State& state)
{
    const Program& p = program();
    timeLoop(state, [&p] { return baselineParamSearch(p.raw); });
}

void BM_TunedParamSearch(benchmark::State& state)
{
    const Program& p = program();
    timeLoop(state, [&p] { return tunedParamSearch(p.raw); }, baselineParamSearch(p.raw));
}

// ---- parameter search with the current gain: npn, not Darlington, gain > 100

// Every record of the right polarity that is no Darlington goes through the current-gain
// test, which writes the dialog's working boxes and passes the loop's yield.
dbdata::HfeCriterion setHfeCriteria(dbcore::Form1* f)
{
    f->control<platform::VbCommandButton>("cmdReset")->click();
    f->control<platform::VbOptionButton>("optNPN")->setValue(true);
    f->control<platform::VbCheckBox>("chkDarl")->setValue(0);
    f->control<platform::VbCheckBox>("chk100")->setValue(0);
    f->control<platform::VbCheckBox>("chkHFE")->setValue(1);
    dbcore::FormHFE* d = f->hfeDialog();
    if (!d)
        Program::fail("the current-gain dialog did not open");
    d->optGroesser->click();
    d->txtHFE->setText(QStringLiteral("100"));
    d->cmdOK->click();
    if (!f->isEnabled())
        Program::fail("the current-gain dialog did not close");
    return d->criterion();
}

// The same tests as a plain loop over the raw records.
QStringList baselineHfeSearch(const std::vector<RawRecord>& raw, const dbdata::HfeCriterion& criterion)
{
    const QString npn = QStringLiteral("npn"), no = QStringLiteral("No");
    QStringList hits;
    for (const RawRecord& r : raw)
        if (r.pol == npn && r.dar == no && dbdata::hfeMatches(criterion, r.hfe))
            hits.append(r.type);
    return hits;
}

// The same tests the way the window makes them: the current gain tested on its bytes.
QStringList tunedHfeSearch(const std::vector<RawRecord>& raw, const dbdata::HfeCriterion& criterion)
{
    const QString npn = QStringLiteral("npn"), no = QStringLiteral("No");
    QStringList hits;
    for (const RawRecord& r : raw)
        if (r.pol == npn && r.dar == no && dbdata::hfeMatches(criterion, QByteArrayView(r.hfeBytes)))
            hits.append(r.type);
    return hits;
}

void BM_HfeSearch(benchmark::State& state)
{
    Program& p = program();
    dbcore::Form1* f = p.form;
    const dbdata::HfeCriterion criterion = setHfeCriteria(f);
    const QStringList expected = baselineHfeSearch(p.raw, criterion);
    for (auto _ : state)
        clickUntilIdle(f, "cmdPSuch");
    p.report(state, expected);
    f->control<platform::VbCheckBox>("chkHFE")->setValue(0);
}

void BM_BaselineHfeSearch(benchmark::State& state)
{
    Program& p = program();
    const dbdata::HfeCriterion criterion = setHfeCriteria(p.form);
    p.form->control<platform::VbCheckBox>("chkHFE")->setValue(0);
    timeLoop(state, [&p, &criterion] { return baselineHfeSearch(p.raw, criterion); });
}

void BM_TunedHfeSearch(benchmark::State& state)
{
    Program& p = program();
    const dbdata::HfeCriterion criterion = setHfeCriteria(p.form);
    p.form->control<platform::VbCheckBox>("chkHFE")->setValue(0);
    timeLoop(state, [&p, &criterion] { return tunedHfeSearch(p.raw, criterion); }, baselineHfeSearch(p.raw, criterion));
}

BENCHMARK(BM_TypeSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineTypeSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TunedTypeSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneHitSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineOneHitSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParamSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineParamSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TunedParamSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HfeSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineHfeSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TunedHfeSearch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchdata::runWindowBenchmarks(argc, argv, [] { g_program.reset(); });
}

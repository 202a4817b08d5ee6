// The type search and the parameter search (also with the current-gain criterion) of the
// database main window, driven offscreen on a temporary installation with 32,766 records, next to baselines that run the same
// tests as plain loops over the raw field strings: the straightforward loop, and the loop
// tuned the way the window tests, whose ratio is the window's own overhead (repainting,
// the hit list, reading the criteria, the yields to the message loop).
// The program is Quarvo; LUMORA_BENCH_PROGRAM=Dioden runs the diode program's type
// searches and its parameter search with and without criteria instead.

#include "bench/installation.h"
#include "bench/records.h"
#include "dbcore/formhfe.h"
#include "dbdata/hfe.h"
#include "platform/core/cp1252.h"
#include "platform/core/files.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// LUMORA_BENCH_RECORDS=100000 runs the same searches on a larger list.
int recordCount() { return benchdata::recordCount(32766); }

// The fields one transistor record test reads, copied out of the loaded list in its order.
struct RawRecord {
    QString type;
    QString pol;
    QString dar;
    QString u;
    QString geh;
    QString hfe;
    QByteArray hfeBytes;   // the current gain as the data file holds it

    // Hits about 3 % of the transistor rows ("2SA1015", "MPSA13" and the like).
    static QString typeTerm() { return QStringLiteral("a1"); }

    static void readAll(const platform::RecordListModel& records, const dbcore::Form1& form, std::vector<RawRecord>& raw)
    {
        const int kPol = form.col(QStringLiteral("Pol")), kDar = form.col(QStringLiteral("Dar"));
        const int kU = form.col(QStringLiteral("U")), kGeh = form.col(QStringLiteral("Geh"));
        const int kHfe = form.col(QStringLiteral("Hfe"));
        for (int row = 0; row < records.count(); ++row)
            raw.push_back({records.text(row), records.field(row, kPol), records.field(row, kDar),
                           records.field(row, kU), records.field(row, kGeh), records.field(row, kHfe),
                           platform::toAnsi(records.field(row, kHfe))});
    }
};

// The fields of a diode record the parameter search tests, copied out of the loaded list.
struct DiodeRecord {
    QString type;
    QString mat;
    QString u;
    QString i;

    // The rectifiers 1N4001 to 1N4007: about 3 % of the diode rows.
    static QString typeTerm() { return QStringLiteral("n400"); }

    static void readAll(const platform::RecordListModel& records, const dbcore::Form1& form, std::vector<DiodeRecord>& raw)
    {
        const int kMat = form.col(QStringLiteral("Mat")), kU = form.col(QStringLiteral("U")), kI = form.col(QStringLiteral("I"));
        for (int row = 0; row < records.count(); ++row)
            raw.push_back({records.text(row), records.field(row, kMat), records.field(row, kU), records.field(row, kI)});
    }
};

// The program started on generated records of its layout, and the fields the loops test
// copied out of its list (Raw: the record copy of the program's layout).
// extraRows (extraCount of them) follow the generated rows in the data file.
template <class Raw>
struct Program {
    benchdata::Installation installation;
    platform::ScriptedMessageBoxes& boxes = installation.boxes;
    dbcore::Form1* form;
    std::vector<Raw> raw;

    explicit Program(const std::string& extraRows = {}, int extraCount = 0)
        : installation(benchdata::Installation::program().rows(recordCount()) + extraRows),
          form(installation.start(recordCount() + extraCount))
    {
        const platform::RecordListModel* records = form->control<platform::VbListView>("ListView1")->records();
        raw.reserve(static_cast<size_t>(records->count()));
        Raw::readAll(*records, *form, raw);
    }

    QStringList hitList() const
    {
        const platform::VbListBox* list = form->control<platform::VbListBox>("List1");
        QStringList all;
        all.reserve(list->ListCount());
        for (int i = 0; i < list->ListCount(); ++i)
            all << list->List(i);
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
        state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(raw.size()));
        benchdata::reportShape(state, static_cast<double>(QFileInfo(form->dataFilePath()).size()), recordCount());
    }
};

template <class Raw>
std::unique_ptr<Program<Raw>>& programSlot()
{
    static std::unique_ptr<Program<Raw>> program;
    return program;
}

// One search as the user meets it: the click, then the program until the hit list is shown
// (its layout and painting included).
void clickUntilIdle(dbcore::Form1* f, const char* button)
{
    benchdata::untilPainted(f->control<platform::VbListBox>("List1"),
                            [f, button] { f->control<platform::VbCommandButton>(button)->click(); });
}

template <class Raw>
Program<Raw>& program()
{
    std::unique_ptr<Program<Raw>>& slot = programSlot<Raw>();
    if (!slot)
        slot = std::make_unique<Program<Raw>>();
    return *slot;
}

using Quarvo = Program<RawRecord>;
using Dioden = Program<DiodeRecord>;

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
template <class Raw>
QStringList baselineTypeSearch(const std::vector<Raw>& raw, const QString& term)
{
    const QString search = platform::upperCase(term);
    QStringList hits;
    for (const Raw& r : raw)
        if (platform::upperCase(r.type).contains(search))
            hits.append(r.type);
    return hits;
}

// The same test without the copy, the way the window tests: the loop's cost without the
// window around it.
template <class Raw>
QStringList tunedTypeSearch(const std::vector<Raw>& raw, const QString& term)
{
    const QString search = platform::upperCase(term);
    QStringList hits;
    for (const Raw& r : raw)
        if (platform::upperCaseContains(r.type, search))
            hits.append(r.type);
    return hits;
}

template <class Raw>
void BM_TypeSearch(benchmark::State& state)
{
    Program<Raw>& p = program<Raw>();
    dbcore::Form1* f = p.form;
    f->control<platform::VbCheckBox>("chk100")->setValue(0);
    f->control<platform::VbTextBox>("txtSuch")->setText(Raw::typeTerm());
    const QStringList expected = baselineTypeSearch(p.raw, Raw::typeTerm());
    for (auto _ : state)
        clickUntilIdle(f, "cmdSearch");
    p.report(state, expected);
}

template <class Raw>
void BM_BaselineTypeSearch(benchmark::State& state)
{
    const Program<Raw>& p = program<Raw>();
    timeLoop(state, [&p] { return baselineTypeSearch(p.raw, Raw::typeTerm()); });
}

template <class Raw>
void BM_TunedTypeSearch(benchmark::State& state)
{
    const Program<Raw>& p = program<Raw>();
    timeLoop(state, [&p] { return tunedTypeSearch(p.raw, Raw::typeTerm()); }, baselineTypeSearch(p.raw, Raw::typeTerm()));
}

// A term only one type holds, near the end of the list where there is one (else the first
// such type from the start): the window shows that record. Only a type no other record
// holds as it is can be such a term, so the contains test runs on those alone.
template <class Raw>
QString oneHitTerm(const std::vector<Raw>& raw)
{
    QHash<QString, int> holders;
    for (const Raw& r : raw)
        ++holders[platform::upperCase(r.type)];
    const size_t from = raw.size() * 9 / 10;
    for (size_t k = 0; k < raw.size(); ++k) {
        const QString term = raw[(from + k) % raw.size()].type;
        if (holders.value(platform::upperCase(term)) == 1 && baselineTypeSearch(raw, term).size() == 1)
            return term;
    }
    benchdata::fail("no type that only one record holds");
}

template <class Raw>
void BM_OneHitSearch(benchmark::State& state)
{
    Program<Raw>& p = program<Raw>();
    dbcore::Form1* f = p.form;
    f->control<platform::VbCheckBox>("chk100")->setValue(0);
    const QString term = oneHitTerm(p.raw);
    const QStringList expected = baselineTypeSearch(p.raw, term);
    for (auto _ : state) {
        f->control<platform::VbTextBox>("txtSuch")->setText(term);
        clickUntilIdle(f, "cmdSearch");
    }
    const platform::VbListView* view = f->control<platform::VbListView>("ListView1");
    if (view->selectedRow() < 0 || view->records()->text(view->selectedRow()) != term)
        state.SkipWithError("the window does not show the one hit");
    p.report(state, expected);
}

template <class Raw>
void BM_BaselineOneHitSearch(benchmark::State& state)
{
    const Program<Raw>& p = program<Raw>();
    const QString term = oneHitTerm(p.raw);
    timeLoop(state, [&p, &term] { return baselineTypeSearch(p.raw, term); });
}

// ---- a type of 10 MB: the type search that finds it alone, so the window shows it in the
// hit list, in the record list and as the caption of the record's frame

QString hugeTypeTerm() { return QStringLiteral("HUGE"); }

// The generated rows and one transistor record whose type is "HUGE" and 10 MB of "W".
std::unique_ptr<Quarvo>& hugeTypeSlot()
{
    static std::unique_ptr<Quarvo> program;
    return program;
}

Quarvo& hugeTypeProgram()
{
    std::unique_ptr<Quarvo>& program = hugeTypeSlot();
    if (!program)
        program = std::make_unique<Quarvo>("\tHUGE" + std::string(10 << 20, 'W') +
                                               "\tnpn\tNo\t45\t0,1\t0,5\t200-450\tt01\tTO92\t\t0\r\n",
                                           1);
    return *program;
}

void BM_HugeTypeSearch(benchmark::State& state)
{
    Quarvo& p = hugeTypeProgram();
    dbcore::Form1* f = p.form;
    f->control<platform::VbCheckBox>("chk100")->setValue(0);
    f->control<platform::VbTextBox>("txtSuch")->setText(hugeTypeTerm());
    const QStringList expected = baselineTypeSearch(p.raw, hugeTypeTerm());
    for (auto _ : state)
        clickUntilIdle(f, "cmdSearch");
    const platform::VbListView* view = f->control<platform::VbListView>("ListView1");
    if (view->selectedRow() < 0 || view->records()->text(view->selectedRow()) != expected.value(0))
        state.SkipWithError("the window does not show the record of the huge type");
    p.report(state, expected);
}

void BM_BaselineHugeTypeSearch(benchmark::State& state)
{
    const Quarvo& p = hugeTypeProgram();
    timeLoop(state, [&p] { return baselineTypeSearch(p.raw, hugeTypeTerm()); });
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
    Quarvo& p = program<RawRecord>();
    dbcore::Form1* f = p.form;
    setParamCriteria(f);
    const QStringList expected = baselineParamSearch(p.raw);
    for (auto _ : state)
        clickUntilIdle(f, "cmdPSuch");
    p.report(state, expected);
}

void BM_BaselineParamSearch(benchmark::State& state)
{
    const Quarvo& p = program<RawRecord>();
    timeLoop(state, [&p] { return baselineParamSearch(p.raw); });
}

void BM_TunedParamSearch(benchmark::State& state)
{
    const Quarvo& p = program<RawRecord>();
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
    dbcore::FormHFE* d = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* shown = qobject_cast<dbcore::FormHFE*>(w); shown && shown->isVisible())
            d = shown;
    if (!d)
        benchdata::fail("the current-gain dialog did not open");
    d->control<platform::VbOptionButton>("optGroesser")->click();
    d->control<platform::VbTextBox>("txtHFE")->setText(QStringLiteral("100"));
    d->control<platform::VbCommandButton>("cmdOK")->click();
    const std::optional<dbdata::HfeCriterion> criterion = f->gainCriterion();
    if (!f->isEnabled() || !criterion)
        benchdata::fail("the current-gain dialog did not close with a criterion");
    return *criterion;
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
    Quarvo& p = program<RawRecord>();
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
    Quarvo& p = program<RawRecord>();
    const dbdata::HfeCriterion criterion = setHfeCriteria(p.form);
    p.form->control<platform::VbCheckBox>("chkHFE")->setValue(0);
    timeLoop(state, [&p, &criterion] { return baselineHfeSearch(p.raw, criterion); });
}

void BM_TunedHfeSearch(benchmark::State& state)
{
    Quarvo& p = program<RawRecord>();
    const dbdata::HfeCriterion criterion = setHfeCriteria(p.form);
    p.form->control<platform::VbCheckBox>("chkHFE")->setValue(0);
    timeLoop(state, [&p, &criterion] { return tunedHfeSearch(p.raw, criterion); }, baselineHfeSearch(p.raw, criterion));
}

// ---- the diode program's parameter search: material Si, U >= 100, I >= 1

// The silicon rectifiers of at least 100 V and 1 A, as a user looks for one: about 29 % of
// the bundled diode rows (1N4002 to 1N4007, 1N540x, FR10x and the like). The straightforward
// loop: the criteria in the window's order, material first, each number read with the
// decimal comma; an empty field or one that is no number fails.
QStringList baselineDiodeSearch(const std::vector<DiodeRecord>& raw)
{
    const QString si = QStringLiteral("Si");
    const float minU = 100, minI = 1;
    auto atLeast = [](const QString& field, float min) {
        const std::optional<double> v = platform::parseDataNumber(field);
        return v && static_cast<float>(*v) >= min;
    };
    QStringList hits;
    for (const DiodeRecord& r : raw)
        if (r.mat == si && atLeast(r.u, minU) && atLeast(r.i, minI))
            hits.append(r.type);
    return hits;
}

// No criterion: every record is a hit.
QStringList baselineDiodeEmptySearch(const std::vector<DiodeRecord>& raw)
{
    QStringList hits;
    for (const DiodeRecord& r : raw)
        hits.append(r.type);
    return hits;
}

// No criterion: cmdReset sets every criterion box to "NONE".
void clearDiodeCriteria(dbcore::Form1* f)
{
    f->control<platform::VbCommandButton>("cmdReset")->click();
    f->control<platform::VbCheckBox>("chk100")->setValue(0);
}

void setDiodeCriteria(dbcore::Form1* f)
{
    clearDiodeCriteria(f);
    f->control<platform::VbComboBox>("cboMat2")->setText(QStringLiteral("Si"));
    struct AtLeast {
        const char* box;
        const char* label;
        const char* caption;
        const char* value;
    };
    for (const AtLeast& c : {AtLeast{"cboU", "lblU", "U >=", "100"}, AtLeast{"cboI", "lblI", "I >=", "1"}}) {
        f->control<platform::VbComboBox>(c.box)->setText(QString::fromLatin1(c.value));
        f->control<platform::VbLabel>(c.label)->setCaption(QString::fromLatin1(c.caption));
    }
}

using DiodeLoop = QStringList (*)(const std::vector<DiodeRecord>&);

// The diode window's parameter search with the criteria setCriteria sets, against the
// hits of the plain loop with the same tests.
void BM_DiodeSearch(benchmark::State& state, void (*setCriteria)(dbcore::Form1*), DiodeLoop loop)
{
    Dioden& p = program<DiodeRecord>();
    setCriteria(p.form);
    const QStringList expected = loop(p.raw);
    for (auto _ : state)
        clickUntilIdle(p.form, "cmdPSuch");
    p.report(state, expected);
}

void BM_BaselineDiodeSearch(benchmark::State& state, DiodeLoop loop)
{
    const Dioden& p = program<DiodeRecord>();
    timeLoop(state, [&p, loop] { return loop(p.raw); });
}

template <class Run, class... Args>
void add(const char* name, Run run, Args... args)
{
    benchmark::RegisterBenchmark(name, run, args...)->Unit(benchmark::kMillisecond);
}

// The type searches every program has, on the record copies of its layout.
template <class Raw>
void addTypeSearches()
{
    add("BM_TypeSearch", BM_TypeSearch<Raw>);
    add("BM_BaselineTypeSearch", BM_BaselineTypeSearch<Raw>);
    add("BM_TunedTypeSearch", BM_TunedTypeSearch<Raw>);
    add("BM_OneHitSearch", BM_OneHitSearch<Raw>);
    add("BM_BaselineOneHitSearch", BM_BaselineOneHitSearch<Raw>);
}

void addQuarvoSearches()
{
    addTypeSearches<RawRecord>();
    add("BM_ParamSearch", BM_ParamSearch);
    add("BM_BaselineParamSearch", BM_BaselineParamSearch);
    add("BM_TunedParamSearch", BM_TunedParamSearch);
    add("BM_HfeSearch", BM_HfeSearch);
    add("BM_BaselineHfeSearch", BM_BaselineHfeSearch);
    add("BM_TunedHfeSearch", BM_TunedHfeSearch);
    add("BM_HugeTypeSearch", BM_HugeTypeSearch);
    add("BM_BaselineHugeTypeSearch", BM_BaselineHugeTypeSearch);
}

void addDiodeSearches()
{
    addTypeSearches<DiodeRecord>();
    add("BM_ParamSearch", BM_DiodeSearch, setDiodeCriteria, DiodeLoop(baselineDiodeSearch));
    add("BM_BaselineParamSearch", BM_BaselineDiodeSearch, DiodeLoop(baselineDiodeSearch));
    add("BM_EmptySearch", BM_DiodeSearch, clearDiodeCriteria, DiodeLoop(baselineDiodeEmptySearch));
    add("BM_BaselineEmptySearch", BM_BaselineDiodeSearch, DiodeLoop(baselineDiodeEmptySearch));
}

} // namespace

int main(int argc, char** argv)
{
    const benchdata::BenchProgram* program = benchdata::programNamed(std::getenv("LUMORA_BENCH_PROGRAM"));
    if (!program) {
        std::fprintf(stderr, "benchmark: LUMORA_BENCH_PROGRAM names no program this benchmark starts\n");
        return 2;
    }
    benchdata::Installation::useProgram(*program);
    if (std::strcmp(program->name, "Dioden") == 0)
        addDiodeSearches();
    else
        addQuarvoSearches();
    return benchdata::runWindowBenchmarks(argc, argv, [] {
        programSlot<RawRecord>().reset();
        programSlot<DiodeRecord>().reset();
        hugeTypeSlot().reset();
    });
}

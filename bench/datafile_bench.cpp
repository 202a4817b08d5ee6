// Reading and rewriting the component data file, next to a baseline that only splits the
// bytes into owned fields (and joins them back) so the ratio shows our own overhead.

#include "bench/records.h"
#include "dbdata/datafile.h"
#include "platform/gui/recordlist.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Table = std::vector<std::vector<std::string>>;

constexpr int kListColumns = 11;   // fields after the key

// The generated files, made once per record count in one temporary folder.
struct Fixture {
    QTemporaryDir dir;
    std::map<int, QString> files;

    QString file(int n)
    {
        auto it = files.find(n);
        if (it != files.end())
            return it->second;
        const std::string bytes = benchdata::makeRecords(n);
        const QString path = dir.filePath(QStringLiteral("data%1.txt").arg(n));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)
            || f.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
            std::abort();
        f.close();
        files.emplace(n, path);
        return path;
    }
    QString out(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

std::unique_ptr<platform::RecordListModel> makeModel()
{
    auto model = std::make_unique<platform::RecordListModel>();
    for (int c = 0; c < kListColumns; ++c)
        model->addColumn(QStringLiteral("C%1").arg(c), 1000, false);
    return model;
}

// The minimum any reader does: read the bytes, split at CR LF and TAB, own every field.
Table splitTable(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        std::abort();
    const QByteArray bytes = f.readAll();
    Table table;
    const char* p = bytes.constData();
    const char* const end = p + bytes.size();
    while (p < end) {
        const char* lineEnd = p;
        while (lineEnd < end && *lineEnd != '\r')
            ++lineEnd;
        std::vector<std::string> row;
        row.reserve(kListColumns + 1);
        const char* f0 = p;
        for (const char* q = p;; ++q) {
            if (q == lineEnd || *q == '\t') {
                row.emplace_back(f0, q);
                if (q == lineEnd)
                    break;
                f0 = q + 1;
            }
        }
        table.push_back(std::move(row));
        p = lineEnd;
        if (p < end && *p == '\r')
            ++p;
        if (p < end && *p == '\n')
            ++p;
    }
    return table;
}

// The minimum any writer does: join the fields with TAB and CR LF and write the bytes.
std::string joinTable(const Table& table)
{
    std::string out;
    out.reserve(table.size() * 80);
    for (const auto& row : table) {
        for (size_t k = 0; k < row.size(); ++k) {
            if (k)
                out += '\t';
            out += row[k];
        }
        out += "\r\n";
    }
    return out;
}

void writeBytes(const QString& path, const std::string& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || f.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        std::abort();
}

// Reads the file into the record list, as the program's start does.
bool readInto(platform::RecordListModel& model, const QString& path)
{
    std::vector<dbdata::Record> records;
    if (dbdata::readDataFile(path, model.columnHeaderCount(), records) != dbdata::ReadStatus::Ok)
        return false;
    const size_t read = records.size();
    return static_cast<size_t>(model.appendItems(std::move(records))) == read;
}

// cold: the heap hands its free memory back to the system before each read, so the read
// faults in fresh pages for every string it makes, as a start does.
void readLoop(benchmark::State& state, bool cold)
{
    const int n = static_cast<int>(state.range(0));
    const QString path = fixture().file(n);
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            malloc_trim(0);
            state.ResumeTiming();
        }
        auto model = makeModel();
        if (!readInto(*model, path) || model->count() != n)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(model.get());
        state.PauseTiming();
        model.reset();   // tearing the model down is not part of the read
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    benchdata::reportShape(state, static_cast<double>(QFile(path).size()), n);
}

void BM_Read(benchmark::State& state) { readLoop(state, false); }
void BM_ReadCold(benchmark::State& state) { readLoop(state, true); }

void BM_BaselineRead(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const QString path = fixture().file(n);
    for (auto _ : state) {
        auto table = std::make_unique<Table>(splitTable(path));
        if (table->size() != static_cast<size_t>(n))
            state.SkipWithError("split failed");
        benchmark::DoNotOptimize(table.get());
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_Write(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto model = makeModel();
    if (!readInto(*model, fixture().file(n))) {
        state.SkipWithError("read failed");
        return;
    }
    const QString out = fixture().out("rewrite.txt");
    QFile::remove(out);
    platform::FileStamp stamp;
    for (auto _ : state) {
        if (dbdata::rewriteDataFile(std::span<const dbdata::Record>(model->items()), model->columnHeaderCount(), out,
                                    stamp)
            != dbdata::WriteStatus::Written)
            state.SkipWithError("write failed");
    }
    // The generated file is in the writer's own shape, so the rewrite must give it back.
    QFile in(fixture().file(n)), again(out);
    if (!in.open(QIODevice::ReadOnly) || !again.open(QIODevice::ReadOnly) || in.readAll() != again.readAll())
        state.SkipWithError("rewrite differs from the file read");
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_BaselineWrite(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Table table = splitTable(fixture().file(n));
    const QString out = fixture().out("baseline.txt");
    for (auto _ : state)
        writeBytes(out, joinTable(table));
    state.SetItemsProcessed(state.iterations() * n);
}

// The baseline join written the way the writer must write (temporary file, flushed to the
// disk, renamed over the old one), to tell the cost of that guarantee from our own.
void BM_BaselineSafeWrite(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Table table = splitTable(fixture().file(n));
    const QString out = fixture().out("baseline_safe.txt");
    for (auto _ : state) {
        const std::string bytes = joinTable(table);
        QSaveFile f(out);
        if (!f.open(QIODevice::WriteOnly)
            || f.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())
            || !f.commit())
            state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The in-memory halves of the writers, to tell encoding from the file system's share.
void BM_Encode(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto model = makeModel();
    readInto(*model, fixture().file(n));
    for (auto _ : state) {
        QByteArray bytes = dbdata::encodeRecords(model->items(), model->columnHeaderCount());
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_BaselineJoin(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Table table = splitTable(fixture().file(n));
    for (auto _ : state) {
        std::string bytes = joinTable(table);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void counts(benchmark::internal::Benchmark* b)
{
    b->Arg(32766)->Arg(100000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Read)->Apply(counts);
BENCHMARK(BM_ReadCold)->Apply(counts);
BENCHMARK(BM_BaselineRead)->Apply(counts);
BENCHMARK(BM_Write)->Apply(counts);
BENCHMARK(BM_BaselineWrite)->Apply(counts);
BENCHMARK(BM_BaselineSafeWrite)->Apply(counts);
BENCHMARK(BM_Encode)->Apply(counts);
BENCHMARK(BM_BaselineJoin)->Apply(counts);

} // namespace

int main(int argc, char** argv)
{
    // Page faults on this kind of host cost anything from 1 to 20 us, so a run that gives
    // freed memory back to the system each iteration measures the host more than the code.
    // The heap keeps what it was given unless LUMORA_BENCH_COLD_HEAP=1.
    const char* cold = std::getenv("LUMORA_BENCH_COLD_HEAP");
    if (!cold || std::string(cold) != "1") {
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

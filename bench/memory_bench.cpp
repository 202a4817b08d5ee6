// The memory a data file adds once it is read into a record list, against the file's size:
// the heap in use (every arena, mapped blocks included) before and after the read, so the
// figure is exact and the same in every run.

#include "bench/records.h"
#include "dbdata/datafile.h"
#include "platform/core/recordstore.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

struct Shape {
    const char* name;
    int fieldCount;
    std::string (*make)(int);
};

// The heap a read of the file adds while the list holding its records lives.
size_t addedBy(const QString& path, int fieldCount)
{
    malloc_trim(0);
    const size_t before = heapInUse();
    platform::RecordStore list;
    list.setFieldCount(fieldCount);
    list.setSorted(true);
    std::vector<dbdata::Record> records;
    if (dbdata::readDataFile(path, fieldCount, records) != dbdata::ReadStatus::Ok)
        std::abort();
    list.append(std::move(records));
    records = {};
    malloc_trim(0);
    return heapInUse() - before;
}

} // namespace

int main()
{
    constexpr double kGoal = 2.0;
    const Shape shapes[] = {
        {"transistor file (Quarvo)", 11, benchdata::makeRecords},
        {"diode file (Dioden)", 7, benchdata::makeDiodeRecords},
        {"IC file", 5, benchdata::makeIcRecords},
    };
    QTemporaryDir dir;
    if (!dir.isValid())
        return 2;
    std::printf("| case | MiB | reference | MiB | ratio | goal |\n|---|--:|---|--:|--:|--:|\n");
    std::string missed;
    for (const int n : {100000, 1000000}) {
        for (const Shape& shape : shapes) {
            const std::string bytes = shape.make(n);
            const QString path = dir.filePath(QStringLiteral("data.zdt"));
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
                || f.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
                return 2;
            f.close();
            const double added = static_cast<double>(addedBy(path, shape.fieldCount));
            const double size = static_cast<double>(bytes.size());
            const double ratio = added / size;
            char rows[64];
            std::snprintf(rows, sizeof rows, " records of %.1f bytes on average", size / n);
            const std::string name = std::string(shape.name) + ", " + (n == 100000 ? "100,000" : "1,000,000") + rows;
            std::printf("| %s, memory added by the read | %.2f | the file's size | %.2f | %.2f | %.0f |\n", name.c_str(),
                        added / 1048576.0, size / 1048576.0, ratio, kGoal);
            if (ratio > kGoal)
                missed += (missed.empty() ? "" : "; ") + name;
        }
    }
    if (missed.empty()) {
        std::printf("\nGoals met.\n");
        return 0;
    }
    std::printf("\nGoals MISSED: %s.\n", missed.c_str());
    return 1;
}

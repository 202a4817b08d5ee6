// Records in the data file's format, shared by the benchmarks: the rows of a program's
// bundled data file repeated until there are as many as wanted, each type made unique by a
// suffix, in a shuffled order the program sorts on reading. So the rows have the length and
// the mix of fields a user's file has (the IC rows about 190 bytes, long descriptions and pin
// assignments; the diode rows short, many fields empty).
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#ifndef LUMORA_SOURCE_DIR
#error "the benchmarks read the bundled data files below LUMORA_SOURCE_DIR"
#endif

namespace benchdata {

// The lines of a bundled data file (data/Dat/<name>), without their line ends.
inline const std::vector<std::string>& bundledRows(const char* name)
{
    struct Loaded {
        std::string name;
        std::vector<std::string> rows;
    };
    static std::vector<Loaded> loaded;
    for (const Loaded& l : loaded)
        if (l.name == name)
            return l.rows;
    const std::string path = std::string(LUMORA_SOURCE_DIR) + "/data/Dat/" + name;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        std::fprintf(stderr, "benchmark: cannot read %s\n", path.c_str());
        std::exit(2);
    }
    std::string bytes;
    char buffer[65536];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
        bytes.append(buffer, got);
    std::fclose(f);
    std::vector<std::string> rows;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = bytes.size();
        if (end > start)
            rows.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    if (rows.empty()) {
        std::fprintf(stderr, "benchmark: %s holds no rows\n", path.c_str());
        std::exit(2);
    }
    loaded.push_back({name, std::move(rows)});
    return loaded.back().rows;
}

// n rows of the bundled file `name`: row i is bundled row i % count with "-" and the
// repetition's number, zero-padded to one width, after its type (the field after the empty
// key), so every type is unique and no type's suffix is the start of another's. The rows
// are shuffled (the same order for the same n).
inline std::string repeatedRows(const char* name, int n)
{
    const std::vector<std::string>& rows = bundledRows(name);
    const size_t count = rows.size();
    const int repetitions = n > 0 ? static_cast<int>((static_cast<size_t>(n) + count - 1) / count) : 0;
    const int width = static_cast<int>(std::to_string(std::max(repetitions - 1, 0)).size());
    std::vector<int> order(static_cast<size_t>(std::max(n, 0)));
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 rng(static_cast<unsigned>(n));
    std::shuffle(order.begin(), order.end(), rng);
    size_t total = 0;
    for (const std::string& r : rows)
        total += r.size();
    std::string bytes;
    bytes.reserve((total / count + static_cast<size_t>(width) + 4) * order.size());
    char suffix[16];
    for (const int i : order) {
        const std::string& row = rows[static_cast<size_t>(i) % count];
        size_t typeEnd = row.find('\t', row.find('\t') + 1);
        if (typeEnd == std::string::npos)
            typeEnd = row.size();
        std::snprintf(suffix, sizeof suffix, "-%0*d", width, static_cast<int>(static_cast<size_t>(i) / count));
        bytes.append(row, 0, typeEnd);
        bytes += suffix;
        bytes.append(row, typeEnd, std::string::npos);
        bytes += "\r\n";
    }
    return bytes;
}

// Transistor rows of the transistor program (Quarvo), from its bundled file.
inline std::string makeRecords(int n) { return repeatedRows("Si.zdt", n); }

// IC rows of the IC program, from its bundled file.
inline std::string makeIcRecords(int n) { return repeatedRows("IC.zdt", n); }

// Diode rows of the diode program (Dioden), from its bundled file.
inline std::string makeDiodeRecords(int n) { return repeatedRows("Dioden.zdt", n); }

// Reports the shape of a data file of n records and fileBytes bytes as a benchmark's
// counters, which the scripts print above their tables: the mean length of a row (line end
// included) and the file's size.
template <class State>
void reportShape(State& state, double fileBytes, int n)
{
    state.counters["row_bytes"] = n > 0 ? fileBytes / n : 0.0;
    state.counters["file_bytes"] = fileBytes;
}

} // namespace benchdata

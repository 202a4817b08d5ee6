// Generated records in the data file's format, shared by the benchmarks.
#pragma once

#include <cstdio>
#include <random>
#include <string>

namespace benchdata {

// Realistic transistor rows: types, polarity, voltages, currents, powers, gain ranges,
// pictures, cases, equivalents. A few values carry cp1252 bytes beyond ASCII (0xB5 micro,
// 0xDF sharp s, 0xB0 degree, 0x96 en dash).
inline std::string makeRecord(int i, std::mt19937& rng)
{
    static const char* const prefixes[] = {"BC", "BD", "BF", "2N", "2SC", "2SA", "BU", "MJE", "TIP", "BFR"};
    static const char* const suffixes[] = {"", "A", "B", "C", "-16", "-25", "-40", "G"};
    static const char* const voltages[] = {"20", "30", "45", "60", "80", "100", "160", "250", "400", "1500"};
    static const char* const currents[] = {"0,05", "0,1", "0,2", "0,5", "0,8", "1", "1,5", "3", "8", "15"};
    static const char* const powers[] = {"0,3", "0,5", "0,625", "0,8", "1", "1,25", "12,5", "40", "65", "150"};
    static const char* const gains[] = {"110-800", "40-250", "20-70", "100", ">25", "15-60", "200-450", "\xB5" "A 50"};
    static const char* const cases[] = {"TO92", "TO18", "TO39", "TO126", "TO220", "TO3", "SOT23", "SOT89", "TO3P"};
    static const char* const notes[] = {"BC107,BC237", "BC547,BC182", "2N2222", "", "BD139,BD135",
                                        "Stra\xDF" "e 25\xB0" "C", "TIP31", "BC337\x96" "40", "2SC1815"};
    auto pick = [&](const auto& arr) {
        return std::string(arr[rng() % (sizeof arr / sizeof arr[0])]);
    };
    std::string r;
    r.reserve(96);
    r += '\t';                                                   // empty key
    r += pick(prefixes) + std::to_string(100 + (i % 9000)) + pick(suffixes);
    r += '\t';
    r += (rng() & 1) ? "npn" : "pnp";
    r += '\t';
    r += (rng() % 5 == 0) ? "Yes" : "No";
    r += '\t';
    r += pick(voltages);
    r += '\t';
    r += pick(currents);
    r += '\t';
    r += pick(powers);
    r += '\t';
    r += pick(gains);
    r += '\t';
    char pic[8];
    std::snprintf(pic, sizeof pic, "t%02u", static_cast<unsigned>(rng() % 40 + 1));
    r += pic;
    r += '\t';
    r += pick(cases);
    r += '\t';
    r += pick(notes);
    r += '\t';
    r += std::to_string(rng() % 4 == 0 ? rng() % 500 : 0);
    r += "\r\n";
    return r;
}

// n records in one byte string, the same for the same n.
inline std::string makeRecords(int n)
{
    std::mt19937 rng(static_cast<unsigned>(n));
    std::string bytes;
    bytes.reserve(static_cast<size_t>(n) * 80);
    for (int i = 0; i < n; ++i)
        bytes += makeRecord(i, rng);
    return bytes;
}

} // namespace benchdata

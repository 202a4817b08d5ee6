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

// Generated IC records in random type order (the program sorts them): types of ten
// families, seven packages, descriptions and pin assignments with "|" line breaks, a few
// cp1252 bytes beyond ASCII (0xB5 micro, 0xB1 plus-minus).
inline std::string makeIcRecords(int n)
{
    static const char* const families[] = {"74LS", "74HC", "74HCT", "CD40", "LM", "NE", "TL0", "MAX", "UA7", "TDA"};
    static const char* const suffixes[] = {"", "N", "P", "D", "AN", "CP"};
    static const char* const packages[] = {"DIP8", "DIP14", "DIP16", "SO8", "SO14", "TO92", "(NONE)"};
    static const char* const notes[] = {"Quad 2-input NAND|CMOS", "Dual op-amp|", "Timer", "Audio amplifier 0,5 W",
                                        "Hex inverter|Schmitt trigger", "Voltage regulator 5 V \xB1" "5%",
                                        "Decade counter", "\xB5" "P supervisor", "8-bit shift register|serial in"};
    static const char* const pins[] = {"1: A|14: VDD", "1: OUT A|8: V+", "1: GND|8: VCC", "1: GAIN", "",
                                       "1: Q0|16: VCC", "1: IN|2: GND|3: OUT"};
    std::mt19937 rng(static_cast<unsigned>(n));
    auto pick = [&](const auto& arr) { return std::string(arr[rng() % (sizeof arr / sizeof arr[0])]); };
    std::string bytes;
    bytes.reserve(static_cast<size_t>(n) * 64);
    for (int i = 0; i < n; ++i) {
        bytes += '\t';
        bytes += pick(families) + std::to_string(rng() % 10000) + pick(suffixes);
        bytes += '\t';
        bytes += pick(packages);
        bytes += '\t';
        bytes += pick(notes);
        bytes += '\t';
        bytes += pick(pins);
        bytes += '\t';
        bytes += std::to_string(rng() % 4 == 0 ? rng() % 500 : 0);
        bytes += "\r\n";
    }
    return bytes;
}

// Diode rows of the diode program's shape (type, material, Zener voltage, voltage,
// current, power, quantity): short lines, many of them with empty fields.
inline std::string makeDiodeRecords(int n)
{
    static const char* const prefixes[] = {"1N", "BY", "BZX55C", "BAT", "BAV", "ZPD", "SB", "P6KE"};
    static const char* const materials[] = {"Si", "Si", "Si", "Ge", "GaAs", "Se"};
    static const char* const zener[] = {"", "", "", "3,3", "5,1", "12", "27"};
    static const char* const voltages[] = {"", "50", "100", "400", "1000", "75"};
    static const char* const currents[] = {"", "0,2", "1", "3", "0,15", "\xB5" "A"};
    static const char* const powers[] = {"", "", "0,5", "1,3", "5"};
    std::mt19937 rng(static_cast<unsigned>(n));
    auto pick = [&](const auto& arr) { return std::string(arr[rng() % (sizeof arr / sizeof arr[0])]); };
    std::string bytes;
    bytes.reserve(static_cast<size_t>(n) * 28);
    for (int i = 0; i < n; ++i) {
        bytes += '\t';
        bytes += pick(prefixes) + std::to_string(rng() % 10000);
        for (const std::string& f : {pick(materials), pick(zener), pick(voltages), pick(currents), pick(powers)}) {
            bytes += '\t';
            bytes += f;
        }
        bytes += '\t';
        bytes += std::to_string(rng() % 4 == 0 ? rng() % 500 : 0);
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace benchdata

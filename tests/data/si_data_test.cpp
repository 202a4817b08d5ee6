// Checks the bundled transistor data set Dat/Si.zdt byte for byte against the data file
// format and against the pictures that tools/diagramgen draws.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const kDataFile = LUMORA_FIXTURES_DIR "/../data/Dat/Si.zdt";

// Binary mode keeps CR and LF as they are stored, which the line-end test depends on. A file that
// cannot be opened yields an empty string, caught in SetUp.
std::string readAll(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Empty parts are kept, so n separators give n + 1 parts: "\ta\t" split at the tab gives "", "a",
// "". The separator must not be empty, or start would never advance and the loop would not end.
std::vector<std::string> split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto at = text.find(separator, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

std::string lower(std::string s)
{
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which bytes from 0x80 up would be with a signed char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Which cases each diagram shows; Darlington diagrams also fix the polarity.
struct PictureUse {
    std::set<std::string> cases;
    std::string darlingtonPolarity; // empty: not a Darlington diagram
};

const std::map<std::string, PictureUse>& pictures()
{
    static const std::map<std::string, PictureUse> table{
        {"t01", {{"TO92"}, ""}},  {"t02", {{"TO92"}, ""}},          {"t03", {{"TO92"}, ""}},
        {"t04", {{"TO18"}, ""}},  {"t05", {{"TO39", "TO5"}, ""}},   {"t06", {{"TO126"}, ""}},
        {"t07", {{"TO220"}, ""}}, {"t08", {{"TO3"}, ""}},           {"t09", {{"SOT23"}, ""}},
        {"t10", {{"TO202"}, ""}}, {"t11", {{"TO218"}, ""}},         {"t12", {{"TO66"}, ""}},
        {"t13", {{"SOT89"}, ""}}, {"ts1", {{"TO220"}, "npn"}},      {"ts2", {{"TO220"}, "pnp"}},
        {"ts3", {{"TO126"}, "npn"}}, {"ts4", {{"TO126"}, "pnp"}},
    };
    return table;
}

// Loads the file anew for each test. The ASSERTs in SetUp keep a test body from running on missing
// or badly ended data.
class SiDataFile : public testing::Test {
protected:
    void SetUp() override
    {
        mBytes = readAll(kDataFile);
        ASSERT_FALSE(mBytes.empty()) << kDataFile;
        ASSERT_GE(mBytes.size(), 2u);
        ASSERT_EQ(mBytes.substr(mBytes.size() - 2), "\r\n") << "the last line must end with CR LF";
        // The final CR LF is taken off first; otherwise split would add an empty last line that
        // fails as a record.
        mLines = split(mBytes.substr(0, mBytes.size() - 2), "\r\n");
    }

    // The raw file with its line ends, for the byte checks; mLines holds the same records without
    // them.
    std::string mBytes;
    std::vector<std::string> mLines;
};

TEST_F(SiDataFile, IsPlainSingleByteTextWithCrLfLineEnds)
{
    for (std::size_t i = 0; i < mBytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(mBytes[i]);
        if (c == '\r') {
            ASSERT_LT(i + 1, mBytes.size());
            EXPECT_EQ(mBytes[i + 1], '\n') << "lone CR at byte " << i;
        } else if (c == '\n') {
            EXPECT_TRUE(i > 0 && mBytes[i - 1] == '\r') << "lone LF at byte " << i;
        } else {
            // Bytes from 0x80 up are accepted, so accented single-byte letters pass. Control bytes
            // other than the tab, and 0x7f, do not.
            EXPECT_TRUE(c == '\t' || (c >= 0x20 && c != 0x7f)) << "control byte " << int(c) << " at " << i;
        }
    }
    // The three mark bytes are all above 0x7f and so pass the loop; they need this check of their
    // own.
    EXPECT_NE(mBytes.substr(0, 3), "\xEF\xBB\xBF") << "no byte-order mark";
}

TEST_F(SiDataFile, EveryRecordHasTwelveValidFields)
{
    static const std::set<std::string> cases{"SOT23", "SOT25", "SOT33", "SOT89", "TO126", "TO127",
                                             "TO18",  "TO202", "TO218", "TO220", "TO3",   "TO39",
                                             "TO5",   "TO59",  "TO61",  "TO66",  "TO92"};
    static const std::regex volts("[0-9]{1,6}");
    // The decimal sign is a comma: "0,5" and "45" match, "0.5" does not.
    static const std::regex decimal("[0-9]+(,[0-9]+)?");
    // A gain is a single number, a number with a bound such as ">40", or a range such as
    // "110-800".
    static const std::regex gain("[<>]?[0-9]+|[0-9]+-[0-9]+");

    for (const std::string& line : mLines) {
        SCOPED_TRACE(line);
        const auto f = split(line, "\t");
        // This has to be an ASSERT, since the checks below index up to f[11].
        ASSERT_EQ(f.size(), 12u);
        EXPECT_EQ(f[0], "") << "key";
        EXPECT_TRUE(!f[1].empty() && f[1].size() <= 20 && f[1].find_first_of(" |") == std::string::npos);
        EXPECT_TRUE(f[2] == "npn" || f[2] == "pnp");
        EXPECT_TRUE(f[3] == "Yes" || f[3] == "No");
        EXPECT_TRUE(std::regex_match(f[4], volts));
        EXPECT_TRUE(f[5].size() <= 6 && std::regex_match(f[5], decimal));
        EXPECT_TRUE(f[6].size() <= 6 && std::regex_match(f[6], decimal));
        EXPECT_TRUE(f[7].size() <= 12 && std::regex_match(f[7], gain));
        EXPECT_EQ(cases.count(f[9]), 1u) << "case " << f[9];
        EXPECT_TRUE(f[10].size() <= 200 && f[10].find(' ') == std::string::npos);
        EXPECT_EQ(f[11], "0");

        // Abb00 has no entry in the picture table, so the case and polarity checks are left out
        // for it; the field checks above have already run.
        if (f[8] == "Abb00")
            continue;
        const auto picture = pictures().find(f[8]);
        ASSERT_NE(picture, pictures().end()) << "no diagram named " << f[8];
        EXPECT_EQ(picture->second.cases.count(f[9]), 1u) << f[8] << " does not show case " << f[9];
        // The rule runs one way only. A record with ts1 must be a Darlington npn, but a Darlington
        // record may also use a plain diagram such as t07.
        if (!picture->second.darlingtonPolarity.empty()) {
            EXPECT_EQ(f[3], "Yes") << f[8] << " is a Darlington diagram";
            EXPECT_EQ(f[2], picture->second.darlingtonPolarity);
        }
    }
}

TEST_F(SiDataFile, HoldsEnoughUniqueTypesInTypeOrder)
{
    EXPECT_GE(mLines.size(), 200u);
    std::set<std::string> seen;
    std::string previous;
    for (const std::string& line : mLines) {
        // at(1) throws on a line without a tab, which fails the test instead of reading past the
        // end.
        const std::string type = lower(split(line, "\t").at(1));
        EXPECT_TRUE(seen.insert(type).second) << "type listed twice: " << type;
        // The order is by bytes after lowering, not by number: "bc1000" comes before "bc107". The
        // empty start value lets the first type pass.
        EXPECT_LT(previous, type) << "out of order: " << type;
        previous = type;
    }
}

} // namespace

// Checks the bundled data sets (Dat/*.zdt) byte for byte against the data file format,
// each with its own record layout, and against the pictures that the build draws.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Reads a bundled data file of the source tree and splits it into its lines; the last
// line must end with CR LF too.
void loadDataFile(const std::string& file, std::string& bytes, std::vector<std::string>& lines)
{
    const std::string path = std::string(LUMORA_FIXTURES_DIR "/../data/Dat/") + file;
    bytes = readAll(path);
    ASSERT_FALSE(bytes.empty()) << path;
    ASSERT_GE(bytes.size(), 2u);
    ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << "the last line must end with CR LF";
    lines = split(bytes.substr(0, bytes.size() - 2), "\r\n");
}

// Windows-1252 text: CR only before LF, LF only after CR, no other control byte, none of
// the five bytes that code page leaves undefined, no byte-order mark.
void expectCp1252WithCrLf(const std::string& bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '\r') {
            ASSERT_LT(i + 1, bytes.size());
            EXPECT_EQ(bytes[i + 1], '\n') << "lone CR at byte " << i;
        } else if (c == '\n') {
            EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "lone LF at byte " << i;
        } else {
            EXPECT_TRUE(c == '\t' || (c >= 0x20 && c != 0x7f)) << "control byte " << int(c) << " at " << i;
            EXPECT_TRUE(c != 0x81 && c != 0x8d && c != 0x8f && c != 0x90 && c != 0x9d)
                << "byte " << int(c) << " at " << i << " is not Windows-1252";
        }
    }
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF") << "no byte-order mark";
}

// Types are unique and in ascending order, letter case ignored.
void expectUniqueTypesInOrder(const std::vector<std::string>& lines)
{
    std::set<std::string> seen;
    std::string previous;
    for (const std::string& line : lines) {
        const std::string type = lower(split(line, "\t").at(1));
        EXPECT_TRUE(seen.insert(type).second) << "type listed twice: " << type;
        EXPECT_LT(previous, type) << "out of order: " << type;
        previous = type;
    }
}

// The pictures the build draws into a picture folder, the placeholder Abb00 among them: the
// names the folder's declaration gives (lumora_diagrams, lumora_database_pictures), as the
// build lists them.
std::set<std::string> drawnPictures(const std::string& folder)
{
    std::istringstream words(readAll(LUMORA_DIAGRAM_LISTS "/" + folder + ".txt"));
    return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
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
        // TO1 can or glass envelope, filed under the nearest case name.
        {"t14", {{"TO18"}, ""}},
    };
    return table;
}

const std::set<std::string>& caseNames()
{
    static const std::set<std::string> cases{"SOT23", "SOT25", "SOT33", "SOT89", "TO126", "TO127",
                                             "TO18",  "TO202", "TO218", "TO220", "TO3",   "TO39",
                                             "TO5",   "TO59",  "TO61",  "TO66",  "TO92"};
    return cases;
}

// Where a record keeps the fields every data set has.
struct SharedFields {
    std::size_t count, voltage, current, power, caseName, equivalents, quantity;
};

// Checks those fields of one line: the field count, an empty key, a type of at most 20
// characters without blank or "|", a voltage of digits, current and power with the
// decimal comma, a case of the case list, equivalents without blanks, quantity "0".
// Returns the fields, or nothing when their count is wrong.
std::vector<std::string> expectSharedFields(const std::string& line, const SharedFields& at)
{
    static const std::regex volts("[0-9]{1,6}");
    static const std::regex decimal("[0-9]+(,[0-9]+)?");
    auto f = split(line, "\t");
    EXPECT_EQ(f.size(), at.count);
    if (f.size() != at.count)
        return {};
    EXPECT_EQ(f[0], "") << "key";
    EXPECT_TRUE(!f[1].empty() && f[1].size() <= 20 && f[1].find_first_of(" |") == std::string::npos);
    EXPECT_TRUE(std::regex_match(f[at.voltage], volts)) << "voltage " << f[at.voltage];
    for (std::size_t field : {at.current, at.power})
        EXPECT_TRUE(f[field].size() <= 6 && std::regex_match(f[field], decimal)) << "current or power " << f[field];
    EXPECT_EQ(caseNames().count(f[at.caseName]), 1u) << "case " << f[at.caseName];
    EXPECT_TRUE(f[at.equivalents].size() <= 200 && f[at.equivalents].find(' ') == std::string::npos);
    EXPECT_EQ(f[at.quantity], "0");
    return f;
}

// Where a data set keeps each field. Both layouts begin with key, type and polarity; the
// silicon one then has the Darlington flag, after which the fields run in the same order.
struct DataSet {
    const char* name;
    const char* file;
    bool darlington;

    std::size_t fieldCount() const { return darlington ? 12 : 11; }
    std::size_t at(std::size_t germaniumIndex) const { return germaniumIndex + (darlington ? 1 : 0); }
    std::size_t voltage() const { return at(3); }
    std::size_t current() const { return at(4); }
    std::size_t power() const { return at(5); }
    std::size_t gain() const { return at(6); }
    std::size_t picture() const { return at(7); }
    std::size_t caseName() const { return at(8); }
    std::size_t equivalents() const { return at(9); }
    std::size_t quantity() const { return at(10); }

    SharedFields shared() const
    {
        return {fieldCount(), voltage(), current(), power(), caseName(), equivalents(), quantity()};
    }
};

std::ostream& operator<<(std::ostream& out, const DataSet& set) { return out << set.file; }

const DataSet kDataSets[] = {
    {"Si", "Si.zdt", true},
    {"Ge", "Ge.zdt", false},
};

// A data file of the source tree, named by the test parameter's `file`, read into lines.
template <typename Layout>
class DataFileTest : public testing::TestWithParam<Layout> {
protected:
    void SetUp() override { loadDataFile(this->GetParam().file, mBytes, mLines); }

    std::string mBytes;
    std::vector<std::string> mLines;
};

// What every data file shares, whatever its record layout.
struct DataFile {
    const char* name;
    const char* file;
    std::size_t minRecords;
};

std::ostream& operator<<(std::ostream& out, const DataFile& data) { return out << data.file; }

const DataFile kDataFiles[] = {
    {"Si", "Si.zdt", 200},
    {"Ge", "Ge.zdt", 80},
    {"Opto", "Opto.zdt", 60},
    {"Dioden", "Dioden.zdt", 150},
    {"FET", "FET.zdt", 100},
    {"Thy", "Thy.zdt", 50},
    {"Tri", "Tri.zdt", 60},
    {"IC", "IC.zdt", 250},
};

using BundledDataFormat = DataFileTest<DataFile>;

TEST_P(BundledDataFormat, IsWindows1252TextWithCrLfLineEnds)
{
    expectCp1252WithCrLf(mBytes);
}

TEST_P(BundledDataFormat, HoldsEnoughUniqueTypesInTypeOrder)
{
    EXPECT_GE(mLines.size(), GetParam().minRecords);
    expectUniqueTypesInOrder(mLines);
}

INSTANTIATE_TEST_SUITE_P(DataFiles, BundledDataFormat, testing::ValuesIn(kDataFiles),
                         [](const testing::TestParamInfo<DataFile>& info) { return std::string(info.param.name); });

using BundledDataFile = DataFileTest<DataSet>;

TEST_P(BundledDataFile, EveryRecordHasValidFieldsInItsLayout)
{
    static const std::regex gain("[<>]?[0-9]+|[0-9]+-[0-9]+");
    const DataSet& set = GetParam();

    for (const std::string& line : mLines) {
        SCOPED_TRACE(line);
        const auto f = expectSharedFields(line, set.shared());
        ASSERT_FALSE(f.empty());
        EXPECT_TRUE(f[2] == "npn" || f[2] == "pnp");
        if (set.darlington) {
            EXPECT_TRUE(f[3] == "Yes" || f[3] == "No");
        }
        EXPECT_TRUE(f[set.gain()].size() <= 12 && std::regex_match(f[set.gain()], gain));
        const std::string& caseName = f[set.caseName()];

        const std::string& name = f[set.picture()];
        if (name == "Abb00")
            continue;
        const auto picture = pictures().find(name);
        ASSERT_NE(picture, pictures().end()) << "no diagram named " << name;
        EXPECT_EQ(picture->second.cases.count(caseName), 1u) << name << " does not show case " << caseName;
        if (!picture->second.darlingtonPolarity.empty()) {
            ASSERT_TRUE(set.darlington) << name << " is a Darlington diagram";
            EXPECT_EQ(f[3], "Yes") << name << " is a Darlington diagram";
            EXPECT_EQ(f[2], picture->second.darlingtonPolarity);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DataSets, BundledDataFile, testing::ValuesIn(kDataSets),
                         [](const testing::TestParamInfo<DataSet>& info) { return std::string(info.param.name); });

// The FET, thyristor and triac data sets: type, voltage, current, power, picture, case,
// equivalent types and quantity, the FET layout with the channel polarity after the type.
// Each program lists only the pictures of its own prefix ("f", "th", "tr") and the
// placeholder, so every picture a record names carries that prefix.
struct PowerDataSet {
    const char* name;
    const char* file;
    bool polarity; // the FET layout: field 2 is "n-ch" or "p-ch"
    const char* picturePrefix;
    std::size_t minRecords;
    std::map<std::string, std::set<std::string>> pictures; // name -> cases it shows

    std::size_t fieldCount() const { return polarity ? 10 : 9; }
    std::size_t at(std::size_t thyristorIndex) const { return thyristorIndex + (polarity ? 1 : 0); }
    SharedFields shared() const { return {fieldCount(), at(2), at(3), at(4), at(6), at(7), at(8)}; }
};

std::ostream& operator<<(std::ostream& out, const PowerDataSet& set) { return out << set.file; }

const std::vector<PowerDataSet>& powerDataSets()
{
    static const std::vector<PowerDataSet> sets{
        {"FET", "FET.zdt", true, "f", 100,
         {{"f01", {"TO92"}}, {"f02", {"TO92"}}, {"f03", {"TO92"}}, {"f04", {"TO92"}}, {"f05", {"SOT23"}},
          {"f06", {"SOT23"}}, {"f07", {"TO220"}}, {"f08", {"TO3"}}, {"f09", {"TO18"}}}},
        {"Thy", "Thy.zdt", false, "th", 50,
         {{"th01", {"TO92"}}, {"th02", {"TO92"}}, {"th03", {"TO126"}}, {"th04", {"TO220"}},
          {"th05", {"TO220"}}, {"th06", {"TO218"}}}},
        {"Tri", "Tri.zdt", false, "tr", 60,
         {{"tr01", {"TO92"}}, {"tr02", {"TO92"}}, {"tr03", {"TO126"}}, {"tr04", {"TO220"}},
          {"tr05", {"TO220"}}, {"tr06", {"TO218"}}}},
    };
    return sets;
}

using BundledPowerDataFile = DataFileTest<PowerDataSet>;

TEST_P(BundledPowerDataFile, EveryRecordHasValidFieldsInItsLayout)
{
    const PowerDataSet& set = GetParam();

    for (const std::string& line : mLines) {
        SCOPED_TRACE(line);
        const auto f = expectSharedFields(line, set.shared());
        ASSERT_FALSE(f.empty());
        if (set.polarity) {
            EXPECT_TRUE(f[2] == "n-ch" || f[2] == "p-ch") << "polarity " << f[2];
        }
        const std::string& caseName = f[set.at(6)];

        const std::string& name = f[set.at(5)];
        if (name == "Abb00")
            continue;
        EXPECT_EQ(name.rfind(set.picturePrefix, 0), 0u) << name << " is not among this program's pictures";
        const auto picture = set.pictures.find(name);
        ASSERT_NE(picture, set.pictures.end()) << "no diagram named " << name;
        EXPECT_EQ(picture->second.count(caseName), 1u) << name << " does not show case " << caseName;
    }
}

INSTANTIATE_TEST_SUITE_P(DataSets, BundledPowerDataFile, testing::ValuesIn(powerDataSets()),
                         [](const testing::TestParamInfo<PowerDataSet>& info) { return std::string(info.param.name); });

// The pictures the records may name are the ones the build draws: every name of the table
// above is among the pictures of the shared folder Abb.
TEST(BundledDiagrams, EveryKnownPictureIsDrawnByTheBuild)
{
    const std::set<std::string> drawn = drawnPictures("Abb");
    EXPECT_EQ(drawn.count("Abb00"), 1u);
    for (const auto& [name, use] : pictures())
        EXPECT_EQ(drawn.count(name), 1u) << name << " is not among the drawn pictures";
    for (const PowerDataSet& set : powerDataSets())
        for (const auto& [name, cases] : set.pictures)
            EXPECT_EQ(drawn.count(name), 1u) << name << " is not among the drawn pictures";

    // The FET, thyristor and triac programs list the pictures of their own prefix: none of
    // the transistor pictures may fall under one of them.
    for (const auto& [name, use] : pictures())
        for (const PowerDataSet& set : powerDataSets())
            EXPECT_NE(name.rfind(set.picturePrefix, 0), 0u) << name << " would show in the " << set.name << " program";
}

// The data sets whose records hold text codes and numbers but no transistor fields: each
// field is checked by a rule of its layout.
using FieldRule = std::function<bool(const std::string&)>;

// The characters a number field's box takes unless its declaration types more (a
// ValueBox's usual typing limit).
constexpr std::size_t kNumberWidth = 6;

// A decimal number as the field's box takes it: digits, at most one decimal comma, at most
// `width` characters (a field whose box takes more, a frequency like 3,579545, gives its
// width).
FieldRule decimalComma(std::size_t width = kNumberWidth)
{
    return [width](const std::string& text) {
        static const std::regex decimal("[0-9]+(,[0-9]+)?");
        return text.size() <= width && std::regex_match(text, decimal);
    };
}

FieldRule wholeNumber(std::size_t width = kNumberWidth)
{
    return [width](const std::string& text) {
        return !text.empty() && text.size() <= width &&
               std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    };
}

template <typename Rule>
FieldRule orEmpty(Rule rule)
{
    return [rule](const std::string& text) { return text.empty() || rule(text); };
}

FieldRule oneOf(std::vector<std::string> values)
{
    return [values](const std::string& text) {
        return std::find(values.begin(), values.end(), text) != values.end();
    };
}

// The optocoupler program's element code lists (Windows-1252 bytes), in its order.
const std::vector<std::string> kInputElements{"2LED", "IcLED", "LED", "LEDmR", "LEDmV", "LSTTL", "...VL", "...VH"};
const std::vector<std::string> kOutputElements{"1-\xD6", "1-S",   "...\xD6", "...S",  "2SCR",  "2Dar", "A-Sw",
                                               "CMOS",   "DARmB", "DARoB",   "FD",    "FLD",   "IC",   "NPNmB",
                                               "NPNoB",  "PR...", "SCRmG",   "SCRoG", "TRI",   "TRImN"};
const std::vector<std::string> kMaterials{"GaAs", "Ge", "Se", "Si"};

bool typeName(const std::string& text)
{
    return !text.empty() && text.size() <= 20 && text.find_first_of(" |") == std::string::npos;
}

bool equivalents(const std::string& text)
{
    return text.size() <= 200 && text.find(' ') == std::string::npos;
}

struct CodedLayout {
    const char* name;
    const char* file;
    std::vector<std::pair<const char*, FieldRule>> fields; // from the key on
};

std::ostream& operator<<(std::ostream& out, const CodedLayout& layout) { return out << layout.file; }

const auto isEmpty = [](const std::string& text) { return text.empty(); };
const auto isZero = [](const std::string& text) { return text == "0"; };

const CodedLayout kCodedLayouts[] = {
    {"Opto", "Opto.zdt",
     {{"key", isEmpty},
      {"type", typeName},
      {"input current", orEmpty(decimalComma())},
      {"input element", orEmpty(oneOf(kInputElements))},
      {"output voltage", orEmpty(wholeNumber())},
      {"output element", orEmpty(oneOf(kOutputElements))},
      {"picture", typeName},
      {"equivalent types", equivalents},
      {"quantity", isZero}}},
    {"Dioden", "Dioden.zdt",
     {{"key", isEmpty},
      {"type", typeName},
      {"material", oneOf(kMaterials)},
      {"zener voltage", orEmpty(decimalComma())},
      {"reverse voltage", orEmpty(wholeNumber())},
      {"current", orEmpty(decimalComma())},
      {"power", orEmpty(decimalComma())},
      {"quantity", isZero}}},
};

using CodedDataFile = DataFileTest<CodedLayout>;

TEST_P(CodedDataFile, EveryRecordHasItsFieldsInValidForm)
{
    const CodedLayout& layout = GetParam();
    for (const std::string& line : mLines) {
        SCOPED_TRACE(line);
        const auto f = split(line, "\t");
        ASSERT_EQ(f.size(), layout.fields.size());
        for (std::size_t i = 0; i < f.size(); ++i)
            EXPECT_TRUE(layout.fields[i].second(f[i])) << layout.fields[i].first << " \"" << f[i] << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(DataSets, CodedDataFile, testing::ValuesIn(kCodedLayouts),
                         [](const testing::TestParamInfo<CodedLayout>& info) { return std::string(info.param.name); });

// A diode is rated either as a zener diode or by its reverse voltage, never both.
TEST(BundledDiodes, EveryDiodeHasEitherAZenerOrAReverseVoltage)
{
    std::string bytes;
    std::vector<std::string> lines;
    loadDataFile("Dioden.zdt", bytes, lines);
    for (const std::string& line : lines) {
        const auto f = split(line, "\t");
        ASSERT_EQ(f.size(), 8u) << line;
        EXPECT_NE(f[3].empty(), f[4].empty()) << line;
    }
}

// Every picture an optocoupler record names is drawn by the build into the program's own
// picture folder ocAbb, and each picture stands for one output element throughout.
TEST(BundledOptocouplers, NameOnlyDrawnPicturesEachOfOneOutputElement)
{
    std::string bytes;
    std::vector<std::string> lines;
    loadDataFile("Opto.zdt", bytes, lines);
    const std::set<std::string> drawn = drawnPictures("ocAbb");
    ASSERT_EQ(drawn.count("Abb00"), 1u) << "no placeholder among the optocoupler pictures";
    std::map<std::string, std::string> outputOf;
    for (const std::string& line : lines) {
        const auto f = split(line, "\t");
        ASSERT_EQ(f.size(), 9u) << line;
        EXPECT_EQ(drawn.count(f[6]), 1u) << "no picture " << f[6] << " for " << line;
        const auto [at, inserted] = outputOf.emplace(f[6], f[5]);
        EXPECT_EQ(at->second, f[5]) << "picture " << f[6] << " shows another output element: " << line;
    }
}
} // namespace

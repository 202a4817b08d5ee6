/*
 * Checks conversions between text and numbers by running tables of inputs through them and
 * comparing with the expected result, naming the failing row in the streamed message. Reading is
 * covered by parseRegional, parseDataNumber, parseDataSingle and val, writing by generalText and
 * format. Functions called without a settings argument may depend on the settings held in
 * Regional, which is shared state, so tests that change it use the fixture that restores it. The
 * remaining tests pass settings explicitly or call readers that are given none.
 */
#include "platform/core/cp1252.h"
#include "platform/core/regional.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

using namespace platform;

namespace {

const RegionalSettings kGerman = RegionalSettings::german();
const RegionalSettings kEnglish = RegionalSettings::english();

// Sets the regional settings for one test and puts the previous ones back.
class RegionalTest : public testing::Test {
protected:
    // The member is a value, not a reference, so Regional::set calls in a test body cannot change
    // what TearDown puts back.
    void SetUp() override { mSaved = Regional::current(); }
    // GoogleTest runs TearDown after a failed expectation too, so a failing test does not leave
    // its settings to the next one.
    void TearDown() override { Regional::set(mSaved); }
    RegionalSettings mSaved;
};

// An empty optional never equals one that holds 0.0, so the tables can tell refused text from text
// that reads as zero.
constexpr std::optional<double> kNone = std::nullopt;

} // namespace

TEST_F(RegionalTest, Presets)
{
    EXPECT_EQ(kGerman.decimal, QLatin1Char(','));
    EXPECT_EQ(kGerman.group, QLatin1Char('.'));
    EXPECT_EQ(kGerman.shortDate, "dd.MM.yyyy");
    EXPECT_EQ(kEnglish.decimal, QLatin1Char('.'));
    EXPECT_EQ(kEnglish.group, QLatin1Char(','));
    EXPECT_EQ(kEnglish.shortDate, "M/d/yyyy");

    Regional::set(kGerman);
    EXPECT_EQ(Regional::current().decimal, QLatin1Char(','));
    EXPECT_EQ(shortDate(2024, 3, 5), "05.03.2024");
    Regional::set(kEnglish);
    EXPECT_EQ(shortDate(2024, 3, 5), "3/5/2024");
    // A day that does not exist gives empty text; it must not roll over into March.
    EXPECT_EQ(shortDate(2024, 2, 30), "");

    // The system's settings differ between machines, so they are compared with a second reading
    // instead of fixed text. Only the four-digit year is demanded everywhere.
    Regional::resetToSystem();
    const RegionalSettings system = RegionalSettings::fromSystem();
    EXPECT_EQ(Regional::current().decimal, system.decimal);
    EXPECT_EQ(Regional::current().shortDate, system.shortDate);
    EXPECT_TRUE(system.shortDate.contains("yyyy")) << system.shortDate.toStdString();
}

TEST_F(RegionalTest, ParseRegional)
{
    // A group sign counts only with exactly three digits after it and at most three before the
    // first one. In German "1.234" is therefore 1234, while "1.23", "1.2345" and "1234.567" are
    // refused instead of being read with a decimal point. One side of the decimal sign may be
    // empty, as in ",5" and "5,", but not both. Blanks may surround the number but not split it.
    const struct {
        const char* text;
        std::optional<double> german;
        std::optional<double> english;
    } cases[] = {
        {"1,5", 1.5, kNone},
        {"0.5", kNone, 0.5},
        {"0,5", 0.5, kNone},
        {" 12 ", 12, 12},
        {"-3,25", -3.25, kNone},
        {"+7", 7, 7},
        {",5", 0.5, kNone},
        {"5,", 5, kNone},
        {"1.234,5", 1234.5, kNone},
        {"1,234.5", kNone, 1234.5},
        {"1.234", 1234, 1.234},
        {"1,234", 1.234, 1234},
        {"12.345.678", 12345678, kNone},
        {"1.23", kNone, 1.23},
        {"1.2345", kNone, 1.2345},
        {"1234.567", kNone, 1234.567},
        {"1e3", 1000, 1000},
        {"1,5E-3", 0.0015, kNone},
        {"2E+2", 200, 200},
        {"1e", kNone, kNone},
        {"1e999", kNone, kNone},
        {"", kNone, kNone},
        {"  ", kNone, kNone},
        {",", kNone, kNone},
        {".", kNone, kNone},
        {"-", kNone, kNone},
        {"1,5,3", kNone, kNone},
        {"1 5", kNone, kNone},
        {"abc", kNone, kNone},
        {"12V", kNone, kNone},
        {"--1", kNone, kNone},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseRegional(QString::fromUtf8(c.text), kGerman), c.german) << "German: " << c.text;
        EXPECT_EQ(parseRegional(QString::fromUtf8(c.text), kEnglish), c.english) << "English: " << c.text;
    }
    Regional::set(kGerman);
    EXPECT_EQ(parseRegional(u"0,15"), 0.15);
    // The point is the group sign here and only two digits follow it, so the text is refused, not
    // read as 15 or 0.15.
    EXPECT_EQ(parseRegional(u"0.15"), kNone);
}

TEST_F(RegionalTest, ParseDataNumberIgnoresRegionalSettings)
{
    // Comma and point both serve as the decimal sign and there is no grouping, so a second sign of
    // either kind makes the text invalid: "1.234,5" is refused although parseRegional accepts it
    // in German.
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1,5", 1.5},   {"1.5", 1.5},    {" -0,25 ", -0.25}, {"7", 7},        {",5", 0.5},
        {"0,15", 0.15}, {"1E-3", 0.001}, {"1.234,5", kNone}, {"1,2,3", kNone}, {"", kNone},
        {",", kNone},   {"NONE", kNone}, {"5 V", kNone},     {"1 000", kNone},
        // Blanks of the code page around it (a no-break space, a TAB); an ellipsis is none.
        {"\xC2\xA0" "7\t\xC2\xA0", 7}, {"5\xE2\x80\xA6", kNone},
    };
    // A field as the data file holds it (Windows-1252 bytes) reads as its decoded text does.
    for (const RegionalSettings& settings : {kGerman, kEnglish}) {
        Regional::set(settings);
        for (const auto& c : cases) {
            EXPECT_EQ(parseDataNumber(QString::fromUtf8(c.text)), c.value) << c.text;
            // The bytes from toAnsi are a temporary that lives just long enough for this call.
            // Keeping the view in a variable first would leave it dangling. In these bytes the
            // ellipsis is 0x85, which Latin-1 would take for a line control, so blanks must be
            // judged by the right code page.
            EXPECT_EQ(parseDataNumber(QByteArrayView(toAnsi(QString::fromUtf8(c.text)))), c.value) << c.text;
        }
    }
}

// Exponents of any length, from the data file or a criterion: too large is not a number,
// too small is zero.
TEST(Numbers, HugeExponents)
{
    // Twenty nines do not fit a 64-bit integer, so the exponent cannot simply be accumulated in
    // one. Nor can it be judged alone: "0,001e311" is 1e308 and fits, and a zero mantissa stays
    // zero under any exponent. Leading zeros in an exponent add nothing to its size.
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1e99999999999999999999", kNone},
        {"-1e99999999999999999999", kNone},
        {"1e-99999999999999999999", 0.0},
        {"0,01e-99999999999999999999", 0.0},
        {"0,01e99999999999999999999", kNone},
        {"0e99999999999999999999", 0.0},
        {"1e400", kNone},
        {"1e-400", 0.0},
        {"1e308", 1e308},
        {"0,001e311", 1e308},
        {"1000e-311", 1e-308},
        {"1e0000000000000000000000005", 1e5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseDataNumber(QString::fromUtf8(c.text)), c.value) << c.text;
        EXPECT_EQ(parseDataNumber(QByteArrayView(c.text)), c.value) << c.text;
    }
    EXPECT_EQ(parseRegional(u"1e99999999999999999999", kGerman), kNone);
    EXPECT_EQ(parseRegional(u"0,01e-99999999999999999999", kGerman), 0.0);

    // val returns a plain double and has no empty result, so overflow shows as infinity here where
    // the parse functions return nothing.
    EXPECT_TRUE(std::isinf(val(u"1e99999999999999999999")));
    EXPECT_EQ(val(u"1e-99999999999999999999"), 0);
    EXPECT_EQ(val(u"0.01e-99999999999999999999"), 0);
}

// Decimals of up to 17 digits, with the decimal sign anywhere: each reads as the nearest
// double to its decimal value, however it is read.
TEST(Numbers, DecimalsReadAsTheirNearestDouble)
{
    // The fixed seed and the plain remainders give the same numbers with every standard library;
    // the standard distributions would not.
    std::mt19937_64 random(7);
    for (int n = 0; n < 20000; ++n) {
        const int digits = 1 + static_cast<int>(random() % 17);
        std::string number = random() % 2 ? "-" : "";
        for (int k = 0; k < digits; ++k)
            number += char('0' + random() % 10);
        // Counts the digits after the point, from 0 to digits. For "123", 0 gives "123.", 1 gives
        // "12.3", 2 gives "1.23", and 3 inserts no point. Counting from the end keeps a leading
        // minus out of the reckoning.
        const auto point = random() % static_cast<unsigned>(digits + 1);
        if (point < static_cast<unsigned>(digits))
            number.insert(number.size() - point, ".");
        double expected = 0;
        // from_chars ignores the locale and accepts only a point, so it reads the number before
        // the point is replaced by a comma.
        std::from_chars(number.data(), number.data() + number.size(), expected);
        std::string comma = number;
        std::replace(comma.begin(), comma.end(), '.', ',');
        EXPECT_EQ(parseDataNumber(QString::fromStdString(comma)), expected) << comma;
        EXPECT_EQ(parseDataNumber(QByteArrayView(comma.data(), qsizetype(comma.size()))), expected) << comma;
    }
}

TEST(Numbers, ParseDataSingleKeepsToTheSingleRange)
{
    // The largest single is about 3.4028E+38, so 3,4e38 fits and 3,5e38 does not, though both are
    // ordinary doubles. Below about 1.4E-45 a single has no value left but zero, hence 1e-50 gives
    // 0.
    const struct {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"1,5", 1.5f},
        {"3,4e38", 3.4e38f},
        {"-3,4e38", -3.4e38f},
        {"3,5e38", std::nullopt},
        {"-1e39", std::nullopt},
        {"1e300", std::nullopt},
        {"1e99999999999999999999", std::nullopt},
        {"1e-50", 0.0f},
        {"1e-99999999999999999999", 0.0f},
        {"NONE", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseDataSingle(QString::fromUtf8(c.text)), c.value) << c.text;
        EXPECT_EQ(parseDataSingle(QByteArrayView(c.text)), c.value) << c.text;
    }
}

TEST(Numbers, Val)
{
    // val reads as far as the text makes sense and drops the rest: "1,5" stops at the comma, and
    // "1e+" loses its unfinished exponent. Blanks are skipped even inside a number. Four
    // hexadecimal digits are taken as a signed 16-bit value, so "&hffff" is 65535 - 65536 = -1.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1,5", 1},      {" 1 2 3", 123}, {"1.5.3", 1.5},  {"abc", 0},      {"", 0},
        {"-4.5V", -4.5}, {"12abc", 12},   {"1e3", 1000},   {"1e", 1},       {"1e+", 1},
        {"2d2", 200},    {".5", 0.5},     {"2 . 5", 2.5},  {"- 3", -3},     {"+3", 3},
        {"\t7\n", 7},    {"&HFF", 255},   {"&hffff", -1},  {"&O17", 15},    {"&x", 0},
        {"0.006", 0.006}, {"..5", 0},     {"-", 0},        {"5-", 5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(val(QString::fromUtf8(c.text)), c.value) << c.text;
    EXPECT_TRUE(std::isinf(val(u"1e999")));
    EXPECT_TRUE(std::isinf(val(u"0.001e999")));
    EXPECT_EQ(val(u"1e-999"), 0);
    EXPECT_EQ(val(u"123e-999"), 0);
}

TEST(Numbers, GeneralTextDouble)
{
    // Fifteen significant digits are kept, which turns 0.1 + 0.2, stored as 0.30000000000000004,
    // into 0.3. A whole number of fifteen digits stays plain, while 1e15 needs sixteen and
    // switches to an exponent of at least two digits.
    const struct {
        double value;
        const char* german;
        const char* english;
    } cases[] = {
        {4.7, "4,7", "4.7"},
        {47, "47", "47"},
        {0, "0", "0"},
        {-1.5, "-1,5", "-1.5"},
        {0.1 + 0.2, "0,3", "0.3"},
        {1.0 / 3, "0,333333333333333", "0.333333333333333"},
        {2.0 / 3, "0,666666666666667", "0.666666666666667"},
        {1234567, "1234567", "1234567"},
        {123456789012345.0, "123456789012345", "123456789012345"},
        {999999999999999.0, "999999999999999", "999999999999999"},
        {1e15, "1E+15", "1E+15"},
        {1.5e20, "1,5E+20", "1.5E+20"},
        {-2.5e300, "-2,5E+300", "-2.5E+300"},
        {0.0001, "0,0001", "0.0001"},
        {0.00012, "0,00012", "0.00012"},
        {0.00001, "1E-05", "1E-05"},
        {1.5e-7, "1,5E-07", "1.5E-07"},
        {0.22, "0,22", "0.22"},
        {100.0 / 1000, "0,1", "0.1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(generalText(c.value, kGerman), QString(c.german)) << c.german;
        EXPECT_EQ(generalText(c.value, kEnglish), QString(c.english)) << c.english;
    }
    EXPECT_EQ(generalText(std::numeric_limits<double>::quiet_NaN(), kGerman), QString());
}

TEST(Numbers, GeneralTextSingle)
{
    // Singles keep seven digits, so 1234567 stays plain and 12345678 is rounded to 1,234568E+07.
    const struct {
        float value;
        const char* german;
    } cases[] = {
        {0.15f, "0,15"},        {1.1f, "1,1"},          {0.1f * 3, "0,3"},     {5.1f, "5,1"},
        {1234567.0f, "1234567"}, {12345678.0f, "1,234568E+07"}, {1e7f, "1E+07"}, {-0.5f, "-0,5"},
        {1.0f / 3, "0,3333333"}, {0.00001f, "1E-05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(generalText(c.value, kGerman), QString(c.german)) << c.german;
}

TEST_F(RegionalTest, GeneralTextUsesCurrentSettings)
{
    Regional::set(kGerman);
    EXPECT_EQ(generalText(4.7), "4,7");
    // The suffix selects the single overload. Widened to double, 4.7f would show its conversion
    // error as 4.69999980926514.
    EXPECT_EQ(generalText(4.7f), "4,7");
    Regional::set(kEnglish);
    EXPECT_EQ(generalText(4.7), "4.7");
    EXPECT_EQ(generalText(0.15f), "0.15");
}

TEST(Numbers, FormatDouble)
{
    // Halves round away from zero by the decimal value: 2.675 is stored slightly below that, yet
    // must give 2.68. Rounding happens once, so 0.045 with "0.0" gives 0.0 and does not pass
    // through 0.05. A "0" forces a digit and a "#" shows one only if needed, which leaves "5," for
    // "0.##". The minus stays even when the digits round to zero.
    const struct {
        double value;
        const char* pattern;
        const char* german;
        const char* english;
    } cases[] = {
        {35.25, "0.0", "35,3", "35.3"},
        {1.41 * 5, "0.0", "7,1", "7.1"},
        {-2.5, "0", "-3", "-3"},
        {2.5, "0", "3", "3"},
        {0.5, "0", "1", "1"},
        {0.4, "0", "0", "0"},
        {0.05, "0.0", "0,1", "0.1"},
        {0.045, "0.0", "0,0", "0.0"},
        {2.675, "0.00", "2,68", "2.68"},
        {2.5, "0.00", "2,50", "2.50"},
        {11, "0.00", "11,00", "11.00"},
        {999.96, "0.0", "1000,0", "1000.0"},
        {0.0, "#,###", "", ""},
        {0.4, "#,###", "", ""},
        {0.999, "#,###", "1", "1"},
        {1234567, "#,###", "1.234.567", "1,234,567"},
        {1234, "#,##0", "1.234", "1,234"},
        {0, "#,##0", "0", "0"},
        {999, "#,##0", "999", "999"},
        {100000, "#,##0", "100.000", "100,000"},
        {-1234.5, "#,##0", "-1.235", "-1,235"},
        {1234.5, "#,##0.00", "1.234,50", "1,234.50"},
        {5, "0.0#", "5,0", "5.0"},
        {5.25, "0.0#", "5,25", "5.25"},
        {5.255, "0.0#", "5,26", "5.26"},
        {5.2, "0.0#", "5,2", "5.2"},
        {5.201, "0.0#", "5,2", "5.2"},
        {5, "0.##", "5,", "5."},
        {0.5, "#.##", ",5", ".5"},
        {7, "00", "07", "07"},
        {123, "00", "123", "123"},
        {1.5, "000.000", "001,500", "001.500"},
        {42, "0000", "0042", "0042"},
        {0, "#", "", ""},
        {7, "#", "7", "7"},
        {3.14159, "0.000", "3,142", "3.142"},
        {1e20, "0", "100000000000000000000", "100000000000000000000"},
        {-0.2, "0", "-0", "-0"},
        {1200, "0 mW", "1200 mW", "1200 mW"},
        {4.7, "", "4,7", "4.7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format(c.value, QString(c.pattern), kGerman), QString::fromUtf8(c.german))
            << c.value << " " << c.pattern;
        EXPECT_EQ(format(c.value, QString(c.pattern), kEnglish), QString::fromUtf8(c.english))
            << c.value << " " << c.pattern;
    }
    EXPECT_EQ(format(std::numeric_limits<double>::infinity(), u"0", kGerman), QString());
}

TEST(Numbers, FormatSingleRoundsAtSevenDigits)
{
    // As a double, 2.675f is about 2.67499995 and would round to 2.67. Cut to seven digits first
    // it is 2.675, which gives 2,68.
    const struct {
        float value;
        const char* pattern;
        const char* german;
    } cases[] = {
        {162.5f, "0", "163"},
        {0.15f, "0.00", "0,15"},
        {2.675f, "0.00", "2,68"},
        {1.41f * 5.0f, "0.0", "7,1"},
        {-2.5f, "0", "-3"},
        {1234.0f, "#,##0", "1.234"},
        {0.0f, "#,###", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format(c.value, QString(c.pattern), kGerman), QString(c.german)) << c.value << " " << c.pattern;
}

TEST_F(RegionalTest, FormatUsesCurrentSettings)
{
    Regional::set(kGerman);
    EXPECT_EQ(format(1234.0, u"#,##0"), "1.234");
    EXPECT_EQ(format(35.25f, u"0.0"), "35,3");
    Regional::set(kEnglish);
    EXPECT_EQ(format(1234.0, u"#,##0"), "1,234");
    EXPECT_EQ(format(35.25f, u"0.0"), "35.3");
}

// The reservoir-capacitor calculator: input lists, the rectified-voltage display and the
// calculation under both regional settings.
#include "calculators/calc/capsel.h"
#include "calculators/calc/numberboxes.h"
#include "platform/core/regional.h"

#include <gtest/gtest.h>

namespace {

using platform::Regional;
using platform::RegionalSettings;

// Regional settings are set through static calls and outlive a test, so both parameterised suites
// below derive from this fixture to get its reset.
class CapselTest : public ::testing::Test {
protected:
    // Runs after a failed ASSERT or an early return as well, so a German setting cannot leak into
    // the next test.
    void TearDown() override { Regional::resetToSystem(); }
};

TEST_F(CapselTest, InputListsUseADecimalPointUnderEverySetting)
{
    // German is the setting that would turn the points into commas, so it is set before the lists
    // are built.
    Regional::set(RegionalSettings::german());
    const QStringList ac = calc::capselAcList();
    // 5.0 to 60.0 in steps of 0.5 is 55 / 0.5 + 1 = 111 entries. The ASSERT stops the test before
    // the entries are read from a list of another size.
    ASSERT_EQ(ac.size(), 111);
    EXPECT_EQ(ac.first(), QStringLiteral("5.0"));
    EXPECT_EQ(ac[1], QStringLiteral("5.5"));
    EXPECT_EQ(ac.last(), QStringLiteral("60.0"));
    const QStringList i = calc::capselCurrentList();
    // 0.1 to 30.0 in steps of 0.1 is 300 entries. Entry 2 is a value where repeated adding of 0.1
    // in binary gives slightly more than 0.3, so it shows that the text is rounded to one decimal.
    ASSERT_EQ(i.size(), 300);
    EXPECT_EQ(i.first(), QStringLiteral("0.1"));
    EXPECT_EQ(i[2], QStringLiteral("0.3"));
    EXPECT_EQ(i.last(), QStringLiteral("30.0"));
}

struct DisplayCase {
    const char* name;
    bool german;
    const char* ac;
    const char* dc;       // nullptr: nothing shown
    const char* label3;
    const char* label4;
};

class Display : public CapselTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(Display, ShowsThePeakVoltageWithAPointAndTheAcText)
{
    const DisplayCase& c = GetParam();
    Regional::set(c.german ? RegionalSettings::german() : RegionalSettings::english());
    const std::optional<calc::RectifiedDisplay> d = calc::rectifiedDisplay(QString::fromLatin1(c.ac));
    // A null dc marks a row without a display. Its label pointers are null too, so the test
    // returns before it uses them.
    if (!c.dc) {
        EXPECT_FALSE(d.has_value());
        return;
    }
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->dc, QString::fromLatin1(c.dc));
    EXPECT_EQ(d->label3, QString::fromLatin1(c.label3));
    EXPECT_EQ(d->label4, QString::fromLatin1(c.label4));
}

// The peak is the AC value times 1.41, rounded to one decimal: 12 gives 16.92 and shows 16.9, 5
// gives 7.05 and shows 7.1. The dc text follows the regional setting, while label3 keeps the point
// even under German. An empty box counts as 0, "12V" is read as its leading number, and 1e400 lies
// outside the range of a double, so nothing is shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, Display,
    ::testing::Values(DisplayCase{"en_10", false, "10", "14.1", "14.1 Vs", "10 Vac"},
                      DisplayCase{"de_10", true, "10", "14,1", "14.1 Vs", "10 Vac"},
                      DisplayCase{"en_12", false, "12", "16.9", "16.9 Vs", "12 Vac"},
                      DisplayCase{"en_60", false, "60", "84.6", "84.6 Vs", "60 Vac"},
                      DisplayCase{"de_12_5", true, "12.5", "17,6", "17.6 Vs", "12.5 Vac"},
                      DisplayCase{"en_5_rounds_half_up", false, "5", "7.1", "7.1 Vs", "5 Vac"},
                      DisplayCase{"en_empty", false, "", "0.0", "0.0 Vs", " Vac"},
                      DisplayCase{"en_pasted_text", false, "12V", "16.9", "16.9 Vs", "12V Vac"},
                      DisplayCase{"en_pasted_1e39", false, "1e39", "1410000000000000000000000000000000000000.0",
                                  "1410000000000000000000000000000000000000.0 Vs", "1e39 Vac"},
                      DisplayCase{"en_overflow", false, "1e400", nullptr, nullptr, nullptr}),
    [](const ::testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

struct CalcCase {
    const char* name;
    bool german;
    const char* ac;
    const char* current;
    const char* dc;
    const char* fuse;        // nullptr: the line is not set; "*": set
    const char* rectifier;
    const char* capacitor;
    bool warning;
};

class Calculation : public CapselTest, public ::testing::WithParamInterface<CalcCase> {};

// The dc text is passed in separately from the AC text, so a row can combine values that the
// display would not produce, such as AC 1 with DC 1e200.
TEST_P(Calculation, SetsTheResultLinesUpToItsFirstFailure)
{
    const CalcCase& c = GetParam();
    Regional::set(c.german ? RegionalSettings::german() : RegionalSettings::english());
    const calc::CapselResults r = calc::capselCalculate(QString::fromLatin1(c.ac), QString::fromLatin1(c.current),
                                                        QString::fromLatin1(c.dc));
    // Gives an absent line a visible text, so that it differs from a line that is set but empty
    // and reads clearly in a failure message.
    auto line = [](const std::optional<QString>& v) { return v.value_or(QStringLiteral("<none>")); };
    // A null expectation demands an absent line, "*" demands just that the line is set, and other
    // text must match exactly. The expected text is decoded as UTF-8 because of the µ in the
    // capacitor line.
    auto check = [&](const std::optional<QString>& v, const char* expected) {
        if (expected && std::string_view(expected) == "*")
            EXPECT_TRUE(v.has_value());   // set, its long number aside
        else
            EXPECT_EQ(line(v), expected ? QString::fromUtf8(expected) : QStringLiteral("<none>"));
    };
    check(r.fuse, c.fuse);
    check(r.rectifier, c.rectifier);
    check(r.capacitor, c.capacitor);
    EXPECT_EQ(r.overSixty, c.warning);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Calculation,
    ::testing::Values(
        CalcCase{"en_12_1", false, "12.0", "1.0", "16.9", "f1 ~ 92mAT", "B1 &> 24V / 1.5A", "C1 &> 2959µF / 24V",
                 false},
        CalcCase{"de_12_1", true, "12.0", "1.0", "16,9", "f1 ~ 92mAT", "B1 &> 24V / 1,5A", "C1 &> 2959µF / 24V",
                 false},
        CalcCase{"en_dc_with_comma", false, "12.0", "1.0", "16,9", "f1 ~ 92mAT", "B1 &> 24V / 1.5A",
                 "C1 &> 2959µF / 24V", false},
        CalcCase{"en_48_10", false, "48.0", "10.0", "67.7", "f1 ~ 3.69AT", "B1 &> 96V / 15.0A",
                 "C1 &> 7386µF / 96V", false},
        CalcCase{"en_current_empty", false, "12.0", "", "16.9", "f1 ~ 0mAT", "B1 &> 24V / 0.0A", "C1 &> 0µF / 24V",
                 false},
        CalcCase{"en_ac_empty_dc_zero", false, "", "1.0", "0.0", nullptr, nullptr, nullptr, false},
        CalcCase{"en_dc_design_text", false, "12.0", "1.0", "DC", nullptr, nullptr, nullptr, false},
        CalcCase{"en_60_no_warning", false, "60.0", "1.0", "84.6", "f1 ~ 461mAT", "B1 &> 120V / 1.5A",
                 "C1 &> 591µF / 120V", false},
        CalcCase{"en_60_5_warning", false, "60.5", "1.0", "85.3", "f1 ~ 465mAT", "B1 &> 121V / 1.5A",
                 "C1 &> 586µF / 121V", true},
        CalcCase{"en_fuse_overflows", false, "1", "1e200", "1e200", nullptr, "*", "C1 &> 50000µF / 2V", false},
        CalcCase{"en_fuse_at_one", false, "12.0", "10.83", "16.9", "f1 ~ 1.00AT", "B1 &> 24V / 16.2A",
                 "C1 &> 32041µF / 24V", false}),
    [](const ::testing::TestParamInfo<CalcCase>& info) { return std::string(info.param.name); });

// Codes are matched with their case: "de" finds no warning and "XX" gives a null caption set, so a
// caller has to test the pointer before it reads a title.
TEST_F(CapselTest, WarningAndCaptionsByExactCode)
{
    EXPECT_EQ(calc::capselWarning(QStringLiteral("UK")),
              QStringLiteral("The results are not accurate for voltages greater than 60 V !"));
    EXPECT_FALSE(calc::capselWarning(QStringLiteral("de")).has_value());
    EXPECT_EQ(QString::fromUtf8(calc::capselCaptions(QStringLiteral("NL"))->title),
              QStringLiteral("Berekening bufferelco"));
    EXPECT_EQ(calc::capselCaptions(QStringLiteral("XX")), nullptr);
}

TEST_F(CapselTest, FormulaIsFifteenGermanLinesWithoutATrailingLineFeed)
{
    const QString text = calc::capselFormula();
    const QStringList lines = text.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[0], QStringLiteral("f1 = ((AC * 1,41) * I * 1.2) / 220 = AT"));
    EXPECT_EQ(lines[6], QString(27, QLatin1Char(' ')) + QString(16, QLatin1Char('-')));
    EXPECT_EQ(lines[14], QStringLiteral("f1 = errechneter Wert der Netzsicherung (in Ampere)"));
}

struct KeyCase {
    char typed;
    int point;   // what the point filter makes of it (0 dropped)
    int comma;   // what the comma filter makes of it
};

TEST(InputRules, KeyFiltersPassDigitsBackspaceAndTheirDecimalSign)
{
    const KeyCase cases[] = {{'7', '7', '7'}, {'.', '.', ','}, {',', '.', ','}, {'\b', 8, 8},
                             {'a', 0, 0},     {'-', 0, 0},     {' ', 0, 0},     {'\r', 0, 0}, {'e', 0, 0}};
    for (const KeyCase& c : cases) {
        // The filters change the key in place, so each one gets its own copy of the typed
        // character.
        int point = c.typed, comma = c.typed;
        calc::pointDecimalKey(point);
        calc::commaDecimalKey(comma);
        EXPECT_EQ(point, c.point) << int(c.typed);
        EXPECT_EQ(comma, c.comma) << int(c.typed);
    }
}

} // namespace

// The regulator calculator's lists, its two calculations with the hint, and its texts.
#include "calculators/calc/regulator.h"
#include "platform/core/regional.h"

#include <gtest/gtest.h>

namespace {

using platform::Regional;
using platform::RegionalSettings;

// Checks the regulator calculator's selection lists, its two opposite calculations and its texts.
// One calculation goes from an output voltage to a resistor, the other from a resistor to the
// output voltage; both take box texts and give a finished text with a flag, or nothing. List
// entries, input and results follow the shared regional setting, so tests that depend on it set it
// first, and this fixture resets it after each one, also for the parameterized classes derived
// from it.
class RegulatorTest : public ::testing::Test {
protected:
    void TearDown() override { Regional::resetToSystem(); }
};

TEST_F(RegulatorTest, VoltageListsRunInWholeTenthsToTheirBound)
{
    Regional::set(RegionalSettings::english());
    const QStringList start = calc::regulatorStartList();
    // From 5.0 to 37.0 there are 320 steps of a tenth, and both ends belong to the list: 321
    // entries.
    ASSERT_EQ(start.size(), 321);
    EXPECT_EQ(start.first(), QStringLiteral("5.0"));
    EXPECT_EQ(start[1], QStringLiteral("5.1"));
    EXPECT_EQ(start.last(), QStringLiteral("37.0"));
    // Works on a copy and returns how many entries it removed, so 0 means that no voltage appears
    // twice, as it could if added-up tenths drifted.
    EXPECT_EQ(QStringList(start).removeDuplicates(), 0);

    // Each count is (40 - Ust) * 10 + 1: a type of 5 V has 351 entries, one of 24 V has 161.
    const int counts[] = {351, 341, 321, 311, 301, 281, 251, 221, 161};
    for (const calc::RegulatorType& t : calc::regulatorTypes()) {
        const QStringList list = calc::regulatorOptionList(t.ust);
        // The row is the element's distance from the start of the table. Modulo 9 uses the same
        // counts again for later types, so the type table has to stay in runs of nine with the
        // same order of voltages; a type inserted elsewhere shifts the counts.
        const size_t row = static_cast<size_t>(&t - calc::regulatorTypes().data()) % 9;
        EXPECT_EQ(list.size(), counts[row]) << t.caption;
        EXPECT_EQ(list.first(), QString::number(t.ust) + QStringLiteral(".0")) << t.caption;
        EXPECT_EQ(list.last(), QStringLiteral("40.0")) << t.caption;
    }

    Regional::set(RegionalSettings::german());
    // Entry 3 is three tenths above the start: 12 + 0.3, now with a comma.
    EXPECT_EQ(calc::regulatorOptionList(12)[3], QStringLiteral("12,3"));
}

TEST_F(RegulatorTest, StandardResistorsAreTheE12SeriesFromTenTo5600)
{
    const QStringList& r = calc::standardResistors();
    // Twelve values from 10 to 82, twelve from 100 to 820 and ten from 1000 to 5600 make 34; index
    // 12 therefore starts the second decade.
    ASSERT_EQ(r.size(), 34);
    EXPECT_EQ(r.first(), QStringLiteral("10"));
    EXPECT_EQ(r[12], QStringLiteral("100"));
    EXPECT_EQ(r.last(), QStringLiteral("5600"));
}

struct RCase {
    const char* name;
    bool german;
    const char* uout;
    const char* ub;
    const char* expected;   // nullptr: no result
    // Not looked at when no result is expected, since the test returns before that check.
    bool belowZero;
};

// TEST_P needs a fixture that also carries the parameter; adding the interface to RegulatorTest
// keeps its TearDown in force.
class RCalculation : public RegulatorTest, public ::testing::WithParamInterface<RCase> {};

TEST_P(RCalculation, GivesTheResistorTextOrNothing)
{
    const RCase& c = GetParam();
    Regional::set(c.german ? RegionalSettings::german() : RegionalSettings::english());
    const std::optional<calc::RegulatorR> r = calc::regulatorR(QString::fromLatin1(c.uout), QString::fromLatin1(c.ub));
    if (!c.expected) {
        EXPECT_FALSE(r.has_value());
        return;
    }
    // The result is dereferenced below, so a missing one must end the test here.
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->text, QString::fromLatin1(c.expected));
    EXPECT_EQ(r->belowZero, c.belowZero);
}

// R is (uout - ub) / 0.006, rounded to whole ohms: (12 - 5) / 0.006 = 1166.7 gives 1167. A voltage
// below the nominal one still gives a text, (4 - 5) / 0.006 = -167, and raises the flag. In German
// "12.0" is a wrong digit group and gives nothing, and so does 1e308 + 1e308, which is beyond a
// double.
INSTANTIATE_TEST_SUITE_P(
    Cases, RCalculation,
    ::testing::Values(RCase{"en_7805_12", false, "12.0", "5", "1167", false},
                      RCase{"de_7805_12", true, "12,0", "5", "1167", false},
                      RCase{"en_7805_5", false, "5.0", "5", "0", false},
                      RCase{"en_start_37", false, "37.0", "5", "5333", false},
                      RCase{"en_7805_40", false, "40.0", "5", "5833", false},
                      RCase{"en_below_nominal", false, "4.0", "5", "-167", true},
                      RCase{"en_empty_list", false, "", "5", nullptr, false},
                      RCase{"de_point_entry_is_grouping", true, "12.0", "5", nullptr, false},
                      RCase{"en_huge", false, "1e308", "-1e308", nullptr, false}),
    [](const ::testing::TestParamInfo<RCase>& info) { return std::string(info.param.name); });

struct UoutCase {
    const char* name;
    bool german;
    const char* ub;
    const char* resistor;
    const char* expected;   // nullptr: no result
    bool overMax;
};

class UoutCalculation : public RegulatorTest, public ::testing::WithParamInterface<UoutCase> {};

TEST_P(UoutCalculation, GivesTheVoltageTextAndTheRangeTest)
{
    const UoutCase& c = GetParam();
    Regional::set(c.german ? RegionalSettings::german() : RegionalSettings::english());
    const std::optional<calc::RegulatorUout> u =
        calc::regulatorUout(QString::fromLatin1(c.ub), QString::fromLatin1(c.resistor));
    if (!c.expected) {
        EXPECT_FALSE(u.has_value());
        return;
    }
    ASSERT_TRUE(u.has_value());
    EXPECT_EQ(u->text, QString::fromLatin1(c.expected));
    EXPECT_EQ(u->overMax, c.overMax);
}

// Uout is ub + resistor * 0.006 with two decimals: 5 + 1000 * 0.006 = 11.00. The flag is raised
// only above 37: 24 + 13.2 = 37.20 is over, while 13 + 24 = 37.00 is still valid. An out-of-range
// voltage keeps its text; an unchosen resistor gives no result.
INSTANTIATE_TEST_SUITE_P(
    Cases, UoutCalculation,
    ::testing::Values(UoutCase{"en_7805_1000", false, "5", "1000", "11.00", false},
                      UoutCase{"de_7805_1000", true, "5", "1000", "11,00", false},
                      UoutCase{"en_7812_10", false, "12", "10", "12.06", false},
                      UoutCase{"en_7824_2200_over", false, "24", "2200", "37.20", true},
                      UoutCase{"en_7815_3300", false, "15", "3300", "34.80", false},
                      UoutCase{"en_exactly_37_valid", false, "13", "4000", "37.00", false},
                      UoutCase{"en_no_resistor", false, "5", "", nullptr, false}),
    [](const ::testing::TestParamInfo<UoutCase>& info) { return std::string(info.param.name); });

TEST_F(RegulatorTest, HintIsTwoLinesInTheLanguageAndNoneForOtherCodes)
{
    Regional::set(RegionalSettings::german());
    EXPECT_EQ(calc::potentiometerHint(QStringLiteral("DE"), QStringLiteral("1000"), QStringLiteral("5"),
                                      QStringLiteral("11,00")),
              QString::fromUtf8("Wird anstatt eines Festwiderstands ein Poti von 1000 ohm verwendet,\n"
                                "kann Uout von 5 bis 11,00 V eingestellt werden!"));
    // The values arrive as finished texts and are put in unchanged: under the German setting the
    // hint still says 12.06 with a point.
    EXPECT_EQ(calc::potentiometerHint(QStringLiteral("UK"), QStringLiteral("10"), QStringLiteral("12"),
                                      QStringLiteral("12.06")),
              QStringLiteral("If a trimpot with a resistance of 10 ohms is used instead of a fixed resistor,\n"
                             "Uout can be adjusted over the range of 12 to 12.06 V!"));
    // Codes are compared exactly; uk in small letters gets no hint, just as the unknown XX gets no
    // warning.
    EXPECT_FALSE(calc::potentiometerHint(QStringLiteral("uk"), {}, {}, {}).has_value());
    EXPECT_FALSE(calc::belowNominalWarning(QStringLiteral("XX")).has_value());
    EXPECT_EQ(calc::negativeResistorWarning(QStringLiteral("FR"))->title, QString::fromUtf8("Donnée erronnée"));
    EXPECT_EQ(calc::regulatorRLabel(QStringLiteral("1167")), QStringLiteral("R = 1167 ohm"));
    EXPECT_EQ(calc::regulatorUoutLabel(QStringLiteral("11.00")), QStringLiteral("Uout = 11.00V"));
}

TEST_F(RegulatorTest, FormulaTextIsGermanWithAnEmptyLineAfterTheFormula)
{
    // The split keeps empty parts, so the blank line after the formula counts as one of the five.
    const QStringList lines = calc::regulatorFormula().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("R = (Uout - Ust) / 0,006 = ohm"));
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_EQ(lines[4], QStringLiteral("R = errechneter Widerstand (in Ohm)"));
}

} // namespace

// The voltage dividers: partial voltages and value echoes from the box texts under German
// and English settings, and the two value lists.
#include "calculators/calc/divider.h"
#include "platform/core/regional.h"

#include <gtest/gtest.h>

namespace {

using platform::Regional;
using platform::RegionalSettings;

// The expected list has one text for each resistor, and with three resistors a fourth for the
// voltage across the second and third together.
struct DividerCase {
    const char* name;
    bool german;
    QStringList resistors;
    const char* supply;
    QStringList expected;
};

class DividerVoltages : public ::testing::TestWithParam<DividerCase> {
protected:
    // Restores the process-wide setting after every row, since the rows switch between German and
    // English.
    void TearDown() override { Regional::resetToSystem(); }
};

// The whole list is compared at once, so a result with some texts filled and others empty fails.
TEST_P(DividerVoltages, GivesAllResultsOrNone)
{
    const DividerCase& c = GetParam();
    Regional::set(c.german ? RegionalSettings::german() : RegionalSettings::english());
    EXPECT_EQ(calc::dividerVoltages(c.resistors, QString::fromLatin1(c.supply)), c.expected);
}

QStringList l(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* t : texts)
        out << QString::fromLatin1(t);
    return out;
}

// A failed calculation still returns a list of full length with empty texts: four for three
// resistors, two for two.
const QStringList kNone3 = l({"", "", "", ""});
const QStringList kNone2 = l({"", ""});

// Each share is R / sum * supply: 1000 / 7900 * 12 = 1.52 V, and the fourth text is 6900 / 7900 *
// 12 = 10.48 V. A whole result keeps one decimal, as in "3,0 V". The English comma row shows that
// the comma is a decimal sign and not a group separator, because 19,5 halves to 9.75. A zero sum,
// a missing number or a value beyond the range of a single gives no results at all.
INSTANTIATE_TEST_SUITE_P(
    Rows, DividerVoltages,
    ::testing::Values(
        DividerCase{"three_de", true, l({"1000", "2200", "4700"}), "12", l({"1,52 V", "3,34 V", "7,14 V", "10,48 V"})},
        DividerCase{"three_en", false, l({"1000", "2200", "4700"}), "12", l({"1.52 V", "3.34 V", "7.14 V", "10.48 V"})},
        DividerCase{"three_equal_de", true, l({"100", "100", "100"}), "9", l({"3,0 V", "3,0 V", "3,0 V", "6,0 V"})},
        DividerCase{"two_de", true, l({"1000", "2200"}), "12", l({"3,75 V", "8,25 V"})},
        DividerCase{"two_equal_de", true, l({"470", "470"}), "9", l({"4,5 V", "4,5 V"})},
        // The key filter types a comma under every setting; the English settings take it.
        DividerCase{"two_comma_en", false, l({"1,5", "1,5"}), "19,5", l({"9.75 V", "9.75 V"})},
        DividerCase{"two_point_en", false, l({"1.5", "4.5"}), "4", l({"1.0 V", "3.0 V"})},
        DividerCase{"empty_supply", true, l({"1000", "2200"}), "", kNone2},
        DividerCase{"empty_resistor", true, l({"1000", "", "4700"}), "12", kNone3},
        DividerCase{"lone_comma", true, l({",", "1", "1"}), "12", kNone3},
        DividerCase{"all_zero", true, l({"0", "0", "0"}), "12", kNone3},
        DividerCase{"two_zero", true, l({"0", "0"}), "12", kNone2},
        DividerCase{"beyond_single", false, l({"1e39", "1"}), "12", kNone2},
        DividerCase{"letters", false, l({"abc", "1"}), "12", kNone2}),
    [](const ::testing::TestParamInfo<DividerCase>& info) { return std::string(info.param.name); });

TEST(ResistorEcho, ShowsTheValueInItsUnit)
{
    struct Row {
        const char* text;
        bool german;
        const char* echo;
    };
    // Below 1000 the echo repeats the typed text, so ",5" stays as it is and "2,2" keeps its comma
    // under English. From 1000 on the number is divided and written anew with the regional sign:
    // "1200,5" becomes 1.2005 kohm. Zero is a valid value and is echoed, while an empty box or a
    // lone comma gives an empty text without the "R1 = " prefix.
    const Row rows[] = {
        {"999", true, "R1 = 999 Ohm"},         {"1000", true, "R1 = 1 kohm"},
        {"4700", true, "R1 = 4,7 kohm"},       {"820000", true, "R1 = 820 kohm"},
        {"1000000", true, "R1 = 1 Mohm"},      {"22000000", true, "R1 = 22 Mohm"},
        {"999,999", true, "R1 = 999,999 Ohm"}, {"0,5", true, "R1 = 0,5 Ohm"},
        {",5", true, "R1 = ,5 Ohm"},           {"0", true, "R1 = 0 Ohm"},
        {"", true, ""},                        {",", true, ""},
        {"4700", false, "R1 = 4.7 kohm"},      {"2,2", false, "R1 = 2,2 Ohm"},
        {"1200,5", false, "R1 = 1.2005 kohm"},
    };
    for (const Row& r : rows) {
        Regional::set(r.german ? RegionalSettings::german() : RegionalSettings::english());
        EXPECT_EQ(calc::resistorEcho(QStringLiteral("R1 = "), QString::fromLatin1(r.text)), QString::fromLatin1(r.echo))
            << r.text;
    }
    Regional::resetToSystem();
}

TEST(DividerLists, HoldTheE12SeriesAndTheSupplyVoltages)
{
    const QStringList r = calc::dividerResistorList();
    // Twelve values in each of seven decades fill the indexes 0 to 83, up to 8200000. Five more,
    // from 10000000 to 22000000, make 89.
    ASSERT_EQ(r.size(), 89);
    EXPECT_EQ(r.front(), QStringLiteral("1"));
    EXPECT_EQ(r.at(1), QStringLiteral("1,2"));
    EXPECT_EQ(r.at(11), QStringLiteral("8,2"));
    EXPECT_EQ(r.at(12), QStringLiteral("10"));
    EXPECT_EQ(r.at(83), QStringLiteral("8200000"));
    EXPECT_EQ(r.back(), QStringLiteral("22000000"));

    Regional::set(RegionalSettings::german());
    QStringList u = calc::dividerSupplyList();
    // Steps of 0.5 from 1 reach 19,5 at index 37. From 20 at index 38 the step is 1, so 60 falls
    // on index 78.
    ASSERT_EQ(u.size(), 79);
    EXPECT_EQ(u.front(), QStringLiteral("1"));
    EXPECT_EQ(u.at(1), QStringLiteral("1,5"));
    EXPECT_EQ(u.at(37), QStringLiteral("19,5"));
    EXPECT_EQ(u.at(38), QStringLiteral("20"));
    EXPECT_EQ(u.at(39), QStringLiteral("21"));
    EXPECT_EQ(u.back(), QStringLiteral("60"));
    // The entries are finished texts, so the list has to be fetched again after the setting
    // changes.
    Regional::set(RegionalSettings::english());
    u = calc::dividerSupplyList();
    EXPECT_EQ(u.at(1), QStringLiteral("1.5"));
    Regional::resetToSystem();
}

TEST(DividerTexts, TitlesAndFormulas)
{
    EXPECT_STREQ(calc::dividerTitle(QStringLiteral("NL")), "Spanningsdeler - berekening");
    EXPECT_EQ(calc::dividerTitle(QStringLiteral("EN")), nullptr);
    EXPECT_EQ(calc::dividerFormula(2), QStringLiteral("U1 = (R1 / (R1+R2)) * Ub\n\nU2 = (R2 / (R1+R2)) * Ub"));
    // The formulas are separated by a blank line, so splitting at the double line feed counts one
    // for each resistor.
    EXPECT_EQ(calc::dividerFormula(3).split(QStringLiteral("\n\n")).size(), 3);
}

} // namespace

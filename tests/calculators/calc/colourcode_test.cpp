// The colour code: the value texts of the two tools under German and English settings,
// the distinctness of every value, and the allowed colours of each band role.
#include "calculators/calc/colourcode.h"
#include "calculators/calc/colourcodetexts.h"
#include "platform/core/regional.h"
#include "support/testsupport.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using calc::BandRole;
using calc::CodeColour;
using platform::Regional;
using platform::RegionalSettings;

// Band colours written as their codes: "473G" is yellow, violet, orange, gold.
QStringList codes(const char* bands)
{
    // Each character becomes a string of its own, because the calculator takes a list with one
    // code per band.
    QStringList out;
    for (const char* c = bands; *c; ++c)
        out << QString(QLatin1Char(*c));
    return out;
}

enum class Tool { Resistor4, Resistor5, Inductor };

// The length of bands depends on the tool: four characters for Resistor4, five for Resistor5 and
// three for Inductor, which has no tolerance band.
struct ValueCase {
    const char* name;
    Tool tool;
    const char* bands;       // digits, multiplier, then the tolerance for a resistor ("-" unset)
    bool german;
    const char* expected;
};

class ValueText : public ::testing::TestWithParam<ValueCase> {
protected:
    // The setting is shared by the whole process, so it is put back after each row, whether the
    // row passed or failed.
    void TearDown() override { Regional::resetToSystem(); }
};

TEST_P(ValueText, FollowsTheBandsThroughText)
{
    const ValueCase& c = GetParam();
    Regional::set(c.german ? RegionalSettings::german() : RegionalSettings::english());
    QStringList bands = codes(c.bands);
    // "-" is a mark of this table alone. It becomes an empty string here, which is how an unset
    // band is passed to the calculator.
    for (QString& b : bands)
        if (b == QLatin1String("-"))
            b.clear();
    QString text;
    // An inductor always has two digits and a multiplier, counted in µH. A resistor goes through
    // resistorText, which adds the tolerance to the value.
    if (c.tool == Tool::Inductor) {
        text = calc::bandValueText(bands.mid(0, 2), bands[2], calc::kHenryUnits);
    } else {
        // The digit count also gives the position of the multiplier, with the tolerance right
        // after it. For "4991S" the digits are 4, 9, 9, the multiplier is 1 and the tolerance S.
        const int digits = c.tool == Tool::Resistor4 ? 2 : 3;
        text = calc::resistorText(bands.mid(0, digits), bands[digits], bands.value(digits + 1));
    }
    EXPECT_EQ(text, QString::fromUtf8(c.expected));
}

// The multiplier code is a power of ten, with G for 0.1 and S for 0.01: "473" is 47 * 1000 = 47
// kohm, and "22S" is 0.22 µH. The unit changes at 1000, so "991" stays 990 ohm while "102" becomes
// 1 kohm, and for inductors 1000 µH becomes 1 mH. The value follows the regional decimal sign, but
// the half-percent tolerance is expected with a comma under English too. An unset tolerance drops
// the slash along with the percentage.
INSTANTIATE_TEST_SUITE_P(
    Bands, ValueText,
    ::testing::Values(
        ValueCase{"r4_1k_gold_de", Tool::Resistor4, "102G", true, "1 kohm / ±5%"},
        ValueCase{"r4_47k_de", Tool::Resistor4, "473G", true, "47 kohm / ±5%"},
        ValueCase{"r4_4k7_de", Tool::Resistor4, "472G", true, "4,7 kohm / ±5%"},
        ValueCase{"r4_4k7_en", Tool::Resistor4, "472G", false, "4.7 kohm / ±5%"},
        ValueCase{"r4_22_no_tolerance", Tool::Resistor4, "220-", true, "22 ohm"},
        ValueCase{"r4_4r7_silver_de", Tool::Resistor4, "47GS", true, "4,7 ohm / ±10%"},
        ValueCase{"r4_0r1_de", Tool::Resistor4, "10S-", true, "0,1 ohm"},
        ValueCase{"r4_0r1_en", Tool::Resistor4, "10S-", false, "0.1 ohm"},
        ValueCase{"r4_999_ohm", Tool::Resistor4, "991-", true, "990 ohm"},
        ValueCase{"r4_1M", Tool::Resistor4, "105-", true, "1 Mohm"},
        ValueCase{"r4_99M", Tool::Resistor4, "996-", true, "99 Mohm"},
        ValueCase{"r4_half_percent_de", Tool::Resistor4, "1015", true, "100 ohm / ±0,5%"},
        ValueCase{"r4_half_percent_en", Tool::Resistor4, "1015", false, "100 ohm / ±0,5%"},
        ValueCase{"r4_one_percent", Tool::Resistor4, "1011", false, "100 ohm / ±1%"},
        ValueCase{"r4_two_percent", Tool::Resistor4, "1012", false, "100 ohm / ±2%"},
        ValueCase{"r4_black_multiplier", Tool::Resistor4, "330-", false, "33 ohm"},
        ValueCase{"r5_1k", Tool::Resistor5, "10011", true, "1 kohm / ±1%"},
        ValueCase{"r5_330", Tool::Resistor5, "3300-", true, "330 ohm"},
        ValueCase{"r5_10_gold", Tool::Resistor5, "100G-", true, "10 ohm"},
        ValueCase{"r5_999M", Tool::Resistor5, "9996-", true, "999 Mohm"},
        ValueCase{"r5_4k99_de", Tool::Resistor5, "4991S", true, "4,99 kohm / ±10%"},
        ValueCase{"r5_1_silver_en", Tool::Resistor5, "100S-", false, "1 ohm"},
        ValueCase{"l_10u", Tool::Inductor, "100", true, "10 µH"},
        ValueCase{"l_100u", Tool::Inductor, "101", true, "100 µH"},
        ValueCase{"l_1m", Tool::Inductor, "102", true, "1 mH"},
        ValueCase{"l_47m", Tool::Inductor, "473", true, "47 mH"},
        ValueCase{"l_1H", Tool::Inductor, "105", true, "1 H"},
        ValueCase{"l_10H", Tool::Inductor, "106", true, "10 H"},
        ValueCase{"l_99H", Tool::Inductor, "996", true, "99 H"},
        ValueCase{"l_4u7_de", Tool::Inductor, "47G", true, "4,7 µH"},
        ValueCase{"l_4u7_en", Tool::Inductor, "47G", false, "4.7 µH"},
        ValueCase{"l_0u22_de", Tool::Inductor, "22S", true, "0,22 µH"},
        ValueCase{"l_0u22_en", Tool::Inductor, "22S", false, "0.22 µH"},
        ValueCase{"l_470m", Tool::Inductor, "474", true, "470 mH"},
        ValueCase{"l_5H6_de", Tool::Inductor, "565", true, "5,6 H"},
        ValueCase{"l_5H6_en", Tool::Inductor, "565", false, "5.6 H"},
        ValueCase{"l_0u1", Tool::Inductor, "10S", false, "0.1 µH"},
        // A code that is no digit makes the value fail: the result is empty.
        ValueCase{"r4_bad_digit", Tool::Resistor4, "G02G", true, ""},
        ValueCase{"l_bad_digit", Tool::Inductor, "S0G", false, ""}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// Every allowed combination of value bands gives a text of its own: a wrong multiplier or
// unit threshold would make two combinations meet.
TEST(ValueText, EveryValueBandCombinationIsDistinct)
{
    // Both settings are run because the value text is formatted anew under each, and a lost
    // decimal sign could make 4.7 and 47 look alike.
    for (const bool german : {true, false}) {
        Regional::set(german ? RegionalSettings::german() : RegionalSettings::english());
        for (const int digitCount : {2, 3}) {
            // Two equal texts collapse into one entry of the set, so its size falls below the
            // number of combinations as soon as any two meet.
            QSet<QString> seen;
            int combinations = 0;
            const auto& colours = calc::codeColours();
            std::vector<QString> firsts, others, multipliers;
            for (const auto& c : colours) {
                // The bands come from the same rule that the roles test checks. Black is barred as
                // first digit, and distinctness depends on this: 0, 1 with multiplier 1 would give
                // 10, the same as 1, 0 with multiplier 0.
                if (calc::colourAllowed(BandRole::FirstDigit, c.colour))
                    firsts.push_back(QString::fromLatin1(c.bandCode));
                if (calc::colourAllowed(BandRole::Digit, c.colour))
                    others.push_back(QString::fromLatin1(c.bandCode));
                if (calc::colourAllowed(BandRole::Multiplier, c.colour))
                    multipliers.push_back(QString::fromLatin1(c.bandCode));
            }
            // With two digits the third loop runs once over an empty placeholder, so one nest
            // serves both lengths. That makes 9 * 10 * 9 = 810 combinations for two digits and 9 *
            // 10 * 10 * 9 = 8100 for three.
            for (const QString& a : firsts)
                for (const QString& b : others)
                    for (const QString& d : digitCount == 3 ? others : std::vector<QString>{QString()})
                        for (const QString& m : multipliers) {
                            QStringList digits{a, b};
                            // The placeholder must stay out of the list, since an empty code is
                            // not a digit.
                            if (digitCount == 3)
                                digits << d;
                            const QString text = calc::bandValueText(digits, m, calc::kOhmUnits);
                            // An empty text means that the calculation failed, which must not
                            // happen for bands that the roles allow. The message names the digits
                            // and the multiplier.
                            ASSERT_FALSE(text.isEmpty()) << digits.join(QString()).toStdString() << m.toStdString();
                            seen.insert(text);
                            ++combinations;
                        }
            EXPECT_EQ(seen.size(), combinations) << digitCount << " digits, german " << german;
        }
    }
    // This test has no fixture of its own to restore the setting, so it does so itself.
    Regional::resetToSystem();
}

TEST(AllowedColours, EachRoleTakesTheColoursOfItsRow)
{
    // Rows: first digit, digit, multiplier, tolerance; columns in code order, black to
    // white, gold, silver.
    const struct {
        // Position i in the string belongs to the colour with enumerator value i, so a new or
        // reordered colour means changing all four rows. The tolerance row allows codes 1, 2, 5,
        // gold and silver, which are the tolerances used in the value cases above.
        BandRole role;
        const char* allowed;
    } rows[] = {{BandRole::FirstDigit, "011111111100"},
                {BandRole::Digit, "111111111100"},
                {BandRole::Multiplier, "111111100011"},
                {BandRole::Tolerance, "011001000011"}};
    // The cast relies on the colours being numbered from 0 without gaps.
    for (const auto& row : rows)
        for (int i = 0; i < calc::kCodeColourCount; ++i)
            EXPECT_EQ(calc::colourAllowed(row.role, static_cast<CodeColour>(i)), row.allowed[i] == '1')
                << static_cast<int>(row.role) << " colour " << i;
}

// Ids of one digit are the bands of the four-band resistor and the inductor. A 5 after the band
// number marks the five-band resistor, so "35" is its third digit while "3" is already a
// multiplier. A lone "5", an empty id and a foreign name have no role.
TEST(AllowedColours, BandIdsHaveTheirRolesInEachTool)
{
    const struct {
        const char* id;
        std::optional<BandRole> resistor, inductor;
    } rows[] = {{"1", BandRole::FirstDigit, BandRole::FirstDigit}, {"2", BandRole::Digit, BandRole::Digit},
                {"3", BandRole::Multiplier, BandRole::Multiplier}, {"4", BandRole::Tolerance, std::nullopt},
                {"15", BandRole::FirstDigit, std::nullopt},       {"25", BandRole::Digit, std::nullopt},
                {"35", BandRole::Digit, std::nullopt},            {"45", BandRole::Multiplier, std::nullopt},
                {"55", BandRole::Tolerance, std::nullopt},        {"5", std::nullopt, std::nullopt},
                {"", std::nullopt, std::nullopt},                 {"lblTemp", std::nullopt, std::nullopt}};
    for (const auto& row : rows) {
        // The flag selects the tool: true asks for the resistor, false for the inductor, which
        // knows just the ids 1 to 3.
        EXPECT_EQ(calc::bandRole(QString::fromLatin1(row.id), true), row.resistor) << row.id;
        EXPECT_EQ(calc::bandRole(QString::fromLatin1(row.id), false), row.inductor) << row.id;
    }
}

// The number is the language index, with German at 0. The flag changes the capital of the German
// violet, and an index of -1 gives an empty name instead of reading outside the table.
TEST(ColourNames, VioletIsWrittenAsEachToolWritesIt)
{
    EXPECT_EQ(calc::colourName(CodeColour::Violet, 0, true), QStringLiteral("Violett"));
    EXPECT_EQ(calc::colourName(CodeColour::Violet, 0, false), QStringLiteral("violett"));
    EXPECT_EQ(calc::colourName(CodeColour::White, 0, true), QStringLiteral("weiß"));
    EXPECT_EQ(calc::colourName(CodeColour::Silver, 1, true), QStringLiteral("argent"));
    EXPECT_EQ(calc::colourName(CodeColour::Grey, 3, false), QStringLiteral("grey"));
    EXPECT_EQ(calc::colourName(CodeColour::Gold, -1, false), QString());
}

// The match is exact, so lower case, a trailing blank and "EN" all give a null set.
TEST(Captions, OnlyTheFourCodesSelectACaptionSet)
{
    EXPECT_STREQ(calc::resistorCaptions(QStringLiteral("NL"))->title, "Kleurcode voor weerstanden");
    EXPECT_STREQ(calc::inductorCaptions(QStringLiteral("FR"))->title, "Code de couleurs des selfs");
    // A set that exists can still lack a single caption, so frame1 needs its own null check.
    EXPECT_EQ(calc::inductorCaptions(QStringLiteral("UK"))->frame1, nullptr);
    for (const char* other : {"fr", "UK ", "", "EN"}) {
        EXPECT_EQ(calc::resistorCaptions(QString::fromLatin1(other)), nullptr);
        EXPECT_EQ(calc::inductorCaptions(QString::fromLatin1(other)), nullptr);
    }
}

} // namespace

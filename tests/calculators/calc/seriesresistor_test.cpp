// The series-resistor calculators: resistor and power texts from the three box texts
// under German and English settings, the value lists and the limits.
#include "calculators/calc/numberboxes.h"
#include "calculators/calc/seriesresistor.h"
#include "platform/core/regional.h"

#include <gtest/gtest.h>

namespace {

using calc::SeriesDiode;
using platform::Regional;
using platform::RegionalSettings;

// Runs the series-resistor calculation from a table of box texts and compares the two finished
// result texts, then checks the value lists, limits and captions of the Zener and LED circuits.
// The calculation takes the supply voltage, the diode voltage and the current in mA as typed; when
// no resistor can be given, both texts stay empty. The decimal sign of the results follows the
// shared regional setting, but the lists keep the point under German too, so tests that change the
// setting reset it afterwards.
struct SeriesCase {
    const char* name;
    bool german;
    SeriesDiode diode;
    const char* supply;
    const char* voltage;
    const char* current;
    const char* resistor;
    const char* power;   // always empty for the LED
};

class SeriesResistor : public ::testing::TestWithParam<SeriesCase> {
protected:
    void TearDown() override { Regional::resetToSystem(); }
};

TEST_P(SeriesResistor, GivesTheResultTexts)
{
    const SeriesCase& c = GetParam();
    Regional::set(c.german ? RegionalSettings::german() : RegionalSettings::english());
    // The diode's kind reaches the calculation as a flag: with it set the power is worked out too,
    // without it the power text stays empty.
    const calc::SeriesResult r =
        calc::seriesResistor(QString::fromLatin1(c.supply), QString::fromLatin1(c.voltage),
                             QString::fromLatin1(c.current), c.diode == SeriesDiode::Zener);
    EXPECT_EQ(r.resistor, QString::fromLatin1(c.resistor));
    EXPECT_EQ(r.power, QString::fromLatin1(c.power));
}

constexpr SeriesDiode Z = SeriesDiode::Zener;
constexpr SeriesDiode L = SeriesDiode::Led;

// For 12 V, 5.1 V and 20 mA the resistor is 6.9 / 0.02 = 345 ohms and the power 6.9 * 20 = 138 mW,
// shown as 140. From 1000 on the unit changes: 1200 ohms become 1.2 kohm, and 20 V * 50 mA become
// 1,00 W. Without a positive voltage difference or a current both texts are empty, and also when
// the resistor rounds to zero, as 0.0001 / 0.05 = 0.002 ohms does.
INSTANTIATE_TEST_SUITE_P(
    Rows, SeriesResistor,
    ::testing::Values(
        SeriesCase{"zener_12_5_1_20_en", false, Z, "12", "5.1", "20", "R = 345 Ohm", "P = 140 mW"},
        SeriesCase{"zener_24_12_10_en", false, Z, "24", "12", "10", "R = 1.2 kohm", "P = 120 mW"},
        SeriesCase{"zener_24_12_10_de", true, Z, "24", "12", "10", "R = 1,2 kohm", "P = 120 mW"},
        SeriesCase{"zener_200_1_50_en", false, Z, "200", "1", "50", "R = 3.98 kohm", "P = 9.95 W"},
        SeriesCase{"zener_200_1_50_de", true, Z, "200", "1", "50", "R = 3,98 kohm", "P = 9,95 W"},
        SeriesCase{"zener_30_10_50_de", true, Z, "30", "10", "50", "R = 400 Ohm", "P = 1,00 W"},
        // Powers go in steps of 10 mW: a float 0.005 W still rounds up, 1 mW shows 0 mW.
        SeriesCase{"zener_power_5mW_en", false, Z, "6", "5", "5", "R = 200 Ohm", "P = 10 mW"},
        SeriesCase{"zener_power_below_5mW_en", false, Z, "5.1", "5", "1", "R = 100 Ohm", "P = 0 mW"},
        SeriesCase{"zener_ub_below_uz", false, Z, "5", "5.1", "20", "", ""},
        SeriesCase{"zener_ub_equal_uz", false, Z, "5", "5", "20", "", ""},
        SeriesCase{"zener_rounds_to_zero", false, Z, "5", "4.9999", "50", "", ""},
        SeriesCase{"zener_no_current", false, Z, "12", "5.1", "", "", ""},
        SeriesCase{"zener_all_empty", true, Z, "", "", "", "", ""},
        SeriesCase{"zener_beyond_single", false, Z, "1e39", "1", "20", "", ""},
        // A pasted comma ends the number: "12,5" reads 12.
        SeriesCase{"zener_pasted_comma_en", false, Z, "12,5", "5", "20", "R = 350 Ohm", "P = 140 mW"},
        SeriesCase{"zener_two_points", false, Z, "12.5.1", "5", "20", "R = 375 Ohm", "P = 150 mW"},
        SeriesCase{"led_12_2_20", false, L, "12", "2", "20", "R = 500 Ohm", ""},
        SeriesCase{"led_60_2_20_en", false, L, "60", "2", "20", "R = 2.9 kohm", ""},
        SeriesCase{"led_60_2_20_de", true, L, "60", "2", "20", "R = 2,9 kohm", ""},
        SeriesCase{"led_5_2_20", true, L, "5", "2", "20", "R = 150 Ohm", ""},
        SeriesCase{"led_3_1_50", true, L, "3", "1", "50", "R = 40 Ohm", ""},
        SeriesCase{"led_6_5_20", false, L, "6", "5", "20", "R = 50 Ohm", ""},
        SeriesCase{"led_u_equal_ub", false, L, "3", "3", "20", "", ""},
        SeriesCase{"led_no_current", false, L, "12", "2", "0", "", ""}),
    [](const ::testing::TestParamInfo<SeriesCase>& info) { return std::string(info.param.name); });

struct ListCase {
    const char* name;
    // Points into the circuit's own list, so the circuit must outlive the row.
    const QStringList* list;
    qsizetype count;
    const char* first;
    const char* second;
    const char* last;
};

TEST(SeriesResistorLists, AreBuiltFromWholeStepsWithADecimalPointUnderEverySetting)
{
    // German is set on purpose: a list built with the regional decimal sign would show "1,5" here
    // and fail.
    Regional::set(RegionalSettings::german());
    const calc::SeriesResistorCircuit& z = calc::zenerResistorCircuit();
    const calc::SeriesResistorCircuit& l = calc::ledResistorCircuit();
    // Both ends count: the LED supply runs from 3 to 60 in halves, 57 / 0.5 + 1 = 115 entries, the
    // LED voltage from 1 to 5 in quarters, 17 entries. The 27 Zener voltages cannot be evenly
    // spaced, as steps of 0.5 up to 75 would need 149.
    const ListCase cases[] = {
        {"zener supply", &z.supplyList, 198, "3", "4", "200"},
        {"zener current", &z.currentList, 50, "1", "2", "50"},
        {"zener voltage", &z.diodeList, 27, "1", "1.5", "75"},
        {"led supply", &l.supplyList, 115, "3", "3.5", "60"},
        {"led current", &l.currentList, 48, "3", "4", "50"},
        {"led voltage", &l.diodeList, 17, "1", "1.25", "5"},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to end the test on a wrong count, because reading the first, second and last entry
        // needs a filled list.
        ASSERT_EQ(c.list->size(), c.count);
        EXPECT_EQ(c.list->front(), QString::fromLatin1(c.first));
        EXPECT_EQ(c.list->at(1), QString::fromLatin1(c.second));
        EXPECT_EQ(c.list->back(), QString::fromLatin1(c.last));
    }
    // Entries deep in the list show that the step holds: 1 + 3 * 0.25 = 1.75, and below 3 + 113 *
    // 0.5 = 59.5.
    EXPECT_EQ(l.diodeList.at(3), QStringLiteral("1.75"));
    EXPECT_EQ(l.supplyList.at(113), QStringLiteral("59.5"));
    Regional::resetToSystem();
}

TEST(SeriesResistorLimits, ClampOnlyAboveTheLimit)
{
    // The texts are compared as numbers, and the limit itself is still allowed. An empty box is
    // never above a limit, and a null limit means that there is none.
    EXPECT_TRUE(calc::aboveLimit(QStringLiteral("75"), "50"));
    EXPECT_TRUE(calc::aboveLimit(QStringLiteral("50.1"), "50"));
    EXPECT_FALSE(calc::aboveLimit(QStringLiteral("50"), "50"));
    EXPECT_FALSE(calc::aboveLimit(QString(), "50"));
    EXPECT_FALSE(calc::aboveLimit(QStringLiteral("9999"), nullptr));
}

TEST(SeriesResistorTexts, FormulaAndCaptionsByExactCode)
{
    EXPECT_EQ(calc::ledResistorCircuit().formula, QStringLiteral("R = (Ub - U) / I           "));
    // The formula has 16 characters and is followed by 11 blanks that belong to the text; trimming
    // them would fail here.
    EXPECT_EQ(calc::ledResistorCircuit().formula.size(), 27);
    EXPECT_EQ(calc::zenerResistorCircuit().formula, QStringLiteral("R = (Ub - Uz) / I = Ohm\n\nP = (Ub - Uz) * I = W"));
    // The std::string makes this a comparison of characters, not of pointers.
    EXPECT_EQ(calc::seriesResistorTexts(calc::ledResistorCircuit(), QStringLiteral("NL"))->title,
              std::string("Serieweerstand bij LED's"));
    EXPECT_EQ(calc::seriesResistorTexts(calc::zenerResistorCircuit(), QStringLiteral("de")), nullptr);
}

} // namespace

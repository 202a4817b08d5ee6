// The Ohm's-law calculator: every formula in single precision, the reading of the boxes
// under both regional settings, and the failures that empty the result.
#include "calculators/calc/ohm.h"
#include "platform/core/regional.h"

#include <gtest/gtest.h>

namespace {

using platform::Regional;
using platform::RegionalSettings;

// Runs the Ohm's-law calculation from a table: a row gives the regional setting, the formula's
// caption and two box texts, and names the finished result text or none. The caption is first
// turned into a formula number, which the calculation then takes together with the texts. The
// setting governs both the reading of the boxes and the decimal sign of the result, so it is set
// before the call and reset after each row.
struct OhmCase {
    const char* name;
    bool german;
    const char* formula;
    const char* first;
    const char* second;
    const char* expected;   // nullptr: empty result
};

class OhmResult : public ::testing::TestWithParam<OhmCase> {
protected:
    // Runs even when an ASSERT has ended the test early, so no row leaves its setting to the next
    // test.
    void TearDown() override { Regional::resetToSystem(); }
};

TEST_P(OhmResult, ComputesTheChosenFormula)
{
    const OhmCase& c = GetParam();
    Regional::set(c.german ? RegionalSettings::german() : RegionalSettings::english());
    const std::optional<int> formula = calc::ohmFormulaOf(QString::fromLatin1(c.formula));
    ASSERT_TRUE(formula.has_value());
    const std::optional<QString> r =
        calc::ohmResult(*formula, QString::fromLatin1(c.first), QString::fromLatin1(c.second));
    // The marker lets a missing result and a text be compared in one check, and keeps "no result"
    // apart from an empty string.
    EXPECT_EQ(r.value_or(QStringLiteral("<empty>")),
              c.expected ? QString::fromLatin1(c.expected) : QStringLiteral("<empty>"));
}

// Results have one or two decimals: 12 / 0.02 gives 600,0 and 60 / 230 = 0.2609 gives 0,26, while
// 0.125 rounds up to 0.13. 1e39 already fails on reading; 1e20 * 1e20 fails on the product. In the
// last row the exact product is 9999800001, of which a single keeps about seven digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, OhmResult,
    ::testing::Values(OhmCase{"de_URI", true, "U = R * I", "100", "0,5", "U = 50,0 V"},
                      OhmCase{"de_RUI", true, "R = U / I", "12", "0,02", "R = 600,0 ohm"},
                      OhmCase{"de_PUI", true, "P = U * I", "230", "2,5", "P = 575,0 W"},
                      OhmCase{"de_IPU", true, "I = P / U", "60", "230", "I = 0,26 A"},
                      OhmCase{"de_UPI", true, "U = P / I", "1", "3", "U = 0,33 V"},
                      OhmCase{"de_IUR_r_zero", true, "I = U / R", "5", "0", nullptr},
                      OhmCase{"de_IUR_zero_by_zero", true, "I = U / R", "0", "0", nullptr},
                      OhmCase{"de_URI_r_zero", true, "U = R * I", "0", "5", "U = 0,0 V"},
                      OhmCase{"de_empty_box", true, "U = R * I", "", "5", nullptr},
                      OhmCase{"de_two_commas", true, "U = R * I", "1,2,3", "5", nullptr},
                      OhmCase{"de_lone_comma", true, "U = R * I", ",", "5", nullptr},
                      OhmCase{"de_point_is_grouping", true, "U = R * I", "1.000", "2", "U = 2000,0 V"},
                      OhmCase{"en_comma_typed", false, "U = R * I", "100", "0,5", "U = 50.0 V"},
                      OhmCase{"en_point_pasted", false, "U = R * I", "100", "0.5", "U = 50.0 V"},
                      OhmCase{"en_three_decimals_round", false, "P = U * I", "1", "0,125", "P = 0.13 W"},
                      OhmCase{"en_pasted_1e39", false, "U = R * I", "1e39", "1", nullptr},
                      OhmCase{"en_float_overflow", false, "P = U * I", "1e20", "1e20", nullptr},
                      OhmCase{"en_single_precision_digits", false, "R = U / I", "1", "0,3", "R = 3.33 ohm"},
                      OhmCase{"en_large_product", false, "U = R * I", "99999", "99999", "U = 9999800000.0 V"}),
    [](const ::testing::TestParamInfo<OhmCase>& info) { return std::string(info.param.name); });

TEST(OhmFormulas, CaptionsAreComparedExactly)
{
    EXPECT_EQ(calc::ohmFormulaOf(QStringLiteral("P = U * I")), 5);
    EXPECT_FALSE(calc::ohmFormulaOf(QStringLiteral("P = U * I ")).has_value());
    EXPECT_FALSE(calc::ohmFormulaOf(QStringLiteral("Formel wählen")).has_value());
    EXPECT_EQ(QString::fromUtf8(calc::ohmCaptions(QStringLiteral("NL"))->exit), QString::fromUtf8("Beëindigen"));
    // Language codes are compared with their case: NL has captions, nl gives a null pointer.
    EXPECT_EQ(calc::ohmCaptions(QStringLiteral("nl")), nullptr);
}

} // namespace

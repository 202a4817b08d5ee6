// The multivibrators: the result line from the two boxes and their units, the 20-character
// rule, inputs that compute nothing or cannot be computed, and the help documents.
#include "calculators/calc/multivibrator.h"
#include "platform/core/regional.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

using calc::CapacitanceUnit;
using calc::ResistanceUnit;
using platform::Regional;
using platform::RegionalSettings;

enum class Kind { OpAmp, Transistor };

// The units are separate from the box texts, so the same number can be tried at several scales.
// The language selects the text for an invalid calculation, and the regional setting selects the
// decimal sign.
struct FrequencyCase {
    const char* name;
    Kind kind;
    bool german;
    const char* r;
    ResistanceUnit rUnit;
    const char* c;
    CapacitanceUnit cUnit;
    const char* lang;
    const char* expected;   // nullptr: nothing computed, the line keeps its text
};

class Frequency : public ::testing::TestWithParam<FrequencyCase> {
protected:
    // Puts the process-wide regional setting back, so that the next row or test does not inherit
    // it.
    void TearDown() override { Regional::resetToSystem(); }
};

TEST_P(Frequency, GivesTheResultLine)
{
    const FrequencyCase& c = GetParam();
    Regional::set(c.german ? RegionalSettings::german() : RegionalSettings::english());
    // The circuits share one calculation and differ in the data passed to it, such as the factor
    // in their formulas.
    const calc::MultivibratorCircuit& circuit =
        c.kind == Kind::OpAmp ? calc::opAmpMultivibrator() : calc::transistorMultivibrator();
    const std::optional<QString> text = calc::frequencyText(circuit, QString::fromLatin1(c.r), c.rUnit,
                                                            QString::fromLatin1(c.c), c.cUnit,
                                                            QString::fromLatin1(c.lang));
    // Nothing computed and an empty result text are different outcomes: the first is nullopt, the
    // second a set but empty string. The null check keeps them apart.
    if (!c.expected)
        EXPECT_EQ(text, std::nullopt);
    else
        EXPECT_EQ(text, QString::fromUtf8(c.expected));
}

// These short names keep a row compact. Resistance and capacitance units are different types, so a
// unit in the wrong column does not compile.
constexpr Kind O = Kind::OpAmp;
constexpr Kind T = Kind::Transistor;
constexpr ResistanceUnit K = ResistanceUnit::Kohm;
constexpr ResistanceUnit M = ResistanceUnit::Mohm;
constexpr CapacitanceUnit P = CapacitanceUnit::PF;
constexpr CapacitanceUnit N = CapacitanceUnit::NF;
constexpr CapacitanceUnit U = CapacitanceUnit::UF;

INSTANTIATE_TEST_SUITE_P(
    Rows, Frequency,
    ::testing::Values(
        FrequencyCase{"opamp_10k_100n", O, false, "10", K, "100", N, "UK", "f =  601.61  Hz"},
        FrequencyCase{"opamp_10k_100n_de", O, true, "10", K, "100", N, "DE", "f =  601,61  Hz"},
        FrequencyCase{"opamp_10M_100n", O, false, "10", M, "100", N, "UK", "f =  0.6  Hz"},
        FrequencyCase{"opamp_1M_1u", O, false, "1", M, "1", U, "UK", "f =  0.6  Hz"},
        FrequencyCase{"opamp_4_7k_10n", O, false, "4.7", K, "10", N, "UK", "f =  12800.26  Hz"},
        FrequencyCase{"opamp_47k_100n", O, false, "47", K, "100", N, "UK", "f =  128.0  Hz"},
        FrequencyCase{"opamp_100M_1000u", O, false, "100", M, "1000", U, "UK", "f =  0.0  Hz"},
        FrequencyCase{"opamp_19_chars_shown", O, false, "0.5", K, "1", N, "UK", "f =  1203224.64  Hz"},
        FrequencyCase{"opamp_20_chars_uk", O, false, "0.05", K, "1", N, "UK", "Invalid calculation!"},
        FrequencyCase{"opamp_1k_1p_de", O, true, "1", K, "1", P, "DE", "Unrelevante Rechnung!"},
        FrequencyCase{"opamp_1k_1p_fr", O, true, "1", K, "1", P, "FR", "Calcul impossible"},
        FrequencyCase{"opamp_1k_1p_nl", O, true, "1", K, "1", P, "NL", "Niet relevante berekening!"},
        FrequencyCase{"opamp_1k_1p_unknown_code", O, false, "1", K, "1", P, "xx", "f =  601612321.02  Hz"},
        FrequencyCase{"opamp_two_points", O, false, "1.2.3", K, "100", N, "UK", "f =  5013.44  Hz"},
        FrequencyCase{"opamp_leading_point", O, false, ".5", K, "1", U, "UK", "f =  1203.22  Hz"},
        FrequencyCase{"opamp_empty_r", O, false, "", K, "100", N, "UK", nullptr},
        FrequencyCase{"opamp_zero_r", O, false, "0", K, "100", N, "UK", nullptr},
        FrequencyCase{"opamp_point_c", O, false, "10", K, ".", N, "UK", nullptr},
        FrequencyCase{"opamp_pasted_text", O, false, "abc", K, "100", N, "UK", nullptr},
        // Inputs that no frequency can come from: the invalid-calculation text, never inf.
        FrequencyCase{"opamp_c_beyond_single", O, false, "10", K, "1e39", U, "UK", "Invalid calculation!"},
        FrequencyCase{"opamp_underflow", O, false, "1e-320", K, "1", P, "UK", "Invalid calculation!"},
        FrequencyCase{"opamp_underflow_unknown_code", O, false, "1e-320", K, "1", P, "xx", ""},
        FrequencyCase{"transistor_10k_100n", T, false, "10", K, "100", N, "UK", "f =  721.4  Hz"},
        FrequencyCase{"transistor_1k_1u", T, false, "1", K, "1", U, "UK", "f =  721.4  Hz"},
        FrequencyCase{"transistor_1M_1u_de", T, true, "1", M, "1", U, "DE", "f =  0,72  Hz"},
        FrequencyCase{"transistor_0_5k_1n", T, false, "0.5", K, "1", N, "UK", "f =  1442793.25  Hz"},
        FrequencyCase{"transistor_0_08k_1n", T, false, "0.08", K, "1", N, "UK", "f =  9017457.8  Hz"},
        FrequencyCase{"transistor_0_07k_1n", T, false, "0.07", K, "1", N, "NL", "Niet relevante berekening!"},
        FrequencyCase{"transistor_1k_1p", T, false, "1", K, "1", P, "UK", "Invalid calculation!"}),
    [](const ::testing::TestParamInfo<FrequencyCase>& info) { return std::string(info.param.name); });

// The code is matched in upper case but appears in lower case at the end of the file name, so "nl"
// finds no document and gives an empty string. The name starts with a backslash, ready to be
// appended to a folder path.
TEST(MultivibratorTexts, HelpDocumentsByExactCode)
{
    EXPECT_EQ(calc::helpDocument(calc::opAmpMultivibrator(), QStringLiteral("FR")), QStringLiteral("\\Swingarfr.pdf"));
    EXPECT_EQ(calc::helpDocument(calc::opAmpMultivibrator(), QStringLiteral("UK")), QStringLiteral("\\Swingaruk.pdf"));
    EXPECT_EQ(calc::helpDocument(calc::transistorMultivibrator(), QStringLiteral("NL")),
              QStringLiteral("\\Swingornl.pdf"));
    EXPECT_EQ(calc::helpDocument(calc::transistorMultivibrator(), QStringLiteral("nl")), QString());
    EXPECT_EQ(calc::opAmpMultivibrator().formula, QStringLiteral("f = 1 / (0,8311 * R * C * 2) = Hz"));
    EXPECT_EQ(calc::transistorMultivibrator().formula, QStringLiteral("f = 1 / (0,6931 * R * C * 2) = Hz"));
    EXPECT_STREQ(calc::multivibratorCaptions(QStringLiteral("FR"))->about, "À propos de");
    // The three trailing blanks belong to the caption, and the comparison is exact.
    EXPECT_EQ(QString::fromUtf8(calc::multivibratorCaptions(QStringLiteral("UK"))->language), QStringLiteral("Language   "));
}

TEST(MultivibratorDivider, TheDrawnShareGivesTheFactor)
{
    // The share b is the solution of ln((1 + b) / (1 - b)) = factor, so putting it back must
    // return 0.8311. The logarithm needs b between -1 and 1; here it is about 0.393.
    const double b = calc::feedbackShare(0.8311);
    EXPECT_NEAR(std::log((1 + b) / (1 - b)), 0.8311, 1e-12);
    // The ratio is b / (1 - b), so 0.393 / 0.607 gives about 0.648. The wider tolerance fits the
    // three decimals of the expected number.
    EXPECT_NEAR(calc::feedbackRatio(0.8311), 0.648, 0.001);
}

} // namespace

/*
 * Pins down how a criterion text such as >100, <100, 100 or 100-200 is parsed and then judged
 * against the text of a record. The tables feed their rows through one parameterized body, which
 * asks for the verdict twice, on decoded text and on ANSI bytes, so both overloads of hfeMatches
 * must give the expected answer. A generated test then holds the two overloads against each other
 * on short texts, without saying which verdict is right. The last tests cover building a
 * criterion, captioning it and splitting a range at its dash.
 */
#include "dbdata/hfe.h"

#include "platform/core/cp1252.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using dbdata::HfeComparison;
using dbdata::HfeCriterion;

namespace {

// ---- the comparison without windows

struct MatchCase {
    const char* criterion;
    // The bounds reach parse apart from the criterion text. A range row must fill both: "100-200"
    // with empty bounds matches nothing, not even 150.
    const char* min;
    const char* max;
    // Keep to characters cp1252 can hold; otherwise the byte check would judge a different text
    // from the first check.
    const char* record;
    bool match;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// MatchCase. Without it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const MatchCase& c, std::ostream* os)
{
    *os << '"' << c.criterion << "\" [" << c.min << ".." << c.max << "] vs \"" << c.record << '"';
}

class HfeMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(HfeMatch, JudgesRecordText)
{
    const MatchCase& c = GetParam();
    const dbdata::HfeCriterion criterion = dbdata::HfeCriterion::parse(QString::fromUtf8(c.criterion), QString::fromUtf8(c.min),
                                                       QString::fromUtf8(c.max));
    const QString record = QString::fromUtf8(c.record);
    // EXPECT, not ASSERT, lets the byte check run as well, so a failure shows whether one reading
    // or both went wrong.
    EXPECT_EQ(dbdata::hfeMatches(criterion, record), c.match);
    // The parameter search tests the bytes the data file holds.
    EXPECT_EQ(dbdata::hfeMatches(criterion, QByteArrayView(platform::toAnsi(record))), c.match) << "as bytes";
}

// The limit itself counts: 100 meets >100, while 99.5 does not. A record range is judged by one
// end, so 50-120 passes on its 120 and 50-90 fails on its 90.
INSTANTIATE_TEST_SUITE_P(AtLeast, HfeMatch, ::testing::Values(
    MatchCase{">100", "", "", "150", true},
    MatchCase{">100", "", "", "100", true},
    MatchCase{">100", "", "", "99", false},
    MatchCase{">100", "", "", "50-120", true},      // the upper end counts
    MatchCase{">100", "", "", "50-90", false},
    MatchCase{">100", "", "", ">80", false},        // read as 80
    MatchCase{">100", "", "", "<150", true},        // read as 150
    MatchCase{">100", "", "", "150 ", true},
    MatchCase{">100", "", "", "", false},
    MatchCase{">100", "", "", "100,5", true},       // decimal comma
    MatchCase{">100", "", "", "99.5", false},       // decimal point
    MatchCase{">0100", "", "", "100", true},        // leading zeros of the criterion
    MatchCase{">100", "", "", "abc", false},
    MatchCase{">100", "", "", "-", false},
    MatchCase{">100", "", "", "<>", false},
    MatchCase{">100", "", "", "50-abc", false},
    MatchCase{">100", "", "", "1-2-300", true}));   // the last dash splits: upper part 300

// Here the lower end decides: 80-300 passes on its 80 and 120-300 fails on its 120. The sign in a
// record is dropped before comparing, so >90 counts as plain 90 and passes.
INSTANTIATE_TEST_SUITE_P(AtMost, HfeMatch, ::testing::Values(
    MatchCase{"<100", "", "", "100", true},
    MatchCase{"<100", "", "", "80-300", true},      // the lower end counts
    MatchCase{"<100", "", "", "101", false},
    MatchCase{"<100", "", "", "120-300", false},
    MatchCase{"<100", "", "", ">90", true},
    MatchCase{"<100", "", "", "<90 ", true},
    MatchCase{"<100", "", "", "1-2-3", false},      // lower part "1-2" is no number
    MatchCase{"<100", "", "", "-", false}));

// Blanks at the end of the record are ignored but one in front is not. Equal value is not enough,
// as 0100 shows, and neither is a range or a signed number that contains 100.
INSTANTIATE_TEST_SUITE_P(Equal, HfeMatch, ::testing::Values(
    MatchCase{"100", "", "", "100", true},
    MatchCase{"100", "", "", "100 ", true},
    MatchCase{"100", "", "", "0100", false},        // compared as text
    MatchCase{"100", "", "", ">100", false},
    MatchCase{"100", "", "", "100-200", false},
    MatchCase{"100", "", "", " 100", false},
    MatchCase{"100", "", "", "", false}));

// A single number must lie within both bounds, ends included. A record range must span the
// criterion: 50-250 does, 120-250 starts too high and 50-150 ends too low. With the bounds
// reversed, 150 would have to be at least 200 and at most 100, yet 50-250 still passes because 50
// is below 200 and 250 above 100.
INSTANTIATE_TEST_SUITE_P(Range, HfeMatch, ::testing::Values(
    MatchCase{"100-200", "100", "200", "100", true},
    MatchCase{"100-200", "100", "200", "150", true},
    MatchCase{"100-200", "100", "200", "200", true},
    MatchCase{"100-200", "100", "200", "50-250", true},   // covers the whole criterion range
    MatchCase{"100-200", "100", "200", "99", false},
    MatchCase{"100-200", "100", "200", "120-250", false},
    MatchCase{"100-200", "100", "200", "50-150", false},
    MatchCase{"100-200", "100", "200", ">150", true},
    MatchCase{"100-200", "100", "200", "200,5", false},
    MatchCase{"100-200", "100", "200", "1-2-300", false},
    MatchCase{"200-100", "200", "100", "150", false},     // reversed bounds: no single number
    MatchCase{"200-100", "200", "100", "50-250", true},
    MatchCase{"1000-5000", "1000", "5000", "4000", true}));

// Texts as the files hold them: units, blanks of every kind, decimal signs, exponents,
// numbers too long or too large for the quick reading of whole numbers.
INSTANTIATE_TEST_SUITE_P(OddRecordText, HfeMatch, ::testing::Values(
    MatchCase{">25", "", "", "\u00b5A 50", false},
    MatchCase{"<100", "", "", "\u00b5A 50", false},
    MatchCase{"<100", "", "", "50 \u00b5A", false},
    MatchCase{">20", "", "", ">25", true},
    MatchCase{">30", "", "", ">25", false},
    MatchCase{"<800", "", "", "110-800", true},
    MatchCase{">801", "", "", "110-800", false},
    MatchCase{"100-200", "100", "200", "110-800", false},
    MatchCase{">0", "", "", " ", false},
    MatchCase{">0", "", "", "   ", false},
    MatchCase{">100", "", "", " 150", true},          // blanks before the number
    MatchCase{">100", "", "", "150\t", true},
    MatchCase{">100", "", "", "\u00a0150\u00a0", true},   // no-break spaces around it
    MatchCase{">100", "", "", "1 50", false},
    MatchCase{">100", "", "", "100,", true},
    MatchCase{">100", "", "", ",5", false},
    MatchCase{">100", "", "", "100,5,", false},
    MatchCase{">100", "", "", "1,5e2", true},
    MatchCase{">100", "", "", "1e", false},
    MatchCase{">100", "", "", "+150", true},
    MatchCase{"<100", "", "", "-5", true},
    MatchCase{">0", "", "", "-0", true},
    MatchCase{">100", "", "", "<>150", false},        // a ">" is dropped only before the "<"
    MatchCase{">100", "", "", "><150", true},
    MatchCase{">100", "", "", "50 - 150", true},      // blanks around the parts
    MatchCase{">100", "", "", "50-150 ", true},
    MatchCase{">100", "", "", "50-\u00b5", false},
    MatchCase{"<100", "", "", "50,5-300", true},
    MatchCase{">100", "", "", "999999999999999", true},       // 15 digits
    MatchCase{">100", "", "", "9999999999999999", true},      // 16 digits
    MatchCase{">1000000000000000", "", "", "999999999999999", true},   // equal in single precision
    MatchCase{">100", "", "", "1000000000000000000000000000000000000000", false},   // beyond single precision
    MatchCase{"<100", "", "", "0,00000000000000000000000000000000000000000001", true},
    MatchCase{">100", "", "", "1-123456789012345678901", true},   // the upper part's first 20 characters
    MatchCase{"100", "", "", "100  ", true},
    MatchCase{"\u00b5A", "", "", "\u00b5A ", true}));

// A criterion without a readable number matches none of these records. For a range the numbers
// come from the bounds, not the text, so "zz" as upper bound fails even against 50-250.
INSTANTIATE_TEST_SUITE_P(MalformedCriterion, HfeMatch, ::testing::Values(
    MatchCase{">", "", "", "150", false},
    MatchCase{">abc", "", "", "150", false},
    MatchCase{"<x", "", "", "50-80", false},
    MatchCase{"100-200", "", "", "150", false},           // bound boxes empty
    MatchCase{"100-200", "100", "zz", "50-250", false},
    MatchCase{"", "", "", "150", false}));

// The search's test of a record's bytes reads numbers its own way: every short text of the
// characters that matter, odd ones included, judged as the decoded text is.
TEST(HfeMatchBytes, AgreesWithTheDecodedText)
{
    // One criterion for each comparison, plus a bare > with no number. The limits 5 and 50 can be
    // spelled from the alphabet below, so the generated texts fall below, on and above them.
    const std::vector<HfeCriterion> criteria{
        HfeCriterion::parse(QStringLiteral(">5")), HfeCriterion::parse(QStringLiteral("<50")),
        HfeCriterion::parse(QStringLiteral("5-50"), QStringLiteral("5"), QStringLiteral("50")),
        HfeCriterion::parse(QStringLiteral("5")), HfeCriterion::parse(QStringLiteral(">"))};
    // These are single cp1252 bytes, not UTF-8. The explicit length has to follow the literal when
    // a character is added or removed.
    const QByteArray alphabet("05-<> ,e+\t\xA0\xB5\x85", 13);
    std::vector<QByteArray> texts{QByteArray()};
    // Each round appends every character to the texts of the round before, so the last text is
    // always among the longest and its size ends the loop at four. That gives 1 + 13 + 169 + 2197
    // + 28561 = 30941 texts.
    for (size_t from = 0; texts.back().size() < 4;) {
        // Fixed before the round starts, because the vector grows while it is walked; indexes stay
        // valid when push_back reallocates, iterators would not.
        const size_t to = texts.size();
        for (size_t i = from; i < to; ++i)
            for (char c : alphabet)
                texts.push_back(texts[i] + c);
        // Only the texts just added are extended next, which keeps shorter ones from being
        // generated twice.
        from = to;
    }
    // Counts each disagreement, but only the first ten are printed, so a broken reader does not
    // flood the log. The increment sits behind the &&, so agreeing texts leave it alone.
    int mismatches = 0;
    for (const QByteArray& text : texts)
        for (const HfeCriterion& c : criteria)
            if (dbdata::hfeMatches(c, QByteArrayView(text)) != dbdata::hfeMatches(c, platform::fromAnsi(text)) && ++mismatches <= 10)
                ADD_FAILURE() << "criterion " << c.text.toStdString() << ", text \"" << text.toStdString() << '"';
    EXPECT_EQ(mismatches, 0);
}

TEST(HfeCriterionText, BuildAndCaption)
{
    EXPECT_EQ(dbdata::buildHfeCriterion(dbdata::HfeComparison::AtLeast, "100", "", ""), QStringLiteral(">100"));
    // The number is kept as typed, leading zero included.
    EXPECT_EQ(dbdata::buildHfeCriterion(dbdata::HfeComparison::AtMost, "050", "", ""), QStringLiteral("<050"));
    EXPECT_EQ(dbdata::buildHfeCriterion(dbdata::HfeComparison::Equal, "100", "", ""), QStringLiteral("100"));
    EXPECT_EQ(dbdata::buildHfeCriterion(dbdata::HfeComparison::Range, "", "100", "1000"), QStringLiteral("100-1000"));

    // The eight-character range gets the prefix and the nine-character one below goes without it.
    EXPECT_EQ(dbdata::hfeCheckCaption(QStringLiteral("100-1000")), QStringLiteral("ß-hfe: 100-1000"));
    EXPECT_EQ(dbdata::hfeCheckCaption(QStringLiteral("1000-5000")), QStringLiteral("1000-5000"));
    EXPECT_EQ(dbdata::hfeCheckCaption(), QStringLiteral("ß-hfe"));

    // A dash among characters 2 to 7 makes a range; the comparison is told from the text.
    EXPECT_EQ(dbdata::HfeCriterion::parse(QStringLiteral("123456-7")).comparison, dbdata::HfeComparison::Range);
    // The dash is the eighth character here, one too late for a range, so the whole text is
    // compared as it stands. In -5 it is the first, one too early.
    EXPECT_EQ(dbdata::HfeCriterion::parse(QStringLiteral("1234567-8")).comparison, dbdata::HfeComparison::Equal);
    EXPECT_EQ(dbdata::HfeCriterion::parse(QStringLiteral("-5")).comparison, dbdata::HfeComparison::Equal);
}

TEST(HfeSplit, LastInnerDashDecides)
{
    auto parts = dbdata::splitHfeRange(QStringLiteral("1-2-3"));
    // ASSERT stops the test here, since the lines below dereference the result.
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->min, QStringLiteral("1-2"));
    EXPECT_EQ(parts->max, QStringLiteral("3"));
    // A dash at either end would leave one part empty, so there is no split at all.
    EXPECT_FALSE(dbdata::splitHfeRange(QStringLiteral("-100")));
    EXPECT_FALSE(dbdata::splitHfeRange(QStringLiteral("100-")));
    EXPECT_FALSE(dbdata::splitHfeRange(QStringLiteral("-")));
    parts = dbdata::splitHfeRange(QStringLiteral("1-") + QString(25, QLatin1Char('9')));
    ASSERT_TRUE(parts);
    // The 25 nines are cut to 20 characters; an overlong upper part does not make the split fail.
    EXPECT_EQ(parts->max.size(), 20);
}

} // namespace

#include "dbdata/criteria.h"
#include "dbdata/datafile.h"

#include <gtest/gtest.h>

#include <ostream>

using dbdata::Criteria;
using dbdata::Criterion;
using dbdata::NumericOp;
using dbdata::Record;

namespace {

// A layout with the field kinds of the database programs: polarity, Darlington, three
// numbers (one with a two-letter label), current gain, picture, package and a code list.
const QStringList kNames{QStringLiteral("Type"), QStringLiteral("Pol"), QStringLiteral("Dar"),
                         QStringLiteral("Uz"),   QStringLiteral("I"),   QStringLiteral("P"),
                         QStringLiteral("Hfe"),  QStringLiteral("Abb"), QStringLiteral("Geh"),
                         QStringLiteral("Code")};

Record record(std::initializer_list<const char*> fields)
{
    Record r;
    for (const char* f : fields)
        r.fields.push_back(QString::fromUtf8(f));
    return r;
}

// ---- operator labels

TEST(OperatorLabel, AnyPrefixBeforeTheOperator)
{
    EXPECT_EQ(dbdata::operatorOf(QStringLiteral("U >=")), NumericOp::AtLeast);
    EXPECT_EQ(dbdata::operatorOf(QStringLiteral("Uz <=")), NumericOp::AtMost);
    EXPECT_EQ(dbdata::operatorOf(QStringLiteral("I =")), NumericOp::Equal);
    for (const char* other : {"", ">=", "U", "U >", "U => ", "U >= "})
        EXPECT_EQ(dbdata::operatorOf(QString::fromUtf8(other)), NumericOp::None) << other;

    EXPECT_EQ(dbdata::operatorPrefix(QStringLiteral("Uz >=")), QStringLiteral("Uz"));
    EXPECT_EQ(dbdata::operatorText(QStringLiteral("Uz >=")), QStringLiteral(">="));
    EXPECT_EQ(dbdata::operatorText(QStringLiteral("I =")), QStringLiteral("="));
    EXPECT_EQ(dbdata::operatorText(QStringLiteral("U")), QString());
    EXPECT_EQ(dbdata::operatorCaption(QStringLiteral("Uz"), NumericOp::Equal), QStringLiteral("Uz ="));

    // A click goes round ">=", "<=", "=", whatever the prefix; other captions stay.
    QString c = QStringLiteral("Uz >=");
    for (const char* next : {"Uz <=", "Uz =", "Uz >="}) {
        c = dbdata::nextOperatorCaption(c);
        EXPECT_EQ(c, QString::fromUtf8(next));
    }
    EXPECT_EQ(dbdata::nextOperatorCaption(QStringLiteral("U")), QStringLiteral("U"));
}

// ---- one numeric criterion against one field

struct NumericCase {
    const char* label;
    const char* criterion;
    const char* field;
    bool match;
};

void PrintTo(const NumericCase& c, std::ostream* os)
{
    *os << '"' << c.label << "\" \"" << c.criterion << "\" vs \"" << c.field << '"';
}

class NumericCriterion : public ::testing::TestWithParam<NumericCase> {};

TEST_P(NumericCriterion, ComparesTheFieldAsTheLabelSays)
{
    const NumericCase& c = GetParam();
    Criteria criteria(kNames);
    criteria.addNumeric(QStringLiteral("Uz"), QString::fromUtf8(c.label), QString::fromUtf8(c.criterion));
    ASSERT_EQ(criteria.criteria().size(), 1u);
    EXPECT_EQ(criteria.matches(record({"T", "npn", "No", c.field})), c.match);
}

INSTANTIATE_TEST_SUITE_P(Operators, NumericCriterion, ::testing::Values(
    NumericCase{"U =", "100", "100", true},
    NumericCase{"U =", "100", "150", false},
    NumericCase{"U >=", "100", "150", true},
    NumericCase{"U >=", "100", "100", true},
    NumericCase{"U >=", "100", "99", false},
    NumericCase{"U <=", "100", "99", true},
    NumericCase{"U <=", "100", "101", false},
    NumericCase{"Uz >=", "5,1", "5,6", true},      // a two-letter label works as a one-letter one
    NumericCase{"Uz >=", "5,1", "4,7", false},
    NumericCase{"Uz <=", "5,1", "4,7", true},
    NumericCase{"Uz =", "5,1", "5.1", true},
    NumericCase{"U", "100", "5", true},            // no operator: any number passes
    NumericCase{"U", "100", "x", false}));

INSTANTIATE_TEST_SUITE_P(Numbers, NumericCriterion, ::testing::Values(
    NumericCase{"I <=", "0,5", "0,50", true},      // comma and point on either side
    NumericCase{"I <=", "0.5", "0,50", true},
    NumericCase{"I <=", "0,5", "0.5", true},
    NumericCase{"I =", "0,1", "0.1", true},        // both read in single precision
    NumericCase{"I <=", "0,5", "0,51", false},
    NumericCase{"U >=", "100", "", false},         // an empty field never matches
    NumericCase{"U <=", "100", "?", false},        // nor one that is no number
    NumericCase{"U <=", "100", "1,2,3", false},
    NumericCase{"U <=", "100", ",", false},
    NumericCase{"U >=", "", "0", true},            // a criterion that is no number counts as 0
    NumericCase{"U >=", "", "-1", false},
    NumericCase{"U =", ",", "0", true},
    NumericCase{"U <=", "abc", "0,1", false},
    NumericCase{"U >=", "abc", "", false}));

// ---- the set

TEST(Criteria, NoneAddsNoCriterion)
{
    Criteria criteria(kNames);
    criteria.addNumeric(QStringLiteral("Uz"), QStringLiteral("Uz >="), QStringLiteral("NONE"));
    criteria.addText(QStringLiteral("Geh"), QStringLiteral("NONE"));
    criteria.addText(QStringLiteral("Abb"), QStringLiteral("NONE"));
    criteria.addText(QStringLiteral("Code"), QStringLiteral("NONE"));
    EXPECT_TRUE(criteria.criteria().empty());
    EXPECT_TRUE(criteria.matches(record({})));
    // "NONE" in a record's field is no wildcard either way.
    criteria.addText(QStringLiteral("Code"), QStringLiteral("none"));
    EXPECT_FALSE(criteria.matches(record({"T", "", "", "", "", "", "", "", "", "NONE"})));
}

TEST(Criteria, TextsCompareExactly)
{
    Criteria criteria(kNames);
    criteria.addText(QStringLiteral("Geh"), QStringLiteral("TO92"));
    criteria.addText(QStringLiteral("Code"), QStringLiteral("TRI"));
    EXPECT_TRUE(criteria.matches(record({"T", "", "", "", "", "", "", "", "TO92", "TRI"})));
    EXPECT_FALSE(criteria.matches(record({"T", "", "", "", "", "", "", "", "to92", "TRI"})));   // letter case counts
    EXPECT_FALSE(criteria.matches(record({"T", "", "", "", "", "", "", "", "TO92 ", "TRI"})));  // no trimming
    EXPECT_FALSE(criteria.matches(record({"T", "", "", "", "", "", "", "", "TO92", "TRIAC"})));
    EXPECT_FALSE(criteria.matches(record({"T", "", "", "", "", "", "", "", "TO92"})));          // field missing
}

TEST(Criteria, PolarityAndDarlingtonAlwaysTestedWhereTheLayoutHasThem)
{
    Criteria criteria(kNames);
    criteria.addPolarity(QStringLiteral("Pol"), QStringLiteral("n-ch"));
    criteria.addDarlington(QStringLiteral("Dar"), false);
    EXPECT_TRUE(criteria.matches(record({"J1", "n-ch", "No"})));
    EXPECT_FALSE(criteria.matches(record({"J2", "p-ch", "No"})));
    EXPECT_FALSE(criteria.matches(record({"J3", "N-CH", "No"})));
    EXPECT_FALSE(criteria.matches(record({"J4", "n-ch", "Yes"})));
    EXPECT_FALSE(criteria.matches(record({"J5", "n-ch", ""})));
    EXPECT_FALSE(criteria.matches(record({})));   // a record without fields fails the first test

    Criteria darlington(kNames);
    darlington.addDarlington(QStringLiteral("Dar"), true);
    EXPECT_TRUE(darlington.matches(record({"T", "npn", "Yes"})));
    EXPECT_FALSE(darlington.matches(record({"T", "npn", "No"})));

    // A layout without polarity and Darlington (thyristors, germanium) tests neither.
    Criteria without({QStringLiteral("Type"), QStringLiteral("U")});
    without.addPolarity(QStringLiteral("Pol"), QStringLiteral("npn"));
    without.addDarlington(QStringLiteral("Dar"), true);
    EXPECT_TRUE(without.criteria().empty());
    EXPECT_TRUE(without.matches(record({"TIC106"})));

    // Other criteria on a missing field read it as empty: nothing matches.
    without.addText(QStringLiteral("Geh"), QStringLiteral("TO92"));
    without.addNumeric(QStringLiteral("P"), QStringLiteral("P >="), QStringLiteral("0"));
    EXPECT_EQ(without.criteria().size(), 2u);
    EXPECT_FALSE(without.matches(record({"TIC106", "400"})));
}

TEST(Criteria, CurrentGainIsOneCriterionKind)
{
    Criteria criteria(kNames);
    criteria.addPolarity(QStringLiteral("Pol"), QStringLiteral("npn"));
    criteria.addCurrentGain(QStringLiteral("Hfe"), dbdata::HfeCriterion::parse(QStringLiteral(">100")));
    ASSERT_EQ(criteria.criteria().back().kind(), Criterion::Kind::CurrentGain);

    bool reached = true;
    EXPECT_TRUE(criteria.matches(record({"T", "npn", "No", "", "", "", "50-300"}), &reached));
    EXPECT_TRUE(reached);
    EXPECT_FALSE(criteria.matches(record({"T", "npn", "No", "", "", "", "90"}), &reached));
    EXPECT_TRUE(reached);
    EXPECT_FALSE(criteria.matches(record({"T", "npn", "No", "", "", "", ""}), &reached));   // empty gain
    EXPECT_TRUE(reached);
    // A record that fails an earlier criterion never reaches the current gain.
    EXPECT_FALSE(criteria.matches(record({"T", "pnp", "No", "", "", "", "150"}), &reached));
    EXPECT_FALSE(reached);

    // A range criterion takes its bounds from the bound boxes.
    Criteria range(kNames);
    range.addCurrentGain(QStringLiteral("Hfe"),
                         dbdata::HfeCriterion::parse(QStringLiteral("100-200"), QStringLiteral("100"), QStringLiteral("200")));
    EXPECT_TRUE(range.matches(record({"T", "", "", "", "", "", "50-250"})));
    EXPECT_FALSE(range.matches(record({"T", "", "", "", "", "", "120-250"})));

    // Ticked without a confirmed criterion: nothing matches.
    Criteria none(kNames);
    none.addCurrentGain(QStringLiteral("Hfe"), std::nullopt);
    EXPECT_FALSE(none.matches(record({"T", "", "", "", "", "", "150"})));
}

TEST(Criteria, EveryCriterionMustHold)
{
    Criteria criteria(kNames);
    criteria.addPolarity(QStringLiteral("Pol"), QStringLiteral("npn"));
    criteria.addDarlington(QStringLiteral("Dar"), false);
    criteria.addText(QStringLiteral("Geh"), QStringLiteral("TO92"));
    criteria.addText(QStringLiteral("Abb"), QStringLiteral("t01"));
    criteria.addNumeric(QStringLiteral("Uz"), QStringLiteral("Uz >="), QStringLiteral("45"));
    criteria.addNumeric(QStringLiteral("I"), QStringLiteral("I <="), QStringLiteral("0,1"));
    criteria.addNumeric(QStringLiteral("P"), QStringLiteral("P ="), QStringLiteral("0.5"));
    criteria.addCurrentGain(QStringLiteral("Hfe"), dbdata::HfeCriterion::parse(QStringLiteral("<200")));
    EXPECT_TRUE(criteria.matches(record({"BC547", "npn", "No", "45", "0,1", "0,5", "110-800", "t01", "TO92"})));
    // Each field in turn spoilt.
    const Record good = record({"BC547", "npn", "No", "45", "0,1", "0,5", "110-800", "t01", "TO92"});
    const char* spoilt[] = {"", "pnp", "Yes", "44", "0,2", "0,6", "210-800", "t02", "TO18"};
    for (size_t k = 1; k < good.fields.size(); ++k) {
        Record r = good;
        r.fields.set(k, QString::fromUtf8(spoilt[k]));
        EXPECT_FALSE(criteria.matches(r)) << "field " << k;
    }
}

// Records read from a data file's bytes meet the criteria exactly as the same records built
// from values: short lines and long ones, fields the line lacks, texts of eight bytes and of
// more, a text the code page cannot hold, and the file's last line, after which the text
// holds no more bytes.
TEST(Criteria, LinesOfADataFileMeetCriteriaAsTheirValues)
{
    const QByteArray longType(70, 'L');
    const QList<QByteArray> lines{
        "\tBC547\tnpn\tNo\t45\t0,1\t0,5\t110-800\tt01\tTO92",
        "\tBC557\tpnp\tNo\t45\t0,1\t0,5\t110-800\tt01\tTO92",
        "\tTIP122\tnpn\tYes\t100\t5\t65\t1000\tt13\tTO220",
        "\tX\tnpnp\tNo",                        // a longer text that starts as the criterion
        "\tX\tnp\tNo",                          // a shorter one
        "\tX\tnpn",                              // Darlington missing
        "\tX\tnpn\tNo\t\t\t\t\t\tPACKAGE8",     // a package of eight bytes
        "\tX\tnpn\tNo\t\t\t\t\t\tPACKAGE89",    // nine
        "\t" + longType + "\tnpn\tNo",            // fields after the line's first 64 bytes
        "\t" + QByteArray(58, 'S') + "\tnpn\tNo", // a field that starts in them and ends after
        "\tX\t\tNo",                              // an empty polarity
        "",                                       // an empty line: every field empty
        "\tY\tnpn\tNo\t\t\t\t\t\tPACKAGE8",     // the last line
    };
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    std::vector<Record> read;
    ASSERT_EQ(dbdata::readRecords(bytes, 10, read), dbdata::ReadStatus::Ok);
    ASSERT_EQ(read.size(), size_t(lines.size()));

    const auto criteria = [](auto add) {
        Criteria c(kNames);
        add(c);
        return c;
    };
    const Criteria sets[] = {
        criteria([](Criteria& c) {
            c.addPolarity(QStringLiteral("Pol"), QStringLiteral("npn"));
            c.addDarlington(QStringLiteral("Dar"), false);
        }),
        criteria([](Criteria& c) { c.addDarlington(QStringLiteral("Dar"), true); }),
        criteria([](Criteria& c) { c.addPolarity(QStringLiteral("Pol"), QString()); }),
        criteria([](Criteria& c) { c.addText(QStringLiteral("Geh"), QStringLiteral("PACKAGE8")); }),
        criteria([](Criteria& c) { c.addText(QStringLiteral("Geh"), QStringLiteral("PACKAGE89")); }),
        criteria([](Criteria& c) { c.addText(QStringLiteral("Code"), QStringLiteral("x")); }),
        criteria([](Criteria& c) { c.addPolarity(QStringLiteral("Pol"), QStringLiteral("np\u03A9")); }),
        criteria([](Criteria& c) {
            c.addPolarity(QStringLiteral("Pol"), QStringLiteral("npn"));
            c.addNumeric(QStringLiteral("Uz"), QStringLiteral("Uz >="), QStringLiteral("45"));
            c.addCurrentGain(QStringLiteral("Hfe"), dbdata::HfeCriterion::parse(QStringLiteral(">100")));
        }),
    };
    for (size_t s = 0; s < std::size(sets); ++s) {
        for (const Record& r : read) {
            Record values;
            for (size_t k = 0; k < r.fields.size(); ++k)
                values.fields.set(k, r.fields[k].toString());
            bool reachedRead = false;
            bool reachedValues = false;
            const std::string where = "set " + std::to_string(s) + ", line " + r.fields.line().toByteArray().toStdString();
            EXPECT_EQ(sets[s].matches(r, &reachedRead), sets[s].matches(values, &reachedValues)) << where;
            EXPECT_EQ(reachedRead, reachedValues) << where;
        }
    }
    // The first set picks out the lines it should.
    int hits = 0;
    for (const Record& r : read)
        hits += sets[0].matches(r);
    EXPECT_EQ(hits, 6);
}

} // namespace

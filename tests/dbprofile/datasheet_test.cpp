/*
 * Checks the HTML text of a datasheet, mostly as the list of lines that datasheetLines() builds
 * from the values, a language code, a picture path and a date. The tests start from sampleValues()
 * and change just the fields they are about. Many of them address lines by index, which holds for
 * the full form of 21 lines; a left-out picture, equivalents line or replaced field block moves
 * everything after it. The joined text, the proposed file name and the single unit line are
 * checked through their own functions.
 */
#include "dbprofile/datasheet.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using dbprofile::DatasheetValues;

namespace {

// The values carry no units; the writer adds V, A and W. fieldLines and withEquivalents keep their
// defaults, with which the standard block from polarity to package and the equivalents line are
// written.
DatasheetValues sampleValues()
{
    DatasheetValues v;
    v.type = QStringLiteral("BC547B");
    v.windowCaption = QStringLiteral("Silicon transistors");
    v.polarityLabel = QStringLiteral("Polarity:");
    v.darlingtonLabel = QStringLiteral("Darlington");
    v.caseLabel = QStringLiteral("Package:");
    v.pol = QStringLiteral("npn");
    v.dar = QStringLiteral("No");
    v.u = QStringLiteral("45");
    v.i = QStringLiteral("0,1");
    v.p = QStringLiteral("0,5");
    v.hfe = QStringLiteral("200-450");
    v.gehaeuse = QStringLiteral("TO92");
    v.equivalents = QStringLiteral("BC107B,BC237B");
    return v;
}

TEST(DatasheetText, WritesTheFixedMarkupAroundTheValues)
{
    // The path goes into the img tag and the last argument into the line at the foot, both as
    // given: the date is a ready text and is not formatted again.
    const QStringList lines = dbprofile::datasheetLines(sampleValues(), QStringLiteral("UK"),
                                                     QStringLiteral("/opt/q/Abb/t01.bmp"), QStringLiteral("3/15/2024"));
    const QStringList expected = {
        "<html>", "<head>", "<title>BC547B, Datasheet</title>", "<hr>",
        "<b><h1><center>BC547B</b></h1></center>", "<hr><br>",
        "<center><img src=\"/opt/q/Abb/t01.bmp\"></center>", "<br><hr><br>",
        "<b><u>Silicon transistors:</b></u><br>", "Polarity: npn<br>", "Darlington: No<br>",
        "U: 45 V<br>", "I: 0,1 A<br>", "P: 0,5 W<br>", QStringLiteral("ßhfe: 200-450<br>"), "Package: TO92<br>",
        "Equivalent types: BC107B,BC237B<br>", "<br><hr>", "<h6>Produced by Lumora, 3/15/2024</h6>",
        "<hr><br>", "</html></head>"};
    EXPECT_EQ(lines, expected);
    const QString html = dbprofile::datasheetHtml(sampleValues(), QStringLiteral("UK"), QStringLiteral("/x.bmp"), QString());
    EXPECT_TRUE(html.endsWith(QStringLiteral("</html></head>\r\n")));
    // Each of the 21 lines ends in CR LF, the last one too. The equal count of bare LF characters
    // below shows that no line end lacks its CR.
    EXPECT_EQ(html.count(QStringLiteral("\r\n")), 21);
    EXPECT_EQ(html.count(QLatin1Char('\n')), 21);
}

TEST(DatasheetText, EmptyValuesKeepTheirLabels)
{
    DatasheetValues v = sampleValues();
    v.u.clear();
    v.i.clear();
    v.p.clear();
    v.hfe.clear();
    const QStringList lines = dbprofile::datasheetLines(v, QStringLiteral("DE"), QStringLiteral("/p.bmp"), QString());
    // An empty value takes its unit and the blank before it along, so "U: 45 V" becomes "U:".
    EXPECT_EQ(lines[11], QStringLiteral("U:<br>"));
    EXPECT_EQ(lines[12], QStringLiteral("I:<br>"));
    EXPECT_EQ(lines[13], QStringLiteral("P:<br>"));
    // This line has no unit and keeps the blank after its colon even when the value is empty.
    EXPECT_EQ(lines[14], QStringLiteral("ßhfe: <br>"));
}

// A program without pictures (an empty path) writes no picture line and no rule below it:
// the heading follows the rule under the title, as in a datasheet of its own.
TEST(DatasheetText, NoPictureNoPictureLine)
{
    DatasheetValues v = sampleValues();
    // Lines given here replace the seven standard ones from polarity to package. With the picture
    // and its rule gone as well, 21 - 7 + 1 - 2 leaves 13 lines.
    v.fieldLines = QStringList{QStringLiteral("Us: 12 V<br>")};
    const QStringList lines = dbprofile::datasheetLines(v, QStringLiteral("UK"), QString(), QStringLiteral("d"));
    const QStringList expected = {
        "<html>", "<head>", "<title>BC547B, Datasheet</title>", "<hr>",
        "<b><h1><center>BC547B</b></h1></center>", "<hr><br>",
        "<b><u>Silicon transistors:</b></u><br>", "Us: 12 V<br>",
        "Equivalent types: BC107B,BC237B<br>", "<br><hr>", "<h6>Produced by Lumora, d</h6>",
        "<hr><br>", "</html></head>"};
    EXPECT_EQ(lines, expected);
}

// A program without an equivalent-types field writes no equivalents line, nor an empty one.
TEST(DatasheetText, NoEquivalentsFieldNoEquivalentsLine)
{
    DatasheetValues v = sampleValues();
    v.fieldLines = QStringList{QStringLiteral("Us: 12 V<br>")};
    v.equivalents.clear();
    // The flag says that the program has no such field. The text is cleared too, so neither a
    // label nor a value remains to be written.
    v.withEquivalents = false;
    // These are the codes that have a label of their own, so each of them would show a line that
    // was not held back.
    for (const char* code : {"DE", "FR", "NL", "UK"}) {
        const QStringList lines = dbprofile::datasheetLines(v, QString::fromLatin1(code), QString(), QStringLiteral("d"));
        // One line fewer than the 13 of the form without a picture. The size is asserted first
        // because the indexes below rely on it.
        ASSERT_EQ(lines.size(), 12) << code;
        EXPECT_EQ(lines[7], QStringLiteral("Us: 12 V<br>")) << code;
        EXPECT_EQ(lines[8], QStringLiteral("<br><hr>")) << code;
    }
}

struct EquivalentsCase {
    const char* lang;
    const char* line;   // nullptr: no line
};

class DatasheetEquivalents : public ::testing::TestWithParam<EquivalentsCase> {};

TEST_P(DatasheetEquivalents, LabelFollowsTheLanguage)
{
    const EquivalentsCase& c = GetParam();
    const QStringList lines =
        dbprofile::datasheetLines(sampleValues(), QString::fromLatin1(c.lang), QStringLiteral("/p.bmp"), QString());
    // Without a label the whole line is left out, values included, and the closing rule moves up
    // to index 16.
    if (c.line) {
        ASSERT_EQ(lines.size(), 21);
        EXPECT_EQ(lines[16], QString::fromUtf8(c.line));
    } else {
        ASSERT_EQ(lines.size(), 20);
        EXPECT_EQ(lines[16], QStringLiteral("<br><hr>"));
    }
}

// The codes are matched by case: "uk" gets no line although "UK" does, and neither does an empty
// code. GoogleTest wants distinct, non-empty names for the cases, so the code passes through
// testName() first.
INSTANTIATE_TEST_SUITE_P(Codes, DatasheetEquivalents,
                         ::testing::Values(EquivalentsCase{"DE", "Vergleichstypen: BC107B,BC237B<br>"},
                                           EquivalentsCase{"FR", "Types équivalents: BC107B,BC237B<br>"},
                                           EquivalentsCase{"NL", "Vergelijkbare typen: BC107B,BC237B<br>"},
                                           EquivalentsCase{"UK", "Equivalent types: BC107B,BC237B<br>"},
                                           EquivalentsCase{"uk", nullptr}, EquivalentsCase{"", nullptr}),
                         [](const ::testing::TestParamInfo<EquivalentsCase>& info) { return testsupport::testName({info.param.lang}); });

TEST(DatasheetText, EscapesEveryValueAndThePath)
{
    DatasheetValues v = sampleValues();
    // The type appears in both the title and the heading, so it is checked in two places. An
    // ampersand must be replaced before the other characters or in one pass; otherwise "&lt;"
    // would turn into "&amp;lt;".
    v.type = QStringLiteral("A<&\">B");
    v.equivalents = QStringLiteral("<b>x</b>");
    v.u = QStringLiteral("4&5");
    // The path is escaped as well, since a quote in it would end the src attribute early.
    const QStringList lines = dbprofile::datasheetLines(v, QStringLiteral("UK"), QStringLiteral("/a&b/\"c\".bmp"), QStringLiteral("<d>"));
    EXPECT_EQ(lines[2], QStringLiteral("<title>A&lt;&amp;&quot;&gt;B, Datasheet</title>"));
    EXPECT_EQ(lines[4], QStringLiteral("<b><h1><center>A&lt;&amp;&quot;&gt;B</b></h1></center>"));
    EXPECT_EQ(lines[6], QStringLiteral("<center><img src=\"/a&amp;b/&quot;c&quot;.bmp\"></center>"));
    EXPECT_EQ(lines[11], QStringLiteral("U: 4&amp;5 V<br>"));
    EXPECT_EQ(lines[16], QStringLiteral("Equivalent types: &lt;b&gt;x&lt;/b&gt;<br>"));
    EXPECT_EQ(lines[18], QStringLiteral("<h6>Produced by Lumora, &lt;d&gt;</h6>"));
}

TEST(DatasheetText, DefaultNameIsTheTypeUnlessItHoldsAForbiddenCharacter)
{
    EXPECT_EQ(dbprofile::datasheetDefaultName(QStringLiteral("BC547B")), QStringLiteral("BC547B"));
    EXPECT_EQ(dbprofile::datasheetDefaultName(QStringLiteral("2N3055 (Ö)")), QStringLiteral("2N3055 (Ö)"));
    // One forbidden character empties the whole proposal; it is neither dropped nor replaced.
    // Blanks, brackets and umlauts, as in the line above, are kept.
    for (const char* type : {"A;B", "A:B", "A|B", "A?B", "A*B", "A>B", "A<B", "A\\B", "A/B"})
        EXPECT_EQ(dbprofile::datasheetDefaultName(QString::fromLatin1(type)), QString()) << type;
}

} // namespace

// A value line reads its name and unit as every text of the sources is read: "°C" is "°C".
TEST(DatasheetText, UnitLinesReadTheirUnitAsThePrintoutDoes)
{
    // The cases cover a plain unit, units outside ASCII, an empty value, which drops the unit, and
    // a value that needs escaping: "<1" is written as "&lt;1".
    const struct {
        const char* name;
        const char* value;
        const char* unit;
        const char* line;
    } cases[] = {{"U", "45", "V", "U: 45 V<br>"},
                 {"Tj", "150", "°C", "Tj: 150 °C<br>"},
                 {"ϑ", "", "°C", "ϑ:<br>"},
                 {"I", "<1", "µA", "I: &lt;1 µA<br>"}};
    // Name and unit are handed over as raw UTF-8 bytes, and only the value as a QString, so
    // decoding the first two is left to unitLine().
    for (const auto& c : cases)
        EXPECT_EQ(dbprofile::unitLine(c.name, QString::fromUtf8(c.value), c.unit), QString::fromUtf8(c.line)) << c.line;
}

// The IC database's plain logic: note coding, the prefix jump, the search test, the
// information-file match, the datasheet and the printout.
#include "IC/icoutput.h"
#include "IC/icrecord.h"
#include "platform/core/files.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ic;

namespace {

// Builds a record whose note fields are empty and whose quantity is the text "0", the same text
// storedQuantity gives for an empty input. Only the type and the package vary, so a test that uses
// it depends on nothing else.
IcRecord rec(const QString& type, const QString& package = QStringLiteral("DIP8"))
{
    return IcRecord{QString(), {type, package, QString(), QString(), QStringLiteral("0")}};
}

// Keeps the names in the order given. The prefix tests rely on that, because the row they expect
// is an index into this vector.
std::vector<IcRecord> types(std::initializer_list<const char*> names)
{
    std::vector<IcRecord> out;
    for (const char* n : names)
        out.push_back(rec(QString::fromUtf8(n)));
    return out;
}

// The name becomes the suffix of the test's name, so within one suite it must be unique and hold
// only letters, digits and underscores. The texts are UTF-8 and are read with fromUtf8, which
// matters for signs such as ±.
struct CodingCase {
    const char* name;
    const char* text;
    const char* stored;
};

class NoteCoding : public ::testing::TestWithParam<CodingCase> {};

// A CR LF pair, a lone CR and a lone LF each count as one break. In "a\r\r\nb" the first CR is a
// break by itself and the CR LF after it is the second, hence "a||b". A tab becomes a blank, since
// tabs separate the fields of a stored record.
TEST_P(NoteCoding, EncodesEachLineBreakAsOneBar)
{
    EXPECT_EQ(encodeNote(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().stored));
}

INSTANTIATE_TEST_SUITE_P(Cases, NoteCoding,
                         ::testing::Values(CodingCase{"two_lines_crlf", "a\r\nb\r\n", "a|b|"},
                                           CodingCase{"leading_break", "\r\nx", "|x"},
                                           CodingCase{"empty", "", ""},
                                           CodingCase{"no_break", "NE555 <timer>", "NE555 <timer>"},
                                           CodingCase{"lf_only", "a\nb\n", "a|b|"},
                                           CodingCase{"lone_cr", "a\rb", "a|b"},
                                           CodingCase{"cr_cr_lf", "a\r\r\nb", "a||b"},
                                           CodingCase{"tab", "a\tb", "a b"},
                                           CodingCase{"plus_minus_kept", "±15 V", "±15 V"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DecodeCase {
    const char* name;
    const char* stored;
    const char* shown;
};

class NoteDecoding : public ::testing::TestWithParam<DecodeCase> {};

// Exactly one bar is dropped at the end, however many there are: "a||" loses one, and the other
// becomes a break, giving "a\r\n". Decoding is therefore not an exact inverse: "a|b|" is shown as
// "a\r\nb", which encodes to "a|b" without the final bar.
TEST_P(NoteDecoding, DropsOneFinalBarAndBreaksTheRest)
{
    EXPECT_EQ(decodeNote(QString::fromUtf8(GetParam().stored)), QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Cases, NoteDecoding,
                         ::testing::Values(DecodeCase{"two_letters", "a|b|", "a\r\nb"},
                                           DecodeCase{"two_final_bars", "a||", "a\r\n"},
                                           DecodeCase{"lone_bar", "|", ""},
                                           DecodeCase{"empty", "", ""},
                                           DecodeCase{"no_bar", "Timer", "Timer"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NoteCodingTest, ManyBarsAllBecomeBreaksAndCodingRoundTrips)
{
    QString stored;
    for (int i = 0; i < 250; ++i)
        stored += QStringLiteral("x|");
    // The closing "y" keeps the 250th bar from being the final one. Without it decodeNote would
    // drop that bar, the count would be 249, and encoding would not give the stored text back.
    stored += QStringLiteral("y");
    const QString shown = decodeNote(stored);
    EXPECT_EQ(shown.count(QStringLiteral("\r\n")), 250);
    EXPECT_FALSE(shown.contains(QLatin1Char('|')));
    EXPECT_EQ(encodeNote(shown), stored);
}

// A caret of -1 stands for the end of the text, which the test works out from its length. The row
// is the index of the record to jump to, or -1 for no jump.
struct JumpCase {
    const char* name;
    const char* text;
    int caret;
    const char* kept;
    int row;
};

class PrefixJump : public ::testing::TestWithParam<JumpCase> {};

// The typed text is kept as far as some type begins with it, ignoring case, and the typed case
// stays: "lm3" is not turned into "LM3". The row is the first record that fits, so "LM317" gives 2
// although "LM3170" in row 3 begins with it too.
TEST_P(PrefixJump, KeepsOnlyBeginningsOfTypes)
{
    const auto records = types({"74HC00", "74HC04", "LM317", "LM3170", "NE555"});
    const JumpCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    const PrefixOutcome o = keepPrefix(records, text, c.caret < 0 ? int(text.size()) : c.caret);
    EXPECT_EQ(o.text, QString::fromUtf8(c.kept));
    EXPECT_EQ(o.row, c.row);
}

// Characters are judged up to the caret: in "7Q4HC" with the caret at 2 the Q goes and "74HC"
// remains, while "Q" with the caret at 0 is left alone and gives no row. When nothing is kept, as
// with "QQ", the empty text begins every type and the row is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefixJump,
    ::testing::Values(JumpCase{"lower_case_prefix", "lm3", -1, "lm3", 2},
                      JumpCase{"shorter_type_first", "LM317", -1, "LM317", 2},
                      JumpCase{"longer_type", "LM3170", -1, "LM3170", 3},
                      JumpCase{"refused_character", "74HX", -1, "74H", 0},
                      JumpCase{"pasted_text", "NE5xyz", -1, "NE5", 4},
                      JumpCase{"caret_in_middle", "7Q4HC", 2, "74HC", 0},
                      JumpCase{"nothing_matches", "QQ", -1, "", 0},
                      JumpCase{"empty", "", -1, "", 0},
                      JumpCase{"caret_at_start", "Q", 0, "Q", -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrefixJumpTest, LongPasteIsOneLoopAndEmptyListKeepsNothing)
{
    const auto records = types({"A1"});
    const QString pasted(100000, QLatin1Char('z'));
    // The text is "A" and 100000 times "z", 100001 characters, and -1 + 100002 puts the caret
    // right at its end, so each pasted character is examined and refused.
    const PrefixOutcome o = keepPrefix(records, QStringLiteral("A") + pasted, -1 + 100002);
    EXPECT_EQ(o.text, QStringLiteral("A"));
    EXPECT_EQ(o.row, 0);
    // With no records there is no first row for the empty text to fall back on, so the row is -1
    // here, where a filled list would give 0.
    const std::vector<IcRecord> none;
    EXPECT_EQ(keepPrefix(none, QStringLiteral("abc"), 3).text, QString());
    EXPECT_EQ(keepPrefix(none, QStringLiteral("abc"), 3).row, -1);
}

struct MatchCase {
    const char* name;
    const char* field;
    const char* term;
    bool hit;
};

class SearchMatch : public ::testing::TestWithParam<MatchCase> {};

// A field as the record list holds it (its Windows-1252 bytes), tested against a term.
bool searchMatches(const QString& field, const QString& term)
{
    // The field is made from a pointer and a length, so the bytes stay in a named local that lives
    // until the comparison is done.
    const QByteArray bytes = platform::toAnsi(field);
    // The ic:: prefix is needed. Without it the name lookup would stop at this helper, which takes
    // two QStrings, and the call would not compile.
    return ic::searchMatches(platform::Field(bytes.constData(), bytes.size()), platform::AnsiTerm(term));
}

// The term may stand anywhere in the field. An empty term hits a filled field, but an empty field
// is not hit even by an empty term. A bar is compared like any other character, so "r|c" finds a
// term that runs across a stored line break. Ignoring case does not change lengths: "ß" is not
// taken for "SS".
TEST_P(SearchMatch, ContainsTermIgnoringCase)
{
    EXPECT_EQ(searchMatches(QString::fromUtf8(GetParam().field), QString::fromUtf8(GetParam().term)), GetParam().hit);
}

INSTANTIATE_TEST_SUITE_P(Cases, SearchMatch,
                         ::testing::Values(MatchCase{"contained", "Quad NAND gate", "nand", true},
                                           MatchCase{"not_contained", "Quad NAND gate", "NOR", false},
                                           MatchCase{"bar_matches_line_break", "Timer|CMOS", "r|c", true},
                                           MatchCase{"empty_term", "x", "", true},
                                           MatchCase{"empty_field", "", "", false},
                                           MatchCase{"package_prefix", "DIP14", "dip1", true},
                                           MatchCase{"sharp_s_not_doubled", "Maß", "MASS", false},
                                           MatchCase{"plus_minus", "±15 V", "±15", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The mode alone decides which column is searched. A mode tied to the wrong column would still
// return hits, just for the wrong text, so each pairing is checked by itself.
TEST(SearchModeTest, EachModeTestsItsField)
{
    EXPECT_EQ(searchField(SearchMode::Type), kType);
    EXPECT_EQ(searchField(SearchMode::Package), kPackage);
    EXPECT_EQ(searchField(SearchMode::Pinout), kPinout);
    EXPECT_EQ(searchField(SearchMode::Description), kDescription);
}

// A filter changes the key code in place. Setting it to 0 drops the key, and any other value is
// the character that is entered instead.
struct KeyCase {
    const char* name;
    void (*filter)(int&);
    int in;
    int out;
};

class KeyFilters : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyFilters, DropOrReplace)
{
    int k = GetParam().in;
    GetParam().filter(k);
    EXPECT_EQ(k, GetParam().out);
}

// The filters differ on purpose in what they let through. The bar is dropped in types, notes and
// the jump box, but kept in a search term, where it matches a stored line break. A backslash is
// not dropped in notes and searches but replaced by code 177.
INSTANTIATE_TEST_SUITE_P(Cases, KeyFilters,
                         ::testing::Values(KeyCase{"type_bar", typeKeyFilter, '|', 0},
                                           KeyCase{"type_colon", typeKeyFilter, ':', 0},
                                           KeyCase{"type_quote", typeKeyFilter, '"', 0},
                                           KeyCase{"type_blank", typeKeyFilter, ' ', ' '},
                                           KeyCase{"note_bar", noteKeyFilter, '|', 0},
                                           KeyCase{"note_backslash", noteKeyFilter, '\\', 177},
                                           KeyCase{"note_lt", noteKeyFilter, '<', '<'},
                                           KeyCase{"search_star", searchKeyFilter, '*', 0},
                                           KeyCase{"search_percent", searchKeyFilter, '%', 0},
                                           KeyCase{"search_bar", searchKeyFilter, '|', '|'},
                                           KeyCase{"search_backslash", searchKeyFilter, '\\', 177},
                                           KeyCase{"jump_bar", jumpKeyFilter, '|', 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Text can reach a field without passing the key filters, so storing cleans it again. In the type,
// the colon, bar, quote and angle brackets go and the tab becomes a blank. In the quantity
// everything but digits goes, the tab included, and if no digit is left the result is "0", never
// an empty text.
TEST(StoredFieldsTest, PastedTextIsCleanedAsTypedTextWouldBe)
{
    EXPECT_EQ(storedType(QStringLiteral("LM3:17|\tA\"<>")), QStringLiteral("LM317 A"));
    // The typing limit is not a storing limit: a longer type from the file stays whole.
    EXPECT_EQ(storedType(QStringLiteral("ABCDEFGHIJKLMNOPQRS")), QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
    EXPECT_EQ(storedQuantity(QString()), QStringLiteral("0"));
    EXPECT_EQ(storedQuantity(QStringLiteral("1a2\t3")), QStringLiteral("123"));
    // Four digits is a typing limit too: a larger quantity from the file is stored unchanged.
    EXPECT_EQ(storedQuantity(QStringLiteral("123456")), QStringLiteral("123456"));
    EXPECT_EQ(storedQuantity(QStringLiteral("x")), QStringLiteral("0"));
}

// GoogleTest makes a new fixture for each test, so each starts with an empty folder, which
// QTemporaryDir removes again at the end.
class FolderTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void touch(const QString& name)
    {
        // Opening for writing is enough to create an empty file, and the destructor closes it. A
        // failed ASSERT leaves only this helper: the test is marked as failed but runs on.
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

// The part before the extension must equal the type, ignoring case. "LM3170.txt" is too long,
// "LM317" has no extension and ".LM317.txt" begins with a dot, so none of them is listed. The
// result is sorted without regard to case, which puts "lm317.PDF" before "LM317.txt".
TEST_F(FolderTest, InformationFilesMatchTheTypeLiterally)
{
    for (const char* n : {"LM317.txt", "lm317.PDF", "LM3170.txt", "LM317", "LM?17.txt", "A;B.txt", "x.txt", ".LM317.txt"})
        touch(QString::fromLatin1(n));
    // A folder whose name fits the type must not be listed, as only files count.
    QDir(dir.path()).mkdir(QStringLiteral("LM317.dir"));
    EXPECT_EQ(platform::listFilesNamedFor(dir.path(), QStringLiteral("LM317")),
              (QStringList{QStringLiteral("lm317.PDF"), QStringLiteral("LM317.txt")}));
    // Wildcards in a type are ordinary characters. "LM?17" finds the file of that very name and
    // not "LM317.txt", and "A;*" does not find "A;B.txt". An empty type finds nothing rather than
    // everything.
    EXPECT_EQ(platform::listFilesNamedFor(dir.path(), QStringLiteral("LM?17")), QStringList{QStringLiteral("LM?17.txt")});
    EXPECT_TRUE(platform::listFilesNamedFor(dir.path(), QStringLiteral("*")).isEmpty());
    EXPECT_TRUE(platform::listFilesNamedFor(dir.path(), QStringLiteral("A;*")).isEmpty());
    EXPECT_TRUE(platform::listFilesNamedFor(dir.path(), QString()).isEmpty());
}

// With true only .bmp files count, in either case of the extension; with false other extensions
// count too, hence "readme". Both leave out "abc", which has no extension, and "bad|name", because
// the bar is the stored line break.
TEST_F(FolderTest, PackageNamesLeaveOutWhatNoRecordCouldHold)
{
    for (const char* n : {"DIP8.bmp", "TO3.BMP", "abc", "bad|name.bmp", "readme.txt", "Euro€.bmp"})
        touch(QString::fromUtf8(n));
    // Records are held as Windows-1252, which has the euro sign but no Greek omega. This name
    // could not be stored in a record and is left out, while "Euro€" stays.
    touch(QString::fromUtf8("Omega\u03a9.bmp"));
    EXPECT_EQ(packageNames(dir.path(), true),
              (QStringList{QStringLiteral("DIP8"), QString::fromUtf8("Euro€"), QStringLiteral("TO3")}));
    EXPECT_EQ(packageNames(dir.path(), false),
              (QStringList{QStringLiteral("DIP8"), QString::fromUtf8("Euro€"), QStringLiteral("readme"),
                           QStringLiteral("TO3")}));
    // A package name that contains a slash gives an empty path instead of one that leads to
    // another folder. An ordinary name is given without its extension.
    EXPECT_TRUE(packagePicturePath(dir.path(), QStringLiteral("../x")).isEmpty());
    EXPECT_TRUE(packagePicturePath(dir.path(), QStringLiteral("a/b")).isEmpty());
    EXPECT_FALSE(packagePicturePath(dir.path(), QStringLiteral("DIP8")).isEmpty());
}

// The values are chosen to strain the output: "<", "&" and a quote in the type, the texts and the
// file name, a lone LF in the description, and a CR LF at the end of the pinout. The datasheet and
// printout tests share it and expect its exact texts, so a change here must be carried into them.
RecordSnapshot sample()
{
    RecordSnapshot r;
    r.type = QStringLiteral("A<&\"B");
    r.description = QStringLiteral("Vcc < 18 V & \"fast\"\nline 2");
    r.pinout = QStringLiteral("1: <IN>\r\n");
    r.quantity = QStringLiteral("7");
    r.descriptionHeading = QStringLiteral("Description");
    r.pinoutHeading = QStringLiteral("Pinout");
    r.infoHeading = QStringLiteral("Information");
    r.quantityHeading = QStringLiteral("Quantity");
    r.picturePath = QStringLiteral("/opt/Lumora/Case/DIP8.bmp");
    r.sheetsFolder = QStringLiteral("/opt/Lumora/Sheets");
    r.infoFiles = {QStringLiteral("A<&\"B.txt")};
    return r;
}

TEST(DatasheetTest, EscapesEveryValueAndUsesFileUrls)
{
    // The whole sheet is compared line by line, order included. The pinout ends with a break and
    // so yields a second, empty line, which appears as a bare "<br>". In the link the file name is
    // encoded twice, first as a URL (%3C, %22) and then as HTML (&amp;), while its visible text is
    // encoded as HTML only.
    const QStringList lines = datasheetLines(sample(), QStringLiteral("15.03.2024"));
    const QStringList expected = {
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<title>A&lt;&amp;&quot;B, Datasheet</title>"),
        QStringLiteral("<hr>"),
        QStringLiteral("<b><h1><center>A&lt;&amp;&quot;B</b></h1></center>"),
        QStringLiteral("<hr>"),
        QStringLiteral("<center><img src=\"file:///opt/Lumora/Case/DIP8.bmp\"></center>"),
        QStringLiteral("<hr>"),
        QStringLiteral("<br>"),
        QStringLiteral("<b><u>Description:</b></u><br>"),
        QStringLiteral("Vcc &lt; 18 V &amp; &quot;fast&quot;<br>"),
        QStringLiteral("line 2<br>"),
        QStringLiteral("<br><hr>"),
        QStringLiteral("<br>"),
        QStringLiteral("<b><u>Pinout:</b></u><br>"),
        QStringLiteral("1: &lt;IN&gt;<br>"),
        QStringLiteral("<br>"),
        QStringLiteral("<br>"),
        QStringLiteral("<hr><br>"),
        QStringLiteral("<b><u>Information:</b></u><br><br>"),
        QStringLiteral("<p><a href=\"file:///opt/Lumora/Sheets/A%3C&amp;%22B.txt\">A&lt;&amp;&quot;B.txt</a></p>"),
        QStringLiteral("<hr>"),
        QStringLiteral("<h6>Produced by Lumora, 15.03.2024</h6>"),
        QStringLiteral("<hr>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
    EXPECT_EQ(lines, expected);
}

TEST(DatasheetTest, EmptyTextsAndNoFilesOrPicture)
{
    RecordSnapshot r = sample();
    r.description.clear();
    r.infoFiles.clear();
    r.picturePath.clear();
    const QStringList lines = datasheetLines(r, QStringLiteral("d"));
    // No drawing: no picture line and no second rule, the description follows the first.
    EXPECT_EQ(lines.mid(5, 3), (QStringList{QStringLiteral("<hr>"), QStringLiteral("<br>"),
                                            QStringLiteral("<b><u>Description:</b></u><br>")}));
    // An empty description still counts as one empty line, so a bare "<br>" stands at index 8,
    // before the section's end at index 9.
    EXPECT_EQ(lines.at(8), QStringLiteral("<br>"));
    EXPECT_EQ(lines.at(9), QStringLiteral("<br><hr>"));
    // Without information files the whole section goes, its heading included. The line before the
    // last rule is then the "<br>" that ends the pinout, where a heading or a link would otherwise
    // stand.
    const qsizetype pinEnd = lines.indexOf(QStringLiteral("<h6>Produced by Lumora, d</h6>"));
    EXPECT_EQ(lines.at(pinEnd - 1), QStringLiteral("<hr>"));
    EXPECT_EQ(lines.at(pinEnd - 2), QStringLiteral("<br>"));
    EXPECT_TRUE(datasheetHtml(r, QStringLiteral("d")).endsWith(QStringLiteral("</html>\r\n")));
}

TEST(PrintoutTest, DrawingScaledIntoItsSpaceAndPartsAsTicked)
{
    const RecordSnapshot r = sample();
    // The pixels are never set, because the checks on the drawing use only its size.
    const QImage tall(180, 300, QImage::Format_RGB32);
    const Printout all = printout(r, PrintChoice{}, tall);
    ASSERT_EQ(all.pictureAfter, 5);
    EXPECT_LE(all.pictureTwips.height(), kPictureMaxHeightTwips);
    EXPECT_NEAR(all.pictureTwips.width() / all.pictureTwips.height(), 180.0 / 300.0, 1e-9);
    EXPECT_EQ(all.pictureTwips.topLeft(), QPointF(600, 1000));
    EXPECT_EQ(all.lines.at(2), (PrintLine{QStringLiteral("          A<&\"B"), 14, true, false}));
    EXPECT_EQ(all.lines.at(18), (PrintLine{QStringLiteral("Description:"), 10, false, true}));
    EXPECT_EQ(all.lines.last(), (PrintLine{QStringLiteral("Lumora"), 8, false, false}));

    const QImage small(10, 10, QImage::Format_RGB32);
    // A small drawing is not enlarged to fill the space: 10 pixels become 150 twips, 15 twips for
    // each pixel.
    EXPECT_EQ(picturePlace(small.size()).size(), QSizeF(150, 150));

    // No drawing to show: the page keeps its place for it and prints everything else.
    const Printout noPicture = printout(r, PrintChoice{}, QImage());
    // A null image gives -1, meaning that no drawing is to be painted, yet the number of lines
    // stays equal, so the text below does not move up.
    EXPECT_EQ(noPicture.pictureAfter, -1);
    EXPECT_EQ(noPicture.lines.size(), all.lines.size());

    // The type at the top and the closing line are printed whatever is ticked. Blank lines are
    // skipped in the comparison, as they only hold the drawing's space.
    const Printout onlyDrawing = printout(r, PrintChoice{true, false, false, false}, tall);
    QStringList texts;
    for (const PrintLine& l : onlyDrawing.lines)
        if (!l.text.isEmpty())
            texts << l.text;
    EXPECT_EQ(texts, (QStringList{QStringLiteral("          A<&\"B"), QStringLiteral("Lumora")}));

    // A ticked part with no text keeps its heading, followed by an empty line, so the page shows
    // that there is nothing to print there.
    RecordSnapshot empty = r;
    empty.description.clear();
    const Printout noText = printout(empty, PrintChoice{false, true, false, false}, QImage());
    EXPECT_EQ(noText.lines.at(5).text, QStringLiteral("Description:"));
    EXPECT_EQ(noText.lines.at(6).text, QString());
    EXPECT_EQ(noText.lines.at(9).text, QStringLiteral("Lumora"));
}

// CR LF, CR and LF each end one line, and CR LF is not counted twice. A break at the end adds an
// empty last line, and an empty text gives one empty line rather than an empty list.
TEST(TextLinesTest, LineEnds)
{
    EXPECT_EQ(textLines(QString()), QStringList{QString()});
    EXPECT_EQ(textLines(QStringLiteral("a\r\nb\rc\nd\n")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QString()}));
}

} // namespace

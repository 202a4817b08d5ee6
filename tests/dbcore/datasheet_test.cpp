#include "dbfixture.h"
#include "support/testsupport.h"

#include "dbprofile/datasheet.h"
#include "platform/core/cp1252.h"

#include <QFileInfo>

using dbcore::DatasheetValues;
using dbcore::Form1;

namespace {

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
    const QStringList lines = dbcore::datasheetLines(sampleValues(), QStringLiteral("UK"),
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
    const QString html = dbcore::datasheetHtml(sampleValues(), QStringLiteral("UK"), QStringLiteral("/x.bmp"), QString());
    EXPECT_TRUE(html.endsWith(QStringLiteral("</html></head>\r\n")));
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
    const QStringList lines = dbcore::datasheetLines(v, QStringLiteral("DE"), QString(), QString());
    EXPECT_EQ(lines[11], QStringLiteral("U:<br>"));
    EXPECT_EQ(lines[12], QStringLiteral("I:<br>"));
    EXPECT_EQ(lines[13], QStringLiteral("P:<br>"));
    EXPECT_EQ(lines[14], QStringLiteral("ßhfe: <br>"));
}

struct EquivalentsCase {
    const char* lang;
    const char* line;   // nullptr: no line
};

class DatasheetEquivalents : public ::testing::TestWithParam<EquivalentsCase> {};

TEST_P(DatasheetEquivalents, LabelFollowsTheLanguage)
{
    const EquivalentsCase& c = GetParam();
    const QStringList lines = dbcore::datasheetLines(sampleValues(), QString::fromLatin1(c.lang), QString(), QString());
    if (c.line) {
        ASSERT_EQ(lines.size(), 21);
        EXPECT_EQ(lines[16], QString::fromUtf8(c.line));
    } else {
        ASSERT_EQ(lines.size(), 20);
        EXPECT_EQ(lines[16], QStringLiteral("<br><hr>"));
    }
}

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
    v.type = QStringLiteral("A<&\">B");
    v.equivalents = QStringLiteral("<b>x</b>");
    v.u = QStringLiteral("4&5");
    const QStringList lines = dbcore::datasheetLines(v, QStringLiteral("UK"), QStringLiteral("/a&b/\"c\".bmp"), QStringLiteral("<d>"));
    EXPECT_EQ(lines[2], QStringLiteral("<title>A&lt;&amp;&quot;&gt;B, Datasheet</title>"));
    EXPECT_EQ(lines[4], QStringLiteral("<b><h1><center>A&lt;&amp;&quot;&gt;B</b></h1></center>"));
    EXPECT_EQ(lines[6], QStringLiteral("<center><img src=\"/a&amp;b/&quot;c&quot;.bmp\"></center>"));
    EXPECT_EQ(lines[11], QStringLiteral("U: 4&amp;5 V<br>"));
    EXPECT_EQ(lines[16], QStringLiteral("Equivalent types: &lt;b&gt;x&lt;/b&gt;<br>"));
    EXPECT_EQ(lines[18], QStringLiteral("<h6>Produced by Lumora, &lt;d&gt;</h6>"));
}

TEST(DatasheetText, DefaultNameIsTheTypeUnlessItHoldsAForbiddenCharacter)
{
    EXPECT_EQ(dbcore::datasheetDefaultName(QStringLiteral("BC547B")), QStringLiteral("BC547B"));
    EXPECT_EQ(dbcore::datasheetDefaultName(QStringLiteral("2N3055 (Ö)")), QStringLiteral("2N3055 (Ö)"));
    for (const char* type : {"A;B", "A:B", "A|B", "A?B", "A*B", "A>B", "A<B", "A\\B", "A/B"})
        EXPECT_EQ(dbcore::datasheetDefaultName(QString::fromLatin1(type)), QString()) << type;
}

// The command on the running main window, with a scripted save dialog and a fixed date.
class Datasheet : public DbProgramFixture {
protected:
    platform::ScriptedSaveDialog dialog;
    platform::FixedClock clock;   // 15 March 2024

    Form1* startWith(const QByteArray& lang, const QByteArray& data = threeRecords())
    {
        install(lang, data);
        Form1* f = start();
        if (f) {
            f->ListView1->selectRow(0);
            f->ListView1_Click();
        }
        return f;
    }

    QStringList writtenLines(const QString& rel) const
    {
        const QByteArray bytes = readFile(rel);
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        QStringList lines = platform::fromAnsi(bytes).split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }

    void expectNoStrayBoxes()
    {
        EXPECT_TRUE(boxes.unscripted().isEmpty());
        EXPECT_TRUE(dialog.unscripted().isEmpty());
    }
};

TEST_F(Datasheet, WritesTheShownRecordInWindows1252)
{
    Form1* f = startWith("DE\r\n");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Frame1->caption(), QStringLiteral("BC547B"));
    dialog.choose(path(QStringLiteral("sheet.htm")));
    f->M1Datasheet_Click();

    ASSERT_EQ(dialog.requests().size(), 1);
    const platform::SaveRequest& r = dialog.requests()[0];
    EXPECT_EQ(r.filter, QStringLiteral("HTML-File (htm) |*.htm|"));
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.fileName, QStringLiteral("BC547B"));
    EXPECT_TRUE(r.dontConfirmOverwrite);
    EXPECT_TRUE(r.title.isEmpty());

    const QStringList lines = writtenLines(QStringLiteral("sheet.htm"));
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[2], QStringLiteral("<title>BC547B, Datasheet</title>"));
    EXPECT_EQ(lines[6], QStringLiteral("<center><img src=\"") + path(QStringLiteral("Abb/t01.bmp")) + QStringLiteral("\"></center>"));
    EXPECT_EQ(lines[8], QStringLiteral("<b><u>Testbauteile:</b></u><br>"));
    EXPECT_EQ(lines[9], QStringLiteral("Polarität: npn<br>"));
    EXPECT_EQ(lines[10], QStringLiteral("Darlington: No<br>"));
    EXPECT_EQ(lines[11], QStringLiteral("U: 45 V<br>"));
    EXPECT_EQ(lines[12], QStringLiteral("I: 0,1 A<br>"));
    EXPECT_EQ(lines[13], QStringLiteral("P: 0,5 W<br>"));
    EXPECT_EQ(lines[14], QStringLiteral("ßhfe: 200-450<br>"));
    EXPECT_EQ(lines[15], QStringLiteral("Gehäuse: TO92<br>"));
    EXPECT_EQ(lines[16], QStringLiteral("Vergleichstypen: BC107B,BC237B<br>"));
    EXPECT_EQ(lines[18], QStringLiteral("<h6>Produced by Lumora, 15.03.2024</h6>"));
    const QByteArray bytes = readFile(QStringLiteral("sheet.htm"));
    EXPECT_TRUE(bytes.contains("Polarit\xE4t: npn<br>\r\n\x44"));
    EXPECT_TRUE(bytes.contains("\r\n\xDFhfe: 200-450<br>\r\n"));
    EXPECT_TRUE(bytes.startsWith("<html>\r\n<head>\r\n"));
    expectNoStrayBoxes();
}

TEST_F(Datasheet, EscapesValuesAndKeepsThePictureInsideItsFolder)
{
    Form1* f = startWith("UK\r\n", "\tA<&\">B\tnpn\tNo\t45\t0,1\t0,5\t200\t../../etc/x\tTO92\t<i>BC107</i>\t0\r\n");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->lblAbb->caption(), QStringLiteral("../../etc/x"));
    dialog.choose(path(QStringLiteral("sheet.htm")));
    f->M1Datasheet_Click();

    EXPECT_EQ(dialog.requests().value(0).fileName, QString());   // "<" and ">" cannot be in a name
    const QStringList lines = writtenLines(QStringLiteral("sheet.htm"));
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[2], QStringLiteral("<title>A&lt;&amp;&quot;&gt;B, Datasheet</title>"));
    EXPECT_EQ(lines[6], QStringLiteral("<center><img src=\"") + path(QStringLiteral("Abb/Abb00.bmp")) + QStringLiteral("\"></center>"));
    EXPECT_EQ(lines[16], QStringLiteral("Equivalent types: &lt;i&gt;BC107&lt;/i&gt;<br>"));
    EXPECT_FALSE(readFile(QStringLiteral("sheet.htm")).contains(".."));
    expectNoStrayBoxes();
}

TEST_F(Datasheet, AsksBeforeReplacingAndReopensTheDialogOnNo)
{
    Form1* f = startWith("DE\r\n");
    ASSERT_NE(f, nullptr);
    writeFile(QStringLiteral("old.htm"), "old");
    dialog.choose(path(QStringLiteral("old.htm")));
    boxes.answer(platform::vbNo);
    dialog.choose(path(QStringLiteral("old.htm")));
    boxes.answer(platform::vbYes);
    f->M1Datasheet_Click();

    ASSERT_EQ(dialog.requests().size(), 2);
    EXPECT_EQ(dialog.requests()[1].fileName, path(QStringLiteral("old.htm")));
    ASSERT_EQ(boxes.shown().size(), 2);
    const platform::ShownMessageBox& box = boxes.shown()[0];
    EXPECT_EQ(box.title, QStringLiteral("Datei ersetzen"));
    EXPECT_EQ(box.text, QStringLiteral("Eine Datei mit diesem Namen ist bereits vorhanden.\n\nSoll die Datei ersetzt werden ?"));
    EXPECT_EQ(box.icon, platform::MsgBoxIcon::Question);
    EXPECT_EQ(box.buttons, platform::MsgBoxButtons::YesNo);
    EXPECT_EQ(box.defaultButton, platform::vbNo);
    EXPECT_TRUE(readFile(QStringLiteral("old.htm")).startsWith("<html>\r\n"));
    expectNoStrayBoxes();
}

TEST_F(Datasheet, CancelWritesNothing)
{
    Form1* f = startWith("UK\r\n");
    ASSERT_NE(f, nullptr);
    // Cancel at once.
    dialog.cancel();
    f->M1Datasheet_Click();
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.htm")}, QDir::Files), QStringList());

    // No to the question, then Cancel: the existing file stays as it was.
    writeFile(QStringLiteral("old.htm"), "old");
    dialog.choose(path(QStringLiteral("old.htm")));
    boxes.answer(platform::vbNo);
    dialog.cancel();
    f->M1Datasheet_Click();
    EXPECT_EQ(readFile(QStringLiteral("old.htm")), QByteArray("old"));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Replace file"));
    EXPECT_EQ(dialog.requests().size(), 3);
    expectNoStrayBoxes();
}

TEST_F(Datasheet, OtherLanguageCodeAsksInGerman)
{
    boxes.answer(platform::vbOK);   // the start tells that the list is incomplete
    Form1* f = startWith("XX\r\n");
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->langCode(), QStringLiteral("DE"));
    ASSERT_EQ(boxes.shown().size(), 1);
    writeFile(QStringLiteral("old.htm"), "old");
    dialog.choose(path(QStringLiteral("old.htm")));
    dialog.choose(path(QStringLiteral("old.htm")));
    boxes.answer(platform::vbNo);
    boxes.answer(platform::vbYes);
    f->M1Datasheet_Click();
    ASSERT_EQ(boxes.shown().size(), 3);
    EXPECT_EQ(boxes.shown()[1].title, QStringLiteral("Datei ersetzen"));
    EXPECT_EQ(boxes.shown()[2].title, QStringLiteral("Datei ersetzen"));
    const QStringList lines = writtenLines(QStringLiteral("old.htm"));
    EXPECT_EQ(lines.size(), 20);   // no line of equivalent types
    expectNoStrayBoxes();
}

TEST_F(Datasheet, UnwritableTargetIsReported)
{
    Form1* f = startWith("DE\r\n");
    ASSERT_NE(f, nullptr);
    dialog.choose(path(QStringLiteral("missing/sheet.htm")));
    boxes.answer(platform::vbOK);
    f->M1Datasheet_Click();
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("missing/sheet.htm"))));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Dateifehler"));
    EXPECT_EQ(boxes.shown().first().icon, platform::MsgBoxIcon::Critical);
    EXPECT_TRUE(boxes.shown().first().text.endsWith(path(QStringLiteral("missing/sheet.htm"))));
    expectNoStrayBoxes();
}

} // namespace

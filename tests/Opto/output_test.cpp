// The optocoupler's printouts and datasheet: its field lines with 26-character labels on
// the record page and 25 on the hit-list page, units only after a value, the element lines
// of the datasheet under the window's labels.
#include "optofixture.h"
#include "support/printedlines.h"

#include "dbprofile/langtable.h"
#include "dbprofile/printlayout.h"
#include "platform/core/cp1252.h"

using dbcore::Form1;
using dbprofile::PrintLine;
using printedlines::linesOf;

namespace {

class OptoOutput : public OutputFixture<OptoFixture> {
protected:
    // Returns a type's datasheet as lines without their CRLF. The sheet is made from the shown
    // record, so that is shown first; the dialog gets its file name before the trigger because the
    // file is read as soon as the trigger returns.
    QStringList sheet(Form1* f, const QString& type)
    {
        show(f, type);
        const QString name = QStringLiteral("sheet.htm");
        saveDialog.choose(path(name));
        f->control<QAction>("M1Datasheet")->trigger();
        QStringList lines = platform::fromAnsi(readFile(name)).split(QStringLiteral("\r\n"));
        // The text ends in CRLF, so the split leaves an empty string at the end; kept, it would
        // make the counts of 18 and 15 below one too low.
        lines.removeLast();
        // Later calls use the same name; with the file gone they cannot read an earlier sheet.
        QFile::remove(path(name));
        return lines;
    }
};

TEST_F(OptoOutput, RecordPageWithUnitsOnlyAfterAValue)
{
    Form1* f = startWith(QByteArray("DE\r\n"), optoRecords());
    ASSERT_NE(f, nullptr);
    // TLP521 has no current, voltage, picture or equivalents, so those labels end without mA or V,
    // while the quantity 0 is printed as a value.
    const QList<PrintLine> expected{
        {"", 14, true},
        {"", 14, true},
        {"    TLP521", 14, true},
        {"       Optokoppler, v:4.0.0", 8, false},
        {"", 8, false},
        {"", 8, false},
        {"     Eingangsstrom: ..... ", 10, true},
        {"     Eingangselement: ... LEDmR", 10, true},
        {"     Ausgangsspannung: .. ", 10, true},
        {"     Ausgangselement: ... NPNoB", 10, true},
        {"     Abbildung: ......... ", 10, true},
        {"     Vergleichstypen: ... ", 10, true},
        {"     Menge: ............. 0", 10, true},
        {"", 10, true},
        {"      Datum: 15.03.2024", 8, false},
    };
    EXPECT_EQ(recordPrint(f, QStringLiteral("TLP521")), expected);

    f->control<QAction>("M3LangUK")->trigger();
    const QList<PrintLine> uk = recordPrint(f, QStringLiteral("CNY17-2"));
    // Six heading lines come first, so the seven fields stand at index 6 to 12. The size is
    // asserted because the indexes below rely on it.
    ASSERT_EQ(uk.size(), 15);
    EXPECT_EQ(uk[6].text, QStringLiteral("     Input current: ..... 60 mA"));
    EXPECT_EQ(uk[7].text, QStringLiteral("     Input element: ..... "));   // "led" is shown nowhere
    EXPECT_EQ(uk[8].text, QStringLiteral("     Output voltage: .... 70 V"));
    EXPECT_EQ(uk[10].text, QStringLiteral("     Diagram: ........... oc02"));
    EXPECT_EQ(uk[12].text, QStringLiteral("     Quantity: .......... 5"));
}

TEST_F(OptoOutput, HitListPageWithTheCriteriaOfTheLastSearch)
{
    Form1* f = startWith(QByteArray("FR\r\n"), optoRecords());
    ASSERT_NE(f, nullptr);
    f->control<platform::VbComboBox>(QStringLiteral("cboEE2"))->setText(QStringLiteral("LED"));
    f->control<platform::VbComboBox>("cboU")->setText(QStringLiteral("30"));
    // The page reports the search, which therefore has to run before the print. LED with 30 V
    // leaves 4N25, exactly on the limit, and MOC3041 with 400 V; led, 2LED and LEDmR are different
    // codes.
    f->control<platform::VbCommandButton>("cmdPSuch")->click();
    // A value starts right after its 25-character label. "Composant de sortie:" has 20 characters
    // after five blanks, so NONE follows it without a gap.
    const QList<PrintLine> expected{
        {"", 14, true},
        {"    Liste des résultats:", 14, true},
        {"       Optokoppler, v:4.0.0", 8, false},
        {"", 8, false},
        {"", 8, false},
        {"    Options de recherche:", 12, true},
        {"     Type de composant:  Photocoupleurs", 10, true},
        {"     Courant d'entrée: . NONE", 10, true},
        {"     Composant d'entrée: LED", 10, true},
        {"     Tension de sortie:  >= 30 V", 10, true},
        {"     Composant de sortie:NONE", 10, true},
        {"     Dessin: ........... NONE", 10, true},
        {"", 10, true},
        {"", 10, true},
        {"     4N25", 10, false},
        {"     MOC3041", 10, false},
        {"", 10, false},
        {"      Date: 15.03.2024", 8, false},
    };
    EXPECT_EQ(hitListPrint(f), expected);
}

// Every field label is five blanks, the name, a filler and the value's column: 25
// characters on the hit-list page, 26 on the record page.
TEST(OptoPrintFields, LabelsOfTwentyFiveAndTwentySixCharacters)
{
    ASSERT_EQ(opto::printFields().size(), 7u);
    for (const opto::PrintField& field : opto::printFields())
        for (size_t i = 0; i < 4; ++i) {
            // A field may have no list label and is then skipped; the record label is required in
            // each of the four versions.
            if (const char* label = field.listLabels[i]) {
                // The length is taken after decoding UTF-8: the é of "entrée" is two bytes but one
                // character on the page.
                EXPECT_EQ(QString::fromUtf8(label).size(), 25) << '"' << label << '"';
            }
            EXPECT_EQ(QString::fromUtf8(field.recordLabels[i]).size(), 26) << '"' << field.recordLabels[i] << '"';
        }
}

TEST_F(OptoOutput, DatasheetLinesInTheLanguageAndUnderTheWindowsLabels)
{
    Form1* f = startWith(QByteArray("DE\r\n"), QByteArray("\tX1\t10\tLED\t\tTRI\tAbb00\t\t0\r\n"
                                                           "\tX2/4\t5\t...VH\t35\tIC\toc01\tX3\t1\r\n"));
    ASSERT_NE(f, nullptr);
    // The sheet has its own order, both electrical values before the elements. X1 has no voltage:
    // its line stays, without a V.
    const QStringList expected{
        "<html>", "<head>", "<title>X1, Datasheet</title>", "<hr>", "<b><h1><center>X1</b></h1></center>",
        "<hr><br>", "<center><img src=\"" + path(QStringLiteral("ocAbb/Abb00.bmp")) + "\"></center>", "<br><hr><br>",
        "<b><u>Optokoppler:</b></u><br>", "Eingangsstrom: 10 mA<br>", "Ausgangsspannung: <br>",
        "Eingangselement: LED<br>", "Ausgangselement: TRI<br>", "Vergleichstypen: <br>", "<br><hr>",
        "<h6>Produced by Lumora, 15.03.2024</h6>", "<hr><br>", "</html></head>"};
    EXPECT_EQ(sheet(f, QStringLiteral("X1")), expected);

    f->control<QAction>("M3LangUK")->trigger();
    const QStringList uk = sheet(f, QStringLiteral("X2/4"));
    ASSERT_EQ(uk.size(), 18);
    // Nine lines come before the values, so index 9 to 13 are the five field lines.
    EXPECT_EQ(uk.mid(9, 5), (QStringList{"Input current: 5 mA<br>", "Output voltage: 35 V<br>",
                                         "Input element: ...VH<br>", "Output element: IC<br>",
                                         "Equivalent types: X3<br>"}));

    // Another language code: no current, voltage or equivalents line; the element lines
    // keep the labels the window shows.
    f->control<platform::VbLabel>("lblLang")->setCaption(QStringLiteral("XX"));
    // The window's labels were last set to English, so X1 gets them here although its first sheet
    // was German.
    const QStringList other = sheet(f, QStringLiteral("X1"));
    ASSERT_EQ(other.size(), 15);
    EXPECT_EQ(other.mid(9, 2), (QStringList{"Input element: LED<br>", "Output element: TRI<br>"}));
}

} // namespace

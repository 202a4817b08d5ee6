// The diode's printouts and datasheet: no picture question or line, its own labels, the
// zener-voltage line.
#include "diodefixture.h"
#include "support/printedlines.h"

#include "dbprofile/printlayout.h"

using dbcore::Form1;
using dbprofile::PrintLine;
using printedlines::linesOf;

namespace {

// Runs the print and datasheet commands of the diode configuration and compares what they produce
// line by line. Each test starts the program on records written by the fixture and scripts the
// message boxes and the print dialog before the command that opens them. The captured documents or
// sheet lines are then read back. The language comes from the code passed to startWith or from a
// later menu choice, and the expected labels follow it.
class DiodeOutput : public OutputFixture<DiodeFixture> {};

TEST_F(DiodeOutput, RecordPrintGoesStraightToThePrintDialog)
{
    Form1* f = startWith(QByteArray("FR\r\n"), diodeRecords());
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("1N4733A"));
    printDialog.accept();
    f->control<QAction>("M1PrintTyp")->trigger();

    EXPECT_TRUE(boxes.shown().isEmpty());
    // Fatal on purpose: the first document is indexed below, so the test must not go on without
    // it.
    ASSERT_EQ(printer.documents().size(), 1);
    // An empty field keeps its label but loses its unit. 1N4733A has no reverse voltage, so that
    // line ends right after the label, while its power of 1 prints as "1 W".
    const QList<PrintLine> expected{
        {"", 14, true},
        {"", 14, true},
        {"    1N4733A", 14, true},
        {"       Dioden, v:4.0.0", 8, false},
        {"", 8, false},
        {"", 8, false},
        {"     Matériau: .......... Si", 10, true},
        {"     Tension de Zener: .. 5,1 V", 10, true},
        {"     Tension de claquage inverse: ", 10, true},
        {"     Courant: ........... 0,178 A", 10, true},
        {"     Puissance: ......... 1 W", 10, true},
        {"     Nombre: ............ 3", 10, true},
        {"", 10, true},
        {"      Date: 15.03.2024", 8, false},
    };
    EXPECT_EQ(linesOf(printer.documents()[0]), expected);

    // Cancel in the print dialog prints nothing.
    printDialog.cancel();
    // The printer fake keeps the first document, so the count must stay at 1 rather than fall to
    // 0.
    f->control<QAction>("M1PrintTyp")->trigger();
    EXPECT_EQ(printer.documents().size(), 1);
}

TEST_F(DiodeOutput, HitListWithTheFiveCriteria)
{
    Form1* f = startWith(QByteArray("DE\r\n"), diodeRecords());
    ASSERT_NE(f, nullptr);
    combo(f, "cboMat2")->setText(QStringLiteral("Si"));
    // One click turns the operator to "<=". With Si and 1000 V, 1N5408 matches exactly on the
    // limit and ZPD100 with 100 V; 1N4733A drops out for its empty reverse voltage and BAT85 for
    // its "si".
    clickLabel(f->control<platform::VbLabel>("lblU"));
    f->control<platform::VbComboBox>("cboU")->setText(QStringLiteral("1000"));
    f->control<platform::VbCommandButton>("cmdPSuch")->click();
    // An unset criterion still prints its line, and its NONE stays untranslated.
    const QList<PrintLine> expected{
        {"", 14, true},
        {"    Ergebnisliste:", 14, true},
        {"       Dioden, v:4.0.0", 8, false},
        {"", 8, false},
        {"", 8, false},
        {"    Suchoptionen:", 12, true},
        {"     Bauteiltype: ...... Diode", 10, true},
        {"     Material: ......... Si", 10, true},
        {"     Zenerspannung: .... NONE", 10, true},
        {"     Sperrspannung: .... <= 1000 V", 10, true},
        {"     Strom: ............ NONE", 10, true},
        {"     Leistung: ......... NONE", 10, true},
        {"", 10, true},
        {"", 10, true},
        {"     1N5408", 10, false},
        {"     ZPD100", 10, false},
        {"", 10, false},
        {"      Datum: 15.03.2024", 8, false},
    };
    EXPECT_EQ(hitListPrint(f), expected);
}

TEST_F(DiodeOutput, FrenchListQuestionAndLabelsBeyondTheColumn)
{
    QByteArray many;
    for (int i = 0; i < 101; ++i)
        many += "\tD" + QByteArray::number(1000 + i) + "\tSi\t\t50\t1\t\t0\r\n";
    Form1* f = startWith(QByteArray("FR\r\n"), many);
    ASSERT_NE(f, nullptr);
    // With the box cleared the whole result is listed, which the count of 101 below relies on.
    f->control<platform::VbCheckBox>("chk100")->setValue(0);
    EXPECT_EQ(hits(f).size(), 101);
    EXPECT_EQ(f->control<platform::VbLabel>("lblCount")->caption(), QStringLiteral("101 Types trouvés"));
    boxes.answer(platform::vbNo);
    f->control<QAction>("M1PrintList")->trigger();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Imprimer la liste de résultats"));
    EXPECT_TRUE(printer.documents().isEmpty());

    // The question comes up again on the second run, so both it and the print dialog need an
    // answer.
    boxes.answer(platform::vbYes);
    printDialog.accept();
    f->control<QAction>("M1PrintList")->trigger();
    ASSERT_EQ(printer.documents().size(), 1);
    // Index 6 is the component type, followed by material and zener voltage, so 9 to 11 are
    // reverse voltage, current and power. The long label at 9 has no room for dots and takes one
    // blank before its value.
    const QList<PrintLine> lines = linesOf(printer.documents()[0]);
    EXPECT_EQ(lines[9].text, QStringLiteral("     Tension de claquage inverse: NONE"));
    EXPECT_EQ(lines[10].text, QStringLiteral("     Courant: ............ NONE"));
    EXPECT_EQ(lines[11].text, QStringLiteral("     Puissance: ......... NONE"));
}

TEST_F(DiodeOutput, DatasheetWithoutPictureAndVoltageLinesOnlyWhenFilled)
{
    Form1* f = startWith(QByteArray("DE\r\n"), diodeRecords());
    ASSERT_NE(f, nullptr);
    // A rectifier: no zener line; the current and the empty power as their labels.
    const QStringList rectifier{"<html>",
                                "<head>",
                                "<title>1N5408, Datasheet</title>",
                                "<hr>",
                                "<b><h1><center>1N5408</b></h1></center>",
                                "<hr><br>",
                                "<b><u>Dioden:</b></u><br>",
                                "Material: Si<br>",
                                "U: 1000 V<br>",
                                "I: 3 A<br>",
                                "P:<br>",
                                "<br><hr>",
                                "<h6>Produced by Lumora, 15.03.2024</h6>",
                                "<hr><br>",
                                "</html></head>"};
    EXPECT_EQ(sheet(f, QStringLiteral("1N5408")), rectifier);

    // Both voltages give 16 lines; in French the caption and the material label follow.
    f->control<QAction>("M3LangFR")->trigger();
    const QStringList both = sheet(f, QStringLiteral("ZPD100"));
    // One line more than the rectifier's 15, since both voltages are filled here.
    ASSERT_EQ(both.size(), 16);
    EXPECT_EQ(both[6], QStringLiteral("<b><u>Diodes:</b></u><br>"));
    EXPECT_EQ(both[7], QStringLiteral("Matériau: Si<br>"));
    EXPECT_EQ(both[8], QStringLiteral("Uz: 100 V<br>"));
    EXPECT_EQ(both[9], QStringLiteral("U: 100 V<br>"));
    EXPECT_FALSE(both.join(QString()).contains(QStringLiteral("<img")));
}

} // namespace

// The FET's printouts and datasheet: no current-gain line, its own kind text, labels and
// questions.
#include "fetfixture.h"
#include "support/printedlines.h"

#include "dbprofile/langtable.h"
#include "dbprofile/printlayout.h"
#include "platform/core/cp1252.h"

#include <ostream>

using dbcore::Form1;
using dbprofile::PrintLine;
using printedlines::linesOf;

namespace {

// Checks the printouts, the datasheet and the questions of the FET configuration against literal
// text. The tests on FetOutput start the program on the five fixture records and script the
// dialogs before each command. The parameterized FetPrintTexts needs no window: it reads the print
// texts straight from the profile, once per language. Together they pin the label texts themselves
// and the lines that are built from them.
class FetOutput : public OutputFixture<FetFixture> {};

TEST_F(FetOutput, RecordPrintWithoutCurrentGain)
{
    Form1* f = startFet(QByteArray("DE\r\n"), fetRecords());
    ASSERT_NE(f, nullptr);
    // J175 has no voltage, package or equivalents, so those lines end after the label and the
    // voltage shows no unit. The quantity is stored as 0, which is a value and is printed.
    const QList<PrintLine> expected{
        {"", 14, true},
        {"", 14, true},
        {"    J175", 14, true},
        {"       Feldeffekt Transistoren, v:4.0.0", 8, false},
        {"", 8, false},
        {"", 8, false},
        {"     Polarität: ........ p-ch", 10, true},
        {"     Spannung: ......... ", 10, true},
        {"     Strom: ............ 0,05 A", 10, true},
        {"     Leistung: ......... 0,35 W", 10, true},
        {"     Gehäuseform: ...... ", 10, true},
        {"     Abbildung: ........ Abb00", 10, true},
        {"     Vergleichstypen: .. ", 10, true},
        {"     Menge: ............ 0", 10, true},
        {"", 10, true},
        {"      Datum: 15.03.2024", 8, false},
    };
    EXPECT_EQ(recordPrint(f, QStringLiteral("J175")), expected);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Soll auch die Abbildung von \"J175\" gedruckt werden ?"));
}

TEST_F(FetOutput, EnglishPictureQuestionHasTwoBlanksBeforeTheType)
{
    Form1* f = startFet(QByteArray("UK\r\n"), fetRecords());
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("BS250"));
    // Cancel in the picture question ends the whole command, not just the picture, so no print
    // dialog needs scripting and no document appears.
    boxes.answer(platform::vbCancel);
    f->control<QAction>("M1PrintTyp")->trigger();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Do you also wish to print the diagram for  \"BS250\""));
    EXPECT_TRUE(printer.documents().isEmpty());
}

TEST_F(FetOutput, EnglishHitListWithTheFetKindAndNoCurrentGain)
{
    Form1* f = startFet(QByteArray("UK\r\n"), fetRecords());
    ASSERT_NE(f, nullptr);
    // The operator is set by writing the caption directly instead of clicking through the cycle.
    // The search has to take it from there: "=" with 0,02 leaves only 2N3819, whereas ">=" would
    // also let in IRF540 with 28 A.
    f->control<platform::VbLabel>("lblI")->setCaption(QStringLiteral("I ="));
    f->control<platform::VbComboBox>("cboI")->setText(QStringLiteral("0,02"));
    f->control<platform::VbCommandButton>("cmdPSuch")->click();
    ASSERT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 1);
    // The polarity line reads n-ch although the test never chooses one, so this criterion, unlike
    // the others, does not start at NONE.
    const QList<PrintLine> expected{
        {"", 14, true},
        {"    Results list:", 14, true},
        {"       Feldeffekt Transistoren, v:4.0.0", 8, false},
        {"", 8, false},
        {"", 8, false},
        {"    Search options:", 12, true},
        {"     Component type: ... Field-effect transistor (FET)", 10, true},
        {"     Polarity: ......... n-ch", 10, true},
        {"     Voltage: .......... NONE", 10, true},
        {"     Current: .......... = 0,02 A", 10, true},
        {"     Power: ............ NONE", 10, true},
        {"     Package type: ..... NONE", 10, true},
        {"     Diagram: .......... NONE", 10, true},
        {"", 10, true},
        {"", 10, true},
        {"     2N3819", 10, false},
        {"", 10, false},
        {"      Date: 15.03.2024", 8, false},
    };
    EXPECT_EQ(hitListPrint(f), expected);
}

// One language: the code selects the print texts and also names the test, and kindLine is the
// complete printed line, label included.
struct KindCase {
    const char* code;
    const char* kindLine;
};

class FetPrintTexts : public ::testing::TestWithParam<KindCase> {};

TEST_P(FetPrintTexts, KindTextAndLabelsOfTwentyFiveCharacters)
{
    const KindCase& c = GetParam();
    const dbprofile::PrintTexts* t = dbprofile::textsFor(fet::fetProfile().printTexts, QString::fromLatin1(c.code));
    ASSERT_NE(t, nullptr);
    // A null pointer marks a line the FET does not have, so these two labels must stay out of the
    // loop below.
    EXPECT_EQ(t->hfe, nullptr);
    EXPECT_EQ(t->darlington, nullptr);
    for (const char* label : {t->typeLabel, t->polarity, t->voltage, t->current, t->power, t->caseLabel, t->picture,
                              t->equivalents, t->quantity}) {
        // Decoding first makes the size count characters, not bytes, as an umlaut takes two bytes
        // in UTF-8. In German, "Polarität:" is 5 blanks, 10 characters, a blank, 8 dots and a
        // blank, which makes 25.
        const QString text = QString::fromUtf8(label);
        EXPECT_EQ(text.size(), 25) << c.code << " \"" << label << '"';
        // Exactly five blanks of indent: the sixth character must already belong to the label.
        EXPECT_TRUE(text.startsWith(QStringLiteral("     ")) && text[5] != QLatin1Char(' ')) << label;
        EXPECT_TRUE(text.endsWith(QLatin1Char(' '))) << label;
    }
    // Empty arguments are enough, because the kind line comes from the texts alone and stands at
    // index 6 after the title lines and the options heading. The French label fills the column
    // with two blanks, having no room for dots.
    const QList<PrintLine> lines = dbprofile::hitListLines(*t, QString(), {}, {}, QString());
    EXPECT_EQ(lines[6], (PrintLine{QString::fromUtf8(c.kindLine), 10, true}));
}

// The last argument turns the language code into the test name's suffix, so codes must be unique
// and made of characters that a test name allows.
INSTANTIATE_TEST_SUITE_P(Languages, FetPrintTexts,
                         ::testing::Values(KindCase{"DE", "     Bauteiltype: ...... Feldeffekttransistor (FET)"},
                                           KindCase{"FR", "     Type de composant:  Transistor à effet de champ (FET)"},
                                           KindCase{"NL", "     Type onderdeel: ... Veldeffect-transistor (FET)"},
                                           KindCase{"UK", "     Component type: ... Field-effect transistor (FET)"}),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.code); });

TEST_F(FetOutput, DatasheetWithoutCurrentGainLine)
{
    Form1* f = startFet(QByteArray("DE\r\n"), fetRecords());
    ASSERT_NE(f, nullptr);
    // An empty field keeps its line here, as "U:" shows for J175. The picture is referenced by its
    // full path in the test's own folder.
    const QStringList expected{
        "<html>", "<head>", "<title>J175, Datasheet</title>", "<hr>", "<b><h1><center>J175</b></h1></center>",
        "<hr><br>", "<center><img src=\"" + path(QStringLiteral("Abb/Abb00.bmp")) + "\"></center>", "<br><hr><br>",
        "<b><u>Feldeffekt-Transistoren (FET):</b></u><br>", "Polarität: p-ch<br>", "U:<br>", "I: 0,05 A<br>",
        "P: 0,35 W<br>", "Gehäuse: <br>", "Vergleichstypen: <br>", "<br><hr>",
        "<h6>Produced by Lumora, 15.03.2024</h6>", "<hr><br>", "</html></head>"};
    EXPECT_EQ(sheet(f, QStringLiteral("J175")), expected);

    f->control<QAction>("M3LangUK")->trigger();
    const QStringList lines = sheet(f, QStringLiteral("2N3819"));
    // J175 without a voltage also gives 19 lines, so the length does not depend on which fields
    // are filled.
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines[8], QStringLiteral("<b><u>Field-effect transistors (FETs):</b></u><br>"));
    EXPECT_EQ(lines[9], QStringLiteral("Polarity: n-ch<br>"));
    EXPECT_EQ(lines[13], QStringLiteral("Package: TO92<br>"));
    // No save dialog came up without an answer prepared for it.
    EXPECT_TRUE(saveDialog.unscripted().isEmpty());
}

// The FET asks in French "Faut-il remplacer le fichier ?"; the other languages keep the
// shared wording.
TEST_F(FetOutput, ReplaceQuestionInTheFetsWording)
{
    Form1* f = startFet(QByteArray("FR\r\n"), fetRecords());
    ASSERT_NE(f, nullptr);
    // The file must exist beforehand, because choosing its name is what brings up the question.
    writeFile(QStringLiteral("old.htm"), "old");
    const struct {
        const char* lang;
        const char* text;
    } cases[] = {
        {"M3LangFR", "Il y a déjà un fichier du même nom.\n\nFaut-il remplacer le fichier ?"},
        {"M3LangDE", "Eine Datei mit diesem Namen ist bereits vorhanden.\n\nSoll die Datei ersetzt werden ?"},
        {"M3LangUK", "A file with this name is already present.\n\nDo you wish to replace this file ?"},
    };
    // Gives null when the control is no QAction, which the assertions catch before the pointer is
    // used.
    auto item = [f](const char* name) { return qobject_cast<QAction*>(f->control(QString::fromLatin1(name))); };
    ASSERT_NE(item("M1Datasheet"), nullptr);
    for (const auto& c : cases) {
        ASSERT_NE(item(c.lang), nullptr) << c.lang;
        item(c.lang)->trigger();
        show(f, QStringLiteral("J175"));
        // The dialog answers are used in turn: old.htm first, which raises the question, then the
        // cancel for the dialog that follows the no. Without that cancel the command would have no
        // scripted way out.
        saveDialog.choose(path(QStringLiteral("old.htm")));
        boxes.answer(platform::vbNo);
        saveDialog.cancel();
        item("M1Datasheet")->trigger();
        ASSERT_FALSE(boxes.shown().isEmpty());
        // The shown boxes add up over the loop, so the current question is the last one.
        EXPECT_EQ(boxes.shown().last().text, QString::fromUtf8(c.text));
    }
    // The first box belongs to the first case, so its title is the French one.
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Le fichier sera remplacé"));
    // After three refusals the file still has its original content.
    EXPECT_EQ(readFile(QStringLiteral("old.htm")), QByteArray("old"));
}

} // namespace

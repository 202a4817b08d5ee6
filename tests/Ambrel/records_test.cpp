// The germanium record in the search, the editor, the datasheet, the printouts and the
// about box.
#include "gefixture.h"
#include "support/printedlines.h"

#include "dbprofile/langtable.h"
#include "dbcore/formabout.h"
#include "dbprofile/printlayout.h"
#include "platform/core/cp1252.h"

#include <ostream>

using dbcore::Form1;
using dbprofile::PrintLine;
using printedlines::linesOf;

namespace {

class GermaniumRecords : public GermaniumFixture {
protected:
    // Holds the date still, so that the datasheet and the printouts can be compared with a literal
    // 15.03.2024.
    platform::FixedClock clock{QDateTime(QDate(2024, 3, 15), QTime(10, 30))};

    // Each record ends with a line break, so the split gives one empty element after the last
    // record: a file of four records has five elements.
    QStringList dataLines() const { return QString::fromLatin1(readFile(QStringLiteral("Dat/Ge.zdt"))).split(QStringLiteral("\r\n")); }
};

TEST_F(GermaniumRecords, SearchStartsWithPnpSelected)
{
    Form1* f = startGe("DE\r\n", germaniumRecords());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->control<platform::VbOptionButton>("optPNP")->isChecked());
    EXPECT_FALSE(f->control<platform::VbOptionButton>("optNPN")->isChecked());
    f->control<platform::VbCommandButton>("cmdPSuch")->click();
    // Three of the four records are pnp; AC187 is npn and must be missing. The hits come in the
    // order of the file.
    ASSERT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 3);
    EXPECT_EQ(f->control<platform::VbListBox>("List1")->List(0), QStringLiteral("AC128"));
    EXPECT_EQ(f->control<platform::VbListBox>("List1")->List(1), QStringLiteral("AD149"));
    EXPECT_EQ(f->control<platform::VbListBox>("List1")->List(2), QStringLiteral("OC71"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblPrintPol")->caption(), QStringLiteral("pnp"));

    // Criteria on the fields after the missing Darlington field address the right columns.
    f->control<platform::VbComboBox>("cboU")->setText(QStringLiteral("40"));
    f->control<platform::VbComboBox>("cboCase")->setText(QStringLiteral("TO3"));
    f->control<platform::VbCommandButton>("cmdPSuch")->click();
    // AD149 fits with 50 V and TO3. AC128 has 32 V and TO5, OC71 has 30 V and no case, so a
    // criterion that looked one column too far would not give this single hit.
    ASSERT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 1);
    EXPECT_EQ(f->control<platform::VbListBox>("List1")->List(0), QStringLiteral("AD149"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblCount")->caption(), QStringLiteral("1 Typ gefunden"));
}

TEST_F(GermaniumRecords, EditStoreWritesElevenFields)
{
    Form1* f = startGe("DE\r\n", germaniumRecords());
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("AD149"));
    // The values are read back through the edit controls first, which shows that each control is
    // tied to its own field before anything is changed.
    EXPECT_EQ(f->control<platform::VbTextBox>("txtPol")->text(), QStringLiteral("pnp"));
    EXPECT_EQ(f->control<platform::VbTextBox>("txthfe")->text(), QStringLiteral("30-100"));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboCase2")->text(), QStringLiteral("TO3"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblAbb")->caption(), QStringLiteral("t07"));
    EXPECT_EQ(f->control<platform::VbTextBox>("txtRep")->text(), QStringLiteral("AD148,AD166"));
    EXPECT_EQ(f->control<platform::VbTextBox>("txtMenge")->text(), QStringLiteral("2"));
    f->control<QAction>("M2Edit")->trigger();
    f->control<platform::VbTextBox>("txtU")->setText(QStringLiteral("60"));
    // NONE in the case box stands for no case and is stored as an empty field, not as the word.
    f->control<platform::VbComboBox>("cboCase2")->setText(QStringLiteral("NONE"));
    f->control<platform::VbCommandButton>("cmdOK")->click();
    const QStringList lines = dataLines();
    // Four records and the empty element after the last line break: the edit replaced a record and
    // added none.
    ASSERT_EQ(lines.size(), 5);
    // The voltage went from 50 to 60, and the two tabs after t07 enclose the emptied case. The
    // line still has eleven fields, the first being the empty key.
    EXPECT_EQ(lines[2], QStringLiteral("\tAD149\tpnp\t60\t3,5\t22,5\t30-100\tt07\t\tAD148,AD166\t2"));
    // A record that was not edited is written back as it was read.
    EXPECT_EQ(lines[0], QStringLiteral("\tAC128\tpnp\t32\t1\t0,26\t60-175\tt03\tTO5\tAC153,AC117\t5"));
}

TEST_F(GermaniumRecords, NewRecordLandsSortedWithEmptyKeyAndElevenFields)
{
    Form1* f = startGe("DE\r\n", germaniumRecords());
    ASSERT_NE(f, nullptr);
    f->control<QAction>("M1New")->trigger();
    f->control<platform::VbTextBox>("txtType")->setText(QStringLiteral("AD162"));
    f->control<platform::VbOptionButton>("optPNP1")->setValue(true);
    f->control<platform::VbTextBox>("txtP")->setText(QStringLiteral("6"));
    f->control<platform::VbCommandButton>("cmdOKNew")->click();
    const QStringList lines = dataLines();
    ASSERT_EQ(lines.size(), 6);
    // AD162 sorts between AD149 and OC71, hence index 3. Only type, polarity and power were
    // entered; the picture name becomes Abb00 and the quantity 0, while the key and the other
    // fields stay empty but keep their tabs.
    EXPECT_EQ(lines[3], QStringLiteral("\tAD162\tpnp\t\t\t6\t\tAbb00\t\t\t0"));
    EXPECT_TRUE(boxes.unscripted().isEmpty());
}

class GermaniumDatasheet : public GermaniumRecords {
protected:
    platform::ScriptedSaveDialog dialog;

    // Shows the record, saves its datasheet under a scripted name and returns the lines of the
    // file. The name has to be queued before the menu action, because the dialog takes its answer
    // while the action runs.
    QStringList sheet(Form1* f, const QString& type)
    {
        show(f, type);
        dialog.choose(path(QStringLiteral("sheet.htm")));
        f->control<QAction>("M1Datasheet")->trigger();
        // The file is in the ANSI code page, so it is decoded before the comparison; umlauts and ß
        // would not match otherwise.
        QStringList lines = platform::fromAnsi(readFile(QStringLiteral("sheet.htm"))).split(QStringLiteral("\r\n"));
        // Drops the element that the split leaves after the last line break.
        lines.removeLast();
        return lines;
    }
};

TEST_F(GermaniumDatasheet, EmptyCurrentGainLikeTheUnitsAndNoDarlingtonLine)
{
    Form1* f = startGe("DE\r\n", germaniumRecords());
    ASSERT_NE(f, nullptr);
    // OC71 has neither gain nor case, and the two empty values are written differently: the gain
    // line ends right after its colon, while the case line keeps the space that follows it. No
    // Darlington line stands between polarity and voltage.
    const QStringList expected{
        "<html>", "<head>", "<title>OC71, Datasheet</title>", "<hr>", "<b><h1><center>OC71</b></h1></center>",
        "<hr><br>", "<center><img src=\"" + path(QStringLiteral("Abb/t02.bmp")) + "\"></center>", "<br><hr><br>",
        "<b><u>Vivododoz Ovorodadever:</b></u><br>", "Polarität: pnp<br>", "U: 30 V<br>", "I: 0,05 A<br>",
        "P: 0,125 W<br>", "ßhfe:<br>", "Gehäuse: <br>", "Vergleichstypen: OC75<br>", "<br><hr>",
        "<h6>Produced by Lumora, 15.03.2024</h6>", "<hr><br>", "</html></head>"};
    EXPECT_EQ(sheet(f, QStringLiteral("OC71")), expected);
    EXPECT_TRUE(dialog.unscripted().isEmpty());
}

TEST_F(GermaniumDatasheet, FilledCurrentGainAfterLanguageSwitch)
{
    Form1* f = startGe("DE\r\n", germaniumRecords());
    ASSERT_NE(f, nullptr);
    // The language is switched before the sheet is made, so the labels must come from the language
    // now chosen and not from the one the program started with.
    f->control<QAction>("M3LangUK")->trigger();
    const QStringList lines = sheet(f, QStringLiteral("AD149"));
    // As many lines as the German sheet has, so the positions below are the same in both: the
    // heading is at 8, the fields run from 9 to 15.
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[8], QStringLiteral("<b><u>Germanium transistors:</b></u><br>"));
    EXPECT_EQ(lines[9], QStringLiteral("Polarity: pnp<br>"));
    EXPECT_EQ(lines[10], QStringLiteral("U: 50 V<br>"));
    // A filled gain follows its colon after a space, which the empty gain of OC71 does not have.
    EXPECT_EQ(lines[13], QStringLiteral("ßhfe: 30-100<br>"));
    EXPECT_EQ(lines[14], QStringLiteral("Package: TO3<br>"));
    EXPECT_EQ(lines[15], QStringLiteral("Equivalent types: AD148,AD166<br>"));
}

// A language code and the line that names the kind of component in the hit list of that language,
// label and value together.
struct KindCase {
    const char* code;
    const char* kindLine;
};

// Needs no database fixture: the texts are read straight from the profile, and no window is
// started.
class GermaniumPrintTexts : public ::testing::TestWithParam<KindCase> {};

TEST_P(GermaniumPrintTexts, KindTextAndLabelsWithoutDarlington)
{
    const KindCase& c = GetParam();
    const dbprofile::PrintTexts* t = dbprofile::textsFor(ambrel::germaniumProfile().printTexts, QString::fromLatin1(c.code));
    // The tests below read through the pointer, so a language without texts has to end the test
    // here.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->darlington, nullptr);
    // The labels make a column: five spaces, the word, dots as filling and a closing space, 25
    // characters in all, so that the values printed after them start at the same character.
    for (const char* label : {t->typeLabel, t->polarity, t->voltage, t->current, t->power, t->caseLabel, t->picture,
                              t->hfe, t->equivalents, t->quantity}) {
        // Decoded first, so that characters are counted and not bytes. The ß-hfe label has 5 + 6 +
        // 1 + 12 + 1 = 25 characters, but its ß takes two bytes in UTF-8.
        const QString text = QString::fromUtf8(label);
        EXPECT_EQ(text.size(), 25) << c.code << " \"" << label << '"';
        EXPECT_TRUE(text.startsWith(QStringLiteral("     ")) && text[5] != QLatin1Char(' ')) << label;
        EXPECT_TRUE(text.endsWith(QLatin1Char(' '))) << label;
    }
    // Without criteria values and hits only the fixed lines remain. Each hit adds one line: the
    // Dutch list further down has 18 + 3 = 21.
    const QList<PrintLine> lines = dbprofile::hitListLines(*t, QString(), {}, {}, QString());
    ASSERT_EQ(lines.size(), 18);   // the silicon list has a Darlington line more
    // The kind is the first line under the heading of the search options, at index 6, in 10 point
    // bold.
    EXPECT_EQ(lines[6], (PrintLine{QString::fromUtf8(c.kindLine), 10, true}));
}

// The code also becomes the end of the test's name, for which GoogleTest takes only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, GermaniumPrintTexts,
                         ::testing::Values(KindCase{"DE", "     Bauteiltype: ...... Germaniumtransistor"},
                                           KindCase{"FR", "     Type de composant:  Transistors au germanium"},
                                           KindCase{"NL", "     Type onderdeel:: .. Germanium-transistoren"},
                                           KindCase{"UK", "     Component type: ... Germanium transistors"}),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.code); });

// Both doubles are members, so they are in place before the test body runs and a print action
// neither waits for a dialog nor reaches a real printer.
class GermaniumPrinting : public GermaniumRecords {
protected:
    platform::ScriptedPrintDialog dialog;
    platform::RecordingPrinter printer;
};

TEST_F(GermaniumPrinting, RecordPrintHasNoDarlingtonLine)
{
    Form1* f = startGe("DE\r\n", germaniumRecords());
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("AD149"));
    // Answers the question whether the picture shall be printed too. Both answers are queued
    // before the action, which asks for them while it runs.
    boxes.answer(platform::vbNo);
    dialog.accept();
    f->control<QAction>("M1PrintTyp")->trigger();

    ASSERT_EQ(printer.documents().size(), 1);
    EXPECT_TRUE(printer.documents()[0].ended);
    // Text, font size and bold of each line. A missing line, such as the Darlington one, would
    // move all that follow, so the whole page is compared.
    const QList<PrintLine> expected{
        {"", 14, true},
        {"", 14, true},
        {"    AD149", 14, true},
        {"       Vivododoz Ovorodadever, v:4.0.0", 8, false},
        {"", 8, false},
        {"", 8, false},
        {"     Polarität: ........ pnp", 10, true},
        {"     Spannung: ......... 50 V", 10, true},
        {"     Strom: ............ 3,5 A", 10, true},
        {"     Leistung: ......... 22,5 W", 10, true},
        {"     Gehäuseform: ...... TO3", 10, true},
        {"     Abbildung: ........ t07", 10, true},
        {"     ß-hfe: ............ 30-100", 10, true},
        {"     Vergleichstypen: .. AD148,AD166", 10, true},
        {"     Menge: ............ 2", 10, true},
        {"", 10, true},
        {"      Datum: 15.03.2024", 8, false},
    };
    EXPECT_EQ(linesOf(printer.documents()[0]), expected);
    EXPECT_TRUE(boxes.unscripted().isEmpty());
}

TEST_F(GermaniumPrinting, QuestionsHaveTheGermaniumWording)
{
    struct Case {
        QByteArray lang;
        QString picture;
        QString deleteStart;
    } cases[] = {
        {"UK\r\n", "Do you also wish to print the diagram for \"AD149\"", "Deleted components cannot be restored !\n\n"},
        {"FR\r\n", "Faut-il aussi imprimer le dessin de \"AD149\"",
         "Il est impossible d'annuler la suppression d'un composant !\n\n"},
        {"DE\r\n", "Soll auch die Abbildung von \"AD149\" gedruckt werden ?",
         "Ein gelöschtes Bauteil kann nicht wieder hergestellt werden !\n\n"},
    };
    // Each language gets a program start of its own, while the record of shown boxes goes on
    // growing over all passes.
    for (const Case& c : cases) {
        Form1* f = startGe(c.lang, germaniumRecords());
        ASSERT_NE(f, nullptr);
        show(f, QStringLiteral("AD149"));
        openMenu(f, "Menü1");
        // Only the wording matters here: Cancel answers the question about the picture, and No
        // refuses the deletion asked for next.
        boxes.answer(platform::vbCancel);
        f->control<QAction>("M1PrintTyp")->trigger();
        boxes.answer(platform::vbNo);
        f->control<QAction>("M2Del")->trigger();
        // Guards the index size() - 2 below.
        ASSERT_GE(boxes.shown().size(), 2);
        // Counted from the end, because earlier passes have left their boxes in the list: the
        // picture question is last but one, the delete question last.
        EXPECT_EQ(boxes.shown()[boxes.shown().size() - 2].text, c.picture);
        EXPECT_TRUE(boxes.shown().last().text.startsWith(c.deleteStart)) << boxes.shown().last().text.toStdString();
        // The window of this language has to go before the next pass installs its files and starts
        // again.
        dropMainWindow();
    }
    EXPECT_TRUE(boxes.unscripted().isEmpty());
}

TEST_F(GermaniumPrinting, DutchHitListWithTheGermaniumKind)
{
    Form1* f = startGe("NL\r\n", germaniumRecords());
    ASSERT_NE(f, nullptr);
    f->control<platform::VbCommandButton>("cmdPSuch")->click();
    ASSERT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 3);
    dialog.accept();
    f->control<QAction>("M1PrintList")->trigger();

    ASSERT_EQ(printer.documents().size(), 1);
    // The search ran with the polarity alone, so the other criteria print NONE. The three hits
    // follow in plain type, where the criteria are bold.
    const QList<PrintLine> expected{
        {"", 14, true},
        {"    Lijst met resultaten:", 14, true},
        {"       Vivododoz Ovorodadever, v:4.0.0", 8, false},
        {"", 8, false},
        {"", 8, false},
        {"    Zoekopties:", 12, true},
        {"     Type onderdeel:: .. Germanium-transistoren", 10, true},
        {"     Polariteit: ....... pnp", 10, true},
        {"     Spanning: ......... NONE", 10, true},
        {"     Stroom: ........... NONE", 10, true},
        {"     Vermogen: ......... NONE", 10, true},
        {"     Behuizing: ........ NONE", 10, true},
        {"     Afbeelding: ....... NONE", 10, true},
        {"     ß-hfe: ............ NONE", 10, true},
        {"", 10, true},
        {"", 10, true},
        {"     AC128", 10, false},
        {"     AD149", 10, false},
        {"     OC71", 10, false},
        {"", 10, false},
        {"      Datum: 15.03.2024", 8, false},
    };
    EXPECT_EQ(linesOf(printer.documents()[0]), expected);
    EXPECT_TRUE(boxes.unscripted().isEmpty());
}

TEST_F(GermaniumRecords, AboutBoxShowsTheGermaniumTitle)
{
    Form1* f = startGe("DE\r\n", germaniumRecords());
    ASSERT_NE(f, nullptr);
    f->control<QAction>("M4About")->trigger();
    dbcore::FormAbout* box = f->aboutBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Über [Lumora]"));
    EXPECT_EQ(box->control<platform::VbLabel>("Label1")->caption(), QStringLiteral("Vivododoz Ovorodadever"));
    EXPECT_EQ(box->control<platform::VbLabel>("Label2")->caption(), QStringLiteral("Version: 4.0.0"));
    // The number of records in the test's data file.
    EXPECT_EQ(box->control<platform::VbLabel>("Label4")->caption(), QStringLiteral("Bauteile: 4"));
    box->control<platform::VbCommandButton>("cmdOK")->click();
    // Closing the box must leave the main window usable.
    EXPECT_TRUE(f->isEnabled());
    // Objects handed to deleteLater are destroyed only when this event is delivered. The test runs
    // no event loop at this point, so it is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

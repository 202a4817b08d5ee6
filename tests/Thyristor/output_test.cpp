// The thyristor's and the triac's printouts and datasheet: no polarity line, their kinds,
// labels and questions.
#include "thyfixture.h"
#include "support/printedlines.h"

#include "dbprofile/langtable.h"
#include "dbprofile/printlayout.h"
#include "platform/core/cp1252.h"

using dbcore::Form1;
using dbprofile::PrintLine;
using printedlines::linesOf;

namespace {

// Puts the shared print and datasheet helpers on top of the thyristor set-up, so recordPrint,
// hitListPrint and sheet run with whatever profile ThyFixture has chosen. TriacOutput below
// derives from it and only exchanges the profile.
class ThyOutput : public OutputFixture<ThyFixture> {
protected:
    // Prints the hit list of a search for every record.
    QList<PrintLine> hitList(Form1* f)
    {
        // The search has to run first, because the hit list is printed from its result. Criteria
        // entered before the call still count: the German test below sets TO92 and gets one hit
        // out of five records.
        f->control<platform::VbCommandButton>("cmdPSuch")->click();
        return hitListPrint(f);
    }
};

TEST_F(ThyOutput, RecordPrintWithoutPolarityAndAnEmptyPowerAsItsLabel)
{
    Form1* f = startWith(QByteArray("FR\r\n"), thyRecords());
    ASSERT_NE(f, nullptr);
    // 2N5064 has an empty power field, so that line is the bare label: no value and no " W" behind
    // it. The quantity 0 is a value and is printed. The program title stays "Thyristoren" although
    // the labels are French.
    const QList<PrintLine> expected{
        {"", 14, true},
        {"", 14, true},
        {"    2N5064", 14, true},
        {"       Thyristoren, v:4.0.0", 8, false},
        {"", 8, false},
        {"", 8, false},
        {"     Tension: .......... 200 V", 10, true},
        {"     Courant: .......... 0,8 A", 10, true},
        {"     Puissance: ........ ", 10, true},
        {"     Modèle de boîtier:  TO92", 10, true},
        {"     Dessin: ........... th01", 10, true},
        {"     Types similaires: . C106D", 10, true},
        {"     Nombre : .......... 0", 10, true},
        {"", 10, true},
        {"      Date: 15.03.2024", 8, false},
    };
    EXPECT_EQ(recordPrint(f, QStringLiteral("2N5064")), expected);
    ASSERT_EQ(boxes.shown().size(), 1);
    // The thyristor's French question has two blanks before the name, the triac's has one (see the
    // last test). The text is compared exactly, so the two must not be merged.
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Faut-il aussi imprimer le dessin de  \"2N5064\" ?"));
}

TEST_F(ThyOutput, GermanHitListWithTheThyristorKind)
{
    Form1* f = startWith(QByteArray("DE\r\n"), thyRecords());
    ASSERT_NE(f, nullptr);
    // Of the five records only 2N5064 has the package TO92. The criteria left alone appear in the
    // printout as NONE.
    f->control<platform::VbComboBox>("cboCase")->setText(QStringLiteral("TO92"));
    const QList<PrintLine> expected{
        {"", 14, true},
        {"    Ergebnissliste:", 14, true},
        {"       Thyristoren, v:4.0.0", 8, false},
        {"", 8, false},
        {"", 8, false},
        {"    Suchoptionen:", 12, true},
        {"     Bauteiltype: ...... Thyristor", 10, true},
        {"     Spannung: ......... NONE", 10, true},
        {"     Strom: ............ NONE", 10, true},
        {"     Leistung: ......... NONE", 10, true},
        {"     Gehäuseform: ...... TO92", 10, true},
        {"     Abbildung: ........ NONE", 10, true},
        {"", 10, true},
        {"", 10, true},
        {"     2N5064", 10, false},
        {"", 10, false},
        {"      Datum: 15.03.2024", 8, false},
    };
    EXPECT_EQ(hitList(f), expected);
}

// One program in one language. The code picks the text set, and the three texts after it are what
// that set must give; kindLine is a complete printed line, label and kind together.
struct TextCase {
    const char* program;
    const char* code;
    const char* heading;
    const char* kindLine;
    const char* quantity;
};

class ThyPrintTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(ThyPrintTexts, KindHeadingAndLabelsOfTwentyFiveCharacters)
{
    const TextCase& c = GetParam();
    // Only the exact word "Triac" selects the triac profile; another spelling would run the case
    // against the thyristor's texts.
    const dbprofile::DbProfile& profile = QByteArray(c.program) == "Triac" ? thyristor::triacProfile()
                                                                         : thyristor::thyristorProfile();
    const dbprofile::PrintTexts* t = dbprofile::textsFor(profile.printTexts, QString::fromLatin1(c.code));
    ASSERT_NE(t, nullptr);
    // A null label stands for a line these programs do not have, so the three are checked here and
    // stay out of the length loop.
    EXPECT_EQ(t->polarity, nullptr);
    EXPECT_EQ(t->hfe, nullptr);
    EXPECT_EQ(t->darlington, nullptr);
    // The length is counted in characters after decoding, not in bytes: the French package label
    // with its è and î has 25 characters but 27 bytes. Equal lengths make the values start at the
    // same character position in each line.
    for (const char* label : {t->typeLabel, t->voltage, t->current, t->power, t->caseLabel, t->picture,
                              t->equivalents, t->quantity})
        EXPECT_EQ(QString::fromUtf8(label).size(), 25) << c.code << " \"" << label << '"';
    EXPECT_STREQ(t->listTitle, c.heading);
    EXPECT_STREQ(t->quantity, c.quantity);
    const QList<PrintLine> lines = dbprofile::hitListLines(*t, QString(), {}, {}, QString());
    EXPECT_EQ(lines[6], (PrintLine{QString::fromUtf8(c.kindLine), 10, true}));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ThyPrintTexts,
    ::testing::Values(
        TextCase{"Thyristor", "DE", "    Ergebnissliste:", "     Bauteiltype: ...... Thyristor", "     Menge: ............ "},
        TextCase{"Thyristor", "FR", "    Liste des résultats:", "     Type de composant:  Thyristor",
                 "     Nombre : .......... "},
        TextCase{"Thyristor", "NL", "    Lijst met resultaten:", "     Type onderdeel: ... Thyristor",
                 "     Aantal: ........... "},
        TextCase{"Thyristor", "UK", "    Results list:", "     Component type: ... Thyristor", "     Quantity: ......... "},
        TextCase{"Triac", "DE", "    Ergebnisliste:", "     Bauteiltype: ...... Triac", "     Menge: ............ "},
        TextCase{"Triac", "FR", "    Liste des résultats:", "     Type de composant:  Triac", "     Nombre: ........... "},
        TextCase{"Triac", "NL", "    Lijst met resultaten:", "     Type onderdeel: ... Triac", "     Aantal: ........... "},
        TextCase{"Triac", "UK", "    Results list:", "     Component type: ... Triac", "     Quantity: ......... "}),
    [](const ::testing::TestParamInfo<TextCase>& info) {
        // Gives names such as ThyristorDE. GoogleTest needs them unique and made of letters,
        // digits and underscores, so the program alone would not do.
        return std::string(info.param.program) + info.param.code;
    });

TEST_F(ThyOutput, DatasheetWithoutPolarityLine)
{
    Form1* f = startWith(QByteArray("DE\r\n"), thyRecords());
    ASSERT_NE(f, nullptr);
    // The empty power leaves "P:" without a unit, as in the printout. The picture is named by its
    // full path in the test's folder, built from the record's th01 and the ending .bmp.
    const QStringList expected{
        "<html>", "<head>", "<title>2N5064, Datasheet</title>", "<hr>", "<b><h1><center>2N5064</b></h1></center>",
        "<hr><br>", "<center><img src=\"" + path(QStringLiteral("Abb/th01.bmp")) + "\"></center>", "<br><hr><br>",
        "<b><u>Thyristoren:</b></u><br>", "U: 200 V<br>", "I: 0,8 A<br>", "P:<br>", "Gehäuse: TO92<br>",
        "Vergleichstypen: C106D<br>", "<br><hr>", "<h6>Produced by Lumora, 15.03.2024</h6>", "<hr><br>",
        "</html></head>"};
    EXPECT_EQ(sheet(f, QStringLiteral("2N5064")), expected);

    // After German is chosen in the menu the heading is the run-time title.
    f->control<QAction>("M3LangDE")->trigger();
    // Entry 8, counted from 0, is the heading line of the sheet. value() gives an empty string for
    // a sheet that is too short, so the check fails instead of reading past the end.
    EXPECT_EQ(sheet(f, QStringLiteral("C106D")).value(8), QStringLiteral("<b><u>Thyristor:</b></u><br>"));
}

class TriacOutput : public ThyOutput {
protected:
    void SetUp() override
    {
        // The base set-up selects the thyristor profile, so the triac's must come after it, and
        // before a test calls startWith.
        ThyOutput::SetUp();
        useTriac();
    }
};

TEST_F(TriacOutput, OwnHeadingKindQuestionAndDatasheetCaption)
{
    Form1* f = startWith(QByteArray("UK\r\n"), thyRecords());
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("C106D"));
    // The answer is queued before the command that opens the box. Cancel drops the whole print and
    // not just the drawing: no document reaches the printer.
    boxes.answer(platform::vbCancel);
    f->control<QAction>("M1PrintTyp")->trigger();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Do you also want to print the diagram for \"C106D\" ?"));
    EXPECT_TRUE(printer.documents().isEmpty());

    const QList<PrintLine> lines = hitList(f);
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[2].text, QStringLiteral("       Triac, v:4.0.0"));
    EXPECT_EQ(lines[6].text, QStringLiteral("     Component type: ... Triac"));

    EXPECT_EQ(sheet(f, QStringLiteral("C106D")).value(8), QStringLiteral("<b><u>Triac:</b></u><br>"));
    f->control<QAction>("M3LangFR")->trigger();
    show(f, QStringLiteral("C106D"));
    boxes.answer(platform::vbCancel);
    f->control<QAction>("M1PrintTyp")->trigger();
    // A second question has been asked by now, so the newest box is read and not the first.
    EXPECT_EQ(boxes.shown().back().text, QStringLiteral("Faut-il aussi imprimer le dessin de \"C106D\" ?"));
}

} // namespace

/*
 * Drives the main form's two print commands, the hit list and the shown record, against a scripted
 * print dialog, scripted message boxes and a printer that records what it is given. A test
 * installs a data file, starts the program, searches or shows a record, lays out the answers,
 * triggers the menu action and then compares the recorded lines with their text, size and weight.
 * Answers have to be set before the action is triggered, because question, dialog and printing all
 * run inside that one call. The PDF tests go through real printing instead and read the file back
 * with external tools, or are skipped when these are not installed.
 */
#include "dbcore/dbfixture.h"
#include "support/printedlines.h"
#include "Quarvo/silicon.h"
#include "dbprofile/printlayout.h"
#include "support/testsupport.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <ostream>

using dbcore::Form1;
using dbprofile::PrintLine;

namespace {

// Comparing std::string instead of QString lets a failed check show readable text. A list becomes
// one string with a line for each entry, so a mismatch can be read line by line.
std::string str(const QString& s) { return s.toStdString(); }
std::string str(const QStringList& l) { return l.join(QLatin1Char('\n')).toStdString(); }

// Builds one line of the data file: tab-led and tab-separated, ended by CR LF. Polarity,
// Darlington and hfe are fixed as npn, No and 200-450, so they are filled in even when the
// arguments are empty. In the file the picture name stands before the case, while the printed
// record has the case first.
QByteArray rec(const QByteArray& type, const QByteArray& u, const QByteArray& i, const QByteArray& p,
               const QByteArray& abb = "t01", const QByteArray& geh = "TO92", const QByteArray& rep = "BC107B",
               const QByteArray& menge = "4")
{
    return "\t" + type + "\tnpn\tNo\t" + u + "\t" + i + "\t" + p + "\t200-450\t" + abb + "\t" + geh + "\t" + rep + "\t"
           + menge + "\r\n";
}

QByteArray manyRecords(int n)
{
    QByteArray out;
    // The number is padded to five digits, so k = 7 gives N00007, and text order and number order
    // agree. The records differ in nothing but this name, so a search without limits finds all n
    // of them.
    for (int k = 0; k < n; ++k)
        out += rec("N" + QByteArray::number(k).rightJustified(5, '0'), "45", "0,1", "0,5");
    return out;
}

// The lines of a recorded document with their size and weight; every line must be in the
// print face, upright, not underlined and black.
QList<PrintLine> linesOf(const platform::PrintedDocument& doc)
{
    // Pages are joined without a mark between them, so a comparison of the result does not show
    // where a page break fell. The checks are EXPECT because ASSERT returns without a value and
    // would not compile in a function that returns a list.
    QList<PrintLine> out;
    for (const platform::PrintedPage& page : doc.pages) {
        for (const platform::PrintedLine& l : page.lines) {
            EXPECT_EQ(str(l.fontName), "Courier New") << str(l.text);
            EXPECT_FALSE(l.italic);
            EXPECT_FALSE(l.underline);
            EXPECT_EQ(l.color, QColor(Qt::black));
            out.append(PrintLine{l.text, l.fontSize, l.bold});
        }
    }
    return out;
}

// Fails on the n-th line (counted from 0) without discarding anything itself, as a printer
// whose job breaks off does; what becomes of the document is then up to the caller.
class BreakingPrinter : public platform::RecordingPrinter {
public:
    explicit BreakingPrinter(int failAt) : mFailAt(failAt) {}

protected:
    bool printLine(const QString& line) override
    {
        if (mLines++ == mFailAt)
            return false;
        return RecordingPrinter::printLine(line);
    }

private:
    int mFailAt;
    int mLines = 0;
};

// Adds the print dialog, a fixed date and the silicon profile to the program fixture. The tests
// never hand a printer to the form: a recording printer merely has to exist before the action is
// triggered.
class Printing : public DbProgramFixture {
protected:
    // Set in the constructor so that the profile is in place before startWith() starts the
    // program.
    Printing() { m_profile = &quarvo::siliconProfile(); }

    platform::ScriptedPrintDialog dialog;
    // Fixes the date line, which reads 15.03.2024 in each recorded print whatever the language.
    platform::FixedClock clock{QDateTime(QDate(2024, 3, 15), QTime(10, 30))};

    // Installs the language and data files first and then starts, since the program is to come up
    // with them. The result can be null, so the tests check it before they use it.
    Form1* startWith(const QByteArray& data, const QByteArray& lang = "DE\r\n")
    {
        install(lang, data);
        return start();
    }

    // Runs a parameter search for every npn transistor of at least the given voltage,
    // without the stop at 100 hits.
    static void searchVoltage(Form1* f, const QString& volts)
    {
        // Has to be cleared before the click, or a search over 101 records could not put 101 hits
        // in the list.
        f->control<platform::VbCheckBox>("chk100")->setValue(0);
        // "NONE" sets no limit on the voltage. "50" means at least 50 V, which drops a 45 V type
        // such as BC547B.
        f->control<platform::VbComboBox>("cboU")->setText(volts);
        f->control<platform::VbCommandButton>("cmdPSuch")->click();
    }

    // The name has to equal the picture field of a record: "t01" is saved as Abb/t01.bmp and
    // belongs to BC547B. A failed save ends just this helper, not the test that called it, though
    // the test is still marked as failed.
    void writePicture(const QString& name, QSize size, QColor color)
    {
        QImage img(size, QImage::Format_RGB32);
        img.fill(color);
        ASSERT_TRUE(img.save(path(QStringLiteral("Abb/") + name + QStringLiteral(".bmp")), "BMP"));
    }
};

// The record print of BC547B in German from the first field line on.
QList<PrintLine> bc547Fields()
{
    return {
        {"    BC547B", 14, true},
        {"       Zerurizo Vureruveduda, v:4.0.0", 8, false},
        {"", 8, false},
        {"", 8, false},
        {"     Polarität: ........ npn", 10, true},
        {"     Spannung: ......... 45 V", 10, true},
        {"     Strom: ............ 0,1 A", 10, true},
        {"     Leistung: ......... 0,5 W", 10, true},
        {"     Gehäuseform: ...... TO92", 10, true},
        {"     Abbildung: ........ t01", 10, true},
        {"     ß-hfe: ............ 200-450", 10, true},
        {"     Darlington: ....... No", 10, true},
        {"     Vergleichstypen: .. BC107B,BC237B", 10, true},
        {"     Menge: ............ 0", 10, true},
        {"", 10, true},
        {"      Datum: 15.03.2024", 8, false},
    };
}

QList<PrintLine> emptyLines(int n, double points, bool bold)
{
    return QList<PrintLine>(n, PrintLine{QString(), points, bold});
}

} // namespace

// Each label is padded to 25 characters so that the values line up below each other. "
// Polarität: ........ " is 5 blanks, 10 characters of word and colon, a blank, 8 dots and a blank,
// 25 in all. A new language or a changed text has to keep this width.
TEST(PrintLayout, EveryLabelPutsItsValueInColumn26)
{
    for (const dbprofile::PrintTexts* t : quarvo::siliconPrintLanguages()) {
        const char* labels[] = {t->typeLabel, t->polarity, t->voltage,    t->current,    t->power,   t->caseLabel,
                                t->picture,   t->hfe,      t->darlington, t->equivalents, t->quantity};
        for (const char* label : labels) {
            // The width is counted in characters, not bytes: the ä of "Polarität" takes two bytes
            // in UTF-8, so measuring the raw string would give 26.
            const QString text = QString::fromUtf8(label);
            EXPECT_EQ(text.size(), 25) << t->code << " \"" << label << '"';
            EXPECT_TRUE(text.startsWith(QStringLiteral("     ")) && text[5] != QLatin1Char(' ')) << label;
            EXPECT_TRUE(text.endsWith(QLatin1Char(' '))) << label;
        }
        // The raw byte can be indexed here because the blanks before it take one byte each. It is
        // read only once startsWith() has confirmed those blanks, so the index goes no further
        // than the terminating zero.
        EXPECT_TRUE(QString::fromUtf8(t->listTitle).startsWith(QStringLiteral("    ")) && t->listTitle[4] != ' ');
        EXPECT_TRUE(QString::fromUtf8(t->date).startsWith(QStringLiteral("      ")) && t->date[6] != ' ');
    }
    // The lookup is case-sensitive and does not fall back to German by itself: an unknown code
    // gives null. Choosing German is left to the caller, as the cases with the codes "" and "XX"
    // further down show.
    EXPECT_EQ(quarvo::siliconPrintTexts(QStringLiteral("de")), nullptr);
    EXPECT_EQ(quarvo::siliconPrintTexts(QString()), nullptr);
}

TEST(PrintLayout, EmptyHitListStillPrintsOptionsAndDate)
{
    const dbprofile::PrintTexts& uk = *quarvo::siliconPrintTexts(QStringLiteral("UK"));
    const QList<PrintLine> lines = dbprofile::hitListLines(uk, dbprofile::versionLine(QStringLiteral("T"), 4, 10, 2), {}, {},
                                                        QStringLiteral("3/15/2024"));
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines[2], (PrintLine{"       T, v:4.10.2", 8, false}));
    // An option without a value keeps its label and the blank at its end.
    EXPECT_EQ(lines[7], (PrintLine{"     Polarity: ......... ", 10, true}));
    // Two bold blanks close the options; the third blank is not bold because it already belongs to
    // the list part.
    EXPECT_EQ(lines.mid(15, 3), (QList<PrintLine>{{"", 10, true}, {"", 10, true}, {"", 10, false}}));
    EXPECT_EQ(lines[18], (PrintLine{"      Date: 3/15/2024", 8, false}));
}

TEST_F(Printing, HitListAfterParameterSearchLineByLine)
{
    Form1* f = startWith(QByteArray(threeRecords()));
    ASSERT_NE(f, nullptr);
    // Of the three records BC547B falls out with its 45 V, which leaves BD139 and 2N3055.
    searchVoltage(f, QStringLiteral("50"));
    ASSERT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 2);
    platform::RecordingPrinter printer;
    dialog.accept();
    f->control<QAction>("M1PrintList")->trigger();

    EXPECT_EQ(dialog.timesShown(), 1);
    ASSERT_EQ(printer.documents().size(), 1);
    const platform::PrintedDocument& doc = printer.documents()[0];
    EXPECT_TRUE(doc.ended);
    EXPECT_FALSE(doc.killed);
    EXPECT_FALSE(doc.monochrome);
    // The voltage limit is printed with ">=" in front, and options left open are printed as NONE.
    // The hits keep the order of the list: a sort by text would put 2N3055 before BD139. The total
    // is 17 + 2 + 2 = 21 lines.
    const QList<PrintLine> expected{
        {"", 14, true},
        {"    Ergebnissliste:", 14, true},
        {"       Zerurizo Vureruveduda, v:4.0.0", 8, false},
        {"", 8, false},
        {"", 8, false},
        {"    Suchoptionen:", 12, true},
        {"     Bauteiltype: ...... Siliziumtransistor", 10, true},
        {"     Polarität: ........ npn", 10, true},
        {"     Spannung: ......... >= 50 V", 10, true},
        {"     Strom: ............ NONE", 10, true},
        {"     Leistung: ......... NONE", 10, true},
        {"     Gehäuseform: ...... NONE", 10, true},
        {"     Abbildung: ........ NONE", 10, true},
        {"     ß-hfe: ............ NONE", 10, true},
        {"     Darlington: ....... No", 10, true},
        {"", 10, true},
        {"", 10, true},
        {"     BD139", 10, false},
        {"     2N3055", 10, false},
        {"", 10, false},
        {"      Datum: 15.03.2024", 8, false},
    };
    EXPECT_EQ(linesOf(doc), expected);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 2);   // printing changes nothing
}

TEST_F(Printing, HitListFollowsTheLanguageCodeAndAsksAbove100)
{
    // 101 is the smallest number of hits that brings up the question; the test with exactly 100
    // covers the other side of the limit.
    Form1* f = startWith(manyRecords(101));
    ASSERT_NE(f, nullptr);
    searchVoltage(f, QStringLiteral("NONE"));
    ASSERT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 101);
    struct Case {
        const char* code;
        const char* title;
        const char* question;
        const char* listTitle;
        const char* typeLine;
        const char* date;
    } cases[] = {
        {"FR", "Imprimer la liste des résultats",
         "Liste de résultats supérieure à 100 articles.\n\nImprimer la liste malgré tout ?", "    Liste des résultats:",
         "     Type de composant:  Transistor au silicium", "      Date: 15.03.2024"},
        {"NL", "Lijst met resultaten afdrukken",
         "De lijst met resultaten bevat meer dan 100 items.\n\nMoet de lijst toch worden afgedrukt ?",
         "    Lijst met resultaten:", "     Type onderdeel: ... Silicium-transistor", "      Datum: 15.03.2024"},
        {"UK", "Print results list",
         "The results list contains more than 100 entries.\n\nDo you still wish to print the list ?",
         "    Results list:", "     Component type: ... Silicon transistor", "      Date: 15.03.2024"},
        {"DE", "Ergebnisliste drucken",
         "Die Ergebnisliste enthält mehr als 100 Einträge.\n\nSoll die Liste trotzdem gedruckt werden ?",
         "    Ergebnissliste:", "     Bauteiltype: ...... Siliziumtransistor", "      Datum: 15.03.2024"},
        // Any other code asks in German and prints the German list.
        {"", "Ergebnisliste drucken",
         "Die Ergebnisliste enthält mehr als 100 Einträge.\n\nSoll die Liste trotzdem gedruckt werden ?",
         "    Ergebnissliste:", "     Bauteiltype: ...... Siliziumtransistor", "      Datum: 15.03.2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The language is taken from this label at the moment of printing, so a new caption is
        // enough and the program need not be restarted for each case.
        f->control<platform::VbLabel>("lblLang")->setCaption(QString::fromUtf8(c.code));
        // A new printer in each pass, so that documents()[0] and texts() hold only what this
        // language printed.
        platform::RecordingPrinter printer;
        boxes.answer(platform::vbYes);
        dialog.accept();
        f->control<QAction>("M1PrintList")->trigger();
        ASSERT_FALSE(boxes.shown().isEmpty());
        // The list of shown boxes grows over all passes, so the latest box is the one for this
        // case. The check before it matters because last() must not be called on an empty list.
        const platform::ShownMessageBox& box = boxes.shown().last();
        EXPECT_EQ(str(box.title), c.title);
        EXPECT_EQ(str(box.text), c.question);
        EXPECT_EQ(box.buttons, platform::MsgBoxButtons::YesNo);
        EXPECT_EQ(box.icon, platform::MsgBoxIcon::Question);
        // Yes is the default here, whereas the question about the picture defaults to No.
        EXPECT_EQ(box.defaultButton, platform::vbYes);
        const QStringList texts = printer.texts();
        ASSERT_EQ(texts.size(), 19 + 101);
        EXPECT_EQ(str(texts[1]), c.listTitle);
        EXPECT_EQ(str(texts[6]), c.typeLine);
        EXPECT_EQ(str(texts[17]), "     " + str(f->control<platform::VbListBox>("List1")->List(0)));
        EXPECT_EQ(str(texts[117]), "     " + str(f->control<platform::VbListBox>("List1")->List(100)));
        EXPECT_EQ(str(texts.last()), c.date);
        EXPECT_TRUE(printer.documents()[0].ended);
    }
    EXPECT_TRUE(boxes.unscripted().isEmpty());
}

TEST_F(Printing, HitListQuestionNoAndDialogCancelPrintNothing)
{
    Form1* f = startWith(manyRecords(101));
    ASSERT_NE(f, nullptr);
    platform::RecordingPrinter printer;
    searchVoltage(f, QStringLiteral("NONE"));

    // The question comes before the print dialog, so after No the dialog is not shown at all.
    boxes.answer(platform::vbNo);
    f->control<QAction>("M1PrintList")->trigger();
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(dialog.timesShown(), 0);

    // Yes leads on to the dialog, and cancelling there must leave no document behind, not even an
    // empty one.
    boxes.answer(platform::vbYes);
    dialog.cancel();
    f->control<QAction>("M1PrintList")->trigger();
    EXPECT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(dialog.timesShown(), 1);
    EXPECT_TRUE(printer.documents().isEmpty());
    EXPECT_TRUE(boxes.unscripted().isEmpty());
    EXPECT_EQ(dialog.unscripted(), 0);
}

// The limit is "more than 100", so 100 hits go straight to the dialog. No answer is laid out for a
// box, and none may appear.
TEST_F(Printing, HitListOfExactly100AsksNothing)
{
    Form1* f = startWith(manyRecords(100));
    ASSERT_NE(f, nullptr);
    platform::RecordingPrinter printer;
    searchVoltage(f, QStringLiteral("NONE"));
    ASSERT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 100);
    dialog.accept();
    f->control<QAction>("M1PrintList")->trigger();
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(printer.texts().size(), 19 + 100);
}

TEST_F(Printing, RecordWithItsOwnPictureOnYes)
{
    Form1* f = startWith(QByteArray(threeRecords()));
    ASSERT_NE(f, nullptr);
    writePicture(QStringLiteral("t01"), QSize(20, 10), Qt::red);
    show(f, QStringLiteral("BC547B"));
    // A preview in the picture box is not the record's picture.
    QImage preview(30, 30, QImage::Format_RGB32);
    // File and picture box get different colours, red and blue, so the printed pixel tells which
    // of the two was used.
    preview.fill(Qt::blue);
    f->control<platform::VbPicture>("Picture1")->setPicture(preview);

    platform::RecordingPrinter printer;
    // The first line of a print with picture goes out before a font is set, and so comes in
    // whatever size the printer had. The odd size 9 makes this visible in the expected lines.
    printer.setFontSize(9);   // the font of the moment, left from an earlier document
    boxes.answer(platform::vbYes);
    dialog.accept();
    f->control<QAction>("M1PrintTyp")->trigger();

    ASSERT_EQ(boxes.shown().size(), 1);
    const platform::ShownMessageBox& box = boxes.shown()[0];
    EXPECT_EQ(str(box.title), "Drucken");
    EXPECT_EQ(str(box.text), "Soll auch die Abbildung von \"BC547B\" gedruckt werden ?");
    EXPECT_EQ(box.buttons, platform::MsgBoxButtons::YesNoCancel);
    EXPECT_EQ(box.icon, platform::MsgBoxIcon::Question);
    EXPECT_EQ(box.defaultButton, platform::vbNo);

    ASSERT_EQ(printer.documents().size(), 1);
    const platform::PrintedDocument& doc = printer.documents()[0];
    // Printing with the picture switches the document to monochrome, while the recorded image
    // keeps its colours, which is why the red pixel can still be checked.
    EXPECT_TRUE(doc.monochrome);
    EXPECT_TRUE(doc.ended);
    ASSERT_EQ(doc.pages.size(), 1);
    ASSERT_EQ(doc.pages[0].pictures.size(), 1);
    const platform::PrintedPicture& pic = doc.pages[0].pictures[0];
    EXPECT_EQ(pic.x, 600);
    EXPECT_EQ(pic.y, 300);
    // Each pixel of the image takes 15 printer units: 20 x 10 pixels become 300 x 150.
    EXPECT_EQ(pic.width, 20 * 15);
    EXPECT_EQ(pic.height, 10 * 15);
    // The picture is placed after the first blank line, so a job can break off with the picture
    // already set. The last case of the failing printer test relies on this.
    EXPECT_EQ(pic.linesBefore, 1);
    EXPECT_EQ(pic.image.pixelColor(5, 5), QColor(Qt::red));

    // One blank in the old font, seven in 14 point bold, then the 16 record lines: 24 in all.
    // Without the picture just two blanks come before the record.
    const QList<PrintLine> expected =
        QList<PrintLine>{{"", 9, false}} + emptyLines(7, 14, true) + bc547Fields();
    EXPECT_EQ(linesOf(doc), expected);
    EXPECT_EQ(str(f->control<platform::VbFrame>("Frame1")->caption()), "BC547B");   // the shown record stays
    // The box still shows the blue preview: printing must not load the record's picture into the
    // form.
    EXPECT_EQ(f->control<platform::VbPicture>("Picture1")->picture().pixelColor(0, 0), QColor(Qt::blue));
}

// A type with "&" is data: the print item shows it as it is, no letter underlined, and the
// question quotes it whole.
TEST_F(Printing, RecordTypeWithAmpersandShownAsItIs)
{
    Form1* f = startWith(QByteArray("\tR&D1\tnpn\tNo\t45\t0,1\t0,5\t200-450\tt01\tTO92\t\t0\r\n"));
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("R&D1"));
    openMenu(f, "Menü1");
    // In a Qt menu text a single "&" underlines the next letter and "&&" stands for the character
    // itself. The type therefore has to have its "&" doubled for the menu, but not for the
    // question.
    EXPECT_EQ(str(platform::stripMnemonic(f->control<QAction>("M1PrintTyp")->text())), "R&D1");
    platform::RecordingPrinter printer;
    // Cancel ends the command right after the question, so no answer for the print dialog is
    // needed.
    boxes.answer(platform::vbCancel);
    f->control<QAction>("M1PrintTyp")->trigger();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(str(boxes.shown()[0].text), "Soll auch die Abbildung von \"R&D1\" gedruckt werden ?");
}

TEST_F(Printing, RecordAnswersNoAndCancel)
{
    Form1* f = startWith(QByteArray(threeRecords()));
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("BC547B"));
    platform::RecordingPrinter printer;

    // Cancel gives up the whole print, while No below only leaves out the picture.
    boxes.answer(platform::vbCancel);
    f->control<QAction>("M1PrintTyp")->trigger();
    EXPECT_EQ(dialog.timesShown(), 0);
    EXPECT_TRUE(printer.documents().isEmpty());

    boxes.answer(platform::vbNo);
    dialog.accept();
    f->control<QAction>("M1PrintTyp")->trigger();
    ASSERT_EQ(printer.documents().size(), 1);
    const platform::PrintedDocument& doc = printer.documents()[0];
    EXPECT_FALSE(doc.monochrome);
    EXPECT_TRUE(doc.pages[0].pictures.isEmpty());
    // Without a picture both leading blanks are already in 14 point bold; no line is printed in
    // the font left on the printer.
    EXPECT_EQ(linesOf(doc), emptyLines(2, 14, true) + bc547Fields());

    // Yes, then Cancel in the print dialog: not even the picture goes out.
    boxes.answer(platform::vbYes);
    dialog.cancel();
    f->control<QAction>("M1PrintTyp")->trigger();
    // The one document is still that of the No answer. The printer must not be left in monochrome
    // either by a job that was cancelled.
    EXPECT_EQ(printer.documents().size(), 1);
    EXPECT_FALSE(printer.monochrome());
    EXPECT_TRUE(boxes.unscripted().isEmpty());
}

TEST_F(Printing, RecordWithEmptyValuesAndMissingPicture)
{
    // Voltage, current, power, case, equivalents and quantity are empty, and no file is written
    // for the picture name t99.
    Form1* f = startWith(rec("X1", "", "", "", "t99", "", "", ""));
    ASSERT_NE(f, nullptr);
    QImage placeholder(8, 8, QImage::Format_RGB32);
    // Green marks the placeholder Abb00.bmp, so the pixel check below proves that it was printed
    // in place of the missing t99.
    placeholder.fill(Qt::green);
    ASSERT_TRUE(placeholder.save(path(QStringLiteral("Abb/Abb00.bmp")), "BMP"));
    show(f, QStringLiteral("X1"));
    f->control<platform::VbLabel>("lblLang")->setCaption(QStringLiteral("UK"));
    platform::RecordingPrinter printer;
    boxes.answer(platform::vbYes);
    dialog.accept();
    f->control<QAction>("M1PrintTyp")->trigger();

    EXPECT_EQ(str(boxes.shown()[0].text), "Do you also wish to print the diagram for \"X1\" ?");
    ASSERT_EQ(printer.documents().size(), 1);
    const platform::PrintedPage& page = printer.documents()[0].pages[0];
    ASSERT_EQ(page.pictures.size(), 1);
    EXPECT_EQ(page.pictures[0].image.pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(page.pictures[0].width, 8 * 15);
    const QStringList texts = printer.texts();
    ASSERT_EQ(texts.size(), 1 + 7 + 16);
    EXPECT_EQ(str(texts.mid(8, 16)), str(QStringList{
        "    X1",
        "       Zerurizo Vureruveduda, v:4.0.0",
        "",
        "",
        "     Polarity: ......... npn",
        "     Voltage: .......... ",
        "     Current: .......... ",
        "     Power: ............ ",
        "     Package type: ..... ",
        "     Diagram: .......... t99",
        "     ß-hfe: ............ 200-450",
        "     Darlington: ....... No",
        "     Equivalent types: . ",
        "     Quantity: ......... ",
        "",
        "      Date: 15.03.2024",
    }));
}

TEST_F(Printing, RecordQuestionAndLayoutPerLanguage)
{
    Form1* f = startWith(QByteArray(threeRecords()));
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("BD139"));
    // Labels too long for dots are filled up with blanks, or just fit: "Modèle de boîtier:" has 18
    // characters, so 5 + 18 + 2 blanks give 25, and "Vergelijkbare type:" has 19 and needs only
    // one.
    struct Case {
        const char* code;
        const char* title;
        const char* question;
        const char* caseLine;
        const char* repLine;
    } cases[] = {
        {"FR", "Imprimer", "Faut-il aussi imprimer le dessin de \"BD139\" ?", "     Modèle de boîtier:  TO126",
         "     Types similaires: . BD135"},
        {"NL", "Afdrukken", "Moet de afbeelding van \"BD139\" ook worden afgedrukt ?",
         "     Behuizing: ........ TO126", "     Vergelijkbare type: BD135"},
        {"UK", "Print", "Do you also wish to print the diagram for \"BD139\" ?", "     Package type: ..... TO126",
         "     Equivalent types: . BD135"},
        // Any other code asks in German and prints in German.
        {"XX", "Drucken", "Soll auch die Abbildung von \"BD139\" gedruckt werden ?",
         "     Gehäuseform: ...... TO126", "     Vergleichstypen: .. BD135"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        f->control<platform::VbLabel>("lblLang")->setCaption(QString::fromLatin1(c.code));
        platform::RecordingPrinter printer;
        boxes.answer(platform::vbNo);
        dialog.accept();
        f->control<QAction>("M1PrintTyp")->trigger();
        ASSERT_FALSE(boxes.shown().isEmpty());
        EXPECT_EQ(str(boxes.shown().last().title), c.title);
        EXPECT_EQ(str(boxes.shown().last().text), c.question);
        const QStringList texts = printer.texts();
        ASSERT_EQ(texts.size(), 2 + 16);
        EXPECT_EQ(str(texts[2]), "    BD139");
        EXPECT_EQ(str(texts[10]), c.caseLine);
        EXPECT_EQ(str(texts[14]), c.repLine);
    }
    EXPECT_TRUE(boxes.unscripted().isEmpty());
}

TEST_F(Printing, FailingPrinterDiscardsTheDocumentAndSaysSo)
{
    Form1* f = startWith(QByteArray(threeRecords()));
    ASSERT_NE(f, nullptr);
    // Both the hit list and the shown record are prepared once, since the cases switch between the
    // two commands.
    searchVoltage(f, QStringLiteral("50"));
    show(f, QStringLiteral("BC547B"));

    struct Case {
        const char* name;
        int failAt;
        int answer;   // 0: hit list, else the answer to the picture question
    } cases[] = {
        {"hit list, mid-way", 8, 0},
        {"record, mid-way", 5, platform::vbNo},
        {"record with picture, first text line", 1, platform::vbYes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BreakingPrinter printer(c.failAt);
        dialog.accept();
        // The boxes add up over the cases, so the increase is what counts: a hit list of two
        // entries asks nothing and adds the error box alone, a record adds the question and the
        // error box.
        const qsizetype shownBefore = boxes.shown().size();
        if (c.answer == 0) {
            boxes.answer(platform::vbOK);
            f->control<QAction>("M1PrintList")->trigger();
        } else {
            // The answers are used in the order given: first the one for the picture question,
            // then OK for the error box.
            boxes.answer(c.answer);
            boxes.answer(platform::vbOK);
            f->control<QAction>("M1PrintTyp")->trigger();
        }
        ASSERT_EQ(printer.documents().size(), 1);
        // A broken job has to be killed and not ended, and the document must not stay open, or the
        // next print would start with it still there.
        EXPECT_TRUE(printer.documents()[0].killed);
        EXPECT_FALSE(printer.documents()[0].ended);
        EXPECT_FALSE(printer.documentOpen());
        // The recorder keeps the lines of the killed document, so their number shows that nothing
        // more was sent after the refused line.
        EXPECT_EQ(printer.texts().size(), c.failAt);
        // The user is told that nothing was printed.
        ASSERT_EQ(boxes.shown().size(), shownBefore + (c.answer == 0 ? 1 : 2));
        EXPECT_EQ(boxes.shown().last().title, QStringLiteral("Druckfehler"));
        EXPECT_EQ(boxes.shown().last().icon, platform::MsgBoxIcon::Critical);
    }

    // No printer at all: nothing starts, nothing is ended, and the user is told.
    platform::RecordingPrinter none;
    // Unlike BreakingPrinter, this one does not even let a document begin. The picture question
    // still comes first, so two answers are laid out.
    none.setFailing(true);
    boxes.answer(platform::vbYes);
    boxes.answer(platform::vbOK);
    dialog.accept();
    f->control<QAction>("M1PrintTyp")->trigger();
    EXPECT_TRUE(none.documents().isEmpty());
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("Druckfehler"));
    EXPECT_TRUE(boxes.unscripted().isEmpty());
}

TEST_F(Printing, RecordToPdfReadsBack)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    Form1* f = startWith(QByteArray(threeRecords()));
    ASSERT_NE(f, nullptr);
    writePicture(QStringLiteral("t01"), QSize(40, 40), Qt::darkRed);
    show(f, QStringLiteral("BC547B"));

    // Accepting the dialog with a printer choice changes the current printer for the whole
    // program, so the old one is kept to be put back.
    const platform::PrinterChoice before = platform::currentPrinter();
    const QString pdf = path(QStringLiteral("record.pdf"));
    boxes.answer(platform::vbYes);
    dialog.accept(platform::PrinterChoice{QString(), pdf});
    f->control<QAction>("M1PrintTyp")->trigger();
    // Put back before the checks below, because a failed ASSERT leaves the test at once and later
    // tests would then go on printing to this PDF.
    platform::setCurrentPrinter(before);

    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString copy = testsupport::outputDir() + QStringLiteral("/record-print.pdf");
    // QFile::copy() does not overwrite, so a copy from an earlier run has to go first.
    QFile::remove(copy);
    QFile::copy(pdf, copy);   // to look at
    QProcess pdftotext;
    // "-layout" keeps each printed line on a line of its own, and "-" sends the text to standard
    // output, where it is read below.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    ASSERT_EQ(pdftotext.exitCode(), 0);
    // Column spacing does not survive the conversion exactly: compare with blanks collapsed.
    QStringList got;
    for (const QString& line : QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // simplified() also removes the form feed that pdftotext puts at the end of a page. Empty
        // lines are dropped here and in the expected list alike, so this test compares words and
        // their order, not spacing, fonts or the picture.
        const QString collapsed = line.simplified();
        if (!collapsed.isEmpty())
            got << collapsed;
    }
    QStringList expected;
    for (const PrintLine& l : bc547Fields()) {
        if (!l.text.trimmed().isEmpty())
            expected << l.text.simplified();
    }
    EXPECT_EQ(str(got), str(expected));
}

// The hit list over two pages, printed whole, then its second page alone, then the last
// page first, as the print dialog asks: the PDF read back page by page.
TEST_F(Printing, HitListPrintsThePagesAndOrderChosenInTheDialog)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    // 90 hits give 19 + 90 = 109 lines, enough for a second page, yet stay below the limit at
    // which the program would ask.
    Form1* f = startWith(manyRecords(90));
    ASSERT_NE(f, nullptr);
    searchVoltage(f, QStringLiteral("NONE"));
    ASSERT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 90);

    const platform::PrinterChoice before = platform::currentPrinter();
    // Prints the list to its own file with the given pages and order, and returns the text page by
    // page. pdfPages() sets a "|" between pages, a character the printed list does not contain.
    auto printed = [&](const QString& name, const QString& pages, bool lastPageFirst) {
        const QString pdf = path(name);
        dialog.accept(platform::PrinterChoice{QString(), pdf, 1, true, lastPageFirst, QPageRanges::fromString(pages)});
        f->control<QAction>("M1PrintList")->trigger();
        return QString::fromStdString(testsupport::pdfPages(pdf)).split(QLatin1Char('|'));
    };
    const QStringList whole = printed(QStringLiteral("ganz.pdf"), QString(), false);
    const QStringList second = printed(QStringLiteral("seite2.pdf"), QStringLiteral("2-2"), false);
    const QStringList reversed = printed(QStringLiteral("umgekehrt.pdf"), QString(), true);
    // Put back before the first ASSERT, for the same reason as in the test above.
    platform::setCurrentPrinter(before);

    ASSERT_EQ(whole.size(), 2);
    EXPECT_TRUE(whole[0].contains(QStringLiteral("N00000")));
    EXPECT_TRUE(whole[1].contains(QStringLiteral("N00089")));
    // The list from the second file must equal one single page, so this also proves that page 1
    // was left out.
    EXPECT_EQ(str(second), str(whole[1]));
    // Only the order of the pages changes; the text on each page has to be the same as in the
    // normal print.
    EXPECT_EQ(str(reversed), str(QStringList{whole[1], whole[0]}));
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(dialog.unscripted(), 0);
}

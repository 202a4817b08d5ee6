// The IC program driven through its real windows (offscreen): start-up, browsing, editing
// with the exact bytes of the data file, the search window, datasheet, printout, gate
// and about windows.
#include "icfixture.h"

#include "IC/formabout.h"
#include "IC/formprint.h"
#include "IC/icoutput.h"
#include "appframe/aboutbox.h"
#include "platform/core/files.h"
#include "platform/gui/forms.h"
#include "support/failingsave.h"
#include "support/testsupport.h"
#include "support/windowshot.h"

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

using namespace platform;

namespace {

// Four records in the order 4011, LM358, LM386, NE555, which are rows 0 to 3 in the tests below.
// Each line ends in CR LF and holds six fields parted by tabs: key, type, package, note, pins,
// quantity. Inside a field "|" stands for a line break. The LM358 line is the odd one, with the
// key K1, the package in small letters and a note ending in "|", so it shows which paths keep a
// line as it is.
const QByteArray kStartLines = icRecords();

// The data file with one line replaced (by its index), all others unchanged.
QByteArray withLine(int index, const QByteArray& line)
{
    // Splitting at LF leaves the CR on the end of each piece, which is why the replacement gets
    // its own CR. As the text ends in LF, the last piece is empty, and joining puts the final line
    // end back.
    QList<QByteArray> lines = kStartLines.split('\n');
    lines[index] = line + '\r';
    return lines.join('\n');
}

// Adds nothing to the fixture. The class name is the suite name, so the start-up tests can be run
// apart from the window tests.
class IcStartup : public IcFixture {};

// A start without the data file shows one critical message, returns no window and ends the
// program. The folder is left without Dat/IC.zdt on purpose: no install or startWith is called
// here.
TEST_F(IcStartup, MissingDataFileToldInTheLanguageOfLangLng)
{
    struct Case {
        QByteArray lang;
        const char* title;
        const char* first;
    };
    // The language code counts letter for letter: "uk" in small letters is no known code, and the
    // message then comes in German, just as for DE.
    for (const Case& c : {Case{"FR\r\n", "Erreur de fichier", "Impossible de trouver le fichier "},
                          Case{"DE\r\n", "Dateifehler", "Die Datei "},
                          Case{"uk\r\n", "Dateifehler", "Die Datei "}}) {
        writeFile(QStringLiteral("Lang.lng"), c.lang);
        ended = false;
        // A fresh script for each round, so that shown() holds this round's message alone and the
        // size can be checked against 1.
        ScriptedMessageBoxes local;
        local.answer(vbOK);
        EXPECT_EQ(start(), nullptr);
        EXPECT_TRUE(ended);
        ASSERT_EQ(local.shown().size(), 1);
        const QString quoted = QLatin1Char('"') + QDir::toNativeSeparators(path(QStringLiteral("Dat/IC.zdt"))) + QLatin1Char('"');
        EXPECT_EQ(local.shown()[0].title, QString::fromUtf8(c.title));
        EXPECT_TRUE(local.shown()[0].text.startsWith(QString::fromUtf8(c.first) + quoted)) << local.shown()[0].text.toStdString();
        EXPECT_EQ(local.shown()[0].icon, MsgBoxIcon::Critical);
        if (c.lang == "FR\r\n") {
            EXPECT_EQ(local.shown()[0].text, QStringLiteral("Impossible de trouver le fichier ") + quoted
                                                 + QStringLiteral("\n\nCe fichier est indispensable !\n\n") + quoted
                                                 + QStringLiteral(" manque."));
        }
        EXPECT_FALSE(mainWindow() && mainWindow()->isVisible());
        // The three starts share one test, so the window and the ended state of this round must be
        // cleared before the next start.
        closeMainWindow();
        resetEnding();
    }
}

TEST_F(IcStartup, ReadsRecordsInLanguageWithShortAndLongLines)
{
    // The first line stops after the type, so its package reads as empty. The second has two empty
    // fields too many, and its quantity must still be the 3 in its usual place and not be taken
    // from the end of the line.
    install(QByteArray("NL\r\n"), QByteArray("\tA1\r\n\tB2\tDIP8\td\tp\t3\t\t\r\n"));
    ic::Form1* f = start();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->langCode(), QStringLiteral("NL"));
    EXPECT_TRUE(f->control<QAction>("M3LangNL")->isChecked());
    EXPECT_EQ(f->control<VbFrame>("Frame7")->caption(), QStringLiteral("Aantal"));
    ASSERT_EQ(f->records()->count(), 2);
    EXPECT_EQ(f->records()->subItem(0, ic::kPackage), QString());
    EXPECT_EQ(f->records()->subItem(1, ic::kQuantity), QStringLiteral("3"));
    // Reading the file selects nothing: the label stays empty until a record is shown.
    EXPECT_TRUE(f->control<VbLabel>("lblType")->caption().isEmpty());
}

class IcWindow : public IcFixture {};

TEST_F(IcWindow, LanguageAndSkinMenus)
{
    // Both files must lie in the folder before startWith, because the checks below look at the
    // state the window has right after its start.
    writeFile(QStringLiteral("Skin.skn"), "3\r\n");
    writeFile(QStringLiteral("Win.txt"), "");
    ic::Form1* f = startWith(kStartLines, "DE\r\n");
    ASSERT_NE(f, nullptr);
    // The two blanks at the end belong to the menu title, so a text compared here needs them as
    // well.
    EXPECT_EQ(f->control<menukit::VbMenu>("M2Search")->title(), QStringLiteral("Suche  "));
    EXPECT_EQ(f->control<menukit::VbMenu>("M3Lang")->title(), QStringLiteral("Sprache  "));
    EXPECT_TRUE(f->control<QAction>("M3SkinButton")->isChecked());
    EXPECT_FALSE(f->control<menukit::VbMenu>("M3Skin")->menuAction()->isEnabled());
    // The choice is written to Lang.lng at once, not when the program ends, and the captions
    // change in the running window.
    f->control<QAction>("M3LangUK")->trigger();
    EXPECT_EQ(readFile(QStringLiteral("Lang.lng")), QByteArray("UK\r\n"));
    EXPECT_EQ(f->langCode(), QStringLiteral("UK"));
    EXPECT_EQ(f->control<menukit::VbMenu>("Menu3")->title(), QStringLiteral("&Options"));
    EXPECT_EQ(f->control<menukit::VbMenu>("M2Search")->title(), QStringLiteral("Search  "));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("IC"));
    EXPECT_TRUE(f->control<QAction>("M3LangUK")->isChecked());
    EXPECT_FALSE(f->control<QAction>("M3LangDE")->isChecked());
    f->control<QAction>("M3LangFR")->trigger();
    EXPECT_EQ(f->control<QAction>("M1Datasheet")->text(), QString::fromUtf8("Sauvegarder la feuille de caractéristiques"));
}

TEST_F(IcWindow, UnknownLanguageKeepsDesignCaptions)
{
    ic::Form1* f = startWith(kStartLines, "xx\r\n");
    ASSERT_NE(f, nullptr);
    // With an unknown code no text is replaced: langCode gives "lblLang" just as Frame1 still
    // reads "Frame1". The menus then read German, since they were designed so, yet the German item
    // is not checked.
    EXPECT_EQ(f->langCode(), QStringLiteral("lblLang"));
    EXPECT_EQ(f->control<menukit::VbMenu>("Menu1")->title(), QStringLiteral("&Dat"));
    EXPECT_EQ(f->control<VbFrame>("Frame1")->caption(), QStringLiteral("Frame1"));
    EXPECT_FALSE(f->control<QAction>("M3LangDE")->isChecked());
}

TEST_F(IcWindow, ShowingARecordFillsTheDetailArea)
{
    // The sheets of a type are matched by the whole base name, whatever the letter case or
    // extension: NE555.txt and ne555.HTM count, NE5550.txt only begins alike and does not. Hence
    // the 2 entries below. They must exist before the record is shown.
    writeFile(QStringLiteral("Sheets/NE555.txt"), "x");
    writeFile(QStringLiteral("Sheets/ne555.HTM"), "x");
    writeFile(QStringLiteral("Sheets/NE5550.txt"), "x");
    ic::Form1* f = startWith(kStartLines);
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("NE555"));
    EXPECT_EQ(f->control<VbLabel>("lblType")->caption(), QStringLiteral("NE555"));
    EXPECT_EQ(f->control<VbMultiLineBox>("txtNote")->text(), QStringLiteral("Timer"));
    EXPECT_EQ(f->control<VbMultiLineBox>("txtPin")->text(), QStringLiteral("1: GND\n8: VCC"));
    EXPECT_EQ(f->control<VbTextBox>("txtMenge")->text(), QStringLiteral("12"));
    // The scroll bar holds the quantity negated, 12 as -12, so that a lower value means more
    // parts. Code that sets or reads the bar has to turn the sign.
    EXPECT_EQ(f->control<VbScrollBar>("VScroll1")->value(), -12);
    EXPECT_EQ(f->control<VbFileListBox>("FileInfo")->ListCount(), 2);
    EXPECT_FALSE(f->control<VbPicture>("PicCase")->picture().isNull());

    // A record whose package names no file shows no picture and no message.
    show(f, QStringLiteral("LM386"));
    EXPECT_FALSE(f->control<VbPicture>("PicCase")->picture().isNull());
    // The package is changed in the list itself, so arriveAtRow is called for the same row to
    // bring the new value into the detail area. LM386 had a picture a moment before, which shows
    // that the old one is cleared and not left standing.
    f->records()->setSubItem(f->control<VbListView>("ListView1")->selectedRow(), ic::kPackage, QStringLiteral("../Dat/IC"));
    arriveAtRow(f, f->control<VbListView>("ListView1")->selectedRow());
    EXPECT_TRUE(f->control<VbPicture>("PicCase")->picture().isNull());

    // Nothing selected: the detail area goes empty.
    arriveAtRow(f, -1);
    EXPECT_TRUE(f->control<VbLabel>("lblType")->caption().isEmpty());
    EXPECT_TRUE(f->control<VbMultiLineBox>("txtNote")->text().isEmpty());
    EXPECT_EQ(f->control<VbFileListBox>("FileInfo")->ListCount(), 0);
}

TEST_F(IcWindow, TypingJumpsAndRefusedCharactersGo)
{
    ic::Form1* f = startWith(kStartLines);
    ASSERT_NE(f, nullptr);
    f->control<VbTextBox>("txtSuch")->setFocus();
    // The jump goes to the first type that begins with the text, whatever its letter case: "lm3"
    // fits LM358 and LM386, and LM358 comes first.
    QTest::keyClicks(f->control<VbTextBox>("txtSuch"), QStringLiteral("lm3"));
    EXPECT_EQ(f->control<VbLabel>("lblType")->caption(), QStringLiteral("LM358"));
    // No type begins with "lm3x", so the x is taken out again. The 8 then follows directly on
    // "lm3", and "lm38" leaves LM386 as the match.
    QTest::keyClicks(f->control<VbTextBox>("txtSuch"), QStringLiteral("x8"));
    EXPECT_EQ(f->control<VbTextBox>("txtSuch")->text(), QStringLiteral("lm38"));
    EXPECT_EQ(f->control<VbLabel>("lblType")->caption(), QStringLiteral("LM386"));
    // An emptied box is a state of its own: the type label is blank, but the list stands on row 0
    // and the note of 4011 is shown. That is why the step down below leads to LM358 and not to
    // 4011, and why two steps up end at 4011.
    f->control<VbTextBox>("txtSuch")->setText(QString());
    EXPECT_TRUE(f->control<VbLabel>("lblType")->caption().isEmpty());
    EXPECT_EQ(f->control<VbMultiLineBox>("txtNote")->text(), QStringLiteral("Quad NAND\nCMOS"));
    // The menu is opened first, so that its items are read in the state the user would see. No
    // datasheet can be saved while no type is shown.
    openMenu(f, "Menu1");
    EXPECT_FALSE(f->control<QAction>("M1Datasheet")->isEnabled());
    click(f, "cmdDown");
    EXPECT_EQ(f->control<VbLabel>("lblType")->caption(), QStringLiteral("LM358"));
    click(f, "cmdUp");
    click(f, "cmdUp");
    EXPECT_EQ(f->control<VbLabel>("lblType")->caption(), QStringLiteral("4011"));
}

// The steps move one record and stop at the ends; from no selection the step down goes to
// the first record and the step up shows nothing.
TEST_F(IcWindow, StepsStopAtTheEndsOfTheList)
{
    ic::Form1* f = startWith(kStartLines);
    ASSERT_NE(f, nullptr);
    // Each case sets its own starting row, where -1 means no selection, so the order of the cases
    // does not matter. Rows 0 and 3 are the two ends: a step beyond them leaves 4011 or NE555
    // shown.
    const struct {
        int from;
        const char* button;
        const char* shown;
    } cases[] = {{-1, "cmdDown", "4011"}, {-1, "cmdUp", ""}, {0, "cmdUp", "4011"}, {3, "cmdDown", "NE555"},
                 {1, "cmdDown", "LM386"}, {2, "cmdUp", "LM358"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + c.button);
        arriveAtRow(f, c.from);
        click(f, c.button);
        EXPECT_EQ(f->control<VbLabel>("lblType")->caption(), QLatin1String(c.shown));
    }
}

// A new record is appended as one line, and the lines before it stay byte for byte as they were,
// including the key and the small letters of LM358.
TEST_F(IcWindow, NewRecordAddsOnceWithExactBytes)
{
    ic::Form1* f = startWith(kStartLines);
    ASSERT_NE(f, nullptr);
    choose(f, "M1New");
    EXPECT_EQ(f->control<VbComboBox>("cboCase")->List(0), QStringLiteral("(NONE)"));
    // "(NONE)" and the two drawings, DIP14 and DIP8. Index 1, chosen below, is therefore DIP14.
    EXPECT_EQ(f->control<VbComboBox>("cboCase")->ListCount(), 3);
    EXPECT_FALSE(f->control<VbCommandButton>("cmdOK")->isEnabled());
    // "|" is refused because it marks line breaks in the data file; typed into a field it would
    // come back as a break.
    QTest::keyClicks(f->control<VbTextBox>("txtType"), QStringLiteral("TL07|1"));
    EXPECT_EQ(f->control<VbTextBox>("txtType")->text(), QStringLiteral("TL071"));
    f->control<VbComboBox>("cboCase")->setListIndex(1);
    f->control<VbMultiLineBox>("txtNote")->setFocus();
    // Typing turns the backslash into the plus-minus sign, byte B1 in the file, and drops the "|".
    QTest::keyClicks(f->control<VbMultiLineBox>("txtNote"), QStringLiteral("JFET a\\b |x"));
    // Inserted text does not pass through the key handling, so it can carry a line break and a
    // tab. The break is stored as "|" and the tab as a blank, because a tab in the note would
    // shift the fields after it.
    f->control<VbMultiLineBox>("txtNote")->insertPlainText(QStringLiteral("\nsecond\tline"));
    f->control<VbMultiLineBox>("txtPin")->setPlainText(QStringLiteral("1: <N1>\r\n"));
    // A double click followed by a click would press OK up to three times. The count of 5 shows
    // that the first press stores the record and the others add nothing.
    QTest::mouseDClick(f->control<VbCommandButton>("cmdOK"), Qt::LeftButton);
    QTest::mouseClick(f->control<VbCommandButton>("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(f->records()->count(), 5);
    QByteArray expected = kStartLines;
    // The literal is cut after \xb1 because a hex escape takes in every hex digit that follows:
    // \xb1b would be read as one number. The quantity was never touched and is stored as 0.
    expected.append(QByteArray("\tTL071\tDIP14\tJFET a\xb1" "b x|second line\t1: <N1>|\t0\r\n"));
    EXPECT_EQ(dataFile(), expected);
    EXPECT_FALSE(f->control<VbFrame>("Frame5")->isVisible());
    EXPECT_TRUE(f->control<VbLabel>("lblType")->caption().isEmpty());
}

// A paste is taken whole when every character could be typed into the box, and refused
// with a beep otherwise: what the boxes show is what OK stores.
TEST_F(IcWindow, PastesAreTakenWholeOrRefused)
{
    ic::Form1* f = startWith(kStartLines);
    ASSERT_NE(f, nullptr);
    platform::CountedRefusals beeps;
    // Pasting goes through the clipboard and the paste key, the way a user does it. setText would
    // go round the check that is tested here.
    const auto paste = [](QWidget* box, const QString& clip) {
        ASSERT_NE(box, nullptr);
        QApplication::clipboard()->setText(clip);
        QTest::keySequence(box, QKeySequence::Paste);
    };
    choose(f, "M1New");
    auto* type = f->findChild<VbTextBox*>(QStringLiteral("txtType"));
    auto* quantity = f->findChild<VbTextBox*>(QStringLiteral("txtMenge"));
    auto* note = f->findChild<VbMultiLineBox*>(QStringLiteral("txtNote"));
    paste(type, QStringLiteral("A|B*C:D"));
    paste(type, QString::fromUtf8("TL07 Ω"));
    paste(type, QStringLiteral("TL072ACP-TL072ACP"));   // beyond the typing limit
    paste(quantity, QStringLiteral("-5x"));
    paste(quantity, QStringLiteral("12345"));
    paste(note, QString::fromUtf8("10 kΩ"));
    paste(note, QStringLiteral("a|b"));
    // Three refused pastes into the type, two into the quantity and two into the note. A refused
    // paste leaves nothing behind, not even its valid part, so the boxes are empty and OK stays
    // disabled for want of a type.
    EXPECT_EQ(beeps.count(), 7);
    EXPECT_TRUE(type->text().isEmpty());
    EXPECT_TRUE(quantity->text().isEmpty());
    EXPECT_TRUE(note->text().isEmpty());
    EXPECT_FALSE(f->control<VbCommandButton>("cmdOK")->isEnabled());

    paste(type, QStringLiteral("TL072"));
    paste(quantity, QStringLiteral("25"));
    paste(note, QStringLiteral("JFET\n\\15 V"));
    EXPECT_EQ(beeps.count(), 7);
    f->control<VbComboBox>("cboCase")->setListIndex(1);
    click(f, "cmdOK");
    // The line break of the pasted note becomes "|" and its backslash the plus-minus sign. The
    // literal is split because \xb115 would be read as one escape.
    EXPECT_EQ(dataFile(), kStartLines + QByteArray("\tTL072\tDIP14\tJFET|\xb1" "15 V\t\t25\r\n"));

    // The search word box refuses the wildcards it refuses typed.
    choose(f, "M2SearchDetail");
    ic::FormSearch* s = f->searchWindow();
    ASSERT_NE(s, nullptr);
    auto* word = s->findChild<VbTextBox*>(QStringLiteral("txtSuch"));
    paste(word, QStringLiteral("op*amp"));
    paste(word, QStringLiteral("50%"));
    EXPECT_TRUE(word->text().isEmpty());
    // The counter runs on from the 7 above: "*" and "%" add one refusal each.
    EXPECT_EQ(beeps.count(), 9);
    paste(word, QStringLiteral("\\5"));
    EXPECT_EQ(word->text(), QString::fromUtf8("±5"));
    s->control<VbCommandButton>("cmdCancel")->click();
}

// A type is data: "&" in it is shown as it is, in the big type label too.
TEST_F(IcWindow, AnAmpersandInATypeIsShown)
{
    ic::Form1* f = startWith(kStartLines + QByteArray("\tR&D1\tDIP8\tA & B\t\t1\r\n"));
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("R&D1"));
    auto* label = f->findChild<VbLabel*>(QStringLiteral("lblType"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("R&D1"));
}

TEST_F(IcWindow, ModifyKeepsPackageOfOtherCaseAndMovesRecord)
{
    ic::Form1* f = startWith(kStartLines);
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("LM358"));
    choose(f, "M2Edit");
    // The record says "dip8", and the box finds the entry DIP8 without regard to letter case
    // instead of adding a second one.
    EXPECT_EQ(f->control<VbComboBox>("cboCase")->text(), QStringLiteral("DIP8"));
    f->control<VbTextBox>("txtType")->setText(QStringLiteral("ZZ358"));
    click(f, "cmdOK2");
    // Unlike a quantity store, Modify writes the record anew from the boxes: the key K1 is gone,
    // the package has the spelling of the entry, the "|" at the end of the note is dropped, and
    // the renamed record moves from second to last place.
    const QByteArray expected = QByteArray("\t4011\tDIP14\tQuad NAND|CMOS\t1: A|14: VDD\t5\r\n"
                                           "\tLM386\tDIP8\tAudio amplifier\t1: GAIN\t2\r\n"
                                           "\tNE555\tDIP8\tTimer\t1: GND|8: VCC\t12\r\n"
                                           "\tZZ358\tDIP8\tDual op-amp\t1: OUT A|8: V+\t0\r\n");
    EXPECT_EQ(dataFile(), expected);

    // A package that is not among the drawings is kept as an entry of its own.
    show(f, QStringLiteral("NE555"));
    f->records()->setSubItem(f->control<VbListView>("ListView1")->selectedRow(), ic::kPackage, QStringLiteral("SO8"));
    choose(f, "M2Edit");
    EXPECT_EQ(f->control<VbComboBox>("cboCase")->text(), QStringLiteral("SO8"));
    click(f, "cmdCancel");
    EXPECT_FALSE(f->control<VbCommandButton>("cmdOK2")->isVisible());

    // Such a package takes its place in the sorted list, not the end.
    show(f, QStringLiteral("NE555"));
    f->records()->setSubItem(f->control<VbListView>("ListView1")->selectedRow(), ic::kPackage, QStringLiteral("dip10"));
    choose(f, "M2Edit");
    QStringList entries;
    for (int i = 0; i < f->control<VbComboBox>("cboCase")->ListCount(); ++i)
        entries << f->control<VbComboBox>("cboCase")->List(i);
    // The order is by text without regard to letter case, not by number: "dip10" comes before
    // DIP14 because 0 is below 4, and DIP8 comes last because 8 is above 1. "(NONE)" keeps the
    // top.
    EXPECT_EQ(entries, (QStringList{QStringLiteral("(NONE)"), QStringLiteral("dip10"), QStringLiteral("DIP14"),
                                    QStringLiteral("DIP8")}));
    EXPECT_EQ(f->control<VbComboBox>("cboCase")->text(), QStringLiteral("dip10"));
    click(f, "cmdCancel");
}

// Modify, like New, puts the keyboard into the type box, the first field of the record.
TEST_F(IcWindow, ModifyAndNewPutTheKeyboardIntoTheTypeBox)
{
    ic::Form1* f = startWith(kStartLines);
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("LM358"));
    for (const char* item : {"M2Edit", "M1New"}) {
        SCOPED_TRACE(item);
        // The keyboard is put elsewhere first, so that finding it in the type box proves that the
        // menu item moved it.
        f->control<VbTextBox>("txtSuch")->setFocus();
        choose(f, item);
        EXPECT_EQ(f->focusWidget(), f->control<VbTextBox>("txtType"));
        click(f, "cmdCancel");
        show(f, QStringLiteral("LM358"));
    }
}

// While a record is edited the four top menus stay disabled (nothing may print, search or
// change the language meanwhile), also when the window is disabled and enabled again, as a
// secondary window does; Cancel gives them back.
TEST_F(IcWindow, TopMenusStayDisabledWhileARecordIsEdited)
{
    ic::Form1* f = startWith(kStartLines);
    ASSERT_NE(f, nullptr);
    const auto menusOn = [f] {
        QList<bool> on;
        for (const char* menu : {"Menu1", "Menu2", "Menu3", "Menu4"})
            on << f->control<menukit::VbMenu>(menu)->menuAction()->isEnabled();
        return on;
    };
    // Four entries, one for each menu that menusOn reads; the lists are compared as a whole, so
    // another menu there needs another entry here.
    const QList<bool> allOff(4, false);
    const QList<bool> allOn(4, true);
    show(f, QStringLiteral("LM358"));
    for (const char* item : {"M2Edit", "M1New"}) {
        SCOPED_TRACE(item);
        choose(f, item);
        EXPECT_EQ(menusOn(), allOff);
        f->setEnabled(false);
        f->setEnabled(true);
        EXPECT_EQ(menusOn(), allOff);
        click(f, "cmdCancel");
        EXPECT_EQ(menusOn(), allOn);
        show(f, QStringLiteral("LM358"));
    }
}

// The quantity's scroll bar speaks what its frame is headed with, in each language.
TEST_F(IcWindow, QuantityScrollBarIsNamedInEveryLanguage)
{
    ic::Form1* f = startWith(kStartLines);
    ASSERT_NE(f, nullptr);
    const struct {
        const char* item;
        const char* name;
    } cases[] = {{"M3LangDE", "Menge"}, {"M3LangFR", "Nombre"}, {"M3LangNL", "Aantal"}, {"M3LangUK", "Quantity"}};
    // The language is switched in the running window, so the name must follow each switch and
    // cannot be set once at the start.
    for (const auto& c : cases) {
        f->control<QAction>(QString::fromLatin1(c.item))->trigger();
        EXPECT_EQ(f->control<VbScrollBar>("VScroll1")->accessibleName(), QString::fromUtf8(c.name)) << c.item;
    }
}

TEST_F(IcWindow, QuantityStoreChangesOnlyTheQuantity)
{
    ic::Form1* f = startWith(kStartLines);
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("LM358"));
    f->control<VbScrollBar>("VScroll1")->setValue(-7);
    EXPECT_EQ(f->control<VbTextBox>("txtMenge")->text(), QStringLiteral("7"));
    click(f, "cmdSafe");
    // Only the last field differs. The key K1, the small letters and the "|" after the note are
    // all kept, which a record written anew from the boxes would lose.
    EXPECT_EQ(dataFile(), withLine(1, "K1\tLM358\tdip8\tDual op-amp|\t1: OUT A|8: V+\t7"));
    // The record is still shown after the store, with its type in the search box, so the user can
    // go on from where they were.
    EXPECT_EQ(f->control<VbTextBox>("txtSuch")->text(), QStringLiteral("LM358"));
    EXPECT_EQ(f->control<VbLabel>("lblType")->caption(), QStringLiteral("LM358"));
    EXPECT_EQ(f->control<VbTextBox>("txtMenge")->text(), QStringLiteral("7"));
}

TEST_F(IcWindow, DeleteAsksAndRemovesOneRecord)
{
    // With an unknown language the question is asked in German, as the texts below show.
    ic::Form1* f = startWith(kStartLines, "XX\r\n");
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("LM386"));
    boxes.answer(vbNo);
    choose(f, "M2Clear");
    EXPECT_EQ(dataFile(), kStartLines);
    boxes.answer(vbYes);
    choose(f, "M2Clear");
    // The deleted record leaves nothing selected, so this call asks no question: two messages in
    // all, though the item was chosen three times.
    choose(f, "M2Clear");   // nothing is current any more
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Löschen"));
    EXPECT_TRUE(boxes.shown()[0].text.endsWith(QStringLiteral("Soll \"LM386\" wirklich gelöscht werden ?")));
    EXPECT_EQ(boxes.shown()[0].defaultButton, vbYes);
    QList<QByteArray> lines = kStartLines.split('\n');
    lines.removeAt(2);
    EXPECT_EQ(dataFile(), lines.join('\n'));
}

TEST_F(IcWindow, FailedRewriteIsToldAndKeepsTheFile)
{
    ic::Form1* f = startWith(kStartLines);
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("NE555"));
    f->control<VbScrollBar>("VScroll1")->setValue(-1);
    // The answer is queued before the click because the message is shown and closed while the
    // click is still running.
    boxes.answer(vbOK);
    {
        // Saving fails only as long as this object lives. The block ends it before the file is
        // read again.
        testsupport::FailingSaveFiles failing(10);
        click(f, "cmdSafe");
    }
    EXPECT_EQ(dataFile(), kStartLines);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Saving failed"));
}

// When a line could not be taken into the list, writing the list back would lose that line for
// good. So the store is refused with a message and the file stays as it was.
TEST_F(IcWindow, IncompleteReadIsNeverRewritten)
{
    // The key K stands on two lines, so A2 is skipped and A1 and A3 are left. An empty key may be
    // repeated, as the records of the other tests do.
    const QByteArray data = QByteArray("K\tA1\tDIP8\t\t\t0\r\nK\tA2\tDIP8\t\t\t0\r\n\tA3\tDIP8\t\t\t0\r\n");
    install(QByteArray("UK\r\n"), data);
    boxes.answer(vbOK);
    ic::Form1* f = start();
    ASSERT_NE(f, nullptr);
    // The line with the repeated key is skipped; the record after it is read.
    EXPECT_EQ(f->records()->count(), 2);
    show(f, QStringLiteral("A1"));
    boxes.answer(vbOK);
    click(f, "cmdSafe");
    EXPECT_EQ(dataFile(), data);
    // One message at the start about the incomplete read, one for the refused store.
    EXPECT_EQ(boxes.shown().size(), 2);
}

TEST_F(IcWindow, SearchWindowFindsStopsAndHandsOver)
{
    ic::Form1* f = startWith(kStartLines);
    ASSERT_NE(f, nullptr);
    choose(f, "M2SearchPin");
    ic::FormSearch* s = f->searchWindow();
    ASSERT_NE(s, nullptr);
    auto* hits = s->control<VbListBox>("lstType");
    auto* term = s->control<VbTextBox>("txtSuch");
    auto* go = s->control<VbCommandButton>("cmdGo");
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Pinout"));
    EXPECT_TRUE(closeMenuRemoved(s));
    EXPECT_FALSE(go->isEnabled());
    // The term is put into capitals before the search. "|" is allowed here, as it stands for the
    // break between two pins: "A|1" is found in "1: A|14: VDD" of 4011, while LM358 has "A|8".
    QTest::keyClicks(term, QStringLiteral("a|1"));
    go->click();
    EXPECT_EQ(term->text(), QStringLiteral("A|1"));
    ASSERT_EQ(hits->ListCount(), 1);
    EXPECT_EQ(hits->List(0), QStringLiteral("4011"));
    // The user's close request is refused; the close button closes.
    QCloseEvent e;
    QApplication::sendEvent(s, &e);
    EXPECT_EQ(f->searchWindow(), s);

    doubleClickRow(hits, 0);
    EXPECT_EQ(f->control<VbLabel>("lblType")->caption(), QStringLiteral("4011"));

    // A language change leaves the mode as it was opened.
    f->control<QAction>("M3LangDE")->trigger();
    // VCC stands in the pins of NE555 and in no note. One hit therefore shows that the window
    // still searches the pins, and that the earlier hit was cleared from the list.
    term->setText(QStringLiteral("VCC"));
    go->click();
    EXPECT_EQ(hits->ListCount(), 1);

    choose(f, "M1New");
    EXPECT_EQ(f->searchWindow(), nullptr);
    click(f, "cmdCancel");
}

// With the keyboard alone: Enter or Space on a hit hands it over as a double click does;
// with Ctrl, or held down, the key takes nothing over.
TEST_F(IcWindow, EnterOrSpaceOnASearchHitShowsIt)
{
    ic::Form1* f = startWith(kStartLines);
    ASSERT_NE(f, nullptr);
    choose(f, "M2SearchDetail");
    ic::FormSearch* s = f->searchWindow();
    ASSERT_NE(s, nullptr);
    auto* hits = s->control<VbListBox>("lstType");
    // The letter is found in the notes of 4011, LM358 and LM386, which gives the second row that
    // the cases below use.
    s->control<VbTextBox>("txtSuch")->setText(QStringLiteral("a"));
    s->control<VbCommandButton>("cmdGo")->click();
    ASSERT_GE(hits->ListCount(), 2);
    // Enter on the number pad comes with KeypadModifier, which must not count as a modifier held
    // by the user. Ctrl does count, and so does a repeat from a key kept down, as it may still be
    // held from starting the search.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool held;
        bool shown;
    } cases[] = {{Qt::Key_Return, Qt::NoModifier, false, true},
                 {Qt::Key_Enter, Qt::KeypadModifier, false, true},
                 {Qt::Key_Space, Qt::NoModifier, false, true},
                 {Qt::Key_Return, Qt::ControlModifier, false, false},
                 {Qt::Key_Return, Qt::NoModifier, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString() + (c.held ? " held" : ""));
        // The main window is emptied before each key, so a type seen afterwards can only have come
        // from that key.
        f->control<VbTextBox>("txtSuch")->setText(QString());
        ASSERT_TRUE(f->control<VbLabel>("lblType")->caption().isEmpty());
        hits->setFocus();
        hits->setListIndex(1);
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString(), c.held);
        QApplication::sendEvent(hits, &press);
        EXPECT_EQ(f->control<VbLabel>("lblType")->caption(), c.shown ? hits->List(1) : QString());
        EXPECT_FALSE(s->searching()) << "Enter does not start the search again";
    }
    click(f, "cmdCancel");
}

TEST_F(IcWindow, PackageSearchListsEveryCaseFileAndStopsOnClose)
{
    writeFile(QStringLiteral("Case/readme.txt"), "x");
    ic::Form1* f = startWith(kStartLines);
    ASSERT_NE(f, nullptr);
    choose(f, "M2SearchCase");
    ic::FormSearch* s = f->searchWindow();
    ASSERT_NE(s, nullptr);
    auto* packages = s->control<VbComboBox>("cboCase");
    // The text file gives an entry too, and there is no "(NONE)" in front: index 0 is DIP14 and
    // index 1 is DIP8, which LM358, LM386 and NE555 have.
    EXPECT_EQ(packages->ListCount(), 3);
    EXPECT_EQ(packages->text(), QStringLiteral("DIP14"));
    packages->setListIndex(1);
    s->control<VbCommandButton>("cmdGo")->click();
    EXPECT_EQ(s->control<VbListBox>("lstType")->ListCount(), 3);   // dip8 in another letter case too

    // A quantity store during a running search stops it; the search window closes with
    // the minimised main window.
    f->showMinimized();
    // The change of window state arrives as an event, so events must be handled before the result
    // can be seen.
    QApplication::processEvents();
    EXPECT_EQ(f->searchWindow(), nullptr);
}

TEST_F(IcWindow, ChangesDuringARunningSearchStopItFirst)
{
    ic::Form1* f = startWith(kStartLines);
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("NE555"));
    f->control<VbScrollBar>("VScroll1")->setValue(-3);
    choose(f, "M2SearchDetail");
    ic::FormSearch* s = f->searchWindow();
    ASSERT_NE(s, nullptr);
    auto* go = s->control<VbCommandButton>("cmdGo");
    auto* term = s->control<VbTextBox>("txtSuch");
    // Three notes contain the letter, so at most one hit in the list shows that the search did not
    // run to its end.
    term->setText(QStringLiteral("a"));
    // The store runs in the search's first yield: the search stops after one record.
    QTimer::singleShot(0, f, [f] { click(f, "cmdSafe"); });
    go->click();
    EXPECT_FALSE(s->searching());
    EXPECT_LE(s->control<VbListBox>("lstType")->ListCount(), 1);
    EXPECT_EQ(dataFile(), withLine(3, "\tNE555\tDIP8\tTimer\t1: GND|8: VCC\t3"));

    // A delete closes the search window while its loop waits in a yield.
    show(f, QStringLiteral("LM386"));
    term->setText(QStringLiteral("a"));
    // Queued before go->click(), because the delete and its question run inside that call.
    // Afterwards s, go and term belong to a closed window and must not be used; only f is asked.
    boxes.answer(vbYes);
    QTimer::singleShot(0, f, [f] { choose(f, "M2Clear"); });
    go->click();
    EXPECT_EQ(f->searchWindow(), nullptr);
    EXPECT_EQ(f->records()->count(), 3);
}

TEST_F(IcWindow, NewWithoutCaseFolderOffersNoneAlone)
{
    ic::Form1* f = startWith(kStartLines);
    ASSERT_NE(f, nullptr);
    // The folder goes after the start, so the list of packages has to be read when New is chosen.
    // "(NONE)" is then written to the file as the package, word for word.
    QDir(path(QStringLiteral("Case"))).removeRecursively();
    choose(f, "M1New");
    EXPECT_EQ(f->control<VbComboBox>("cboCase")->ListCount(), 1);
    EXPECT_EQ(f->control<VbComboBox>("cboCase")->text(), QStringLiteral("(NONE)"));
    EXPECT_TRUE(f->control<VbPicture>("PicCase")->picture().isNull());
    f->control<VbTextBox>("txtType")->setText(QStringLiteral("X1"));
    click(f, "cmdOK");
    EXPECT_TRUE(dataFile().endsWith("\tX1\t(NONE)\t\t\t0\r\n"));
}

TEST_F(IcWindow, DatasheetAsksBeforeReplacingAndEscapes)
{
    FixedClock clock;
    ScriptedSaveDialog save;
    ic::Form1* f = startWith(kStartLines);
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("NE555"));
    // The text is changed in the box and never stored: the datasheet takes what is shown, not what
    // the file holds.
    f->control<VbMultiLineBox>("txtNote")->setPlainText(QStringLiteral("a < b & c"));
    const QString target = path(QStringLiteral("out.htm"));
    writeFile(QStringLiteral("out.htm"), "old");
    save.choose(target);
    save.choose(target);
    // No to replacing asks for a file name again, with the refused path already filled in; Yes to
    // the second question writes the file. That makes two dialogs and two questions, answered in
    // this order.
    boxes.answer(vbNo);
    boxes.answer(vbYes);
    choose(f, "M1Datasheet");
    ASSERT_EQ(save.requests().size(), 2);
    EXPECT_EQ(save.requests()[0].fileName, QStringLiteral("NE555"));
    EXPECT_EQ(save.requests()[0].filter, QStringLiteral("HTML-File (htm) |*.htm|"));
    EXPECT_EQ(save.requests()[1].fileName, target);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Replace file"));
    EXPECT_EQ(boxes.shown()[0].defaultButton, vbNo);
    const QByteArray html = readFile(QStringLiteral("out.htm"));
    EXPECT_TRUE(html.contains("a &lt; b &amp; c<br>\r\n"));
    EXPECT_TRUE(html.contains("file://"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("temp.txt"))));

    // A write that fails is told.
    save.choose(path(QStringLiteral("missing/dir/x.htm")));
    boxes.answer(vbOK);
    choose(f, "M1Datasheet");
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("File error"));
}

TEST_F(IcWindow, PrintsTheTickedPartsAndReportsFailure)
{
    RecordingPrinter printer;
    ScriptedPrintDialog dialog;
    ic::Form1* f = startWith(kStartLines);
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("NE555"));
    choose(f, "M1Print");
    ic::FormPrint* p = f->printWindow();
    ASSERT_NE(p, nullptr);
    auto* print = p->control<VbCommandButton>("cmdPrint");
    auto* picture = p->control<VbCheckBox>("chkPic");
    auto* note = p->control<VbCheckBox>("chkNote");
    EXPECT_FALSE(f->isEnabled());
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Printing options"));
    EXPECT_EQ(note->text(), QStringLiteral("Description"));
    picture->setValue(0);
    note->setValue(0);
    p->control<VbCheckBox>("chkPin")->setValue(0);
    // The quantity is an addition to the other parts. With picture, note and pins all unticked,
    // the print dialog does not even come up.
    print->click();   // the quantity alone prints nothing
    EXPECT_EQ(dialog.timesShown(), 0);
    picture->setValue(1);
    dialog.cancel();
    print->click();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_TRUE(printer.documents().isEmpty());
    choose(f, "M1Print");
    // The same window comes back for the second printout, and the ticks are as the user left them.
    ASSERT_EQ(f->printWindow(), p);
    EXPECT_FALSE(note->value());
    dialog.accept();
    print->click();
    ASSERT_EQ(printer.documents().size(), 1);
    EXPECT_TRUE(printer.documents()[0].ended);
    ASSERT_EQ(printer.documents()[0].pages[0].pictures.size(), 1);
    EXPECT_LE(printer.documents()[0].pages[0].pictures[0].height, ic::kPictureMaxHeightTwips);
    QStringList texts = printer.texts();
    // Empty texts are taken out so that the comparison holds the visible lines alone. Only the
    // picture is ticked, so neither note nor pins may appear among them.
    texts.removeAll(QString());
    EXPECT_EQ(texts, (QStringList{QStringLiteral("          NE555"), QStringLiteral("Quantity: 12"),
                                  QStringLiteral("Lumora")}));

    choose(f, "M1Print");
    dialog.accept();
    // The failure is switched on only now, since the printout above had to succeed. After the
    // message the main window must be usable again.
    printer.setFailing(true);
    boxes.answer(vbOK);
    f->printWindow()->control<VbCommandButton>("cmdPrint")->click();
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("Print error"));
    EXPECT_TRUE(f->isEnabled());
}

TEST_F(IcWindow, GateAboutHelpAndDocuments)
{
    RecordingShell shell;
    writePicture(QStringLiteral("Case/Gate/AND.bmp"), 100, 80);
    writePicture(QStringLiteral("Case/Gate/NAND.bmp"), 90, 60);
    ic::Form1* f = startWith(kStartLines, "DE\r\n");
    ASSERT_NE(f, nullptr);
    f->control<QAction>("M4GateAND")->trigger();
    ic::FormGate* g = f->gateWindow();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("AND-Gatter  "));
    // The window is as wide as the picture and 20 higher: 100 by 80 gives 100 by 100.
    EXPECT_EQ(g->size(), QSize(100, 80 + 20));
    EXPECT_EQ(g->control<VbPicture>("Image1")->picture().size(), QSize(100, 80));
    const QPoint where = g->pos();
    f->control<QAction>("M4GateNAND")->trigger();
    EXPECT_EQ(f->gateWindow(), g);
    EXPECT_EQ(g->pos(), where);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("NAND-Gatter  "));

    choose(f, "M4About");
    ic::FormAbout* a = f->aboutBox();
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(f->isEnabled());
    EXPECT_FALSE(g->isEnabled());
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Über [Lumora]"));
    EXPECT_EQ(a->control<platform::VbLabel>("Label4")->caption(), QStringLiteral("Bauteile: 4"));
    // A window that the about box disabled is closed while the box is still open. OK must then
    // enable the main window without reaching for the one that is gone.
    g->Unload();
    a->control<platform::VbCommandButton>("cmdOK")->click();
    EXPECT_TRUE(f->isEnabled());

    f->control<QAction>("M3LangNL")->trigger();
    choose(f, "M4Help");
    choose(f, "M4Note");
    // The sheet must exist before the record is shown, since showing is what fills the file list.
    writeFile(QStringLiteral("Sheets/NE555.txt"), "x");
    show(f, QStringLiteral("NE555"));
    doubleClickRow(f->control<VbFileListBox>("FileInfo"), 0);
    EXPECT_EQ(shell.opened(), (QStringList{path(QStringLiteral("ICHlpNL.pdf")), path(QStringLiteral("Note.pdf")),
                                           path(QStringLiteral("Sheets/NE555.txt"))}));
    EXPECT_TRUE(shell.started().isEmpty());
}

TEST_F(IcWindow, InformationFolderIsOpenedOrReportedMissing)
{
    RecordingShell shell;
    ic::Form1* f = startWith(kStartLines);
    ASSERT_NE(f, nullptr);
    choose(f, "M3InfoFolder");
    EXPECT_EQ(shell.opened(), QStringList{path(QStringLiteral("Sheets"))});
    EXPECT_TRUE(boxes.shown().isEmpty());

    ASSERT_TRUE(QDir(path(QStringLiteral("Sheets"))).removeRecursively());
    const struct {
        QAction* lang;
        const char* title;
        const char* leadIn;
    } cases[] = {{f->control<QAction>("M3LangDE"), "Verzeichnis nicht gefunden", "Das Verzeichnis "},
                 {f->control<QAction>("M3LangFR"), "Répertoire introuvable", "Impossible de trouver le répertoire "},
                 {f->control<QAction>("M3LangNL"), "Directory niet gevonden", "De directory "},
                 {f->control<QAction>("M3LangUK"), "Directory not found", "Cannot find directory "}};
    for (const auto& c : cases) {
        c.lang->trigger();
        boxes.answer(vbOK);
        choose(f, "M3InfoFolder");
        ASSERT_FALSE(boxes.shown().isEmpty());
        EXPECT_EQ(boxes.shown().last().title, QString::fromUtf8(c.title));
        EXPECT_TRUE(boxes.shown().last().text.startsWith(QString::fromUtf8(c.leadIn) + path(QStringLiteral("Sheets"))))
            << boxes.shown().last().text.toStdString();
    }
    // One message for each language, and no further folder opened: the one entry in opened() is
    // from before the folder was removed.
    EXPECT_EQ(boxes.shown().size(), 4);
    EXPECT_EQ(shell.opened().size(), 1);
}

// The about box takes the keyboard (Enter presses OK) and its texts stand clear of the
// picture's traces in every language.
TEST_F(IcWindow, AboutBoxTakesTheKeyboardAndItsTextsStandClear)
{
    ic::Form1* f = startWith(kStartLines);
    ASSERT_NE(f, nullptr);
    for (QAction* lang : {f->control<QAction>("M3LangDE"), f->control<QAction>("M3LangFR"), f->control<QAction>("M3LangNL"), f->control<QAction>("M3LangUK")}) {
        lang->trigger();
        choose(f, "M4About");
        ic::FormAbout* a = f->aboutBox();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(testsupport::labelsOverDrawing(a, appframe::aboutBackground()), QStringList());
        testsupport::pressEnterInOpenedWindow(a, f);
        EXPECT_EQ(f->aboutBox(), nullptr);
        EXPECT_TRUE(f->isEnabled());
        // An object marked for later deletion goes only when the event loop handles that event,
        // and no loop runs here. Sending it by hand removes the closed box before the next
        // language opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(IcWindow, RendersTheMainWindowWithARecord)
{
    QFile bundled(QStringLiteral(LUMORA_FIXTURES_DIR "/../data/Dat/IC.zdt"));
    ASSERT_TRUE(bundled.open(QIODevice::ReadOnly));
    // The drawings the build made, where there are any; the test's own otherwise.
    const QString built = QStringLiteral(LUMORA_TEST_OUTPUT_DIR "/../Lumora/Case/DIP8.bmp");
    const QByteArray data = bundled.readAll();
    install(QByteArray("UK\r\n"), data);
    if (QFile::exists(built)) {
        // QFile::copy does not overwrite, so the test's own drawing has to be removed before the
        // built one can take its place.
        QFile::remove(path(QStringLiteral("Case/DIP8.bmp")));
        QFile::copy(built, path(QStringLiteral("Case/DIP8.bmp")));
    }
    ic::Form1* f = start();
    ASSERT_NE(f, nullptr);
    EXPECT_GE(f->records()->count(), 250);
    f->control<VbTextBox>("txtSuch")->setText(QStringLiteral("NE555"));
    EXPECT_EQ(f->control<VbLabel>("lblType")->caption(), QStringLiteral("NE555"));
    const QImage shot = f->grab().toImage();
    // The picture is saved for a person to look at. The test checks that it can be written, not
    // what it shows.
    EXPECT_TRUE(shot.save(testsupport::outputDir() + QStringLiteral("/ic_main_window.png")));
}

} // namespace

/*
 * Drives the editing side of the main window: changing, adding and deleting records and storing a
 * stock quantity, checked against the record list and the exact bytes of the data file. A test
 * builds the file from whole record lines, starts the window, shows a record by a click and then
 * works the menu actions and buttons. A store puts the change into the list and rewrites the whole
 * file, so the tests with a failing rewrite find the new value in the list and the old bytes on
 * disk. Answers for message boxes must be queued before the action that opens them.
 */
#include "dbfixture.h"
#include "support/testsupport.h"

#include "dbcore/formwait.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTest>
#include <functional>
#include <map>

using dbcore::Form1;

namespace {

// A record line holds twelve fields parted by TABs: key, type, polarity, Darlington, U, I, P,
// gain, picture, case, equivalent types and quantity. The leading TAB means an empty key. Each
// constant ends with CR LF, so a sum of constants is a complete data file that can be compared
// byte for byte.
const QByteArray kBC547B("\tBC547B\tnpn\tNo\t45\t0,1\t0,5\t200-450\tt01\tTO92\tBC107B,BC237B\t0\r\n");
// The quantity 3 at the end matters to the stock case of the write failures, which expects 4 after
// one step up.
const QByteArray kBD139("\tBD139\tnpn\tNo\t80\t1,5\t12,5\t40-250\tt05\tTO126\tBD135\t3\r\n");
// This type sorts before the other two, yet the tests install it last, so a sorted list can be
// told from the file's own order.
const QByteArray k2N3055("\t2N3055\tnpn\tNo\t60\t15\t115\t20-70\tt07\tTO3\tBDY20\t0\r\n");

// Shared ground of the editing tests: the temporary installation comes from DbProgramFixture, and
// the helpers here check the two states the window switches between, display mode and edit mode.
class Editing : public DbProgramFixture {
protected:
    // The failed expectation does not stop the test, so callers still assert that the pointer is
    // not null before they use it. Message boxes shown during start-up need their answers queued
    // before this call.
    Form1* startWith(const QByteArray& data, const QByteArray& lang = QByteArray("DE\r\n"))
    {
        install(lang, data);
        Form1* f = start();
        EXPECT_NE(f, nullptr);
        return f;
    }

    // Works through a mouse click on the list, so it needs display mode: in edit mode the list is
    // disabled and the click would select nothing.
    static void showRecord(Form1* f, int row)
    {
        clickRecord(f, row);
    }

    // Sends single key presses, so the box's key filter sees each character; setText, used in
    // other tests, skips that path. Selecting first makes the first accepted key replace the old
    // text, which then does not count against a length limit.
    static void retype(platform::VbTextBox* box, const QString& keys)
    {
        box->selectAll();
        QTest::keyClicks(box, keys);
    }

    // Reads the disk again on each call, so it has to be called after the store whose result is
    // wanted.
    QByteArray dataFile() const { return readFile(dataFileName()); }

    // Display mode with an empty detail area and every part of the window usable again.
    static void expectDisplayModeEmpty(Form1* f)
    {
        // The empty caption stands for "no record shown". A caller that wants to go on with a
        // record has to click it again after a store or a cancel.
        EXPECT_TRUE(f->control<platform::VbFrame>("Frame1")->caption().isEmpty());
        EXPECT_TRUE(f->control<platform::VbTextBox>("txtU")->isReadOnly());
        EXPECT_TRUE(f->control<platform::VbTextBox>("txtMenge")->isReadOnly());
        EXPECT_TRUE(f->control<platform::VbComboBox>("cboDar")->locked());
        // Polarity has two faces: a read-only text in display mode and two option buttons in edit
        // mode, and only one of them may be visible. isVisibleTo(f) asks whether a control would
        // be visible if f were, so the answer does not depend on the main window being on screen.
        EXPECT_TRUE(f->control<platform::VbTextBox>("txtPol")->isVisibleTo(f));
        EXPECT_FALSE(f->control<platform::VbOptionButton>("optNPN1")->isVisibleTo(f));
        EXPECT_FALSE(f->control<platform::VbCommandButton>("cmdOK")->isVisibleTo(f));
        EXPECT_FALSE(f->control<platform::VbCommandButton>("cmdOKNew")->isVisibleTo(f));
        EXPECT_FALSE(f->control<platform::VbCommandButton>("cmdCancel")->isVisibleTo(f));
        EXPECT_FALSE(f->control<platform::VbTextBox>("txtType")->isVisibleTo(f));
        EXPECT_FALSE(f->control<platform::VbCommandButton>("cmdAbb")->isVisibleTo(f));
        EXPECT_TRUE(f->isEnabled());
        EXPECT_TRUE(f->control<platform::VbListView>("ListView1")->isEnabled());
        EXPECT_TRUE(f->control<platform::VbFrame>("Frame2")->isEnabled());
        EXPECT_TRUE(f->control<platform::VbFrame>("Frame3")->isEnabled());
        EXPECT_TRUE(f->control<platform::VbCommandButton>("cmdSafe")->isEnabled());
        // The menus are checked through their menu actions, the entries in the menu bar, which are
        // what edit mode disables.
        for (QMenu* m : {f->control<menukit::VbMenu>("Menü1"), f->control<menukit::VbMenu>("Menü2"), f->control<menukit::VbMenu>("Menü3"), f->control<menukit::VbMenu>("Menü4")})
            EXPECT_TRUE(m->menuAction()->isEnabled());
        EXPECT_EQ(f->control<platform::VbTextBox>("txtU")->palette().color(QPalette::Base), platform::vbColor(platform::kInfoBackground));
    }

    // Covers what changing a record and entering a new one have in common. Which OK button is
    // visible, and whether the type box is, differs between the two, so callers check that
    // themselves.
    static void expectEditMode(Form1* f)
    {
        EXPECT_FALSE(f->control<platform::VbTextBox>("txtU")->isReadOnly());
        EXPECT_FALSE(f->control<platform::VbTextBox>("txtRep")->isReadOnly());
        EXPECT_FALSE(f->control<platform::VbComboBox>("cboCase2")->locked());
        EXPECT_FALSE(f->control<platform::VbTextBox>("txtPol")->isVisibleTo(f));
        EXPECT_TRUE(f->control<platform::VbOptionButton>("optNPN1")->isVisibleTo(f) && f->control<platform::VbOptionButton>("optNPN1")->isEnabled());
        EXPECT_TRUE(f->control<platform::VbCommandButton>("cmdCancel")->isVisibleTo(f));
        EXPECT_TRUE(f->control<platform::VbCommandButton>("cmdAbb")->isVisibleTo(f));
        // List, both frames, stock button and menus are locked together, so no other record can be
        // selected and no second command started while the boxes hold unsaved input.
        EXPECT_FALSE(f->control<platform::VbListView>("ListView1")->isEnabled());
        EXPECT_FALSE(f->control<platform::VbFrame>("Frame2")->isEnabled());
        EXPECT_FALSE(f->control<platform::VbFrame>("Frame3")->isEnabled());
        EXPECT_FALSE(f->control<platform::VbCommandButton>("cmdSafe")->isEnabled());
        for (QMenu* m : {f->control<menukit::VbMenu>("Menü1"), f->control<menukit::VbMenu>("Menü2"), f->control<menukit::VbMenu>("Menü3"), f->control<menukit::VbMenu>("Menü4")})
            EXPECT_FALSE(m->menuAction()->isEnabled());
        // The box colour tells the user the mode: this light cyan while editing, the info
        // background in display mode.
        EXPECT_EQ(f->control<platform::VbTextBox>("txtU")->palette().color(QPalette::Base), QColor(192, 255, 255));
    }
};

// Follows one record through a complete edit. Typing 1x0.0 leaves 100, 2.5a leaves 2,5 and the
// blank in ",BD 137" is dropped, so the stored line reads pnp, Yes, 100, 2,5, then the untouched
// 12,5, 40-250 and t05, an empty case, BD135,BD137 and 12.
TEST_F(Editing, EditThenOkStoresTheBoxesAndRewritesTheFile)
{
    Form1* f = startWith(kBC547B + kBD139 + k2N3055);
    ASSERT_NE(f, nullptr);
    showRecord(f, 1);
    f->control<QAction>("M2Edit")->trigger();
    expectEditMode(f);
    EXPECT_TRUE(f->control<platform::VbCommandButton>("cmdOK")->isVisibleTo(f));
    EXPECT_FALSE(f->control<platform::VbTextBox>("txtType")->isVisibleTo(f));
    EXPECT_EQ(f->control<platform::VbFrame>("Frame1")->caption(), QStringLiteral("BD139"));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboDar")->text(), QStringLiteral("No"));

    retype(f->control<platform::VbTextBox>("txtU"), QStringLiteral("1x0.0"));          // only digits pass
    retype(f->control<platform::VbTextBox>("txtI"), QStringLiteral("2.5a"));           // "." becomes ","
    QTest::mouseClick(f->control<platform::VbOptionButton>("optPNP1"), Qt::LeftButton);
    f->control<platform::VbComboBox>("cboDar")->setListIndex(0);                        // "Yes"
    f->control<platform::VbComboBox>("cboCase2")->setListIndex(0);                      // "NONE" stores an empty case
    // Puts the cursor behind the old text without selecting it, so the typed keys are appended and
    // BD135 survives.
    f->control<platform::VbTextBox>("txtRep")->end(false);
    QTest::keyClicks(f->control<platform::VbTextBox>("txtRep"), QStringLiteral(",BD 137"));
    retype(f->control<platform::VbTextBox>("txtMenge"), QStringLiteral("12"));
    f->control<platform::VbCommandButton>("cmdOK")->click();

    // The neighbours must come back byte for byte and in their old places: a changed record does
    // not sort the list, or 2N3055 would now stand first.
    EXPECT_EQ(dataFile(), kBC547B + QByteArray("\tBD139\tpnp\tYes\t100\t2,5\t12,5\t40-250\tt05\t\tBD135,BD137\t12\r\n") + k2N3055);
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->subItem(1, f->col(QStringLiteral("U"))), QStringLiteral("100"));
    expectDisplayModeEmpty(f);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(Editing, OkStoresWhatTheControlsShow)
{
    // A list-backed field (polarity, Darlington, case) whose control was not changed keeps
    // its stored text, even one the control cannot show; the other fields are written as
    // the boxes show them.
    Form1* f = startWith(QByteArray("K1\tODD\tPNP\tMaybe\t1\t2\t3\t4\t\tto92\tX\t\r\n"
                                    "\tDARL\tnpn\tYes\t1\t2\t3\t4\tt01\tTO92\tX\t7\r\n"));
    ASSERT_NE(f, nullptr);
    showRecord(f, 0);
    // The control shows a lower-case text that is not what the record holds. The file check below
    // proves that this display text is not written back over the stored PNP.
    EXPECT_EQ(f->control<platform::VbTextBox>("txtPol")->text(), QStringLiteral("pnp"));
    f->control<QAction>("M2Edit")->trigger();
    f->control<platform::VbCommandButton>("cmdOK")->click();
    showRecord(f, 1);
    f->control<QAction>("M2Edit")->trigger();
    f->control<platform::VbCommandButton>("cmdOK")->click();
    // Two empty fields of the first record are filled in by the store: the picture becomes Abb00
    // and the quantity 0. Key, PNP, Maybe and to92 come back as they were, and the second record,
    // which had nothing empty but its key, is unchanged.
    EXPECT_EQ(dataFile(), QByteArray("K1\tODD\tPNP\tMaybe\t1\t2\t3\t4\tAbb00\tto92\tX\t0\r\n"
                                     "\tDARL\tnpn\tYes\t1\t2\t3\t4\tt01\tTO92\tX\t7\r\n"));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(Editing, EditStoreWritesAListBackedFieldOnlyWhenItsControlChanged)
{
    // A lower-case case name matches no entry of the list: stored unchanged it stays,
    // chosen anew it is replaced; the polarity option follows the same rule.
    Form1* f = startWith(QByteArray("\tA\tnpn\tNo\t1\t2\t3\t4\tt01\tto92\tX\t5\r\n"
                                    "\tB\tNPN\tNo\t1\t2\t3\t4\tt01\tto92\tX\t5\r\n"));
    ASSERT_NE(f, nullptr);
    showRecord(f, 0);
    // The list holds TO92 but not to92, so no entry is selected. A store that simply took the
    // control's choice would have no case name to write here.
    EXPECT_EQ(f->control<platform::VbComboBox>("cboCase2")->ListIndex(), -1);
    f->control<QAction>("M2Edit")->trigger();
    f->control<platform::VbCommandButton>("cmdOK")->click();
    EXPECT_TRUE(dataFile().startsWith("\tA\tnpn\tNo\t1\t2\t3\t4\tt01\tto92\tX\t5\r\n"));

    showRecord(f, 0);
    f->control<QAction>("M2Edit")->trigger();
    // The entry is looked up by its text, so the test does not depend on where TO18 stands in the
    // list.
    f->control<platform::VbComboBox>("cboCase2")->setListIndex(f->control<platform::VbComboBox>("cboCase2")->findText(QStringLiteral("TO18")));
    f->control<platform::VbOptionButton>("optPNP1")->setValue(true);
    f->control<platform::VbCommandButton>("cmdOK")->click();
    EXPECT_TRUE(dataFile().startsWith("\tA\tpnp\tNo\t1\t2\t3\t4\tt01\tTO18\tX\t5\r\n"));

    // "NPN" shows as pnp; choosing npn writes it, a stock store keeps it as it is.
    showRecord(f, 1);
    // Only the exact text npn selects the npn option. The button therefore disagrees with the
    // stored NPN before anything is changed.
    EXPECT_TRUE(f->control<platform::VbOptionButton>("optPNP1")->isChecked());
    // Stores through the stock button, which writes the quantity alone, so the wrongly matching
    // option button has no influence on the polarity in the file.
    f->control<platform::VbCommandButton>("cmdSafe")->click();
    EXPECT_TRUE(dataFile().endsWith("\tB\tNPN\tNo\t1\t2\t3\t4\tt01\tto92\tX\t5\r\n"));
    showRecord(f, 1);
    f->control<QAction>("M2Edit")->trigger();
    // Now the option really changes from pnp to npn, and that change makes the store replace the
    // stored NPN.
    f->control<platform::VbOptionButton>("optNPN1")->setValue(true);
    f->control<platform::VbCommandButton>("cmdOK")->click();
    EXPECT_TRUE(dataFile().endsWith("\tB\tnpn\tNo\t1\t2\t3\t4\tt01\tto92\tX\t5\r\n"));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// Uses one quantity above the arrows' top value of 9999 and one that is no whole number. Neither
// may be pulled into the range or rounded, on screen or in the file.
TEST_F(Editing, StockArrowsLeaveAQuantityOutsideTheirRangeAlone)
{
    Form1* f = startWith(QByteArray("\tA\tnpn\tNo\t1\t1\t1\t1\tt01\tTO92\t\t12000\r\n"
                                    "\tB\tnpn\tNo\t1\t1\t1\t1\tt01\tTO92\t\t2,5\r\n"));
    ASSERT_NE(f, nullptr);
    platform::VbScrollBar* bar = f->control<platform::VbScrollBar>("VScroll1");
    for (int row : {0, 1}) {
        showRecord(f, row);
        const QString shown = f->control<platform::VbTextBox>("txtMenge")->text();
        // One step up and two down would leave the quantity one lower if the arrows acted on it,
        // so the steps cannot cancel each other out and hide a change.
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(f->control<platform::VbTextBox>("txtMenge")->text(), shown);
        // The store is pressed although nothing changed, to show that a quantity the arrows cannot
        // handle still passes through a rewrite as written. It also empties the detail area, hence
        // the click at the top of each round.
        f->control<platform::VbCommandButton>("cmdSafe")->click();
    }
    EXPECT_EQ(dataFile(), QByteArray("\tA\tnpn\tNo\t1\t1\t1\t1\tt01\tTO92\t\t12000\r\n"
                                     "\tB\tnpn\tNo\t1\t1\t1\t1\tt01\tTO92\t\t2,5\r\n"));
}

TEST_F(Editing, NewRecordGoesToItsSortedPlaceWithAnEmptyKey)
{
    Form1* f = startWith(kBC547B + kBD139 + k2N3055);
    ASSERT_NE(f, nullptr);
    // Showing a record first sets the polarity to npn. The new record takes this over, because
    // entering a new one clears the other boxes but not the polarity.
    showRecord(f, 0);
    f->control<QAction>("M1New")->trigger();
    expectEditMode(f);
    EXPECT_TRUE(f->control<platform::VbFrame>("Frame1")->caption().isEmpty());
    EXPECT_TRUE(f->control<platform::VbTextBox>("txtU")->text().isEmpty());
    EXPECT_TRUE(f->control<platform::VbTextBox>("txtType")->isVisibleTo(f));
    EXPECT_TRUE(f->control<platform::VbLabel>("Label2")->isVisibleTo(f));
    EXPECT_TRUE(f->control<platform::VbCommandButton>("cmdOKNew")->isVisibleTo(f));
    EXPECT_FALSE(f->control<platform::VbCommandButton>("cmdOK")->isVisibleTo(f));
    // The OK button waits for a type: it is disabled while the type box is empty and enabled once
    // something was typed into it, as checked below.
    EXPECT_FALSE(f->control<platform::VbCommandButton>("cmdOKNew")->isEnabled());
    EXPECT_EQ(f->control<platform::VbComboBox>("cboDar")->text(), QStringLiteral("No"));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboCase2")->ListIndex(), -1);
    // A new record begins with the placeholder name, and its picture must load, which works
    // because install() put Abb00.bmp into the folder.
    EXPECT_EQ(f->control<platform::VbLabel>("lblAbb")->caption(), QStringLiteral("Abb00"));
    EXPECT_FALSE(f->control<platform::VbPicture>("Picture1")->picture().isNull());
    EXPECT_TRUE(f->control<platform::VbTextBox>("txtMenge")->text().isEmpty());

    // Blank and bar are dropped by the type filter; the hyphen and the lower case stay.
    QTest::keyClicks(f->control<platform::VbTextBox>("txtType"), QStringLiteral("bc 337|-40"));
    EXPECT_EQ(f->control<platform::VbTextBox>("txtType")->text(), QStringLiteral("bc337-40"));
    EXPECT_TRUE(f->control<platform::VbCommandButton>("cmdOKNew")->isEnabled());
    QTest::keyClicks(f->control<platform::VbTextBox>("txtU"), QStringLiteral("45"));
    QTest::keyClicks(f->control<platform::VbTextBox>("txtP"), QStringLiteral("0.625"));
    f->control<platform::VbComboBox>("cboCase2")->setListIndex(f->control<platform::VbComboBox>("cboCase2")->findText(QStringLiteral("TO92")));
    f->control<platform::VbCommandButton>("cmdOKNew")->click();

    // The polarity stays as the last shown record set it; sorting puts the whole list in type order.
    EXPECT_EQ(dataFile(), k2N3055 + QByteArray("\tbc337-40\tnpn\tNo\t45\t\t0,625\t\tAbb00\tTO92\t\t0\r\n") + kBC547B + kBD139);
    // Row 1 is the new record after sorting. It gets no generated key, so its line begins with a
    // TAB like those of the other records.
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->key(1), QString());
    expectDisplayModeEmpty(f);
    EXPECT_TRUE(boxes.shown().isEmpty());

    // A type that exists already is added beside it, before the records of that type
    // whatever their letter case, as sorting after the add puts it.
    f->control<QAction>("M1New")->trigger();
    QTest::keyClicks(f->control<platform::VbTextBox>("txtType"), QStringLiteral("BD139"));
    f->control<platform::VbCommandButton>("cmdOKNew")->click();
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->count(), 5);
    // The TABs on both sides limit the count to the type field, so a type named among equivalents
    // would not be counted.
    EXPECT_EQ(dataFile().count("\tBD139\t"), 2);
    f->control<QAction>("M1New")->trigger();
    QTest::keyClicks(f->control<platform::VbTextBox>("txtType"), QStringLiteral("bd139"));
    f->control<platform::VbCommandButton>("cmdOKNew")->click();
    // The newest record stands first among equals: bd139, then the BD139 added before it, then the
    // original. The two added records hold only type, polarity, Darlington, placeholder picture
    // and quantity.
    EXPECT_EQ(dataFile(), k2N3055 + QByteArray("\tbc337-40\tnpn\tNo\t45\t\t0,625\t\tAbb00\tTO92\t\t0\r\n") + kBC547B
                              + "\tbd139\tnpn\tNo\t\t\t\t\tAbb00\t\t\t0\r\n"
                              + "\tBD139\tnpn\tNo\t\t\t\t\tAbb00\t\t\t0\r\n" + kBD139);
}

// Cancels both kinds of editing, a changed record and a new one. Neither may reach the list or the
// file, and the window has to be usable again afterwards.
TEST_F(Editing, CancelStoresNothingAndEmptiesTheDetailArea)
{
    Form1* f = startWith(kBC547B + kBD139 + k2N3055);
    ASSERT_NE(f, nullptr);
    showRecord(f, 1);
    f->control<QAction>("M2Edit")->trigger();
    retype(f->control<platform::VbTextBox>("txtU"), QStringLiteral("999"));
    f->control<platform::VbCommandButton>("cmdCancel")->click();
    expectDisplayModeEmpty(f);
    EXPECT_EQ(dataFile(), kBC547B + kBD139 + k2N3055);
    auto* records = f->control<platform::VbListView>("ListView1")->records();
    // Cancel switches sorting on: the list is in type order, the file as it was.
    EXPECT_EQ(records->text(0), QStringLiteral("2N3055"));
    // BD139 was in row 1 and is in row 2 after the sort; its voltage is still 80, not the 999 that
    // was typed. Row numbers from before a cancel must not be used again after it.
    EXPECT_EQ(records->subItem(2, f->col(QStringLiteral("U"))), QStringLiteral("80"));

    f->control<QAction>("M1New")->trigger();
    QTest::keyClicks(f->control<platform::VbTextBox>("txtType"), QStringLiteral("NEW1"));
    f->control<platform::VbCommandButton>("cmdCancel")->click();
    expectDisplayModeEmpty(f);
    EXPECT_EQ(records->count(), 3);
    EXPECT_EQ(dataFile(), kBC547B + kBD139 + k2N3055);
}

// A paste into an edit box is taken whole when every character could be typed there, and
// otherwise refused with a beep: a number field never stores text that is not a number, a
// TAB or line break never reaches the data file, and no character is stored that the
// file's code page cannot hold.
TEST_F(Editing, PastedTextIsTakenWholeOrRefused)
{
    Form1* f = startWith(kBC547B + kBD139);
    ASSERT_NE(f, nullptr);
    showRecord(f, 0);
    f->control<QAction>("M2Edit")->trigger();
    // Counts the beeps of refused input. It must exist before the first paste, or that refusal
    // would be missing from the count.
    platform::CountedRefusals beeps;
    // Pastes as a user does, through the clipboard and the paste shortcut, with the old text
    // selected so that an accepted paste replaces it. A failed assertion in here leaves only the
    // lambda, not the test.
    const auto paste = [f](const char* name, const QString& clip) {
        auto* box = f->findChild<platform::VbTextBox*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        QApplication::clipboard()->setText(clip);
        box->selectAll();
        QTest::keySequence(box, QKeySequence::Paste);
    };
    // Typed key by key this text would leave 125; pasted, it is refused whole, since a part of it
    // would be a different number.
    paste("txtU", QStringLiteral("12ab,5"));
    paste("txtI", QStringLiteral("1e-3"));
    // An accepted TAB would shift the fields behind it in the record line, and a line break would
    // split the record in two.
    paste("txtRep", QStringLiteral("A\tB\r\nC"));
    // The omega has no place in Windows-1252, the code page of the data file. The type box is
    // hidden while an existing record is edited, but the keys are sent to it directly and the
    // refusal is still counted.
    paste("txtType", QString::fromUtf8("BC547 Ω"));
    EXPECT_EQ(beeps.count(), 4);
    paste("txtU", QStringLiteral("50"));
    // The decimal point is turned into a comma as when typing, which is not a refusal: the count
    // stays at 4 and the file gets 0,2.
    paste("txtI", QStringLiteral("0.2"));
    paste("txtRep", QStringLiteral("BC107B,BC237B,BC547C"));
    EXPECT_EQ(beeps.count(), 4);
    f->control<platform::VbCommandButton>("cmdOK")->click();
    EXPECT_EQ(dataFile(), QByteArray("\tBC547B\tnpn\tNo\t50\t0,2\t0,5\t200-450\tt01\tTO92\tBC107B,BC237B,BC547C\t0\r\n")
                              + kBD139);
}

TEST_F(Editing, DeleteAsksAndRemovesOnlyOnYes)
{
    Form1* f = startWith(kBC547B + kBD139 + k2N3055);
    ASSERT_NE(f, nullptr);
    showRecord(f, 1);
    // With No the command has to leave the shown record, the list and the file alone; the same
    // command is then repeated with Yes on the record still shown.
    boxes.answer(platform::vbNo);
    f->control<QAction>("M2Del")->trigger();
    ASSERT_EQ(boxes.shown().size(), 1);
    const platform::ShownMessageBox& q = boxes.shown().front();
    EXPECT_EQ(q.title, QStringLiteral("Löschen"));
    EXPECT_EQ(q.text, QStringLiteral("Ein gelöschtes Bauteil kann nicht wieder hergestellt werden.\n\nSoll \"BD139\" wirklich gelöscht werden ?"));
    EXPECT_EQ(q.icon, platform::MsgBoxIcon::Question);
    EXPECT_EQ(q.buttons, platform::MsgBoxButtons::YesNo);
    // Yes is the default here, unlike the question about replacing a datasheet file, where it is
    // No.
    EXPECT_EQ(q.defaultButton, platform::vbYes);
    EXPECT_EQ(f->control<platform::VbFrame>("Frame1")->caption(), QStringLiteral("BD139"));
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->count(), 3);
    EXPECT_EQ(dataFile(), kBC547B + kBD139 + k2N3055);

    // Puts the type into the hit list by hand, as if a search had found it, to check below that
    // deleting a record does not touch that list.
    f->control<platform::VbListBox>("List1")->AddItem(QStringLiteral("BD139"));
    boxes.answer(platform::vbYes);
    f->control<QAction>("M2Del")->trigger();
    EXPECT_EQ(dataFile(), kBC547B + k2N3055);
    EXPECT_TRUE(f->control<platform::VbFrame>("Frame1")->caption().isEmpty());
    EXPECT_TRUE(f->control<platform::VbLabel>("lblIndex")->caption().isEmpty());
    EXPECT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 1);   // the hit list keeps the deleted type

    // Without a shown record there is nothing to delete.
    f->control<QAction>("M2Del")->trigger();
    EXPECT_EQ(boxes.shown().size(), 2);

    // Row 0 twice is intended: after the first deletion the remaining record moves up into row 0.
    for (int row : {0, 0}) {
        showRecord(f, row);
        boxes.answer(platform::vbYes);
        f->control<QAction>("M2Del")->trigger();
    }
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->count(), 0);
    EXPECT_TRUE(dataFile().isEmpty());
    // Deleting the last record leaves an empty data file in place; the file itself must not
    // disappear.
    EXPECT_TRUE(QFile::exists(path(dataFileName())));
    EXPECT_TRUE(boxes.unscripted().isEmpty());
}

// One language's expected texts. The strings are UTF-8 and go through QString::fromUtf8 before
// comparison, and the delete texts already contain the type BD139, so the test has to delete that
// record.
struct LangMessages {
    const char* name;
    // The content of Lang.lng, including its line end, not just the language code.
    QByteArray lang;
    const char* missingTitle;
    const char* missingText;
    const char* deleteTitle;
    const char* deleteText;
};

// Adds the parameter to the editing helpers: the fixture part comes from Editing, GetParam() from
// the second base.
class EditingMessages : public Editing, public ::testing::WithParamInterface<LangMessages> {};

// The test program with the OK of a new record enabled from the start, so that a new record
// without a type reaches the store.
const dbprofile::DbProfile& okAlwaysEnabledProfile()
{
    // Static because useProfile() keeps only the address: the profile has to outlive the call and
    // the window built from it. The copy leaves the shared test profile unchanged for the other
    // tests.
    static const dbprofile::DbProfile profile = [] {
        dbprofile::DbProfile p = testProfile();
        p.newRecordOkAlwaysEnabled = true;
        return p;
    }();
    return profile;
}

TEST_P(EditingMessages, TypeMissingAndDeleteQuestion)
{
    const LangMessages& c = GetParam();
    // Must come before startWith(), which takes the data file's name and the window's profile from
    // the fixture's current profile.
    useProfile(okAlwaysEnabledProfile());
    Form1* f = startWith(kBD139, c.lang);
    ASSERT_NE(f, nullptr);
    f->control<QAction>("M1New")->trigger();
    EXPECT_TRUE(f->control<platform::VbCommandButton>("cmdOKNew")->isEnabled());
    boxes.answer(platform::vbOK);
    // The type box is still empty. The store itself has to catch this, since the usual guard, the
    // disabled button, is switched off in this profile.
    f->control<platform::VbCommandButton>("cmdOKNew")->click();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].title, QString::fromUtf8(c.missingTitle));
    EXPECT_EQ(boxes.shown()[0].text, QString::fromUtf8(c.missingText));
    EXPECT_EQ(boxes.shown()[0].icon, platform::MsgBoxIcon::Information);
    EXPECT_EQ(boxes.shown()[0].buttons, platform::MsgBoxButtons::OKOnly);
    // Edit mode goes on; nothing was stored.
    EXPECT_TRUE(f->control<platform::VbTextBox>("txtType")->isVisibleTo(f));
    EXPECT_FALSE(f->control<platform::VbListView>("ListView1")->isEnabled());
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->count(), 1);
    EXPECT_EQ(dataFile(), kBD139);
    // Edit mode has to end first: the list is disabled in it, so the click that shows the record
    // would have no effect.
    f->control<platform::VbCommandButton>("cmdCancel")->click();

    showRecord(f, 0);
    boxes.answer(platform::vbNo);
    f->control<QAction>("M2Del")->trigger();
    // The recorder keeps the earlier box too, so the delete question is the second entry.
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[1].title, QString::fromUtf8(c.deleteTitle));
    EXPECT_EQ(boxes.shown()[1].text, QString::fromUtf8(c.deleteText));
    EXPECT_TRUE(boxes.unscripted().isEmpty());
}

// The last argument turns the language code into the test's name suffix. GoogleTest demands that
// such names be unique and made of letters, digits or underscores, so a further entry needs its
// own plain name.
INSTANTIATE_TEST_SUITE_P(
    Lang, EditingMessages,
    ::testing::Values(
        LangMessages{"DE", "DE\r\n", "Type fehlt", "Es ist keine Type des Bauteils angegeben.", "Löschen",
                     "Ein gelöschtes Bauteil kann nicht wieder hergestellt werden.\n\nSoll \"BD139\" wirklich gelöscht werden ?"},
        LangMessages{"FR", "FR\r\n", "Il manque le type", "Pas de type de composant.", "Supprimer",
                     "Il est impossible d'annuler la suppression d'un composant.\n\nFaut-il vraiment supprimer \"BD139\" ?"},
        LangMessages{"NL", "NL\r\n", "Type ontbreekt", "Het type onderdeel is niet opgegeven.", "Wissen",
                     "Het wissen van een component kan niet ongedaan worden gemaakt.\n\nMoet \"BD139\" werkelijk worden gewist ?"},
        LangMessages{"UK", "UK\r\n", "Type missing", "No component type specified.", "Delete",
                     "Deleted components cannot be restored.\n\nAre you sure you want to delete \"BD139\" ?"}),
    [](const ::testing::TestParamInfo<LangMessages>& info) { return std::string(info.param.name); });

// One typing trial: the object name of a text box, the keys sent to it and the text that must
// stand in it afterwards.
struct KeyCase {
    const char* box;
    const char* typed;
    const char* expected;
};

class EditingKeys : public Editing, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(EditingKeys, FilterOfTheDetailBox)
{
    const KeyCase& c = GetParam();
    Form1* f = startWith(kBD139);
    ASSERT_NE(f, nullptr);
    // A new record gives empty and writable boxes and the only mode in which the type box is
    // visible, so the typed keys alone decide the result.
    f->control<QAction>("M1New")->trigger();
    const std::map<std::string, platform::VbTextBox*> boxesByName = {
        {"txtU", f->control<platform::VbTextBox>("txtU")}, {"txtI", f->control<platform::VbTextBox>("txtI")},
                {"txtP", f->control<platform::VbTextBox>("txtP")}, {"txtType",
                f->control<platform::VbTextBox>("txtType")},
        {"txtRep", f->control<platform::VbTextBox>("txtRep")}, {"txtMenge", f->control<platform::VbTextBox>("txtMenge")}};
    // Throws for a name that is not in the table, so a case for another box needs an entry there
    // as well.
    platform::VbTextBox* box = boxesByName.at(c.box);
    QTest::keyClicks(box, QString::fromUtf8(c.typed));
    EXPECT_EQ(box->text(), QString::fromUtf8(c.expected));
}

// Worked cases of the filters. txtU keeps digits only and stops at six, so 12345678 becomes
// 123456. txtI and txtP turn a point into a comma, so 0.25W becomes 0,25. txtType drops blanks and
// bars and stops at twenty characters, while txtRep drops blanks but keeps the bar. txtMenge takes
// digits and removes leading zeros, so 007 becomes 7.
INSTANTIATE_TEST_SUITE_P(
    Boxes, EditingKeys,
    ::testing::Values(KeyCase{"txtU", "1a2.3-4 5", "12345"},
                      KeyCase{"txtU", "12345678", "123456"},
                      KeyCase{"txtI", "1.5,x-2", "1,5,2"},
                      KeyCase{"txtP", "0.25W", "0,25"},
                      KeyCase{"txtType", "BC 547|B", "BC547B"},
                      KeyCase{"txtType", "ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRST"},
                      KeyCase{"txtRep", "BC 107, BC|237", "BC107,BC|237"},
                      KeyCase{"txtMenge", "1a2.", "12"},
                      KeyCase{"txtMenge", "007", "7"}),
    [](const ::testing::TestParamInfo<KeyCase>& info) {
        // Several cases share a box, so the typed text goes into the name as well to keep the
        // names apart.
        return testsupport::testName({info.param.box, info.param.typed});
    });

TEST_F(Editing, StockStoreChangesOnlyTheQuantity)
{
    // Case not in the list, polarity "PNP", Darlington neither Yes nor No, a voltage
    // longer than its box, an empty picture name: all stay as they are in the file.
    const QByteArray odd("KEY9\tOdd-1\tPNP\tMaybe\t1234567\t1.5\t\t\t\tto92\tA\t5\r\n");
    // The odd record stands between two ordinary ones, so the check also shows that the rewrite
    // keeps the order and the neighbours.
    Form1* f = startWith(kBC547B + odd + kBD139);
    ASSERT_NE(f, nullptr);
    showRecord(f, 1);
    EXPECT_EQ(f->control<platform::VbTextBox>("txtMenge")->text(), QStringLiteral("5"));
    f->control<platform::VbScrollBar>("VScroll1")->triggerAction(QAbstractSlider::SliderSingleStepSub);   // the upper arrow
    EXPECT_EQ(f->control<platform::VbTextBox>("txtMenge")->text(), QStringLiteral("6"));
    f->control<platform::VbCommandButton>("cmdSafe")->click();

    // Only the 5 has become 6. The empty picture name stays empty here, whereas the OK of edit
    // mode would have written Abb00 into it.
    EXPECT_EQ(dataFile(), kBC547B + QByteArray("KEY9\tOdd-1\tPNP\tMaybe\t1234567\t1.5\t\t\t\tto92\tA\t6\r\n") + kBD139);
    expectDisplayModeEmpty(f);
    // The store leaves the record's type in the search box, in capitals, and the search button
    // enabled, so the same part can be looked up again at once.
    EXPECT_EQ(f->control<platform::VbTextBox>("txtSuch")->text(), QStringLiteral("ODD-1"));
    EXPECT_TRUE(f->control<platform::VbCommandButton>("cmdSearch")->isEnabled());
    // A wait window closed through deleteLater() exists until its deferred delete event is
    // handled. Sending those events now keeps the following scan from finding one that is already
    // on its way out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<dbcore::FormWait*>(w), nullptr);
    EXPECT_TRUE(boxes.shown().isEmpty());

    // With no record shown the button does nothing.
    const QByteArray before = dataFile();
    f->control<platform::VbCommandButton>("cmdSafe")->click();
    EXPECT_EQ(dataFile(), before);
}

// The bar holds the quantity with its sign reversed, because a scroll bar's value falls towards
// its upper arrow while the stock must rise: a quantity of 3 is a bar value of -3, and one step up
// makes it -4.
TEST_F(Editing, ScrollBarAndQuantityBoxFollowEachOther)
{
    // The five quantities are an ordinary one, both ends of the range, an empty one and a negative
    // one.
    Form1* f = startWith(QByteArray("\tA\tnpn\tNo\t1\t1\t1\t1\tt01\tTO92\t\t3\r\n"
                                    "\tB\tnpn\tNo\t1\t1\t1\t1\tt01\tTO92\t\t0\r\n"
                                    "\tC\tnpn\tNo\t1\t1\t1\t1\tt01\tTO92\t\t9999\r\n"
                                    "\tD\tnpn\tNo\t1\t1\t1\t1\tt01\tTO92\t\t\r\n"
                                    "\tE\tnpn\tNo\t1\t1\t1\t1\tt01\tTO92\t\t-5\r\n"));
    ASSERT_NE(f, nullptr);
    platform::VbScrollBar* bar = f->control<platform::VbScrollBar>("VScroll1");
    // The upper arrow subtracts a step from the bar, which adds one to the quantity.
    auto up = [&] { bar->triggerAction(QAbstractSlider::SliderSingleStepSub); };
    auto down = [&] { bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); };

    // No record shown: the bar moves, the box stays empty.
    up();
    EXPECT_EQ(bar->value(), -1);
    EXPECT_TRUE(f->control<platform::VbTextBox>("txtMenge")->text().isEmpty());

    showRecord(f, 0);
    EXPECT_EQ(bar->value(), -3);
    up();
    EXPECT_EQ(f->control<platform::VbTextBox>("txtMenge")->text(), QStringLiteral("4"));
    down();
    down();
    // From 4, two steps down give 2.
    EXPECT_EQ(f->control<platform::VbTextBox>("txtMenge")->text(), QStringLiteral("2"));

    showRecord(f, 1);
    // At quantity 0 the bar is already at its end, so a further step down must not make the
    // quantity negative.
    down();
    EXPECT_EQ(f->control<platform::VbTextBox>("txtMenge")->text(), QStringLiteral("0"));
    showRecord(f, 2);
    // The other end: 9999 is the largest quantity the arrows reach.
    up();
    EXPECT_EQ(f->control<platform::VbTextBox>("txtMenge")->text(), QStringLiteral("9999"));

    // An empty quantity: the arrows do nothing to the box; clearing set the bar to 0.
    showRecord(f, 3);
    // The record shown before had left the bar at -9999, so a value of 0 proves that the bar was
    // reset and not merely untouched.
    EXPECT_EQ(bar->value(), 0);
    up();
    EXPECT_TRUE(f->control<platform::VbTextBox>("txtMenge")->text().isEmpty());

    // A negative quantity is shown as stored, leaves the bar where it was, and the arrows
    // do not touch it.
    showRecord(f, 1);
    // Moves the bar away from 0 first; otherwise the check after the next click could not tell a
    // reset bar from one that never moved.
    up();
    up();
    showRecord(f, 4);
    EXPECT_EQ(f->control<platform::VbTextBox>("txtMenge")->text(), QStringLiteral("-5"));
    EXPECT_EQ(bar->value(), 0);    // ClearFields set it to 0 before
    up();
    EXPECT_EQ(f->control<platform::VbTextBox>("txtMenge")->text(), QStringLiteral("-5"));

    // Arrows changed nothing stored; in edit mode the arrows and typing change the quantity
    // and OK stores it.
    showRecord(f, 0);
    // The earlier steps had brought this record to 4 and then 2 on screen. Without a store they
    // were lost on leaving the record, so the file's 3 is shown again.
    EXPECT_EQ(f->control<platform::VbTextBox>("txtMenge")->text(), QStringLiteral("3"));
    f->control<QAction>("M2Edit")->trigger();
    retype(f->control<platform::VbTextBox>("txtMenge"), QStringLiteral("0"));
    // Typed behind the 0 already in the box, these keys would make 007; the box drops the leading
    // zeros and shows 7, and the bar follows to -7.
    QTest::keyClicks(f->control<platform::VbTextBox>("txtMenge"), QStringLiteral("07"));
    EXPECT_EQ(f->control<platform::VbTextBox>("txtMenge")->text(), QStringLiteral("7"));
    EXPECT_EQ(bar->value(), -7);
    up();
    f->control<platform::VbCommandButton>("cmdOK")->click();
    // The step up made 8 out of 7. The match runs on into the next record to show that the line
    // ends right behind the quantity.
    EXPECT_TRUE(dataFile().startsWith("\tA\tnpn\tNo\t1\t1\t1\t1\tt01\tTO92\t\t8\r\n\tB\t"));
}

// Rewrites that cannot reach the file keep the change in the list and say so.
struct FailureCase {
    // Becomes the suffix of the test's name.
    const char* name;
    bool asksFirst;                      // the delete question comes before the message
    // The user's steps from display mode to the store. It runs when the failing device and the
    // answers are already set up, so it must cause just one rewrite.
    std::function<void(Form1*)> act;
    std::function<void(Form1*)> check;   // the list holds the change
};

// Runs the same failing rewrite through four ways of storing, with the steps and the list check
// supplied by the case.
class EditingWriteFailure : public Editing, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(EditingWriteFailure, ShowsTheMessageAndKeepsTheListChange)
{
    const FailureCase& c = GetParam();
    Form1* f = startWith(kBC547B + kBD139, QByteArray("UK\r\n"));
    ASSERT_NE(f, nullptr);
    // The disk is full: the device takes no byte of the rewrite.
    testsupport::FailingSaveFiles failing(0);
    // Answers are taken in the order they were queued, so the Yes for the delete question must
    // precede the OK for the failure message.
    if (c.asksFirst)
        boxes.answer(platform::vbYes);
    boxes.answer(platform::vbOK);
    c.act(f);
    // One attempt and no retry. The device was installed after start-up, so nothing before the
    // action is counted.
    EXPECT_EQ(failing.tried(), 1);
    ASSERT_FALSE(boxes.shown().isEmpty());
    // In the delete case the question comes first, so the failure message is the last box and not
    // the first.
    const platform::ShownMessageBox& m = boxes.shown().back();
    EXPECT_EQ(m.title, QStringLiteral("Saving failed"));
    EXPECT_TRUE(m.text.contains(QDir::toNativeSeparators(f->dataFilePath()))) << m.text.toStdString();
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("The data file could not be written:")));
    EXPECT_EQ(m.icon, platform::MsgBoxIcon::Critical);
    EXPECT_TRUE(boxes.unscripted().isEmpty());
    EXPECT_EQ(dataFile(), kBC547B + kBD139);
    // The old data file must be the only thing in the folder: a failed save may leave no temporary
    // file behind, not even a hidden one.
    EXPECT_EQ(QDir(path(QStringLiteral("Dat"))).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("Test.zdt")}));
    c.check(f);
    // The window leaves edit mode although the file was not written; the change then lives only in
    // the list.
    expectDisplayModeEmpty(f);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, EditingWriteFailure,
    ::testing::Values(
        FailureCase{"ok", false,
                    [](Form1* f) {
                        clickRecord(f, 1);
                        f->control<QAction>("M2Edit")->trigger();
                        // Sets the text directly, since the key filter does not matter in this
                        // case.
                        f->control<platform::VbTextBox>("txtU")->setText(QStringLiteral("99"));
                        f->control<platform::VbCommandButton>("cmdOK")->click();
                    },
                    [](Form1* f) { EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->subItem(1, f->col(QStringLiteral("U"))), QStringLiteral("99")); }},
        FailureCase{"new", false,
                    [](Form1* f) {
                        f->control<QAction>("M1New")->trigger();
                        // ZZ1 sorts behind BC547B and BD139, so the check finds it in row 2.
                        QTest::keyClicks(f->control<platform::VbTextBox>("txtType"), QStringLiteral("ZZ1"));
                        f->control<platform::VbCommandButton>("cmdOKNew")->click();
                    },
                    [](Form1* f) { EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->text(2), QStringLiteral("ZZ1")); }},
        FailureCase{"delete", true,
                    [](Form1* f) {
                        // The delete command works on the shown record, so it has to be clicked
                        // first. One of the two records must then be left in the list.
                        clickRecord(f, 0);
                        f->control<QAction>("M2Del")->trigger();
                    },
                    [](Form1* f) { EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->count(), 1); }},
        FailureCase{"stock", false,
                    [](Form1* f) {
                        clickRecord(f, 1);
                        // One step up raises BD139's quantity from 3 to 4, which is what the check
                        // looks for in the list.
                        f->control<platform::VbScrollBar>("VScroll1")->triggerAction(QAbstractSlider::SliderSingleStepSub);
                        f->control<platform::VbCommandButton>("cmdSafe")->click();
                    },
                    [](Form1* f) { EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->subItem(1, f->col(QStringLiteral("Menge"))), QStringLiteral("4")); }}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// Another instance (or an editor) wrote the file after this one read it: the whole-file
// rewrite would drop its changes, so it is refused and the user told to reopen.
TEST_F(Editing, DataFileChangedOutsideIsNotOverwritten)
{
    Form1* f = startWith(kBC547B + kBD139, QByteArray("NL\r\n"));
    ASSERT_NE(f, nullptr);
    // The outside version has one record more, which a rewrite from this window's two records
    // would lose.
    const QByteArray theirs = kBC547B + kBD139 + k2N3055;
    writeFile(dataFileName(), theirs);
    // Two rounds, because a refused rewrite must not take the changed file for its own: the second
    // attempt has to be refused just like the first.
    for (const char* u : {"50", "51"}) {
        showRecord(f, 0);
        f->control<QAction>("M2Edit")->trigger();
        f->control<platform::VbTextBox>("txtU")->setText(QString::fromLatin1(u));
        boxes.answer(platform::vbOK);
        f->control<platform::VbCommandButton>("cmdOK")->click();
        ASSERT_FALSE(boxes.shown().isEmpty());
        const platform::ShownMessageBox& m = boxes.shown().back();
        EXPECT_EQ(m.title, QStringLiteral("Opslaan mislukt"));
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("Het gegevensbestand is buiten het programma gewijzigd en moet opnieuw worden geopend")))
            << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(QDir::toNativeSeparators(f->dataFilePath())));
        // The refused change stays in the list, while the file keeps the outside version.
        EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->subItem(0, f->col(QStringLiteral("U"))), QString::fromLatin1(u));
        EXPECT_EQ(dataFile(), theirs);
    }
    EXPECT_EQ(boxes.shown().size(), 2);
    EXPECT_TRUE(boxes.unscripted().isEmpty());
}

// The counterpart of the refused rewrite: the window has to remember the file state it has just
// written itself, or the second round would look like a change from outside and bring up a
// message.
TEST_F(Editing, OwnRewritesFollowEachOther)
{
    Form1* f = startWith(kBC547B + kBD139);
    ASSERT_NE(f, nullptr);
    for (const char* u : {"50", "51", "52"}) {
        showRecord(f, 0);
        f->control<QAction>("M2Edit")->trigger();
        f->control<platform::VbTextBox>("txtU")->setText(QString::fromLatin1(u));
        f->control<platform::VbCommandButton>("cmdOK")->click();
        // TABs on both sides make this match a whole field, not part of a longer number.
        EXPECT_TRUE(dataFile().contains("\t" + QByteArray(u) + "\t"));
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// A data file saved with LF line ends by an editor: every record is loaded, and a change
// rewrites all of them, with CR LF.
TEST_F(Editing, LfOnlyDataFileKeepsEveryRecord)
{
    QByteArray lfOnly = kBC547B + kBD139 + k2N3055;
    lfOnly.replace("\r\n", "\n");
    Form1* f = startWith(lfOnly);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->control<platform::VbListView>("ListView1")->records()->count(), 3);
    EXPECT_TRUE(boxes.shown().isEmpty());
    showRecord(f, 2);
    f->control<QAction>("M2Edit")->trigger();
    f->control<platform::VbTextBox>("txtU")->setText(QStringLiteral("61"));
    f->control<platform::VbCommandButton>("cmdOK")->click();
    // Splitting at LF gives the three records plus the empty piece behind the last line end, hence
    // four. The CR of each line end stays at the end of its piece, which the loop checks.
    const QList<QByteArray> lines = dataFile().split('\n');
    ASSERT_EQ(lines.size(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(lines[i].endsWith('\r'));
    EXPECT_TRUE(dataFile().startsWith(kBC547B + kBD139));
}

TEST_F(Editing, DataFileReplacedByAFolderIsReported)
{
    Form1* f = startWith(kBC547B + kBD139);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QFile::remove(path(dataFileName())));
    // A folder now has the data file's name, so the rewrite cannot put a file there. This happens
    // after start-up, so the records are already loaded.
    ASSERT_TRUE(QDir(path(QStringLiteral("Dat"))).mkdir(QStringLiteral("Test.zdt")));
    showRecord(f, 0);
    f->control<QAction>("M2Edit")->trigger();
    f->control<platform::VbTextBox>("txtU")->setText(QStringLiteral("50"));
    boxes.answer(platform::vbOK);
    f->control<platform::VbCommandButton>("cmdOK")->click();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Speichern fehlgeschlagen"));
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->subItem(0, f->col(QStringLiteral("U"))), QStringLiteral("50"));
    // The failed store must leave the folder alone and not clear it away to make room for the
    // file.
    EXPECT_TRUE(QFileInfo(path(dataFileName())).isDir());
}

TEST_F(Editing, ReadThatStoppedEarlyRefusesToRewrite)
{
    // The third record repeats the key K1 of the first. Loading stops there, so A and B are in the
    // list and C is not.
    const QByteArray data = QByteArray("K1\tA\tnpn\tNo\t1\t1\t1\t1\tt01\tTO92\t\t1\r\n"
                                       "K2\tB\tnpn\tNo\t1\t1\t1\t1\tt01\tTO92\t\t2\r\n"
                                       "K1\tC\tnpn\tNo\t1\t1\t1\t1\tt01\tTO92\t\t3\r\n");
    // Queued before startWith(), because the message about the incomplete read appears during
    // start-up.
    boxes.answer(platform::vbOK);   // told at start
    Form1* f = startWith(data, QByteArray("FR\r\n"));
    ASSERT_NE(f, nullptr);
    // This flag makes the later store refuse: a rewrite from the two loaded records would drop the
    // third from the file.
    ASSERT_FALSE(dbcore::WindowProbe::dataFileWritable(*f));
    ASSERT_EQ(f->control<platform::VbListView>("ListView1")->records()->count(), 2);
    ASSERT_EQ(boxes.shown().size(), 1);
    showRecord(f, 0);
    f->control<QAction>("M2Edit")->trigger();
    f->control<platform::VbTextBox>("txtU")->setText(QStringLiteral("77"));
    boxes.answer(platform::vbOK);
    f->control<platform::VbCommandButton>("cmdOK")->click();
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[1].title, QStringLiteral("Échec de l'enregistrement"));
    EXPECT_TRUE(boxes.shown()[1].text.startsWith(QStringLiteral("Le fichier de données n'a pas été lu entièrement")));
    EXPECT_EQ(boxes.shown()[1].icon, platform::MsgBoxIcon::Critical);
    // The file still holds the third record, although the change to the first was accepted into
    // the list.
    EXPECT_EQ(dataFile(), data);
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->subItem(0, f->col(QStringLiteral("U"))), QStringLiteral("77"));
    expectDisplayModeEmpty(f);
}

// A language code as it stands in the window's language label, with the text the wait box must
// show for it.
struct WaitCase {
    const char* code;
    const char* text;
};

class WaitBox : public Editing, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitBox, TextFollowsTheLanguageLabel)
{
    Form1* f = startWith(kBD139);
    ASSERT_NE(f, nullptr);
    // Changed after start-up, so that langCode() on the next line must follow the label and not
    // the Lang.lng that was installed.
    f->control<platform::VbLabel>("lblLang")->setCaption(QString::fromLatin1(GetParam().code));
    dbcore::FormWait w(f->langCode());
    auto* Label1 = w.control<platform::VbLabel>("Label1");
    // The box is built with the Dutch text. Form_Load() replaces it for a known code and leaves it
    // for others, so this check before the call shows where their text comes from.
    EXPECT_EQ(Label1->caption(), QStringLiteral("Even geduld a.u.b."));
    w.Form_Load();
    EXPECT_EQ(Label1->caption(), QString::fromUtf8(GetParam().text));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The dialog border is drawn by the box: raised, white inside black.
    EXPECT_EQ(w.size(), QSize(195, 63));
    // grab() renders the widget into a pixmap without the window having to be shown.
    const QImage shot = w.grab().toImage();
    EXPECT_EQ(shot.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(194, 62), QColor(Qt::black));
    // One pixel inside the black outer edge lies the grey one, which completes the raised look at
    // the lower right.
    EXPECT_EQ(shot.pixelColor(193, 61), QColor(128, 128, 128));
    EXPECT_EQ(w.control<platform::VbPicture>("Image1")->picture().size(), QSize(32, 32));
    // Without a parent the box is a top-level window, which is why the stock test looks for
    // leftovers among the top-level widgets.
    EXPECT_EQ(w.parentWidget(), nullptr);
}

// The empty code and the lower-case de keep the Dutch text, so codes are compared with regard to
// letter case.
INSTANTIATE_TEST_SUITE_P(Lang, WaitBox,
                         ::testing::Values(WaitCase{"DE", "Bitte warten"}, WaitCase{"FR", "Un instant SVP"},
                                           WaitCase{"NL", "Even geduld a.u.b."}, WaitCase{"UK", "Please wait"},
                                           WaitCase{"", "Even geduld a.u.b."}, WaitCase{"de", "Even geduld a.u.b."}),
                         [](const ::testing::TestParamInfo<WaitCase>& info) { return testsupport::testName({info.param.code}); });

} // namespace

/*
 * Drives the main window's browsing and searching through its named controls, as a user would, and
 * reads the results back from other controls. Each test builds records in memory, installs them
 * with German texts and one red picture, and starts the program on them. Record clicks, arrow
 * buttons and hit-list entries all end in the same detail area, so its frame caption serves as the
 * sign of which record is shown. Searches fill the hit list and the count label and must leave the
 * controls usable again. One group compares the screen with a fresh drawing of the window, to
 * catch repaints that did not happen.
 */
#include "dbfixture.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QStyleHints>
#include <QTest>

using dbcore::Form1;

namespace {

// Builds one record of twelve tab-separated fields. The arguments are not in field order: dar
// comes last here but stands fourth in the record, right after pol. Text is passed as stored
// single bytes, so accented letters need their byte value.
QByteArray record(const QByteArray& type, const QByteArray& pol = "npn", const QByteArray& geh = "TO92",
                  const QByteArray& abb = "t01", const QByteArray& dar = "No")
{
    return "\t" + type + "\t" + pol + "\t" + dar + "\t45\t0,1\t0,5\t110-800\t" + abb + "\t" + geh + "\tBC107,BC237\t7\r\n";
}

// n records named T00000.. with a fixed width, so list order is type order.
QByteArray manyRecords(int n, const char* prefix = "T")
{
    // Number 12 becomes T00012. From 100000 on the width would grow, and T100000 would sort before
    // T99999.
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out += record(prefix + QByteArray::number(i).rightJustified(5, '0'));
    return out;
}

class Browse : public DbProgramFixture {
protected:
    Form1* startWith(const QByteArray& data)
    {
        install(QByteArray("DE\r\n"), data);
        // The picture is one solid red, so a single pixel tells whether this file was loaded or
        // something else is shown.
        QImage t01(20, 10, QImage::Format_RGB32);
        t01.fill(Qt::red);
        t01.save(path(QStringLiteral("Abb/t01.bmp")), "BMP");
        return start();
    }

    void show(Form1* f, int row)
    {
        clickRecord(f, row);
    }
};

// The byte arrays are what the record stores, the strings what the controls must show; they differ
// where a stored value is not accepted as it stands.
struct DisplayCase {
    const char* name;
    QByteArray pol, geh, abb, dar;
    QString shownPol;
    QString shownCase;
    QString shownDar;
    QColor pixel;   // top-left pixel of the picture box's picture
};

class RecordDisplay : public Browse, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(RecordDisplay, FillsTheDetailArea)
{
    const DisplayCase& c = GetParam();
    Form1* f = startWith(record("BC547B", c.pol, c.geh, c.abb, c.dar));
    ASSERT_NE(f, nullptr);
    show(f, 0);
    EXPECT_EQ(f->control<platform::VbFrame>("Frame1")->caption(), QStringLiteral("BC547B"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblIndex")->caption(), QStringLiteral("1"));
    EXPECT_EQ(f->control<platform::VbTextBox>("txtPol")->text(), c.shownPol);
    // The option button must agree with the text box: it is on for npn and off for everything
    // shown as pnp.
    EXPECT_EQ(f->control<platform::VbOptionButton>("optNPN1")->isChecked(), c.shownPol == QLatin1String("npn"));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboCase2")->text(), c.shownCase);
    EXPECT_EQ(f->control<platform::VbComboBox>("cboDar")->text(), c.shownDar);
    EXPECT_EQ(f->control<platform::VbTextBox>("txtU")->text(), QStringLiteral("45"));
    EXPECT_EQ(f->control<platform::VbTextBox>("txthfe")->text(), QStringLiteral("110-800"));
    EXPECT_EQ(f->control<platform::VbTextBox>("txtRep")->text(), QStringLiteral("BC107,BC237"));
    EXPECT_EQ(f->control<platform::VbTextBox>("txtMenge")->text(), QStringLiteral("7"));
    // The label repeats the stored picture name even when no such picture can be shown, as with
    // t99.
    EXPECT_EQ(f->control<platform::VbLabel>("lblAbb")->caption(), QString::fromLatin1(c.abb));
    ASSERT_FALSE(f->control<platform::VbPicture>("Picture1")->picture().isNull());
    EXPECT_EQ(f->control<platform::VbPicture>("Picture1")->picture().pixelColor(0, 0), c.pixel);
}

// Only the exact text "npn" counts as npn; "PNP" and an empty field both show pnp. Stored "to92"
// and "no" leave their boxes empty, so the entries are matched with letter case. The name
// "../Abb/t01" would lead back to the red picture if it were followed, so white proves that it is
// refused and the placeholder shown.
INSTANTIATE_TEST_SUITE_P(
    Fields, RecordDisplay,
    ::testing::Values(DisplayCase{"npn", "npn", "TO92", "t01", "No", "npn", "TO92", "No", Qt::red},
                      DisplayCase{"pnp", "pnp", "TO92", "t01", "Yes", "pnp", "TO92", "Yes", Qt::red},
                      DisplayCase{"upper_case_pol_is_pnp", "PNP", "to92", "t01", "no", "pnp", "", "", Qt::red},
                      DisplayCase{"empty_pol_is_pnp", "", "", "t01", "", "pnp", "", "", Qt::red},
                      DisplayCase{"missing_picture_placeholder", "npn", "TO3", "t99", "No", "npn", "TO3", "No", Qt::white},
                      DisplayCase{"picture_name_outside_folder", "npn", "TO3", "../Abb/t01", "No", "npn", "TO3", "No", Qt::white}),
    [](const ::testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

TEST_F(Browse, NoSelectionClearsAndShowsThePlaceholder)
{
    Form1* f = startWith(record("A1"));
    ASSERT_NE(f, nullptr);
    show(f, 0);
    // A record is shown first, so that the empty fields below are the result of clearing and not
    // just the start state.
    showNoRecord(f);
    EXPECT_TRUE(f->control<platform::VbFrame>("Frame1")->caption().isEmpty());
    EXPECT_TRUE(f->control<platform::VbLabel>("lblIndex")->caption().isEmpty());
    EXPECT_TRUE(f->control<platform::VbTextBox>("txtU")->text().isEmpty());
    // The picture is the exception: it is replaced by the placeholder, not emptied.
    EXPECT_FALSE(f->control<platform::VbPicture>("Picture1")->picture().isNull());
}

TEST_F(Browse, ArrowButtonsMoveAndStopAtTheEnds)
{
    Form1* f = startWith(record("A1") + record("A2") + record("A3"));
    ASSERT_NE(f, nullptr);
    f->control<platform::VbCommandButton>("cmdUp")->click();                       // nothing selected: nothing shown
    EXPECT_TRUE(f->control<platform::VbFrame>("Frame1")->caption().isEmpty());
    f->control<platform::VbCommandButton>("cmdDown")->click();                     // nothing selected: the first record
    EXPECT_EQ(f->control<platform::VbFrame>("Frame1")->caption(), QStringLiteral("A1"));
    f->control<platform::VbCommandButton>("cmdUp")->click();                       // at the first: the same again
    EXPECT_EQ(f->control<platform::VbFrame>("Frame1")->caption(), QStringLiteral("A1"));
    // Starting from A1, the three clicks lead to A2, A3 and A3 again.
    f->control<platform::VbCommandButton>("cmdDown")->click();
    f->control<platform::VbCommandButton>("cmdDown")->click();
    f->control<platform::VbCommandButton>("cmdDown")->click();                     // at the last: the same again
    EXPECT_EQ(f->control<platform::VbFrame>("Frame1")->caption(), QStringLiteral("A3"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblIndex")->caption(), QStringLiteral("3"));
    // Compact view: the list is hidden, the focus stays in the search box.
    QApplication::setActiveWindow(f);
    // hasFocus() is true only in the active window, so the window had to be made active before
    // this click.
    f->control<platform::VbCommandButton>("cmdUp")->click();
    EXPECT_EQ(f->control<platform::VbFrame>("Frame1")->caption(), QStringLiteral("A2"));
    EXPECT_TRUE(f->control<platform::VbTextBox>("txtSuch")->hasFocus());
}

TEST_F(Browse, HitClickShowsTheRecordOfThatVeryType)
{
    // The two long types share their first 15 characters, and BD139 occurs twice with different
    // cases. Looking a hit up by its text in the search box alone would therefore find the wrong
    // record in both situations.
    Form1* f = startWith(record("BC547") + record("BC547B") + record("ABCDEFGHIJKLMNOPQ") + record("ABCDEFGHIJKLMNOXX")
                         + record("BD139", "npn", "TO126") + record("BD139", "pnp", "TO3"));
    ASSERT_NE(f, nullptr);
    // The hit list is filled by hand, which allows entries that no search would give here, such as
    // the lower-case "bc547". Setting the list index then stands for a click on the entry.
    f->control<platform::VbListBox>("List1")->AddItem(QStringLiteral("BC547B"));
    f->control<platform::VbListBox>("List1")->AddItem(QStringLiteral("bc547"));
    f->control<platform::VbListBox>("List1")->AddItem(QStringLiteral("ABCDEFGHIJKLMNOXX"));
    f->control<platform::VbListBox>("List1")->AddItem(QStringLiteral("BD139"));
    f->control<platform::VbListBox>("List1")->AddItem(QStringLiteral("BD139"));
    f->control<platform::VbListBox>("List1")->setListIndex(0);
    EXPECT_EQ(f->control<platform::VbFrame>("Frame1")->caption(), QStringLiteral("BC547B"));
    // No record of that very type: the first that begins with it, letter case ignored.
    f->control<platform::VbListBox>("List1")->setListIndex(1);
    EXPECT_EQ(f->control<platform::VbFrame>("Frame1")->caption(), QStringLiteral("BC547"));
    // A hit longer than the search box shows its own record; the box holds its beginning.
    f->control<platform::VbListBox>("List1")->setListIndex(2);
    // The box keeps 15 of the 17 characters, which fit both long types; the frame caption shows
    // that the full entry was used for the lookup.
    EXPECT_EQ(f->control<platform::VbTextBox>("txtSuch")->text(), QStringLiteral("ABCDEFGHIJKLMNO"));
    EXPECT_EQ(f->control<platform::VbFrame>("Frame1")->caption(), QStringLiteral("ABCDEFGHIJKLMNOXX"));
    // The second entry of a repeated type shows the second record of that type.
    f->control<platform::VbListBox>("List1")->setListIndex(3);
    EXPECT_EQ(f->control<platform::VbComboBox>("cboCase2")->text(), QStringLiteral("TO126"));
    // Both entries read BD139, so only their position tells them apart: the second one in the hit
    // list leads to the second one in the records, with case TO3 and polarity pnp.
    f->control<platform::VbListBox>("List1")->setListIndex(4);
    EXPECT_EQ(f->control<platform::VbFrame>("Frame1")->caption(), QStringLiteral("BD139"));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboCase2")->text(), QStringLiteral("TO3"));
    EXPECT_EQ(f->control<platform::VbTextBox>("txtPol")->text(), QStringLiteral("pnp"));
}

TEST_F(Browse, SearchBoxFilterAndEmptying)
{
    Form1* f = startWith(record("A1"));
    ASSERT_NE(f, nullptr);
    show(f, 0);
    f->control<platform::VbTextBox>("txtSuch")->setFocus();
    // The keys go through the box's input filter, which drops the space and the star: "b c*5"
    // leaves "bc5". Letters stay lower case while typing.
    QTest::keyClicks(f->control<platform::VbTextBox>("txtSuch"), QStringLiteral("b c*5"));
    EXPECT_EQ(f->control<platform::VbTextBox>("txtSuch")->text(), QStringLiteral("bc5"));
    EXPECT_TRUE(f->control<platform::VbCommandButton>("cmdSearch")->isEnabled());
    EXPECT_EQ(f->control<platform::VbFrame>("Frame1")->caption(), QStringLiteral("A1"));
    // Three characters are left, so three backspaces empty the box. Only then are the search
    // button disabled and the detail caption cleared; typing alone left the shown record in place.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(f->control<platform::VbTextBox>("txtSuch"), Qt::Key_Backspace);
    EXPECT_FALSE(f->control<platform::VbCommandButton>("cmdSearch")->isEnabled());
    EXPECT_TRUE(f->control<platform::VbFrame>("Frame1")->caption().isEmpty());
    // Emptying the search box clears the details but not the record number, so the position in the
    // list is kept.
    EXPECT_EQ(f->control<platform::VbLabel>("lblIndex")->caption(), QStringLiteral("1"));
}

TEST_F(Browse, SelectedEquivalentTypesBecomeTheSearchTerm)
{
    Form1* f = startWith(record("A1"));
    ASSERT_NE(f, nullptr);
    show(f, 0);
    f->control<platform::VbTextBox>("txtRep")->setText(QStringLiteral("BC107,BC237,BC547BCDEFGHIJKL"));
    // The selection starts at position 6, behind "BC107,", and runs to the end of the text. Its 22
    // characters are cut to the 15 the search box holds, giving "BC237,BC547BCDE".
    f->control<platform::VbTextBox>("txtRep")->setSelection(6, 23);
    QTest::mouseClick(f->control<platform::VbPicture>("Image2"), Qt::LeftButton);
    EXPECT_EQ(f->control<platform::VbTextBox>("txtSuch")->text(), QStringLiteral("BC237,BC547BCDE"));
    EXPECT_TRUE(f->control<platform::VbCommandButton>("cmdSearch")->isEnabled());
}

// The field records leaves out the extra XY1 that the test appends, so one_hit_shown has 11
// records in all. The name becomes part of the test name.
struct TypeSearchCase {
    const char* name;
    int records;
    QString term;
    bool stopAt100;
    int hits;
    QString count;
};

class TypeSearch : public Browse, public ::testing::WithParamInterface<TypeSearchCase> {};

TEST_P(TypeSearch, ListsHitsAndCounts)
{
    const TypeSearchCase& c = GetParam();
    // The stored types have mixed case, "Tr00000", while the terms come as "tr" or "TR0000", so
    // each case with hits also tests that letter case is ignored. XY1 supplies the single hit.
    Form1* f = startWith(manyRecords(c.records, "Tr") + record("XY1"));
    ASSERT_NE(f, nullptr);
    f->control<platform::VbCheckBox>("chk100")->setValue(c.stopAt100 ? 1 : 0);
    f->control<platform::VbTextBox>("txtSuch")->setText(c.term);
    f->control<platform::VbCommandButton>("cmdSearch")->click();
    EXPECT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), c.hits);
    // After the search the box holds the term in capitals, unless there was exactly one hit. That
    // hit is shown at once and its stored type replaces the term: "xy" becomes "XY1".
    EXPECT_EQ(f->control<platform::VbLabel>("lblCount")->caption(), c.count);
    // One hit is shown at once, which puts its type into the search box.
    EXPECT_EQ(f->control<platform::VbTextBox>("txtSuch")->text(), c.hits == 1 ? f->control<platform::VbListBox>("List1")->List(0) : c.term.toUpper());
    // These checks cover the way back from the busy state: the timer has stopped, the progress
    // text is gone, and the frames, search box and menu can be used again. They also run for
    // searches with no hit or stopped at 100.
    EXPECT_FALSE(f->control<platform::VbTimer>("Timer2")->enabled());
    EXPECT_TRUE(f->control<platform::VbLabel>("lblAVI")->caption().isEmpty());
    EXPECT_TRUE(f->control<platform::VbFrame>("Frame2")->isEnabled() && f->control<platform::VbFrame>("Frame3")->isEnabled() && f->control<platform::VbTextBox>("txtSuch")->isEnabled());
    EXPECT_TRUE(f->control<menukit::VbMenu>("Menü1")->menuAction()->isEnabled());
    if (c.hits == 1)
        EXPECT_EQ(f->control<platform::VbFrame>("Frame1")->caption(), f->control<platform::VbListBox>("List1")->List(0));
    else
        EXPECT_TRUE(f->control<platform::VbFrame>("Frame1")->caption().isEmpty());
}

// With 150 matching records the stop gives exactly 100 hits and the count names 100, not the full
// number. A single hit has its own singular text, and 1234 hits are grouped with a dot.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypeSearch,
    ::testing::Values(TypeSearchCase{"no_hit", 10, "QQ", true, 0, "0 Typen gefunden"},
                      TypeSearchCase{"one_hit_shown", 10, "xy", true, 1, "1 Typ gefunden"},
                      TypeSearchCase{"match_at_first_character", 10, "TR0000", true, 10, "10 Typen gefunden"},
                      TypeSearchCase{"stops_at_100", 150, "tr", true, 100, "100 Typen gefunden"},
                      TypeSearchCase{"all_without_stop", 150, "tr", false, 150, "150 Typen gefunden"},
                      TypeSearchCase{"german_grouping", 1234, "tr", false, 1234, "1.234 Typen gefunden"}),
    [](const ::testing::TestParamInfo<TypeSearchCase>& info) { return std::string(info.param.name); });

// What the screen shows of the window (its painted buffer) against the window drawn afresh.
bool screenShowsWindow(QWidget* w)
{
    // Several rounds are run because handling one event can post another; repaints still waiting
    // would otherwise look like missing ones.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // grabWindow() takes what is on the screen, while grab() has the widget paint itself again. A
    // control that changed without being repainted makes the two differ. Both are brought to the
    // same pixel format so that the comparison is about content.
    const QImage shown = w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    return !shown.isNull() && shown == w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(Browse, TheScreenShowsTheWindowAfterEachSearch)
{
    // A blinking cursor would change the screen between its paint and the comparison.
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    // The flash time is shared by the whole program. The guard below puts it back even when an
    // ASSERT leaves the test early.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    const auto restore = qScopeGuard([flashTime] { QGuiApplication::styleHints()->setCursorFlashTime(flashTime); });
    Form1* f = startWith(manyRecords(10, "Tr") + record("XY1"));
    ASSERT_NE(f, nullptr);
    f->show();
    ASSERT_TRUE(screenShowsWindow(f));
    // The first term gives ten hits and only fills the list; the second gives one, which also
    // changes the detail area.
    for (const char* term : {"tr", "xy"}) {
        f->control<platform::VbTextBox>("txtSuch")->setText(QString::fromLatin1(term));
        f->control<platform::VbCommandButton>("cmdSearch")->click();
        EXPECT_TRUE(screenShowsWindow(f)) << term;
    }
    f->control<platform::VbCommandButton>("cmdPSuch")->click();
    // With its criteria left untouched, the parameter search lists all records: the ten Tr types
    // and XY1.
    EXPECT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 11);
    EXPECT_TRUE(screenShowsWindow(f)) << "parameter search";
}

TEST_F(Browse, TypeSearchCountUsesEnglishGrouping)
{
    // Only the region is English; startWith still installs the German language. Hence a comma in
    // "1,234" next to the German word "Typen".
    platform::Regional::set(platform::RegionalSettings::english());
    Form1* f = startWith(manyRecords(1234));
    ASSERT_NE(f, nullptr);
    f->control<platform::VbCheckBox>("chk100")->setValue(0);
    f->control<platform::VbTextBox>("txtSuch")->setText(QStringLiteral("T"));
    f->control<platform::VbCommandButton>("cmdSearch")->click();
    EXPECT_EQ(f->control<platform::VbLabel>("lblCount")->caption(), QStringLiteral("1,234 Typen gefunden"));
    EXPECT_EQ(f->control<platform::VbListBox>("List1")->List(0), QStringLiteral("T00000"));
    // The first and last entries show that the hits keep the order of the records and that none is
    // lost on the way to 1234.
    EXPECT_EQ(f->control<platform::VbListBox>("List1")->List(1233), QStringLiteral("T01233"));
}

TEST_F(Browse, TypeSearchIgnoresLetterCaseAndKeepsStoredCase)
{
    // The literal is split after \xC4 because a hex escape takes in every hex digit that follows,
    // here the "12". The byte is Ä in Latin-1, so finding it with "bä" shows that letter case is
    // ignored beyond ASCII too. "xBC5" shows that a term may match inside a type, not just at its
    // start.
    Form1* f = startWith(record("bc547b") + record("B\xC4" "12") + record("xBC5"));
    ASSERT_NE(f, nullptr);
    f->control<platform::VbTextBox>("txtSuch")->setText(QStringLiteral("bc5"));
    f->control<platform::VbCommandButton>("cmdSearch")->click();
    ASSERT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 2);
    EXPECT_EQ(f->control<platform::VbListBox>("List1")->List(0), QStringLiteral("bc547b"));
    EXPECT_EQ(f->control<platform::VbListBox>("List1")->List(1), QStringLiteral("xBC5"));
    f->control<platform::VbTextBox>("txtSuch")->setText(QStringLiteral("bä"));
    f->control<platform::VbCommandButton>("cmdSearch")->click();
    ASSERT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 1);
    // The only hit is displayed at once, so the caption gives its stored spelling.
    EXPECT_EQ(f->control<platform::VbFrame>("Frame1")->caption(), QStringLiteral("BÄ12"));
}

TEST_F(Browse, ProgressBarStates)
{
    Form1* f = startWith(record("A1"));
    ASSERT_NE(f, nullptr);
    QStringList seen;
    // Each tick works out the next state from the caption as it stands, so the run has to begin
    // with an empty one.
    f->control<platform::VbLabel>("lblAVI")->setCaption(QString());
    for (int i = 0; i < 15; ++i) {
        // Emitting the signal directly advances the bar one step without waiting for real time to
        // pass.
        emit f->control<platform::VbTimer>("Timer2")->Timer();
        seen << f->control<platform::VbLabel>("lblAVI")->caption();
    }
    // The bar grows to three strokes, moves right and runs out at column 11: tick 11 has nine
    // spaces and two strokes, tick 12 ten spaces and one. Tick 13 is empty, and tick 14 equals
    // tick 0, so the cycle has 14 steps.
    EXPECT_EQ(seen[0], QStringLiteral("|"));
    EXPECT_EQ(seen[3], QStringLiteral(" |||"));
    EXPECT_EQ(seen[11], QStringLiteral("         ||"));
    EXPECT_EQ(seen[12], QStringLiteral("          |"));
    EXPECT_EQ(seen[13], QString());
    EXPECT_EQ(seen[14], QStringLiteral("|"));
    // A caption that is not one of the bar's states is left alone, so a tick does not overwrite
    // other text.
    f->control<platform::VbLabel>("lblAVI")->setCaption(QStringLiteral("x"));
    emit f->control<platform::VbTimer>("Timer2")->Timer();
    EXPECT_EQ(f->control<platform::VbLabel>("lblAVI")->caption(), QStringLiteral("x"));
}

} // namespace

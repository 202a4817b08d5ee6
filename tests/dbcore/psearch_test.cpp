/*
 * Drives the parameter search of the main form the way a user does: a test writes records as
 * tab-separated lines, starts the program on them, sets criteria in the controls, presses cmdPSuch
 * and reads the hit list and the labels. Controls are reached by their designed names. Two suites
 * repeat this over tables of criteria and expected hits, one of them for the current gain set in
 * its dialog. A run hands control to the message loop before its first record, so a zero timer
 * started before the press acts in the middle of the run; the tests for stopping and locking rest
 * on that.
 */
#include "dbfixture.h"

#include "dbcore/formhfe.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

using dbcore::Form1;

namespace {

// Builds one line of the data file. The current gain is fixed at 100-300, and the picture comes
// before the case in the line although the parameters have them the other way round: rec("X1",
// "npn", "No", "45", "0,1", "0,5") ends its values with 100-300, t01, TO92. Numbers carry a
// decimal comma.
QByteArray rec(const QByteArray& type, const QByteArray& pol, const QByteArray& dar, const QByteArray& u,
               const QByteArray& i, const QByteArray& p, const QByteArray& geh = "TO92", const QByteArray& abb = "t01")
{
    return "\t" + type + "\t" + pol + "\t" + dar + "\t" + u + "\t" + i + "\t" + p + "\t100-300\t" + abb + "\t" + geh
           + "\t\t0\r\n";
}

// Yields n records with distinct types, N00000, N00001 and so on, padded so that text order equals
// number order. Each is npn and no Darlington and so meets the criteria a fresh form starts with:
// without further criteria or a stop, a run finds exactly n.
QByteArray npnRecords(int n)
{
    QByteArray out;
    for (int k = 0; k < n; ++k)
        out += rec("N" + QByteArray::number(k).rightJustified(5, '0'), "npn", "No", "45", "0,1", "0,5");
    return out;
}

// Returns the hits in list order, so a comparison with an expected list checks the order too.
QStringList hits(Form1* f)
{
    QStringList all;
    for (int i = 0; i < f->control<platform::VbListBox>("List1")->ListCount(); ++i)
        all << f->control<platform::VbListBox>("List1")->List(i);
    return all;
}

// Base of all tests here, including the two table-driven suites; it adds only the start on given
// records.
class Criteria : public DbProgramFixture {
protected:
    // The language and the data must be in place before start(), which brings up the form on them.
    // The result can be null, so callers assert on it before touching a control. The default is
    // German, hence the German captions expected in most tests.
    Form1* startWith(const QByteArray& data, const QByteArray& lang = "DE\r\n")
    {
        install(lang, data);
        return start();
    }
};

// A fresh label stands at >=, so three clicks pass through <= and = and come back to >=. A caption
// that is none of the three, such as "P ?", has no successor and stays as it is.
TEST_F(Criteria, OperatorLabelsCycle)
{
    Form1* f = startWith(npnRecords(1));
    ASSERT_NE(f, nullptr);
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(f->control<platform::VbLabel>("lblU"), Qt::LeftButton);
        seen << f->control<platform::VbLabel>("lblU")->caption();
    }
    EXPECT_EQ(seen, (QStringList{"U <=", "U =", "U >="}));
    f->control<platform::VbLabel>("lblP")->setCaption(QStringLiteral("P ?"));
    QTest::mouseClick(f->control<platform::VbLabel>("lblP"), Qt::LeftButton);
    EXPECT_EQ(f->control<platform::VbLabel>("lblP")->caption(), QStringLiteral("P ?"));
}

// A mouse move as the platform delivers it: to the widget under the mouse, passed on to
// its parents while it is ignored.
void moveMouseOver(QWidget* w)
{
    // The event carries the widget's centre in local and in screen coordinates and no pressed
    // button, so it is a plain hover. sendEvent() delivers it before it returns, and the caller
    // can check the fonts at once.
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// Bold follows the mouse: entering a label makes it bold, and moving onto the frame around must
// take bold off all three labels, whichever was last.
TEST_F(Criteria, OperatorLabelsTurnBoldUnderTheMouse)
{
    Form1* f = startWith(npnRecords(1));
    ASSERT_NE(f, nullptr);
    moveMouseOver(f->control<platform::VbLabel>("lblI"));
    EXPECT_TRUE(f->control<platform::VbLabel>("lblI")->font().bold());
    EXPECT_FALSE(f->control<platform::VbLabel>("lblU")->font().bold());
    moveMouseOver(f->control<platform::VbLabel>("lblU"));
    EXPECT_TRUE(f->control<platform::VbLabel>("lblU")->font().bold());
    moveMouseOver(f->control<platform::VbFrame>("Frame2"));
    for (auto* l : {f->control<platform::VbLabel>("lblU"), f->control<platform::VbLabel>("lblI"), f->control<platform::VbLabel>("lblP")})
        EXPECT_FALSE(l->font().bold()) << l->caption().toStdString();
}

// Each box filters keys in its own way. cboU takes digits only, so "1.2,3a 4" leaves 1234. cboI
// turns a point into a decimal comma, so "0.5x" leaves 0,5, and cboP keeps a typed comma. Length
// ends at six characters: 1234567 leaves 123456. Letters alone leave nothing.
TEST_F(Criteria, KeyFiltersOfTheNumberBoxes)
{
    Form1* f = startWith(npnRecords(1));
    ASSERT_NE(f, nullptr);
    struct Case {
        platform::VbComboBox* box;
        QString typed;
        QString result;
    } cases[] = {
        {f->control<platform::VbComboBox>("cboU"), QStringLiteral("1.2,3a 4"), QStringLiteral("1234")},
        {f->control<platform::VbComboBox>("cboI"), QStringLiteral("0.5x"), QStringLiteral("0,5")},
        {f->control<platform::VbComboBox>("cboP"), QStringLiteral("12,5 W"), QStringLiteral("12,5")},
        {f->control<platform::VbComboBox>("cboI"), QStringLiteral("1234567"), QStringLiteral("123456")},
        {f->control<platform::VbComboBox>("cboU"), QStringLiteral("12345678"), QStringLiteral("123456")},
        {f->control<platform::VbComboBox>("cboP"), QStringLiteral("abc XYZ"), QString()},
    };
    // Keys go where the platform sends them: to the focused combo box.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    // Each case starts from a cleared box, as some boxes occur twice. The focus is asserted before
    // typing, because the keys go to the focused widget and would otherwise test another box.
    for (const Case& c : cases) {
        c.box->setEditText(QString());
        c.box->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), c.box);
        QTest::keyClicks(QApplication::focusWidget(), c.typed);
        EXPECT_EQ(c.box->text(), c.result) << c.typed.toStdString();
    }
}

// cmdPost copies the shown record into the criteria, cmdReset clears them. Both set the values to
// NONE when there is nothing to copy or keep, but they treat the operators differently: cmdPost
// puts "U =" back to "U >=", while cmdReset leaves "I <=" alone.
TEST_F(Criteria, CopyShownRecordAndReset)
{
    Form1* f = startWith(rec("D1", "pnp", "Yes", "60", "4", "40", "TO220", "Abb00") + npnRecords(1));
    ASSERT_NE(f, nullptr);
    // No record shown yet: everything NONE, polarity as last shown (npn before any).
    f->control<platform::VbLabel>("lblU")->setCaption(QStringLiteral("U ="));
    // Ticked beforehand, like the changed operator above, so that the checks after the click show
    // that cmdPost really resets them.
    f->control<platform::VbCheckBox>("chkDarl")->setValue(1);
    f->control<platform::VbCommandButton>("cmdPost")->click();
    EXPECT_EQ(f->control<platform::VbComboBox>("cboU")->text(), QStringLiteral("NONE"));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboCase")->text(), QStringLiteral("NONE"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblAbb2")->caption(), QStringLiteral("NONE"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblU")->caption(), QStringLiteral("U >="));
    EXPECT_EQ(f->control<platform::VbCheckBox>("chkDarl")->value(), 0);
    EXPECT_TRUE(f->control<platform::VbOptionButton>("optNPN")->isChecked());

    // Shows D1, the first record, whose values all differ from the defaults: pnp, Darlington, 60,
    // 4, 40 and TO220. A value that was not copied would therefore stand out.
    clickRecord(f, 0);
    f->control<platform::VbCommandButton>("cmdPost")->click();
    EXPECT_TRUE(f->control<platform::VbOptionButton>("optPNP")->isChecked());
    EXPECT_EQ(f->control<platform::VbCheckBox>("chkDarl")->value(), 1);
    EXPECT_EQ(f->control<platform::VbComboBox>("cboU")->text(), QStringLiteral("60"));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboI")->text(), QStringLiteral("4"));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboP")->text(), QStringLiteral("40"));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboCase")->text(), QStringLiteral("TO220"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblAbb2")->caption(), QStringLiteral("NONE"));   // the placeholder is no criterion

    f->control<platform::VbLabel>("lblI")->setCaption(QStringLiteral("I <="));
    f->control<platform::VbCommandButton>("cmdReset")->click();
    EXPECT_EQ(f->control<platform::VbComboBox>("cboU")->text(), QStringLiteral("NONE"));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboCase")->text(), QStringLiteral("NONE"));
    EXPECT_TRUE(f->control<platform::VbOptionButton>("optNPN")->isChecked());
    EXPECT_EQ(f->control<platform::VbCheckBox>("chkDarl")->value(), 0);
    EXPECT_EQ(f->control<platform::VbLabel>("lblI")->caption(), QStringLiteral("I <="));
    EXPECT_TRUE(f->control<platform::VbCheckBox>("chk100")->isChecked());
}

struct RunCase {
    // Becomes the name of the test case, so it may hold only letters, digits and underscores.
    const char* name;
    // Sets only what departs from a fresh form. It is called once per regional setting, each time
    // on a newly started form, so it must not rely on an earlier call.
    std::function<void(Form1*)> criteria;
    // In the order of the records in the data, which is the order of the hits.
    QStringList expected;
};

// Criteria already brings googletest's Test class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class ParameterSearch : public Criteria, public ::testing::WithParamInterface<RunCase> {};

// Each record is there to be told apart by some criterion: A150 writes its current as 0,50 to
// check that numbers and not texts are compared, AQ has a question mark for its voltage, BPNP and
// CDAR differ in polarity and Darlington, and DCASE has its case in small letters and a picture of
// its own.
QByteArray mixedRecords()
{
    return rec("A100", "npn", "No", "100", "0,5", "1") + rec("A150", "npn", "No", "150", "0,50", "2")
           + rec("AEMPTY", "npn", "No", "", "", "") + rec("AQ", "npn", "No", "?", "1", "1")
           + rec("BPNP", "pnp", "No", "100", "0,5", "1") + rec("CDAR", "npn", "Yes", "100", "5", "50", "TO220", "ts1")
           + rec("DCASE", "npn", "No", "30", "0,1", "0,3", "to92", "t02");
}

// The same hits are expected under German and English settings, whose decimal signs differ: the
// data has commas in both, so the reading of numbers must not depend on the setting. The setting
// is made before the form starts, and the window is dropped after each pass so that the next one
// begins with fresh criteria.
TEST_P(ParameterSearch, FindsTheMatchingRecords)
{
    const RunCase& c = GetParam();
    for (const auto& settings : {platform::RegionalSettings::german(), platform::RegionalSettings::english()}) {
        platform::Regional::set(settings);
        Form1* f = startWith(mixedRecords());
        ASSERT_NE(f, nullptr);
        c.criteria(f);
        f->control<platform::VbCommandButton>("cmdPSuch")->click();
        EXPECT_EQ(hits(f), c.expected) << c.name;
        // The button must show its idle caption again once the run is over.
        EXPECT_EQ(f->control<platform::VbCommandButton>("cmdPSuch")->caption(), QStringLiteral("Parametersuche"));
        dropMainWindow();
    }
}

// A fresh form asks for npn without Darlington, which leaves out BPNP and CDAR; values at NONE are
// not tested, so AQ is found. Once a voltage is asked for, AQ fails in either direction, since its
// question mark is no number: "U <=" with 100 finds A100 and DCASE (30) only. A current of 0,5
// equals both 0,5 and 0,50, and the criterion may have a point as well. A lone comma counts as
// zero. The case is compared with regard to capitals, so TO92 does not find to92.
INSTANTIATE_TEST_SUITE_P(
    Criteria, ParameterSearch,
    ::testing::Values(
        RunCase{"defaults", [](Form1*) {}, {"A100", "A150", "AEMPTY", "AQ", "DCASE"}},
        RunCase{"pnp", [](Form1* f) { f->control<platform::VbOptionButton>("optPNP")->setValue(true); }, {"BPNP"}},
        RunCase{"darlington", [](Form1* f) { f->control<platform::VbCheckBox>("chkDarl")->setValue(1); }, {"CDAR"}},
        RunCase{"voltage_equal", [](Form1* f) { f->control<platform::VbComboBox>("cboU")->setText("100"); f->control<platform::VbLabel>("lblU")->setCaption("U ="); }, {"A100"}},
        RunCase{"voltage_at_least", [](Form1* f) { f->control<platform::VbComboBox>("cboU")->setText("100"); }, {"A100", "A150"}},
        RunCase{"voltage_at_most", [](Form1* f) { f->control<platform::VbComboBox>("cboU")->setText("100"); f->control<platform::VbLabel>("lblU")->setCaption("U <="); }, {"A100", "DCASE"}},
        RunCase{"current_at_most_decimal", [](Form1* f) { f->control<platform::VbComboBox>("cboI")->setText("0,5"); f->control<platform::VbLabel>("lblI")->setCaption("I <="); },
                {"A100", "A150", "DCASE"}},
        RunCase{"current_with_point", [](Form1* f) { f->control<platform::VbComboBox>("cboI")->setText("0.5"); f->control<platform::VbLabel>("lblI")->setCaption("I ="); }, {"A100", "A150"}},
        RunCase{"criterion_not_a_number_is_zero", [](Form1* f) { f->control<platform::VbComboBox>("cboP")->setText(","); f->control<platform::VbLabel>("lblP")->setCaption("P >="); },
                {"A100", "A150", "AQ", "DCASE"}},
        RunCase{"case_exact", [](Form1* f) { f->control<platform::VbComboBox>("cboCase")->setText("TO92"); }, {"A100", "A150", "AEMPTY", "AQ"}},
        RunCase{"picture", [](Form1* f) { f->control<platform::VbLabel>("lblAbb2")->setCaption("t02"); }, {"DCASE"}}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

TEST_F(Criteria, AHitShowsTheRecordTheRunFound)
{
    // Of two records of one type only the second meets the criteria (npn).
    Form1* f = startWith(rec("BD139", "pnp", "No", "80", "1,5", "12,5", "TO3") + rec("BD139", "npn", "No", "80", "1,5", "12,5", "TO126")
                         + rec("X1", "npn", "No", "45", "0,1", "0,5"));
    ASSERT_NE(f, nullptr);
    // Takes the npn criterion of the fresh form, so the first BD139 (pnp, TO3) is passed over and
    // the hit belongs to row 1.
    f->control<platform::VbCommandButton>("cmdPSuch")->click();
    ASSERT_EQ(hits(f), QStringList({"BD139", "X1"}));
    auto* list = f->control<platform::VbListBox>("List1");
    list->setListIndex(0);
    EXPECT_EQ(f->control<platform::VbComboBox>("cboCase2")->text(), QStringLiteral("TO126"));
    // The label counts from one: row 1 of the record list is shown as 2.
    EXPECT_EQ(f->control<platform::VbLabel>("lblIndex")->caption(), QStringLiteral("2"));
    // A hit follows its record while others come and go.
    platform::RecordListModel* records = f->control<platform::VbListView>("ListView1")->records();
    // Rows count from zero here, so this takes out X1. With A0 put in front, the BD139 in TO126
    // moves from row 1 to row 2, and the label must read 3.
    records->remove(2);
    records->add(0, QString(), QStringLiteral("A0"));
    // Going to the other entry and back makes the choice of entry 0 a change again, so that the
    // record is looked up anew.
    list->setListIndex(1);
    list->setListIndex(0);
    EXPECT_EQ(f->control<platform::VbComboBox>("cboCase2")->text(), QStringLiteral("TO126"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblIndex")->caption(), QStringLiteral("3"));
    // Once its record is gone, a hit stands for the first record of its type.
    records->remove(2);
    // Now A0 and the pnp BD139 are left. The hit's own record is gone, so entry 0 shows the BD139
    // in TO3 at row 1, labelled 2. The hit list itself keeps both entries, although X1 has no
    // record any more.
    list->setListIndex(1);
    list->setListIndex(0);
    EXPECT_EQ(hits(f), QStringList({"BD139", "X1"}));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboCase2")->text(), QStringLiteral("TO3"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblIndex")->caption(), QStringLiteral("2"));
}

// All 150 records match, so the box chk100 alone decides where the run ends: ticked, as on a fresh
// form, it stops at 100 hits, and unticked it goes through to 150.
TEST_F(Criteria, HundredHitStopAndCounts)
{
    Form1* f = startWith(npnRecords(150));
    ASSERT_NE(f, nullptr);
    f->control<platform::VbCommandButton>("cmdPSuch")->click();
    EXPECT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 100);
    EXPECT_EQ(f->control<platform::VbLabel>("lblCount")->caption(), QStringLiteral("100 Typen gefunden"));
    // The selection in the record list ends on the last hit: row 99 for the hundredth record, and
    // row 149 after the full run below.
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->selectedRow(), 99);
    EXPECT_TRUE(f->control<platform::VbFrame>("Frame1")->caption().isEmpty());
    f->control<platform::VbCheckBox>("chk100")->setValue(0);
    f->control<platform::VbCommandButton>("cmdPSuch")->click();
    EXPECT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 150);
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->selectedRow(), 149);
    // What a run locks or starts must be undone at its end: menu and boxes are usable again, and
    // the timer is off.
    EXPECT_TRUE(f->control<menukit::VbMenu>("Menü1")->menuAction()->isEnabled());
    EXPECT_TRUE(f->control<platform::VbComboBox>("cboU")->isEnabled());
    EXPECT_FALSE(f->control<platform::VbTimer>("Timer2")->enabled());
    EXPECT_FALSE(f->control<platform::VbListView>("ListView1")->isVisible());   // compact view keeps the list away
}

// Covers both forms of the count text: one hit takes the singular ("1 type found"), two take the
// plural, and so does zero in German ("0 Typen gefunden"). The button's idle caption must be in
// the same language after the run.
TEST_F(Criteria, CountTextsByLanguage)
{
    struct Case {
        QByteArray lang;
        QByteArray data;
        QString count;
        QString idle;
    } cases[] = {
        {"DE\r\n", QByteArray(), "0 Typen gefunden", "Parametersuche"},
        {"UK\r\n", npnRecords(1), "1 type found", "Parameter search"},
        {"FR\r\n", npnRecords(2), "2 types trouvés", "Recherche par paramètres"},
        {"NL\r\n", npnRecords(2), "2 typen gevonden", "Parameter-zoeken"},
    };
    for (const Case& c : cases) {
        Form1* f = startWith(c.data, c.lang);
        ASSERT_NE(f, nullptr);
        f->control<platform::VbCommandButton>("cmdPSuch")->click();
        EXPECT_EQ(f->control<platform::VbLabel>("lblCount")->caption(), c.count);
        EXPECT_EQ(f->control<platform::VbCommandButton>("cmdPSuch")->caption(), c.idle);
        // The language is fixed at the start, so each case needs a new window.
        dropMainWindow();
    }
}

// A run writes its criteria into labels for printing. Operator, value and unit are joined: "U <="
// with 45 becomes "<= 45 V", and the untouched current operator gives ">= 0,1 A". Criteria that
// were not set read NONE, and an unticked Darlington box reads No.
TEST_F(Criteria, PrintLabelsHoldTheOptionsOfTheRun)
{
    Form1* f = startWith(npnRecords(3));
    ASSERT_NE(f, nullptr);
    f->control<platform::VbComboBox>("cboU")->setText(QStringLiteral("45"));
    f->control<platform::VbLabel>("lblU")->setCaption(QStringLiteral("U <="));
    f->control<platform::VbComboBox>("cboI")->setText(QStringLiteral("0,1"));
    f->control<platform::VbCheckBox>("chkDarl")->setValue(0);
    f->control<platform::VbCommandButton>("cmdPSuch")->click();
    EXPECT_EQ(f->control<platform::VbLabel>("lblPrintPol")->caption(), QStringLiteral("npn"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblPrintU")->caption(), QStringLiteral("<= 45 V"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblPrintI")->caption(), QStringLiteral(">= 0,1 A"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblPrintP")->caption(), QStringLiteral("NONE"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblPrintCase")->caption(), QStringLiteral("NONE"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblPrintPic")->caption(), QStringLiteral("NONE"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblPrintHFE")->caption(), QStringLiteral("NONE"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblPrintDarl")->caption(), QStringLiteral("No"));
}

// Stops a run with a second press of the same button, once in German and once under a code without
// a caption set. The form must be usable again either way, but without captions the count label
// stays blank.
TEST_F(Criteria, StopPressDuringARunKeepsHitsAndRestores)
{
    for (const QByteArray& lang : {QByteArray("DE\r\n"), QByteArray("XX\r\n")}) {
        Form1* f = startWith(npnRecords(3000), lang);
        ASSERT_NE(f, nullptr);
        if (lang.startsWith("XX")) {
            // Without a caption set the list has no columns: give it some records to scan.
            for (size_t k = 0; k < f->profile().fields.size(); ++k)
                f->control<platform::VbListView>("ListView1")->records()->addColumn(QString(), 300, true);
            for (int i = 0; i < 3000; ++i) {
                const int row = f->control<platform::VbListView>("ListView1")->records()->add(-1, QString(), QStringLiteral("N%1").arg(i));
                // npn and No meet the criteria of the fresh form. Each of the 3000 rows would thus
                // be a hit, and an empty hit list can only come from the stop.
                f->control<platform::VbListView>("ListView1")->records()->setSubItem(row, f->col("Pol"), QStringLiteral("npn"));
                f->control<platform::VbListView>("ListView1")->records()->setSubItem(row, f->col("Dar"), QStringLiteral("No"));
            }
        }
        // With the hundred-hit stop switched off, only the second press can end the run early.
        f->control<platform::VbCheckBox>("chk100")->setValue(0);
        // The second press arrives while the first run yields; a real click on the button.
        QTimer::singleShot(0, f, [f] { f->control<platform::VbCommandButton>("cmdPSuch")->click(); });
        f->control<platform::VbCommandButton>("cmdPSuch")->click();
        // The run hands control to the message loop before its first record, where the stop
        // press is taken: it ends before testing any record.
        EXPECT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 0) << "the run was not stopped at its first record";
        EXPECT_TRUE(f->control<platform::VbComboBox>("cboU")->isEnabled());
        EXPECT_TRUE(f->control<menukit::VbMenu>("Menü3")->menuAction()->isEnabled());
        if (lang.startsWith("DE")) {
            EXPECT_EQ(f->control<platform::VbCommandButton>("cmdPSuch")->caption(), QStringLiteral("Parametersuche"));
            // Read again from the list, so that the text is checked against the actual number even
            // if the check for zero hits above has failed. A stopped run with no hits reads "0
            // Typen gefunden".
            const int n = f->control<platform::VbListBox>("List1")->ListCount();
            EXPECT_EQ(f->control<platform::VbLabel>("lblCount")->caption(), n == 1 ? QStringLiteral("1 Typ gefunden")
                                                     : QStringLiteral("%1 Typen gefunden").arg(n));
        } else {
            EXPECT_EQ(f->control<platform::VbCommandButton>("cmdPSuch")->caption(), QStringLiteral("Parametersuche"));
            EXPECT_TRUE(f->control<platform::VbLabel>("lblCount")->caption().isEmpty());
        }
        dropMainWindow();
    }
}

// While a run is under way, the buttons and operator labels that change criteria must be disabled,
// and clicks on them must have no effect; otherwise a run could start with one set of criteria and
// end with another.
TEST_F(Criteria, CriteriaControlsLockedWhileARunIsUnderWay)
{
    Form1* f = startWith(npnRecords(3));
    ASSERT_NE(f, nullptr);
    f->control<platform::VbComboBox>("cboU")->setText(QStringLiteral("45"));
    f->control<platform::VbComboBox>("cboI")->setText(QStringLiteral("0,1"));
    const QStringList operators{f->control<platform::VbLabel>("lblU")->caption(), f->control<platform::VbLabel>("lblI")->caption(), f->control<platform::VbLabel>("lblP")->caption()};
    // Takes the form as a parameter because the test starts a second one further down, and
    // pointers from the first would no longer be valid.
    const auto lockedOf = [](Form1* form) {
        return std::vector<QWidget*>{form->control<platform::VbCommandButton>("cmdPost"),
                form->control<platform::VbCommandButton>("cmdReset"), form->control<platform::VbLabel>("lblU"),
                form->control<platform::VbLabel>("lblI"), form->control<platform::VbLabel>("lblP")};
    };
    const auto expectEnabled = [&lockedOf](Form1* form, bool on) {
        const std::vector<QWidget*> controls = lockedOf(form);
        for (size_t i = 0; i < controls.size(); ++i)
            EXPECT_EQ(controls[i]->isEnabled(), on) << "control " << i;
    };
    // Set inside the timer's function and asserted after the run. Without it the test would pass
    // even if the function never ran and nothing had been checked during the run.
    bool ranInside = false;
    // Clicks that arrive while the run hands control to the message loop.
    QTimer::singleShot(0, f, [&] {
        ranInside = true;
        expectEnabled(f, false);
        // Tries both ways in: mouse clicks on all five controls, then click() called on the two
        // buttons. Had any of it worked, cmdReset would have put NONE in the boxes and the labels
        // would have moved on to the next operator.
        for (QWidget* w : lockedOf(f))
            QTest::mouseClick(w, Qt::LeftButton);
        f->control<platform::VbCommandButton>("cmdPost")->click();
        f->control<platform::VbCommandButton>("cmdReset")->click();
    });
    f->control<platform::VbCommandButton>("cmdPSuch")->click();
    ASSERT_TRUE(ranInside);
    EXPECT_EQ(f->control<platform::VbComboBox>("cboU")->text(), QStringLiteral("45"));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboI")->text(), QStringLiteral("0,1"));
    EXPECT_EQ((QStringList{f->control<platform::VbLabel>("lblU")->caption(), f->control<platform::VbLabel>("lblI")->caption(), f->control<platform::VbLabel>("lblP")->caption()}), operators);
    // All three records are found, so the clicks neither stopped nor disturbed the run.
    EXPECT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 3);
    expectEnabled(f, true);

    // Every way a run ends unlocks them: the hundred-hit stop and a stop press.
    dropMainWindow();
    f = startWith(npnRecords(150));
    ASSERT_NE(f, nullptr);
    f->control<platform::VbCommandButton>("cmdPSuch")->click();
    ASSERT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 100);
    expectEnabled(f, true);
    f->control<platform::VbCheckBox>("chk100")->setValue(0);
    QTimer::singleShot(0, f, [f] { f->control<platform::VbCommandButton>("cmdPSuch")->click(); });
    f->control<platform::VbCommandButton>("cmdPSuch")->click();
    // Fewer than 150 hits prove that the second press ended this run, so the check that follows is
    // about a stopped run and not a finished one.
    ASSERT_LT(f->control<platform::VbListBox>("List1")->ListCount(), 150);
    expectEnabled(f, true);
    // Enabled must also mean working: one click takes the label from >= to <=.
    QTest::mouseClick(f->control<platform::VbLabel>("lblU"), Qt::LeftButton);
    EXPECT_EQ(f->control<platform::VbLabel>("lblU")->caption(), QStringLiteral("U <="));
}

// A parameter search with the current-gain criterion confirmed in its dialog: the run
// judges each record's current gain as well as the other criteria.
struct HfeRunCase {
    const char* name;
    // The name picks the kind of comparison in the dialog: at least, at most, equal or a range.
    const char* option;   // the option button's designed name
    const char* number;
    const char* min;
    const char* max;
    // What lblPrintHFE must show after the run, for example ">100" or "100-200".
    const char* printed;
    QStringList expected;
};

class HfeSearch : public Criteria, public ::testing::WithParamInterface<HfeRunCase> {};

// Twelve npn records that differ only in type and current gain, written as single values, ranges,
// with a "<" in front, with a trailing blank or with a leading zero. The lines are built here
// because rec() has a fixed gain.
QByteArray hfeRecords()
{
    QByteArray out;
    const std::pair<const char*, const char*> records[] = {
        {"H150", "150"}, {"H100", "100"},     {"H099", "99"},    {"H50_120", "50-120"}, {"H50_90", "50-90"},
        {"HLT150", "<150"}, {"HEMPTY", ""},   {"H200", "200"},   {"H50_250", "50-250"}, {"H120_250", "120-250"},
        {"H150SP", "150 "}, {"H0100", "0100"},
    };
    for (const auto& [type, hfe] : records)
        out += "\t" + QByteArray(type) + "\tnpn\tNo\t45\t0,1\t0,5\t" + QByteArray(hfe) + "\tt01\tTO92\t\t0\r\n";
    // A record the other criteria turn away, whatever its current gain.
    out += "\tPNP150\tpnp\tNo\t45\t0,1\t0,5\t150\tt01\tTO92\t\t0\r\n";
    return out;
}

// Ticking chkHFE opens the gain dialog. The option is chosen first, then the numbers are typed,
// and cmdOK confirms; the main form must be enabled again before the search can be pressed.
TEST_P(HfeSearch, FindsTheRecordsWithinTheCriterion)
{
    const HfeRunCase& c = GetParam();
    Form1* f = startWith(hfeRecords());
    ASSERT_NE(f, nullptr);
    f->control<platform::VbCheckBox>("chkHFE")->setValue(1);
    dbcore::FormHFE* d = dbcore::WindowProbe::gainDialog(*f);
    ASSERT_NE(d, nullptr);
    d->control<platform::VbOptionButton>(c.option)->click();
    QTest::keyClicks(d->control<platform::VbTextBox>("txtHFE"), QString::fromUtf8(c.number));
    QTest::keyClicks(d->control<platform::VbTextBox>("txthfeMin"), QString::fromUtf8(c.min));
    QTest::keyClicks(d->control<platform::VbTextBox>("txthfeMax"), QString::fromUtf8(c.max));
    d->control<platform::VbCommandButton>("cmdOK")->click();
    ASSERT_TRUE(f->isEnabled());

    f->control<platform::VbCheckBox>("chk100")->setValue(0);
    f->control<platform::VbCommandButton>("cmdPSuch")->click();
    EXPECT_EQ(hits(f), c.expected);
    EXPECT_EQ(f->control<platform::VbLabel>("lblPrintHFE")->caption(), QString::fromUtf8(c.printed));
    EXPECT_EQ(f->control<platform::VbLabel>("lblCount")->caption(), c.expected.size() == 1 ? QStringLiteral("1 Typ gefunden")
                                                             : QStringLiteral("%1 Typen gefunden").arg(c.expected.size()));

    // The criterion holds for the next run; unticked, it no longer narrows the search.
    f->control<platform::VbCommandButton>("cmdPSuch")->click();
    EXPECT_EQ(hits(f), c.expected);
    f->control<platform::VbCheckBox>("chkHFE")->setValue(0);
    f->control<platform::VbCommandButton>("cmdPSuch")->click();
    EXPECT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 12);
    EXPECT_EQ(f->control<platform::VbLabel>("lblPrintHFE")->caption(), QStringLiteral("NONE"));
}

// Limits count as within. A record with a range passes "at least" by its upper end and "at most"
// by its lower: 50-120 passes both at 100, 50-90 only the second. "<150" is taken as 150, so it
// fails "at most 100". "Equal" finds 100 but not 0100. For 100 to 200 a single value must lie
// between the limits, while a range must reach from 100 or less to 200 or more: 50-250 passes,
// 120-250 does not. With the limits swapped no single value fits, but ranges starting at 200 or
// less and ending at 100 or more do.
INSTANTIATE_TEST_SUITE_P(
    Criteria, HfeSearch,
    ::testing::Values(
        HfeRunCase{"at_least", "optGroesser", "100", "", "", ">100",
                   {"H150", "H100", "H50_120", "HLT150", "H200", "H50_250", "H120_250", "H150SP", "H0100"}},
        HfeRunCase{"at_most", "optKleiner", "100", "", "", "<100",
                   {"H100", "H099", "H50_120", "H50_90", "H50_250", "H0100"}},
        HfeRunCase{"equal", "optGleich", "100", "", "", "100", {"H100"}},
        HfeRunCase{"range", "optBereich", "", "100", "200", "100-200",
                   {"H150", "H100", "HLT150", "H200", "H50_250", "H150SP", "H0100"}},
        HfeRunCase{"range_upside_down", "optBereich", "", "200", "100", "200-100",
                   {"H50_120", "H50_250", "H120_250"}}),
    [](const ::testing::TestParamInfo<HfeRunCase>& info) { return std::string(info.param.name); });

} // namespace

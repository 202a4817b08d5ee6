// The database window and its dialogs worked with the keyboard alone: Escape in every
// dialog, where the focus goes after a command, the operator labels as Tab stops.
#include "dbfixture.h"
#include "programs.h"

#include "dbcore/formabout.h"
#include "dbcore/formhfe.h"
#include "dbcore/formpic.h"

#include "support/focuscheck.h"
#include "support/optiongroup.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QDialog>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using dbcore::Form1;

namespace {

class Keyboard : public DbProgramFixture {
protected:
    platform::ScriptedSaveDialog saveDialog;

    Form1* startWith(const QByteArray& lang = QByteArray("DE\r\n"))
    {
        install(lang, threeRecords());
        Form1* f = start();
        testsupport::showActive(f);
        return f;
    }

    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Escape as the keyboard gives it: to the control that has the dialog's focus, else to
    // the dialog.
    static void pressEscape(QWidget* dialog)
    {
        QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(target, Qt::Key_Escape);
    }
};

struct EscapeCase {
    const char* dialog;
    // Opens the dialog and returns it.
    std::function<QWidget*(Form1*)> open;
    // What the dialog's own button leaves behind, checked after Escape.
    std::function<void(Form1*)> expectAfter;
    // The control that has the keyboard when the dialog opens, and has it again when it closes.
    const char* opener = "txtU";
    // Puts the window where the dialog is opened from (edit mode for the record's picture).
    std::function<void(Form1*)> prepare = nullptr;
};

class DialogEscape : public Keyboard, public ::testing::WithParamInterface<EscapeCase> {};

// Escape does what the dialog's own button does, and the dialog gives the keyboard back to
// the control that had it when the dialog opened, with the window active again: neither the
// window's activation nor its being disabled meanwhile puts it into the type search.
TEST_P(DialogEscape, EscapeDoesWhatTheDialogsButtonDoesAndGivesTheKeyboardBack)
{
    Form1* f = startWith();
    ASSERT_NE(f, nullptr);
    clickRecord(f, 0);
    if (GetParam().prepare)
        GetParam().prepare(f);
    auto* opener = f->control<QWidget>(GetParam().opener);
    opener->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), opener);
    QWidget* dialog = GetParam().open(f);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
    pressEscape(dialog);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(f->isEnabled());
    GetParam().expectAfter(f);
    EXPECT_TRUE(QTest::qWaitFor([f] { return QApplication::activeWindow() == f; }));
    QCoreApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr) << "no control has the keyboard";
    EXPECT_EQ(QApplication::focusWidget()->objectName(), opener->objectName());
    settle();
}

const EscapeCase kEscapeCases[] = {
    {"CurrentGainCancel",
     [](Form1* f) -> QWidget* {
         f->control<platform::VbCheckBox>("chkHFE")->setValue(1);
         return dbcore::WindowProbe::gainDialog(*f);
     },
     [](Form1* f) {
         // Cancel: no criterion, the box unticked.
         EXPECT_EQ(dbcore::WindowProbe::gainDialog(*f), nullptr);
         EXPECT_EQ(f->control<platform::VbCheckBox>("chkHFE")->value(), 0);
     },
     "chkHFE"},
    {"CurrentGainWithTypedNumber",
     [](Form1* f) -> QWidget* {
         f->control<platform::VbCheckBox>("chkHFE")->setValue(1);
         dbcore::FormHFE* d = dbcore::WindowProbe::gainDialog(*f);
         QTest::keyClicks(d->control<platform::VbTextBox>("txtHFE"), QStringLiteral("100"));
         return d;
     },
     [](Form1* f) {
         EXPECT_EQ(dbcore::WindowProbe::gainDialog(*f), nullptr);
         EXPECT_EQ(f->control<platform::VbCheckBox>("chkHFE")->text(), QStringLiteral("ß-hfe"));
     },
     "chkHFE"},
    {"AboutBox",
     [](Form1* f) -> QWidget* {
         f->control<QAction>("M4About")->trigger();
         return f->aboutBox();
     },
     [](Form1* f) { EXPECT_EQ(f->aboutBox(), nullptr); },
     "cboU"},
    {"PictureChooser",
     [](Form1* f) -> QWidget* {
         f->control<platform::VbCommandButton>("cmdAbb2")->click();
         return dbcore::WindowProbe::pictureChooser(*f);
     },
     [](Form1* f) {
         EXPECT_EQ(dbcore::WindowProbe::pictureChooser(*f), nullptr);
         EXPECT_EQ(f->control<platform::VbLabel>("lblAbb2")->caption(), QStringLiteral("NONE"));
     },
     "cmdAbb2"},
    {"PictureChooserWhileEditing",
     [](Form1* f) -> QWidget* {
         f->control<platform::VbCommandButton>("cmdAbb")->click();
         return dbcore::WindowProbe::pictureChooser(*f);
     },
     [](Form1* f) { EXPECT_EQ(dbcore::WindowProbe::pictureChooser(*f), nullptr); },
     "cmdAbb",
     [](Form1* f) { f->control<QAction>("M2Edit")->trigger(); }},
};

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogEscape, ::testing::ValuesIn(kEscapeCases),
                         [](const ::testing::TestParamInfo<EscapeCase>& i) { return std::string(i.param.dialog); });

// A real message box (not the scripted one, which takes no activation from the window):
// closed by Escape, it gives the keyboard back to the control that had it, although the
// window is activated again when the box goes.
TEST_F(Keyboard, ARealMessageBoxGivesTheKeyboardBack)
{
    Form1* f = startWith();
    ASSERT_NE(f, nullptr);
    clickRecord(f, 1);
    auto* box = f->control<QWidget>("txtU");
    box->setFocus(Qt::TabFocusReason);
    platform::setMessageBoxes(nullptr);
    const auto scripted = qScopeGuard([this] { platform::setMessageBoxes(&boxes); });
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        shown = true;
        QTest::keyClick(modal, Qt::Key_Escape);
        if (modal->isVisible())
            static_cast<QDialog*>(modal)->done(0);
    });
    f->control<QAction>("M2Del")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(QTest::qWaitFor([f] { return QApplication::activeWindow() == f; }));
    QCoreApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtU"));
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->count(), 3);
}

// ---- the focus after a command

struct FocusCase {
    const char* command;
    // Leaves the window in the state before the command with the focus where a user put it;
    // returns the control that should have the focus after the command (nullptr: the type
    // search box).
    std::function<QWidget*(Form1*, platform::ScriptedMessageBoxes&, platform::ScriptedSaveDialog&)> before;
    std::function<void(Form1*)> run;
};

class FocusAfterCommand : public Keyboard, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusAfterCommand, FocusGoesBackToItsControlElseToTheTypeSearch)
{
    Form1* f = startWith();
    ASSERT_NE(f, nullptr);
    clickRecord(f, 1);
    QWidget* expected = GetParam().before(f, boxes, saveDialog);
    testsupport::expectFocusAfter(f, expected ? expected : f->control<QWidget>("txtSuch"), [this, f] { GetParam().run(f); });
}

// A mouse click gives a command button the focus before its command runs.
void clickButton(Form1* f, const char* name)
{
    QTest::mouseClick(f->control<platform::VbCommandButton>(name), Qt::LeftButton);
}

const FocusCase kFocusCases[] = {
    {"OkClickedInEditMode",
     [](Form1* f, auto&, auto&) -> QWidget* {
         f->control<QAction>("M2Edit")->trigger();
         return nullptr;
     },
     [](Form1* f) { clickButton(f, "cmdOK"); }},
    {"OkWhileABoxHasTheKeyboard",
     [](Form1* f, auto&, auto&) -> QWidget* {
         f->control<QAction>("M2Edit")->trigger();
         auto* box = f->control<platform::VbTextBox>("txtU");
         box->setFocus(Qt::TabFocusReason);
         return box;
     },
     [](Form1* f) { f->control<platform::VbCommandButton>("cmdOK")->click(); }},
    {"CancelClicked",
     [](Form1* f, auto&, auto&) -> QWidget* {
         f->control<QAction>("M2Edit")->trigger();
         return nullptr;
     },
     [](Form1* f) { clickButton(f, "cmdCancel"); }},
    {"NewRecordsOk",
     [](Form1* f, auto&, auto&) -> QWidget* {
         f->control<QAction>("M1New")->trigger();
         QTest::keyClicks(f->control<platform::VbTextBox>("txtType"), QStringLiteral("BC337"));
         return nullptr;
     },
     [](Form1* f) { clickButton(f, "cmdOKNew"); }},
    {"DeleteFromACriterion",
     [](Form1* f, platform::ScriptedMessageBoxes& boxes, auto&) -> QWidget* {
         auto* box = f->control<QWidget>("cboU");
         box->setFocus(Qt::TabFocusReason);
         boxes.answer(platform::vbYes);
         return box;
     },
     [](Form1* f) { f->control<QAction>("M2Del")->trigger(); }},
    {"DeleteAnsweredNo",
     [](Form1* f, platform::ScriptedMessageBoxes& boxes, auto&) -> QWidget* {
         auto* box = f->control<QWidget>("txtU");
         box->setFocus(Qt::TabFocusReason);
         boxes.answer(platform::vbNo);
         return box;
     },
     [](Form1* f) { f->control<QAction>("M2Del")->trigger(); }},
    // The wait box takes the activation while the quantity is stored; the window's own
    // activation then puts the keyboard into the type search.
    {"StockStoredFromTheQuantityBox",
     [](Form1* f, auto&, auto&) -> QWidget* {
         f->control<QWidget>("txtMenge")->setFocus(Qt::TabFocusReason);
         return nullptr;
     },
     [](Form1* f) { f->control<platform::VbCommandButton>("cmdSafe")->click(); }},
    {"SaveDialogCancelled",
     [](Form1* f, auto&, platform::ScriptedSaveDialog& save) -> QWidget* {
         auto* box = f->control<QWidget>("cboI");
         box->setFocus(Qt::TabFocusReason);
         save.cancel();
         return box;
     },
     [](Form1* f) { f->control<QAction>("M1Datasheet")->trigger(); }},
    {"SaveDialogWithNothingFocused",
     [](Form1* f, auto&, platform::ScriptedSaveDialog& save) -> QWidget* {
         if (QWidget* focused = f->focusWidget())
             focused->clearFocus();
         save.cancel();
         return nullptr;
     },
     [](Form1* f) { f->control<QAction>("M1Datasheet")->trigger(); }},
};

INSTANTIATE_TEST_SUITE_P(Commands, FocusAfterCommand, ::testing::ValuesIn(kFocusCases),
                         [](const ::testing::TestParamInfo<FocusCase>& i) { return std::string(i.param.command); });

// ---- the operator labels

TEST_F(Keyboard, OperatorLabelsAreTabStopsThatSpaceAndEnterSwitch)
{
    Form1* f = startWith();
    ASSERT_NE(f, nullptr);
    auto* lblU = f->control<platform::VbLabel>("lblU");
    EXPECT_EQ(lblU->caption(), QStringLiteral("U >="));

    // Tab stops at the label: Tab goes on from it and Shift+Tab comes back to it.
    lblU->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(lblU->hasFocus());
    QTest::keyClick(lblU, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_NE(QApplication::focusWidget(), lblU);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(lblU->hasFocus());
    const QString captions[] = {QStringLiteral("U <="), QStringLiteral("U ="), QStringLiteral("U >=")};
    const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(lblU, keys[i]);
        EXPECT_EQ(lblU->caption(), captions[i]) << i;
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(lblU);
        ASSERT_NE(spoken, nullptr);
        EXPECT_EQ(spoken->text(QAccessible::Name), captions[i]) << i;
        EXPECT_EQ(spoken->role(), QAccessible::Button);
    }
    // A key with a modifier, or any other key, leaves the operator.
    QTest::keyClick(lblU, Qt::Key_Space, Qt::ShiftModifier);
    QTest::keyClick(lblU, Qt::Key_A);
    EXPECT_EQ(lblU->caption(), QStringLiteral("U >="));

    // A click switches as before, and gives the label no focus.
    f->control<QWidget>("txtSuch")->setFocus();
    clickLabel(lblU);
    EXPECT_EQ(lblU->caption(), QStringLiteral("U <="));
    EXPECT_FALSE(lblU->hasFocus());
}

TEST_F(Keyboard, OperatorLabelShowsItsFocusMarkOnlyAfterTheKeyboard)
{
    Form1* f = startWith();
    ASSERT_NE(f, nullptr);
    auto* lblI = f->control<platform::VbLabel>("lblI");
    const QImage plain = lblI->grab().toImage();
    lblI->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(lblI->grab().toImage(), plain);
    lblI->clearFocus();
    lblI->setFocus(Qt::TabFocusReason);
    EXPECT_NE(lblI->grab().toImage(), plain);
    f->control<QWidget>("txtSuch")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(lblI->grab().toImage(), plain);
}

// The current-gain dialog with the keys alone: it opens with the keyboard in the number
// box; Shift+Tab reaches the chosen option button, an arrow key chooses another, and the
// choice hands the keyboard to the box it shows; Enter confirms.
TEST_F(Keyboard, CurrentGainDialogWorksWithTheKeysAlone)
{
    Form1* f = startWith();
    ASSERT_NE(f, nullptr);
    f->control<platform::VbCheckBox>("chkHFE")->setValue(1);
    dbcore::FormHFE* d = dbcore::WindowProbe::gainDialog(*f);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }));
    const auto focused = [] {
        const QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    };
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    const auto type = [](const char* text) { QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text)); };
    ASSERT_EQ(focused(), QStringLiteral("txtHFE"));
    type("7");

    // The range: its bounds replace the number box, the lower one takes the keyboard and
    // Tab goes on to the upper one.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), QStringLiteral("optGroesser"));
    press(Qt::Key_Up);   // round from the first option to the last
    EXPECT_TRUE(d->control<platform::VbOptionButton>("optBereich")->isChecked());
    EXPECT_TRUE(d->control<platform::VbFrame>("FrameBereich")->isVisible());
    EXPECT_FALSE(d->control<platform::VbFrame>("FrameHFE")->isVisible());
    ASSERT_EQ(focused(), QStringLiteral("txthfeMin"));
    type("100");
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), QStringLiteral("txthfeMax"));
    type("300");
    press(Qt::Key_Return);

    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(f->control<platform::VbCheckBox>("chkHFE")->text(), QStringLiteral("ß-hfe: 100-300"));
    EXPECT_EQ(d->criterion().text, QStringLiteral("100-300"));
    EXPECT_TRUE(f->isEnabled());
}

// The comparison chosen by an arrow key hands the keyboard to the number box, which speaks
// the comparison in force after the value it is for, already when the focus comes to it, in
// every language; the range's boxes speak which value they bound, not "from" and "to" alone.
struct GainComparisonCase {
    const char* lang;
    const char* value;   // the number frame's caption
    const char* from;    // the range's labels
    const char* to;
};

class GainComparisonSpoken : public Keyboard, public ::testing::WithParamInterface<GainComparisonCase> {};

// Records the name a control speaks whenever it takes the focus.
class NameAtFocus : public QObject {
public:
    std::vector<std::string> names;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            names.push_back(QAccessible::queryAccessibleInterface(watched)->text(QAccessible::Name).toStdString());
        return false;
    }
};

TEST_P(GainComparisonSpoken, NumberBoxSpeaksTheChosenComparison)
{
    Form1* f = startWith(QByteArray(GetParam().lang) + "\r\n");
    ASSERT_NE(f, nullptr);
    f->control<platform::VbCheckBox>("chkHFE")->setValue(1);
    dbcore::FormHFE* d = dbcore::WindowProbe::gainDialog(*f);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }));
    auto* number = d->control<platform::VbTextBox>("txtHFE");
    const std::string value = GetParam().value;
    ASSERT_EQ(QApplication::focusWidget(), number);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(number)->text(QAccessible::Name).toStdString(), value + " >=");
    NameAtFocus heard;
    number->installEventFilter(&heard);
    QTest::keyClick(number, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), d->control<QWidget>("optGroesser"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), number);
    QTest::keyClick(number, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), d->control<QWidget>("optKleiner"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // Round the range (its own boxes) back to at least.
    QTest::keyClick(number, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), d->control<QWidget>("txthfeMin"));
    const auto spoken = [] {
        return QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name).toStdString();
    };
    EXPECT_EQ(spoken(), value + " " + GetParam().from);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), d->control<QWidget>("txthfeMax"));
    EXPECT_EQ(spoken(), value + " " + GetParam().to);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), d->control<QWidget>("optBereich"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), number);
    number->removeEventFilter(&heard);
    EXPECT_EQ(heard.names, (std::vector<std::string>{value + " <=", value + " =", value + " >="}));
    QTest::keyClick(number, Qt::Key_Escape);
    settle();
}

const GainComparisonCase kGainComparisonCases[] = {
    {"DE", "ß-hfe-Wert", "von", "bis"},
    {"FR", "Valeur du ß-hfe", "de", "à"},
    {"NL", "ß-hfe-waarde", "van", "tot"},
    {"UK", "ß-hfe value", "from", "to"}};

INSTANTIATE_TEST_SUITE_P(Languages, GainComparisonSpoken, ::testing::ValuesIn(kGainComparisonCases),
                         [](const auto& info) { return std::string(info.param.lang); });

// The option groups of the database window: Tab and Shift+Tab enter a group on its chosen
// button and leave it with the next press, the arrow keys move the choice round the group.
struct OptionGroupCase {
    const char* name;
    const dbtest::DatabaseProgram& program;
    QByteArray data;          // empty: the program's bundled data file
    const char* shownType;    // a record shown first; nullptr for none
    const char* storedAs;     // the record edited, stored after the keys as this line part; nullptr: none
    std::vector<const char*> buttons;
    const char* chosen;
    const char* outside;
};

void PrintTo(const OptionGroupCase& c, std::ostream* os) { *os << c.name; }

class DatabaseOptionGroup : public Keyboard, public ::testing::WithParamInterface<OptionGroupCase> {};

TEST_P(DatabaseOptionGroup, TabLandsOnTheChoiceAndTheArrowsMoveIt)
{
    const OptionGroupCase& c = GetParam();
    useProfile(c.program.profile(), c.program.panel);
    install(QByteArray("DE\r\n"), c.data.isEmpty() ? dbtest::bundledData(c.program.dataFile) : c.data);
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    testsupport::showActive(f);
    if (c.shownType)
        show(f, QString::fromLatin1(c.shownType));
    if (c.storedAs)
        f->control<QAction>("M2Edit")->trigger();
    QList<platform::VbOptionButton*> group;
    for (const char* name : c.buttons)
        group.append(f->control<platform::VbOptionButton>(QString::fromLatin1(name)));
    testsupport::expectGroupByKeys(group, f->control<platform::VbOptionButton>(QString::fromLatin1(c.chosen)),
                                   f->control<QWidget>(QString::fromLatin1(c.outside)));
    // The record stores the choice made with the keys.
    if (c.storedAs) {
        f->control<platform::VbCommandButton>("cmdOK")->click();
        EXPECT_TRUE(readFile(dataFileName()).contains(c.storedAs));
    }
    settle();
}

const dbtest::DatabaseProgram& program(const char* name)
{
    for (const dbtest::DatabaseProgram& p : dbtest::databasePrograms())
        if (qstrcmp(p.name, name) == 0)
            return p;
    throw std::invalid_argument(name);
}

const OptionGroupCase kOptionGroupCases[] = {
    // The germanium criterion starts on pnp.
    {"GermaniumCriterion", program("Ambrel"), {}, nullptr, nullptr, {"optNPN", "optPNP"}, "optPNP", "txtSuch"},
    {"SiliconRecordPnp", program("Quarvo"),
     threeRecords() + QByteArray("\tBD140\tpnp\tNo\t80\t1,5\t12,5\t40-250\tt05\tTO126\tBD136\t3\r\n"), "BD140",
     "\tBD140\tnpn\t", {"optNPN1", "optPNP1"}, "optPNP1", "txtU"},
    {"FetRecordPch", program("FET"), {}, "2N5114", "\t2N5114\tn-ch\t", {"optNPN1", "optPNP1"}, "optPNP1", "txtU"},
};

INSTANTIATE_TEST_SUITE_P(Windows, DatabaseOptionGroup, ::testing::ValuesIn(kOptionGroupCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the stock quantity by the keys

class StockByKeys : public Keyboard, public ::testing::WithParamInterface<dbtest::DatabaseProgram> {};

// In display mode the quantity box, its scroll bar and the store button follow each other in
// the Tab chain. On the bar Up raises the quantity by one, as its upper arrow does, and Down
// lowers it; the bar speaks the quantity the box shows, named as the box is; Space on the
// store button writes it into the data file.
TEST_P(StockByKeys, TabUpAndSpaceStoreTheQuantity)
{
    const dbtest::DatabaseProgram& program = GetParam();
    useProfile(program.profile(), program.panel);
    install(QByteArray("DE\r\n"), dbtest::bundledData(program.dataFile));
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    testsupport::showActive(f);
    clickRecord(f, 0);
    auto* box = f->control<platform::VbTextBox>("txtMenge");
    auto* bar = f->control<platform::VbScrollBar>("VScroll1");
    auto* store = f->control<platform::VbCommandButton>("cmdSafe");
    const QString type = f->control<platform::VbFrame>("Frame1")->caption();
    ASSERT_FALSE(type.isEmpty());
    bool isNumber = false;
    const int before = box->text().toInt(&isNumber);
    ASSERT_TRUE(isNumber) << box->text().toStdString();
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };

    box->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), bar);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), box);
    press(Qt::Key_Tab);
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Up);
    EXPECT_EQ(box->text().toInt(), before + 3);
    press(Qt::Key_Down);
    EXPECT_EQ(box->text().toInt(), before + 2);
    press(Qt::Key_Up);
    EXPECT_EQ(box->text().toInt(), before + 3);

    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(spoken, nullptr);
    ASSERT_NE(spoken->valueInterface(), nullptr);
    EXPECT_EQ(spoken->role(), QAccessible::ScrollBar);
    EXPECT_EQ(spoken->valueInterface()->currentValue().toInt(), before + 3);
    EXPECT_EQ(spoken->valueInterface()->minimumValue().toInt(), 0);
    EXPECT_EQ(spoken->valueInterface()->maximumValue().toInt(), 9999);
    EXPECT_EQ(spoken->text(QAccessible::Value).toStdString(), box->text().toStdString());
    EXPECT_FALSE(spoken->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(spoken->text(QAccessible::Name).toStdString(),
              QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name).toStdString());
    EXPECT_TRUE(spoken->state().focused);

    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), store);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), bar);
    press(Qt::Key_Tab);
    press(Qt::Key_Space);

    // The record's line holds the new quantity in the quantity's column.
    qsizetype column = -1;
    for (size_t i = 0; i < program.profile().fields.size(); ++i)
        if (program.profile().fields[i].name == QLatin1String("Menge"))
            column = qsizetype(i) + 1;   // after the key
    ASSERT_GT(column, 0);
    std::vector<std::string> stored;
    for (const QString& line : platform::fromAnsi(readFile(dataFileName())).split(QStringLiteral("\r\n")))
        if (line.section(QLatin1Char('\t'), 1, 1) == type)
            stored.push_back(line.section(QLatin1Char('\t'), column, column).toStdString());
    EXPECT_EQ(stored, std::vector<std::string>{std::to_string(before + 3)});
    EXPECT_TRUE(boxes.shown().isEmpty());
    settle();
}

INSTANTIATE_TEST_SUITE_P(Programs, StockByKeys, ::testing::ValuesIn(dbtest::databasePrograms()), dbtest::programName);

} // namespace

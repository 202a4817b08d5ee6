// The regulator window driven headless: first showing, both calculations through their
// buttons and Enter, the regulator and current-class options, reset, the language switch,
// the formula box and the exit through Esc.
#include "calculators/supply/regulatorform.h"
#include "calculators/windowtest.h"
#include "menukit/menukit.h"
#include "platform/core/regional.h"
#include "platform/gui/controls.h"
#include "platform/gui/events.h"
#include "platform/gui/testdoubles.h"
#include "support/testsupport.h"
#include "support/windowshot.h"

#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::Regional;
using platform::RegionalSettings;

// Drives the regulator window through its real widgets and compares the captions, lists and
// pictures it then shows. Each test calls start() and then picks entries, clicks buttons or sends
// keys to the form, where Return reaches whichever button the last action made the default. The
// end of the program is replaced by an action that sets a flag, so a test can run the exit path
// and carry on. Expected results follow R = (Uout - Ust) / 0.006, with Ust the regulator's own
// voltage. Language files and regional settings must be in place before start(), because the
// window fills its captions and lists from them.
class RegulatorWindow : public CalculatorWindowTest<regulator::Form1> {
protected:
    // Index 0 to 8 are the positive types and 9 to 17 the negative ones; the tests pick regulators
    // by this index and take 9 as the border between the two circuits.
    static constexpr size_t kRegulators = 18;
    static constexpr size_t kPackages = 6;

    // The regulator types' options (Option1 ... 9, 16 ... 24), the classes' (Option10 ...
    // 15) and the package pictures (Image2 ... Image7), in the window's order.
    platform::VbOptionButton* regulatorOption(size_t i) const
    {
        // The numbering skips the six class options: index 8 gives Option9, index 9 gives Option16
        // and index 17 gives Option24.
        return named<platform::VbOptionButton>(QByteArray("Option" + QByteArray::number(qulonglong(i < 9 ? i + 1 : i + 7))).constData());
    }
    platform::VbOptionButton* classOption(size_t i) const
    {
        // Shares its index with packageImage: index 3 is Option13 here and Image5 there, the
        // package shown for that class.
        return named<platform::VbOptionButton>(QByteArray("Option" + QByteArray::number(qulonglong(i + 10))).constData());
    }
    platform::VbPicture* packageImage(size_t i) const
    {
        return named<platform::VbPicture>(QByteArray("Image" + QByteArray::number(qulonglong(i + 2))).constData());
    }
    // Starts false in each test, since gtest builds a new fixture object per test; a test that
    // ends the program more than once has to clear it itself.
    bool ended = false;

    // The end action goes in before a test opens its window, so that reaching the end of the
    // program sets the flag instead of quitting the test run.
    void SetUp() override
    {
        CalculatorWindowTest::SetUp();
        platform::resetEnding();
        platform::setEndAction([this] { ended = true; });
    }
    // The action captures this fixture, so it has to be taken out before the object goes away; the
    // ending state is cleared for the test that follows.
    void TearDown() override
    {
        CalculatorWindowTest::TearDown();
        platform::setEndAction(nullptr);
        platform::resetEnding();
    }
    // The text must match an entry exactly as the list formats it, "12.0" with a point or "12,0"
    // under German settings; findText returns -1 for a text that is not in the list.
    void pickUout(const QString& v) { named<platform::VbComboBox>("Uout")->setListIndex(named<platform::VbComboBox>("Uout")->findText(v)); }
    void pickResistor(const QString& r) { named<platform::VbComboBox>("RR")->setListIndex(named<platform::VbComboBox>("RR")->findText(r)); }
    // Sends Return to the form and not to a focused control, so the result shows which button is
    // the default at that moment.
    void enter() { QTest::keyClick(form.get(), Qt::Key_Return); }
};

TEST_F(RegulatorWindow, FirstShowingFillsTheStartListOnce)
{
    start();
    // 321 entries fit 5.0 to 37.0 in steps of 0.1: (37 - 5) / 0.1 + 1. Choosing a regulator
    // refills the list up to 40.0 instead.
    EXPECT_EQ(named<platform::VbComboBox>("Uout")->ListCount(), 321);
    EXPECT_EQ(named<platform::VbComboBox>("Uout")->text(), QStringLiteral("5.0"));
    EXPECT_EQ(named<platform::VbComboBox>("RR")->ListCount(), 34);
    EXPECT_EQ(named<platform::VbComboBox>("RR")->ListIndex(), -1);
    EXPECT_EQ(named<platform::VbLabel>("Label9")->caption(), QStringLiteral("1000mA"));
    EXPECT_EQ(named<platform::VbLabel>("Label4")->caption(), QStringLiteral("R ="));
    EXPECT_EQ(named<platform::VbLabel>("Label7")->caption(), QStringLiteral("Uout ="));
    EXPECT_EQ(form->defaultButton(), named<platform::VbCommandButton>("Command1"));
    EXPECT_TRUE(named<platform::VbPicture>("Image1")->isVisible());
    EXPECT_FALSE(named<platform::VbPicture>("Image8")->isVisible());

    // A message box activates the window again; a second showing changes nothing.
    pickUout(QStringLiteral("9.9"));
    form->hide();
    form->show();
    QApplication::processEvents();
    EXPECT_EQ(named<platform::VbComboBox>("Uout")->ListCount(), 321);
    EXPECT_EQ(named<platform::VbComboBox>("Uout")->text(), QStringLiteral("9.9"));
}

TEST_F(RegulatorWindow, BothCalculationsThroughTheirButtonsAndEnter)
{
    start();
    pickUout(QStringLiteral("12.0"));
    enter();
    // (12 - 5) / 0.006 = 1166.67, shown rounded to whole ohms.
    EXPECT_EQ(named<platform::VbLabel>("Label4")->caption(), QStringLiteral("R = 1167 ohm"));

    pickResistor(QStringLiteral("1000"));
    // Picking a resistor moves the default to the Uout button, so the same key now runs the other
    // calculation.
    EXPECT_EQ(form->defaultButton(), named<platform::VbCommandButton>("Command2"));
    enter();
    // 5 + 1000 * 0.006 = 11.00.
    EXPECT_EQ(named<platform::VbLabel>("Label7")->caption(), QStringLiteral("Uout = 11.00V"));
    // The range in the hint runs from the regulator's own 5 V, a trimmer turned to 0 ohm, to the
    // Uout just computed for the full 1000 ohm.
    EXPECT_EQ(named<platform::VbLabel>("Label8")->caption(),
              QString::fromUtf8("Wird anstatt eines Festwiderstands ein Poti von 1000 ohm verwendet,\n"
                                "kann Uout von 5 bis 11.00 V eingestellt werden!"));
    // The two results are independent: neither the resistor pick nor its calculation touches R.
    EXPECT_EQ(named<platform::VbLabel>("Label4")->caption(), QStringLiteral("R = 1167 ohm"));

    // A new Uout entry clears R and the hint, not the Uout result.
    pickUout(QStringLiteral("37.0"));
    EXPECT_EQ(named<platform::VbLabel>("Label4")->caption(), QStringLiteral("R ="));
    EXPECT_TRUE(named<platform::VbLabel>("Label8")->caption().isEmpty());
    EXPECT_EQ(named<platform::VbLabel>("Label7")->caption(), QStringLiteral("Uout = 11.00V"));
    named<platform::VbCommandButton>("Command1")->click();
    // (37 - 5) / 0.006 = 5333.3.
    EXPECT_EQ(named<platform::VbLabel>("Label4")->caption(), QStringLiteral("R = 5333 ohm"));
}

// Return in an open list picks the entry and nothing more: a pick clears the result it
// changes, which appears again only on its button (or Return once the list is closed).
TEST_F(RegulatorWindow, ReturnInAnOpenListOnlyPicksTheEntry)
{
    start();
    // Pairs each list with the result that a pick in it clears, and with the bare caption that
    // stands for no result.
    const struct {
        platform::VbComboBox* box;
        platform::VbLabel* result;
        const char* cleared;
    } cases[] = {
        {named<platform::VbComboBox>("Uout"), named<platform::VbLabel>("Label4"), "R ="},
        {named<platform::VbComboBox>("RR"), named<platform::VbLabel>("Label7"), "Uout ="},
    };
    for (const auto& c : cases) {
        c.box->setFocus();
        // showPopup is virtual in QComboBox, so the call through the base class still reaches an
        // override.
        static_cast<QComboBox*>(c.box)->showPopup();
        // Stops here if no list opened, since the keys below are meant for the view of an open
        // one.
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        QTest::keyClick(c.box->view(), Qt::Key_Down);
        QTest::keyClick(c.box->view(), Qt::Key_Return);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        // One step down ends on entry 1 in both lists, although Uout starts on entry 0 and RR with
        // nothing chosen.
        EXPECT_EQ(c.box->ListIndex(), 1);
        // The bare caption shows that Return stopped at the list; had it gone on to the default
        // button, a result would stand here.
        EXPECT_EQ(c.result->caption(), QString::fromLatin1(c.cleared));
        // Without a window manager nobody hands the activation back from the closed list.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        enter();
        // The same key now does calculate, because the pick also made the matching button the
        // default.
        EXPECT_NE(c.result->caption(), QString::fromLatin1(c.cleared));
    }
    // Esc in an open list closes the list, not the program.
    named<platform::VbComboBox>("Uout")->setFocus();
    static_cast<QComboBox*>(named<platform::VbComboBox>("Uout"))->showPopup();
    QTest::keyClick(named<platform::VbComboBox>("Uout")->view(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(ended);
}

TEST_F(RegulatorWindow, EveryRegulatorClearsTheResultsAndRefillsTheList)
{
    start();
    // Every option in turn, 7805 last, since a click on the chosen option changes nothing.
    for (size_t n = 1; n <= kRegulators; ++n) {
        // Runs 1, 2, ... 17, 0: the modulo turns the last round, n = 18, into index 0, the type
        // chosen at the start.
        const size_t i = n % kRegulators;
        // 10 ohm adds just 0.06 V, so the Uout calculation stays far below the 37 V limit even for
        // the 24 V types.
        pickResistor(QStringLiteral("10"));
        named<platform::VbCommandButton>("Command2")->click();
        named<platform::VbCommandButton>("Command1")->click();
        // Makes sure there is a result to clear; without it the checks after the click could pass
        // on captions that were bare all along.
        ASSERT_NE(named<platform::VbLabel>("Label7")->caption(), QStringLiteral("Uout =")) << i;
        QTest::mouseClick(regulatorOption(i), Qt::LeftButton);
        EXPECT_EQ(named<platform::VbLabel>("Label4")->caption(), QStringLiteral("R =")) << i;
        EXPECT_EQ(named<platform::VbLabel>("Label7")->caption(), QStringLiteral("Uout =")) << i;
        EXPECT_TRUE(named<platform::VbLabel>("Label8")->caption().isEmpty()) << i;
        EXPECT_EQ(named<platform::VbComboBox>("Uout")->ListIndex(), 0) << i;
        // The upper end is the same 40.0 for each regulator, while the lower end and so the length
        // of the list depend on its voltage.
        EXPECT_EQ(named<platform::VbComboBox>("Uout")->List(named<platform::VbComboBox>("Uout")->ListCount() - 1), QStringLiteral("40.0")) << i;
        // Image8 belongs to the negative circuit and so appears from index 9 on.
        EXPECT_EQ(named<platform::VbPicture>("Image8")->isVisible(), i >= 9) << i;
    }
    // 7924 with 2200 ohm goes beyond 37 V; 7815 with 3300 ohm does not.
    QTest::mouseClick(regulatorOption(17), Qt::LeftButton);
    // 24.0 to 40.0 in steps of 0.1: (40 - 24) / 0.1 + 1 = 161.
    EXPECT_EQ(named<platform::VbComboBox>("Uout")->ListCount(), 161);
    EXPECT_EQ(named<platform::VbTextBox>("Ub")->text(), QStringLiteral("24"));
    pickResistor(QStringLiteral("2200"));
    named<platform::VbCommandButton>("Command2")->click();
    // 24 + 2200 * 0.006 = 37.2, just over the limit, so a message replaces the value and the
    // trimmer hint stays empty.
    EXPECT_EQ(named<platform::VbLabel>("Label7")->caption(), QStringLiteral("Uout > Uin (max 37V) !"));
    EXPECT_TRUE(named<platform::VbLabel>("Label8")->caption().isEmpty());
    // Index 6 is Option7, the 7815.
    QTest::mouseClick(regulatorOption(6), Qt::LeftButton);
    pickResistor(QStringLiteral("3300"));
    named<platform::VbCommandButton>("Command2")->click();
    // 15 + 3300 * 0.006 = 34.80, within the limit.
    EXPECT_EQ(named<platform::VbLabel>("Label7")->caption(), QStringLiteral("Uout = 34.80V"));
}

TEST_F(RegulatorWindow, CurrentClassChangesOnlyItsLabelAndPackage)
{
    start();
    pickResistor(QStringLiteral("1000"));
    named<platform::VbCommandButton>("Command2")->click();
    // Kept to compare after the click: the class concerns the current, which does not enter the
    // formula, so the result has to survive.
    const QString shown = named<platform::VbLabel>("Label7")->caption();
    QTest::mouseClick(classOption(3), Qt::LeftButton);   // 79Lxx
    EXPECT_EQ(named<platform::VbLabel>("Label9")->caption(), QStringLiteral("100mA"));
    // Goes through the whole row, so it also catches a previous package picture left visible
    // beside the new one.
    for (size_t i = 0; i < kPackages; ++i)
        EXPECT_EQ(packageImage(i)->isVisible(), i == 3) << i;   // Image5
    EXPECT_EQ(named<platform::VbLabel>("Label7")->caption(), shown);
    EXPECT_FALSE(named<platform::VbLabel>("Label8")->caption().isEmpty());
    // Regulators and classes are separate option groups; choosing a class must not uncheck the
    // regulator.
    EXPECT_TRUE(regulatorOption(0)->isChecked());
}

TEST_F(RegulatorWindow, ResetClearsResultsAndEnterComputesRAgain)
{
    start();
    pickUout(QStringLiteral("12.0"));
    named<platform::VbCommandButton>("Command1")->click();
    pickResistor(QStringLiteral("1000"));
    named<platform::VbCommandButton>("Command2")->click();
    // Both results, the hint and both lists hold something by now, so each check below sees a real
    // change.
    named<platform::VbCommandButton>("Command4")->click();
    EXPECT_EQ(named<platform::VbLabel>("Label4")->caption(), QStringLiteral("R ="));
    EXPECT_EQ(named<platform::VbLabel>("Label7")->caption(), QStringLiteral("Uout ="));
    EXPECT_TRUE(named<platform::VbLabel>("Label8")->caption().isEmpty());
    EXPECT_EQ(named<platform::VbComboBox>("Uout")->ListIndex(), 0);
    EXPECT_EQ(named<platform::VbComboBox>("RR")->ListIndex(), -1);
    // The resistor pick had made Command2 the default; the reset hands Return back to the R
    // calculation.
    EXPECT_EQ(form->defaultButton(), named<platform::VbCommandButton>("Command1"));
    // Without a resistor the Uout button does nothing.
    named<platform::VbCommandButton>("Command2")->click();
    EXPECT_EQ(named<platform::VbLabel>("Label7")->caption(), QStringLiteral("Uout ="));
    enter();
    // The reset leaves Uout on its first entry, 5.0, and (5 - 5) / 0.006 = 0.
    EXPECT_EQ(named<platform::VbLabel>("Label4")->caption(), QStringLiteral("R = 0 ohm"));
}

TEST_F(RegulatorWindow, LanguageSwitchRecomputesBothResultsInTheNewLanguage)
{
    // Has to precede start(): the list entries are formatted when it is filled, and "12,0" is
    // found only among entries with a decimal comma.
    Regional::set(RegionalSettings::german());
    start();
    pickUout(QStringLiteral("12,0"));
    named<platform::VbCommandButton>("Command1")->click();
    pickResistor(QStringLiteral("1000"));
    named<platform::VbCommandButton>("Command2")->click();
    named<QAction>("mnuLangUK")->trigger();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Output voltage for 78xx and 79xx voltage regulators"));
    EXPECT_EQ(named<platform::VbCommandButton>("Command4")->caption(), QStringLiteral("Rese&t"));
    EXPECT_EQ(named<QMenu>("mnuLang")->menuAction()->text(), QStringLiteral("Language   "));
    EXPECT_EQ(named<platform::VbLabel>("Label4")->caption(), QStringLiteral("R = 1167 ohm"));
    // The comma stays although the text is now English: number format follows the regional
    // settings, not the chosen language.
    EXPECT_EQ(named<platform::VbLabel>("Label7")->caption(), QStringLiteral("Uout = 11,00V"));
    EXPECT_TRUE(named<platform::VbLabel>("Label8")->caption().startsWith(QStringLiteral("If a trimpot with a resistance of 1000 ohms")));
    // Menu pictures are looked up by caption, trailing blanks included, so the switch has to bind
    // them again to the new texts.
    EXPECT_EQ(menukit::modPicMenu::PictureOf(QStringLiteral("Language   ")), 3);
    EXPECT_EQ(menukit::modPicMenu::PictureOf(QStringLiteral("Formula")), 1);

    // After a reset a switch shows R for the first entry and no Uout result.
    named<platform::VbCommandButton>("Command4")->click();
    named<QAction>("mnuLangFR")->trigger();
    // The switch runs the R calculation even though the reset had emptied its label, and entry 5.0
    // gives 0; Uout stays bare because no resistor is chosen.
    EXPECT_EQ(named<platform::VbLabel>("Label4")->caption(), QStringLiteral("R = 0 ohm"));
    EXPECT_EQ(named<platform::VbLabel>("Label7")->caption(), QStringLiteral("Uout ="));
}

TEST_F(RegulatorWindow, OtherCodeKeepsDesignCaptionsAndShowsNoHint)
{
    // A code outside the known languages: no caption is translated, so the texts set in the design
    // remain.
    writeLang("XX");
    start();
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Ausgangsspannung für 78xx und 79xx Spannungsregler"));
    EXPECT_EQ(named<platform::VbCommandButton>("Command4")->caption(), QStringLiteral("Rese&t"));
    EXPECT_EQ(named<QAction>("mnuFormel")->text(), QStringLiteral("Forme"));
    pickResistor(QStringLiteral("1000"));
    named<platform::VbCommandButton>("Command2")->click();
    // The calculation does not depend on the language; just the hint has no text for an unknown
    // code.
    EXPECT_EQ(named<platform::VbLabel>("Label7")->caption(), QStringLiteral("Uout = 11.00V"));
    EXPECT_TRUE(named<platform::VbLabel>("Label8")->caption().isEmpty());
}

TEST_F(RegulatorWindow, FormulaBoxIsGermanUnderTheItemsCaption)
{
    writeLang("NL");
    start();
    // Has to exist before the menu item is triggered, since it answers the message box in place of
    // a user.
    platform::ScriptedMessageBoxes boxes;
    boxes.answer(platform::vbOK);
    named<QAction>("mnuFormel")->trigger();
    ASSERT_EQ(boxes.shown().size(), 1);
    // The title is the menu item's Dutch caption, while the text checked below is the German one.
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Formule"));
    EXPECT_EQ(boxes.shown()[0].icon, platform::MsgBoxIcon::Information);
    EXPECT_EQ(boxes.shown()[0].buttons, platform::MsgBoxButtons::OKOnly);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith(QStringLiteral("R = (Uout - Ust) / 0,006 = ohm\n\nUout = gew")));
    // Shows that no further box came up beyond the one answered above.
    EXPECT_TRUE(boxes.unscripted().isEmpty());
}

// Escape presses Exit wherever the keyboard is in the window: on a list, a button, an
// option, or on none.
TEST_F(RegulatorWindow, EscapePressesExitWhichEndsAtTheTimersTick)
{
    // The empty name stands for the form itself, with no control given the focus.
    for (const char* focused : {"", "Uout", "RR", "Command1", "Command4", "Option1", "Option10"}) {
        SCOPED_TRACE(focused);
        ended = false;
        start();
        QWidget* target = form.get();
        if (*focused) {
            target = named<QWidget>(focused);
            target->setFocus(Qt::TabFocusReason);
            // Confirms that the control really took the focus; otherwise the round would not test
            // the place it names.
            ASSERT_EQ(QApplication::focusWidget(), target);
        }
        QTest::keyClick(target, Qt::Key_Escape);
        // The window disappears at once, but the program ends only when the exit timer ticks.
        EXPECT_FALSE(form->isVisible());
        auto* timer = form->control<platform::VbTimer>(QStringLiteral("tmrExit"));
        EXPECT_TRUE(timer->enabled());
        // Emits the tick directly, so the test does not have to wait for the interval.
        emit timer->Timer();
        EXPECT_TRUE(ended);
        // Clears the ending state, so that the next round can run the whole exit path again.
        platform::resetEnding();
    }
}

TEST_F(RegulatorWindow, ResultsAndTheChosenCircuitAreDrawnInTheWindow)
{
    writeLang("UK");
    start();
    // Taken before any calculation, as the picture the drawn results are compared with.
    const QImage empty = testsupport::windowShot(form.get());
    pickUout(QStringLiteral("12.0"));
    named<platform::VbCommandButton>("Command1")->click();
    pickResistor(QStringLiteral("1000"));
    named<platform::VbCommandButton>("Command2")->click();
    const QImage positive = testsupport::windowShot(form.get(), QStringLiteral("78xx-main-window"));
    // Checks the window's pixels and not the captions, so a result that is set but not painted
    // would be noticed.
    for (const QWidget* result : {named<platform::VbLabel>("Label4"), named<platform::VbLabel>("Label7")})
        EXPECT_TRUE(testsupport::redrawn(empty, positive, form.get(), result)) << result->objectName().toStdString();
    // Index 11 is Option18, one of the negative types, and class index 4 is Option14 with the
    // package Image6.
    QTest::mouseClick(regulatorOption(11), Qt::LeftButton);
    QTest::mouseClick(classOption(4), Qt::LeftButton);
    const QImage negative = testsupport::windowShot(form.get(), QStringLiteral("78xx-negative"));
    // The negative circuit takes the place of the positive one, and the package picture changes.
    EXPECT_TRUE(testsupport::redrawn(positive, negative, form.get(), named<platform::VbPicture>("Image1")));
    EXPECT_TRUE(testsupport::redrawn(positive, negative, form.get(), packageImage(0)));
}

} // namespace

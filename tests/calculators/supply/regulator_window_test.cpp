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

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::Regional;
using platform::RegionalSettings;

class RegulatorWindow : public CalculatorWindowTest<regulator::Form1> {
protected:
    bool ended = false;

    void SetUp() override
    {
        CalculatorWindowTest::SetUp();
        platform::resetEnding();
        platform::setEndAction([this] { ended = true; });
    }
    void TearDown() override
    {
        CalculatorWindowTest::TearDown();
        platform::setEndAction(nullptr);
        platform::resetEnding();
    }
    void pickUout(const QString& v) { form->Uout->setListIndex(form->Uout->findText(v)); }
    void pickResistor(const QString& r) { form->RR->setListIndex(form->RR->findText(r)); }
    void enter() { QTest::keyClick(form.get(), Qt::Key_Return); }
};

TEST_F(RegulatorWindow, FirstShowingFillsTheStartListOnce)
{
    start();
    EXPECT_EQ(form->Uout->ListCount(), 321);
    EXPECT_EQ(form->Uout->text(), QStringLiteral("5.0"));
    EXPECT_EQ(form->RR->ListCount(), 34);
    EXPECT_EQ(form->RR->ListIndex(), -1);
    EXPECT_EQ(form->Label9->caption(), QStringLiteral("1000mA"));
    EXPECT_EQ(form->Label4->caption(), QStringLiteral("R ="));
    EXPECT_EQ(form->Label7->caption(), QStringLiteral("Uout ="));
    EXPECT_EQ(form->defaultButton(), form->Command1);
    EXPECT_TRUE(form->Image1->isVisible());
    EXPECT_FALSE(form->Image8->isVisible());

    // A message box activates the window again; a second showing changes nothing.
    pickUout(QStringLiteral("9.9"));
    form->hide();
    form->show();
    QApplication::processEvents();
    EXPECT_EQ(form->Uout->ListCount(), 321);
    EXPECT_EQ(form->Uout->text(), QStringLiteral("9.9"));
}

TEST_F(RegulatorWindow, BothCalculationsThroughTheirButtonsAndEnter)
{
    start();
    pickUout(QStringLiteral("12.0"));
    enter();
    EXPECT_EQ(form->Label4->caption(), QStringLiteral("R = 1167 ohm"));

    pickResistor(QStringLiteral("1000"));
    EXPECT_EQ(form->defaultButton(), form->Command2);
    enter();
    EXPECT_EQ(form->Label7->caption(), QStringLiteral("Uout = 11.00V"));
    EXPECT_EQ(form->Label8->caption(),
              QString::fromUtf8("Wird anstatt eines Festwiderstands ein Poti von 1000 ohm verwendet,\n"
                                "kann Uout von 5 bis 11.00 V eingestellt werden!"));
    EXPECT_EQ(form->Label4->caption(), QStringLiteral("R = 1167 ohm"));

    // A new Uout entry clears R and the hint, not the Uout result.
    pickUout(QStringLiteral("37.0"));
    EXPECT_EQ(form->Label4->caption(), QStringLiteral("R ="));
    EXPECT_TRUE(form->Label8->caption().isEmpty());
    EXPECT_EQ(form->Label7->caption(), QStringLiteral("Uout = 11.00V"));
    form->Command1->click();
    EXPECT_EQ(form->Label4->caption(), QStringLiteral("R = 5333 ohm"));
}

// Return in an open list picks the entry and nothing more: a pick clears the result it
// changes, which appears again only on its button (or Return once the list is closed).
TEST_F(RegulatorWindow, ReturnInAnOpenListOnlyPicksTheEntry)
{
    start();
    const struct {
        platform::VbComboBox* box;
        platform::VbLabel* result;
        const char* cleared;
    } cases[] = {
        {form->Uout, form->Label4, "R ="},
        {form->RR, form->Label7, "Uout ="},
    };
    for (const auto& c : cases) {
        c.box->setFocus();
        static_cast<QComboBox*>(c.box)->showPopup();
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        QTest::keyClick(c.box->view(), Qt::Key_Down);
        QTest::keyClick(c.box->view(), Qt::Key_Return);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(c.box->ListIndex(), 1);
        EXPECT_EQ(c.result->caption(), QString::fromLatin1(c.cleared));
        // Without a window manager nobody hands the activation back from the closed list.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        enter();
        EXPECT_NE(c.result->caption(), QString::fromLatin1(c.cleared));
    }
    // Esc in an open list closes the list, not the program.
    form->Uout->setFocus();
    static_cast<QComboBox*>(form->Uout)->showPopup();
    QTest::keyClick(form->Uout->view(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(ended);
}

TEST_F(RegulatorWindow, EveryRegulatorClearsTheResultsAndRefillsTheList)
{
    start();
    // Every option in turn, 7805 last, since a click on the chosen option changes nothing.
    for (size_t n = 1; n <= form->regulatorOptions.size(); ++n) {
        const size_t i = n % form->regulatorOptions.size();
        pickResistor(QStringLiteral("10"));
        form->Command2->click();
        form->Command1->click();
        ASSERT_NE(form->Label7->caption(), QStringLiteral("Uout =")) << i;
        QTest::mouseClick(form->regulatorOptions[i], Qt::LeftButton);
        EXPECT_EQ(form->Label4->caption(), QStringLiteral("R =")) << i;
        EXPECT_EQ(form->Label7->caption(), QStringLiteral("Uout =")) << i;
        EXPECT_TRUE(form->Label8->caption().isEmpty()) << i;
        EXPECT_EQ(form->Uout->ListIndex(), 0) << i;
        EXPECT_EQ(form->Uout->List(form->Uout->ListCount() - 1), QStringLiteral("40.0")) << i;
        EXPECT_EQ(form->Image8->isVisible(), i >= 9) << i;
    }
    // 7924 with 2200 ohm goes beyond 37 V; 7815 with 3300 ohm does not.
    QTest::mouseClick(form->regulatorOptions[17], Qt::LeftButton);
    EXPECT_EQ(form->Uout->ListCount(), 161);
    EXPECT_EQ(form->Ub->text(), QStringLiteral("24"));
    pickResistor(QStringLiteral("2200"));
    form->Command2->click();
    EXPECT_EQ(form->Label7->caption(), QStringLiteral("Uout > Uin (max 37V) !"));
    EXPECT_TRUE(form->Label8->caption().isEmpty());
    QTest::mouseClick(form->regulatorOptions[6], Qt::LeftButton);
    pickResistor(QStringLiteral("3300"));
    form->Command2->click();
    EXPECT_EQ(form->Label7->caption(), QStringLiteral("Uout = 34.80V"));
}

TEST_F(RegulatorWindow, CurrentClassChangesOnlyItsLabelAndPackage)
{
    start();
    pickResistor(QStringLiteral("1000"));
    form->Command2->click();
    const QString shown = form->Label7->caption();
    QTest::mouseClick(form->classOptions[3], Qt::LeftButton);   // 79Lxx
    EXPECT_EQ(form->Label9->caption(), QStringLiteral("100mA"));
    for (size_t i = 0; i < form->packageImages.size(); ++i)
        EXPECT_EQ(form->packageImages[i]->isVisible(), i == 3) << i;   // Image5
    EXPECT_EQ(form->Label7->caption(), shown);
    EXPECT_FALSE(form->Label8->caption().isEmpty());
    EXPECT_TRUE(form->regulatorOptions[0]->isChecked());
}

TEST_F(RegulatorWindow, ResetClearsResultsAndEnterComputesRAgain)
{
    start();
    pickUout(QStringLiteral("12.0"));
    form->Command1->click();
    pickResistor(QStringLiteral("1000"));
    form->Command2->click();
    form->Command4->click();
    EXPECT_EQ(form->Label4->caption(), QStringLiteral("R ="));
    EXPECT_EQ(form->Label7->caption(), QStringLiteral("Uout ="));
    EXPECT_TRUE(form->Label8->caption().isEmpty());
    EXPECT_EQ(form->Uout->ListIndex(), 0);
    EXPECT_EQ(form->RR->ListIndex(), -1);
    EXPECT_EQ(form->defaultButton(), form->Command1);
    // Without a resistor the Uout button does nothing.
    form->Command2->click();
    EXPECT_EQ(form->Label7->caption(), QStringLiteral("Uout ="));
    enter();
    EXPECT_EQ(form->Label4->caption(), QStringLiteral("R = 0 ohm"));
}

TEST_F(RegulatorWindow, LanguageSwitchRecomputesBothResultsInTheNewLanguage)
{
    Regional::set(RegionalSettings::german());
    start();
    pickUout(QStringLiteral("12,0"));
    form->Command1->click();
    pickResistor(QStringLiteral("1000"));
    form->Command2->click();
    form->lang.items[3]->trigger();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Output voltage for 78xx and 79xx voltage regulators"));
    EXPECT_EQ(form->Command4->caption(), QStringLiteral("Rese&t"));
    EXPECT_EQ(form->lang.menu->menuAction()->text(), QStringLiteral("Language   "));
    EXPECT_EQ(form->Label4->caption(), QStringLiteral("R = 1167 ohm"));
    EXPECT_EQ(form->Label7->caption(), QStringLiteral("Uout = 11,00V"));
    EXPECT_TRUE(form->Label8->caption().startsWith(QStringLiteral("If a trimpot with a resistance of 1000 ohms")));
    EXPECT_EQ(menukit::modPicMenu::PictureOf(QStringLiteral("Language   ")), 3);
    EXPECT_EQ(menukit::modPicMenu::PictureOf(QStringLiteral("Formula")), 1);

    // After a reset a switch shows R for the first entry and no Uout result.
    form->Command4->click();
    form->lang.items[1]->trigger();
    EXPECT_EQ(form->Label4->caption(), QStringLiteral("R = 0 ohm"));
    EXPECT_EQ(form->Label7->caption(), QStringLiteral("Uout ="));
}

TEST_F(RegulatorWindow, OtherCodeKeepsDesignCaptionsAndShowsNoHint)
{
    writeLang("XX");
    start();
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Ausgangsspannung für 78xx und 79xx Spannungsregler"));
    EXPECT_EQ(form->Command4->caption(), QStringLiteral("Rese&t"));
    EXPECT_EQ(form->mnuFormel->text(), QStringLiteral("Forme"));
    pickResistor(QStringLiteral("1000"));
    form->Command2->click();
    EXPECT_EQ(form->Label7->caption(), QStringLiteral("Uout = 11.00V"));
    EXPECT_TRUE(form->Label8->caption().isEmpty());
}

TEST_F(RegulatorWindow, FormulaBoxIsGermanUnderTheItemsCaption)
{
    writeLang("NL");
    start();
    platform::ScriptedMessageBoxes boxes;
    boxes.answer(platform::vbOK);
    form->mnuFormel->trigger();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Formule"));
    EXPECT_EQ(boxes.shown()[0].icon, platform::MsgBoxIcon::Information);
    EXPECT_EQ(boxes.shown()[0].buttons, platform::MsgBoxButtons::OKOnly);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith(QStringLiteral("R = (Uout - Ust) / 0,006 = ohm\n\nUout = gew")));
    EXPECT_TRUE(boxes.unscripted().isEmpty());
}

TEST_F(RegulatorWindow, EscapePressesExitWhichEndsAtTheTimersTick)
{
    start();
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    auto* timer = form->control<platform::VbTimer>(QStringLiteral("tmrExit"));
    EXPECT_TRUE(timer->enabled());
    emit timer->Timer();
    EXPECT_TRUE(ended);
}

TEST_F(RegulatorWindow, ResultsAndTheChosenCircuitAreDrawnInTheWindow)
{
    writeLang("UK");
    start();
    const QImage empty = testsupport::windowShot(form.get());
    pickUout(QStringLiteral("12.0"));
    form->Command1->click();
    pickResistor(QStringLiteral("1000"));
    form->Command2->click();
    const QImage positive = testsupport::windowShot(form.get(), QStringLiteral("78xx-main-window"));
    for (const QWidget* result : {form->Label4, form->Label7})
        EXPECT_TRUE(testsupport::redrawn(empty, positive, form.get(), result)) << result->objectName().toStdString();
    QTest::mouseClick(form->regulatorOptions[11], Qt::LeftButton);
    QTest::mouseClick(form->classOptions[4], Qt::LeftButton);
    const QImage negative = testsupport::windowShot(form.get(), QStringLiteral("78xx-negative"));
    // The negative circuit takes the place of the positive one, and the package picture changes.
    EXPECT_TRUE(testsupport::redrawn(positive, negative, form.get(), form->Image1));
    EXPECT_TRUE(testsupport::redrawn(positive, negative, form.get(), form->packageImages[0]));
}

} // namespace

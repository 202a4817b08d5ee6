// The reservoir-capacitor window driven headless: typing and picking the inputs, the
// rectified-voltage display, the calculation through Enter, the warning above 60 V, reset,
// the language switch and the formula box.
#include "calculators/schematiccheck.h"
#include "calculators/supply/capselform.h"
#include "calculators/supply/pictures.h"
#include "calculators/windowtest.h"
#include "menukit/menukit.h"
#include "platform/core/regional.h"
#include "platform/gui/controls.h"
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

class CapselWindow : public CalculatorWindowTest<capsel::Form1> {
protected:
    // Gives the three result lines in the order f1, B1, C1, which is the order of the rest texts,
    // so one comparison tells whether results are shown or cleared.
    QStringList lines() const
    {
        return {named<platform::VbLabel>("Label9")->caption(), named<platform::VbLabel>("Label7")->caption(), named<platform::VbLabel>("Label8")->caption()};
    }
    const QStringList rest{QStringLiteral("f1 ="), QStringLiteral("B1 ="), QStringLiteral("C1 =")};
};

TEST_F(CapselWindow, StartsWithItsListsAndRestTexts)
{
    start();
    EXPECT_EQ(named<platform::VbComboBox>("AC")->ListCount(), 111);
    // The current runs from 0.1 to 30.0 in steps of 0.1, which makes 300 entries. For the voltage,
    // steps of 0.5 from 5.0 reach 60.0 at the 111th.
    EXPECT_EQ(named<platform::VbComboBox>("I")->ListCount(), 300);
    EXPECT_TRUE(named<platform::VbComboBox>("AC")->text().isEmpty());
    EXPECT_EQ(named<platform::VbLabel>("Label3")->caption(), QStringLiteral("DC"));
    EXPECT_EQ(named<platform::VbLabel>("Label4")->caption(), QStringLiteral("AC"));
    // Before the first calculation the lines hold just their beginnings, and a cleared window must
    // come back to exactly these texts.
    EXPECT_EQ(lines(), rest);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Capsel - Berechnung"));
}

TEST_F(CapselWindow, TypingTheAcVoltageShowsItsPeakAndAFilteredText)
{
    start();
    // The letter is dropped and the comma becomes a point, so the box reads 12.5 and the displays
    // below are worked out from that.
    type(named<platform::VbComboBox>("AC"), QStringLiteral("1x2,5"));
    EXPECT_EQ(named<platform::VbComboBox>("AC")->text(), QStringLiteral("12.5"));
    EXPECT_EQ(named<platform::VbLabel>("Label4")->caption(), QStringLiteral("12.5 Vac"));
    // The exact figure matters: 12.5 times the square root of 2 is about 17.68, yet 17.6 is
    // expected and not the rounded 17.7. In the same way 12 V gives 16.9.
    EXPECT_EQ(named<platform::VbLabel>("Label3")->caption(), QStringLiteral("17.6 Vs"));
    EXPECT_EQ(named<platform::VbTextBox>("DC")->text(), QStringLiteral("17.6"));
}

TEST_F(CapselWindow, CalculateWithEnterInTheCurrentBoxAndClearOnAnyChange)
{
    Regional::set(RegionalSettings::german());
    start();
    // The items carry one decimal, so the search text must be 12.0; a search for 12 would not give
    // this entry by an exact match.
    named<platform::VbComboBox>("AC")->setListIndex(named<platform::VbComboBox>("AC")->findText(QStringLiteral("12.0")));
    // The text box follows the regional settings and shows a comma, while the label beside it
    // keeps the point for the same voltage.
    EXPECT_EQ(named<platform::VbTextBox>("DC")->text(), QStringLiteral("16,9"));
    EXPECT_EQ(named<platform::VbLabel>("Label3")->caption(), QStringLiteral("16.9 Vs"));
    type(named<platform::VbComboBox>("I"), QStringLiteral("1"));
    // Return in the current box does the work of the calculate button; nothing is clicked for this
    // first result.
    QTest::keyClick(named<platform::VbComboBox>("I"), Qt::Key_Return);
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("f1 ~ 92mAT"), QStringLiteral("B1 &> 24V / 1,5A"),
                                    QString::fromUtf8("C1 &> 2959µF / 24V")}));
    // The ampersand is the label's access-key mark, not a character of the line: it
    // underlines the ">".
    EXPECT_EQ(named<platform::VbLabel>("Label8")->text(), QString::fromUtf8("C1 > 2959µF / 24V"));

    // Picking another current has to clear the lines at once, so that results of 1 A never stand
    // beside an input of 2 A.
    named<platform::VbComboBox>("I")->setListIndex(named<platform::VbComboBox>("I")->findText(QStringLiteral("2.0")));
    EXPECT_EQ(lines(), rest);
    named<platform::VbCommandButton>("Command1")->click();
    // Twice the current gives twice the fuse value, 2 * 92 = 184.
    EXPECT_EQ(named<platform::VbLabel>("Label9")->caption(), QStringLiteral("f1 ~ 184mAT"));
    // A change of the voltage clears as well, this time from the keyboard, so both inputs and both
    // ways of changing them are covered.
    type(named<platform::VbComboBox>("AC"), QStringLiteral("1"));
    EXPECT_EQ(lines(), rest);
}

// Picking a current with the keyboard in the open list clears the results as a mouse
// pick does; Return there only picks the entry.
TEST_F(CapselWindow, ReturnInAnOpenListOnlyPicksTheEntry)
{
    start();
    named<platform::VbComboBox>("AC")->setListIndex(named<platform::VbComboBox>("AC")->findText(QStringLiteral("12.0")));
    named<platform::VbComboBox>("I")->setListIndex(named<platform::VbComboBox>("I")->findText(QStringLiteral("1.0")));
    named<platform::VbCommandButton>("Command1")->click();
    // Results must be visible before the list is opened, or the check that picking clears them
    // would prove nothing.
    ASSERT_NE(lines(), rest);
    named<platform::VbComboBox>("I")->setFocus();
    // The call goes through the base class, but showPopup is virtual, so an override in the
    // control's own class still runs.
    static_cast<QComboBox*>(named<platform::VbComboBox>("I"))->showPopup();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    // While the list is open the keys belong to its view and not to the combo box, so they are
    // sent there.
    QTest::keyClick(named<platform::VbComboBox>("I")->view(), Qt::Key_Down);
    QTest::keyClick(named<platform::VbComboBox>("I")->view(), Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Down moved one entry on from 1.0, and Return took that entry over into the box.
    EXPECT_EQ(named<platform::VbComboBox>("I")->text(), named<platform::VbComboBox>("I")->List(named<platform::VbComboBox>("I")->findText(QStringLiteral("1.0")) + 1));
    // Had Return also started a calculation, new results would stand here instead of the rest
    // texts.
    EXPECT_EQ(lines(), rest);
    // Without a window manager nobody hands the activation back from the closed list.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // With the list closed the same key calculates again, so its effect depends on whether the
    // list is open.
    QTest::keyClick(named<platform::VbComboBox>("I"), Qt::Key_Return);
    EXPECT_NE(lines(), rest);
}

TEST_F(CapselWindow, AboveSixtyVoltsTheResultsComeWithAWarning)
{
    writeLang("FR");
    start();
    platform::ScriptedMessageBoxes boxes;
    boxes.answer(platform::vbOK);
    type(named<platform::VbComboBox>("AC"), QStringLiteral("60.5"));
    type(named<platform::VbComboBox>("I"), QStringLiteral("1"));
    named<platform::VbCommandButton>("Command1")->click();
    // The warning does not replace the calculation: the lines are filled as for a lower voltage.
    EXPECT_EQ(named<platform::VbLabel>("Label9")->caption(), QStringLiteral("f1 ~ 465mAT"));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Capsel"));
    EXPECT_EQ(boxes.shown()[0].text, QString::fromUtf8("Au-delà de 60 V, les résultats ne sont plus fiables !"));
    EXPECT_EQ(boxes.shown()[0].icon, platform::MsgBoxIcon::None);

    // Exactly 60 V is still within the limit, so the number of boxes must stay at one. Only one
    // answer was queued, and a further box would also turn up among the unscripted ones.
    named<platform::VbComboBox>("AC")->setText(QStringLiteral("60.0"));
    named<platform::VbCommandButton>("Command1")->click();
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.unscripted().isEmpty());
}

TEST_F(CapselWindow, EmptyAcCalculatesNothing)
{
    start();
    platform::ScriptedMessageBoxes boxes;
    type(named<platform::VbComboBox>("I"), QStringLiteral("1"));
    named<platform::VbCommandButton>("Command1")->click();
    // A current without a voltage gives neither results nor a message.
    EXPECT_EQ(lines(), rest);
    type(named<platform::VbComboBox>("AC"), QStringLiteral("5"));
    // Emptying a box that was filled is a different state from one never touched: the displays now
    // show a zero voltage and a bare unit, not the captions DC and AC they start with.
    named<platform::VbComboBox>("AC")->setText(QString());
    EXPECT_EQ(named<platform::VbLabel>("Label3")->caption(), QStringLiteral("0.0 Vs"));
    // The leading space is expected: the label is the text of the box followed by the unit, and
    // the text is empty.
    EXPECT_EQ(named<platform::VbLabel>("Label4")->caption(), QStringLiteral(" Vac"));
    named<platform::VbCommandButton>("Command1")->click();
    EXPECT_EQ(lines(), rest);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(CapselWindow, ResetEmptiesTheInputsAndPutsTheFocusInAc)
{
    start();
    type(named<platform::VbComboBox>("AC"), QStringLiteral("12"));
    type(named<platform::VbComboBox>("I"), QStringLiteral("1"));
    named<platform::VbCommandButton>("Command1")->click();
    named<platform::VbCommandButton>("Command2")->click();
    EXPECT_TRUE(named<platform::VbComboBox>("AC")->text().isEmpty());
    EXPECT_TRUE(named<platform::VbComboBox>("I")->text().isEmpty());
    // Reset goes further than emptying the box by hand: the two displays get their starting
    // captions back and do not stay at 0.0 Vs.
    EXPECT_EQ(named<platform::VbLabel>("Label3")->caption(), QStringLiteral("DC"));
    EXPECT_EQ(named<platform::VbLabel>("Label4")->caption(), QStringLiteral("AC"));
    // The DC box is not emptied like the two inputs but holds a zero with one decimal.
    EXPECT_EQ(named<platform::VbTextBox>("DC")->text(), QStringLiteral("0.0"));
    EXPECT_EQ(lines(), rest);
    EXPECT_TRUE(named<platform::VbComboBox>("AC")->hasFocus());
}

TEST_F(CapselWindow, EnglishSwitchChangesCaptionsNotVoltagesOrResults)
{
    start();
    type(named<platform::VbComboBox>("AC"), QStringLiteral("12"));
    type(named<platform::VbComboBox>("I"), QStringLiteral("1"));
    named<platform::VbCommandButton>("Command1")->click();
    // Kept before the switch, so the comparison below is with the very lines the user was looking
    // at.
    const QStringList shown = lines();
    named<QAction>("mnuLangUK")->trigger();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Electrolytic charging capacitor calculation"));
    EXPECT_EQ(named<platform::VbCommandButton>("Command1")->caption(), QStringLiteral("Calculate"));
    EXPECT_EQ(named<platform::VbCommandButton>("Command2")->caption(), QStringLiteral("Reset"));
    EXPECT_FALSE(named<QAction>("mnuLangDE")->isChecked());
    EXPECT_TRUE(named<QAction>("mnuLangUK")->isChecked());
    EXPECT_EQ(lines(), shown);
    // Once a voltage is shown, switching the language must not write the caption DC over it.
    EXPECT_EQ(named<platform::VbLabel>("Label3")->caption(), QStringLiteral("16.9 Vs"));
}

TEST_F(CapselWindow, OtherCodeKeepsTheDesignMenusWithTheirPictures)
{
    // The series-resistor windows know a Dutch code, but this one does not, so the German design
    // captions stay and no language is checked.
    writeLang("nl");
    start();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Capsel - Berechnung"));
    EXPECT_EQ(named<platform::VbCommandButton>("Command1")->caption(), QStringLiteral("Berechnen"));
    EXPECT_EQ(named<QMenu>("mnuFile")->menuAction()->text(), QStringLiteral("&Dat"));
    for (QAction* item : named<QMenu>("mnuLang")->actions())
        EXPECT_FALSE(item->isChecked());
    // Menu pictures are looked up by the caption of the item, so they must be registered under the
    // German design texts when no translation takes place.
    EXPECT_EQ(menukit::modPicMenu::PictureOf(QStringLiteral("Beend")), 0);
    EXPECT_EQ(menukit::modPicMenu::PictureOf(QStringLiteral("Forme")), 1);
    EXPECT_EQ(menukit::modPicMenu::PictureOf(QStringLiteral("Skin")), 2);
    EXPECT_EQ(menukit::modPicMenu::PictureOf(QStringLiteral("Sprac")), 3);
}

TEST_F(CapselWindow, FormulaBoxShowsTheFifteenLinesUnderTheItemsCaption)
{
    writeLang("UK");
    start();
    platform::ScriptedMessageBoxes boxes;
    boxes.answer(platform::vbOK);
    named<QAction>("mnuFormel")->trigger();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Formula"));
    EXPECT_EQ(boxes.shown()[0].icon, platform::MsgBoxIcon::Information);
    // Splitting at line breaks counts a trailing break as one more, empty part, so the text must
    // have 14 breaks and not end with an extra one.
    EXPECT_EQ(boxes.shown()[0].text.split(QLatin1Char('\n')).size(), 15);
}

TEST_F(CapselWindow, ResultsAreDrawnInTheWindow)
{
    start();
    type(named<platform::VbComboBox>("AC"), QStringLiteral("12"));
    type(named<platform::VbComboBox>("I"), QStringLiteral("1"));
    // Taken after typing and before the click, so the two pictures differ by what the calculation
    // draws and not by the typed inputs.
    const QImage before = testsupport::windowShot(form.get());
    named<platform::VbCommandButton>("Command1")->click();
    const QImage shot = testsupport::windowShot(form.get(), QStringLiteral("capsel-main-window"));
    for (const QWidget* result : {named<platform::VbLabel>("Label9"), named<platform::VbLabel>("Label7"), named<platform::VbLabel>("Label8")})
        EXPECT_TRUE(testsupport::redrawn(before, shot, form.get(), result)) << result->objectName().toStdString();
}

// No text of the circuit touches a line ("B1" stood on the bridge's corner, the "+" of C1
// ran into its name), and no label laid over the circuit touches a line of it.
TEST_F(CapselWindow, NothingTouchesTheCircuitsTexts)
{
    std::vector<toolframe::PlacedText> texts;
    // The picture and the positions of its texts come from the same call, so they belong to one
    // drawing and can be compared pixel by pixel.
    const QImage picture = supply::capselCircuit(&texts);
    // Guards the next check: with no texts recorded, the list of touched ones would be empty too
    // and the test would pass for nothing.
    EXPECT_GE(texts.size(), size_t(7));
    EXPECT_EQ(schematiccheck::textsTouched(picture, texts), QStringList());
    start();
    // This check needs the loaded window, as it uses the real positions of the labels beside the
    // picture control. Comparing with an empty list makes a failure print the names of the
    // controls that touch a line.
    EXPECT_EQ(schematiccheck::controlsTouched(named<platform::VbPicture>("Image1"), named<platform::VbPicture>("Image1")->picture()), QStringList());
}

} // namespace

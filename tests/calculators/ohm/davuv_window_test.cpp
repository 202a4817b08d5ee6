// The Ohm's-law window driven headless: the formula items, typing with the comma filter
// and the length limit, recomputing on every change, the language switch that keeps the
// chosen formula, and another code in Lang.lng.
#include "calculators/ohm/form1.h"
#include "calculators/windowtest.h"
#include "menukit/menukit.h"
#include "platform/core/regional.h"
#include "platform/gui/controls.h"
#include "support/accessnames.h"
#include "support/testsupport.h"
#include "support/windowshot.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::Regional;
using platform::RegionalSettings;

enum Formula { URI, UPI, IUR, IPU, RUI, PUI };

// The tests call start() themselves instead of leaving it to SetUp(), so that a test can first set
// other regional settings or write another language code.
class DavuvWindow : public CalculatorWindowTest<davuv::Form1> {
protected:
    void SetUp() override
    {
        CalculatorWindowTest::SetUp();
        // German settings give the results a decimal comma, as in "U = 50,0 V". A test that needs
        // others replaces them before start().
        Regional::set(RegionalSettings::german());
    }
    // The formula menu's item of a formula, by its designed name.
    QAction* formulaItem(Formula formula) const
    {
        // The order must match Formula, because the enumerator is the index: RUI is 4 and picks
        // "M2RUI".
        static const char* const kItems[] = {"M2URI", "M2UPI", "M2IUR", "M2IPU", "M2RUI", "M2PUI"};
        return form->control<QAction>(QString::fromLatin1(kItems[formula]));
    }
    // Returns the ticked formula's number, -1 when none is ticked and -2 when several are. A
    // comparison with one formula thus also proves that no other item kept its tick.
    int tickedFormula() const
    {
        int found = -1;
        // Once found is -2 it stays so, since only -1 lets a number in: with items 0, 2 and 3
        // ticked it goes 0, -2, -2.
        for (int i = URI; i <= PUI; ++i)
            if (formulaItem(Formula(i))->isChecked())
                found = found == -1 ? static_cast<int>(i) : -2;
        return found;
    }
};

TEST_F(DavuvWindow, StartsWithThePromptAndTwoDisabledBoxes)
{
    start();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ohmsches Gesetz"));
    EXPECT_EQ(named<platform::VbFrame>("Frame1")->caption(), QString::fromUtf8("Formel wählen"));
    EXPECT_FALSE(named<platform::VbTextBox>("txt1")->isEnabled());
    EXPECT_FALSE(named<platform::VbTextBox>("txt2")->isEnabled());
    EXPECT_TRUE(named("lbl1")->caption().isEmpty());
    EXPECT_TRUE(named("lblSumme")->caption().isEmpty());
    EXPECT_EQ(tickedFormula(), -1);
    EXPECT_EQ(menukit::modPicMenu::PictureOf(QStringLiteral("Beenden")), 1);
    EXPECT_EQ(menukit::modPicMenu::PictureOf(QStringLiteral("R = U / I")), 0);
    // The lookup gets the caption with its two trailing blanks.
    EXPECT_EQ(menukit::modPicMenu::PictureOf(QStringLiteral("Sprache  ")), 2);
    EXPECT_EQ(menukit::modPicMenu::PictureOf(QStringLiteral("Skin")), 3);
}

// What a screen reader meets: at start the focus on the frame that asks for a formula, and two
// disabled boxes of distinct names in the window's language; once a formula is chosen, the
// boxes speak its quantities and the frame leaves the Tab order.
TEST_F(DavuvWindow, ScreenReaderMeetsThePromptThenTheQuantities)
{
    const auto spoken = accessnames::spokenName;
    start();
    auto* frame = named<platform::VbFrame>("Frame1");
    auto* txt1 = named<platform::VbTextBox>("txt1");
    auto* txt2 = named<platform::VbTextBox>("txt2");
    EXPECT_EQ(QApplication::focusWidget(), frame);
    EXPECT_EQ(spoken(frame), QString::fromUtf8("Formel wählen"));
    EXPECT_EQ(spoken(txt1), QStringLiteral("Erster Wert"));
    EXPECT_EQ(spoken(txt2), QStringLiteral("Zweiter Wert"));
    // The switch comes before a formula is chosen, so the boxes still have their placeholder names
    // and these must change language too.
    named<QAction>("M3LangUK")->trigger();
    EXPECT_EQ(spoken(txt1), QStringLiteral("First value"));
    EXPECT_EQ(spoken(txt2), QStringLiteral("Second value"));
    // I = U / R, so the first box stands for U and the second for R.
    formulaItem(IUR)->trigger();
    EXPECT_EQ(spoken(txt1), QStringLiteral("U ="));
    EXPECT_EQ(spoken(txt2), QStringLiteral("R ="));
    EXPECT_TRUE(txt1->hasFocus());
    QTest::keyClick(txt1, Qt::Key_Tab);
    EXPECT_TRUE(txt2->hasFocus());
    // Tab from the second box must come back to the first. With the frame still in the Tab order
    // the focus would land elsewhere.
    QTest::keyClick(txt2, Qt::Key_Tab);
    EXPECT_TRUE(txt1->hasFocus());
}

// The names of the objects the bridge reports as showing with nothing to read.
QStringList blankShown(QWidget* window)
{
    QStringList names;
    // Each line starts with the object's name and a blank; the first section drops the details
    // after it.
    for (const QString& line : accessnames::shownBlank(window))
        names << line.section(QLatin1Char(' '), 0, 0);
    return names;
}

// A screen reader meets neither the rule along the top nor the outline round the result nor
// the blank name and unit labels before a formula is chosen; the blank result is met, and
// the names and units are read once a formula fills them in.
TEST_F(DavuvWindow, ScreenReaderMeetsNoBlankRuleOrLabelButTheResult)
{
    start();
    form->show();
    // The whole list is compared, so one more blank object fails the test just as a missing
    // lblSumme does.
    EXPECT_EQ(blankShown(form.get()), QStringList{QStringLiteral("lblSumme")});
    formulaItem(IUR)->trigger();
    // Choosing a formula leaves both boxes empty, so the result is still blank and still met.
    EXPECT_EQ(blankShown(form.get()), QStringList{QStringLiteral("lblSumme")});
    for (const char* name : {"lbl1", "lbl1a", "lbl2", "lbl2a"}) {
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(named(name));
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->state().invisible) << name;
        EXPECT_EQ(label->text(QAccessible::Name), named(name)->caption()) << name;
    }
}

TEST_F(DavuvWindow, TypedValuesComputeTheChosenFormulaOnEveryChange)
{
    start();
    formulaItem(URI)->trigger();
    EXPECT_EQ(named<platform::VbFrame>("Frame1")->caption(), QStringLiteral("U = R * I"));
    EXPECT_EQ(named("lbl1")->caption(), QStringLiteral("R ="));
    EXPECT_EQ(named("lbl2a")->caption(), QStringLiteral("A"));
    EXPECT_TRUE(named<platform::VbTextBox>("txt1")->hasFocus());
    type(named<platform::VbTextBox>("txt1"), QStringLiteral("100"));
    // One value is not enough: with txt2 empty there is no result yet.
    EXPECT_TRUE(named("lblSumme")->caption().isEmpty());
    // The point is typed on purpose: the box turns it into a comma, and 100 * 0,5 gives 50,0.
    type(named<platform::VbTextBox>("txt2"), QStringLiteral("0.5"));
    EXPECT_EQ(named<platform::VbTextBox>("txt2")->text(), QStringLiteral("0,5"));
    EXPECT_EQ(named("lblSumme")->caption(), QStringLiteral("U = 50,0 V"));

    // Letters, blanks and signs are refused; a sixth character too.
    type(named<platform::VbTextBox>("txt1"), QStringLiteral("a -1234"));
    // The typing continues after "100": "a", the blank and "-" are refused, "1" and "2" fill the
    // box to five characters, and "3" and "4" no longer fit. The result follows what was accepted:
    // 10012 * 0,5 = 5006,0.
    EXPECT_EQ(named<platform::VbTextBox>("txt1")->text(), QStringLiteral("10012"));
    EXPECT_EQ(named("lblSumme")->caption(), QStringLiteral("U = 5006,0 V"));

    // Emptying a box empties the result at once.
    named<platform::VbTextBox>("txt1")->clear();
    EXPECT_TRUE(named("lblSumme")->caption().isEmpty());

    formulaItem(IUR)->trigger();
    type(named<platform::VbTextBox>("txt1"), QStringLiteral("5"));
    type(named<platform::VbTextBox>("txt2"), QStringLiteral("0"));
    // 5 / 0 has no value, so the result stays empty rather than showing infinity or an error text.
    EXPECT_TRUE(named("lblSumme")->caption().isEmpty());
}

TEST_F(DavuvWindow, AnotherFormulaEmptiesTheBoxesAndRenamesTheQuantities)
{
    start();
    formulaItem(URI)->trigger();
    type(named<platform::VbTextBox>("txt1"), QStringLiteral("100"));
    type(named<platform::VbTextBox>("txt2"), QStringLiteral("2"));
    // Without a result here, the check for an empty one after the change of formula would prove
    // nothing.
    ASSERT_FALSE(named("lblSumme")->caption().isEmpty());
    formulaItem(PUI)->trigger();
    EXPECT_TRUE(named<platform::VbTextBox>("txt1")->text().isEmpty());
    EXPECT_TRUE(named<platform::VbTextBox>("txt2")->text().isEmpty());
    EXPECT_TRUE(named("lblSumme")->caption().isEmpty());
    EXPECT_EQ(named("lbl1")->caption(), QStringLiteral("U ="));
    EXPECT_EQ(named("lbl1a")->caption(), QStringLiteral("V"));
    EXPECT_EQ(named("lbl2")->caption(), QStringLiteral("I ="));
    EXPECT_EQ(named("lbl2a")->caption(), QStringLiteral("A"));
    EXPECT_EQ(tickedFormula(), PUI);
    EXPECT_TRUE(named<platform::VbTextBox>("txt1")->hasFocus());
    type(named<platform::VbTextBox>("txt1"), QStringLiteral("230"));
    type(named<platform::VbTextBox>("txt2"), QStringLiteral("2,5"));
    // 230 * 2,5 = 575,0, with the comma typed directly this time.
    EXPECT_EQ(named("lblSumme")->caption(), QStringLiteral("P = 575,0 W"));
}

TEST_F(DavuvWindow, LanguageSwitchKeepsTheChosenFormula)
{
    start();
    formulaItem(RUI)->trigger();
    type(named<platform::VbTextBox>("txt1"), QStringLiteral("12"));
    type(named<platform::VbTextBox>("txt2"), QStringLiteral("0,02"));
    named<QAction>("M3LangUK")->trigger();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ohm's law"));
    EXPECT_EQ(named<platform::VbFrame>("Frame1")->caption(), QStringLiteral("R = U / I"));
    // 12 / 0,02 = 600,0. The switch keeps the values and words the unit anew, while the decimal
    // comma stays, because it comes from the regional settings and not from the window's language.
    EXPECT_EQ(named("lblSumme")->caption(), QStringLiteral("R = 600,0 ohm"));
    // The "5" is added to the "0,02" kept from before the switch, making 0,025, and 12 / 0,025 =
    // 480,0.
    type(named<platform::VbTextBox>("txt2"), QStringLiteral("5"));
    EXPECT_EQ(named("lblSumme")->caption(), QStringLiteral("R = 480,0 ohm"));
    EXPECT_EQ(tickedFormula(), RUI);
}

TEST_F(DavuvWindow, PointSettingsReadTheTypedComma)
{
    // Replaces the German settings from SetUp() before the window starts.
    Regional::set(RegionalSettings::english());
    start();
    formulaItem(IPU)->trigger();
    type(named<platform::VbTextBox>("txt1"), QStringLiteral("60"));
    type(named<platform::VbTextBox>("txt2"), QStringLiteral("230"));
    // 60 / 230 = 0.2608..., shown as 0.26. The results below 1 in these tests have two decimals,
    // the larger ones a single one.
    EXPECT_EQ(named("lblSumme")->caption(), QStringLiteral("I = 0.26 A"));
    formulaItem(UPI)->trigger();
    type(named<platform::VbTextBox>("txt1"), QStringLiteral("0.5"));
    type(named<platform::VbTextBox>("txt2"), QStringLiteral("2"));
    // 0.5 / 2 = 0.25. Were the decimal mark lost in reading the box, 5 / 2 would give 2.5.
    EXPECT_EQ(named("lblSumme")->caption(), QStringLiteral("U = 0.25 V"));
}

TEST_F(DavuvWindow, OtherCodeShowsNoPromptYetFormulasWork)
{
    // The code must be written before start() for the window to open with it.
    writeLang("XX");
    start();
    EXPECT_TRUE(named<platform::VbFrame>("Frame1")->caption().isEmpty());
    // Not the "Beenden" that the German window's menu uses.
    EXPECT_EQ(named<QAction>("M1Exit")->text(), QStringLiteral("Beend"));
    formulaItem(UPI)->trigger();
    type(named<platform::VbTextBox>("txt1"), QStringLiteral("1"));
    type(named<platform::VbTextBox>("txt2"), QStringLiteral("3"));
    // 1 / 3 = 0,33 with the decimal comma of the German settings, which the unknown language code
    // does not affect.
    EXPECT_EQ(named("lblSumme")->caption(), QStringLiteral("U = 0,33 V"));
}

TEST_F(DavuvWindow, ResultIsDrawnInTheWindow)
{
    writeLang("FR");
    start();
    // This shot must be taken before any value is typed, as redrawn() needs a picture without the
    // result to compare with the later one.
    const QImage empty = testsupport::windowShot(form.get(), QStringLiteral("davuv-start"));
    formulaItem(URI)->trigger();
    type(named<platform::VbTextBox>("txt1"), QStringLiteral("100"));
    type(named<platform::VbTextBox>("txt2"), QStringLiteral("0,5"));
    const QImage shot = testsupport::windowShot(form.get(), QStringLiteral("davuv-main-window"));
    EXPECT_TRUE(testsupport::redrawn(empty, shot, form.get(), named("lblSumme")));
}

} // namespace

// The Ohm's-law window driven headless: the formula items, typing with the comma filter
// and the length limit, recomputing on every change, the language switch that keeps the
// chosen formula, and another code in Lang.lng.
#include "calculators/ohm/form1.h"
#include "calculators/windowtest.h"
#include "menukit/menukit.h"
#include "platform/core/regional.h"
#include "platform/gui/controls.h"
#include "support/testsupport.h"
#include "support/windowshot.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::Regional;
using platform::RegionalSettings;

enum Formula { URI, UPI, IUR, IPU, RUI, PUI };

class DavuvWindow : public CalculatorWindowTest<davuv::Form1> {
protected:
    void SetUp() override
    {
        CalculatorWindowTest::SetUp();
        Regional::set(RegionalSettings::german());
    }
    int tickedFormula() const
    {
        int found = -1;
        for (size_t i = 0; i < form->formulaItems.size(); ++i)
            if (form->formulaItems[i]->isChecked())
                found = found == -1 ? static_cast<int>(i) : -2;
        return found;
    }
};

TEST_F(DavuvWindow, StartsWithThePromptAndTwoDisabledBoxes)
{
    start();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ohmsches Gesetz"));
    EXPECT_EQ(form->Frame1->caption(), QString::fromUtf8("Formel wählen"));
    EXPECT_FALSE(form->txt1->isEnabled());
    EXPECT_FALSE(form->txt2->isEnabled());
    EXPECT_TRUE(form->lbl1->caption().isEmpty());
    EXPECT_TRUE(form->lblSumme->caption().isEmpty());
    EXPECT_EQ(tickedFormula(), -1);
    EXPECT_EQ(menukit::modPicMenu::PictureOf(QStringLiteral("Beenden")), 1);
    EXPECT_EQ(menukit::modPicMenu::PictureOf(QStringLiteral("R = U / I")), 0);
    EXPECT_EQ(menukit::modPicMenu::PictureOf(QStringLiteral("Sprache  ")), 2);
    EXPECT_EQ(menukit::modPicMenu::PictureOf(QStringLiteral("Skin")), 3);
}

TEST_F(DavuvWindow, TypedValuesComputeTheChosenFormulaOnEveryChange)
{
    start();
    form->formulaItems[URI]->trigger();
    EXPECT_EQ(form->Frame1->caption(), QStringLiteral("U = R * I"));
    EXPECT_EQ(form->lbl1->caption(), QStringLiteral("R ="));
    EXPECT_EQ(form->lbl2a->caption(), QStringLiteral("A"));
    EXPECT_TRUE(form->txt1->hasFocus());
    type(form->txt1, QStringLiteral("100"));
    EXPECT_TRUE(form->lblSumme->caption().isEmpty());
    type(form->txt2, QStringLiteral("0.5"));
    EXPECT_EQ(form->txt2->text(), QStringLiteral("0,5"));
    EXPECT_EQ(form->lblSumme->caption(), QStringLiteral("U = 50,0 V"));

    // Letters, blanks and signs are refused; a sixth character too.
    type(form->txt1, QStringLiteral("a -1234"));
    EXPECT_EQ(form->txt1->text(), QStringLiteral("10012"));
    EXPECT_EQ(form->lblSumme->caption(), QStringLiteral("U = 5006,0 V"));

    // Emptying a box empties the result at once.
    form->txt1->clear();
    EXPECT_TRUE(form->lblSumme->caption().isEmpty());

    form->formulaItems[IUR]->trigger();
    type(form->txt1, QStringLiteral("5"));
    type(form->txt2, QStringLiteral("0"));
    EXPECT_TRUE(form->lblSumme->caption().isEmpty());
}

TEST_F(DavuvWindow, AnotherFormulaEmptiesTheBoxesAndRenamesTheQuantities)
{
    start();
    form->formulaItems[URI]->trigger();
    type(form->txt1, QStringLiteral("100"));
    type(form->txt2, QStringLiteral("2"));
    ASSERT_FALSE(form->lblSumme->caption().isEmpty());
    form->formulaItems[PUI]->trigger();
    EXPECT_TRUE(form->txt1->text().isEmpty());
    EXPECT_TRUE(form->txt2->text().isEmpty());
    EXPECT_TRUE(form->lblSumme->caption().isEmpty());
    EXPECT_EQ(form->lbl1->caption(), QStringLiteral("U ="));
    EXPECT_EQ(form->lbl1a->caption(), QStringLiteral("V"));
    EXPECT_EQ(form->lbl2->caption(), QStringLiteral("I ="));
    EXPECT_EQ(form->lbl2a->caption(), QStringLiteral("A"));
    EXPECT_EQ(tickedFormula(), PUI);
    EXPECT_TRUE(form->txt1->hasFocus());
    type(form->txt1, QStringLiteral("230"));
    type(form->txt2, QStringLiteral("2,5"));
    EXPECT_EQ(form->lblSumme->caption(), QStringLiteral("P = 575,0 W"));
}

TEST_F(DavuvWindow, LanguageSwitchKeepsTheChosenFormula)
{
    start();
    form->formulaItems[RUI]->trigger();
    type(form->txt1, QStringLiteral("12"));
    type(form->txt2, QStringLiteral("0,02"));
    form->lang.items[3]->trigger();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ohm's law"));
    EXPECT_EQ(form->Frame1->caption(), QStringLiteral("R = U / I"));
    EXPECT_EQ(form->lblSumme->caption(), QStringLiteral("R = 600,0 ohm"));
    type(form->txt2, QStringLiteral("5"));
    EXPECT_EQ(form->lblSumme->caption(), QStringLiteral("R = 480,0 ohm"));
    EXPECT_EQ(tickedFormula(), RUI);
}

TEST_F(DavuvWindow, PointSettingsReadTheTypedComma)
{
    Regional::set(RegionalSettings::english());
    start();
    form->formulaItems[IPU]->trigger();
    type(form->txt1, QStringLiteral("60"));
    type(form->txt2, QStringLiteral("230"));
    EXPECT_EQ(form->lblSumme->caption(), QStringLiteral("I = 0.26 A"));
    form->formulaItems[UPI]->trigger();
    type(form->txt1, QStringLiteral("0.5"));
    type(form->txt2, QStringLiteral("2"));
    EXPECT_EQ(form->lblSumme->caption(), QStringLiteral("U = 0.25 V"));
}

TEST_F(DavuvWindow, OtherCodeShowsNoPromptYetFormulasWork)
{
    writeLang("XX");
    start();
    EXPECT_TRUE(form->Frame1->caption().isEmpty());
    EXPECT_EQ(form->M1Exit->text(), QStringLiteral("Beend"));
    form->formulaItems[UPI]->trigger();
    type(form->txt1, QStringLiteral("1"));
    type(form->txt2, QStringLiteral("3"));
    EXPECT_EQ(form->lblSumme->caption(), QStringLiteral("U = 0,33 V"));
}

TEST_F(DavuvWindow, ResultIsDrawnInTheWindow)
{
    writeLang("FR");
    start();
    const QImage empty = testsupport::windowShot(form.get(), QStringLiteral("davuv-start"));
    form->formulaItems[URI]->trigger();
    type(form->txt1, QStringLiteral("100"));
    type(form->txt2, QStringLiteral("0,5"));
    const QImage shot = testsupport::windowShot(form.get(), QStringLiteral("davuv-main-window"));
    EXPECT_TRUE(testsupport::redrawn(empty, shot, form.get(), form->lblSumme));
}

} // namespace

// The two voltage-divider windows driven through their boxes and menus: the key filter and
// typing limits, results and echoes, tooltips, reset and the formula box.
#include "calculators/Splitra/profile.h"
#include "calculators/Splitra3/profile.h"
#include "calculators/divider/form1.h"
#include "calculators/divider/pictures.h"
#include "calculators/schematiccheck.h"
#include "calculators/toolwindowfixture.h"
#include "platform/gui/controls.h"
#include "platform/gui/testdoubles.h"

#include <QTest>
#include <memory>

namespace {

using divider::Form1;
using platform::VbComboBox;

class DividerWindow : public calctest::ProfiledWindowTest<Form1> {};

TEST_F(DividerWindow, ThreeResistorsUnderGermanSettings)
{
    platform::Regional::set(platform::RegionalSettings::german());
    auto f = load(splitra3::profile());
    EXPECT_EQ(f->lblLang->caption(), QStringLiteral("DE"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Spannungsteiler, Berechnung"));
    type(f->cboR1, QStringLiteral("1000"));
    type(f->cboR2, QStringLiteral("2200"));
    type(f->cboR3, QStringLiteral("4700"));
    EXPECT_TRUE(f->lblU1->caption().isEmpty());
    type(f->cboUb, QStringLiteral("12"));
    EXPECT_EQ(f->lblU1->caption(), QStringLiteral("1,52 V"));
    EXPECT_EQ(f->lblU2->caption(), QStringLiteral("3,34 V"));
    EXPECT_EQ(f->lblU3->caption(), QStringLiteral("7,14 V"));
    EXPECT_EQ(f->lblU23->caption(), QStringLiteral("10,48 V"));
    EXPECT_EQ(f->lblCR1->caption(), QStringLiteral("R1 = 1 kohm"));
    EXPECT_EQ(f->lblCR2->caption(), QStringLiteral("R2 = 2,2 kohm"));
    EXPECT_EQ(f->lblCR3->caption(), QStringLiteral("R3 = 4,7 kohm"));

    // The tooltip follows the result when the mouse moves over it.
    mouseOver(f->lblU23);
    EXPECT_EQ(f->lblU23->toolTip(), QStringLiteral("U2+U3 = 10,48 V"));

    // "." types a comma, letters, blanks and "-" are refused, a ninth character too.
    type(f->cboR1, QStringLiteral("0.5a -"));
    EXPECT_EQ(f->cboR1->text(), QStringLiteral("0,5"));
    EXPECT_EQ(f->lblCR1->caption(), QStringLiteral("R1 = 0,5 Ohm"));
    type(f->cboR1, QStringLiteral("220000001"));
    EXPECT_EQ(f->cboR1->text(), QStringLiteral("22000000"));
    EXPECT_EQ(f->lblCR1->caption(), QStringLiteral("R1 = 22 Mohm"));
    type(f->cboUb, QStringLiteral("19,55"));
    EXPECT_EQ(f->cboUb->text(), QStringLiteral("19,5"));

    // Changing Ub leaves the echoes alone; emptying a resistor box empties its echo too.
    f->cboR1->setText(QString());
    for (platform::VbLabel* l : {f->lblU1, f->lblU2, f->lblU3, f->lblU23, f->lblCR1})
        EXPECT_TRUE(l->caption().isEmpty());
    EXPECT_EQ(f->lblCR2->caption(), QStringLiteral("R2 = 2,2 kohm"));

    // All three resistors 0: no results, the echoes stay.
    type(f->cboR1, QStringLiteral("0"));
    type(f->cboR2, QStringLiteral("0"));
    type(f->cboR3, QStringLiteral("0"));
    EXPECT_TRUE(f->lblU1->caption().isEmpty());
    EXPECT_EQ(f->lblCR3->caption(), QStringLiteral("R3 = 0 Ohm"));
    mouseOver(f->lblU1);
    EXPECT_EQ(f->lblU1->toolTip(), QStringLiteral("U1 = "));
}

TEST_F(DividerWindow, PickingFromTheListsAndResetting)
{
    auto f = load(splitra3::profile());
    showActive(f.get());
    EXPECT_EQ(f->cboR3->ListCount(), 89);
    EXPECT_EQ(f->cboUb->ListCount(), 79);
    EXPECT_EQ(f->cboUb->List(1), QStringLiteral("1.5"));   // English settings
    for (VbComboBox* box : {f->cboR1, f->cboR2, f->cboR3})
        box->setListIndex(box->findText(QStringLiteral("100")));
    f->cboUb->setListIndex(f->cboUb->findText(QStringLiteral("9")));
    EXPECT_EQ(f->lblU1->caption(), QStringLiteral("3.0 V"));
    EXPECT_EQ(f->lblU23->caption(), QStringLiteral("6.0 V"));
    // Under English settings a typed comma is a decimal sign as well.
    type(f->cboR1, QStringLiteral("4,7"));
    EXPECT_EQ(f->lblCR1->caption(), QStringLiteral("R1 = 4,7 Ohm"));
    EXPECT_FALSE(f->lblU1->caption().isEmpty());

    f->cboUb->setFocus();
    f->M2Reset->trigger();
    for (VbComboBox* box : {f->cboR1, f->cboR2, f->cboR3, f->cboUb})
        EXPECT_TRUE(box->text().isEmpty());
    for (platform::VbLabel* l : {f->lblU1, f->lblU2, f->lblU3, f->lblU23, f->lblCR1, f->lblCR2, f->lblCR3})
        EXPECT_TRUE(l->caption().isEmpty());
    EXPECT_EQ(f->cboR1->ListCount(), 89);
    EXPECT_TRUE(f->cboR1->hasFocus());
}

TEST_F(DividerWindow, TwoResistorsAndTheirFormulaBox)
{
    setLanguage("UK");
    platform::Regional::set(platform::RegionalSettings::german());
    auto f = load(splitra::profile());
    EXPECT_EQ(f->cboR3, nullptr);
    EXPECT_EQ(f->lblU23, nullptr);
    EXPECT_EQ(f->lblCR1->objectName(), QStringLiteral("LblCR1"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Voltage divider calculation"));
    type(f->cboR1, QStringLiteral("1000"));
    type(f->cboR2, QStringLiteral("2200"));
    type(f->cboUb, QStringLiteral("12"));
    EXPECT_EQ(f->lblU1->caption(), QStringLiteral("3,75 V"));
    EXPECT_EQ(f->lblU2->caption(), QStringLiteral("8,25 V"));
    f->cboUb->setText(QString());
    EXPECT_TRUE(f->lblU1->caption().isEmpty());
    EXPECT_TRUE(f->lblU2->caption().isEmpty());
    EXPECT_EQ(f->lblCR1->caption(), QStringLiteral("R1 = 1 kohm"));
    EXPECT_EQ(f->lblCR2->caption(), QStringLiteral("R2 = 2,2 kohm"));

    platform::ScriptedMessageBoxes boxes;
    boxes.answer(platform::vbOK);
    f->M3Formel->trigger();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Formula"));
    EXPECT_EQ(boxes.shown()[0].icon, platform::MsgBoxIcon::Information);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("U1 = (R1 / (R1+R2)) * Ub\n\nU2 = (R2 / (R1+R2)) * Ub"));
}

// No text of either drawing touches a line, and no box or label laid over the drawing
// touches a line of it (the battery's marks stood against the supply box).
TEST_F(DividerWindow, NothingTouchesTheDrawingsTextsOrTheControlsOverIt)
{
    for (int resistors : {2, 3}) {
        std::vector<toolframe::PlacedText> texts;
        const QImage picture = divider::schematicPicture(resistors, &texts);
        EXPECT_GE(texts.size(), size_t(3 * resistors));
        EXPECT_EQ(schematiccheck::textsTouched(picture, texts), QStringList()) << resistors;
        auto f = load(resistors == 2 ? splitra::profile() : splitra3::profile());
        EXPECT_EQ(schematiccheck::controlsTouched(f->Schematic, f->Schematic->picture()), QStringList()) << resistors;
    }
}

TEST_F(DividerWindow, AnUnknownCodeKeepsTheDesignCaptions)
{
    setLanguage("nl");
    auto f = load(splitra::profile());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(f->Menu1->title(), QStringLiteral("Date"));
    EXPECT_EQ(f->M3Formel->text(), QStringLiteral("Forme"));
    EXPECT_EQ(f->M3Lang.menu->title(), QStringLiteral("Sprach"));
    EXPECT_EQ(menukit::modPicMenu::PictureOf(QStringLiteral("Beende")), 2);
    EXPECT_EQ(menukit::modPicMenu::PictureOf(QStringLiteral("Sprach")), 0);
}

TEST_F(DividerWindow, ResultsAreDrawnInBothWindows)
{
    struct Shot {
        const char* code;
        const char* skin;
        const char* name;
    };
    for (const Shot& s : {Shot{"DE", "1", "de"}, Shot{"FR", "4", "fr"}}) {
        setLanguage(s.code, s.skin);
        for (const divider::Profile& p : {splitra3::profile(), splitra::profile()}) {
            auto f = load(p);
            const QImage empty = testsupport::windowShot(f.get());
            type(f->cboR1, QStringLiteral("1000"));
            type(f->cboR2, QStringLiteral("2200"));
            if (f->cboR3)
                type(f->cboR3, QStringLiteral("4700"));
            type(f->cboUb, QStringLiteral("12"));
            const QImage shot = testsupport::windowShot(
                f.get(), QString::fromLatin1(p.programName).toLower() + QLatin1Char('-') + QString::fromLatin1(s.name));
            for (const QWidget* result : {f->lblU1, f->lblU2})
                EXPECT_TRUE(testsupport::redrawn(empty, shot, f.get(), result)) << p.programName << ' ' << s.code;
            menukit::modMain::UnhookMenus();
        }
    }
}

} // namespace

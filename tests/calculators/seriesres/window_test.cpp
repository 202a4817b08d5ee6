// The zener and LED series-resistor windows driven through their boxes and menus: the key
// filter and typing limit, the clamps, reset, the formula box and the captions.
#include "calculators/Minvo/profile.h"
#include "calculators/Tolvik/profile.h"
#include "calculators/seriesres/form1.h"
#include "calculators/toolwindowfixture.h"
#include "platform/gui/controls.h"
#include "platform/gui/testdoubles.h"

#include <QMenu>
#include <QTest>
#include <memory>

namespace {

using platform::VbComboBox;
using seriesres::Form1;

// Both helpers look a control up by its name at the moment of the call, so the tests keep no
// pointers from one loaded window to the next.
VbComboBox* box(Form1& f, const char* name) { return f.control<VbComboBox>(QString::fromLatin1(name)); }
platform::VbLabel* label(Form1& f, const char* name) { return f.control<platform::VbLabel>(QString::fromLatin1(name)); }

class SeriesWindow : public calctest::ProfiledWindowTest<Form1> {};

TEST_F(SeriesWindow, ZenerComputesAsTheUserTypesAndClampsTheCurrent)
{
    setLanguage("UK");
    auto f = load(tolvik::profile());
    EXPECT_EQ(box(*f, "cboU")->ListCount(), 198);
    EXPECT_EQ(box(*f, "cboUled")->ListCount(), 27);
    EXPECT_EQ(box(*f, "cboI")->ListCount(), 50);
    // The zener window opens with three empty boxes, unlike the LED window, which presets the
    // diode voltage and the current.
    EXPECT_TRUE(box(*f, "cboU")->text().isEmpty() && box(*f, "cboI")->text().isEmpty() && box(*f, "cboUled")->text().isEmpty());
    EXPECT_TRUE(label(*f, "lblR")->caption().isEmpty());

    type(box(*f, "cboU"), QStringLiteral("12"));
    // The comma is typed on purpose: the box has to turn it into a point, and the results below
    // are calculated from 5.1.
    type(box(*f, "cboUled"), QStringLiteral("5,1"));
    EXPECT_EQ(box(*f, "cboUled")->text(), QStringLiteral("5.1"));
    EXPECT_TRUE(label(*f, "lblR")->caption().isEmpty());   // no current yet
    type(box(*f, "cboI"), QStringLiteral("20"));
    // R is the voltage left over divided by the current: (12 - 5.1) V / 0.020 A = 345 Ohm. The
    // power is 6.9 V * 20 mA = 138 mW, which the label shows rounded as 140 mW.
    EXPECT_EQ(label(*f, "lblR")->caption(), QStringLiteral("R = 345 Ohm"));
    EXPECT_EQ(label(*f, "lblP")->caption(), QStringLiteral("P = 140 mW"));

    // Typing 75 mA turns the box into 50 and the results follow.
    type(box(*f, "cboI"), QStringLiteral("75"));
    EXPECT_EQ(box(*f, "cboI")->text(), QStringLiteral("50"));
    // Calculated with the clamped 50 mA: 6.9 V / 0.050 A = 138 Ohm, and 345 mW shown as 350 mW.
    // With the typed 75 mA the resistance would be 92 Ohm.
    EXPECT_EQ(label(*f, "lblR")->caption(), QStringLiteral("R = 138 Ohm"));
    EXPECT_EQ(label(*f, "lblP")->caption(), QStringLiteral("P = 350 mW"));

    // Picking an entry computes at once; Ub equal to Uz shows nothing.
    box(*f, "cboUled")->setListIndex(box(*f, "cboUled")->findText(QStringLiteral("75")));
    EXPECT_EQ(box(*f, "cboUled")->text(), QStringLiteral("75"));
    // The supply still holds 12, so the picked 75 leaves 12 - 75 = -63 V for the resistor. Without
    // a positive remainder both labels are emptied, and no negative value or older result stays
    // visible.
    EXPECT_TRUE(label(*f, "lblR")->caption().isEmpty());
    EXPECT_TRUE(label(*f, "lblP")->caption().isEmpty());

    // Letters do not appear, a fifth character is refused, emptying the current clears.
    type(box(*f, "cboU"), QStringLiteral("2a0x0-5"));
    // The two letters and the minus are dropped and the four digits left just fit the limit. The
    // supply of this window is not clamped, so 2005 stays as typed.
    EXPECT_EQ(box(*f, "cboU")->text(), QStringLiteral("2005"));
    type(box(*f, "cboUled"), QStringLiteral("1"));
    type(box(*f, "cboI"), QStringLiteral("50"));
    // A result has to be visible here, or the check for empty labels after the current is removed
    // would pass without proving anything.
    EXPECT_FALSE(label(*f, "lblR")->caption().isEmpty());
    // The box is emptied from code and not by keys, so the labels must follow the change of the
    // text itself.
    box(*f, "cboI")->setText(QString());
    EXPECT_TRUE(label(*f, "lblR")->caption().isEmpty());
    EXPECT_TRUE(label(*f, "lblP")->caption().isEmpty());
}

TEST_F(SeriesWindow, ZenerResetEmptiesEverythingAndFocusesTheSupply)
{
    auto f = load(tolvik::profile());
    // Keyboard focus exists only in an active window, so the focus check at the end depends on
    // this call.
    showActive(f.get());
    type(box(*f, "cboU"), QStringLiteral("30"));
    type(box(*f, "cboUled"), QStringLiteral("10"));
    type(box(*f, "cboI"), QStringLiteral("50"));
    // (30 - 10) V * 0.050 A = 1 W: at this size the label changes from mW to W with two decimals.
    EXPECT_EQ(label(*f, "lblP")->caption(), QStringLiteral("P = 1.00 W"));
    // Moves the focus away from the supply first, so that finding it there afterwards is the work
    // of the reset.
    box(*f, "cboI")->setFocus();
    f->control<QAction>(QStringLiteral("M2Reset"))->trigger();
    // The calls in the braces still mean the helper function: the range is evaluated before the
    // loop variable of the same name comes into scope.
    for (VbComboBox* box : {box(*f, "cboU"), box(*f, "cboUled"), box(*f, "cboI")})
        EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(label(*f, "lblR")->caption().isEmpty());
    EXPECT_TRUE(label(*f, "lblP")->caption().isEmpty());
    EXPECT_TRUE(box(*f, "cboU")->hasFocus());
}

TEST_F(SeriesWindow, FormulaBoxesKeepTheirTextInEveryLanguage)
{
    struct Row {
        const char* code;
        const char* title;
    };
    for (const Row& r : {Row{"DE", "Formel"}, Row{"FR", "Formule"}, Row{"UK", "Formula"}}) {
        setLanguage(r.code);
        for (const seriesres::Profile& p : {tolvik::profile(), minvo::profile()}) {
            auto f = load(p);
            platform::ScriptedMessageBoxes boxes;
            // The answer is queued before the menu item is triggered, because the box is shown and
            // answered within that call.
            boxes.answer(platform::vbOK);
            f->control<QAction>(QStringLiteral("M3Formel"))->trigger();
            // An assertion and not an expectation, since the lines below index the first box and
            // would read past an empty list.
            ASSERT_EQ(boxes.shown().size(), 1);
            EXPECT_EQ(boxes.shown()[0].title, QString::fromLatin1(r.title));
            EXPECT_EQ(boxes.shown()[0].icon, platform::MsgBoxIcon::Information);
            EXPECT_EQ(boxes.shown()[0].buttons, platform::MsgBoxButtons::OKOnly);
            // The expected text comes from the profile and is the same for the three languages;
            // only the title changes with the code.
            EXPECT_EQ(boxes.shown()[0].text, p.circuit->formula);
            // Every pass loads another window within the same test, so the menus are unhooked here
            // and not left until the test ends.
            menukit::modMain::UnhookMenus();
        }
    }
}

TEST_F(SeriesWindow, AnUnknownCodeKeepsTheDesignCaptionsAndStillComputes)
{
    // English has the code UK, so EN matches no language: the German captions of the design stay
    // and no language item gets a check mark.
    setLanguage("EN");
    auto f = load(tolvik::profile());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Vorwiderstand bei Zenerdioden"));
    EXPECT_EQ(f->control<platform::VbFrame>(QStringLiteral("Frame1"))->caption(), QStringLiteral("Batteriesp"));
    EXPECT_EQ(f->control<QMenu>(QStringLiteral("Menu1"))->title(), QStringLiteral("&Dat"));
    EXPECT_EQ(f->control<QAction>(QStringLiteral("M1Exit"))->text(), QStringLiteral("Beend"));
    for (QAction* item : f->control<QMenu>(QStringLiteral("M3Lang"))->actions())
        EXPECT_FALSE(item->isChecked());
    type(box(*f, "cboU"), QStringLiteral("24"));
    type(box(*f, "cboUled"), QStringLiteral("12"));
    type(box(*f, "cboI"), QStringLiteral("10"));
    // (24 - 12) V / 0.010 A = 1200 Ohm, which the label shows in kohm. The calculation does not
    // depend on a known language.
    EXPECT_EQ(label(*f, "lblR")->caption(), QStringLiteral("R = 1.2 kohm"));
}

TEST_F(SeriesWindow, LedStartsWithItsPresetsAndClampsEachBox)
{
    setLanguage("NL");
    platform::Regional::set(platform::RegionalSettings::german());
    auto f = load(minvo::profile());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Serieweerstand bij LED's"));
    EXPECT_EQ(f->control<platform::VbFrame>(QStringLiteral("Frame1"))->caption(), QStringLiteral("Voedingsspanning (3-60 V)"));
    // A lookup of a control the window does not have gives null. The LED window has no power
    // label, so code shared by both windows has to cope without lblP.
    EXPECT_EQ(f->control(QStringLiteral("lblP")), nullptr);
    EXPECT_EQ(box(*f, "cboU")->ListCount(), 115);
    // List items keep the decimal point under German settings, while a calculated result further
    // down is written with a comma.
    EXPECT_EQ(box(*f, "cboU")->List(1), QStringLiteral("3.5"));
    EXPECT_EQ(box(*f, "cboUled")->ListCount(), 17);
    EXPECT_EQ(box(*f, "cboI")->ListCount(), 48);
    EXPECT_TRUE(box(*f, "cboU")->text().isEmpty());
    EXPECT_EQ(box(*f, "cboUled")->text(), QStringLiteral("2"));
    EXPECT_EQ(box(*f, "cboI")->text(), QStringLiteral("20"));
    // The two presets alone give no result; the first one appears once a supply is typed, (12 - 2)
    // V / 0.020 A = 500 Ohm.
    EXPECT_TRUE(label(*f, "lblR")->caption().isEmpty());

    type(box(*f, "cboU"), QStringLiteral("12"));
    EXPECT_EQ(label(*f, "lblR")->caption(), QStringLiteral("R = 500 Ohm"));
    type(box(*f, "cboU"), QStringLiteral("75"));
    EXPECT_EQ(box(*f, "cboU")->text(), QStringLiteral("60"));
    // Uses the clamped supply: (60 - 2) V / 0.020 A = 2900 Ohm.
    EXPECT_EQ(label(*f, "lblR")->caption(), QStringLiteral("R = 2,9 kohm"));
    type(box(*f, "cboU"), QStringLiteral("6"));
    type(box(*f, "cboUled"), QStringLiteral("7"));
    EXPECT_EQ(box(*f, "cboUled")->text(), QStringLiteral("5"));
    // The diode voltage is clamped to 5, which leaves (6 - 5) V / 0.020 A = 50 Ohm.
    EXPECT_EQ(label(*f, "lblR")->caption(), QStringLiteral("R = 50 Ohm"));
    // The box already shows 5, so this clamp ends on the text that was there before; it must work
    // a second time all the same.
    type(box(*f, "cboUled"), QStringLiteral("6"));
    EXPECT_EQ(box(*f, "cboUled")->text(), QStringLiteral("5"));
    type(box(*f, "cboU"), QStringLiteral("5"));
    // Supply and diode voltage are now both 5, so nothing is left for the resistor and the label
    // is emptied instead of showing 0 Ohm.
    EXPECT_TRUE(label(*f, "lblR")->caption().isEmpty());

    showActive(f.get());
    box(*f, "cboI")->setFocus();
    f->control<QAction>(QStringLiteral("M2Reset"))->trigger();
    EXPECT_TRUE(box(*f, "cboU")->text().isEmpty());
    // Reset brings the presets back rather than emptying these two boxes, so the window returns to
    // the state it was loaded in.
    EXPECT_EQ(box(*f, "cboUled")->text(), QStringLiteral("2"));
    EXPECT_EQ(box(*f, "cboI")->text(), QStringLiteral("20"));
    EXPECT_TRUE(label(*f, "lblR")->caption().isEmpty());
    EXPECT_TRUE(box(*f, "cboI")->hasFocus());   // the LED reset leaves the focus where it was
}

// The presets are items of their lists: Down goes on to the next item, Up to the one before.
TEST_F(SeriesWindow, LedPresetsStepThroughTheirLists)
{
    for (const char* lang : {"DE", "UK"}) {
        SCOPED_TRACE(lang);
        setLanguage(lang);
        auto f = load(minvo::profile());
        showActive(f.get());
        VbComboBox* diode = box(*f, "cboUled");
        VbComboBox* current = box(*f, "cboI");
        diode->setFocus();
        QTest::keyClick(diode, Qt::Key_Down);
        EXPECT_EQ(diode->text(), QStringLiteral("2.25"));
        // Two steps up from 2.25 pass the preset 2 and end on 1.75, which shows that the preset
        // has a neighbour on both sides.
        QTest::keyClick(diode, Qt::Key_Up);
        QTest::keyClick(diode, Qt::Key_Up);
        EXPECT_EQ(diode->text(), QStringLiteral("1.75"));
        current->setFocus();
        QTest::keyClick(current, Qt::Key_Down);
        EXPECT_EQ(current->text(), QStringLiteral("21"));
    }
}

TEST_F(SeriesWindow, ResultsAreDrawnInBothWindows)
{
    struct Shot {
        const char* code;
        const char* skin;
        const char* name;
    };
    for (const Shot& s : {Shot{"DE", "1", "de"}, Shot{"UK", "3", "uk"}}) {
        setLanguage(s.code, s.skin);
        auto z = load(tolvik::profile());
        // Taken before anything is typed, as the reference for both labels: a result counts as
        // drawn when the area of its label differs between the two pictures.
        const QImage zenerEmpty = testsupport::windowShot(z.get());
        type(box(*z, "cboU"), QStringLiteral("12"));
        type(box(*z, "cboUled"), QStringLiteral("5.1"));
        type(box(*z, "cboI"), QStringLiteral("20"));
        const QImage zener = testsupport::windowShot(z.get(), QStringLiteral("tolvik-") + QString::fromLatin1(s.name));
        EXPECT_TRUE(testsupport::redrawn(zenerEmpty, zener, z.get(), label(*z, "lblR"))) << s.code;
        EXPECT_TRUE(testsupport::redrawn(zenerEmpty, zener, z.get(), label(*z, "lblP"))) << s.code;
        menukit::modMain::UnhookMenus();
        auto l = load(minvo::profile());
        const QImage ledEmpty = testsupport::windowShot(l.get());
        // The supply is enough here, because the presets already provide the diode voltage and the
        // current.
        type(box(*l, "cboU"), QStringLiteral("12"));
        const QImage led = testsupport::windowShot(l.get(), QStringLiteral("minvo-") + QString::fromLatin1(s.name));
        EXPECT_TRUE(testsupport::redrawn(ledEmpty, led, l.get(), label(*l, "lblR"))) << s.code;
        menukit::modMain::UnhookMenus();
    }
}

} // namespace

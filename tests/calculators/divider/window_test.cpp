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
#include "support/accessnames.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QTest>
#include <memory>

namespace {

using divider::Form1;
using platform::VbComboBox;
using platform::VbLabel;

// The test's names are Latin-1 literals, so one cast here serves every call. Control names are
// matched exactly, capitals included: the two-resistor window has an LblCR1 but no lblCR1.
VbComboBox* box(Form1& f, const char* name) { return f.control<VbComboBox>(QString::fromLatin1(name)); }
VbLabel* label(Form1& f, const char* name) { return f.control<VbLabel>(QString::fromLatin1(name)); }

// The fixture's load takes a divider profile, and that profile alone decides whether the window
// has two or three resistors. Language and regional settings have to be set before load where a
// test wants other than the defaults.
class DividerWindow : public calctest::ProfiledWindowTest<Form1> {};

// A screen reader meets no rule (the line along the top) as showing; the blank labels it
// meets are those that will show a value: the results and the echoes of the resistors.
TEST_F(DividerWindow, ScreenReaderMeetsNoRuleAndOnlyBlankLabelsThatWillShowAValue)
{
    auto f = load(splitra3::profile());
    f->show();
    const QStringList values{QStringLiteral("lblU1"),  QStringLiteral("lblU2"),  QStringLiteral("lblU3"),
                             QStringLiteral("lblU23"), QStringLiteral("lblCR1"), QStringLiteral("lblCR2"),
                             QStringLiteral("lblCR3")};
    // The schematic is a drawing, neither a rule nor a label.
    const QString drawing = QStringLiteral("Schematic");
    // Lines that break the rule are gathered rather than checked one by one, so that a failure
    // lists all of them at once.
    QStringList met;
    // Each line begins with the control's name and a blank, so the part before the first blank is
    // compared with the allowed names.
    for (const QString& line : accessnames::shownBlank(f.get()))
        if (const QString name = line.section(QLatin1Char(' '), 0, 0); !values.contains(name) && name != drawing)
            met << line;
    EXPECT_TRUE(met.isEmpty()) << met.join(QLatin1Char('\n')).toStdString();
}

// The resistor boxes are headed by the schematic's drawing alone: shown, they speak its names.
TEST_F(DividerWindow, ResistorBoxesSpeakTheSchematicsNames)
{
    auto f = load(splitra3::profile());
    showActive(f.get());
    // Adding 3 to the pointer skips "cbo": for "cboR1" the expected caption is "R1".
    for (const char* name : {"cboR1", "cboR2", "cboR3"})
        EXPECT_EQ(accessnames::captionOf(box(*f, name)), QString::fromLatin1(name + 3)) << name;
}

// A result's description, which a screen reader reads at any time, says the value the label
// shows, also after the value changed without the mouse (the tooltip changes only under
// it), and which voltage the label holds while it is blank.
TEST_F(DividerWindow, ResultDescriptionsFollowTheShownValue)
{
    // The text is asked of the accessible interface, as a screen reader would ask it, and not read
    // from a property of the label.
    const auto description = [](platform::VbLabel* l) {
        return QAccessible::queryAccessibleInterface(l)->text(QAccessible::Description).toStdString();
    };
    // The three lists run in parallel: results[i], prefixes[i] and blank[i] describe the same
    // label, so an entry added to one needs its partner in the others. The blank name is not
    // simply the prefix without its sign: "U2+U3 = " stands beside "U2 + U3".
    struct Case {
        divider::Profile (*profile)();
        QStringList results;
        QStringList prefixes;
        QStringList blank;
    };
    // The profile is kept as a function pointer and called only when the window of that case is
    // loaded.
    for (const Case& c : {Case{splitra::profile, {"lblU1", "lblU2"}, {"U1 = ", "U2 = "}, {"U1", "U2"}},
                          Case{splitra3::profile, {"lblU1", "lblU2", "lblU3", "lblU23"},
                               {"U1 = ", "U2 = ", "U3 = ", "U2+U3 = "}, {"U1", "U2", "U3", "U2 + U3"}}}) {
        auto f = load(c.profile());
        showActive(f.get());
        // Before anything is typed there is no value, so the description has to name the voltage
        // alone.
        for (qsizetype i = 0; i < c.results.size(); ++i)
            EXPECT_EQ(description(label(*f, qPrintable(c.results[i]))), c.blank[i].toStdString());
        // The two-resistor window has no cboR3; findChild gives null for it and the name is passed
        // over.
        for (const char* name : {"cboR1", "cboR2", "cboR3"})
            if (f->findChild<VbComboBox*>(QLatin1String(name)))
                type(box(*f, name), QStringLiteral("1000"));
        type(box(*f, "cboUb"), QStringLiteral("10"));
        // With equal resistors and 10 V, the two-resistor window shows half the supply at each
        // label, the other a third, and two thirds at lblU23. The mouse goes over every label
        // here, so each tooltip is set from the 10 V results.
        for (qsizetype i = 0; i < c.results.size(); ++i) {
            VbLabel* l = label(*f, qPrintable(c.results[i]));
            mouseOver(l);
            EXPECT_EQ(description(l), (c.prefixes[i] + l->caption()).toStdString());
        }
        // Another supply, no mouse: every description says the new value.
        type(box(*f, "cboUb"), QStringLiteral("15"));
        // Going from 10 to 15 V changes every result, half of it from 5 to 7.5 V for example. A
        // description still built from the earlier value would therefore differ from the caption.
        for (qsizetype i = 0; i < c.results.size(); ++i) {
            VbLabel* l = label(*f, qPrintable(c.results[i]));
            // Without this check an empty caption would pass the next one as soon as the
            // description held the bare prefix.
            EXPECT_FALSE(l->caption().isEmpty());
            EXPECT_EQ(description(l), (c.prefixes[i] + l->caption()).toStdString()) << c.results[i].toStdString();
        }
        // Emptying the supply takes the results away, and the descriptions have to go back from
        // value to name.
        box(*f, "cboUb")->setText(QString());
        for (qsizetype i = 0; i < c.results.size(); ++i)
            EXPECT_EQ(description(label(*f, qPrintable(c.results[i]))), c.blank[i].toStdString());
    }
}

TEST_F(DividerWindow, ThreeResistorsUnderGermanSettings)
{
    // This comes before load so that the window starts under the comma as decimal sign. The
    // language is left at the fixture's default, which the label shows as DE.
    platform::Regional::set(platform::RegionalSettings::german());
    auto f = load(splitra3::profile());
    EXPECT_EQ(label(*f, "lblLang")->caption(), QStringLiteral("DE"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Spannungsteiler, Berechnung"));
    type(box(*f, "cboR1"), QStringLiteral("1000"));
    type(box(*f, "cboR2"), QStringLiteral("2200"));
    type(box(*f, "cboR3"), QStringLiteral("4700"));
    // Three resistors without a supply give no result yet; the value appears with the last missing
    // input.
    EXPECT_TRUE(label(*f, "lblU1")->caption().isEmpty());
    type(box(*f, "cboUb"), QStringLiteral("12"));
    // The sum is 7900 ohm, so U1 is 12 * 1000 / 7900 = 1.519, shown as 1,52. U2 is 3.342 and U3
    // 7.139 by the same rule. U23 is 12 * 6900 / 7900 = 10.481.
    EXPECT_EQ(label(*f, "lblU1")->caption(), QStringLiteral("1,52 V"));
    EXPECT_EQ(label(*f, "lblU2")->caption(), QStringLiteral("3,34 V"));
    EXPECT_EQ(label(*f, "lblU3")->caption(), QStringLiteral("7,14 V"));
    EXPECT_EQ(label(*f, "lblU23")->caption(), QStringLiteral("10,48 V"));
    // The echoes scale the value to a unit: 2200 becomes 2,2 kohm, while values below 1000 such as
    // 0,5 stay in Ohm.
    EXPECT_EQ(label(*f, "lblCR1")->caption(), QStringLiteral("R1 = 1 kohm"));
    EXPECT_EQ(label(*f, "lblCR2")->caption(), QStringLiteral("R2 = 2,2 kohm"));
    EXPECT_EQ(label(*f, "lblCR3")->caption(), QStringLiteral("R3 = 4,7 kohm"));

    // The tooltip follows the result when the mouse moves over it.
    mouseOver(label(*f, "lblU23"));
    EXPECT_EQ(label(*f, "lblU23")->toolTip(), QStringLiteral("U2+U3 = 10,48 V"));

    // "." types a comma, letters, blanks and "-" are refused, a ninth character too.
    type(box(*f, "cboR1"), QStringLiteral("0.5a -"));
    EXPECT_EQ(box(*f, "cboR1")->text(), QStringLiteral("0,5"));
    EXPECT_EQ(label(*f, "lblCR1")->caption(), QStringLiteral("R1 = 0,5 Ohm"));
    // Nine digits are typed and the last, the 1, is refused. The remaining 22000000 is 22 times a
    // million, hence Mohm.
    type(box(*f, "cboR1"), QStringLiteral("220000001"));
    EXPECT_EQ(box(*f, "cboR1")->text(), QStringLiteral("22000000"));
    EXPECT_EQ(label(*f, "lblCR1")->caption(), QStringLiteral("R1 = 22 Mohm"));
    // The supply box holds less than the resistor boxes: the fifth character of "19,55" no longer
    // enters.
    type(box(*f, "cboUb"), QStringLiteral("19,55"));
    EXPECT_EQ(box(*f, "cboUb")->text(), QStringLiteral("19,5"));

    // Changing Ub leaves the echoes alone; emptying a resistor box empties its echo too.
    box(*f, "cboR1")->setText(QString());
    for (platform::VbLabel* l : {label(*f, "lblU1"), label(*f, "lblU2"), label(*f, "lblU3"), label(*f, "lblU23"), label(*f, "lblCR1")})
        EXPECT_TRUE(l->caption().isEmpty());
    EXPECT_EQ(label(*f, "lblCR2")->caption(), QStringLiteral("R2 = 2,2 kohm"));

    // All three resistors 0: no results, the echoes stay.
    type(box(*f, "cboR1"), QStringLiteral("0"));
    type(box(*f, "cboR2"), QStringLiteral("0"));
    type(box(*f, "cboR3"), QStringLiteral("0"));
    EXPECT_TRUE(label(*f, "lblU1")->caption().isEmpty());
    EXPECT_EQ(label(*f, "lblCR3")->caption(), QStringLiteral("R3 = 0 Ohm"));
    // Over a blank result the tooltip is the prefix alone, unlike the description, which then
    // names the voltage without the sign.
    mouseOver(label(*f, "lblU1"));
    EXPECT_EQ(label(*f, "lblU1")->toolTip(), QStringLiteral("U1 = "));
}

TEST_F(DividerWindow, PickingFromTheListsAndResetting)
{
    auto f = load(splitra3::profile());
    showActive(f.get());
    EXPECT_EQ(box(*f, "cboR3")->ListCount(), 89);
    EXPECT_EQ(box(*f, "cboUb")->ListCount(), 79);
    EXPECT_EQ(box(*f, "cboUb")->List(1), QStringLiteral("1.5"));   // English settings
    // The loop variable hides the helper of the same name only inside the body; the list after the
    // colon is evaluated outside its scope and still calls the function.
    for (VbComboBox* box : {box(*f, "cboR1"), box(*f, "cboR2"), box(*f, "cboR3")})
        box->setListIndex(box->findText(QStringLiteral("100")));
    box(*f, "cboUb")->setListIndex(box(*f, "cboUb")->findText(QStringLiteral("9")));
    // Three equal resistors at 9 V take 3 V each, and the last two together 6 V. A whole number
    // keeps one decimal, "3.0".
    EXPECT_EQ(label(*f, "lblU1")->caption(), QStringLiteral("3.0 V"));
    EXPECT_EQ(label(*f, "lblU23")->caption(), QStringLiteral("6.0 V"));
    // Under English settings a typed comma is a decimal sign as well.
    type(box(*f, "cboR1"), QStringLiteral("4,7"));
    EXPECT_EQ(label(*f, "lblCR1")->caption(), QStringLiteral("R1 = 4,7 Ohm"));
    EXPECT_FALSE(label(*f, "lblU1")->caption().isEmpty());

    // The focus is put on another box first; otherwise the last check could pass without the reset
    // having moved it to cboR1.
    box(*f, "cboUb")->setFocus();
    f->control<QAction>(QStringLiteral("M2Reset"))->trigger();
    for (VbComboBox* box : {box(*f, "cboR1"), box(*f, "cboR2"), box(*f, "cboR3"), box(*f, "cboUb")})
        EXPECT_TRUE(box->text().isEmpty());
    for (platform::VbLabel* l : {label(*f, "lblU1"), label(*f, "lblU2"), label(*f, "lblU3"), label(*f, "lblU23"), label(*f, "lblCR1"), label(*f, "lblCR2"), label(*f, "lblCR3")})
        EXPECT_TRUE(l->caption().isEmpty());
    // Reset empties the texts but must leave the items of the list, 89 as after loading.
    EXPECT_EQ(box(*f, "cboR1")->ListCount(), 89);
    EXPECT_TRUE(box(*f, "cboR1")->hasFocus());
}

TEST_F(DividerWindow, TwoResistorsAndTheirFormulaBox)
{
    // Language and number format are independent: the captions come out in English while the
    // results keep the German comma.
    setLanguage("UK");
    platform::Regional::set(platform::RegionalSettings::german());
    auto f = load(splitra::profile());
    // The untyped lookup returns null for a control this window does not have, which is how the
    // absence is tested.
    EXPECT_EQ(f->control(QStringLiteral("cboR3")), nullptr);
    EXPECT_EQ(f->control(QStringLiteral("lblU23")), nullptr);
    EXPECT_EQ(f->control(QStringLiteral("lblCR1")), nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Voltage divider calculation"));
    type(box(*f, "cboR1"), QStringLiteral("1000"));
    type(box(*f, "cboR2"), QStringLiteral("2200"));
    type(box(*f, "cboUb"), QStringLiteral("12"));
    // 12 * 1000 / 3200 is 3.75 and 12 * 2200 / 3200 is 8.25; together they give the supply again.
    EXPECT_EQ(label(*f, "lblU1")->caption(), QStringLiteral("3,75 V"));
    EXPECT_EQ(label(*f, "lblU2")->caption(), QStringLiteral("8,25 V"));
    box(*f, "cboUb")->setText(QString());
    EXPECT_TRUE(label(*f, "lblU1")->caption().isEmpty());
    EXPECT_TRUE(label(*f, "lblU2")->caption().isEmpty());
    EXPECT_EQ(label(*f, "LblCR1")->caption(), QStringLiteral("R1 = 1 kohm"));
    EXPECT_EQ(label(*f, "lblCR2")->caption(), QStringLiteral("R2 = 2,2 kohm"));

    // The scripted boxes have to exist, with their answer ready, before the action is triggered,
    // because the message is shown during that call.
    platform::ScriptedMessageBoxes boxes;
    boxes.answer(platform::vbOK);
    f->control<QAction>(QStringLiteral("M3Formel"))->trigger();
    // An ASSERT, since the lines after it index the first message and must not run when none was
    // shown.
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
        // schematicPicture draws the picture and fills this list with the texts it placed and
        // their positions.
        std::vector<toolframe::PlacedText> texts;
        const QImage picture = divider::schematicPicture(resistors, &texts);
        // An empty list would touch nothing and pass the next check; at least 6 texts are wanted
        // for two resistors and 9 for three.
        EXPECT_GE(texts.size(), size_t(3 * resistors));
        EXPECT_EQ(schematiccheck::textsTouched(picture, texts), QStringList()) << resistors;
        auto f = load(resistors == 2 ? splitra::profile() : splitra3::profile());
        EXPECT_EQ(schematiccheck::controlsTouched(f->control<platform::VbPicture>(QStringLiteral("Schematic")), f->control<platform::VbPicture>(QStringLiteral("Schematic"))->picture()), QStringList()) << resistors;
    }
}

TEST_F(DividerWindow, AnUnknownCodeKeepsTheDesignCaptions)
{
    // The language has to be set before load, since the captions are chosen while the window
    // loads.
    setLanguage("nl");
    auto f = load(splitra::profile());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(f->control<QMenu>(QStringLiteral("Menu1"))->title(), QStringLiteral("Date"));
    EXPECT_EQ(f->control<QAction>(QStringLiteral("M3Formel"))->text(), QStringLiteral("Forme"));
    EXPECT_EQ(f->control<QMenu>(QStringLiteral("M3Lang"))->title(), QStringLiteral("Sprach"));
    // The picture of a menu entry is found by its text, so a change to these design captions also
    // changes what this lookup is given.
    EXPECT_EQ(menukit::modPicMenu::PictureOf(QStringLiteral("Beende")), 2);
    EXPECT_EQ(menukit::modPicMenu::PictureOf(QStringLiteral("Sprach")), 0);
}

TEST_F(DividerWindow, ResultsAreDrawnInBothWindows)
{
    // code and skin go to setLanguage, name becomes the ending of the picture's name.
    struct Shot {
        const char* code;
        const char* skin;
        const char* name;
    };
    for (const Shot& s : {Shot{"DE", "1", "de"}, Shot{"FR", "4", "fr"}}) {
        setLanguage(s.code, s.skin);
        for (const divider::Profile& p : {splitra3::profile(), splitra::profile()}) {
            auto f = load(p);
            // Taken before any input, as the picture to compare with; taken later it would already
            // hold the results.
            const QImage empty = testsupport::windowShot(f.get());
            type(box(*f, "cboR1"), QStringLiteral("1000"));
            type(box(*f, "cboR2"), QStringLiteral("2200"));
            // The untyped lookup gives null in the two-resistor window, and the cast passes null
            // on, so the third value is typed only where there is a box for it.
            if (auto* r3 = qobject_cast<VbComboBox*>(f->control(QStringLiteral("cboR3"))))
                type(r3, QStringLiteral("4700"));
            type(box(*f, "cboUb"), QStringLiteral("12"));
            const QImage shot = testsupport::windowShot(
                f.get(), QString::fromLatin1(p.programName).toLower() + QLatin1Char('-') + QString::fromLatin1(s.name));
            // Only the labels both windows have are compared, so that one list serves either
            // profile.
            for (const QWidget* result : {label(*f, "lblU1"), label(*f, "lblU2")})
                EXPECT_TRUE(testsupport::redrawn(empty, shot, f.get(), result)) << p.programName << ' ' << s.code;
            // Done at the end of each round, before the next window is loaded within the same
            // test.
            menukit::modMain::UnhookMenus();
        }
    }
}

} // namespace

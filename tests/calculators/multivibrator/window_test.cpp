// The two multivibrator windows driven through their boxes, unit options, buttons and
// menus: the result line, the key filter, Clear, help documents and the about window.
#include "calculators/Swingar/profile.h"
#include "calculators/Swingor/profile.h"
#include "calculators/multivibrator/form1.h"
#include "calculators/multivibrator/form2.h"
#include "calculators/toolwindowfixture.h"
#include "platform/gui/controls.h"
#include "platform/gui/testdoubles.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <memory>

namespace {

using multivibrator::Form1;

// T stands only in the return type and cannot be deduced, so each call names the control's class.
template <class T>
T* named(Form1& f, const char* name)
{
    return f.control<T>(QString::fromLatin1(name));
}

// Both programs use the same Form1 and differ by the profile passed to load, so one fixture serves
// the two of them.
class MultivibratorWindow : public calctest::ProfiledWindowTest<Form1> {
protected:
    // Hides the load of the base class for the tests below. The program's title is set first, so
    // that it is already in place while the window is built and loaded; the tests switch between
    // two programs, and a title left from the other would be wrong.
    std::unique_ptr<Form1> load(const multivibrator::Profile& profile)
    {
        platform::AppInfo::setTitle(QString::fromLatin1(profile.programName));
        return ProfiledWindowTest::load(profile);
    }
};

TEST_F(MultivibratorWindow, OpAmpComputesOnEveryChangeAndUnitClick)
{
    setLanguage("UK");
    auto f = load(swingar::profile());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Calculating the frequency of an opamp AMV"));
    // Option4 and Option2 are both checked because they belong to separate groups: 1 to 3 set the
    // unit of the capacitance, 4 and 5 that of the resistance.
    EXPECT_TRUE(named<platform::VbOptionButton>(*f, "Option4")->isChecked());
    EXPECT_TRUE(named<platform::VbOptionButton>(*f, "Option2")->isChecked());
    EXPECT_TRUE(named<platform::VbLabel>(*f, "Label3")->caption().isEmpty());

    type(named<platform::VbTextBox>(*f, "Text1"), QStringLiteral("10"));
    type(named<platform::VbTextBox>(*f, "Text2"), QStringLiteral("100"));
    EXPECT_EQ(named<platform::VbLabel>(*f, "Label3")->caption(), QStringLiteral("f =  601.61  Hz"));
    // Option5 makes the resistance count 1000 times as much as Option4, so 601.61 falls to 0.6016.
    // That rounds to 0.60 and is shown as 0.6.
    named<platform::VbOptionButton>(*f, "Option5")->setValue(true);
    EXPECT_EQ(named<platform::VbLabel>(*f, "Label3")->caption(), QStringLiteral("f =  0.6  Hz"));
    // The resistance unit goes back first, so that only the capacitance unit differs from the
    // first result: 601.61 becomes 1000 times as large.
    named<platform::VbOptionButton>(*f, "Option4")->setValue(true);
    named<platform::VbOptionButton>(*f, "Option1")->setValue(true);
    EXPECT_EQ(named<platform::VbLabel>(*f, "Label3")->caption(), QStringLiteral("f =  601612.32  Hz"));
    // A hundredth of the capacitance gives a hundred times the frequency, and the line still fits.
    type(named<platform::VbTextBox>(*f, "Text2"), QStringLiteral("1"));
    EXPECT_EQ(named<platform::VbLabel>(*f, "Label3")->caption(), QStringLiteral("f =  60161232.1  Hz"));   // 19 characters
    // A tenth of the resistance adds one more digit before the point. The line would then be
    // longer than 19 characters, and the text of the language takes its place.
    type(named<platform::VbTextBox>(*f, "Text1"), QStringLiteral("1"));
    EXPECT_EQ(named<platform::VbLabel>(*f, "Label3")->caption(), QStringLiteral("Invalid calculation!"));
    type(named<platform::VbTextBox>(*f, "Text2"), QStringLiteral("100"));

    // From 50 to 0 by deleting the 5: the result for 50 stays; emptying R clears it.
    named<platform::VbOptionButton>(*f, "Option2")->setValue(true);
    // Five times the first resistance at the first units: 601.61 / 5 = 120.32.
    type(named<platform::VbTextBox>(*f, "Text1"), QStringLiteral("50"));
    const QString for50 = named<platform::VbLabel>(*f, "Label3")->caption();
    EXPECT_EQ(for50, QStringLiteral("f =  120.32  Hz"));
    // With the cursor behind the first character, Backspace deletes the 5 and leaves "0". A
    // resistance of 0 gives no frequency, and the label is left untouched instead of being
    // cleared.
    named<platform::VbTextBox>(*f, "Text1")->setCursorPosition(1);
    QTest::keyClick(named<platform::VbTextBox>(*f, "Text1"), Qt::Key_Backspace);
    EXPECT_EQ(named<platform::VbTextBox>(*f, "Text1")->text(), QStringLiteral("0"));
    EXPECT_EQ(named<platform::VbLabel>(*f, "Label3")->caption(), for50);
    // An empty box is handled differently from a 0: here the result does go.
    named<platform::VbTextBox>(*f, "Text1")->setText(QString());
    EXPECT_TRUE(named<platform::VbLabel>(*f, "Label3")->caption().isEmpty());

    // "," types ".", letters, blanks and "-" are refused, an eighth character too.
    type(named<platform::VbTextBox>(*f, "Text2"), QStringLiteral("1,5a -"));
    EXPECT_EQ(named<platform::VbTextBox>(*f, "Text2")->text(), QStringLiteral("1.5"));
    type(named<platform::VbTextBox>(*f, "Text2"), QStringLiteral("12345678"));
    EXPECT_EQ(named<platform::VbTextBox>(*f, "Text2")->text(), QStringLiteral("1234567"));
}

TEST_F(MultivibratorWindow, TransistorKeepsItsResultUntilClear)
{
    setLanguage("NL");
    platform::Regional::set(platform::RegionalSettings::german());
    auto f = load(swingor::profile());
    // The window has to be active for the focus check after Clear to mean anything.
    showActive(f.get());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Berekening van de frequentie voor een transistoren"));
    EXPECT_TRUE(named<platform::VbOptionButton>(*f, "Option3")->isChecked());
    type(named<platform::VbTextBox>(*f, "Text1"), QStringLiteral("1"));
    type(named<platform::VbTextBox>(*f, "Text2"), QStringLiteral("1"));
    // With the factor of the formula box, 1 / (0.6931 * 2) is 0.7214. At the units chosen on
    // loading that is 721.4 Hz, written with the comma of the German settings.
    EXPECT_EQ(named<platform::VbLabel>(*f, "Label3")->caption(), QStringLiteral("f =  721,4  Hz"));
    named<platform::VbOptionButton>(*f, "Option5")->setValue(true);
    EXPECT_EQ(named<platform::VbLabel>(*f, "Label3")->caption(), QStringLiteral("f =  0,72  Hz"));
    // Unlike the op-amp window, this one keeps the last result when an input is emptied; only the
    // button below takes it away.
    named<platform::VbTextBox>(*f, "Text1")->setText(QString());
    EXPECT_EQ(named<platform::VbLabel>(*f, "Label3")->caption(), QStringLiteral("f =  0,72  Hz"));
    // One click has to empty both boxes and the result and put the focus back on the first box,
    // ready for new values.
    named<platform::VbCommandButton>(*f, "Command2")->click();
    EXPECT_TRUE(named<platform::VbTextBox>(*f, "Text1")->text().isEmpty());
    EXPECT_TRUE(named<platform::VbTextBox>(*f, "Text2")->text().isEmpty());
    EXPECT_TRUE(named<platform::VbLabel>(*f, "Label3")->caption().isEmpty());
    EXPECT_TRUE(named<platform::VbTextBox>(*f, "Text1")->hasFocus());
    EXPECT_EQ(f->control(QStringLiteral("M4Help")), nullptr);   // the op-amp program's name
}

TEST_F(MultivibratorWindow, HelpOpensTheDocumentOfTheLanguage)
{
    // opAmp picks both the profile and the name of the help action, which differs between the two
    // windows.
    struct Row {
        const char* code;
        bool opAmp;
        const char* document;   // nullptr: nothing opened
    };
    // The expected name is the program's name with the language code in small letters. The unknown
    // code "xx" has no document, so nothing may be opened for it.
    const Row rows[] = {{"FR", true, "Swingarfr.pdf"}, {"DE", true, "Swingarde.pdf"}, {"NL", false, "Swingornl.pdf"},
                        {"UK", false, "Swingoruk.pdf"}, {"xx", true, nullptr}};
    for (const Row& r : rows) {
        setLanguage(r.code);
        auto f = load(r.opAmp ? swingar::profile() : swingor::profile());
        // A new recorder for each row, made before the trigger, so that opened holds only what
        // this row's action asked for.
        platform::RecordingShell shell;
        named<QAction>(*f, r.opAmp ? "M4Help" : "mnuHelp")->trigger();
        if (r.document)
            EXPECT_EQ(shell.opened(), QStringList{dir.filePath(QString::fromLatin1(r.document))}) << r.code;
        else
            EXPECT_TRUE(shell.opened().isEmpty());
        menukit::modMain::UnhookMenus();
    }
}

TEST_F(MultivibratorWindow, TheAboutWindowDisablesTheMainWindowUntilItCloses)
{
    setLanguage("FR");
    auto f = load(swingar::profile());
    showActive(f.get());
    EXPECT_EQ(named<QAction>(*f, "M2About")->text(), QStringLiteral("À propos de"));
    named<QAction>(*f, "M2About")->trigger();
    multivibrator::Form2* about = f->aboutWindow();
    // The pointer is used by everything that follows, so the test stops here when no window was
    // made.
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(f->isEnabled());
    EXPECT_TRUE(about->isVisible());
    // Disabling the main window must not reach the about window, or its button could not be
    // clicked and the main window would stay disabled.
    EXPECT_TRUE(about->isEnabled());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("À propos de"));
    EXPECT_EQ(about->control<platform::VbLabel>(QStringLiteral("Label1"))->caption(), QStringLiteral("Version: 4.0.0"));
    EXPECT_EQ(about->control<platform::VbLabel>(QStringLiteral("Label2"))->caption(), QStringLiteral("Swingar"));
    testsupport::windowShot(about, QStringLiteral("swingar-about"));
    about->control<platform::VbCommandButton>(QStringLiteral("Command1"))->click();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_FALSE(about->isVisible());

    // Closing it by its close box enables the main window as well.
    named<QAction>(*f, "M2About")->trigger();
    EXPECT_FALSE(f->isEnabled());
    // close goes past the button, so enabling the main window again must not depend on the
    // button's handler alone.
    f->aboutWindow()->close();
    EXPECT_TRUE(f->isEnabled());

    // Escape closes it as its OK does.
    named<QAction>(*f, "M2About")->trigger();
    // The window is asked for again after each opening instead of keeping the earlier pointer.
    multivibrator::Form2* again = f->aboutWindow();
    ASSERT_NE(again, nullptr);
    // Keys go to the widget that has the focus; when there is none, the window itself gets the
    // key.
    QTest::keyClick(again->focusWidget() ? again->focusWidget() : again, Qt::Key_Escape);
    EXPECT_FALSE(again->isVisible());
    EXPECT_TRUE(f->isEnabled());
}

TEST_F(MultivibratorWindow, FormulaBoxAndUnknownCode)
{
    // No texts exist for this code, so the captions checked below are those of the design, cut
    // short as they stand.
    setLanguage("xx");
    auto f = load(swingor::profile());
    EXPECT_EQ(named<QMenu>(*f, "mnuOptions")->title(), QStringLiteral("&Optio"));
    EXPECT_EQ(named<QAction>(*f, "mnuAbout")->text(), QStringLiteral("Über"));
    EXPECT_EQ(named<platform::VbFrame>(*f, "Frame3")->caption(), QStringLiteral("Schaltbeispiel"));
    type(named<platform::VbTextBox>(*f, "Text1"), QStringLiteral("1"));
    type(named<platform::VbTextBox>(*f, "Text2"), QStringLiteral("1"));
    // Option1 counts the capacitance a million times smaller than Option3, so the 721.4 Hz of 1
    // and 1 become 721396623.86. The line has 21 characters and is shown all the same.
    named<platform::VbOptionButton>(*f, "Option1")->setValue(true);
    EXPECT_EQ(named<platform::VbLabel>(*f, "Label3")->caption(), QStringLiteral("f =  721396623.86  Hz"));   // no text to replace it

    // Set up before the action is triggered, with OK as the answer, so the test does not wait for
    // a user.
    platform::ScriptedMessageBoxes boxes;
    boxes.answer(platform::vbOK);
    named<QAction>(*f, "mnuFormel")->trigger();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Forme"));
    // The comma in 0,6931 is part of the fixed text and not a formatted number: the result above
    // has a point.
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("f = 1 / (0,6931 * R * C * 2) = Hz"));
    EXPECT_EQ(boxes.shown()[0].icon, platform::MsgBoxIcon::Information);
}

TEST_F(MultivibratorWindow, ResultsAreDrawnInBothWindows)
{
    // code and skin are passed to setLanguage; name only tells the saved pictures apart.
    struct Shot {
        const char* code;
        const char* skin;
        const char* name;
    };
    for (const Shot& s : {Shot{"DE", "1", "de"}, Shot{"UK", "3", "uk"}}) {
        setLanguage(s.code, s.skin);
        for (const multivibrator::Profile& p : {swingar::profile(), swingor::profile()}) {
            auto f = load(p);
            // The label is blank at this point, which makes this the picture the later one has to
            // differ from.
            const QImage empty = testsupport::windowShot(f.get());
            // 10 and 100 give each window a result at the units it starts with: 601.61 Hz for the
            // op-amp, and for the transistors a thousandth of 721.4, about 0.72 Hz.
            type(named<platform::VbTextBox>(*f, "Text1"), QStringLiteral("10"));
            type(named<platform::VbTextBox>(*f, "Text2"), QStringLiteral("100"));
            const QImage shot = testsupport::windowShot(
                f.get(), QString::fromLatin1(p.programName).toLower() + QLatin1Char('-') + QString::fromLatin1(s.name));
            // The two pictures are compared at the result label, which shows that the text was
            // really painted and not only stored as the caption.
            EXPECT_TRUE(testsupport::redrawn(empty, shot, f.get(), named<platform::VbLabel>(*f, "Label3"))) << p.programName << ' ' << s.code;
            menukit::modMain::UnhookMenus();
        }
    }
}

} // namespace

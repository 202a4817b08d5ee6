/*
 * Drives the launcher window as a user would and checks its layout, the programs its buttons
 * start, keyboard focus, spoken names and tooltips in four languages. The tests share the
 * LauncherTest fixture, where show() gives the form, folder() stands for the installation folder
 * and writeLang() puts a language file there. A language file or another installation path has to
 * be set before show(), and a recording shell has to exist before the first click. Two tests leave
 * the recording shell out and start real scripts, which prove by a marker file that they ran. Two
 * tables, one of button places and one of tooltips, feed the loops.
 */
#include "launcherfixture.h"

#include "appframe/programicon.h"
#include "platform/gui/events.h"
#include "platform/gui/shell.h"
#include "platform/gui/testdoubles.h"
#include "platform/gui/twips.h"
#include "support/testsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <iterator>

using platform::twipsToPx;

namespace {

// One row of the layout table. The name finds the control on the form, and the path is the part
// that follows the installation folder.
struct Place {
    const char* name;
    int left, top, width, height; // twips
    // Written with backslashes and the ".exe" ending. Tests turn it into the expected file with
    // platform::programPath, so "\IC.exe" becomes the folder followed by "/IC".
    const char* path;
};

// Every visible button at its place, with the program it starts.
const Place kButtons[] = {
    {"cmdFET", 240, 240, 855, 615, "\\FET.exe"},
    {"cmdGE", 1200, 240, 855, 615, "\\Ambrel.exe"},
    {"cmdSI", 2160, 240, 855, 615, "\\Quarvo.exe"},
    {"cmdTRI", 3120, 240, 855, 615, "\\Triac.exe"},
    {"cmdTHY", 4080, 240, 855, 615, "\\Thyristor.exe"},
    {"cmdOPTO", 5040, 240, 855, 615, "\\Opto.exe"},
    {"cmdDiode", 6000, 240, 855, 615, "\\Dioden.exe"},
    {"cmdIC", 6960, 240, 855, 615, "\\IC.exe"},
    {"cmdWendix", 240, 960, 615, 615, "\\AddApp\\Wendix.exe"},
    {"cmdChromar", 936, 960, 615, 615, "\\AddApp\\Chromar.exe"},
    {"cmdSplitra", 1632, 960, 615, 615, "\\AddApp\\Splitra.exe"},
    {"cmdSplitra3", 2328, 960, 615, 615, "\\AddApp\\Splitra3.exe"},
    {"cmdMinvo", 3024, 960, 615, 615, "\\AddApp\\Minvo.exe"},
    {"cmdTolvik", 3720, 960, 615, 615, "\\AddApp\\Tolvik.exe"},
    {"cmdSwingor", 4416, 960, 615, 615, "\\AddApp\\Swingor.exe"},
    {"cmdSwingar", 5112, 960, 615, 615, "\\AddApp\\Swingar.exe"},
    {"cmd78", 5808, 960, 615, 615, "\\AddApp\\78xx.exe"},
    {"cmdCapsel", 6504, 960, 615, 615, "\\AddApp\\Capsel.exe"},
    {"cmdDavuv", 7200, 960, 615, 615, "\\AddApp\\Davuv.exe"},
};

// Converts position and size separately, so the width is the rounded width and not the difference
// of two rounded edges. At 15 twips to the pixel (96 dpi) 855 by 615 gives 57 by 41, but a left of
// 936 gives 62.4. Going through the same twipsToPx as the expected form size keeps such fractions
// from mattering here.
QRect px(int left, int top, int width, int height)
{
    return QRect(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

} // namespace

// Checks the window from the outside in: frame and icon, the background picture and off-screen
// controls, then the buttons from the table. The last part compares the table with the launcher's
// own list, so neither can grow alone.
TEST_F(LauncherTest, WindowAndButtonsAsDesigned)
{
    launcher::Form1& form = show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Lumora"));
    EXPECT_EQ(form.size(), QSize(twipsToPx(8055), twipsToPx(1815)));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "fixed border";
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    // availableSizes is asked because QIcon scales a larger picture down on request, which would
    // hide a missing size.
    for (const int size : {16, 32, 48})
        EXPECT_TRUE(form.windowIcon().availableSizes().contains(QSize(size, size))) << size;
    // The launcher is the suite's face: its window shows the suite's own icon.
    EXPECT_EQ(form.windowIcon().pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              appframe::programIconImage(appframe::suiteSymbol(), 48));
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(255, 240, 204));
    EXPECT_EQ(form.MinimizeAfterStart(), 1);

    // The picture leaves an equal margin all round: 120 + 7815 + 120 is the window width of 8055,
    // and 120 + 1575 + 120 is its height of 1815.
    EXPECT_EQ(form.control<platform::VbPicture>("Image1")->geometry(), px(120, 120, 7815, 1575));
    EXPECT_EQ(form.control<platform::VbPicture>("Image1")->picture().size(), QSize(464, 96));
    EXPECT_EQ(form.control<platform::VbPicture>("Picture1")->geometry(), px(120, 2280, 1035, 315));
    EXPECT_GE(form.control<platform::VbPicture>("Picture1")->y(), form.height()) << "the focus sink lies below the client area";
    // Its top of 2280 is beyond the window height of 1815, and it is hidden as well, so it can be
    // neither seen nor clicked with the mouse.
    EXPECT_EQ(form.control<platform::VbCommandButton>("cmdExit")->geometry(), px(1320, 2280, 615, 615));
    EXPECT_FALSE(form.control<platform::VbCommandButton>("cmdExit")->isVisible());

    for (const Place& place : kButtons) {
        SCOPED_TRACE(place.name);
        platform::VbCommandButton* b = form.button(QString::fromLatin1(place.name));
        // A fatal check, because the lines below dereference the pointer.
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->geometry(), px(place.left, place.top, place.width, place.height));
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(b->text().isEmpty()) << "a picture and no caption";
        EXPECT_EQ(b->iconSize(), QSize(32, 32));
        EXPECT_TRUE(b->toolTip().isEmpty()) << "no tooltip before the mouse moved over it";
        EXPECT_TRUE(form.control<platform::VbPicture>("Image1")->geometry().contains(b->geometry())) << "the buttons lie on the picture";
    }
    // One button for each program of the list and the hidden exit button, each with its
    // place here.
    EXPECT_EQ(form.findChildren<platform::VbCommandButton*>().size(), launcher::programButtons().size() + 1);
    // The loop above goes from the table to the form; this one goes from the launcher's list to
    // the table. Together with the count, a program added to the list without a row above makes
    // the test fail.
    for (const launcher::ProgramButton& entry : launcher::programButtons()) {
        // qstrcmp compares the characters; == on two const char pointers would compare addresses.
        EXPECT_TRUE(std::any_of(std::begin(kButtons), std::end(kButtons),
                                [&](const Place& p) { return qstrcmp(p.name, entry.name) == 0; }))
            << entry.name << " has no place in this test";
    }
}

// Clicks through the whole table with a shell that records starts instead of a real one, and
// expects one start, the right path, a minimised window and unmoved focus for each row.
TEST_F(LauncherTest, EveryButtonStartsItsProgramAndMinimisesTheWindow)
{
    platform::RecordingShell shell;
    platform::ScriptedMessageBoxes boxes;
    launcher::Form1& form = show();
    for (const Place& place : kButtons) {
        SCOPED_TRACE(place.name);
        // The previous pass left the window minimised. Without restoring it, the isMinimized check
        // further down would pass even if this click did nothing.
        form.showNormal();
        ASSERT_FALSE(form.isMinimized());
        // The recorded list grows over the whole loop, so a start is measured against the size
        // just before the click.
        const qsizetype before = shell.started().size();
        QTest::mouseClick(form.button(QString::fromLatin1(place.name)), Qt::LeftButton);
        ASSERT_EQ(shell.started().size(), before + 1);
        EXPECT_EQ(shell.started().last(), platform::programPath(folder(), QString::fromLatin1(place.path)));
        EXPECT_TRUE(form.isMinimized());
        // QWidget::focusWidget() gives the child that last held the focus in this window, so it
        // still answers while the window is minimised and inactive.
        EXPECT_EQ(form.focusWidget(), form.button(QString::fromLatin1(place.name))) << "the focus stays on a named button";
    }
    EXPECT_TRUE(boxes.shown().isEmpty());

    // Nothing remembers a start: restoring and clicking again starts a second instance.
    form.showNormal();
    QTest::mouseClick(form.button(QStringLiteral("cmdTolvik")), Qt::LeftButton);
    // One start comes from the loop and one from the click just above.
    EXPECT_EQ(shell.started().filter(QStringLiteral("Tolvik")).size(), 2);
    EXPECT_TRUE(form.isMinimized());
}

// With the keyboard alone: Tab to a button, then Enter or Space starts its program once;
// a held Enter starts it once.
TEST_F(LauncherTest, EnterOrSpaceOnTheFocusedButtonStartsItsProgram)
{
    platform::RecordingShell shell;
    platform::ScriptedMessageBoxes boxes;
    launcher::Form1& form = show();
    // The three plain keys start the program, while an auto-repeated Enter and Ctrl+Enter do not.
    // Key_Return is the main Enter key and Key_Enter the one on the keypad.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool repeated;
        // Starts added by this single event. A held key is a first press, which adds 1, followed
        // by repeats that add 0, so holding Enter gives one start in total.
        int starts;
    } cases[] = {{Qt::Key_Return, Qt::NoModifier, false, 1},
                 {Qt::Key_Enter, Qt::KeypadModifier, false, 1},
                 {Qt::Key_Space, Qt::NoModifier, false, 1},
                 {Qt::Key_Return, Qt::NoModifier, true, 0},
                 {Qt::Key_Return, Qt::ControlModifier, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString() + (c.repeated ? " held" : ""));
        // A successful start in the previous case minimised the window, so it is restored before
        // the button gets the focus.
        form.showNormal();
        form.button(QStringLiteral("cmdSI"))->setFocus();
        const qsizetype before = shell.started().size();
        // A Qt button reacts to Space when the key is released, so Space needs the press and
        // release that keyClick sends. Enter is sent as a hand-made press because keyClick has no
        // way to mark a key as auto-repeated.
        if (c.key == Qt::Key_Space) {
            QTest::keyClick(form.button(QStringLiteral("cmdSI")), c.key, c.modifiers);
        } else {
            QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString(), c.repeated);
            // sendEvent delivers at once and does not take ownership, so the event may live on the
            // stack.
            QApplication::sendEvent(form.button(QStringLiteral("cmdSI")), &press);
        }
        EXPECT_EQ(shell.started().size(), before + c.starts);
    }
}

// The window starts on the first program button, a named control, and the old focus sink
// never takes the focus: Tab walks the program buttons in the list's order and comes round
// again, never stopping at the sink or the hidden exit button.
TEST_F(LauncherTest, KeyboardStartsAtTheFirstProgramButton)
{
    launcher::Form1& form = show();
    form.activateWindow();
    // QApplication::focusWidget() is null as long as no window of the application is active, so
    // the checks below have to wait for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QStringList expected;
    for (const launcher::ProgramButton& entry : launcher::programButtons())
        expected << QString::fromLatin1(entry.name);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), expected.first());
    EXPECT_FALSE(QApplication::focusWidget()->accessibleName().isEmpty());
    EXPECT_EQ(form.control<platform::VbPicture>("Picture1")->focusPolicy(), Qt::NoFocus);

    QStringList stops;
    // As many Tabs as there are buttons, which is just enough to come back to the start. Each key
    // goes to whichever widget has the focus at that moment.
    for (qsizetype i = 0; i < launcher::programButtons().size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget()->objectName();
    }
    // The starting button is not recorded until the round closes, so the stops are the list turned
    // by one: for A, B, C they are B, C, A.
    EXPECT_EQ(stops, expected.mid(1) << expected.first());

    // A start leaves the focus on its button; Shift+Tab then reaches the last button.
    platform::RecordingShell shell;
    // A failed start does not minimise the window, so it stays active and the focus can be
    // followed further.
    shell.setStartResult(false);
    // cmdFET is the first button in the list, where the round of Tabs ended.
    QTest::keyClick(form.button(QStringLiteral("cmdFET")), Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), form.button(QStringLiteral("cmdFET")));
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still set.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.button(expected.last()));
}

// Every program button speaks a name of its own in each language; the two divider
// calculators, whose tooltips are the same, are told apart by their resistors. The window
// keeps its title as its name while it is minimised.
TEST_F(LauncherTest, ButtonsHaveDistinctNamesAndTheMinimisedWindowKeepsItsName)
{
    // The expected names are UTF-8 text and are compared through fromUtf8, since they contain
    // accented letters.
    const struct {
        const char* code;
        const char* two;
        const char* three;
    } cases[] = {{"DE", "Spannungsteiler mit zwei Widerständen", "Spannungsteiler mit drei Widerständen"},
                 {"FR", "Diviseur de tension à deux résistances", "Diviseur de tension à trois résistances"},
                 {"NL", "Spanningdeler met twee weerstanden", "Spanningdeler met drie weerstanden"},
                 {"UK", "Voltage divider with two resistors", "Voltage divider with three resistors"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        writeLang(QByteArray(c.code) + "\r\n");
        launcher::Form1& form = show();
        QStringList names;
        for (const launcher::ProgramButton& entry : launcher::programButtons()) {
            // Asks the interface that assistive technology uses, so the spoken name itself is
            // tested. Qt owns the returned object, so it is not deleted here.
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(form.button(QString::fromLatin1(entry.name)));
            ASSERT_NE(spoken, nullptr);
            names << spoken->text(QAccessible::Name);
        }
        // The set drops duplicates: two buttons with the same name would make it one smaller than
        // the list. The message then prints the names.
        EXPECT_EQ(names.size(), QSet<QString>(names.cbegin(), names.cend()).size()) << names.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(names.contains(QString()));
        EXPECT_EQ(form.button(QStringLiteral("cmdSplitra"))->accessibleName(), QString::fromUtf8(c.two));
        EXPECT_EQ(form.button(QStringLiteral("cmdSplitra3"))->accessibleName(), QString::fromUtf8(c.three));

        form.showMinimized();
        // Lets the pending state change reach the window before its name is asked for.
        QApplication::processEvents();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Lumora"));
    }
}

// The other side of the start test: when the shell reports failure, the window stays open, the
// focus stays on the button and no message box appears.
TEST_F(LauncherTest, ProgramThatCannotStartIsPassedOverSilently)
{
    platform::RecordingShell shell;
    platform::ScriptedMessageBoxes boxes;
    shell.setStartResult(false);
    launcher::Form1& form = show();
    form.button(QStringLiteral("cmdIC"))->setFocus();
    QTest::mouseClick(form.button(QStringLiteral("cmdIC")), Qt::LeftButton);
    // The attempt is recorded although it is told to fail, so exactly one entry shows that the
    // click did reach the shell.
    EXPECT_EQ(shell.started(), QStringList{folder() + QStringLiteral("/IC")});
    EXPECT_FALSE(form.isMinimized());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.focusWidget(), form.button(QStringLiteral("cmdIC")));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The real shell starts the program file itself: the installation folder's name, however
// odd, is never read by a shell, and ".exe" names the program without the ending, found
// regardless of letter case.
TEST_F(LauncherTest, RealStartRunsTheProgramFileByPath)
{
    // A legal folder name with a space, a semicolon and a command substitution. If the path were
    // ever read as a command line, a file named INJECTED would appear in the current folder.
    const QString odd = QDir(folder()).filePath(QStringLiteral("Lu mora;touch INJECTED $(touch INJECTED)"));
    // Lower case on purpose: the button's path says "AddApp" and "Tolvik", so the start succeeds
    // only if letter case is ignored.
    const QString addApp = odd + QStringLiteral("/addapp");
    ASSERT_TRUE(QDir().mkpath(addApp));
    // An absolute path outside the odd folder, so the script writes to the same place whatever its
    // working directory is.
    const QString marker = QDir(folder()).filePath(QStringLiteral("started.txt"));
    QFile program(addApp + QStringLiteral("/tolvik"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write(QStringLiteral("#!/bin/sh\necho started > '%1'\n").arg(marker).toLocal8Bit());
    // Closing writes the buffered text to the file before anything tries to run it.
    program.close();
    // A newly written file is not executable, so the owner's execute right has to be set for the
    // start to work.
    program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const QString oldCurrent = QDir::currentPath();
    // Makes the current folder the one that the INJECTED check at the end looks in. The directory
    // belongs to the whole process, so it is put back at the end; the checks in between are
    // EXPECTs, which carry on after a failure and let that line run.
    ASSERT_TRUE(QDir::setCurrent(folder()));
    platform::AppInfo::setPath(odd);
    launcher::Form1& form = show();
    QTest::mouseClick(form.button(QStringLiteral("cmdTolvik")), Qt::LeftButton);
    EXPECT_TRUE(form.isMinimized());
    // The script runs in its own process, so its marker may appear after the click has returned.
    // The wait ends as soon as the file exists and gives up after 5 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 5000));

    // A program that is missing leaves the window as it is.
    form.showNormal();
    QTest::mouseClick(form.button(QStringLiteral("cmdCapsel")), Qt::LeftButton);
    EXPECT_FALSE(form.isMinimized());

    // Gives a stray process a moment to write its file; checking for absence at once would prove
    // little.
    QTest::qWait(100);
    EXPECT_FALSE(QFile::exists(QDir(folder()).filePath(QStringLiteral("INJECTED"))));
    QDir::setCurrent(oldCurrent);
}

// A backslash in the installation folder's own name is part of that name: the start neither
// fails nor goes to the folder the name would give with the backslash read as a separator.
TEST_F(LauncherTest, BackslashInTheFolderNameKeepsTheStartInThatFolder)
{
    // Writes an executable script that leaves a marker file, creating the parent folders first. It
    // returns nothing, as the ASSERT macros require, and a failed ASSERT ends just this lambda,
    // not the test around it.
    const auto writeProgram = [](const QString& path, const QString& marker) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile program(path);
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write(QStringLiteral("#!/bin/sh\necho started > '%1'\n").arg(marker).toLocal8Bit());
        program.close();
        program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    };
    // The doubled backslash in the source is a single one in the name, which on Unix is an
    // ordinary character.
    const QString installation = QDir(folder()).filePath(QStringLiteral("Lu\\mora"));
    const QString rightMarker = QDir(folder()).filePath(QStringLiteral("right.txt"));
    const QString wrongMarker = QDir(folder()).filePath(QStringLiteral("wrong.txt"));
    writeProgram(installation + QStringLiteral("/AddApp/Tolvik"), rightMarker);
    // What "Lu\mora" would name with the backslash turned into a separator.
    writeProgram(QDir(folder()).filePath(QStringLiteral("Lu/mora/AddApp/Tolvik")), wrongMarker);
    // Has no twin in the real installation folder, so a start of Capsel could only come from
    // reading the backslash as a separator.
    writeProgram(QDir(folder()).filePath(QStringLiteral("Lu/mora/AddApp/Capsel")), wrongMarker);

    platform::AppInfo::setPath(installation);
    launcher::Form1& form = show();
    QTest::mouseClick(form.button(QStringLiteral("cmdTolvik")), Qt::LeftButton);
    // The minimised window shows that some start succeeded; the marker checked next shows that it
    // was the right program.
    EXPECT_TRUE(form.isMinimized());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(rightMarker); }, 5000));

    // Capsel lies only in the other folder: not started.
    form.showNormal();
    QTest::mouseClick(form.button(QStringLiteral("cmdCapsel")), Qt::LeftButton);
    EXPECT_FALSE(form.isMinimized());
    QTest::qWait(100);
    // Both scripts in the other folder write this marker, so its absence covers the Tolvik click
    // as well as the Capsel one.
    EXPECT_FALSE(QFile::exists(wrongMarker));
}

namespace {

// One tooltip expectation. A null langFile and an empty one are different set-ups: no file at all,
// and a file with nothing in it.
struct TipCase {
    const char* langFile; // contents of Lang.lng; nullptr: no file
    const char* button;
    const char* tip;      // "" for no tooltip
};

// A missing or empty file gives the German texts. A file whose first line is not exactly a known
// code gives no tooltip at all, so "fr", "UK " with a space and a blank first line expect "" and
// do not fall back to German. The line break after the code may be missing, as in the bare "UK"
// rows.
const TipCase kTips[] = {
    {nullptr, "cmdDiode", "Dioden"},
    {nullptr, "cmdGE", "Vivododoz Ovorodadever"},
    {"DE\r\n", "cmdSwingor", "Berechnung der Frequenz für AMV mit Transistoren"},
    {"DE\r\n", "cmdExit", "Beenden"},
    {"FR\r\n", "cmdIC", "Circuits intégrés"},
    {"FR\r\n", "cmdFET", "Transistors à effet de champ (FET)"},
    {"FR\r\n", "cmdCapsel", "Calcul du condensateur électrolytique"},
    {"NL\r\n", "cmdIC", "IC's"},
    {"NL\r\n", "cmdOPTO", "Optocouplers"},
    {"NL\r\n", "cmdExit", "Be\xC3\xABindigen"},
    {"NL\r\n", "cmd78", "Uitgangsspanning voor spanningsregelaars uit de series 78xx en 79xx"},
    {"UK", "cmdIC", "ICs"},
    {"UK", "cmdOPTO", "Optocouplers"},
    {"UK\r\nDE\r\n", "cmdDavuv", "Ohm's law"},       // only the first line counts
    {"", "cmdDiode", "Dioden"},                       // an empty file counts as missing
    {"fr\r\n", "cmdIC", ""},                          // the code is compared exactly
    {"UK \r\n", "cmdIC", ""},
    {"EN\r\n", "cmdDiode", ""},
    {"\r\nUK\r\n", "cmdDiode", ""},                   // an empty first line is no code
};

} // namespace

TEST_F(LauncherTest, TooltipsFollowTheLanguageCode)
{
    for (const TipCase& c : kTips) {
        SCOPED_TRACE(testing::Message() << (c.langFile ? c.langFile : "(no Lang.lng)") << " " << c.button);
        // The file of the previous row is still there, and a row without one must not find it.
        QFile::remove(QDir(folder()).filePath(QStringLiteral("Lang.lng")));
        if (c.langFile)
            writeLang(QByteArray(c.langFile));
        // Comes after the file is written, because a change made while the window is open is not
        // noticed until it is minimised or restored.
        show();
        // An empty tip matches a button without a tooltip, since QString treats null and empty
        // strings as equal.
        EXPECT_EQ(tipAfterHover(c.button), QString::fromUtf8(c.tip));
    }
}

// Uses simulated mouse movement instead of the fixture's tipAfterHover, to show that the tooltip
// really comes from moving over the button.
TEST_F(LauncherTest, MouseMovingOverAButtonSetsItsTooltip)
{
    writeLang("FR\r\n");
    launcher::Form1& form = show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::mouseMove(form.button(QStringLiteral("cmdTHY")), form.button(QStringLiteral("cmdTHY"))->rect().center());
    // The second move, 3 pixels right and 2 down, is a movement within the button and not just an
    // entry into it.
    QTest::mouseMove(form.button(QStringLiteral("cmdTHY")), form.button(QStringLiteral("cmdTHY"))->rect().center() + QPoint(3, 2));
    // Mouse events may be delivered through the event loop, so the tooltip is awaited for up to 2
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.button(QStringLiteral("cmdTHY"))->toolTip().isEmpty(); }, 2000));
    EXPECT_EQ(form.button(QStringLiteral("cmdTHY"))->toolTip(), QStringLiteral("Thyristors"));
    EXPECT_TRUE(form.button(QStringLiteral("cmdIC"))->toolTip().isEmpty()) << "only the button under the mouse";
}

TEST_F(LauncherTest, CalculatorsOfOneKindShareTheirTooltips)
{
    for (const char* code : {"DE", "FR", "NL", "UK"}) {
        SCOPED_TRACE(code);
        writeLang(QByteArray(code) + "\r\n");
        show();
        const QString tip = tipAfterHover("cmdSplitra");
        // Without this, two empty tooltips would count as equal and the comparison below would
        // pass.
        EXPECT_FALSE(tip.isEmpty());
        EXPECT_EQ(tipAfterHover("cmdSplitra3"), tip);
    }
}

TEST_F(LauncherTest, LanguageFileFoundRegardlessOfCaseAndNeverWritten)
{
    // The fixture's usual file is Lang.lng; here the same content sits under an upper-case name
    // and must still be found.
    writeLang("UK\r\n", QStringLiteral("LANG.LNG"));
    show();
    EXPECT_EQ(mForm->LangCode(), QStringLiteral("UK"));
    EXPECT_EQ(tipAfterHover("cmdDiode"), QStringLiteral("Diodes"));

    // With the file gone the code falls back to DE, and the folder must still be empty afterwards,
    // hidden files included: the default is not saved.
    QFile::remove(QDir(folder()).filePath(QStringLiteral("LANG.LNG")));
    show();
    EXPECT_EQ(mForm->LangCode(), QStringLiteral("DE"));
    EXPECT_EQ(tipAfterHover("cmdDiode"), QStringLiteral("Dioden"));
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "the launcher writes nothing";
}

// Two things change at different times: the language code at a change of window state, and a
// button's tooltip when the mouse next moves over it. The steps below take them apart.
TEST_F(LauncherTest, LanguageIsReadAgainAtMinimiseAndRestoreOnly)
{
    launcher::Form1& form = show();
    EXPECT_EQ(tipAfterHover("cmdDiode"), QStringLiteral("Dioden"));

    // Chosen elsewhere while the launcher is open: nothing changes until a state change.
    writeLang("UK\r\n");
    EXPECT_EQ(tipAfterHover("cmdDiode"), QStringLiteral("Dioden"));

    form.showMinimized();
    form.showNormal();
    // The code is new while the button still holds its old text, since minimising and restoring
    // touch no tooltip.
    EXPECT_EQ(form.LangCode(), QStringLiteral("UK"));
    EXPECT_EQ(form.button(QStringLiteral("cmdDiode"))->toolTip(), QStringLiteral("Dioden")) << "a tooltip changes at the next mouse move";
    EXPECT_EQ(tipAfterHover("cmdDiode"), QStringLiteral("Diodes"));

    // Chosen while minimised, then restored.
    form.showMinimized();
    // Written after the window was minimised, so it is the restore that picks it up.
    writeLang("FR\r\n");
    form.showNormal();
    // "Diodes" is also the English text, so this line alone would not show the change to French;
    // the tooltip of cmdIC does, as English has "ICs" there.
    EXPECT_EQ(tipAfterHover("cmdDiode"), QStringLiteral("Diodes"));
    EXPECT_EQ(tipAfterHover("cmdTRI"), QStringLiteral("Triacs"));
    EXPECT_EQ(tipAfterHover("cmdIC"), QStringLiteral("Circuits intégrés"));

    // A code that is no language leaves every tooltip as it was.
    form.showMinimized();
    // Lower case is no known code. Moving over a button then sets nothing, so a button keeps
    // whatever text it had.
    writeLang("nl\r\n");
    form.showNormal();
    EXPECT_EQ(tipAfterHover("cmdIC"), QStringLiteral("Circuits intégrés"));
    // This button was not hovered earlier in the test, so it has no older text to keep and stays
    // empty.
    EXPECT_EQ(tipAfterHover("cmdDavuv"), QString());
}

TEST_F(LauncherTest, HiddenExitButtonEndsTheProgram)
{
    bool ended = false;
    // Puts a flag in place of the real end of the program, so the click can be observed while the
    // test process goes on.
    platform::setEndAction([&] { ended = true; });
    launcher::Form1& form = show();
    // click() works on a hidden button, which a simulated mouse click could not reach.
    form.control<platform::VbCommandButton>("cmdExit")->click();
    EXPECT_TRUE(ended);
    // The action refers to a local variable, so it has to be removed before the test returns.
    platform::setEndAction(nullptr);
    platform::resetEnding();
}

// Renders the window and every picture, enlarged, for a person to look at.
TEST_F(LauncherTest, WindowPicture)
{
    writeLang("DE\r\n");
    launcher::Form1& form = show();
    const QImage shot = form.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QDir(testsupport::outputDir()).filePath(QStringLiteral("launcher-window.png"))));

    // The margin of back colour around the textured picture, and the texture itself.
    const qreal ratio = shot.devicePixelRatio();
    // The picture starts 120 twips in, 8 pixels at 96 dpi, so a point 3 pixels from the corner
    // lies in the margin.
    EXPECT_EQ(QColor(shot.pixel(QPoint(3, 3) * ratio)), QColor(255, 240, 204));
    // At 96 dpi this is x = 8 + 6 = 14, left of the first buttons at 240 twips or 16 pixels, so
    // the sample hits the bare texture and no button.
    const QColor texture(shot.pixel(QPoint(form.control<platform::VbPicture>("Image1")->x() + 6, form.control<platform::VbPicture>("Image1")->y() + 40) * ratio));
    EXPECT_GT(texture.red(), 2 * texture.green()) << "dark red";
    EXPECT_LT(texture.red(), 200);

    using launcher::pictures::ButtonPicture;
    // Relies on Exit being the last enumerator and on the values running from 0 without gaps; a
    // picture added after Exit would be left off the sheet.
    const int count = static_cast<int>(ButtonPicture::Exit) + 1;
    const int scale = 4;
    // A picture takes 32 * 4 = 128 pixels plus a gap of 8, so picture i starts at 8 + 136 * i:
    // picture 2 at 280. The extra 8 closes the right edge, and the height is 128 with 8 above and
    // below.
    QImage sheet(count * (32 * scale + 8) + 8, 32 * scale + 16, QImage::Format_RGB32);
    sheet.fill(QColor(212, 208, 200));
    QPainter p(&sheet);
    for (int i = 0; i < count; ++i) {
        const QImage picture = launcher::pictures::buttonPicture(static_cast<ButtonPicture>(i));
        EXPECT_EQ(picture.size(), QSize(32, 32));
        // The target is four times the source, and without a smoothing hint QPainter keeps hard
        // pixel edges, which suits an enlarged view.
        p.drawImage(QRect(8 + i * (32 * scale + 8), 8, 32 * scale, 32 * scale), picture);
    }
    // Painting has to be finished before the image is saved.
    p.end();
    EXPECT_TRUE(sheet.save(QDir(testsupport::outputDir()).filePath(QStringLiteral("launcher-pictures.png"))));
}

/*
 * Runs the main window from start to end and checks what a user would see: skin, menus, view, help
 * and closing. The tests share one route: start files and data are put in place, the window is
 * started, its controls are fetched by name and triggered, and the effect is read back from the
 * controls, the global menu state or the files on disk. Start files have to be written before the
 * start, because the skin is chosen while the window loads. The end of the program arrives later
 * through the event loop, so the closing tests wait for a flag instead of checking at once.
 */
#include "dbfixture.h"

#include "dbcore/formhfe.h"
#include "dbcore/formpic.h"
#include "dbcore/formabout.h"

#include "menukit/menukit.h"
#include "platform/gui/testdoubles.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <functional>
#include <QTest>

using dbcore::Form1;
namespace pm = menukit::modPicMenu;

namespace {

class Frame : public DbProgramFixture {
protected:
    Form1* startWith(std::optional<QByteArray> skin, bool winTxt = false, QByteArray lang = "DE\r\n")
    {
        // No value leaves Skin.skn unwritten, while an empty array writes an empty file; the two
        // are separate start conditions.
        if (skin)
            writeFile(QStringLiteral("Skin.skn"), *skin);
        // The file has no content, so its mere presence has to be enough to switch the menus to
        // plain.
        if (winTxt)
            writeFile(QStringLiteral("Win.txt"), QByteArray());
        install(lang, threeRecords());
        return start();
    }
};

// The drawn skin and the ticked item are kept apart because they can differ: content "5" draws the
// standard skin but ticks nothing.
struct SkinCase {
    const char* name;
    std::optional<QByteArray> file;
    int menuSkin;
    const char* ticked;   // nullptr: none
};

class SkinFile : public Frame, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(SkinFile, ChoosesTheSkinAtLoad)
{
    const SkinCase& c = GetParam();
    Form1* f = startWith(c.file);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(menukit::kitState().Skin, c.menuSkin);
    const std::pair<const char*, QAction*> items[] = {{"XP", f->control<QAction>("M3SkinXP")}, {"Standard", f->control<QAction>("M3SkinStandard")},
                                                      {"Button", f->control<QAction>("M3SkinButton")}, {"Gradient", f->control<QAction>("M3SkinGradient")}};
    // All four items are compared, so a second tick left standing fails too. With ticked at
    // nullptr the && stops before the string is read, and each item is expected unticked.
    for (const auto& [name, action] : items)
        EXPECT_EQ(action->isChecked(), c.ticked && QLatin1String(name) == QLatin1String(c.ticked)) << name;
    EXPECT_TRUE(menukit::modMain::IsHooked());
    EXPECT_TRUE(f->control<menukit::VbMenu>("M3Skin")->menuAction()->isEnabled());
}

// Pins how the content is read: "4" counts without a line end, " 1" is refused because of its
// leading blank, and 5 lies outside 1 to 4. A refused value ticks nothing, whereas an empty or
// missing file ticks Standard. The case names become part of the test names, so they must be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, SkinFile,
    ::testing::Values(SkinCase{"officexp", QByteArray("1\r\n"), pm::kSkinOfficeXP, "XP"},
                      SkinCase{"standard", QByteArray("2\r\n"), pm::kSkinStandard, "Standard"},
                      SkinCase{"button", QByteArray("3\r\n"), pm::kSkinButton, "Button"},
                      SkinCase{"gradient", QByteArray("4"), pm::kSkinGradient, "Gradient"},
                      SkinCase{"bad_value", QByteArray("5\r\n"), pm::kSkinStandard, nullptr},
                      SkinCase{"leading_blank", QByteArray(" 1\r\n"), pm::kSkinStandard, nullptr},
                      SkinCase{"empty_file", QByteArray(), pm::kSkinStandard, "Standard"},
                      SkinCase{"missing", std::nullopt, pm::kSkinStandard, "Standard"}),
    [](const ::testing::TestParamInfo<SkinCase>& info) { return std::string(info.param.name); });

TEST_F(Frame, WinTxtLeavesMenusPlainAndDisablesTheSkinMenu)
{
    Form1* f = startWith(QByteArray("3\r\n"), true);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(menukit::modMain::IsHooked());
    EXPECT_FALSE(f->control<menukit::VbMenu>("M3Skin")->menuAction()->isEnabled());
    // The choice from the file is still ticked although the menus are not drawn with it.
    EXPECT_TRUE(f->control<QAction>("M3SkinButton")->isChecked());
    // A secondary window disables and enables the main window: the skin menu stays off.
    f->control<QAction>("M4About")->trigger();
    // Triggering the item returns while the box is still open, which lets the test close it
    // itself.
    ASSERT_NE(f->aboutBox(), nullptr);
    f->aboutBox()->close();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_FALSE(f->control<menukit::VbMenu>("M3Skin")->menuAction()->isEnabled());
}

TEST_F(Frame, SkinChoiceWritesSkinFile)
{
    // Starting from an empty file ticks Standard, so the later check that it is unticked sees a
    // real change.
    Form1* f = startWith(QByteArray());
    ASSERT_NE(f, nullptr);
    f->control<QAction>("M3SkinGradient")->trigger();
    EXPECT_EQ(readFile(QStringLiteral("Skin.skn")), QByteArray("4\r\n"));
    EXPECT_EQ(menukit::kitState().Skin, pm::kSkinGradient);
    EXPECT_TRUE(f->control<QAction>("M3SkinGradient")->isChecked());
    EXPECT_FALSE(f->control<QAction>("M3SkinStandard")->isChecked());
    f->control<QAction>("M3SkinXP")->trigger();
    // The second choice replaces the first: the file holds "1\r\n" alone, not both values in a
    // row.
    EXPECT_EQ(readFile(QStringLiteral("Skin.skn")), QByteArray("1\r\n"));
}

TEST_F(Frame, FileAndEditMenusFollowTheShownRecord)
{
    Form1* f = startWith(QByteArray("1\r\n"));
    ASSERT_NE(f, nullptr);
    openMenu(f, "Menü1");
    EXPECT_FALSE(f->control<QAction>("M1PrintTyp")->isEnabled());
    // With no record chosen the caption is a single blank, not an empty text.
    EXPECT_EQ(f->control<QAction>("M1PrintTyp")->text(), QStringLiteral(" "));
    EXPECT_FALSE(f->control<QAction>("M1Datasheet")->isEnabled());
    EXPECT_FALSE(f->control<QAction>("M1PrintList")->isEnabled());
    openMenu(f, "Menü2");
    EXPECT_FALSE(f->control<QAction>("M2Edit")->isEnabled());

    clickRecord(f, 1);
    f->control<platform::VbListBox>("List1")->AddItem(QStringLiteral("BD139"));
    // The menu is opened again because its entries are judged by their state after an opening; the
    // record and the list entry must both be in place before it.
    openMenu(f, "Menü1");
    EXPECT_TRUE(f->control<QAction>("M1PrintTyp")->isEnabled());
    EXPECT_EQ(f->control<QAction>("M1PrintTyp")->text(), QStringLiteral("BD139"));
    // The picture is looked up by caption, so the binding has to follow when the item takes the
    // name of the record.
    EXPECT_EQ(pm::PictureOf(QStringLiteral("BD139")), 9);
    EXPECT_TRUE(f->control<QAction>("M1Datasheet")->isEnabled());
    EXPECT_TRUE(f->control<QAction>("M1PrintList")->isEnabled());
    openMenu(f, "Menü2");
    EXPECT_TRUE(f->control<QAction>("M2Edit")->isEnabled());
    EXPECT_TRUE(f->control<QAction>("M2Del")->isEnabled());
    // Pictures bound by caption: the about item shows picture 0, language items none.
    EXPECT_EQ(pm::PictureOf(QStringLiteral("Über")), 0);
    EXPECT_EQ(pm::PictureOf(QStringLiteral("deutsch")), -1);
    ASSERT_TRUE(dbcore::WindowProbe::menuImages(*f));
    EXPECT_EQ(dbcore::WindowProbe::menuImages(*f)->count(), 17);
}

// Every menu, submenu, item and separator carries its designed name, in the designed order,
// and the window finds each by that name.
TEST_F(Frame, MenusCarryTheirDesignedNamesInOrder)
{
    Form1* f = startWith(QByteArray("1\r\n"));
    ASSERT_NE(f, nullptr);
    // A menu's name, then its entries (a submenu by its own name and entries, in brackets).
    std::function<QStringList(const QMenu*)> walk = [&walk](const QMenu* menu) {
        QStringList names{menu->objectName()};
        for (const QAction* a : menu->actions()) {
            if (const QMenu* sub = a->menu())
                names << QStringLiteral("[") + walk(sub).join(QLatin1Char(' ')) + QStringLiteral("]");
            else
                names << a->objectName();
        }
        return names;
    };
    QStringList bar;
    // Each entry of the bar must own a menu, since walk reads the menu's name without checking the
    // pointer.
    for (const QAction* a : f->menuBar()->actions())
        bar << walk(a->menu()).join(QLatin1Char(' '));
    EXPECT_EQ(bar.join(QLatin1Char('\n')).toStdString(),
              "Menü1 M1New M1leer1 M1Datasheet M1leer2 [M1Print M1PrintTyp M1PrintList] M1leer3 M1Exit\n"
              "Menü2 M2Edit M2Del\n"
              "Menü3 M3ListView M3leer1 [M3Skin M3SkinXP M3SkinStandard M3SkinButton M3SkinGradient] M3leer2 "
              "[M3Lang M3LangDE M3LangFR M3LangNL M3LangUK]\n"
              "Menü4 M4Help M4leer1 M4About\n"
              "Menü5 M5Btl");
    for (const QString& line : bar)
        for (QString name : line.split(QLatin1Char(' '))) {
            // Brackets stick to the outer names of a submenu: "[M1Print" and "M1PrintList]" have
            // to lose them before the lookup.
            name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
            QObject* found = f->control(name);
            EXPECT_TRUE(qobject_cast<QMenu*>(found) || qobject_cast<QAction*>(found)) << qPrintable(name);
        }
    EXPECT_EQ(f->control(QStringLiteral("M4Note")), nullptr);   // no second help document
}

TEST_F(Frame, OpeningTheFileMenuRunsItsClickAfterThePreparation)
{
    Form1* f = startWith(QByteArray("1\r\n"));
    ASSERT_NE(f, nullptr);
    clickRecord(f, 0);
    QApplication::setActiveWindow(f);
    // Shows the real menu instead of using openMenu, so the caption checked below must come from
    // Qt's own opening of the popup.
    f->control<menukit::VbMenu>("Menü1")->popup(f->mapToGlobal(QPoint(0, 0)));
    QCoreApplication::processEvents();
    EXPECT_EQ(f->control<QAction>("M1PrintTyp")->text(), QStringLiteral("BC547B"));
    const QImage shot = f->control<menukit::VbMenu>("Menü1")->grab().toImage();
    shot.save(testsupport::outputDir() + QStringLiteral("/quarvo-file-menu-officexp.png"));
    // An open popup keeps hold of mouse and keyboard input, so it is hidden before the test ends.
    f->control<menukit::VbMenu>("Menü1")->hide();
}

TEST_F(Frame, ListToggleTwiceGivesTheCompactViewBack)
{
    Form1* f = startWith(QByteArray("2\r\n"));
    ASSERT_NE(f, nullptr);
    f->control<QAction>("M3ListView")->trigger();
    EXPECT_TRUE(f->fullView());
    EXPECT_TRUE(f->control<platform::VbListView>("ListView1")->isVisible());
    // The full view is 560 high against 410 for the compact one, so the second toggle must take
    // back 150.
    EXPECT_EQ(f->height(), 585 - 25);
    f->control<QAction>("M3ListView")->trigger();
    EXPECT_FALSE(f->fullView());
    EXPECT_FALSE(f->control<platform::VbListView>("ListView1")->isVisible());
    EXPECT_EQ(f->height(), 410);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(Frame, HelpOpensTheDocumentOfTheLanguage)
{
    Form1* f = startWith(QByteArray(), false, "FR\r\n");
    ASSERT_NE(f, nullptr);
    // Must exist before the item is triggered, so that the opening is recorded here.
    platform::RecordingShell shell;
    f->control<QAction>("M4Help")->trigger();
    ASSERT_EQ(shell.opened().size(), 1);
    EXPECT_EQ(shell.opened().first(), path(QStringLiteral("TestHlpFR.pdf")));
    // The language is taken from the label at the moment of the click and compared with case: "fr"
    // opens nothing, so the count stays at 1.
    f->control<platform::VbLabel>("lblLang")->setCaption(QStringLiteral("fr"));
    f->control<QAction>("M4Help")->trigger();
    EXPECT_EQ(shell.opened().size(), 1);
}

TEST_F(Frame, CloseGoesTheExitPathAndWritesNothing)
{
    Form1* f = startWith(QByteArray("1\r\n"));
    ASSERT_NE(f, nullptr);
    const QByteArray before = readFile(dataFileName());
    EXPECT_FALSE(f->close());            // the close is refused and the exit path runs
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(menukit::modMain::IsHooked());
    // Still false directly after close(): the end comes from a timer, which runs only once events
    // are processed.
    EXPECT_FALSE(ended);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }, 5000));   // the exit timer ends the program
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->count(), 0);
    EXPECT_EQ(readFile(dataFileName()), before);
    EXPECT_EQ(readFile(QStringLiteral("Skin.skn")), QByteArray("1\r\n"));
}

// A close request that reaches the main window while a secondary window has it disabled
// (the system ending the session, not the user's click): the exit path runs as ever, the
// secondary window goes with the main window, and the program ends.
TEST_F(Frame, CloseWhileADialogDisablesTheWindowEndsTheProgram)
{
    // Each entry opens its window and returns it as a QWidget, so one loop can handle all three.
    // The upcasts need the full class definitions, hence the form headers.
    const std::pair<const char*, std::function<QWidget*(Form1*)>> dialogs[] = {
        {"about box", [](Form1* f) { f->control<QAction>("M4About")->trigger(); return static_cast<QWidget*>(f->aboutBox()); }},
        {"picture chooser", [](Form1* f) { f->control<platform::VbCommandButton>("cmdAbb2")->click(); return static_cast<QWidget*>(dbcore::WindowProbe::pictureChooser(*f)); }},
        {"current-gain dialog", [](Form1* f) { f->control<platform::VbCheckBox>("chkHFE")->setValue(1); return static_cast<QWidget*>(dbcore::WindowProbe::gainDialog(*f)); }},
    };
    bool first = true;
    for (const auto& [name, openDialog] : dialogs) {
        // Only the first round writes the files and installs the data; later rounds start again on
        // what is already there.
        Form1* f = first ? startWith(QByteArray("2\r\n")) : start();
        first = false;
        ASSERT_NE(f, nullptr) << name;
        const QByteArray before = readFile(dataFileName());
        // QPointer turns null when the widget is destroyed, so the checks after the close never
        // touch a dead window.
        QPointer<QWidget> dialog = openDialog(f);
        ASSERT_NE(dialog, nullptr) << name;
        ASSERT_TRUE(dialog->isVisible()) << name;
        // Without this state the round would only repeat the plain close.
        ASSERT_FALSE(f->isEnabled()) << name;

        EXPECT_FALSE(f->close()) << name;
        EXPECT_FALSE(f->isVisible()) << name;
        EXPECT_TRUE(!dialog || !dialog->isVisible()) << name;
        EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }, 5000)) << name;
        EXPECT_EQ(readFile(dataFileName()), before) << name;
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible()) << name << ": " << w->metaObject()->className();

        // The windows go away in the order the program's end gives them.
        dropMainWindow();
        // Objects given to deleteLater() go only when this event is delivered; sending it now
        // makes the next check independent of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(dialog, nullptr) << name;
        // If the flag stayed set, the wait in the next round would succeed at once and prove
        // nothing.
        ended = false;
        platform::resetEnding();
    }
}

} // namespace

/*
 * Tests the frame around a main window: the skin and language menus with their settings files, the
 * menu pictures, the way out of the program and the start-up steps. A bare window supplies the
 * menus and a timer, and the fixture adds a temporary folder, a count of rebinds and a flag in
 * place of the real program end. The tests trigger menu items or call the timer's tick directly,
 * then compare the file bytes, the tick marks and the menu kit's state. That state and the ending
 * state outlast a single test, so the fixture resets them.
 */
#include "folderfixture.h"

#include "appframe/exitpath.h"
#include "appframe/languagemenu.h"
#include "appframe/mainframe.h"
#include "appframe/menupictures.h"
#include "appframe/settingsfiles.h"
#include "appframe/skinmenu.h"
#include "appframe/startup.h"
#include "appframe/startupwindow.h"
#include "menukit/menukit.h"
#include "platform/core/app.h"
#include "platform/gui/controls.h"
#include "platform/gui/events.h"
#include "platform/gui/testdoubles.h"
#include "support/testsupport.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace pm = menukit::modPicMenu;

namespace {

// A main window with nothing but a frame: an options menu with the skin and language
// submenus, and an Exit item.
class TestWindow : public QMainWindow {
public:
    // The order of the items carries meaning, since the frame classes receive them as arrays. Skin
    // item 0 stands for code 1 and item 3 for code 4; the language items stand for DE, FR, NL and
    // UK.
    TestWindow()
    {
        menuFile = menukit::addMenu(menuBar(), QStringLiteral("&File"));
        exitItem = menuFile->addAction(QStringLiteral("Exit"));
        menuOptions = menukit::addMenu(menuBar(), QStringLiteral("&Options"));
        skinMenu = menukit::addMenu(menuOptions, QStringLiteral("Skin"));
        size_t i = 0;
        for (const char* caption : {"OfficeXP", "Standard", "Button", "Gradient"})
            skinItems[i++] = skinMenu->addAction(QString::fromLatin1(caption));
        langMenu = menukit::addMenu(menuOptions, QStringLiteral("Language"));
        i = 0;
        for (const char* caption : {"deutsch", "français", "dutch", "english"})
            langItems[i++] = langMenu->addAction(QString::fromUtf8(caption));
        // The interval of 100 ms is the delay between a request to exit and the end of the
        // program. The window is the timer's parent and deletes it.
        timer = new platform::VbTimer(100, this);
    }

    menukit::VbMenu* menuFile = nullptr;
    QAction* exitItem = nullptr;
    menukit::VbMenu* menuOptions = nullptr;
    menukit::VbMenu* skinMenu = nullptr;
    std::array<QAction*, 4> skinItems{};
    menukit::VbMenu* langMenu = nullptr;
    std::array<QAction*, 4> langItems{};
    platform::VbTimer* timer = nullptr;
    // Null until a test sets it. closeEvent uses it without a check, so a test that closes the
    // window must create the exit path first.
    appframe::ExitPath* exitPath = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override { exitPath->closeRequested(e); }
};

// Holds the window by unique_ptr, so that TearDown can destroy it at a chosen moment, before the
// menu kit is reset and while the folder still exists.
class FrameFixture : public FolderFixture {
protected:
    std::unique_ptr<TestWindow> window = std::make_unique<TestWindow>();
    int rebinds = 0;
    bool ended = false;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // An earlier test may have ended the program. That state is cleared first, then the end
        // action is replaced, so that ending only sets a flag and the test process goes on.
        platform::resetEnding();
        platform::setEndAction([this] { ended = true; });
    }
    void TearDown() override
    {
        // The window and its menus go first, then the kit's state is cleared. The end action
        // refers to this fixture and is removed before the fixture is gone.
        window.reset();
        menukit::ResetKitState();
        platform::setEndAction(nullptr);
        platform::resetEnding();
    }

    appframe::SkinMenu* makeSkinMenu()
    {
        // The window is the parent and deletes the skin menu, so a test never does so itself. The
        // callback counts how often the menu pictures would have to be bound again.
        return new appframe::SkinMenu(window->skinMenu, window->skinItems, files, [this] { ++rebinds; }, window.get());
    }
    // The index of the one ticked item, -1 for none; -2 when more than one is ticked.
    static int ticked(const std::array<QAction*, 4>& items)
    {
        int found = -1;
        // A second ticked item turns the result into -2, and a third leaves it there because found
        // is no longer -1.
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]->isChecked())
                found = found == -1 ? static_cast<int>(i) : -2;
        return found;
    }
};

// A content of Skin.skn and what loading it gives. No file value means that the file is missing; a
// menuSkin of -1 means that the kit keeps the skin it had.
struct SkinCase {
    const char* name;
    std::optional<QByteArray> file;
    int menuSkin;
    int tickedItem;   // -1: none
};

class SkinAtLoad : public FrameFixture, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(SkinAtLoad, MapsTheCodeToTheKitsSkinAndTicksItsItem)
{
    const SkinCase& c = GetParam();
    if (c.file)
        put(QStringLiteral("Skin.skn"), *c.file);
    pm::SetSkin(pm::kSkinGradient);   // what a code that is none of the four must leave alone
    // Read after the skin has been set, so it is the value that an unknown code has to leave in
    // place.
    const int before = menukit::kitState().Skin;
    makeSkinMenu()->load();
    EXPECT_EQ(menukit::kitState().Skin, c.menuSkin < 0 ? before : c.menuSkin);
    EXPECT_EQ(ticked(window->skinItems), c.tickedItem);
    // Loading does not bind the pictures; only a choice in the menu does.
    EXPECT_EQ(rebinds, 0);
    EXPECT_EQ(bytesOf(QStringLiteral("Skin.skn")), c.file.value_or("<missing>"));   // never written at load
}

// Only the first line counts and its line end may be missing, as "3" with more text after it and
// the bare "4" show. Blanks are not trimmed, so " 1" and "1 " are unknown codes: nothing is ticked
// and the skin stays. An empty or missing file counts as code 2, the standard skin.
INSTANTIATE_TEST_SUITE_P(
    Values, SkinAtLoad,
    ::testing::Values(SkinCase{"one_officexp", QByteArray("1\r\n"), pm::kSkinOfficeXP, 0},
                      SkinCase{"two_standard", QByteArray("2\r\n"), pm::kSkinStandard, 1},
                      SkinCase{"three_button", QByteArray("3\r\nmore"), pm::kSkinButton, 2},
                      SkinCase{"four_gradient", QByteArray("4"), pm::kSkinGradient, 3},
                      SkinCase{"five", QByteArray("5\r\n"), -1, -1},
                      SkinCase{"leading_blank", QByteArray(" 1\r\n"), -1, -1},
                      SkinCase{"trailing_blank", QByteArray("1 \r\n"), -1, -1},
                      SkinCase{"empty_file", QByteArray(), pm::kSkinStandard, 1},
                      SkinCase{"missing", std::nullopt, pm::kSkinStandard, 1}),
    [](const ::testing::TestParamInfo<SkinCase>& info) { return std::string(info.param.name); });

TEST_F(FrameFixture, ChoosingASkinTicksItAloneSetsTheKitRebindsAndWritesItsCode)
{
    appframe::SkinMenu* menu = makeSkinMenu();
    // The code written is the item's index plus one: item 3 writes 4. Standard comes last, so the
    // file holds 2 when the failing write is tried afterwards.
    const struct {
        int item;
        int menuSkin;
        const char* written;
    } choices[] = {{3, pm::kSkinGradient, "4\r\n"}, {0, pm::kSkinOfficeXP, "1\r\n"},
                   {2, pm::kSkinButton, "3\r\n"}, {1, pm::kSkinStandard, "2\r\n"}};
    int expectedRebinds = 0;
    for (const auto& c : choices) {
        // Goes through the menu item and so also covers the connection to the skin menu; the
        // failing case below calls choose() directly.
        window->skinItems[static_cast<size_t>(c.item)]->trigger();
        EXPECT_EQ(ticked(window->skinItems), c.item);
        EXPECT_EQ(menukit::kitState().Skin, c.menuSkin);
        EXPECT_EQ(rebinds, ++expectedRebinds);
        // The file is rewritten as a whole, so nothing of the previous code remains.
        EXPECT_EQ(bytesOf(QStringLiteral("Skin.skn")), QByteArray(c.written));
    }
    // A Skin.skn that cannot be written: the skin holds for this run, the file stays, and
    // the user is told.
    testsupport::FailingSaveFiles failing(0);
    platform::ScriptedMessageBoxes boxes;
    // The answer must be waiting before choose() runs, because the box opens inside that call.
    boxes.answer(platform::vbOK);
    menu->choose(2);
    EXPECT_EQ(menukit::kitState().Skin, pm::kSkinButton);
    // Still the code of the last successful choice, so the next start would come up with the
    // standard skin.
    EXPECT_EQ(bytesOf(QStringLiteral("Skin.skn")), QByteArray("2\r\n"));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.endsWith(QStringLiteral("Skin.skn"))) << boxes.shown()[0].text.toStdString();
}

TEST_F(FrameFixture, WinTxtDisablesTheSkinMenuAndLeavesTheMenusUnhooked)
{
    appframe::startMenuKit(window.get());
    // The content is arbitrary: it is enough that the file is there.
    put(QStringLiteral("win.TXT"), "anything");
    put(QStringLiteral("Skin.skn"), "3\r\n");
    appframe::SkinMenu* menu = makeSkinMenu();
    menu->load();
    // The hook is a separate step after load(), so the skin is read and ticked even when the menus
    // stay the system's own.
    menu->hookUnlessSystemMenus();
    EXPECT_FALSE(menukit::modMain::IsHooked());
    EXPECT_FALSE(window->skinMenu->menuAction()->isEnabled());
    EXPECT_EQ(ticked(window->skinItems), 2);   // the skin is still read
    EXPECT_EQ(menukit::kitState().Skin, pm::kSkinButton);
}

// The counterpart to the test before: the same calls without the file must hook the menus, which
// shows that it was the file that prevented it.
TEST_F(FrameFixture, WithoutWinTxtTheMenusAreHooked)
{
    appframe::startMenuKit(window.get());
    appframe::SkinMenu* menu = makeSkinMenu();
    menu->hookUnlessSystemMenus();
    EXPECT_TRUE(menukit::modMain::IsHooked());
    EXPECT_TRUE(window->skinMenu->menuAction()->isEnabled());
}

TEST_F(FrameFixture, ChoosingALanguageTicksItRewritesLangLngAndHandsTheCodeOn)
{
    QStringList applied;
    appframe::LanguageMenu menu(window->langItems, files, [&](const QString& code) { applied << code; });
    // The old content has two lines, so the comparison below proves that the whole file is
    // replaced. The file keeps the spelling of its name, LANG.lng, when it is rewritten.
    put(QStringLiteral("LANG.lng"), "fr\r\nNL\r\n");
    window->langItems[3]->trigger();
    EXPECT_EQ(bytesOf(QStringLiteral("LANG.lng")), QByteArray("UK\r\n"));
    EXPECT_EQ(ticked(window->langItems), 3);
    window->langItems[3]->trigger();   // the language in use runs every step again
    window->langItems[0]->trigger();
    EXPECT_EQ(ticked(window->langItems), 0);
    // The callback receives the code itself, once for each trigger, also when the language does
    // not change.
    EXPECT_EQ(applied, (QStringList{QStringLiteral("UK"), QStringLiteral("UK"), QStringLiteral("DE")}));

    // A Lang.lng that cannot be written: the language still changes for this run, and the
    // user is told so in it.
    testsupport::FailingSaveFiles failing(0);
    platform::ScriptedMessageBoxes boxes;
    boxes.answer(platform::vbOK);
    window->langItems[1]->trigger();
    ASSERT_EQ(boxes.shown().size(), 1);
    // The title is already French although the file still says DE: the message uses the language
    // just chosen, not the stored one.
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Erreur de fichier"));
    EXPECT_TRUE(boxes.shown()[0].text.endsWith(QStringLiteral("LANG.lng"))) << boxes.shown()[0].text.toStdString();
    EXPECT_EQ(applied.last(), QStringLiteral("FR"));
    EXPECT_EQ(ticked(window->langItems), 1);
    // The failed write leaves the previous content whole, neither emptied nor half written.
    EXPECT_EQ(bytesOf(QStringLiteral("LANG.lng")), QByteArray("DE\r\n"));
}

TEST_F(FrameFixture, StartUpTickMarksOnlyAKnownCode)
{
    // The callback is left empty, because tick() only sets the mark: it neither applies a language
    // nor writes the file, as the last check confirms.
    appframe::LanguageMenu menu(window->langItems, files, {});
    // The code has to match exactly. Small letters, a trailing blank and an empty string are
    // refused, and so is EN, because English has the code UK.
    for (const char* unknown : {"fr", "NL ", "", "EN"})
        menu.tick(QString::fromLatin1(unknown));
    EXPECT_EQ(ticked(window->langItems), -1);
    menu.tick(QStringLiteral("NL"));
    EXPECT_EQ(ticked(window->langItems), 2);
    EXPECT_EQ(bytesOf(QStringLiteral("Lang.lng")), QByteArray("<missing>"));
}

TEST_F(FrameFixture, PicturesFollowTheCaptionsAtEachRebind)
{
    menukit::clsImageList images;
    // Each pair joins a menu action to the index of its picture. The indexes follow the order of
    // the add() calls below, so they are fixed here before the pictures exist.
    appframe::MenuPictures pictures(images, {{window->exitItem, 1}, {window->langMenu->menuAction(), 0}});
    pictures.add(QImage(16, 16, QImage::Format_RGB32));
    pictures.add(QImage(16, 16, QImage::Format_RGB32));
    EXPECT_EQ(images.count(), 2);
    pictures.rebind();
    // The kit holds the address of this list and not a copy, so the list must live as long as the
    // menus use it.
    EXPECT_EQ(menukit::kitState().MenuImages, &images);
    // The kit finds a picture by the caption, not by the action. A changed caption therefore has
    // no picture until rebind() is called again.
    EXPECT_EQ(pm::PictureOf(QStringLiteral("Exit")), 1);
    EXPECT_EQ(pm::PictureOf(QStringLiteral("Language")), 0);

    window->exitItem->setText(QStringLiteral("Beenden"));
    window->langMenu->setTitle(QStringLiteral("Sprache"));
    pictures.rebind();
    // Binding again also drops the old captions; otherwise a former text would still find a
    // picture.
    EXPECT_EQ(pm::PictureOf(QStringLiteral("Exit")), -1);
    EXPECT_EQ(pm::PictureOf(QStringLiteral("Beenden")), 1);
    EXPECT_EQ(pm::PictureOf(QStringLiteral("Sprache")), 0);
}

TEST_F(FrameFixture, ACloseRequestIsRefusedAndEndsTheProgramAtTheTimersTick)
{
    appframe::startMenuKit(window.get());
    // The menus are hooked on purpose, so that the test can see the close request take the hook
    // away.
    menukit::modMain::HookMenus();
    bool emptied = false;
    window->exitPath = new appframe::ExitPath(window.get(), window->timer, [&] { emptied = true; });
    window->show();

    // close() returns false because the event is refused, yet the window is hidden and the timer
    // started. The program itself goes on until the tick, so neither the flag nor the callback has
    // been set.
    EXPECT_FALSE(window->close());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(menukit::modMain::IsHooked());
    EXPECT_TRUE(window->timer->enabled());
    EXPECT_FALSE(ended);
    EXPECT_FALSE(emptied);

    // The tick is called by hand, so the test does not wait. It stops the timer, runs the callback
    // and ends the program.
    window->timer->Timer();   // the first tick
    EXPECT_FALSE(window->timer->enabled());
    EXPECT_TRUE(emptied);
    EXPECT_TRUE(ended);

    // Once ending, a further request does nothing more.
    window->timer->setEnabled(false);
    EXPECT_FALSE(window->close());
    EXPECT_FALSE(window->timer->enabled());
}

TEST_F(FrameFixture, TheExitCommandEndsAfterAboutATenthOfASecond)
{
    // The callback for emptying is left out here, so the exit path has to manage without one.
    window->exitPath = new appframe::ExitPath(window.get(), window->timer);
    window->show();
    window->exitPath->exit();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(ended);
    // Waits in steps of 10 ms for at most about a second, ten times the timer's interval, and
    // stops as soon as the end has come. qWait keeps the event loop running, without which the
    // timer could not fire.
    for (int i = 0; i < 100 && !ended; ++i)
        QTest::qWait(10);
    EXPECT_TRUE(ended);
}

TEST_F(FrameFixture, StartUpRunsItsStepsInOrderWithTheirYields)
{
    QStringList ran;
    appframe::StartupSequence s;
    // Steps and yields are only collected here; they run in run(). The cleanup belongs to failure
    // alone and therefore does not appear in the list.
    s.step([&] { ran << "a"; return appframe::StepResult::next(); })
        .yield()
        .step([&] { ran << "b"; return appframe::StepResult::next(); })
        .onFailure([&] { ran << "cleanup"; });
    EXPECT_TRUE(s.run());
    EXPECT_EQ(ran, (QStringList{"a", "b"}));
    EXPECT_FALSE(ended);
}

TEST_F(FrameFixture, AFailedStepShowsItsMessageCleansUpAndEndsTheProgram)
{
    for (const bool withText : {true, false}) {
        // The first pass ends the program, so the ending state and the flag are cleared before the
        // second.
        platform::resetEnding();
        ended = false;
        platform::ScriptedMessageBoxes boxes;
        boxes.answer(platform::vbOK);
        QStringList ran;
        appframe::StartupSequence s;
        // The cleanup is registered before the steps here and after them in the test above; its
        // place in the chain makes no difference.
        s.onFailure([&] { ran << "cleanup"; })
            .step([&] { ran << "a"; return appframe::StepResult::next(); })
            .step([&] {
                ran << "b";
                // A failure without text ends the program just the same but shows no box, for a
                // step that has nothing more to tell.
                return withText ? appframe::StepResult::fail(QStringLiteral("text"), QStringLiteral("title"))
                                : appframe::StepResult::fail();
            })
            .yield()
            .step([&] { ran << "c"; return appframe::StepResult::next(); });
        EXPECT_FALSE(s.run());
        // Nothing after the failed step runs, neither the yield nor step c, and the cleanup runs
        // once.
        EXPECT_EQ(ran, (QStringList{"a", "b", "cleanup"}));
        EXPECT_TRUE(ended);
        if (withText) {
            ASSERT_EQ(boxes.shown().size(), 1);
            EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("text"));
            EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("title"));
            EXPECT_EQ(boxes.shown()[0].icon, platform::MsgBoxIcon::Critical);
            EXPECT_EQ(boxes.shown()[0].buttons, platform::MsgBoxButtons::OKOnly);
        } else {
            EXPECT_TRUE(boxes.shown().isEmpty());
        }
    }
}

TEST_F(FrameFixture, AProgramEndedDuringAStepStopsAtTheNextYield)
{
    QStringList ran;
    appframe::StartupSequence s;
    // The step itself reports success, so it is the yield that notices the ended program and makes
    // run() return false.
    s.step([&] { platform::endProgram(); return appframe::StepResult::next(); })
        .yield()
        .step([&] { ran << "after"; return appframe::StepResult::next(); });
    EXPECT_FALSE(s.run());
    EXPECT_TRUE(ran.isEmpty());
}

// A start-up window whose load counts its runs and gives the main window or nothing.
class CountingStartup : public appframe::StartupWindow {
public:
    // The counter is kept by reference in the test, because the window deletes itself and could
    // not be asked afterwards.
    CountingStartup(QWidget* mainWindow, int& loads) : StartupWindow(QSize(120, 40)), m_main(mainWindow), m_loads(loads) {}

protected:
    QWidget* load() override
    {
        ++m_loads;
        // Null means that there is no main window to go on with; the start-up window then closes
        // without showing one.
        return m_main;
    }

private:
    QWidget* m_main;
    int& m_loads;
};

TEST_F(FrameFixture, TheStartUpWindowLoadsOnceShowsTheMainWindowAndGoes)
{
    for (const bool goesOn : {true, false}) {
        QWidget mainWindow;
        int loads = 0;
        // The start-up window is not deleted by the test. The QPointer becomes null when the
        // window has deleted itself, which is checked below.
        const QPointer<CountingStartup> startup = new CountingStartup(goesOn ? &mainWindow : nullptr, loads);
        EXPECT_EQ(startup->size(), QSize(120, 40));
        startup->start();
        EXPECT_TRUE(startup->isVisible());
        // The posted activation and one from the window system: the load runs once.
        QCoreApplication::processEvents();
        // The window may already be gone after the posted activation. If it is still there, a
        // second activation must not load again.
        if (startup)
            startup->Form_Activate();
        // Carries out the window's own deferred deletion, which processEvents leaves pending here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(loads, 1);
        EXPECT_TRUE(startup.isNull());
        EXPECT_EQ(mainWindow.isVisible(), goesOn);
    }
}

TEST_F(FrameFixture, TheMainFrameLoadsItsPicturesAndReachesTheWindowsActivation)
{
    // The frame finds its settings files through the program path, so this must be set before the
    // frame is built. It is a global value and is put back at the end.
    platform::AppInfo::setPath(dir.path());
    menukit::clsImageList images;
    int activations = 0;
    QStringList applied;
    appframe::FrameMenus menus{{{window->exitItem, 0}}, window->skinMenu, window->skinItems, window->langItems};
    // Here the frame builds the skin menu, language menu, pictures and exit path itself, which the
    // tests above create one by one. The first callback receives the language code, the second the
    // activations; the third is left empty.
    auto* frame = new appframe::MainFrame(window.get(), images, std::move(menus), window->timer,
                                          {[&](const QString& code) { applied << code; }, [&] { ++activations; }, {}});
    // The exit path belongs to the frame, so the window only borrows its address for closeEvent.
    window->exitPath = &frame->exitPath();
    frame->load([](int) { return QImage(16, 16, QImage::Format_RGB32); }, 101, 103);
    // Both ends of the range count: 101, 102 and 103 give three pictures.
    EXPECT_EQ(images.count(), 3);
    // The folder holds no Skin.skn, so loading falls back to the standard skin, item 1.
    EXPECT_EQ(ticked(window->skinItems), 1);

    // Hidden, the window's activation does not count; shown and active, it does.
    QEvent change(QEvent::ActivationChange);
    QCoreApplication::sendEvent(window.get(), &change);
    EXPECT_EQ(activations, 0);
    window->show();
    window->activateWindow();
    // The window system activates a window in its own time, so the test has to wait for it before
    // it counts.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // More than one activation may arrive, so only the minimum is fixed.
    EXPECT_GE(activations, 1);

    frame->languages().choose(QStringLiteral("NL"));
    // Exactly one entry: loading the frame has not called the callback, only the choice has.
    EXPECT_EQ(applied, QStringList{QStringLiteral("NL")});
    EXPECT_TRUE(bytesOf(QStringLiteral("Lang.lng")).startsWith("NL"));
    platform::AppInfo::setPath(QString());
}

} // namespace

// The tool frame driven through a line-A and a line-B window: start-up over a table of
// settings files, the language switch, activation and the exit path.
#include "appframe/folderfixture.h"
#include "appframe/settingsfiles.h"
#include "calculators/toolframe/menuart.h"
#include "calculators/toolframe/schematic.h"
#include "calculators/toolframe/toolwindow.h"
#include "menukit/menukit.h"
#include "platform/core/app.h"
#include "platform/gui/controls.h"
#include "platform/gui/events.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <gtest/gtest.h>
#include <optional>

namespace pm = menukit::modPicMenu;
using toolframe::FrameLine;

namespace {

// A tool with nothing but the frame: a file menu with its Exit item and an options menu
// with the skin and language submenus; its captions are the exit item's.
class FrameTool : public toolframe::ToolWindow {
public:
    // Hands the frame a profile: name, line, the item names that go with the line, the pictures,
    // and the client size in twips. At 15 twips to the pixel, 3615 by 1695 is 241 by 113, which
    // the size test checks.
    explicit FrameTool(FrameLine line)
        : ToolWindow({QStringLiteral("FrameTool"), line,
                      line == FrameLine::A ? toolframe::ItemNames::Mnu : toolframe::ItemNames::M,
                      {toolframe::MenuArt::Exit, toolframe::MenuArt::Skin, toolframe::MenuArt::Language},
                      3615, 1695})
    {
        // The captions given here are the ones that stay when the language code is unknown; the
        // start-up table expects "Beend" in those cases.
        Menu1 = menukit::addMenu(menuBar(), QStringLiteral("Dat"));
        M1Exit = Menu1->addAction(QStringLiteral("Beend"));
        Menu3 = menukit::addMenu(menuBar(), QStringLiteral("Optio"));
        skin = toolframe::addSkinMenu(Menu3, profile().names);
        Menu3->addSeparator();
        lang = toolframe::addLanguageMenu(Menu3, profile().names, QStringLiteral("Sprac"));
        // Comes last because it needs the finished menus and actions. The number beside each
        // action is its place in the profile's picture list: 0 exit, 1 skin, 2 language.
        attachFrame(skin, lang, {M1Exit}, {{M1Exit, 0}, {skin.menu->menuAction(), 1}, {lang.menu->menuAction(), 2}});
    }

    menukit::VbMenu* Menu1 = nullptr;
    QAction* M1Exit = nullptr;
    menukit::VbMenu* Menu3 = nullptr;
    toolframe::SkinItems skin;
    toolframe::LanguageItems lang;
    QStringList applied;   // the codes SetLanguage saw

protected:
    // Notes the code before anything else, so a test can count the calls. An unknown code gives a
    // negative index and leaves caption and ticks alone, but ResetMenu runs in both cases, as the
    // pictures have to be bound to whatever captions now stand.
    void SetLanguage() override
    {
        applied << langCode();
        // In the order of languageIndex: DE 0, FR 1, NL 2, UK 3. The language menu's items follow
        // the same order.
        static const char* const kExit[] = {"Beenden", "Quitter", "Beëindigen", "Exit"};
        const int i = appframe::languageIndex(langCode());
        if (i >= 0) {
            M1Exit->setText(QString::fromUtf8(kExit[i]));
            tickLanguage(langCode());
        }
        ResetMenu();
    }
};

// Gives the index of the one checked item, -1 for none and -2 for several. With items 1 and 3
// checked, found goes from -1 to 1 and then to -2, where it stays, so a double tick can't pass for
// a single one.
int ticked(const std::array<QAction*, 4>& items)
{
    int found = -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->isChecked())
            found = found == -1 ? static_cast<int>(i) : -2;
    return found;
}

// Makes the temporary folder the program's own, so the settings files a test writes are the ones
// the window reads, and turns the end of the program into a flag.
class ToolFrameTest : public FolderFixture {
protected:
    bool ended = false;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        platform::AppInfo::setPath(dir.path());
        platform::resetEnding();
        platform::setEndAction([this] { ended = true; });
    }
    void TearDown() override
    {
        // The kit's state is shared by the whole process; without this a skin or picture from one
        // test would show up in the next.
        menukit::ResetKitState();
        platform::setEndAction(nullptr);
        platform::resetEnding();
    }
};

struct StartCase {
    const char* name;
    FrameLine line;
    // No value means that the file is absent, an empty array that it exists without content; both
    // language and skin have a case for each.
    std::optional<QByteArray> lang;
    std::optional<QByteArray> skin;
    // The file is written empty, so its presence alone is what counts.
    bool winTxt;
    const char* code;        // the language code held
    const char* exitCaption;
    int langTicked;          // -1 none
    // The skin the kit holds, kept apart from the ticked item because the two can differ: "5"
    // falls back to the standard skin with nothing ticked.
    int menuSkin;
    int skinTicked;          // -1 none
};

class StartUp : public ToolFrameTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartUp, ReadsTheSettingsFilesAppliesTheLanguageAndTheSkin)
{
    const StartCase& c = GetParam();
    // The files have to be there before Form_Load, which reads them.
    if (c.lang)
        put(QStringLiteral("Lang.lng"), *c.lang);
    if (c.skin)
        put(QStringLiteral("Skin.skn"), *c.skin);
    if (c.winTxt)
        put(QStringLiteral("Win.txt"), {});

    FrameTool tool(c.line);
    tool.Form_Load();

    EXPECT_EQ(tool.langCode(), QString::fromLatin1(c.code));
    // Line B holds the code in its hidden label, line A in the window alone.
    auto* label = qobject_cast<platform::VbLabel*>(tool.control(QStringLiteral("lblLang")));
    EXPECT_EQ(label != nullptr, c.line == FrameLine::B);
    if (label) {
        EXPECT_EQ(label->caption(), QString::fromLatin1(c.code));
    }
    // One entry means that loading applies the language exactly once, with the code as it was
    // read.
    EXPECT_EQ(tool.applied, QStringList{QString::fromLatin1(c.code)});
    EXPECT_EQ(tool.M1Exit->text(), QString::fromUtf8(c.exitCaption));
    EXPECT_EQ(ticked(tool.lang.items), c.langTicked);
    EXPECT_EQ(menukit::kitState().Skin, c.menuSkin);
    EXPECT_EQ(ticked(tool.skin.items), c.skinTicked);
    // Win.txt keeps the menus unhooked and disables the skin menu, though the skin itself is still
    // read and ticked.
    EXPECT_EQ(menukit::modMain::IsHooked(), !c.winTxt);
    EXPECT_EQ(tool.skin.menu->menuAction()->isEnabled(), !c.winTxt);
    // The pictures are bound to the captions the language gave; nothing is written.
    EXPECT_EQ(pm::PictureOf(QString::fromUtf8(c.exitCaption)), 0);
    // A file that was absent at the start must still be absent, so defaults are not written back.
    EXPECT_EQ(bytesOf(QStringLiteral("Lang.lng")), c.lang.value_or("<missing>"));
    EXPECT_EQ(bytesOf(QStringLiteral("Skin.skn")), c.skin.value_or("<missing>"));
    // Unhooks while the window still exists; TearDown runs only after the local tool has been
    // destroyed.
    menukit::modMain::UnhookMenus();
}

// Only the first line of a file counts: "FR" followed by "NL" gives FR. The code is kept as read
// and compared exactly, so "fr" and "NL " are held but match no language. Skin 1 to 4 ticks item 0
// to 3; an absent or empty file acts like 2 for the skin and like DE for the language.
INSTANTIATE_TEST_SUITE_P(
    Files, StartUp,
    ::testing::Values(
        StartCase{"B_nothing", FrameLine::B, std::nullopt, std::nullopt, false, "DE", "Beenden", 0, pm::kSkinStandard, 1},
        StartCase{"A_nothing", FrameLine::A, std::nullopt, std::nullopt, false, "DE", "Beenden", 0, pm::kSkinStandard, 1},
        StartCase{"B_fr_more_lines", FrameLine::B, QByteArray("FR\r\nNL\r\n"), QByteArray("1\r\n"), false, "FR",
                  "Quitter", 1, pm::kSkinOfficeXP, 0},
        StartCase{"A_uk_lf_gradient", FrameLine::A, QByteArray("UK\n"), QByteArray("4\n"), false, "UK", "Exit", 3,
                  pm::kSkinGradient, 3},
        StartCase{"B_lower_case", FrameLine::B, QByteArray("fr\r\n"), QByteArray("3\r\n"), false, "fr", "Beend", -1,
                  pm::kSkinButton, 2},
        StartCase{"A_trailing_blank", FrameLine::A, QByteArray("NL \r\n"), QByteArray("2\r\n"), false, "NL ", "Beend",
                  -1, pm::kSkinStandard, 1},
        StartCase{"B_empty_lang_file", FrameLine::B, QByteArray(), QByteArray("5\r\n"), false, "DE", "Beenden", 0,
                  pm::kSkinStandard, -1},
        StartCase{"A_empty_skin_file", FrameLine::A, QByteArray("NL\r\n"), QByteArray(), false, "NL", "Beëindigen",
                  2, pm::kSkinStandard, 1},
        StartCase{"B_win_txt", FrameLine::B, QByteArray("UK\r\n"), QByteArray("3\r\n"), true, "UK", "Exit", 3,
                  pm::kSkinButton, 2},
        StartCase{"A_win_txt", FrameLine::A, std::nullopt, std::nullopt, true, "DE", "Beenden", 0, pm::kSkinStandard,
                  1}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST_F(ToolFrameTest, ChoosingALanguageRewritesLangLngSwitchesCaptionsAndRebinds)
{
    // Lower case matches no language, so the window starts with the design caption and no tick,
    // and the switch has something to change.
    put(QStringLiteral("Lang.lng"), "fr\r\n");
    for (FrameLine line : {FrameLine::B, FrameLine::A}) {
        FrameTool tool(line);
        tool.Form_Load();
        tool.lang.items[3]->trigger();
        EXPECT_EQ(bytesOf(QStringLiteral("Lang.lng")), QByteArray("UK\r\n"));
        EXPECT_EQ(tool.langCode(), QStringLiteral("UK"));
        EXPECT_EQ(ticked(tool.lang.items), 3);
        EXPECT_EQ(tool.M1Exit->text(), QStringLiteral("Exit"));
        EXPECT_EQ(pm::PictureOf(QStringLiteral("Exit")), 0);
        // The old caption must lose its picture; binding the new one is not enough.
        EXPECT_EQ(pm::PictureOf(QStringLiteral("Beend")), -1);
        tool.lang.items[0]->trigger();
        EXPECT_EQ(ticked(tool.lang.items), 0);
        EXPECT_EQ(bytesOf(QStringLiteral("Lang.lng")), QByteArray("DE\r\n"));
        menukit::modMain::UnhookMenus();
        // Puts the starting file back for the second line's window, which would otherwise begin
        // with the DE just written.
        put(QStringLiteral("Lang.lng"), "fr\r\n");
    }
}

TEST_F(ToolFrameTest, LineBRebindsOnActivationLineADoesNot)
{
    for (FrameLine line : {FrameLine::B, FrameLine::A}) {
        FrameTool tool(line);
        tool.Form_Load();
        tool.show();
        QApplication::setActiveWindow(&tool);
        // Emptied by hand, so a picture found at the end can only come from binding again on
        // activation.
        pm::ClearMenuPictures();
        // A second window has to take the activation first, as activating the window that is
        // already active changes nothing.
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        other.close();
        QApplication::setActiveWindow(&tool);
        QApplication::processEvents();
        // 0 is the exit picture's place in the list, -1 means none is bound to that caption.
        EXPECT_EQ(pm::PictureOf(QStringLiteral("Beenden")), line == FrameLine::B ? 0 : -1);
        menukit::modMain::UnhookMenus();
    }
}

TEST_F(ToolFrameTest, ACloseRequestHidesUnhooksAndEndsAtTheExitTimersTick)
{
    for (FrameLine line : {FrameLine::B, FrameLine::A}) {
        // Both lines run in one test, so the flag and the ending state from the first round have
        // to be cleared for the second.
        ended = false;
        platform::resetEnding();
        FrameTool tool(line);
        tool.Form_Load();
        tool.show();
        EXPECT_TRUE(menukit::modMain::IsHooked());
        // close() returns false because the window refuses the close event; it hides itself and
        // leaves the ending to the timer.
        EXPECT_FALSE(tool.close());
        EXPECT_FALSE(tool.isVisible());
        EXPECT_FALSE(menukit::modMain::IsHooked());
        // The exit timer has a different name in each line.
        auto* timer = tool.control<platform::VbTimer>(line == FrameLine::B ? QStringLiteral("Timer1")
                                                                             : QStringLiteral("tmrExit"));
        EXPECT_TRUE(timer->enabled());
        // Checked before the tick, to show that the close request alone does not end the program.
        EXPECT_FALSE(ended);
        timer->Timer();
        EXPECT_TRUE(ended);
    }
}

TEST_F(ToolFrameTest, TheClientAreaBelowTheMenuBarHasTheProfiledSize)
{
    FrameTool tool(FrameLine::B);
    tool.Form_Load();
    tool.adjustSize();
    // 3615 / 15 = 241 and 1695 / 15 = 113.
    EXPECT_EQ(tool.centralWidget()->size(), QSize(241, 113));
    // The menu bar comes on top of the profiled height and takes nothing away from it.
    EXPECT_EQ(tool.height(), tool.menuBar()->height() + 113);
    menukit::modMain::UnhookMenus();
}

TEST(MenuArt, EveryPictureIsSixteenSquareOnTheTransparentGreyAndDrawn)
{
    // Relies on Calculate being the last enumerator and on values without gaps; a picture added
    // after it would not be tested.
    for (int i = 0; i <= static_cast<int>(toolframe::MenuArt::Calculate); ++i) {
        const QImage img = toolframe::menuPicture(static_cast<toolframe::MenuArt>(i));
        ASSERT_EQ(img.size(), QSize(16, 16));
        // One grey corner of the two is enough, since a drawing may reach into the other.
        EXPECT_EQ(img.pixelColor(0, 15).rgb() == QColor(192, 192, 192).rgb() ||
                      img.pixelColor(15, 0).rgb() == QColor(192, 192, 192).rgb(),
                  true)
            << i;
        int drawn = 0;
        // Each comparison adds 1 for a pixel that is not the background grey; more than 20 of the
        // 256 must differ, so a blank or nearly blank picture fails.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                drawn += img.pixelColor(x, y).rgb() != QColor(192, 192, 192).rgb();
        EXPECT_GT(drawn, 20) << i;
    }
}

TEST(SchematicPainter, PartsSitInTheMiddleOfTheirWiresWithLeadsToBothEnds)
{
    QImage img = toolframe::SchematicPainter::canvas(60, 60);
    {
        // The painter lives in a block of its own, so it has finished with the image before the
        // pixels are read.
        QPainter p(&img);
        toolframe::SchematicPainter s(p);
        s.resistor(0, 10, 60, 10);          // box from x 18 to 42, 10 high
        s.capacitor(30, 20, 30, 60);        // plates at y 37 and 43, 16 wide
    }
    const auto black = [&](int x, int y) { return img.pixelColor(x, y) == QColor(Qt::black); };
    // The resistor's middle is x 30 and its box reaches 12 to either side, so x 2 and x 58 lie on
    // the leads.
    EXPECT_TRUE(black(2, 10));
    EXPECT_TRUE(black(58, 10));
    EXPECT_TRUE(black(18, 6));
    EXPECT_TRUE(black(42, 14));
    EXPECT_FALSE(black(30, 10));   // the box is open inside
    // The wire runs from y 20 to 60 with its middle at 40 and the plates 3 away, so y 25 is on the
    // upper lead.
    EXPECT_TRUE(black(30, 25));
    // The plates reach from x 22 to 38; x 23 and x 37 test them near opposite ends, clear of the
    // lead at x 30.
    EXPECT_TRUE(black(23, 37));
    EXPECT_TRUE(black(37, 43));
    EXPECT_FALSE(black(30, 40));   // the gap between the plates
}

} // namespace

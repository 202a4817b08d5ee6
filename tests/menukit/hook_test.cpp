/*
 * Drives the menu kit through real popups: a test window is loaded with a skin, its menus are
 * opened, and the shared kit state, the item sizes and the painted pixels are checked. Opening a
 * popup sends a message to the window; while the kit is hooked, its procedure prepares the menu's
 * items and then passes the message on, which raises Click. The kit state belongs to the whole
 * process, so a test that loops over cases calls reset() before each window. Hooking and unhooking
 * have to leave the window with its own procedure again.
 */
#include "kitfixture.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QFontMetrics>
#include <cmath>

using namespace kittest;
using namespace menukit;
namespace pm = menukit::modPicMenu;

namespace {

using ProcPointer = intptr_t (*)(Hwnd, unsigned, uintptr_t, intptr_t);

// True only if the std::function holds a plain pointer of exactly this signature and it equals fn.
// For an empty function or a lambda, target() returns null and the result is false.
bool isProc(const WndProc& proc, ProcPointer fn)
{
    const ProcPointer* target = proc.target<ProcPointer>();
    return target && *target == fn;
}

// The first gradient column beside a picture: one step from the highlight towards the menu
// colour over the span w - h.
QColor firstGradientStep(const QRect& item)
{
    const double f = 1.0 / (item.width() - item.height());
    // Rounds halves to even, like the gradient painter. For an item 120 wide and 20 high, f is
    // 1/100 and the colour (2, 2, 129).
    auto ch = [&](int a, int b) { return int(std::nearbyint(a * (1 - f) + b * f)); };
    return QColor(ch(0, 192), ch(0, 192), ch(128, 192));
}

// Searches the shared list of menus prepared since the last cache reset.
bool isPrepared(Hmenu menu)
{
    return std::find(menukit::kitState().PreparedMenus.begin(), menukit::kitState().PreparedMenus.end(), menu) != menukit::kitState().PreparedMenus.end();
}

// popup() returns at once, so the events are processed here to get the menu shown and painted. The
// active item is set on the open menu and needs a second round for its repaint.
void open(QMenu* menu, QAction* active = nullptr)
{
    menu->popup(QPoint(20, 40));
    QApplication::processEvents();
    if (active) {
        menu->setActiveAction(active);
        QApplication::processEvents();
    }
}

// Converts to the format of the plain test canvases, so pixels compare without an alpha channel.
QImage grabbed(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Writes the picture in its own size and enlarged four times, for looking at. The result of saving
// is not checked, so a failed write does not fail a test.
void save(const QImage& img, const QString& name)
{
    img.save(testsupport::outputDir() + QLatin1Char('/') + name + QStringLiteral(".png"));
    img.scaled(img.size() * 4).save(testsupport::outputDir() + QLatin1Char('/') + name + QStringLiteral("-x4.png"));
}

using HookTest = KitTest;

} // namespace

TEST_F(HookTest, OpeningAPopupPreparesItBeforeItsClickRuns)
{
    TestWindow tw;
    tw.load(pm::kSkinStandard);
    int clicks = 0;
    int itemsAtClick = -1;
    bool preparedAtClick = false;
    // Records the kit state at the moment Click runs; looking at it after open() could not tell
    // whether the preparation came before or after the handler.
    QObject::connect(tw.file, &VbMenu::Click, [&] {
        ++clicks;
        itemsAtClick = menukit::kitState().ItemCount;
        preparedAtClick = isPrepared(tw.file->handle());
    });
    open(tw.file);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(preparedAtClick);
    EXPECT_EQ(itemsAtClick, 6);
    tw.file->hide();

    open(tw.file);                       // prepared once until the cache is reset
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(menukit::kitState().ItemCount, 6);
    tw.file->hide();

    // The file menu accounts for six entries, the separator among them. The submenu's single item
    // is added on its own opening and makes seven.
    open(tw.exportMenu);                 // a submenu is prepared when it opens
    EXPECT_TRUE(isPrepared(tw.exportMenu->handle()));
    EXPECT_EQ(menukit::kitState().ItemCount, 7);
    tw.exportMenu->hide();
}

TEST_F(HookTest, ThePopupTakesTheKitsSizes)
{
    TestWindow tw;
    tw.load(pm::kSkinOfficeXP);
    open(tw.file);
    const QFontMetrics fm(pm::MenuFont());
    int widest = 0;
    for (const char* caption : {"Öffnen", "Speichern", "Drucken", "Export", "Beenden"})
        widest = qMax(widest, fm.horizontalAdvance(QString::fromUtf8(caption)));
    // The kit's width and the arrow column of 12 pixels the system adds to every item.
    const int width = widest + 1 + fm.horizontalAdvance(QStringLiteral("Strg+O")) + 1 + 38 + 12;
    const int lineHeight = fm.height() + 2;
    EXPECT_EQ(tw.file->actionGeometry(tw.open).size(), QSize(width, lineHeight + 6));
    // A separator has the full width but a fixed height of 8, whatever the font.
    EXPECT_EQ(tw.file->actionGeometry(tw.separator).size(), QSize(width, 8));
    EXPECT_EQ(tw.file->actionGeometry(tw.exit).size(), QSize(width, lineHeight + 6));
    tw.file->hide();

    open(tw.help);                       // no shortcut texts: widest caption + 30
    EXPECT_EQ(tw.help->actionGeometry(tw.about).width(), fm.horizontalAdvance(QStringLiteral("Über")) + 1 + 30 + 12);
    tw.help->hide();
}

TEST_F(HookTest, RenderedPopupsShowEachSkin)
{
    struct Case {
        int skin;
        const char* name;
        QColor selectedBack;   // (40, 2) inside the selected item
        QColor normalBack;     // (40, 2) inside "Beenden"
    };
    // An invalid selectedBack marks the gradient skin, which has no single background colour and
    // takes the other branch below.
    const Case cases[] = {
        {pm::kSkinOfficeXP, "officexp", QColor(175, 192, 205), QColor(255, 255, 255)},
        {pm::kSkinStandard, "standard", QColor(0, 0, 128), QColor(192, 192, 192)},
        {pm::kSkinButton, "button", QColor(192, 192, 192), QColor(192, 192, 192)},
        {pm::kSkinGradient, "gradient", QColor(), QColor(192, 192, 192)},
    };
    for (const Case& c : cases) {
        // The window of the previous turn is destroyed by now, so the kit state is cleared with no
        // window still using it.
        reset();
        TestWindow tw;
        tw.load(c.skin);
        tw.window.show();
        open(tw.file, tw.open);
        const QImage img = grabbed(tw.file);
        save(img, QStringLiteral("menukit-%1").arg(QLatin1String(c.name)));
        const QRect sel = tw.file->actionGeometry(tw.open);
        const QRect ex = tw.file->actionGeometry(tw.exit);
        if (c.selectedBack.isValid()) {
            EXPECT_EQ(px(img, sel.left() + 40, sel.top() + 2), c.selectedBack) << c.name;
        } else {
            // Gradient: the highlight at the picture column's right, the menu colour at the end.
            EXPECT_EQ(px(img, sel.left() + sel.height(), sel.top() + 2), firstGradientStep(sel)) << c.name;
            EXPECT_EQ(px(img, sel.right(), sel.top() + 2), QColor(192, 192, 192)) << c.name;
        }
        EXPECT_EQ(px(img, ex.left() + 40, ex.top() + 2), c.normalBack) << c.name;
        // The exit item's picture, frame colour magenta, with its transparent corner.
        const QRect exitItem = tw.file->actionGeometry(tw.exit);
        // Counts the frame in the first 24 columns of the item. A complete one has 4 * 12 - 4 = 44
        // pixels, as the corners are shared; a clipped, shifted or scaled picture would miss that
        // number.
        int magenta = 0;
        for (int y = exitItem.top(); y <= exitItem.bottom(); ++y)
            for (int x = exitItem.left(); x < exitItem.left() + 24; ++x)
                magenta += px(img, x, y) == QColor(Qt::magenta);
        EXPECT_EQ(magenta, 44) << c.name;   // a 12 x 12 frame of 1 pixel
        // The submenu arrow beside "Export", in the normal text colour.
        const QRect exp = tw.file->actionGeometry(tw.exportMenu->menuAction());
        EXPECT_EQ(px(img, exp.right() - 8, exp.center().y()), QColor(Qt::black)) << c.name;
        tw.file->hide();
    }
}

TEST_F(HookTest, TheMenuBarStaysWithTheSystem)
{
    TestWindow tw;
    tw.load(pm::kSkinStandard);
    tw.window.show();
    QApplication::processEvents();
    const QImage bar = grabbed(tw.window.menuBar());
    save(bar, QStringLiteral("menukit-menubar"));
    // Counts dark pixels in the first 60 columns, which proves that titles are there without tying
    // the test to a font.
    int dark = 0;
    for (int y = 0; y < bar.height(); ++y)
        for (int x = 0; x < qMin(60, bar.width()); ++x)
            dark += qGray(bar.pixel(x, y)) < 80;
    EXPECT_GT(dark, 10);   // the titles are drawn
    EXPECT_EQ(tw.window.menuBar()->style(), QApplication::style());
}

TEST_F(HookTest, ACaptionChangeReachesThePaintedMenu)
{
    TestWindow tw;
    tw.load(pm::kSkinStandard);
    tw.window.show();
    open(tw.file);
    tw.file->hide();
    // The language switch: new captions, then the window binds its pictures again.
    tw.open->setText(QStringLiteral("&Open\tCtrl+O"));
    tw.exit->setText(QStringLiteral("Exit"));
    // The popup was prepared before, so without this reset the next opening would skip it and show
    // the old captions.
    tw.resetMenu();
    open(tw.file);
    // The item data holds the number of the item's entry in the kit's table. The ASSERT stops the
    // test before a missing entry is read.
    const menukit::MenuItemEntry* entry = pm::Entry(int(menuItemData(tw.exit)));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Caption, QStringLiteral("Exit"));
    EXPECT_EQ(pm::Entry(int(menuItemData(tw.open)))->Shortcut, QStringLiteral("Ctrl+O"));
    // Unchanged items keep their entries.
    EXPECT_EQ(menuItemData(tw.save), quintptr(2));
    // The new caption carries its picture.
    const QImage img = grabbed(tw.file);
    const QRect exitItem = tw.file->actionGeometry(tw.exit);
    EXPECT_EQ(px(img, exitItem.left() + 4, exitItem.top() + 4), QColor(Qt::magenta));
    tw.file->hide();
}

TEST_F(HookTest, AClickHandlerMayRebindWhileThePopupOpens)
{
    TestWindow tw;
    tw.load(pm::kSkinGradient);
    tw.window.show();
    // Runs in the middle of the opening, after the preparation. The reset empties the list of
    // prepared menus, but the popup about to be painted still needs its entries, so the selected
    // item must show its gradient.
    QObject::connect(tw.file, &VbMenu::Click, [&] {
        tw.print->setEnabled(true);
        tw.resetMenu();
    });
    open(tw.file, tw.print);
    EXPECT_TRUE(tw.print->isEnabled());
    EXPECT_TRUE(menukit::kitState().PreparedMenus.empty());   // the handler's reset came after the preparation
    const QImage img = grabbed(tw.file);
    const QRect item = tw.file->actionGeometry(tw.print);
    EXPECT_EQ(px(img, item.left() + item.height(), item.top() + 2), firstGradientStep(item));
    tw.file->hide();
}

TEST_F(HookTest, HookingTwiceAndUnhookingTwiceAreHarmless)
{
    TestWindow tw;
    tw.load(pm::kSkinStandard);
    // load() has hooked already. A second hook must not store the kit's own procedure as the old
    // one, or messages would be passed on to the kit itself without end.
    modMain::HookMenus();
    EXPECT_TRUE(isProc(menukit::kitState().OldWindowProc, VbWindowProc));
    int clicks = 0;
    QObject::connect(tw.file, &VbMenu::Click, [&] { ++clicks; });
    open(tw.file);
    EXPECT_EQ(clicks, 1);
    tw.file->hide();

    modMain::UnhookMenus();
    EXPECT_TRUE(isProc(GetWindowProc(&tw.window), VbWindowProc));
    // Unhooking frees the drawing surface but keeps the WorkDC object, so the pointer stays
    // usable.
    EXPECT_EQ(menukit::kitState().WorkDC->Width(), 0);
    EXPECT_EQ(menukit::kitState().WorkDC->hdc(), nullptr);
    EXPECT_EQ(tw.file->style(), QApplication::style());
    modMain::UnhookMenus();
    EXPECT_TRUE(isProc(GetWindowProc(&tw.window), VbWindowProc));
    EXPECT_FALSE(modMain::IsHooked());

    pm::ResetMenuCache();
    // The count is taken after the reset, so it holds whatever the reset leaves behind; an
    // unhooked opening must not add to it.
    const int stored = menukit::kitState().ItemCount;
    open(tw.file);                     // the window's own procedure: Click, no preparation
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(menukit::kitState().ItemCount, stored);
    tw.file->hide();
}

TEST_F(HookTest, WithWinTxtTheKitIsInitialisedButMenusStayPlain)
{
    TestWindow tw;
    tw.load(pm::kSkinOfficeXP, /*hook=*/false);
    ASSERT_NE(menukit::kitState().WorkDC, nullptr);
    int clicks = 0;
    QObject::connect(tw.file, &VbMenu::Click, [&] { ++clicks; });
    open(tw.file);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(menukit::kitState().ItemCount, 0);
    EXPECT_EQ(tw.file->style(), QApplication::style());
    tw.file->hide();
    // Nothing was hooked, yet the call still frees the surface and must leave the window's own
    // procedure in place.
    modMain::UnhookMenus();
    EXPECT_EQ(menukit::kitState().WorkDC->Width(), 0);
    EXPECT_TRUE(isProc(GetWindowProc(&tw.window), VbWindowProc));
}

TEST_F(HookTest, TheSystemMenuIsNotPrepared)
{
    TestWindow tw;
    tw.load(pm::kSkinStandard);
    int clicks = 0;
    QObject::connect(tw.file, &VbMenu::Click, [&] { ++clicks; });
    // The high word of the last argument is 1, which marks the window's system menu. Neither the
    // preparation nor Click may follow, although the handle is that of the file menu.
    SendMessage(&tw.window, WM_INITMENUPOPUP, tw.file->handle(), 0x10000);
    EXPECT_EQ(menukit::kitState().ItemCount, 0);
    EXPECT_TRUE(menukit::kitState().PreparedMenus.empty());
    EXPECT_EQ(clicks, 0);
    // Other messages pass through to the window's own procedure.
    EXPECT_EQ(SendMessage(&tw.window, 0x0F, 0, 0), 0);
}

TEST_F(HookTest, OnlyTheTextWindows95MakesItWindows95)
{
    const QString key = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion");
    struct Case {
        QVariant value;       // invalid: no value
        const char* facts;    // OS facts, or nullptr for the default
        bool win95;
    };
    // The registry text must match exactly, including case, and ends at an embedded null
    // character; the number 95 is not text. Without a value the OS facts decide: 4.0 is Windows
    // 95, 4.10 is Windows 98, and a leading 2 stands for the NT line.
    const Case cases[] = {
        {QStringLiteral("Windows 95"), nullptr, true},
        {QStringLiteral("Windows 98"), nullptr, false},
        {QStringLiteral("windows 95"), nullptr, false},
        {QString(QStringLiteral("Windows 95")) + QChar(0) + QStringLiteral("x"), nullptr, true},
        {95, nullptr, false},
        {QVariant(), nullptr, false},
        {QVariant(), "1.4.0.950", true},
        {QVariant(), "1.4.10.1998", false},
        {QVariant(), "2.5.1.2600", false},
    };
    for (const Case& c : cases) {
        reset();
        if (c.facts)
            setOsFacts(OsFacts::fromText(QString::fromLatin1(c.facts)));
        // An invalid variant leaves the value unwritten, which differs from writing an empty one:
        // it sends the detection to the OS facts.
        if (c.value.isValid())
            setRegistryValue(HKEY_LOCAL_MACHINE, key, QStringLiteral("Version"), c.value);
        modMain::DetectWin95();
        EXPECT_EQ(menukit::kitState().IsWin95, c.win95) << c.value.toString().toStdString() << " " << (c.facts ? c.facts : "");
    }
}

TEST_F(HookTest, OnWindows95TheHookLeavesTheMenusToTheSystem)
{
    // Has to come before load(), which runs the detection and picks the behaviour from it.
    setOsFacts(OsFacts::fromText(QStringLiteral("1.4.0.950")));
    TestWindow tw;
    tw.load(pm::kSkinStandard);
    ASSERT_TRUE(menukit::kitState().IsWin95);
    EXPECT_EQ(menukit::kitState().WorkDC, nullptr);         // not initialised
    int clicks = 0;
    QObject::connect(tw.file, &VbMenu::Click, [&] { ++clicks; });
    open(tw.file);
    EXPECT_EQ(clicks, 0);                   // the opening is swallowed
    EXPECT_EQ(menukit::kitState().ItemCount, 0);
    EXPECT_EQ(tw.file->style(), QApplication::style());
    // The system lays the menu out itself, so the item has a size although the kit never measured
    // it.
    EXPECT_GT(tw.file->actionGeometry(tw.open).width(), 0);
    tw.file->hide();
    // WorkDC is null here, so unhooking must cope with a kit that was never initialised.
    modMain::UnhookMenus();
    EXPECT_FALSE(modMain::IsHooked());
}

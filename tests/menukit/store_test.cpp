/*
 * Checks how the kit stores a popup's items and measures them, without painting anything. Most
 * tests build a VbMenu, pass its handle to PrepareMenu, then compare the numbered entries, the
 * item data and the measured sizes with values worked out from the menu font. Entries live in the
 * global kit state, so numbering depends on what was prepared earlier in the same test, and a
 * popup that changed needs ResetMenuCache before it is prepared again. The last test covers the
 * table that binds captions to picture numbers.
 */
#include "kitfixture.h"

#include <QFontMetrics>

using namespace kittest;
using namespace menukit;
namespace pm = menukit::modPicMenu;

namespace {

// The kit initialised at 15 twips per pixel, no window needed for preparing and measuring.
class StoreTest : public KitTest {
protected:
    void SetUp() override
    {
        // The base class resets the kit state, so it runs before the twips are set and the kit is
        // initialised.
        KitTest::SetUp();
        menukit::kitState().TwipsPerPixelX = menukit::kitState().TwipsPerPixelY = 15;
        pm::InitMenuKit();
    }
    // Expected widths are computed from the kit's own font, so the tests do not depend on which
    // font the machine supplies.
    static int textWidth(const QString& s) { return QFontMetrics(pm::MenuFont()).horizontalAdvance(stripMnemonics(s)); }
    static int lineHeight() { return QFontMetrics(pm::MenuFont()).height() + 2; }
    // Fills in only the control type and the item ID, so the kit has to find the entry through the
    // ID and not through item data.
    static QSize measure(QAction* a)
    {
        MEASUREITEMSTRUCT m;
        m.CtlType = ODT_MENU;
        m.itemID = menuItemID(a);
        pm::MeasureMenuItem(m);
        return QSize(int(m.itemWidth), int(m.itemHeight));
    }
};

} // namespace

TEST_F(StoreTest, APopupWithASeparatorMeasuresTheWidestCaption)
{
    VbMenu menu(QStringLiteral("Datei"));
    QAction* a = menu.addAction(QStringLiteral("&Neu"));
    QAction* sep = menu.addSeparator();
    QAction* b = menu.addAction(QStringLiteral("Bauteilliste anzeigen"));
    pm::PrepareMenu(menu.handle());

    ASSERT_EQ(menukit::kitState().ItemCount, 3);
    // Entries count from 1 while positions count from 0, so entry 3 holds position 2.
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(pm::Entry(n)->Menu, menu.handle());
        EXPECT_EQ(pm::Entry(n)->Position, n - 1);
    }
    EXPECT_EQ(menukit::kitState().LineHeight, lineHeight());
    // The widest caption plus 1, then a fixed 30 for a popup without shortcuts. The separator
    // reports this width too, but has its own height of 8.
    const int width = textWidth(QStringLiteral("Bauteilliste anzeigen")) + 1 + 30;
    EXPECT_EQ(measure(a), QSize(width, menukit::kitState().LineHeight + 6));
    EXPECT_EQ(measure(sep), QSize(width, 8));
    EXPECT_EQ(measure(b), QSize(width, menukit::kitState().LineHeight + 6));
    // Every item became owner-drawn with its entry number as item data.
    EXPECT_TRUE(menuItemType(a) & MFT_OWNERDRAW);
    EXPECT_EQ(menuItemType(sep), MFT_SEPARATOR | MFT_OWNERDRAW);
    EXPECT_EQ(menuItemData(b), quintptr(3));
}

TEST_F(StoreTest, ShortcutTextsAddAColumnToEveryItemOfThePopup)
{
    VbMenu menu(QStringLiteral("Datei"));
    QAction* a = menu.addAction(QStringLiteral("&Öffnen\tStrg+O"));
    QAction* b = menu.addAction(QStringLiteral("Speichern unter"));
    QAction* c = menu.addAction(QStringLiteral("Drucken\tStrg+Umschalt+P\tx"));
    pm::PrepareMenu(menu.handle());

    EXPECT_EQ(pm::Entry(1)->Caption, QStringLiteral("&Öffnen"));
    EXPECT_EQ(pm::Entry(1)->Shortcut, QStringLiteral("Strg+O"));
    EXPECT_EQ(pm::Entry(2)->Shortcut, QString());
    EXPECT_EQ(pm::Entry(3)->Caption, QStringLiteral("Drucken"));
    // Only the first tab splits the text; the second stays inside the shortcut.
    EXPECT_EQ(pm::Entry(3)->Shortcut, QStringLiteral("Strg+Umschalt+P\tx"));
    // The widest caption and the widest shortcut come from different items, so each column takes
    // its own maximum. The fixed part is 38 here, 8 more than in a popup without shortcuts.
    const int captions = textWidth(QStringLiteral("Speichern unter")) + 1;
    const int shortcuts = textWidth(QStringLiteral("Strg+Umschalt+P\tx")) + 1;
    for (QAction* item : {a, b, c})
        EXPECT_EQ(measure(item).width(), captions + shortcuts + 38);
}

TEST_F(StoreTest, MnemonicIsTheCharacterAfterTheFirstAmpersand)
{
    struct Case {
        const char* caption;
        const char* mnemonic;
    };
    // A trailing ampersand has nothing after it and gives no mnemonic. In "a&b&c" the first one
    // wins and the letter is stored in upper case. A doubled ampersand gets no special treatment:
    // "&&x" yields "&".
    const Case cases[] = {{"&datei", "D"}, {"Datei&", ""}, {"a&b&c", "B"}, {"ohne", ""}, {"&&x", "&"}};
    VbMenu menu(QStringLiteral("M"));
    for (const Case& c : cases)
        menu.addAction(QString::fromUtf8(c.caption));
    pm::PrepareMenu(menu.handle());
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(pm::Entry(i + 1)->Mnemonic, QString::fromUtf8(cases[i].mnemonic)) << cases[i].caption;
}

TEST_F(StoreTest, ALongTextKeepsWhatFitsTheBuffer)
{
    VbMenu menu(QStringLiteral("M"));
    menu.addAction(QString(140, QLatin1Char('x')));
    pm::PrepareMenu(menu.handle());
    EXPECT_EQ(pm::Entry(1)->Caption, QString(127, QLatin1Char('x')));
}

TEST_F(StoreTest, APopupIsPreparedOnceUntilTheCacheIsReset)
{
    VbMenu menu(QStringLiteral("M"));
    QAction* a = menu.addAction(QStringLiteral("Kurz"));
    QAction* b = menu.addAction(QStringLiteral("Etwas länger"));
    pm::PrepareMenu(menu.handle());
    pm::PrepareMenu(menu.handle());
    EXPECT_EQ(menukit::kitState().ItemCount, 2);
    EXPECT_EQ(menukit::kitState().PreparedMenus.size(), 1u);

    // A new, wider item; after the reset the popup is stored again. The old items keep
    // their item data, and measuring finds their first entries, which hold the new widths.
    QAction* c = menu.addAction(QStringLiteral("Ein noch viel längerer Eintrag"));
    pm::ResetMenuCache();
    EXPECT_TRUE(menukit::kitState().PreparedMenus.empty());
    pm::PrepareMenu(menu.handle());
    // The reset forgets which popups were prepared but keeps the entries, so the three items are
    // appended to the two old ones: 2 + 3 = 5. The new item therefore gets number 5.
    ASSERT_EQ(menukit::kitState().ItemCount, 5);
    EXPECT_EQ(menuItemData(a), quintptr(1));
    EXPECT_EQ(menuItemData(b), quintptr(2));
    EXPECT_EQ(menuItemData(c), quintptr(5));
    EXPECT_EQ(pm::FindItemByID(menuItemID(a)), 1);
    const int width = textWidth(c->text()) + 1 + 30;
    for (QAction* item : {a, b, c})
        EXPECT_EQ(measure(item).width(), width);
    // Entry 1 is from the first preparation and entry 4 from the second; equal widths show that
    // the older entries were updated as well.
    EXPECT_EQ(pm::Entry(1)->CaptionWidth, pm::Entry(4)->CaptionWidth);
}

TEST_F(StoreTest, ACaptionSetByCodeIsStoredAnewAtTheNextPreparation)
{
    VbMenu menu(QStringLiteral("M"));
    QAction* a = menu.addAction(QStringLiteral("Sprache"));
    pm::PrepareMenu(menu.handle());
    ASSERT_TRUE(menuItemType(a) & MFT_OWNERDRAW);
    a->setChecked(false);
    a->setEnabled(false);
    EXPECT_TRUE(menuItemType(a) & MFT_OWNERDRAW);   // state changes keep the flag
    // Changing the text drops the owner-draw flag, and the item then receives a new number, 2, at
    // the next preparation. Items that kept the flag in the previous test kept their old numbers.
    a->setText(QStringLiteral("Language"));
    EXPECT_FALSE(menuItemType(a) & MFT_OWNERDRAW);
    pm::ResetMenuCache();
    pm::PrepareMenu(menu.handle());
    EXPECT_EQ(menuItemData(a), quintptr(2));
    EXPECT_EQ(pm::Entry(2)->Caption, QStringLiteral("Language"));
}

TEST_F(StoreTest, AnItemMissingFromTheStoreMeasuresEmptyAndChangesNothing)
{
    VbMenu menu(QStringLiteral("M"));
    menu.addAction(QStringLiteral("Eins"));
    pm::PrepareMenu(menu.handle());
    MEASUREITEMSTRUCT m;
    m.CtlType = ODT_MENU;
    m.itemID = 999999;
    EXPECT_EQ(pm::MeasureMenuItem(m), 0);
    // With no entry the caption adds nothing and only the fixed 30 remains, while the height is
    // that of an ordinary item.
    EXPECT_EQ(m.itemWidth, 30u);
    EXPECT_EQ(m.itemHeight, quint32(menukit::kitState().LineHeight + 6));
    EXPECT_EQ(menukit::kitState().ItemCount, 1);

    // Not a menu item: left to the default procedure, the structure unchanged.
    MEASUREITEMSTRUCT other;
    other.CtlType = 3;
    // A value preset here would reveal any write to the structure.
    other.itemWidth = 7;
    pm::MeasureMenuItem(other);
    EXPECT_EQ(other.itemWidth, 7u);
    EXPECT_EQ(other.itemHeight, 0u);
}

// Runs without the fixture, so it resets the kit itself; bindings need neither a font nor an
// initialised kit.
TEST(PictureBindings, CaptionsCompareWithoutLetterCase)
{
    menukit::ResetKitState();
    pm::SetMenuPicture(QStringLiteral("&Datei"), 3);
    pm::SetMenuPicture(QStringLiteral("&DATEI"), 5);     // replaces
    EXPECT_EQ(menukit::kitState().MenuPictures.size(), 1);
    EXPECT_EQ(pm::PictureOf(QStringLiteral("&datei")), 5);
    pm::SetMenuPicture(QStringLiteral("Nichts"), -1);    // no binding: nothing
    EXPECT_EQ(menukit::kitState().MenuPictures.size(), 1);
    // Binding -1 removes the entry whatever the letter case, and a lookup that finds nothing also
    // returns -1.
    pm::SetMenuPicture(QStringLiteral("&dAtEi"), -1);
    EXPECT_EQ(pm::PictureOf(QStringLiteral("&Datei")), -1);
    // The umlaut shows that case is ignored beyond the ASCII letters.
    pm::SetMenuPicture(QStringLiteral("Über"), 1);
    EXPECT_EQ(pm::PictureOf(QStringLiteral("ÜBER")), 1);
    pm::ClearMenuPictures();
    EXPECT_TRUE(menukit::kitState().MenuPictures.isEmpty());
}

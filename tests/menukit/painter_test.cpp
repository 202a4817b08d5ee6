#include "kitfixture.h"

#include <cmath>

using namespace kittest;
using namespace menukit;
namespace pm = menukit::modPicMenu;

namespace {

const QColor kMenu(192, 192, 192);
const QColor kNavy(0, 0, 128);
const QColor kShadow(128, 128, 128);
const QColor kWhite(255, 255, 255);
const QColor kXpColumn(219, 216, 209);
const QColor kXpFrame(4, 62, 108);
const QColor kXpFill(175, 192, 205);
const QColor kXpSeparator(197, 192, 205);

// One popup prepared by the kit and painted item by item onto an image through a device
// context, as the window procedure does for WM_DRAWITEM.
class PainterTest : public KitTest {
public:
    VbMenu menu{QStringLiteral("Datei")};
    clsImageList images;
    QAction* plain = nullptr;     // no picture, not checked
    QAction* picture = nullptr;   // picture 0
    QAction* checked = nullptr;   // checked, no picture
    QAction* checkedPicture = nullptr;
    QAction* radio = nullptr;
    QAction* separator = nullptr;

    void SetUp() override
    {
        KitTest::SetUp();
        menukit::kitState().TwipsPerPixelX = menukit::kitState().TwipsPerPixelY = 15;
        pm::InitMenuKit();
        plain = menu.addAction(QStringLiteral("Schlicht"));
        picture = menu.addAction(QStringLiteral("&Bild"));
        checked = menu.addAction(QStringLiteral("Haken"));
        checked->setCheckable(true);
        checked->setChecked(true);
        checkedPicture = menu.addAction(QStringLiteral("Haken mit Bild"));
        checkedPicture->setCheckable(true);
        checkedPicture->setChecked(true);
        radio = menu.addAction(QStringLiteral("Punkt"));
        separator = menu.addSeparator();
        images.Add(testPicture(Qt::blue, Qt::red), kMask);
        pm::SetImageList(&images);
        pm::SetMenuPicture(QStringLiteral("&bild"), 0);
        pm::SetMenuPicture(QStringLiteral("Haken mit Bild"), 0);
        pm::PrepareMenu(menu.handle());
        MENUITEMINFO type;
        type.fMask = MIIM_TYPE;
        type.fType = MFT_OWNERDRAW | MFT_RADIOCHECK;
        SetMenuItemInfo(menu.handle(), menuItemID(radio), false, type);
        radio->setCheckable(true);
        radio->setChecked(true);
    }

    // The item painted at (left, top) with size w x h on a magenta image.
    QImage paint(QAction* a, int w, int h, bool selected, int left = 0, int top = 0)
    {
        QImage img(left + w + 4, top + h + 4, QImage::Format_RGB32);
        img.fill(Qt::magenta);
        setMenuItemHilite(a, selected);
        Dc dc(&img);
        DRAWITEMSTRUCT d;
        d.CtlType = ODT_MENU;
        d.itemID = menuItemID(a);
        d.hwndItem = menu.handle();
        d.hDC = &dc;
        d.rcItem = {left, top, left + w, top + h};
        d.itemData = menuItemData(a);
        pm::PaintMenuItem(d);
        dc.end();
        return img;
    }

    // Pixels of exactly `colour` inside the caption area of an item.
    static int countColour(const QImage& img, const QRect& area, const QColor& colour)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += px(img, x, y) == colour;
        return n;
    }
};

} // namespace

TEST_F(PainterTest, NormalAndSelectedItemColoursPerSkin)
{
    struct Case {
        int skin;
        QColor normalBack;     // at (40, 2)
        QColor selectedBack;   // at (40, 2)
        QColor selectedLeft;   // at (3, 2): the highlight reaches x 0 without picture
        QColor selectedText;
    };
    const Case cases[] = {
        {pm::kSkinStandard, kMenu, kNavy, kNavy, kWhite},
        {pm::kSkinGradient, kMenu, QColor(), kNavy, kWhite},
        {pm::kSkinOfficeXP, kWhite, kXpFill, kXpFill, Qt::black},
        {pm::kSkinButton, kMenu, kMenu, kMenu, kWhite},
    };
    const int w = 120, h = 21;
    for (const Case& c : cases) {
        pm::SetSkin(c.skin);
        const QImage normal = paint(plain, w, h, false);
        const QImage selected = paint(plain, w, h, true);
        const QRect caption(h + 2, 1, w - h - 2, h - 1);
        EXPECT_EQ(px(normal, 40, 2), c.normalBack) << c.skin;
        if (c.selectedBack.isValid()) {
            EXPECT_EQ(px(selected, 40, 2), c.selectedBack) << c.skin;
        }
        EXPECT_EQ(px(selected, 3, 2), c.selectedLeft) << c.skin;
        EXPECT_GT(countColour(normal, caption, Qt::black), 10) << c.skin;
        EXPECT_GT(countColour(selected, caption, c.selectedText), 10) << c.skin;
        // Row 0 stays the menu colour (the item starts one pixel down), except in OfficeXP,
        // whose white ground and highlight frame cover it.
        if (c.skin != pm::kSkinOfficeXP) {
            EXPECT_EQ(px(selected, 40, 0), kMenu) << c.skin;
        }
        // The block copied is one pixel wider and higher than the item.
        EXPECT_NE(px(normal, w, h), QColor(Qt::magenta)) << c.skin;
        EXPECT_EQ(px(normal, w + 1, h + 1), QColor(Qt::magenta)) << c.skin;
    }
}

TEST_F(PainterTest, OfficeXPColumnAndHighlightFrame)
{
    pm::SetSkin(pm::kSkinOfficeXP);
    const int w = 120, h = 21;
    const QImage normal = paint(plain, w, h, false);
    EXPECT_EQ(px(normal, 0, 5), kXpColumn);
    EXPECT_EQ(px(normal, 24, 5), kXpColumn);
    EXPECT_EQ(px(normal, 25, 5), kWhite);
    const QImage selected = paint(plain, w, h, true);
    EXPECT_EQ(px(selected, 0, 0), kXpFrame);
    EXPECT_EQ(px(selected, w - 1, 0), kXpFrame);
    EXPECT_EQ(px(selected, 0, h - 1), kXpFrame);
    EXPECT_EQ(px(selected, w - 1, h - 1), kXpFrame);
    EXPECT_EQ(px(selected, 1, 1), kXpFill);          // the frame covers the column too
    EXPECT_EQ(px(selected, w - 2, h - 2), kXpFill);
}

TEST_F(PainterTest, ButtonHighlightIsARaisedEdgeTwoPixelsIn)
{
    pm::SetSkin(pm::kSkinButton);
    const int w = 120, h = 21;
    const QImage selected = paint(plain, w, h, true);
    EXPECT_EQ(px(selected, 1, 5), kMenu);
    EXPECT_EQ(px(selected, 2, 5), kWhite);           // left
    EXPECT_EQ(px(selected, 40, 1), kWhite);          // top
    EXPECT_EQ(px(selected, 40, h - 1), kShadow);     // bottom
    EXPECT_EQ(px(selected, w - 3, 5), kShadow);      // right
    EXPECT_EQ(px(selected, w - 2, 5), kMenu);
}

TEST_F(PainterTest, GradientRunsFromTheHighlightToTheMenuColour)
{
    pm::SetSkin(pm::kSkinGradient);
    const int w = 120, h = 21;
    const QImage selected = paint(picture, w, h, true);
    // A picture: the solid square and the gradient start at x = h.
    EXPECT_EQ(px(selected, w - 1, 2), kMenu);        // the last column is exactly the menu colour
    auto expected = [&](int x) {
        const double f = double(x - h + 1) / (w - h);
        auto ch = [&](int a, int b) { return int(std::nearbyint(a * (1 - f) + b * f)); };
        return QColor(ch(0, 192), ch(0, 192), ch(128, 192));
    };
    for (int x : {h, h + 1, 60, w - 2})
        EXPECT_EQ(px(selected, x, 2), expected(x)) << x;
    // Without picture or check the solid square fills the picture column.
    const QImage plainSelected = paint(plain, w, h, true);
    EXPECT_EQ(px(plainSelected, 0, 2), kNavy);
    EXPECT_EQ(px(plainSelected, h - 1, 2), kNavy);
}

TEST_F(PainterTest, PicturesLandWhereTheReferencePointSays)
{
    // Item height 21 at 15 twips per pixel: box (1, 1, 20, 21), reference point (11, 11).
    // The test picture's frame starts 2 pixels into the picture.
    struct Case {
        int skin;
        QAction* PainterTest::*item;
        bool selected;
        bool disabled;
        QPoint topLeft;
    };
    const Case cases[] = {
        {pm::kSkinStandard, &PainterTest::picture, false, false, {2, 2}},
        {pm::kSkinStandard, &PainterTest::picture, true, false, {2, 2}},
        {pm::kSkinGradient, &PainterTest::picture, true, false, {2, 2}},
        {pm::kSkinOfficeXP, &PainterTest::picture, false, false, {4, 3}},
        {pm::kSkinOfficeXP, &PainterTest::picture, true, false, {3, 2}},
        {pm::kSkinButton, &PainterTest::picture, false, false, {2, 2}},
        {pm::kSkinStandard, &PainterTest::picture, false, true, {4, 3}},
        {pm::kSkinOfficeXP, &PainterTest::picture, true, true, {4, 3}},
        {pm::kSkinStandard, &PainterTest::checkedPicture, false, false, {2, 2}},
        {pm::kSkinOfficeXP, &PainterTest::checkedPicture, false, false, {4, 2}},
        {pm::kSkinOfficeXP, &PainterTest::checkedPicture, true, false, {3, 2}},
    };
    for (const Case& c : cases) {
        pm::SetSkin(c.skin);
        QAction* a = this->*c.item;
        a->setEnabled(!c.disabled);
        const QImage img = paint(a, 120, 21, c.selected);
        a->setEnabled(true);
        const QPoint frame = c.topLeft + QPoint(2, 2);
        const QColor frameColour = c.disabled ? kShadow : QColor(Qt::blue);
        const QString where = QStringLiteral("skin %1 item %2 selected %3 disabled %4")
                                  .arg(c.skin).arg(a->text()).arg(c.selected).arg(c.disabled);
        EXPECT_EQ(px(img, frame.x(), frame.y()), frameColour) << where.toStdString();
        EXPECT_NE(px(img, frame.x() - 1, frame.y() - 1), frameColour) << where.toStdString();
        if (!c.disabled) {
            EXPECT_EQ(px(img, frame.x() + 2, frame.y() + 2), QColor(Qt::red)) << where.toStdString();
        }
    }
}

TEST_F(PainterTest, ThePicturesMaskColourLetsTheItemShow)
{
    pm::SetSkin(pm::kSkinOfficeXP);
    const QImage normal = paint(picture, 120, 21, false);   // picture at (4, 3)
    EXPECT_EQ(px(normal, 4, 3), kXpColumn);
    EXPECT_EQ(px(normal, 19, 18), kXpColumn);
    EXPECT_EQ(px(normal, 6, 5), QColor(Qt::blue));
    const QImage selected = paint(picture, 120, 21, true);  // picture at (3, 2)
    EXPECT_EQ(px(selected, 3, 2), kXpFill);
    EXPECT_EQ(px(selected, 5, 4), QColor(Qt::blue));
}

TEST_F(PainterTest, SelectedPictureGetsARaisedBoxInStandardAndGradientOnly)
{
    for (int skin : {pm::kSkinStandard, pm::kSkinGradient, pm::kSkinButton}) {
        pm::SetSkin(skin);
        const QImage img = paint(picture, 120, 21, true);
        const bool raised = skin != pm::kSkinButton;
        // Box (1, 1, 20, 21): white top-left, shadow bottom-right.
        EXPECT_EQ(px(img, 1, 1) == kWhite, raised) << skin;
        EXPECT_EQ(px(img, 19, 10) == kShadow, raised) << skin;
        // The highlight starts at x = h beside the picture.
        if (skin == pm::kSkinStandard) {
            EXPECT_EQ(px(img, 21, 2), kNavy);
            EXPECT_EQ(px(img, 20, 2), kMenu);
        }
    }
}

TEST_F(PainterTest, CheckedItemWithoutPictureGetsADottedSunkenBoxAndAMark)
{
    pm::SetSkin(pm::kSkinStandard);
    const int w = 120, h = 21;
    const QImage img = paint(checked, w, h, false);
    // Box (1, 1, 20, 21): sunken edge, dotted menu colour and highlight inside.
    EXPECT_EQ(px(img, 1, 1), kShadow);
    EXPECT_EQ(px(img, 1, 19), kShadow);
    EXPECT_EQ(px(img, 19, 20), kWhite);
    EXPECT_EQ(px(img, 2, 2), kWhite);    // 2 + 2 even: highlight
    EXPECT_EQ(px(img, 3, 2), kMenu);
    EXPECT_EQ(px(img, 17, 18), kMenu);
    // The check mark: seven columns of three black pixels centred in the box.
    const QRect box(2, 2, 17, 18);
    EXPECT_EQ(countColour(img, box, Qt::black), 21);
    EXPECT_EQ(px(img, 10, 11), QColor(Qt::black));   // the foot of the mark at the centre

    const QImage bullet = paint(radio, w, h, false);
    EXPECT_EQ(countColour(bullet, box, Qt::black), 32);   // a six-pixel disc

    // Selected (Standard): no dotted fill; the mark keeps the normal text colour; the
    // highlight starts beside the box.
    const QImage selected = paint(checked, w, h, true);
    EXPECT_EQ(px(selected, 3, 2), kMenu);
    EXPECT_EQ(px(selected, 2, 2), kMenu);
    EXPECT_EQ(countColour(selected, box, Qt::black), 21);
    EXPECT_EQ(px(selected, h, 2), kNavy);
}

TEST_F(PainterTest, DisabledItemIsEmbossedAndNeverHighlighted)
{
    pm::SetSkin(pm::kSkinStandard);
    plain->setEnabled(false);
    const int w = 120, h = 21;
    const QImage img = paint(plain, w, h, true);
    const QRect caption(h + 2, 1, w - h - 2, h);
    EXPECT_EQ(countColour(img, QRect(0, 0, w, h), kNavy), 0);
    EXPECT_GT(countColour(img, caption, kShadow), 10);
    EXPECT_GT(countColour(img, caption, kWhite), 5);
    EXPECT_EQ(countColour(img, caption, Qt::black), 0);
    // The highlight shade lies one pixel right and down of the shadow shade's last column.
    int rightmostShadow = -1, rightmostLight = -1;
    for (int y = caption.top(); y <= caption.bottom(); ++y)
        for (int x = caption.left(); x <= caption.right(); ++x) {
            if (px(img, x, y) == kShadow)
                rightmostShadow = qMax(rightmostShadow, x);
            if (px(img, x, y) == kWhite)
                rightmostLight = qMax(rightmostLight, x);
        }
    EXPECT_EQ(rightmostLight, rightmostShadow + 1);
}

TEST_F(PainterTest, SeparatorIsAnEtchedLineOrTheOfficeXPLine)
{
    const int w = 100, h = 8;
    pm::SetSkin(pm::kSkinStandard);
    const QImage etched = paint(separator, w, h, false);
    EXPECT_EQ(px(etched, 11, 3), kMenu);
    EXPECT_EQ(px(etched, 12, 3), kShadow);
    EXPECT_EQ(px(etched, w - 13, 3), kShadow);
    EXPECT_EQ(px(etched, w - 12, 3), kMenu);
    EXPECT_EQ(px(etched, 12, 4), kWhite);
    EXPECT_EQ(px(etched, 50, 2), kMenu);
    EXPECT_EQ(px(etched, 50, 5), kMenu);

    pm::SetSkin(pm::kSkinOfficeXP);
    const QImage xp = paint(separator, w, h, false);
    EXPECT_EQ(px(xp, 32, 3), kWhite);
    EXPECT_EQ(px(xp, 33, 3), kXpSeparator);
    EXPECT_EQ(px(xp, w - 1, 3), kXpSeparator);
    EXPECT_EQ(px(xp, 50, 4), kWhite);
    EXPECT_EQ(px(xp, 0, 0), kXpColumn);
    EXPECT_EQ(px(xp, 24, 7), kXpColumn);
}

TEST_F(PainterTest, TheItemIsCopiedToItsPlaceInOneBlock)
{
    pm::SetSkin(pm::kSkinStandard);
    const QImage img = paint(plain, 80, 21, true, 5, 30);
    EXPECT_EQ(px(img, 4, 35), QColor(Qt::magenta));
    EXPECT_EQ(px(img, 5, 30), kMenu);
    EXPECT_EQ(px(img, 8, 32), kNavy);
    EXPECT_EQ(px(img, 5 + 80, 30 + 21), kMenu);    // the extra column and row
    EXPECT_EQ(px(img, 5 + 81, 30 + 21), QColor(Qt::magenta));
}

TEST_F(PainterTest, AnItemNotInTheStoreIsPaintedWithoutCaption)
{
    pm::SetSkin(pm::kSkinStandard);
    QAction* stranger = menu.addAction(QStringLiteral("Fremd"));
    MENUITEMINFO info;
    info.fMask = MIIM_TYPE | MIIM_DATA;
    info.fType = MFT_OWNERDRAW;
    info.dwItemData = 4711;
    ASSERT_TRUE(SetMenuItemInfo(menu.handle(), menuItemID(stranger), false, info));
    const int countBefore = menukit::kitState().ItemCount;
    const QImage img = paint(stranger, 80, 21, false);
    EXPECT_EQ(menukit::kitState().ItemCount, countBefore);
    EXPECT_EQ(countColour(img, QRect(0, 0, 81, 22), kMenu), 81 * 22);

    // Without its surface (after unhooking) the kit paints nothing.
    menukit::kitState().WorkDC->DestroySurface();
    menukit::kitState().WorkDC.reset();
    const QImage none = paint(plain, 80, 21, false);
    EXPECT_EQ(px(none, 10, 10), QColor(Qt::magenta));
}

TEST_F(PainterTest, AtTwiceThePixelRatioTheItemIsDrawnWithTwiceThePixels)
{
    const int w = 120, h = 21;
    for (const int skin : {pm::kSkinStandard, pm::kSkinOfficeXP, pm::kSkinButton, pm::kSkinGradient}) {
        pm::SetSkin(skin);
        for (QAction* a : {plain, picture, checked}) {
            const QImage once = paint(a, w, h, true);
            // The same item onto a target of twice the pixels with the ratio set, as a menu
            // on a screen at scale 2 paints.
            QImage twice((w + 4) * 2, (h + 4) * 2, QImage::Format_RGB32);
            twice.setDevicePixelRatio(2);
            twice.fill(Qt::magenta);
            setMenuItemHilite(a, true);
            Dc dc(&twice);
            DRAWITEMSTRUCT d;
            d.CtlType = ODT_MENU;
            d.itemID = menuItemID(a);
            d.hwndItem = menu.handle();
            d.hDC = &dc;
            d.rcItem = {0, 0, w, h};
            d.itemData = menuItemData(a);
            pm::PaintMenuItem(d);
            dc.end();
            EXPECT_DOUBLE_EQ(menukit::kitState().WorkDC->surface().devicePixelRatio(), 2.0);

            // The item covers the same logical area, with the same colours outside its caption.
            const QString where = QStringLiteral("skin %1 %2").arg(skin).arg(a->text());
            for (const QPoint p : {QPoint(w - 3, 1), QPoint(w - 3, h - 2), QPoint(1, h / 2), QPoint(w + 2, h + 2)})
                EXPECT_EQ(px(twice, 2 * p.x(), 2 * p.y()), px(once, p.x(), p.y())) << where.toStdString();
            // The caption is drawn at the finer resolution: not a pixel-doubled copy.
            const QRect caption(h + 10, 2, 60, h - 4);
            bool finer = false;
            for (int y = caption.top(); y <= caption.bottom() && !finer; ++y)
                for (int x = caption.left(); x <= caption.right() && !finer; ++x) {
                    const QColor c = px(twice, 2 * x, 2 * y);
                    finer = px(twice, 2 * x + 1, 2 * y) != c || px(twice, 2 * x, 2 * y + 1) != c ||
                            px(twice, 2 * x + 1, 2 * y + 1) != c;
                }
            EXPECT_TRUE(finer) << where.toStdString();
        }
    }
    // Back at ratio 1 the surface is as before.
    paint(plain, w, h, false);
    EXPECT_DOUBLE_EQ(menukit::kitState().WorkDC->surface().devicePixelRatio(), 1.0);
    EXPECT_EQ(menukit::kitState().WorkDC->surface().size(), QSize(menukit::kitState().WorkDC->Width(), menukit::kitState().WorkDC->Height()));
}

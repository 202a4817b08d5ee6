/*
 * Checks the menu kit's drawing layer pixel by pixel, without opening a menu. A typical test fills
 * an in-memory image with a known colour, paints on it through a Dc and compares single pixels, so
 * an edge that moves by one pixel shows up. From the basic calls (outlines, edges, text, colours,
 * gradients) the tests go on to the classes that build on them: the growing surface, the dotted
 * brush, the system fonts and the picture list. The system parameters are shared by the whole
 * process, so a test that changes them has to put them back.
 */
#include "kitfixture.h"

#include <QFontMetrics>
#include <cmath>

using namespace kittest;
using namespace menukit;

namespace {

const QColor kShadow(128, 128, 128);
const QColor kLight(255, 255, 255);
const QColor kMenu(192, 192, 192);

// The default magenta is none of the colours painted onto such a canvas here, so a pixel that is
// still magenta was not touched.
QImage canvas(int w, int h, const QColor& fill = Qt::magenta)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

} // namespace

// Right and bottom lie outside the rectangle: {2, 5, 8, 9} covers x 2..7 and y 5..8, so its last
// corner is (7, 8). The one-row outline has its top and bottom on the same row and must still come
// out as a single line, x 33..49.
TEST(Gdi, OutlineIsFourOnePixelSpans)
{
    QImage img = canvas(60, 10);
    {
        Dc dc(&img);
        DrawOutline(dc, {33, 3, 50, 4}, RGB(197, 192, 205));   // a one-row outline
        DrawOutline(dc, {2, 5, 8, 9}, RGB(0, 0, 255));
        DrawOutline(dc, {20, 5, 20, 9}, RGB(0, 255, 0));      // empty: nothing
    }
    for (int x = 0; x < 60; ++x)
        EXPECT_EQ(px(img, x, 3), (x >= 33 && x <= 49) ? QColor(197, 192, 205) : QColor(Qt::magenta)) << x;
    EXPECT_EQ(px(img, 2, 5), QColor(Qt::blue));
    EXPECT_EQ(px(img, 7, 8), QColor(Qt::blue));
    EXPECT_EQ(px(img, 7, 5), QColor(Qt::blue));
    EXPECT_EQ(px(img, 4, 6), QColor(Qt::magenta));   // not filled
    EXPECT_EQ(px(img, 8, 8), QColor(Qt::magenta));   // right edge outside
    EXPECT_EQ(px(img, 20, 6), QColor(Qt::magenta));
}

// The order of the sides decides who owns a corner. In the box {2, 8, 10, 16} the top right pixel
// (9, 8) belongs to top and right, and the bottom left pixel (2, 15) to left and bottom; both must
// show the colour of the side painted later.
TEST(Gdi, EdgesPaintBottomAndRightLast)
{
    QImage img = canvas(40, 20);
    {
        Dc dc(&img);
        // With two rows and no left or right side, the shadow falls on y 3 and the highlight on y
        // 4, each from x 12 to 27.
        DrawEdge(dc, {12, 3, 28, 5}, BDR_SUNKENOUTER, BF_TOP | BF_BOTTOM);   // an etched line
        DrawEdge(dc, {2, 8, 10, 16}, BDR_SUNKENOUTER, BF_RECT);
        DrawEdge(dc, {20, 8, 28, 16}, BDR_RAISEDINNER, BF_RECT);
    }
    EXPECT_EQ(px(img, 11, 3), QColor(Qt::magenta));
    EXPECT_EQ(px(img, 12, 3), kShadow);
    EXPECT_EQ(px(img, 27, 3), kShadow);
    EXPECT_EQ(px(img, 12, 4), kLight);
    EXPECT_EQ(px(img, 27, 4), kLight);
    EXPECT_EQ(px(img, 28, 4), QColor(Qt::magenta));
    // Sunken box: shadow top/left, highlight bottom/right owning the corners.
    EXPECT_EQ(px(img, 2, 8), kShadow);
    EXPECT_EQ(px(img, 9, 8), kLight);
    EXPECT_EQ(px(img, 2, 15), kLight);
    EXPECT_EQ(px(img, 9, 15), kLight);
    EXPECT_EQ(px(img, 5, 11), QColor(Qt::magenta));
    // Raised: the reverse.
    EXPECT_EQ(px(img, 20, 8), kLight);
    EXPECT_EQ(px(img, 27, 8), kShadow);
    EXPECT_EQ(px(img, 20, 15), kShadow);
}

TEST(Gdi, MnemonicsAreStrippedAndMarked)
{
    struct Case {
        const char* text;
        const char* shown;
        int underlined;
    };
    // The mark is an index into the shown text, not the source: "Da&tei" gives 2. A doubled
    // ampersand becomes one and marks nothing, one at the end is dropped, and of two marks the
    // first counts.
    const Case cases[] = {
        {"&Datei", "Datei", 0},   {"Da&tei", "Datei", 2}, {"A&&B", "A&B", -1},
        {"Datei&", "Datei", -1},  {"&a&b", "ab", 0},      {"", "", -1},
    };
    for (const Case& c : cases) {
        // Starts at -2, a value no case expects, so a call that leaves the mark unwritten fails
        // even where -1 is due.
        int mark = -2;
        EXPECT_EQ(stripMnemonics(QString::fromUtf8(c.text), &mark), QString::fromUtf8(c.shown)) << c.text;
        EXPECT_EQ(mark, c.underlined) << c.text;
    }
}

TEST(Gdi, CalcRectMeasuresTheShownTextInTheSelectedFont)
{
    QImage img = canvas(10, 10);
    Dc dc(&img);
    cNCMetrics metrics;
    ASSERT_TRUE(metrics.GetMetrics());
    const QFont font = metrics.Font(dc, 4);
    dc.selectFont(font);
    const QFontMetrics fm(font);
    // An empty rectangle away from the origin: measuring must keep left and top at 5, 7 and move
    // right and bottom by the size of the text as shown, with the single ampersand gone and the
    // doubled one counted once.
    Rect r{5, 7, 5, 7};
    EXPECT_EQ(DrawText(dc, QStringLiteral("Bauteil&liste && mehr"), r, DT_CALCRECT | DT_SINGLELINE), fm.height());
    EXPECT_EQ(r, (Rect{5, 7, 5 + fm.horizontalAdvance(QStringLiteral("Bauteilliste & mehr")), 7 + fm.height()}));
    EXPECT_EQ(px(img, 0, 0), QColor(Qt::magenta));   // measuring draws nothing
}

TEST(Gdi, TextIsDrawnUnsmoothedInTheTextColourWithItsUnderline)
{
    QImage img = canvas(80, 20, kMenu);
    {
        Dc dc(&img);
        cNCMetrics metrics;
        metrics.GetMetrics();
        dc.selectFont(metrics.Font(dc, 4));
        dc.setTextColor(RGB(0, 0, 128));
        dc.setBkMode(TRANSPARENT);
        Rect r{0, 0, 80, 20};
        DrawText(dc, QStringLiteral("&Hallo"), r, DT_SINGLELINE | DT_VCENTER);
    }
    // Counts the pixels in the text colour. Without a minimum, a call that drew nothing would pass
    // too, as a blank canvas holds no smoothed pixel either.
    int ink = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 80; ++x) {
            const QColor c = px(img, x, y);
            ASSERT_TRUE(c == kMenu || c == QColor(0, 0, 128)) << x << "," << y;   // no smoothing
            ink += c != kMenu;
        }
    EXPECT_GT(ink, 20);
}

// Menu text keeps even gaps between its letters: every part of a caption is drawn as it
// would be on its own, one measured advance further right, so no letter stands a pixel
// off from its neighbours ("Datenblatt s peichern", "Lös chen").
TEST(Gdi, MenuTextLettersStandAtTheirMeasuredAdvances)
{
    cNCMetrics metrics;
    ASSERT_TRUE(metrics.GetMetrics());
    // Draws one text from the given x on a fresh canvas with the same font, colours and height, so
    // two results can differ only through the text and its start. Painting ends before the image
    // is handed back.
    auto drawn = [&](const QString& text, int x) {
        QImage img = canvas(260, 20, kMenu);
        Dc dc(&img);
        dc.selectFont(metrics.Font(dc, 4));
        dc.setTextColor(RGB(0, 0, 0));
        dc.setBkMode(TRANSPARENT);
        Rect r{x, 0, 260, 20};
        DrawText(dc, text, r, DT_SINGLELINE | DT_VCENTER);
        dc.end();
        return img;
    };
    QImage probe = canvas(1, 1);
    Dc measuring(&probe);
    measuring.selectFont(metrics.Font(measuring, 4));
    // The metrics come from a Dc on the same kind of image, with the same font selected, so the
    // advances are those that apply to the drawing.
    const QFontMetrics fm = measuring.fontMetrics();
    for (const char* caption : {"Datenblatt speichern", "Löschen", "deutsch", "Sauvegarder la feuille", "Beëindigen",
                                "Parametersuche", "Store datasheet"}) {
        const QString text = QString::fromUtf8(caption);
        const QImage whole = drawn(text, 2);
        for (qsizetype k = 1; k < text.size(); ++k) {
            // For "deutsch" and k = 3, the rest "tsch" is drawn at 2 plus the advance of "deu",
            // where it must match the tail of the whole word.
            const int x = 2 + fm.horizontalAdvance(text.left(k));
            const QImage rest = drawn(text.mid(k), x);
            // The comparison starts one column right of x, so a stroke of the letter before that
            // reaches into column x does not count as a difference.
            const QRect right(x + 1, 0, 260 - x - 1, 20);
            EXPECT_EQ(whole.copy(right), rest.copy(right)) << caption << " from letter " << k;
        }
    }
}

TEST(Gdi, OleColoursTranslateThroughTheSystemTable)
{
    struct Case {
        quint32 ole;
        ColorRef rgb;
    };
    // With the top bit set, the low byte is an index into the system colours: 0x80000004 is entry
    // 4, the menu grey. Index 0x63 has no entry and 0x01000000 is neither an index nor a plain
    // colour, so both are invalid. A plain colour such as 0x00C0FFFF passes unchanged.
    const Case cases[] = {
        {0x80000004u, RGB(192, 192, 192)}, {0x80000007u, RGB(0, 0, 0)},       {0x8000000Du, RGB(0, 0, 128)},
        {0x8000000Eu, RGB(255, 255, 255)}, {0x80000010u, RGB(128, 128, 128)}, {0x80000014u, RGB(255, 255, 255)},
        {0x00C0FFFFu, 0x00C0FFFFu},        {0x80000063u, kInvalidColor},      {0x01000000u, kInvalidColor},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modPicMenu::TranslateColor(c.ole), c.rgb) << std::hex << c.ole;
}

TEST(Gdi, GradientEndsAtTheSecondColourAndRoundsHalvesToEven)
{
    QImage img = canvas(12, 3);
    {
        Dc dc(&img);
        modPicMenu::FillGradient(dc, {2, 0, 6, 2}, RGB(0, 0, 0), RGB(10, 3, 255), false);
        // A rectangle without width has no steps to divide the colour range by; it must paint
        // nothing, which the check at (8, 0) confirms.
        modPicMenu::FillGradient(dc, {8, 0, 8, 2}, RGB(0, 0, 0), RGB(255, 0, 0), false);   // span 0
    }
    // f = 1/4, 2/4, 3/4, 4/4: red 2.5 -> 2, 5, 7.5 -> 8, 10; green 0.75 -> 1, 1.5 -> 2, 2.25 -> 2, 3.
    const QColor expected[] = {QColor(2, 1, 64), QColor(5, 2, 128), QColor(8, 2, 191), QColor(10, 3, 255)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(px(img, 2 + i, 0), expected[i]) << i;
        EXPECT_EQ(px(img, 2 + i, 1), expected[i]) << i;
    }
    EXPECT_EQ(px(img, 1, 0), QColor(Qt::magenta));
    EXPECT_EQ(px(img, 6, 0), QColor(Qt::magenta));
    EXPECT_EQ(px(img, 2, 2), QColor(Qt::magenta));
    EXPECT_EQ(px(img, 8, 0), QColor(Qt::magenta));

    // The vertical run steps by rows: the first of four is already a quarter of the way, 25, and
    // the last is the full second colour. The first colour itself never appears.
    QImage tall = canvas(2, 4);
    {
        Dc dc(&tall);
        modPicMenu::FillGradient(dc, {0, 0, 2, 4}, RGB(0, 0, 0), RGB(100, 100, 100), true);
    }
    EXPECT_EQ(px(tall, 0, 3), QColor(100, 100, 100));
    EXPECT_EQ(px(tall, 1, 0), QColor(25, 25, 25));
}

TEST(MemDC, GrowsOnlyAndDiscardsItsContentsWhenItGrows)
{
    cMemDC mem;
    // There is no context until the surface has a size.
    EXPECT_EQ(mem.hdc(), nullptr);
    mem.setWidth(300);
    mem.setHeight(24);
    EXPECT_EQ(mem.Width(), 300);
    EXPECT_EQ(mem.Height(), 24);
    ASSERT_NE(mem.hdc(), nullptr);
    FillSolid(*mem.hdc(), {0, 0, 300, 24}, RGB(255, 0, 0));
    EXPECT_EQ(mem.surface().size(), QSize(300, 24));
    EXPECT_DOUBLE_EQ(mem.surface().dotsPerMeterY(), 3780);

    // A smaller request changes nothing: the width stays 300 and the red pixel survives.
    mem.setWidth(200);
    EXPECT_EQ(mem.Width(), 300);
    EXPECT_EQ(px(mem.surface(), 10, 10), QColor(Qt::red));   // untouched

    // Growing one side keeps the other at 300 but replaces the surface, so what was drawn before
    // is lost and callers have to paint again after a resize.
    mem.setHeight(30);
    EXPECT_EQ(mem.Width(), 300);
    EXPECT_EQ(mem.Height(), 30);
    EXPECT_EQ(mem.surface().size(), QSize(300, 30));
    EXPECT_NE(px(mem.surface(), 10, 10), QColor(Qt::red));   // a new surface

    mem.DestroySurface();
    EXPECT_EQ(mem.Width(), 0);
    EXPECT_EQ(mem.Height(), 0);
    EXPECT_EQ(mem.hdc(), nullptr);
}

TEST(DottedBrush, FillsACheckerboardInTheContextColours)
{
    cDottedBrush brush;
    EXPECT_FALSE(brush.hasBrush());
    for (quint32 word : brush.pattern())
        EXPECT_EQ(word, 0xAAAA5555u);
    brush.Create();
    ASSERT_TRUE(brush.hasBrush());

    QImage img = canvas(20, 20);
    Dc dc(&img);
    // The numbers are left, top, width and height, so the filled area is x 2..13 and y 3..16. The
    // two colours are system colour values: grey for the background and white for the text colour.
    brush.Rectangle(dc, 2, 3, 12, 14, 1, PATCOPY, true, 0x80000004u, 0x80000014u);
    // The colours stay set in the context.
    EXPECT_EQ(dc.bkColor(), RGB(192, 192, 192));
    EXPECT_EQ(dc.textColor(), RGB(255, 255, 255));
    dc.end();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inside = x >= 2 && x < 14 && y >= 3 && y < 17;
            // The pattern follows the image's coordinates, not the rectangle's corner: (2, 3) has
            // the odd sum 5 and is grey, (2, 4) the even sum 6 and is white.
            const QColor expected = !inside ? QColor(Qt::magenta) : ((x + y) % 2 == 0 ? kLight : kMenu);
            ASSERT_EQ(px(img, x, y), expected) << x << "," << y;
        }
    // Its pattern bits say the same: 0 = text colour on the even pixels.
    EXPECT_FALSE(brush.patternBit(0, 0));
    EXPECT_TRUE(brush.patternBit(1, 0));
    EXPECT_TRUE(brush.patternBit(0, 1));
    EXPECT_FALSE(brush.patternBit(15, 7));
}

TEST(DottedBrush, OutlinePutsTheContextBack)
{
    cDottedBrush brush;
    brush.Create();
    QImage img = canvas(20, 20);
    Dc dc(&img);
    dc.setTextColor(RGB(1, 2, 3));
    // Unlike the filled form, the outline restores what it found: the text colour set just before
    // and the empty brush.
    brush.Rectangle(dc, 2, 2, 10, 10, 2, PATCOPY, false, RGB(0, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(dc.textColor(), RGB(1, 2, 3));
    EXPECT_TRUE(dc.brush().isNull());
    dc.end();
    EXPECT_EQ(px(img, 2, 2), kLight);          // top strip
    EXPECT_EQ(px(img, 3, 2), QColor(Qt::black));
    EXPECT_EQ(px(img, 6, 6), QColor(Qt::magenta));   // hollow
    // The right strip begins at left + width = 12 and is 2 thick. The checkerboard runs on through
    // it: 13 + 10 is odd and black, 13 + 11 is even and white.
    EXPECT_EQ(px(img, 13, 10), QColor(Qt::black));   // right strip x 12..13
    EXPECT_EQ(px(img, 13, 11), kLight);
}

TEST(NCMetrics, MenuFontComesFromTheSystemSettings)
{
    cNCMetrics metrics;
    ASSERT_TRUE(metrics.GetMetrics());
    const Dc display;
    const QFont menu = metrics.Font(display, 4);
    EXPECT_DOUBLE_EQ(menu.pointSizeF(), 7.5);   // 8.25 pt, at the sans substitute's size
    EXPECT_FALSE(menu.bold());
    EXPECT_EQ(menu.family(), QStringLiteral("MS Sans Serif"));

    LOGFONT lf;
    lf.lfFaceName = QStringLiteral("Arial");
    lf.lfHeight = 12;
    // One above the normal weight of 400 already counts as bold, while the menu font checked above
    // stays regular.
    lf.lfWeight = 401;
    lf.lfItalic = 1;
    QFont f;
    cNCMetrics::LogFontToFont(lf, display, f);
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 12.0);
    EXPECT_TRUE(f.bold());
    EXPECT_TRUE(f.italic());

    EXPECT_EQ(metrics.BoldenedFontHandle(4).weight(), QFont::Bold);     // 400 -> 700
    EXPECT_EQ(metrics.BoldenedFontHandle(2).weight(), QFont::Black);    // 700 -> 900
    // Asking for the bold variants has not filled the font store. FontHandle(4) does, and ClearUp
    // empties it again.
    EXPECT_FALSE(metrics.hasFont(4));
    metrics.FontHandle(4);
    EXPECT_TRUE(metrics.hasFont(4));
    metrics.ClearUp();
    EXPECT_FALSE(metrics.hasFont(4));
}

TEST(NCMetrics, AFailedReadKeepsZeros)
{
    // This switch is shared by the whole process. The checks below are EXPECTs, which carry on
    // after a failure, so the last line still restores the settings for later tests.
    systemParameters().available = false;
    cNCMetrics metrics;
    EXPECT_FALSE(metrics.GetMetrics());
    EXPECT_EQ(metrics.metrics().iMenuHeight, 0);
    EXPECT_EQ(metrics.metrics().lfMenuFont.lfHeight, 0);
    systemParameters() = SystemParameters::classic();
}

TEST(ImageList, MaskColourIsTransparentAndTheGreyedPictureIsASilhouette)
{
    clsImageList list;
    list.Add(testPicture(Qt::blue, Qt::red), kMask);
    list.Add(testPicture(Qt::black, Qt::yellow), kMask);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(qAlpha(list.Item(0).pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(list.Item(0).pixel(5, 5)), 255);
    // Indexes start at 0, so 2 is one past the last picture and yields a null image instead of
    // failing.
    EXPECT_TRUE(list.Item(2).isNull());

    QImage img = canvas(40, 20, QColor(0, 128, 0));
    {
        Dc dc(&img);
        list.DrawItem(0, dc, 1, 2);
        list.DrawItemDisabled(1, dc, 20, 2);
        list.DrawItem(7, dc, 0, 0);   // no such picture: nothing
    }
    EXPECT_EQ(px(img, 1, 2), QColor(0, 128, 0));     // mask pixel: background shows
    // The picture starts at (1, 2), so this is its pixel (2, 2); (6, 7) is its pixel (5, 5) and
    // (8, 9) its pixel (7, 7).
    EXPECT_EQ(px(img, 3, 4), QColor(Qt::blue));
    EXPECT_EQ(px(img, 6, 7), QColor(Qt::red));
    EXPECT_EQ(px(img, 8, 9), QColor(Qt::white));
    // Greyed: shadow over the opaque non-white pixels, highlight one pixel right and down.
    EXPECT_EQ(px(img, 22, 4), kShadow);
    // Picture pixel (13, 13), drawn from (20, 2). The highlight of this same pixel lands at (34,
    // 16), where no shadow covers it.
    EXPECT_EQ(px(img, 33, 15), kShadow);
    EXPECT_EQ(px(img, 34, 16), kLight);
    EXPECT_EQ(px(img, 20, 2), QColor(0, 128, 0));
    // The white spot (7..8, 7..8) is no part of the silhouette: its upper left pixel takes
    // the highlight of its neighbour, its lower right one shows the background.
    EXPECT_EQ(px(img, 27, 9), kLight);
    EXPECT_EQ(px(img, 28, 10), QColor(0, 128, 0));
}

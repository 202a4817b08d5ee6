/*
 * Draws each picture of dbprofile::artwork and judges it by its size, its alpha channel and single
 * pixels read back. Pixels that must have a given colour go through at(), which makes them opaque
 * and so comparable with the qRgb constants; the buttons and the operator pointer are judged by
 * their raw alpha instead. Menu pictures and the record icon mark their empty parts with the mask
 * colour, not with transparency. The heading strip tests share two sets of left edges and titles,
 * from which the expected place of each edge follows.
 */
#include "dbprofile/artwork.h"

#include <gtest/gtest.h>

#include <map>

using namespace dbprofile::artwork;

namespace {

const QRgb kMask = qRgb(192, 192, 192);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kLight = qRgb(223, 223, 223);
const QRgb kDark = qRgb(128, 128, 128);

// Forcing the alpha byte to 0xff lets a pixel equal a qRgb constant whatever its own alpha was.
// Transparency is lost here, so a test about it has to read img.pixel() itself.
QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y) | 0xff000000u; }

// Both ends of each range belong to the search. Just pure black counts, so the grey rim of a
// smoothed letter is not enough.
bool hasBlackInside(const QImage& img, int x0, int x1, int y0, int y1)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (at(img, x, y) == kBlack)
                return true;
    return false;
}

const QStringList kStrip1De = {"Polarität", "Spannung (V)", "Strom (A)", "Leistung (W)", "ß-hfe", "Gehäuse"};
const QStringList kStrip2De = {"Vergleichstypen", "Darlington", "Abbildung", "Menge"};
// A cell ends one pixel before the next left edge, and the last cell ends before the black column
// that closes the strip. Six cells of 104 pixels take 0 to 623, so the strip is 625 wide.
const QVector<int> kStrip1Lefts = {0, 104, 208, 312, 416, 520};
// The cells are 248, 64, 104 and 104 pixels wide, 520 together, and the closing column makes 521.
const QVector<int> kStrip2Lefts = {0, 248, 312, 416};

} // namespace

TEST(Artwork, MenuResourcesAre16x16WithTransparentAndDrawnPixels)
{
    for (int id = 101; id <= 117; ++id) {
        SCOPED_TRACE(id);
        const QImage img = menuResource(id);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(16, 16));
        EXPECT_FALSE(img.hasAlphaChannel());
        int mask = 0, drawn = 0;
        // The conditional yields one of the two counters itself, so each of the 256 pixels is
        // counted exactly once.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                (at(img, x, y) == kMask ? mask : drawn)++;
        EXPECT_GT(mask, 0);
        EXPECT_GT(drawn, 16);
    }
}

TEST(Artwork, UnknownResourceIsNull)
{
    // 100 and 118 lie just outside the numbers 101 to 117 that have a picture.
    for (int id : {0, 100, 118, -101, 1000})
        EXPECT_TRUE(menuResource(id).isNull()) << id;
}

// A picture is drawn the same whatever was drawn before it: each one, drawn first in the
// order of the numbers, is the same when drawn again after all the others.
TEST(Artwork, PicturesDoNotDependOnWhatWasDrawnBefore)
{
    std::map<int, QImage> first;
    // copy() gives the reference its own pixels, so no later drawing can reach it through shared
    // image data.
    for (int id = 101; id <= 117; ++id)
        first[id] = menuResource(id).copy();
    for (int id = 117; id >= 101; --id) {
        for (int other = 101; other <= 117; ++other) {
            // The result is dropped on purpose: the call is made for whatever it might leave
            // behind for the next drawing.
            if (other != id)
                menuResource(other);
        }
        EXPECT_EQ(menuResource(id), first[id]) << id;
    }
}

TEST(Artwork, RecordIconIsARoundDiscOnTheMaskColour)
{
    const QImage icon = recordIcon();
    ASSERT_EQ(icon.size(), QSize(16, 16));
    for (QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)})
        EXPECT_EQ(at(icon, corner.x(), corner.y()), kMask);
    EXPECT_NE(at(icon, 8, 8), kMask);
    // One row below the top edge the disc is already there, so it fills nearly the whole height.
    EXPECT_NE(at(icon, 8, 1), kMask);
}

TEST(Artwork, ButtonPicturesFitInsideTheirButtonsOnTransparent)
{
    struct Case { ButtonPicture which; int w, h; };
    // The sizes are those of the buttons, not of the pictures.
    const Case cases[] = {
        {ButtonPicture::UpTriangle, 17, 13},     {ButtonPicture::DownTriangle, 17, 13},
        {ButtonPicture::Binoculars, 25, 25},     {ButtonPicture::FloppyDisk, 21, 21},
        {ButtonPicture::SmallDownArrow, 17, 17}, {ButtonPicture::CopyDown, 17, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.which));
        const QImage img = buttonPicture(c.which, c.w, c.h);
        // The picture is six pixels smaller than its button each way: 17 by 13 gives 11 by 7. For
        // the 4 by 4 button below, that difference would be negative, so there just a picture that
        // is not null is asked for.
        EXPECT_EQ(img.size(), QSize(c.w - 6, c.h - 6));
        EXPECT_TRUE(img.hasAlphaChannel());
        // Everything with an alpha above zero counts as opaque here, half-transparent pixels
        // included.
        int clear = 0, opaque = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                (qAlpha(img.pixel(x, y)) == 0 ? clear : opaque)++;
        EXPECT_GT(clear, 0);
        EXPECT_GT(opaque, 4);
    }
    // A tiny button still gives a picture rather than a null image.
    EXPECT_FALSE(buttonPicture(ButtonPicture::UpTriangle, 4, 4).isNull());
}

TEST(Artwork, UpAndDownTrianglesPointTheirWay)
{
    auto rowWidth = [](const QImage& img, int y) {
        int n = 0;
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) != 0;
        return n;
    };
    // Finds the topmost and the lowest row with a drawn pixel and returns their widths, so empty
    // rows around the triangle do not matter. The image needs at least one drawn row, as both
    // indexes start at -1.
    auto firstAndLast = [&](const QImage& img) {
        int first = -1, last = -1;
        for (int y = 0; y < img.height(); ++y)
            if (rowWidth(img, y) > 0) {
                if (first < 0)
                    first = y;
                last = y;
            }
        return std::pair(rowWidth(img, first), rowWidth(img, last));
    };
    const auto up = firstAndLast(buttonPicture(ButtonPicture::UpTriangle, 17, 13));
    // The comparison is strict: a bar of even width would fail for both directions.
    EXPECT_LT(up.first, up.second);
    const auto down = firstAndLast(buttonPicture(ButtonPicture::DownTriangle, 17, 13));
    EXPECT_GT(down.first, down.second);
}

TEST(Artwork, OperatorPointerHasItsTipTopLeft)
{
    const QImage img = operatorPointer();
    EXPECT_EQ(img.size(), QSize(32, 32));
    EXPECT_TRUE(img.hasAlphaChannel());
    EXPECT_NE(qAlpha(img.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(img.pixel(31, 31)), 0);
}

TEST(Artwork, SplashIsDarkBlueWithLightLettering)
{
    const QImage img = splashPicture(QStringLiteral("Quarvo"), QStringLiteral("Silicon transistors"));
    ASSERT_EQ(img.size(), QSize(296, 125));
    EXPECT_FALSE(img.hasAlphaChannel());
    const QColor corner = img.pixelColor(2, 2);
    // The shade is left open within limits: blue must exceed red by more than 40, and the
    // lightness stay under 100 of 255.
    EXPECT_GT(corner.blue(), corner.red() + 40);
    EXPECT_LT(corner.lightness(), 100);
    int white = 0;
    // Just the upper 80 of the 125 rows are searched, so white further down cannot make up for a
    // missing name.
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < img.width(); ++x)
            white += at(img, x, y) == kWhite;
    EXPECT_GT(white, 200); // the name in large letters
}

TEST(Artwork, HeadingStripEdgesAndFaces)
{
    const QImage img = headingStrip(625, 17, kStrip1Lefts, kStrip1De);
    ASSERT_EQ(img.size(), QSize(625, 17));
    EXPECT_FALSE(img.hasAlphaChannel());
    // The row is white up to column 623 only; column 624 is black from top to bottom, its top
    // corner included.
    for (int x : {0, 1, 50, 103, 104, 400, 623})
        EXPECT_EQ(at(img, x, 0), kWhite) << "top row at " << x;
    for (int x : {0, 52, 104, 520, 624})
        EXPECT_EQ(at(img, x, 16), kBlack) << "bottom row at " << x;
    for (int y : {0, 1, 8, 15, 16})
        EXPECT_EQ(at(img, 624, y), kBlack) << "last column at " << y;

    // Each cell: white first column, light second column and row, dark last column and
    // second-to-last row, grey face, black title inside the face.
    for (int i = 0; i < kStrip1Lefts.size(); ++i) {
        SCOPED_TRACE(i);
        const int l = kStrip1Lefts[i];
        // The dark last column of the cell: 104 - 1 = 103 for the first one. The last cell has no
        // right neighbour and ends at 623, beside the black closing column.
        const int r = i + 1 < kStrip1Lefts.size() ? kStrip1Lefts[i + 1] - 1 : 623;
        EXPECT_EQ(at(img, l, 1), kWhite);
        EXPECT_EQ(at(img, l, 8), kWhite);
        EXPECT_EQ(at(img, l, 15), kWhite);
        EXPECT_EQ(at(img, l + 1, 8), kLight);
        EXPECT_EQ(at(img, l + 5, 1), kLight);
        EXPECT_EQ(at(img, r, 8), kDark);
        EXPECT_EQ(at(img, l + 5, 15), kDark);
        EXPECT_EQ(at(img, l + 3, 3), kMask); // face, left of any title
        // The searched area leaves out the cell's edges and the black bottom row, so the black
        // found belongs to the title.
        EXPECT_TRUE(hasBlackInside(img, l + 2, r - 1, 2, 14));
    }
    // Corners: shadow wins at the inner corners, the strip's own edges win over the cells.
    EXPECT_EQ(at(img, 103, 1), kDark);
    EXPECT_EQ(at(img, 1, 15), kDark);
    // Here the dark column of the last cell meets the white top row, and white wins; below, the
    // white first column meets the black bottom row, and black wins.
    EXPECT_EQ(at(img, 623, 0), kWhite);
    EXPECT_EQ(at(img, 0, 16), kBlack);
}

TEST(Artwork, HeadingStripAtTwiceThePixelRatioIsTheSameStripFiner)
{
    const QImage once = headingStrip(625, 17, kStrip1Lefts, kStrip1De);
    const QImage twice = headingStrip(625, 17, kStrip1Lefts, kStrip1De, 2.0);
    ASSERT_EQ(twice.size(), QSize(1250, 34));
    EXPECT_DOUBLE_EQ(twice.devicePixelRatio(), 2.0);
    EXPECT_EQ(twice.deviceIndependentSize(), QSizeF(625, 17));
    // Edges and faces where they were, each pixel now two by two.
    for (int i = 0; i < kStrip1Lefts.size(); ++i) {
        const int l = kStrip1Lefts[i];
        // The two offsets are opposite corners of the two by two block that stands for one pixel:
        // (104, 8) is looked up at (208, 16) and (209, 17).
        for (const QPoint p : {QPoint(l, 8), QPoint(l + 1, 8), QPoint(l + 5, 1), QPoint(l + 5, 15), QPoint(l + 3, 3)})
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 1)})
                EXPECT_EQ(at(twice, 2 * p.x() + d.x(), 2 * p.y() + d.y()), at(once, p.x(), p.y())) << i;
    }
    // The titles are drawn at the finer resolution, not pixel-doubled.
    bool finer = false;
    // The steps of two visit whole blocks. In a doubled picture each block has a single colour, so
    // one block with two colours proves finer drawing, and both loops stop there.
    for (int y = 4; y < 30 && !finer; y += 2)
        for (int x = 4; x < 1240 && !finer; x += 2) {
            const QColor c = at(twice, x, y);
            finer = at(twice, x + 1, y) != c || at(twice, x, y + 1) != c || at(twice, x + 1, y + 1) != c;
        }
    EXPECT_TRUE(finer);
}

TEST(Artwork, HeadingStripCellsFollowTheirLeftEdges)
{
    const QImage img = headingStrip(521, 17, kStrip2Lefts, kStrip2De);
    ASSERT_EQ(img.size(), QSize(521, 17));
    // Between cells: the dark last column of one cell, then the white first column of the next.
    for (int l : {248, 312, 416}) {
        EXPECT_EQ(at(img, l - 1, 8), kDark) << l;
        EXPECT_EQ(at(img, l, 8), kWhite) << l;
    }
    EXPECT_EQ(at(img, 519, 8), kDark);
    EXPECT_EQ(at(img, 520, 8), kBlack);
    // The narrow "Darlington" cell still has its title inside it.
    EXPECT_TRUE(hasBlackInside(img, 250, 310, 2, 14));
    // Without titles the faces stay plain.
    const QImage plain = headingStrip(521, 17, kStrip2Lefts, {});
    // One search across all the cells is enough, since their inner edges are white, light or dark
    // but not black.
    EXPECT_FALSE(hasBlackInside(plain, 2, 518, 2, 14));
}

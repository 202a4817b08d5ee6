// The thyristor's and the triac's symbol badges, drawn pixel by pixel.
#include "Thyristor/thyristor.h"

#include <QPainter>
#include <cmath>

namespace thyristor {

namespace {

const QColor kMask(192, 192, 192);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kNavy(0, 0, 128);

// A dark blue disc with a black rim on the transparent grey, 16 x 16.
QImage badge()
{
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(kMask);
    auto inside = [](int x, int y) { return std::hypot(x + 0.5 - 8.0, y + 0.5 - 8.0) <= 7.45; };
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            if (!inside(x, y))
                continue;
            const bool rim = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            img.setPixelColor(x, y, rim ? kBlack : kNavy);
        }
    return img;
}

void dots(QImage& img, const QColor& colour, std::initializer_list<QPoint> at)
{
    for (const QPoint& p : at)
        img.setPixelColor(p, colour);
}

} // namespace

QImage thyristorBadge()
{
    QImage img = badge();
    // Anode lead, a triangle pointing down, the cathode bar and lead, and the gate leaving
    // the cathode side to the lower right.
    for (int y = 2; y <= 4; ++y)
        img.setPixelColor(7, y, kWhite);
    for (int r = 0; r < 4; ++r)
        for (int x = 4 + r; x <= 10 - r; ++x)
            img.setPixelColor(x, 5 + r, kWhite);
    for (int x = 4; x <= 10; ++x)
        img.setPixelColor(x, 9, kWhite);
    for (int y = 10; y <= 13; ++y)
        img.setPixelColor(7, y, kWhite);
    for (int d = 0; d < 3; ++d)
        img.setPixelColor(9 + d, 10 + d, kWhite);
    dots(img, QColor(255, 255, 0), {QPoint(3, 4), QPoint(12, 4), QPoint(3, 11)});
    return img;
}

QImage triacBadge()
{
    QImage img = badge();
    // A slanted stroke from the lower left to the upper right.
    for (int d = 0; d < 8; ++d) {
        img.setPixelColor(4 + d, 11 - d, kWhite);
        img.setPixelColor(5 + d, 11 - d, kWhite);
    }
    dots(img, QColor(0, 255, 255), {QPoint(4, 5), QPoint(11, 11), QPoint(8, 3)});
    return img;
}

} // namespace thyristor

#include "dbprofile/artwork.h"

#include "platform/gui/fonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygon>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>

namespace dbprofile::artwork {

namespace {

// Every picture is drawn at 96 dots per inch, so point sizes give the same pixels anywhere.
constexpr int kDotsPerMeter96 = 3780;

// The transparent colour of the menu pictures; never used inside a picture.
const QColor kMask(192, 192, 192);

// The colours of the small pictures. Light shades use 224 where a picture needs a light
// grey, because 192 is the transparent colour.
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kLight(224, 224, 224);
const QColor kGrey(128, 128, 128);
const QColor kDarkGrey(64, 64, 64);
const QColor kRed(255, 0, 0);
const QColor kDarkRed(128, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kOlive(128, 128, 0);
const QColor kGreen(0, 128, 0);
const QColor kBrightGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kNavy(0, 0, 128);
const QColor kTeal(0, 128, 128);
const QColor kCyan(0, 255, 255);
const QColor kPurple(128, 0, 128);

QImage newImage(int w, int h, QImage::Format format, const QColor& background)
{
    QImage img(w, h, format);
    img.setDotsPerMeterX(kDotsPerMeter96);
    img.setDotsPerMeterY(kDotsPerMeter96);
    img.fill(background);
    return img;
}

// Pixel-exact drawing on a small picture: no antialiasing, rectangles by fillRect.
class Pixels {
public:
    explicit Pixels(QImage& img) : mImg(img), mP(&img) { mP.setRenderHint(QPainter::Antialiasing, false); }

    QPainter& painter() { return mP; }
    void dot(int x, int y, const QColor& c) { mP.fillRect(x, y, 1, 1, c); }
    void rect(int x0, int y0, int x1, int y1, const QColor& c) { mP.fillRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1, c); }
    void hline(int x0, int x1, int y, const QColor& c) { rect(x0, y, x1, y, c); }
    void vline(int x, int y0, int y1, const QColor& c) { rect(x, y0, x, y1, c); }
    void frame(int x0, int y0, int x1, int y1, const QColor& c)
    {
        hline(x0, x1, y0, c);
        hline(x0, x1, y1, c);
        vline(x0, y0, y1, c);
        vline(x1, y0, y1, c);
    }
    void boxed(int x0, int y0, int x1, int y1, const QColor& fill, const QColor& edge)
    {
        rect(x0, y0, x1, y1, fill);
        frame(x0, y0, x1, y1, edge);
    }
    void line(int x0, int y0, int x1, int y1, const QColor& c)
    {
        mP.setPen(QPen(c, 1));
        mP.drawLine(x0, y0, x1, y1);
    }
    // A shape given by a test on pixel centres: filled, and its edge pixels (those with a
    // 4-neighbour outside the shape) drawn in the edge colour when one is given.
    void shape(const std::function<bool(double, double)>& inside, const QColor& fill,
               const QColor& edge = QColor())
    {
        auto in = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < mImg.width() && y < mImg.height() && inside(x + 0.5, y + 0.5);
        };
        for (int y = 0; y < mImg.height(); ++y)
            for (int x = 0; x < mImg.width(); ++x) {
                if (!in(x, y))
                    continue;
                const bool border = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
                dot(x, y, border && edge.isValid() ? edge : fill);
            }
    }
    // Rows of a picture given as text, one character a pixel; '.' leaves the pixel alone.
    void pattern(int x0, int y0, const QStringList& rows, const QHash<QChar, QColor>& colours)
    {
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c) {
                const auto it = colours.find(rows[r][c]);
                if (it != colours.end())
                    dot(x0 + c, y0 + r, *it);
            }
    }

private:
    QImage& mImg;
    QPainter mP;
};

bool inCircle(double x, double y, double cx, double cy, double r)
{
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// A sheet of paper from (x0,y0) to (x1,y1) with its top right corner folded over.
void drawPage(Pixels& px, int x0, int y0, int x1, int y1, int fold, const QColor& paper)
{
    px.rect(x0, y0, x1, y1, paper);
    px.vline(x0, y0, y1, kBlack);
    px.hline(x0, x1, y1, kBlack);
    px.vline(x1, y0 + fold, y1, kBlack);
    px.hline(x0, x1 - fold, y0, kBlack);
    // The fold: the corner cut off, a light triangle, and its edges.
    for (int i = 1; i <= fold; ++i)
        px.hline(x1 - fold + i, x1, y0 + i - 1, kMask);
    for (int i = 0; i < fold; ++i)
        px.hline(x1 - fold, x1 - fold + i, y0 + i, kLight);
    for (int i = 0; i <= fold; ++i)
        px.dot(x1 - fold + i, y0 + i, kBlack);
    px.vline(x1 - fold, y0, y0 + fold, kBlack);
    px.hline(x1 - fold, x1, y0 + fold, kBlack);
}

// A floppy disk filling the square (x0,y0) size s (s >= 11).
void drawFloppy(Pixels& px, int x0, int y0, int s)
{
    const int x1 = x0 + s - 1, y1 = y0 + s - 1;
    px.boxed(x0, y0, x1, y1, kNavy, kBlack);
    // The metal shutter at the top with its window, and the label at the bottom.
    const int sx0 = x0 + s / 4, sx1 = x1 - s / 4 - (s >= 15 ? 1 : 0);
    const int sy1 = y0 + s * 2 / 5 - 1;
    px.boxed(sx0, y0, sx1, sy1, kLight, kBlack);
    const int slot = std::max(1, (sx1 - sx0) / 4);
    px.rect(sx1 - 1 - slot, y0 + 1, sx1 - 2, sy1 - 1, kNavy);
    const int ly0 = y0 + s / 2 + 1;
    px.boxed(x0 + 2, ly0, x1 - 2, y1, kWhite, kBlack);
    for (int y = ly0 + 2; y < y1 - 1; y += 2)
        px.hline(x0 + 4, x1 - 4, y, kGrey);
    // Corner notch.
    px.dot(x1, y0, kMask);
}

using Drawing = void (*)(Pixels&);

void drawCurvedArrow(Pixels& px)
{
    // An arc over the top whose right end runs into a head pointing down.
    px.shape([](double x, double y) {
        const double d = std::hypot(x - 6.5, y - 10.0);
        return y <= 10.0 && d >= 3.0 && d <= 6.2;
    }, kBlue, kNavy);
    for (int r = 0; r < 5; ++r) {
        px.hline(7 + r, 15 - r, 10 + r, kBlue);
        px.dot(7 + r, 10 + r, kNavy);
        px.dot(15 - r, 10 + r, kNavy);
    }
    px.hline(7, 9, 10, kNavy);
    px.hline(13, 15, 10, kNavy);
}

void drawTwoArrows(Pixels& px)
{
    QPainter& p = px.painter();
    p.setPen(QPen(kBlack, 1));
    p.setBrush(kYellow);
    const int a = 4; // centre row of the upper arrow, pointing right
    p.drawPolygon(QPolygon({QPoint(1, a - 1), QPoint(8, a - 1), QPoint(8, a - 3), QPoint(11, a),
                            QPoint(8, a + 3), QPoint(8, a + 1), QPoint(1, a + 1)}));
    const int b = 11; // centre row of the lower arrow, pointing left
    p.drawPolygon(QPolygon({QPoint(14, b - 1), QPoint(7, b - 1), QPoint(7, b - 3), QPoint(4, b),
                            QPoint(7, b + 3), QPoint(7, b + 1), QPoint(14, b + 1)}));
}

void drawTableGrid(Pixels& px)
{
    px.boxed(0, 1, 15, 14, kWhite, kBlack);
    px.rect(1, 2, 14, 4, kNavy);
    for (int y : {7, 10})
        px.hline(1, 14, y, kGrey);
    px.hline(1, 14, 4, kBlack);
    for (int x : {5, 10})
        px.vline(x, 5, 13, kGrey);
}

void drawBlackCross(Pixels& px)
{
    for (int d = 0; d < 2; ++d) {
        px.line(3 + d, 3, 12 + d, 12, kBlack);
        px.line(12 + d, 3, 3 + d, 12, kBlack);
    }
}

void drawDocumentWithBand(Pixels& px)
{
    drawPage(px, 2, 0, 13, 15, 4, kWhite);
    // The band shades from bright red at the top to dark red (the only 24-bit picture).
    for (int y = 5; y <= 8; ++y)
        px.hline(3, 12, y, QColor(240 - (y - 5) * 30, 30, 30));
    for (int y : {11, 13})
        px.hline(4, 10, y, kGrey);
}

void drawLinkedWindows(Pixels& px)
{
    auto window = [&](int x0, int y0, int x1, int y1) {
        px.boxed(x0, y0, x1, y1, kWhite, kBlack);
        px.rect(x0 + 1, y0 + 1, x1 - 1, y0 + 2, kNavy);
    };
    window(0, 0, 8, 6);
    window(7, 9, 15, 15);
    // The link between them.
    px.vline(3, 7, 12, kBlack);
    px.hline(3, 6, 12, kBlack);
}

void drawFolderWithArrow(Pixels& px)
{
    // Back of the folder with its tab.
    px.boxed(0, 5, 11, 14, kOlive, kBlack);
    px.hline(1, 4, 3, kBlack);
    px.dot(0, 4, kBlack);
    px.dot(5, 4, kBlack);
    px.hline(1, 4, 4, kOlive);
    px.hline(1, 4, 5, kOlive);
    // The opened front flap.
    QPainter& p = px.painter();
    p.setPen(QPen(kBlack, 1));
    p.setBrush(kYellow);
    p.drawPolygon(QPolygon({QPoint(3, 8), QPoint(15, 8), QPoint(12, 14), QPoint(0, 14)}));
    // A green arrow leaving the folder up to the right.
    for (int d = 0; d < 2; ++d)
        px.line(8 + d, 6, 13 + d, 1, kGreen);
    px.hline(11, 15, 0, kGreen);
    px.vline(15, 0, 4, kGreen);
}

void drawPrinter(Pixels& px)
{
    // Paper standing in the back.
    px.boxed(4, 0, 11, 6, kWhite, kBlack);
    px.hline(6, 9, 2, kGrey);
    px.hline(6, 9, 4, kGrey);
    // Body.
    px.boxed(1, 6, 14, 12, kLight, kBlack);
    px.hline(2, 13, 11, kGrey);
    px.vline(13, 7, 11, kGrey);
    px.dot(11, 8, kBrightGreen);
    px.dot(12, 8, kGreen);
    // Paper coming out at the front.
    px.boxed(3, 10, 12, 15, kWhite, kBlack);
    px.hline(5, 10, 13, kGrey);
}

void drawPageWithLines(Pixels& px)
{
    drawPage(px, 2, 0, 13, 15, 4, kWhite);
    px.hline(4, 8, 3, kBlack);
    for (int y = 6; y <= 12; y += 2)
        px.hline(4, 11, y, kBlack);
    px.hline(4, 8, 14, kBlack);
}

void drawDisc(Pixels& px)
{
    // Black rim, yellow body, a white ring round the black hub, and a white glint.
    px.shape([](double x, double y) { return inCircle(x, y, 8.0, 8.0, 7.45); }, kYellow, kBlack);
    px.shape([](double x, double y) {
        const double d = std::hypot(x - 8.0, y - 8.0);
        return d >= 4.6 && d <= 5.6 && x < 6.5 && y < 6.5;
    }, kWhite);
    px.shape([](double x, double y) { return inCircle(x, y, 8.0, 8.0, 3.6); }, kWhite);
    px.shape([](double x, double y) { return inCircle(x, y, 8.0, 8.0, 1.5); }, kBlack);
}

// A question mark of 5 x 7 pixels, '#' set.
const QStringList& questionMark()
{
    static const QStringList rows{".###.", "##.##", "...##", "..##.", "..#..", ".....", "..#.."};
    return rows;
}

void drawHelpBook(Pixels& px)
{
    // Pages below and to the right of the cover.
    px.boxed(3, 2, 14, 15, kWhite, kBlack);
    px.hline(4, 13, 14, kLight);
    // Cover with a dark spine.
    px.boxed(1, 0, 12, 13, kPurple, kBlack);
    px.rect(2, 1, 3, 12, QColor(80, 0, 80));
    px.pattern(5, 3, questionMark(), {{'#', kYellow}});
}

void drawRedCross(Pixels& px)
{
    for (int d = -1; d <= 1; ++d) {
        px.line(std::max(2, 2 + d), std::max(2, 2 - d), std::min(13, 13 + d), std::min(13, 13 - d), kRed);
        px.line(std::min(13, 13 + d), std::max(2, 2 + d), std::max(2, 2 + d), std::min(13, 13 + d), kRed);
    }
}

void drawBlankPage(Pixels& px) { drawPage(px, 2, 0, 13, 15, 4, kWhite); }

void drawLinesAboveArrow(Pixels& px)
{
    for (int y : {1, 3, 5})
        px.hline(2, 13, y, kBlack);
    px.rect(6, 7, 9, 10, kBlue);
    for (int r = 0; r < 5; ++r)
        px.hline(3 + r, 12 - r, 10 + r, kBlue);
    px.vline(5, 7, 10, kNavy);
    px.vline(10, 7, 10, kNavy);
    px.hline(6, 9, 7, kNavy);
}

void drawHead(Pixels& px)
{
    // A head facing right: rows of the silhouette as first and last column.
    static const int spans[][2] = {
        {-1, -1}, {6, 10}, {4, 11}, {3, 12}, {3, 12}, {3, 13}, {3, 13}, {3, 14},
        {3, 15}, {3, 14}, {4, 13}, {4, 13}, {5, 12}, {5, 9}, {5, 9}, {4, 10},
    };
    px.shape([](double x, double y) {
        const int r = int(y), c = int(x);
        return spans[r][0] >= 0 && c >= spans[r][0] && c <= spans[r][1];
    }, QColor(255, 224, 160), kBlack);
    // Hair, eye and mouth.
    px.rect(4, 2, 10, 3, kDarkGrey);
    px.rect(4, 4, 6, 7, kDarkGrey);
    px.hline(6, 10, 1, kDarkGrey);
    px.dot(11, 6, kBlack);
    px.hline(12, 13, 10, kDarkRed);
}

void drawEye(Pixels& px)
{
    // An almond of two circular arcs, the iris and the pupil, and a glint.
    px.shape([](double x, double y) {
        return inCircle(x, y, 8.0, 12.0, 8.7) && inCircle(x, y, 8.0, 4.0, 8.7);
    }, kWhite, kBlack);
    px.shape([](double x, double y) { return inCircle(x, y, 8.0, 8.0, 3.3); }, kBlue);
    px.shape([](double x, double y) { return inCircle(x, y, 8.0, 8.0, 1.6); }, kBlack);
    px.dot(9, 6, kWhite);
    px.hline(2, 13, 3, kBlack);
    px.hline(0, 1, 8, kBlack);
    px.hline(14, 15, 8, kBlack);
}

void drawFloppyIcon(Pixels& px) { drawFloppy(px, 0, 0, 16); }

void drawTiltedSheet(Pixels& px)
{
    // A grey sheet turned about 25 degrees, with a black edge and two darker text lines.
    const double c = std::cos(0.44), s = std::sin(0.44);
    auto local = [=](double x, double y, double& u, double& v) {
        u = (x - 8.0) * c + (y - 8.0) * s;
        v = -(x - 8.0) * s + (y - 8.0) * c;
    };
    px.shape([=](double x, double y) {
        double u, v;
        local(x, y, u, v);
        return std::abs(u) <= 4.6 && std::abs(v) <= 6.4;
    }, kLight, kBlack);
    px.shape([=](double x, double y) {
        double u, v;
        local(x, y, u, v);
        return u >= -2.8 && u <= 2.8 && ((v >= -3.6 && v <= -2.6) || (v >= -0.6 && v <= 0.4) || (v >= 2.4 && v <= 3.4));
    }, kGrey);
}

void drawQuestionBesideLines(Pixels& px)
{
    // A blue question mark on the left, four text lines on the right.
    px.pattern(0, 3, questionMark(), {{'#', kBlue}});
    for (int y = 3; y <= 12; y += 3)
        px.hline(7, y == 12 ? 12 : 15, y, kBlack);
}

const Drawing kMenuDrawings[] = {
    drawCurvedArrow,      // 101
    drawTwoArrows,        // 102
    drawTableGrid,        // 103
    drawBlackCross,       // 104
    drawDocumentWithBand, // 105
    drawLinkedWindows,    // 106
    drawFolderWithArrow,  // 107
    drawPrinter,          // 108
    drawPageWithLines,    // 109
    drawDisc,             // 110
    drawHelpBook,         // 111
    drawRedCross,         // 112
    drawBlankPage,        // 113
    drawLinesAboveArrow,  // 114
    drawHead,             // 115
    drawEye,              // 116
    drawFloppyIcon,       // 117
};

constexpr int kFirstResource = 101;
constexpr int kResourceCount = int(std::size(kMenuDrawings));

// A triangle of black rows, centred in w x h, pointing up or down.
void drawTriangle(Pixels& px, int w, int h, bool up, int maxHeight)
{
    const int th = std::max(1, std::min({h, (w + 1) / 2, maxHeight}));
    const int cx = (w - 1) / 2;
    const int y0 = (h - th) / 2;
    for (int r = 0; r < th; ++r) {
        const int half = up ? r : th - 1 - r;
        px.hline(cx - half, cx + half, y0 + r, kBlack);
    }
}

void drawBinoculars(Pixels& px, int w, int h)
{
    const int s = std::min(w, h);
    const int x0 = (w - s) / 2, y0 = (h - s) / 2;
    const double r = s * 0.25;
    // Two lenses at the bottom, two barrels above them and a bridge between.
    const double lx = x0 + r + 0.3, rx = x0 + s - r - 0.3, ly = y0 + s - r - 0.3;
    px.shape([=](double x, double y) { return inCircle(x, y, lx, ly, r) || inCircle(x, y, rx, ly, r); },
             kDarkGrey, kBlack);
    const int bw = std::max(2, int(r * 1.3));
    const int top = y0 + s / 6;
    px.boxed(int(lx) - bw / 2 - 1, top, int(lx) + bw / 2, int(ly), kDarkGrey, kBlack);
    px.boxed(int(rx) - bw / 2, top, int(rx) + bw / 2 + 1, int(ly), kDarkGrey, kBlack);
    px.boxed(int(lx) + bw / 2, top + s / 6, int(rx) - bw / 2, top + s / 6 + std::max(2, s / 6), kGrey, kBlack);
    // The glass of the lenses.
    px.shape([=](double x, double y) {
        return inCircle(x, y, lx, ly, r * 0.5) || inCircle(x, y, rx, ly, r * 0.5);
    }, kTeal);
    px.dot(int(lx - r * 0.3), int(ly - r * 0.3), kCyan);
    px.dot(int(rx - r * 0.3), int(ly - r * 0.3), kCyan);
}

void drawCopyDown(Pixels& px, int w, int h)
{
    const int s = std::min(w, h);
    const int x0 = (w - s) / 2, y0 = (h - s) / 2;
    // A box in the lower right and an arrow from the upper left pointing into it.
    const int b = s * 5 / 9;
    px.boxed(x0 + s - b, y0 + s - b, x0 + s - 1, y0 + s - 1, kWhite, kBlack);
    const int tip = x0 + s - b / 2 - 1;
    px.line(x0, y0, tip, y0 + (tip - x0), kBlack);
    px.line(x0 + 1, y0, tip, y0 + (tip - x0) - 1, kBlack);
    const int head = std::max(2, s / 3);
    const int ty = y0 + (tip - x0);
    px.hline(tip - head, tip, ty, kBlack);
    px.vline(tip, ty - head, ty, kBlack);
}

} // namespace

QImage menuResource(int id)
{
    const int index = id - kFirstResource;
    if (index < 0 || index >= kResourceCount)
        return {};
    QImage img = newImage(16, 16, QImage::Format_RGB32, kMask);
    Pixels px(img);
    kMenuDrawings[index](px);
    return img;
}

QImage recordIcon() { return menuResource(110); }

QImage extraMenuPicture(ExtraMenuPicture which)
{
    QImage img = newImage(16, 16, QImage::Format_RGB32, kMask);
    Pixels px(img);
    switch (which) {
    case ExtraMenuPicture::TiltedSheet: drawTiltedSheet(px); break;
    case ExtraMenuPicture::QuestionBesideLines: drawQuestionBesideLines(px); break;
    }
    return img;
}

QImage diodeSymbol()
{
    QImage img = newImage(16, 16, QImage::Format_RGB32, kMask);
    Pixels px(img);
    // Leads left and right, a black triangle pointing right and the cathode bar at its tip.
    px.hline(0, 3, 7, kBlack);
    px.hline(0, 3, 8, kBlack);
    for (int c = 0; c < 7; ++c)
        px.vline(4 + c, 1 + c, 14 - c, kBlack);
    px.rect(11, 1, 12, 14, kBlack);
    px.hline(13, 15, 7, kBlack);
    px.hline(13, 15, 8, kBlack);
    return img;
}

QImage buttonPicture(ButtonPicture which, int buttonWidthPx, int buttonHeightPx)
{
    const int w = std::max(1, buttonWidthPx - 6), h = std::max(1, buttonHeightPx - 6);
    QImage img = newImage(w, h, QImage::Format_ARGB32, Qt::transparent);
    Pixels px(img);
    switch (which) {
    case ButtonPicture::UpTriangle:
        drawTriangle(px, w, h, true, h);
        break;
    case ButtonPicture::DownTriangle:
        drawTriangle(px, w, h, false, h);
        break;
    case ButtonPicture::SmallDownArrow:
        drawTriangle(px, w, h, false, std::max(2, (w + 2) / 3));
        break;
    case ButtonPicture::Binoculars:
        drawBinoculars(px, w, h);
        break;
    case ButtonPicture::FloppyDisk: {
        const int s = std::min(w, h);
        drawFloppy(px, (w - s) / 2, (h - s) / 2, s);
        // The corner notch of the floppy is transparent, not the menu pictures' grey.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (img.pixelColor(x, y) == kMask)
                    img.setPixelColor(x, y, Qt::transparent);
        break;
    }
    case ButtonPicture::CopyDown:
        drawCopyDown(px, w, h);
        break;
    }
    return img;
}

QImage operatorPointer()
{
    QImage img = newImage(32, 32, QImage::Format_ARGB32, Qt::transparent);
    Pixels px(img);
    // An arrow pointer whose tip is the hot spot (0,0)...
    px.pattern(0, 0, {
        "B...........",
        "BB..........",
        "BWB.........",
        "BWWB........",
        "BWWWB.......",
        "BWWWWB......",
        "BWWWWWB.....",
        "BWWWWWWB....",
        "BWWWWWWWB...",
        "BWWWWWBBBB..",
        "BWWBWWB.....",
        "BWB.BWWB....",
        "BB..BWWB....",
        "B....BWWB...",
        ".....BWWB...",
        "......BB....",
    }, {{'B', kBlack}, {'W', kWhite}});
    // ...and beside it the sign of a comparison operator, "<>", on a small white card.
    px.boxed(10, 12, 25, 23, kWhite, kBlack);
    px.pattern(12, 14, {
        "...#....#...",
        "..#......#..",
        ".#........#.",
        "#..........#",
        ".#........#.",
        "..#......#..",
        "...#....#...",
    }, {{'#', kBlack}});
    return img;
}

QImage splashPicture(const QString& productName, const QString& subtitle)
{
    constexpr int W = 296, H = 125;
    QImage img = newImage(W, H, QImage::Format_RGB32, kNavy);
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, H);
    sky.setColorAt(0.0, QColor(0, 0, 72));
    sky.setColorAt(1.0, QColor(0, 16, 150));
    p.fillRect(img.rect(), sky);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // The name as large as fits, at most 44 px high.
    QFont nameFont(QStringLiteral("Arial"));
    nameFont.setBold(true);
    int size = 44;
    for (; size > 10; size -= 2) {
        nameFont.setPixelSize(size);
        if (QFontMetrics(nameFont).horizontalAdvance(productName) <= W - 24)
            break;
    }
    nameFont.setPixelSize(size);
    p.setFont(nameFont);
    p.setPen(kWhite);
    p.drawText(QRect(0, 10, W, 62), Qt::AlignHCenter | Qt::AlignBottom, productName);

    p.fillRect(QRect(20, 80, W - 40, 1), QColor(160, 176, 255));

    QFont subFont(QStringLiteral("Arial"));
    subFont.setPixelSize(13);
    p.setFont(subFont);
    p.setPen(QColor(224, 232, 255));
    p.drawText(QRect(8, 86, W - 16, 28), Qt::AlignHCenter | Qt::AlignVCenter, subtitle);
    return img;
}

namespace {

// The last column of a heading strip's cell: the column before the next cell's left edge,
// for the last cell the column before the strip's last column.
int cellRightEdge(int width, const QVector<int>& cellLefts, int cell)
{
    return cell + 1 < cellLefts.size() ? cellLefts[cell + 1] - 1 : width - 2;
}

} // namespace

QFont headingFont()
{
    // MS Sans Serif 8.25 pt (11 px at 96 dpi), on its substitute's size.
    const QString face = QStringLiteral("MS Sans Serif");
    QFont font(face);
    font.setPixelSize(platform::substitutePixelSize(face, 11));
    // Unsmoothed glyphs keep even gaps only with whole-pixel advances.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QRect headingFace(int width, int height, const QVector<int>& cellLefts, int cell)
{
    // Inside the cell's light and white edges (two columns, two rows) and its dark edges
    // (one column, two rows).
    return QRect(QPoint(cellLefts[cell] + 2, 2), QPoint(cellRightEdge(width, cellLefts, cell) - 1, height - 3));
}

QImage headingStrip(int width, int height, const QVector<int>& cellLefts, const QStringList& titles, qreal ratio)
{
    if (width <= 0 || height <= 0 || ratio <= 0)
        return {};
    QImage img = newImage(qCeil(width * ratio), qCeil(height * ratio), QImage::Format_RGB32, kMask);
    img.setDevicePixelRatio(ratio);
    Pixels px(img);
    const QColor light(223, 223, 223);
    const int bottom = height - 1, right = width - 1;

    auto cellRight = [&](int i) { return cellRightEdge(width, cellLefts, i); };
    // Painting order, later wins at shared pixels: face; light second row and second
    // column; dark last column and second-to-last row (shadow over light at the inner
    // corners); white first column of each cell; white top row; black bottom row and last
    // column of the strip. So each cell's outer edge wins over its inner edge, and the
    // shadow sides win at the top-right and bottom-left corners as on a raised button.
    for (int i = 0; i < cellLefts.size(); ++i) {
        const int l = cellLefts[i], r = cellRight(i);
        px.hline(l, r, 1, light);
        px.vline(l + 1, 1, bottom - 1, light);
    }
    for (int i = 0; i < cellLefts.size(); ++i) {
        const int l = cellLefts[i], r = cellRight(i);
        px.vline(r, 1, bottom - 1, kGrey);
        px.hline(l + 1, r, bottom - 1, kGrey);
    }
    for (int l : cellLefts)
        px.vline(l, 0, bottom, kWhite);
    px.hline(0, right, 0, kWhite);
    px.hline(0, right, bottom, kBlack);
    px.vline(right, 0, bottom, kBlack);

    // Titles: crisp black, centred in the face.
    QPainter& p = px.painter();
    p.setFont(headingFont());
    p.setPen(kBlack);
    for (int i = 0; i < cellLefts.size() && i < titles.size(); ++i) {
        const QRect face = headingFace(width, height, cellLefts, i);
        if (face.isEmpty())
            continue;
        p.save();
        p.setClipRect(face);
        p.drawText(face, Qt::AlignCenter, titles[i]);
        p.restore();
    }
    return img;
}

} // namespace dbprofile::artwork

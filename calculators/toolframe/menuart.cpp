/*
 * Draws small menu pictures from lines, shapes and filled rectangles. menuPicture prepares a grey
 * image and hands its painter to one drawing function. Each of these sets the pen and brush it
 * needs and does not restore them, which works because a painter serves a single picture.
 */
#include "calculators/toolframe/menuart.h"

#include <QPainter>
#include <QPolygon>

namespace toolframe {

namespace {

// No drawing may use this exact grey, or those pixels would turn transparent too. Antialiasing
// stays off, as is QPainter's default, so edges do not blend into it.
const QColor kMask(192, 192, 192);

void drawReset(QPainter& p)
{
    // A circular arrow, anticlockwise, with its head at the top left.
    p.setPen(QPen(QColor(0, 0, 128), 2));
    // Qt counts sixteenths of a degree, anticlockwise from three o'clock. The arc runs from 100
    // over 290 degrees to 390, which is 30, and leaves a gap of 70 degrees at the upper right.
    p.drawArc(QRect(3, 3, 10, 10), 100 * 16, 290 * 16);
    // Without this the two-pixel pen would thicken the arrowhead.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    p.drawPolygon(QPolygon({QPoint(2, 1), QPoint(8, 4), QPoint(2, 8)}));
}

void drawExit(QPainter& p)
{
    // An open door with an arrow leaving it.
    p.setPen(Qt::black);
    p.setBrush(QColor(128, 64, 0));
    p.drawRect(2, 1, 7, 13);
    p.setBrush(QColor(255, 255, 0));
    p.drawPolygon(QPolygon({QPoint(2, 1), QPoint(6, 3), QPoint(6, 15), QPoint(2, 14)}));
    p.setPen(QPen(QColor(255, 0, 0), 2));
    p.drawLine(9, 8, 14, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawPolygon(QPolygon({QPoint(12, 5), QPoint(15, 8), QPoint(12, 11)}));
}

void drawLanguage(QPainter& p)
{
    // A globe with meridians and a parallel.
    p.setPen(QColor(0, 0, 128));
    p.setBrush(QColor(0, 128, 255));
    p.drawEllipse(1, 1, 13, 13);
    p.setPen(QColor(0, 255, 0));
    // A filled ellipse would cover the middle of the globe.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(5, 1, 5, 13);
    p.drawLine(1, 7, 14, 7);
    p.drawLine(3, 4, 12, 4);
    p.drawLine(3, 11, 12, 11);
}

void drawSkin(QPainter& p)
{
    // Four colour tiles of a palette.
    p.setPen(Qt::black);
    const QColor colours[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 255, 0)};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        // With its outline a 6 x 6 rectangle covers 7 pixels, so steps of 7 make the tiles touch
        // without overlapping. Tile 3 is in column 1, row 1, at (8, 8).
        p.drawRect(1 + (i % 2) * 7, 1 + (i / 2) * 7, 6, 6);
    }
}

void drawColourCode(QPainter& p)
{
    // A resistor with four bands between its leads.
    p.setPen(Qt::black);
    p.drawLine(0, 8, 2, 8);
    p.drawLine(13, 8, 15, 8);
    p.setBrush(QColor(255, 224, 192));
    p.drawRoundedRect(2, 4, 11, 8, 2, 2);
    p.setPen(Qt::NoPen);
    const QColor bands[] = {QColor(255, 255, 0), QColor(128, 0, 128), QColor(255, 0, 0), QColor(255, 192, 128)};
    const int xs[] = {4, 6, 8, 11};
    // Rows 5 to 11 lie just inside the body's outline at 4 and 12.
    for (int i = 0; i < 4; ++i)
        p.fillRect(xs[i], 5, 1, 7, bands[i]);
}

void drawFormula(QPainter& p)
{
    // A sheet with a fraction on it.
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(2, 0, 11, 15);
    p.setPen(QColor(0, 0, 128));
    p.drawLine(5, 3, 10, 3);
    p.drawLine(4, 7, 11, 7);
    p.drawLine(5, 11, 10, 11);
    p.drawLine(7, 9, 8, 9);
}

void drawSign(QPainter& p, bool question)
{
    // A blue disc with a white question mark or a white "i".
    p.setPen(QColor(0, 0, 128));
    p.setBrush(QColor(0, 0, 255));
    p.drawEllipse(0, 0, 15, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    if (question) {
        p.fillRect(5, 3, 6, 2, Qt::white);
        p.fillRect(9, 4, 2, 4, Qt::white);
        p.fillRect(7, 7, 3, 2, Qt::white);
        p.fillRect(7, 9, 2, 1, Qt::white);
        p.fillRect(7, 11, 2, 2, Qt::white);
    } else {
        // The dot fills rows 3 and 4, row 5 stays blue, and the stem starts at row 6.
        p.fillRect(7, 3, 2, 2, Qt::white);
        p.fillRect(7, 6, 2, 7, Qt::white);
    }
}

void drawCalculate(QPainter& p)
{
    // A pocket calculator.
    p.setPen(Qt::black);
    p.setBrush(QColor(128, 128, 128));
    p.drawRect(2, 0, 11, 15);
    p.fillRect(4, 2, 8, 3, QColor(0, 255, 0));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.fillRect(4 + col * 3, 7 + row * 3, 2, 2, Qt::white);
}

} // namespace

// The fill is needed because a new QImage has undefined content. A MenuArt value without a case
// here would give a plain grey picture.
QImage menuPicture(MenuArt art)
{
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(kMask);
    QPainter p(&img);
    switch (art) {
    case MenuArt::Reset: drawReset(p); break;
    case MenuArt::Exit: drawExit(p); break;
    case MenuArt::Language: drawLanguage(p); break;
    case MenuArt::Skin: drawSkin(p); break;
    case MenuArt::ColourCode: drawColourCode(p); break;
    case MenuArt::Formula: drawFormula(p); break;
    case MenuArt::Help: drawSign(p, true); break;
    case MenuArt::About: drawSign(p, false); break;
    case MenuArt::Calculate: drawCalculate(p); break;
    }
    return img;
}

} // namespace toolframe

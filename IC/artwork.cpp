/*
 * Draws the 16 x 16 pictures for the IC menus and the record list, and scales the shared start-up
 * picture. menuResource turns a resource number into either a shared dbprofile picture or a local
 * drawing function, which drawn runs on a fresh grey canvas. Nothing is cached, so each call
 * builds its image anew. The canvas has no alpha channel: its grey stands for transparent by
 * colour alone, so a visible part must not use exactly that grey.
 */
#include "IC/artwork.h"

#include "dbprofile/artwork.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace ic::artwork {

namespace {

const QColor kMask(192, 192, 192);

QImage blank()
{
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(kMask);
    return img;
}

// A small chip seen from above: a black body with light pins on both sides.
void drawChip(QPainter& p, int x, int y, int w, int h)
{
    p.fillRect(x, y, w, h, Qt::black);
    // Pins sit on every second row and spare the body's first and last row: y = 1, h = 9 gives
    // rows 2, 4, 6 and 8. They reach two pixels beyond the body on either side.
    for (int py = y + 1; py < y + h - 1; py += 2) {
        p.fillRect(x - 2, py, 2, 1, Qt::white);
        p.fillRect(x + w, py, 2, 1, Qt::white);
    }
    p.fillRect(x + w / 2 - 1, y, 2, 1, QColor(128, 128, 128));
}

// A magnifying glass in the lower right corner.
void drawLens(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0, 255, 255));
    p.drawEllipse(QRect(7, 6, 6, 6));
    p.fillRect(12, 12, 2, 2, Qt::black);
    p.fillRect(14, 14, 2, 2, Qt::black);
}

QImage drawn(void (*draw)(QPainter&))
{
    QImage img = blank();
    QPainter p(&img);
    // Smoothed edges would blend into shades that no longer equal the transparent grey and would
    // show as a fringe.
    p.setRenderHint(QPainter::Antialiasing, false);
    draw(p);
    return img;
}

void searchPicture(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0, 255, 255));
    p.drawEllipse(QRect(1, 1, 9, 9));
    p.fillRect(9, 10, 2, 2, Qt::black);
    p.fillRect(11, 12, 2, 2, Qt::black);
    p.fillRect(13, 14, 2, 2, Qt::black);
}

void typeSearchPicture(QPainter& p)
{
    p.fillRect(1, 1, 7, 2, QColor(0, 0, 128));
    p.fillRect(3, 3, 3, 7, QColor(0, 0, 128));
    drawLens(p);
}

void packageSearchPicture(QPainter& p)
{
    drawChip(p, 3, 1, 5, 9);
    drawLens(p);
}

void pinSearchPicture(QPainter& p)
{
    drawChip(p, 3, 1, 5, 9);
    // Recolours the first left pin, which drawChip has just put at x = 1, y = 2, so it must come
    // after that call.
    p.fillRect(1, 2, 2, 1, QColor(255, 0, 0));
    drawLens(p);
}

void gatePicture(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    QPainterPath body;
    body.moveTo(4, 3);
    body.lineTo(8, 3);
    // A clockwise half circle from (8.5, 3) to (8.5, 12). Its right edge at x = 13 is where the
    // output line starts.
    body.arcTo(QRectF(4, 3, 9, 9), 90, -180);
    body.lineTo(4, 12);
    body.closeSubpath();
    p.drawPath(body);
    p.drawLine(0, 5, 4, 5);
    p.drawLine(0, 10, 4, 10);
    p.drawLine(13, 7, 15, 7);
}

void aboutPicture(QPainter& p)
{
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.setBrush(QColor(0, 0, 255));
    p.drawEllipse(QRect(1, 1, 13, 13));
    p.fillRect(7, 3, 2, 2, Qt::white);
    p.fillRect(7, 6, 2, 6, Qt::white);
}

} // namespace

QImage menuResource(int id)
{
    using dbprofile::artwork::menuResource;
    // The using declaration hides this function's own name, so the calls below reach the shared
    // pictures instead of recursing. Id 114 gives case 13, the package search; ids outside 101 to
    // 118 give a null image.
    switch (id - 101) {
    case 0: return menuResource(113);   // new: a blank page
    case 1: return menuResource(108);   // print: a printer
    case 2: return menuResource(104);   // exit: a black cross
    case 3: return menuResource(102);   // modify: two arrows
    case 4: return menuResource(112);   // delete: a red cross
    case 5: return drawn(searchPicture);
    case 6: return menuResource(109);   // description: a page with lines
    case 7: return drawn(typeSearchPicture);
    case 8: return menuResource(116);   // skin: an eye
    case 9: return menuResource(115);   // language: a head
    case 10: return menuResource(111);  // help: a book
    case 11: return drawn(gatePicture);
    case 12: return drawn(aboutPicture);
    case 13: return drawn(packageSearchPicture);
    case 14: return drawn(pinSearchPicture);
    case 15: return menuResource(105);  // abbreviations: a document
    case 16: return menuResource(107);  // information folder: a folder
    case 17: return menuResource(117);  // datasheet: a disk
    default: return {};
    }
}

QImage listIcon()
{
    QImage img = blank();
    QPainter p(&img);
    drawChip(p, 5, 2, 6, 12);
    return img;
}

QImage splashPicture(int width, int height)
{
    return dbprofile::artwork::splashPicture(QStringLiteral("Lumora"), QStringLiteral("IC"))
        .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace ic::artwork

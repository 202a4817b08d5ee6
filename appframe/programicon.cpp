/*
 * Paints program icons with QPainter: a gradient tile, then a symbol drawn through a function
 * pointer, once per size, all gathered into one QIcon for the application's windows. Drawing works
 * in grid units, so a symbol function need not know the pixel size.
 */
#include "appframe/programicon.h"

#include "platform/gui/desktop.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace appframe {

namespace {

// Every symbol is drawn on a 48 x 48 grid and scaled to the icon's size.
constexpr qreal kGrid = 48.0;

void suite(QPainter& p)
{
    const QColor colours[4] = {QColor(40, 185, 70), QColor(0, 205, 225), QColor(250, 215, 0), QColor(235, 235, 235)};
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(colours[i].darker(200), 1.2));
        p.setBrush(colours[i]);
        // The remainder picks the column and the quotient the row: i = 2 gives the centre (15,
        // 33), i = 3 gives (33, 33).
        p.drawEllipse(QPointF(15 + (i % 2) * 18, 15 + (i / 2) * 18), 7, 7);
    }
}

} // namespace

ProgramSymbol suiteSymbol() { return {QColor(150, 25, 32), suite}; }

const QList<int>& programIconSizes()
{
    static const QList<int> sizes{16, 24, 32, 48, 64};
    return sizes;
}

QImage programIconImage(const ProgramSymbol& own, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Without a drawing the whole symbol is replaced, so the caller's tile colour is dropped too.
    const ProgramSymbol symbol = own.draw ? own : suiteSymbol();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // At size 16 the factor is 1/3, so the tile's 1.5 wide outline covers half a pixel.
    p.scale(size / kGrid, size / kGrid);
    QLinearGradient ground(0, 0, 0, kGrid);
    ground.setColorAt(0, symbol.tile.lighter(125));
    ground.setColorAt(1, symbol.tile.darker(130));
    p.setPen(QPen(symbol.tile.darker(200), 1.5));
    p.setBrush(ground);
    p.drawRoundedRect(QRectF(1, 1, kGrid - 2, kGrid - 2), 8, 8);
    p.setBrush(Qt::NoBrush);
    symbol.draw(p);
    return image;
}

QIcon programIcon(const ProgramSymbol& symbol)
{
    QIcon icon;
    for (const int size : programIconSizes())
        icon.addPixmap(QPixmap::fromImage(programIconImage(symbol, size)));
    return icon;
}

void startOnDesktop(const ProgramSymbol& symbol)
{
    QGuiApplication::setWindowIcon(programIcon(symbol));
    platform::followDesktopConventions();
}

} // namespace appframe

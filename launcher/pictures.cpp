/*
 * Draws the launcher's button pictures and its background texture in code, without loading image
 * files. buttonPicture maps an enum value to a painter function, which takes a clear 32 by 32
 * canvas, turns on smoothing and builds its symbol back to front from helpers such as disc, npn
 * and dipPackage. The helpers share only the painter, and many leave its pen changed, so the order
 * of pen settings matters. backgroundTexture instead computes each pixel from hashed noise that is
 * the same on every run. Nothing is cached, and the pictures with lettering need the Qt
 * application object to exist first because they use fonts.
 */
#include "launcher/pictures.h"

#include "platform/gui/arrowhead.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace launcher::pictures {

namespace {

// Side of a button picture in pixels. The drawing coordinates are written out for this size, with
// (16, 16) as the middle, so a larger value alone would add empty space and not scale the symbols.
constexpr int kSize = 32;
const QColor kInk(20, 20, 20);

QImage transparentCanvas()
{
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so without this fill the parts no symbol covers would
    // show random content.
    image.fill(Qt::transparent);
    return image;
}

// Smoothing is off by default for a new painter. The symbols use fractional coordinates such as
// 14.6, which would snap to whole pixels without it.
void prepare(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

// The round cap adds half the pen width beyond each end of a line: at the default 1.6 a stroke
// reaches 0.8 further than its end points. Strokes that must stop exactly at a coordinate use a
// flat-capped pen of their own.
QPen ink(qreal width = 1.6, const QColor& color = kInk)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Draws with the painter's current pen and leaves the path open. Drawing the points as one path
// gives the corners the pen's join, which separate lines would not have.
void polyline(QPainter& p, std::initializer_list<QPointF> points)
{
    p.drawPolyline(QPolygonF(QList<QPointF>(points)));
}

// The brush is cleared afterwards, but the pen stays at the outline. A line drawn next therefore
// gets the outline's width and colour unless the pen is set again.
void filledPolygon(QPainter& p, const QPolygonF& points, const QColor& fill, const QPen& outline)
{
    p.setPen(outline);
    p.setBrush(fill);
    p.drawPolygon(points);
    p.setBrush(Qt::NoBrush);
}

// A filled arrow head whose tip lies at tip, pointing away from from.
void arrowHead(QPainter& p, QPointF from, QPointF tip, qreal length, qreal halfWidth, const QColor& color = kInk)
{
    const QPolygonF head = platform::arrowHead(tip, tip - from, length, halfWidth);
    // An empty head draws nothing and leaves pen and brush as they were; otherwise the painter
    // keeps the thin 0.6 pen.
    if (!head.isEmpty())
        filledPolygon(p, head, color, QPen(color, 0.6));
}

// A shaded disc filling most of the picture: the ground of the semiconductor symbols.
void disc(QPainter& p, const QColor& color)
{
    // The gradient's centre and focal point lie up and left of the disc's middle, which puts the
    // highlight there and darkens the lower right edge. Radius 14.6 plus half the 1.2 pen reaches
    // from 0.8 to 31.2, so the rim just fits the canvas.
    QRadialGradient shade(QPointF(12, 10), 18, QPointF(11, 9));
    shade.setColorAt(0.0, color.lighter(150));
    shade.setColorAt(0.55, color);
    shade.setColorAt(1.0, color.darker(125));
    p.setPen(QPen(color.darker(190), 1.2));
    p.setBrush(shade);
    p.drawEllipse(QPointF(16, 16), 14.6, 14.6);
    p.setBrush(Qt::NoBrush);
}

// An NPN transistor: base lead from baseFrom, the base bar at barX between barTop and
// barBottom; collector up and emitter down to the given lead ends.
void npn(QPainter& p, QPointF baseFrom, qreal barX, qreal barTop, qreal barBottom, qreal legX,
         qreal collectorEnd, qreal emitterEnd)
{
    // The base lead runs to the middle of the bar, so it is level only if baseFrom has that same
    // y. For the bipolar picture the bar from 8.5 to 23.5 gives mid 16 and span 15, and baseFrom
    // is at y 16.
    const qreal mid = (barTop + barBottom) / 2;
    const qreal span = barBottom - barTop;
    p.setPen(ink());
    p.drawLine(baseFrom, QPointF(barX, mid));
    p.setPen(ink(2.6));
    p.drawLine(QPointF(barX, barTop), QPointF(barX, barBottom));
    p.setPen(ink());
    // Joins and knees scale with the bar. With mid 16 and span 15 the joins lie at y 12.7 and 19.3
    // and the knees at 5.8 and 26.2, so the slanted legs spread outwards before they turn
    // vertical.
    const QPointF cJoin(barX, mid - span * 0.22);
    const QPointF eJoin(barX, mid + span * 0.22);
    const QPointF cKnee(legX, barTop - span * 0.18);
    const QPointF eKnee(legX, barBottom + span * 0.18);
    polyline(p, {cJoin, cKnee, QPointF(legX, collectorEnd)});
    polyline(p, {eJoin, eKnee, QPointF(legX, emitterEnd)});
    // The head sits at 85 percent of the slanted emitter leg and not at its knee, so the bend
    // stays visible. It comes last because it changes the pen.
    const QPointF tip = eJoin + (eKnee - eJoin) * 0.85;
    arrowHead(p, eJoin, tip, 5.0, 2.6);
}

// A resistor body of the circuit symbol: an outlined box.
void resistorBox(QPainter& p, const QRectF& box)
{
    p.setPen(ink(1.4));
    p.setBrush(QColor(255, 255, 250));
    p.drawRect(box);
    p.setBrush(Qt::NoBrush);
}

// Without a pen the dot has exactly the given radius; an outline would add half its width.
void dot(QPainter& p, QPointF at, qreal radius = 1.7)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(at, radius, radius);
    p.setBrush(Qt::NoBrush);
}

// The white fill hides the end of the wire beneath the ring, so a terminal has to be drawn after
// its wire.
void terminal(QPainter& p, QPointF at)
{
    p.setPen(ink(1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(at, 1.8, 1.8);
    p.setBrush(Qt::NoBrush);
}

// An axial component body (resistor, inductor): a cylinder with thicker end caps, its
// leads and colour bands.
void axialComponent(QPainter& p, const QColor& body, const QList<std::pair<qreal, QColor>>& bands, qreal bandWidth)
{
    const qreal y = 16;
    QLinearGradient leadShade(0, y - 1, 0, y + 1);
    leadShade.setColorAt(0, QColor(230, 230, 230));
    leadShade.setColorAt(1, QColor(120, 120, 120));
    p.setPen(QPen(QBrush(leadShade), 1.8, Qt::SolidLine, Qt::FlatCap));
    // The lead is one line across the whole picture. The body is painted over its middle, which
    // leaves the two ends showing.
    p.drawLine(QPointF(0, y), QPointF(32, y));

    QPainterPath shape;
    // The caps span x 4.5 to 11.5 and 20.5 to 27.5 and overlap the barrel from 9 to 23. Winding
    // fill keeps the overlaps solid, and simplified() merges the three shapes into one outline;
    // otherwise their inner edges would be stroked too.
    shape.setFillRule(Qt::WindingFill);
    shape.addRoundedRect(QRectF(4.5, y - 6.5, 7, 13), 3, 3);
    shape.addRoundedRect(QRectF(20.5, y - 6.5, 7, 13), 3, 3);
    shape.addRect(QRectF(9, y - 5, 14, 10));
    shape = shape.simplified();

    QLinearGradient shade(0, y - 6.5, 0, y + 6.5);
    shade.setColorAt(0.0, body.darker(115));
    shade.setColorAt(0.25, body.lighter(135));
    shade.setColorAt(0.6, body);
    shade.setColorAt(1.0, body.darker(160));
    p.setPen(QPen(body.darker(220), 0.9));
    p.setBrush(shade);
    p.drawPath(shape);

    p.save();
    // Bands are filled over the full picture height and cut to the body's silhouette by the clip,
    // so they follow the thicker caps by themselves. The save and restore pair limits the clip to
    // this loop.
    p.setClipPath(shape);
    for (const auto& [x, color] : bands) {
        QLinearGradient bandShade(0, y - 6.5, 0, y + 6.5);
        bandShade.setColorAt(0.0, color.darker(120));
        bandShade.setColorAt(0.3, color.lighter(130));
        bandShade.setColorAt(1.0, color.darker(170));
        p.fillRect(QRectF(x, 0, bandWidth, kSize), bandShade);
    }
    p.restore();
    p.setPen(QPen(body.darker(220), 0.9));
    p.setBrush(Qt::NoBrush);
    // The bands have covered the inner half of the outline, so it is stroked once more on top.
    p.drawPath(shape);
}

// A small oscilloscope screen in the lower part of the picture with a square wave on it.
void scope(QPainter& p)
{
    const QRectF screen(2, 20.5, 28, 10.5);
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(QColor(10, 35, 20));
    p.drawRoundedRect(screen, 2, 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 90, 55), 0.6));
    // The vertical grid lines fall at x 9, 16 and 23; the next would be 30, the edge of the
    // screen, which the condition excludes.
    for (qreal x = 9; x < 30; x += 7)
        p.drawLine(QPointF(x, 21.5), QPointF(x, 30));
    p.drawLine(QPointF(3, 25.75), QPointF(29, 25.75));
    // Flat caps and mitred joins keep the wave's corners square. It swings between y 23 and 28.5,
    // evenly about the grid's centre line at 25.75, with an edge every 5.5 pixels.
    p.setPen(QPen(QColor(90, 255, 120), 1.4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    polyline(p, {{3.5, 28.5}, {7, 28.5}, {7, 23}, {12.5, 23}, {12.5, 28.5}, {18, 28.5}, {18, 23},
                 {23.5, 23}, {23.5, 28.5}, {28.5, 28.5}});
}

// A horizontal diode from x0 to x1 on the line y, the bar at barX, the triangle of the
// given size; zener bars get their bent ends.
void diode(QPainter& p, qreal y, qreal x0, qreal triLeft, qreal barX, qreal x1, qreal half, const QColor& fill, bool zener)
{
    p.setPen(ink(1.4));
    p.drawLine(QPointF(x0, y), QPointF(triLeft, y));
    p.drawLine(QPointF(barX, y), QPointF(x1, y));
    filledPolygon(p, {{triLeft, y - half}, {triLeft, y + half}, {barX, y}}, fill, ink(1.1));
    // The triangle has left its thin outline pen behind, so the heavier bar needs its own. A zener
    // bar at x 20 with y 23 and half 5 runs (17.5, 17), (20, 18), (20, 28), (22.5, 29).
    p.setPen(ink(1.8));
    if (zener)
        polyline(p, {{barX - 2.5, y - half - 1}, {barX, y - half}, {barX, y + half}, {barX + 2.5, y + half + 1}});
    else
        p.drawLine(QPointF(barX, y - half), QPointF(barX, y + half));
}

QImage fet()
{
    QImage image = transparentCanvas();
    QPainter p(&image);
    prepare(p);
    disc(p, QColor(40, 185, 70));
    p.setPen(ink(2.6));
    p.drawLine(QPointF(16, 7.5), QPointF(16, 24.5));
    p.setPen(ink());
    polyline(p, {{16, 10.5}, {22.5, 10.5}, {22.5, 3.2}});
    polyline(p, {{16, 21.5}, {22.5, 21.5}, {22.5, 28.8}});
    p.drawLine(QPointF(3.2, 21.5), QPointF(14.5, 21.5));
    // The tip at 14.6 meets the vertical bar, which is 2.6 wide about x 16 and so has its left
    // edge at 14.7.
    arrowHead(p, QPointF(6, 21.5), QPointF(14.6, 21.5), 5.0, 2.8);
    return image;
}

// Germanium and silicon transistors share this drawing and differ only in the colour of the disc.
QImage bipolar(const QColor& ground)
{
    QImage image = transparentCanvas();
    QPainter p(&image);
    prepare(p);
    disc(p, ground);
    npn(p, QPointF(3.0, 16), 12.5, 8.5, 23.5, 21.5, 2.8, 29.2);
    return image;
}

QImage triac()
{
    QImage image = transparentCanvas();
    QPainter p(&image);
    prepare(p);
    disc(p, QColor(0, 205, 225));
    p.setPen(ink());
    p.drawLine(QPointF(16, 1.8), QPointF(16, 9));
    p.drawLine(QPointF(16, 23), QPointF(16, 30.2));
    const QColor fill(25, 25, 25);
    // Two opposed triangles stand side by side between the bars at y 9 and 23, the left pointing
    // down and the right pointing up. Together they span x 8 to 24, and each bar overhangs them by
    // one pixel on both sides.
    filledPolygon(p, {{8, 9}, {16, 9}, {12, 23}}, fill, ink(1.1));
    filledPolygon(p, {{16, 23}, {24, 23}, {20, 9}}, fill, ink(1.1));
    p.setPen(ink(1.8));
    p.drawLine(QPointF(7, 9), QPointF(25, 9));
    p.drawLine(QPointF(7, 23), QPointF(25, 23));
    p.setPen(ink());
    p.drawLine(QPointF(8, 23), QPointF(4.5, 27));
    return image;
}

QImage thyristor()
{
    QImage image = transparentCanvas();
    QPainter p(&image);
    prepare(p);
    disc(p, QColor(250, 215, 0));
    p.setPen(ink());
    p.drawLine(QPointF(16, 1.8), QPointF(16, 10));
    p.drawLine(QPointF(16, 21), QPointF(16, 30.2));
    filledPolygon(p, {{9, 10}, {23, 10}, {16, 21}}, QColor(25, 25, 25), ink(1.1));
    p.setPen(ink(1.9));
    p.drawLine(QPointF(8.5, 21), QPointF(23.5, 21));
    p.setPen(ink());
    // The gate lead leaves the cathode bar to the right of its middle, clear of the vertical lead
    // at x 16.
    p.drawLine(QPointF(19.5, 21), QPointF(25, 26.5));
    return image;
}

// A dual-in-line package seen from above: body rectangle, legs along its long sides,
// the notch at the pin-1 end.
void dipPackage(QPainter& p, const QRectF& body, int legsPerSide, bool vertical, qreal legLength, qreal legWidth)
{
    const QColor legColor(200, 200, 205);
    for (int i = 0; i < legsPerSide; ++i) {
        const qreal step = (vertical ? body.height() : body.width()) / legsPerSide;
        // Each leg is centred in an equal share of the side. For the optocoupler, 22 high with 4
        // legs, a share is 5.5, so the first 2.6 wide leg starts at 5 + 2.75 - 1.3 = 6.45.
        const qreal at = (vertical ? body.top() : body.left()) + step * (i + 0.5) - legWidth / 2;
        QRectF a, b;
        if (vertical) {
            // Legs reach one pixel into the body, which is drawn afterwards and hides the inner
            // ends, so no gap shows at the package edge.
            a = QRectF(body.left() - legLength, at, legLength + 1, legWidth);
            b = QRectF(body.right() - 1, at, legLength + 1, legWidth);
        } else {
            a = QRectF(at, body.top() - legLength, legWidth, legLength + 1);
            b = QRectF(at, body.bottom() - 1, legWidth, legLength + 1);
        }
        for (const QRectF& leg : {a, b}) {
            QLinearGradient metal(leg.topLeft(), vertical ? leg.bottomLeft() : leg.topRight());
            metal.setColorAt(0, legColor.lighter(115));
            metal.setColorAt(1, legColor.darker(150));
            p.setPen(QPen(QColor(90, 90, 95), 0.7));
            p.setBrush(metal);
            p.drawRect(leg);
        }
    }
    QLinearGradient plastic(body.topLeft(), body.bottomRight());
    plastic.setColorAt(0, QColor(85, 85, 92));
    plastic.setColorAt(1, QColor(22, 22, 26));
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(plastic);
    p.drawRoundedRect(body, 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 8, 10));
    // Qt counts chord angles in sixteenths of a degree, anticlockwise from three o'clock. The
    // upright case takes the lower half of a circle centred on the top edge, the flat case the
    // right half of one centred on the left edge; either way the notch lies inside the body.
    if (vertical)
        p.drawChord(QRectF(body.center().x() - 3, body.top() - 3, 6, 6), 180 * 16, 180 * 16);
    else
        p.drawChord(QRectF(body.left() - 3, body.center().y() - 3, 6, 6), 90 * 16, -180 * 16);
    p.setBrush(QColor(150, 150, 155));
    if (vertical)
        p.drawEllipse(QPointF(body.left() + 2.6, body.top() + 3.5), 1.1, 1.1);
    else
        p.drawEllipse(QPointF(body.left() + 3, body.bottom() - 2.8), 1.1, 1.1);
    p.setBrush(Qt::NoBrush);
}

QImage optocoupler()
{
    QImage image = transparentCanvas();
    QPainter p(&image);
    prepare(p);
    dipPackage(p, QRectF(10, 5, 12, 22), 4, true, 4.5, 2.6);
    // light from the emitter side to the receiver side, printed on the package
    const QColor beam(255, 205, 40);
    p.setPen(QPen(beam, 1.2, Qt::SolidLine, Qt::RoundCap));
    for (qreal y : {13.5, 18.5}) {
        p.drawLine(QPointF(12.5, y), QPointF(18, y));
        arrowHead(p, QPointF(12.5, y), QPointF(20.2, y), 3.0, 1.9, beam);
    }
    return image;
}

QImage diodes()
{
    QImage image = transparentCanvas();
    QPainter p(&image);
    prepare(p);
    diode(p, 9, 1, 10, 20, 31, 5, QColor(30, 60, 190), false);
    diode(p, 23, 1, 10, 20, 31, 5, QColor(200, 30, 30), true);
    return image;
}

QImage ic()
{
    QImage image = transparentCanvas();
    QPainter p(&image);
    prepare(p);
    dipPackage(p, QRectF(2, 10, 28, 12), 7, false, 4.5, 2.2);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(7);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(235, 235, 235));
    // The text box starts at x 6, four pixels inside the body, which keeps the centred lettering
    // away from the notch at the left end.
    p.drawText(QRectF(6, 10, 23, 12), Qt::AlignCenter, QStringLiteral("IC"));
    return image;
}

QImage inductor()
{
    QImage image = transparentCanvas();
    QPainter p(&image);
    prepare(p);
    axialComponent(p, QColor(120, 190, 140),
                   {{6.0, QColor(200, 200, 210)}, {12.0, QColor(140, 70, 20)}, {15.5, QColor(30, 30, 30)},
                    {19.0, QColor(230, 40, 30)}, {24.0, QColor(215, 175, 50)}},
                   2.4);
    return image;
}

QImage resistor()
{
    QImage image = transparentCanvas();
    QPainter p(&image);
    prepare(p);
    axialComponent(p, QColor(215, 185, 130),
                   {{7.0, QColor(140, 70, 20)}, {11.5, QColor(30, 30, 30)}, {15.5, QColor(240, 120, 20)},
                    {23.0, QColor(215, 175, 50)}},
                   2.4);
    return image;
}

// Draws a chain of equal resistors with a tap between each neighbouring pair. Two give a pitch of
// 13 and one tap at y 16; three give a pitch of about 8.67 and taps at about 11.67 and 20.33. The
// count must not be zero, since it divides the height.
QImage divider(int resistors)
{
    QImage image = transparentCanvas();
    QPainter p(&image);
    prepare(p);
    const qreal x = 12;
    const qreal top = 3;
    const qreal bottom = 29;
    p.setPen(ink(1.4));
    // One wire runs through the whole chain, and the filled resistor boxes then cover it where
    // they sit.
    p.drawLine(QPointF(x, top), QPointF(x, bottom));
    const qreal pitch = (bottom - top) / resistors;
    const qreal boxHeight = pitch * (resistors == 2 ? 0.62 : 0.66);
    for (int i = 0; i < resistors; ++i) {
        const qreal centre = top + pitch * (i + 0.5);
        resistorBox(p, QRectF(x - 3.2, centre - boxHeight / 2, 6.4, boxHeight));
    }
    terminal(p, QPointF(x, top));
    p.setPen(ink(1.8));
    p.drawLine(QPointF(x - 6, bottom + 1), QPointF(x + 6, bottom + 1));
    for (int i = 1; i < resistors; ++i) {
        const qreal y = top + pitch * i;
        p.setPen(ink(1.4));
        p.drawLine(QPointF(x, y), QPointF(26.5, y));
        dot(p, QPointF(x, y));
        terminal(p, QPointF(28, y));
    }
    // the output voltage as an arrow from the last tap down to ground
    const QColor arrow(200, 30, 30);
    const qreal tap = top + pitch * (resistors - 1);
    p.setPen(QPen(arrow, 1.3, Qt::SolidLine, Qt::RoundCap));
    // The shaft stops three pixels short of the ground level so that it ends beneath the head,
    // whose tip is at 29. With two resistors it starts at 16 + 3.5 = 19.5, clear of the terminal
    // ring.
    p.drawLine(QPointF(28, tap + 3.5), QPointF(28, bottom - 3));
    arrowHead(p, QPointF(28, tap + 3.5), QPointF(28, bottom), 3.5, 2.2, arrow);
    return image;
}

QImage ledResistor()
{
    QImage image = transparentCanvas();
    QPainter p(&image);
    prepare(p);
    const qreal y = 21;
    p.setPen(ink(1.4));
    p.drawLine(QPointF(0.5, y), QPointF(3, y));
    resistorBox(p, QRectF(3, y - 3.2, 10, 6.4));
    p.setPen(ink(1.4));
    p.drawLine(QPointF(13, y), QPointF(17, y));
    p.drawLine(QPointF(26, y), QPointF(31.5, y));
    filledPolygon(p, {{17, y - 5.5}, {17, y + 5.5}, {26, y}}, QColor(235, 20, 20), ink(1.1));
    p.setPen(ink(1.8));
    p.drawLine(QPointF(26, y - 5.5), QPointF(26, y + 5.5));
    const QColor light(230, 20, 20);
    for (qreal dx : {0.0, 4.2}) {
        // arrowHead leaves a thin pen behind, so the pen is set again for each ray.
        p.setPen(QPen(light, 1.3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(20 + dx, 13), QPointF(23.5 + dx, 8.5));
        arrowHead(p, QPointF(20 + dx, 13), QPointF(25.2 + dx, 6.3), 3.4, 2.0, light);
    }
    return image;
}

QImage zenerResistor()
{
    QImage image = transparentCanvas();
    QPainter p(&image);
    prepare(p);
    const qreal rail = 6;
    const qreal ground = 28;
    const qreal zx = 22;
    p.setPen(ink(1.4));
    p.drawLine(QPointF(0.5, rail), QPointF(3, rail));
    resistorBox(p, QRectF(3, rail - 3.2, 11, 6.4));
    p.setPen(ink(1.4));
    p.drawLine(QPointF(14, rail), QPointF(31.5, rail));
    p.drawLine(QPointF(0.5, ground), QPointF(31.5, ground));
    p.drawLine(QPointF(zx, rail), QPointF(zx, 13));
    p.drawLine(QPointF(zx, 22), QPointF(zx, ground));
    // The diode stands upright with its tip and bar towards the upper rail. The bar's ends bend in
    // opposite directions, from y 15 on the left to y 11 on the right.
    filledPolygon(p, {{zx - 5, 22}, {zx + 5, 22}, {zx, 13}}, QColor(200, 30, 30), ink(1.1));
    p.setPen(ink(1.8));
    polyline(p, {{zx - 6, 15}, {zx - 5, 13}, {zx + 5, 13}, {zx + 6, 11}});
    dot(p, QPointF(zx, rail));
    dot(p, QPointF(zx, ground));
    return image;
}

QImage transistorWave()
{
    QImage image = transparentCanvas();
    QPainter p(&image);
    prepare(p);
    // The transistor is squeezed into y 0.5 to 18.5, because the scope's screen begins at 20.5.
    npn(p, QPointF(6, 9.5), 13.5, 3.5, 15.5, 21, 0.5, 18.5);
    scope(p);
    return image;
}

QImage opAmpWave()
{
    QImage image = transparentCanvas();
    QPainter p(&image);
    prepare(p);
    p.setPen(ink(1.4));
    p.drawLine(QPointF(1.5, 5.5), QPointF(8, 5.5));
    p.drawLine(QPointF(1.5, 14.5), QPointF(8, 14.5));
    p.drawLine(QPointF(24, 10), QPointF(31, 10));
    filledPolygon(p, {{8, 1}, {8, 19}, {24, 10}}, QColor(255, 255, 250), ink(1.4));
    p.setPen(ink(1.1));
    // The marks inside the triangle make the upper input the minus and the lower one the plus,
    // whose strokes cross at (11.4, 14.5).
    p.drawLine(QPointF(9.8, 5.5), QPointF(13, 5.5));
    p.drawLine(QPointF(9.8, 14.5), QPointF(13, 14.5));
    p.drawLine(QPointF(11.4, 12.9), QPointF(11.4, 16.1));
    scope(p);
    return image;
}

QImage regulator()
{
    QImage image = transparentCanvas();
    QPainter p(&image);
    prepare(p);
    QLinearGradient shade(0, 0, 0, 32);
    shade.setColorAt(0, QColor(90, 150, 255));
    shade.setColorAt(1, QColor(20, 60, 170));
    p.setPen(QPen(QColor(10, 30, 90), 1.3));
    p.setBrush(shade);
    p.drawPolygon(QPolygonF({QPointF(1.5, 1), QPointF(1.5, 31), QPointF(31, 16)}));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // The two text boxes meet at y 16, the axis of the triangle, and sit at its wide left side
    // where there is room for them.
    p.drawText(QRectF(2.5, 6.5, 15, 9.5), Qt::AlignCenter, QStringLiteral("78"));
    p.setPen(QColor(255, 225, 80));
    p.drawText(QRectF(2.5, 16, 15, 9.5), Qt::AlignCenter, QStringLiteral("79"));
    return image;
}

QImage capacitor()
{
    QImage image = transparentCanvas();
    QPainter p(&image);
    prepare(p);
    p.setPen(QPen(QColor(150, 150, 155), 1.6, Qt::SolidLine, Qt::FlatCap));
    // The leads start at y 24, inside the can that ends at 26, so the can painted next covers
    // their upper ends.
    p.drawLine(QPointF(12.5, 24), QPointF(12.5, 31.5));
    p.drawLine(QPointF(19.5, 24), QPointF(19.5, 31.5));

    const QRectF can(8, 3, 16, 23);
    QLinearGradient body(can.left(), 0, can.right(), 0);
    body.setColorAt(0.0, QColor(15, 35, 110));
    body.setColorAt(0.35, QColor(70, 120, 230));
    body.setColorAt(1.0, QColor(15, 35, 110));
    p.setPen(QPen(QColor(10, 20, 60), 1));
    p.setBrush(body);
    p.drawRoundedRect(can, 3, 3);
    // the minus stripe
    const QRectF stripe(18.5, 3.5, 4, 22);
    QLinearGradient stripeShade(stripe.left(), 0, stripe.right(), 0);
    stripeShade.setColorAt(0, QColor(215, 220, 235));
    stripeShade.setColorAt(1, QColor(140, 150, 175));
    p.setPen(Qt::NoPen);
    p.setBrush(stripeShade);
    p.drawRect(stripe);
    p.setPen(QPen(QColor(15, 35, 110), 1.2));
    for (qreal y : {9.0, 15.0, 21.0})
        p.drawLine(QPointF(19.4, y), QPointF(21.6, y));
    // the sleeve's rolled top edge
    p.setPen(QPen(QColor(180, 200, 255, 180), 0.9));
    p.drawLine(QPointF(9.5, 6.5), QPointF(22.5, 6.5));
    p.setBrush(Qt::NoBrush);
    return image;
}

QImage ohm()
{
    QImage image = transparentCanvas();
    QPainter p(&image);
    prepare(p);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(31);
    font.setBold(true);
    QPainterPath glyph;
    glyph.addText(0, 0, font, QString(QChar(0x03A9)));
    const QRectF bounds = glyph.boundingRect();
    // The text is laid out from its baseline at the origin, and its size depends on the font
    // found. Moving the centre of the real outline to (16, 16) keeps the sign in the middle even
    // with a substitute font.
    glyph.translate(16 - bounds.center().x(), 16 - bounds.center().y());
    p.fillPath(glyph.translated(1.2, 1.2), QColor(0, 0, 0, 110));
    QLinearGradient shade(0, 2, 0, 30);
    shade.setColorAt(0, QColor(90, 140, 255));
    shade.setColorAt(1, QColor(10, 30, 140));
    p.setPen(QPen(QColor(5, 15, 80), 0.8));
    p.setBrush(shade);
    p.drawPath(glyph);
    return image;
}

QImage exitPicture()
{
    QImage image = transparentCanvas();
    QPainter p(&image);
    prepare(p);
    disc(p, QColor(215, 25, 25));
    p.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
    p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
    return image;
}

// Value noise on a lattice, smoothly interpolated: the same numbers on every run.
double latticeValue(int x, int y, std::uint32_t seed)
{
    // The hash relies on unsigned arithmetic, which wraps on overflow by definition; with signed
    // integers the overflow would be undefined. Negative coordinates convert to large unsigned
    // values and work as well.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u
                      + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits divided by their largest value give a number from 0 to 1, both ends
    // included. Coordinates and seed all zero hash to 0 and so give 0.0.
    return static_cast<double>(h & 0xFFFFFF) / 16777215.0;
}

double smoothNoise(double x, double y, std::uint32_t seed)
{
    // Rounding down instead of cutting off the fraction keeps the offset within the cell between 0
    // and 1 for negative coordinates too: -0.5 lies in cell -1 at offset 0.5.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    // The curve is flat at 0 and 1, so neighbouring cells join without a visible crease; 0.25
    // becomes 0.15625 and 0.5 stays 0.5.
    auto fade = [](double t) { return t * t * (3 - 2 * t); };
    const double fx = fade(x - x0);
    const double fy = fade(y - y0);
    const double a = latticeValue(x0, y0, seed);
    const double b = latticeValue(x0 + 1, y0, seed);
    const double c = latticeValue(x0, y0 + 1, seed);
    const double d = latticeValue(x0 + 1, y0 + 1, seed);
    // Blends along x on the upper and lower edge of the cell, then between the two along y. On a
    // lattice point both factors are 0 and the result is that point's own value.
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Adds five layers of noise with cells of 48, 24, 12, 6 and 3 pixels, each at half the weight of
// the one before. The weights sum to 0.96875, so dividing by the total brings the result back to
// the range 0 to 1.
double fractalNoise(double x, double y, std::uint32_t seed)
{
    double sum = 0;
    double weight = 0.5;
    double total = 0;
    double scale = 1.0 / 48;
    for (int octave = 0; octave < 5; ++octave) {
        // Each layer gets its own seed, which keeps the layers from repeating one another's
        // pattern. A caller's seed therefore uses up five consecutive values.
        sum += weight * smoothNoise(x * scale, y * scale, seed + octave);
        total += weight;
        weight *= 0.5;
        scale *= 2;
    }
    return sum / total;
}

} // namespace

// Draws the picture anew on each call and returns it with a transparent ground.
QImage buttonPicture(ButtonPicture which)
{
    switch (which) {
    case ButtonPicture::Fet: return fet();
    case ButtonPicture::Germanium: return bipolar(QColor(0, 205, 225));
    case ButtonPicture::Silicon: return bipolar(QColor(250, 215, 0));
    case ButtonPicture::Triac: return triac();
    case ButtonPicture::Thyristor: return thyristor();
    case ButtonPicture::Optocoupler: return optocoupler();
    case ButtonPicture::Diodes: return diodes();
    case ButtonPicture::Ic: return ic();
    case ButtonPicture::Inductor: return inductor();
    case ButtonPicture::Resistor: return resistor();
    case ButtonPicture::Divider: return divider(2);
    case ButtonPicture::DividerChain: return divider(3);
    case ButtonPicture::LedResistor: return ledResistor();
    case ButtonPicture::ZenerResistor: return zenerResistor();
    case ButtonPicture::TransistorWave: return transistorWave();
    case ButtonPicture::OpAmpWave: return opAmpWave();
    case ButtonPicture::Regulator: return regulator();
    case ButtonPicture::Capacitor: return capacitor();
    case ButtonPicture::Ohm: return ohm();
    case ButtonPicture::Exit: return exitPicture();
    }
    // Reached only for a value outside the cases above, which gives an empty picture of the normal
    // size. As the switch has no default, a compiler can warn when a new enum value lacks its
    // case.
    return transparentCanvas();
}

// Each of the 44544 pixels takes 41 hashed lattice values, so a call is far costlier than drawing
// a button picture.
QImage backgroundTexture()
{
    // A grained dark-red leather: soft fractal clouds with veins where the noise crosses
    // its middle value, and a fine grain on top.
    const int w = 464;
    const int h = 96;
    QImage image(w, h, QImage::Format_RGB32);
    const QColor dark(58, 4, 8);
    const QColor light(150, 24, 30);
    for (int y = 0; y < h; ++y) {
        // The cast fits because RGB32 stores each pixel as one 32-bit QRgb; another image format
        // would need other writing code.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double clouds = fractalNoise(x, y, 7);
            const double vein = std::abs(fractalNoise(x * 1.7, y * 1.7, 91) - 0.5) * 2; // 0 on a vein
            double t = 0.15 + clouds * 0.85;
            // On a vein the brightness falls to 72 percent, and it is back to full once the noise
            // is 0.125 or more away from 0.5. With clouds at 0.5, t is 0.575 off a vein and 0.414
            // on one, giving red values of 110 and 96.
            t *= 0.72 + 0.28 * std::min(1.0, vein * 4);
            t += (latticeValue(x, y, 3) - 0.5) * 0.10;
            // The grain shifts t by up to 0.05 either way, so the brightest spots could reach 1.05
            // and pass the light colour without this limit.
            t = std::clamp(t, 0.0, 1.0);
            line[x] = qRgb(static_cast<int>(dark.red() + (light.red() - dark.red()) * t),
                           static_cast<int>(dark.green() + (light.green() - dark.green()) * t),
                           static_cast<int>(dark.blue() + (light.blue() - dark.blue()) * t));
        }
    }
    return image;
}

} // namespace launcher::pictures

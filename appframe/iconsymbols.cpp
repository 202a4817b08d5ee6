/*
 * Draws each symbol from fixed coordinates on the icon grid, where y grows downwards. The public
 * functions build on a few helpers for lines, filled shapes, arrows and component parts. All of
 * them share the painter's state: most helpers leave their own pen or brush behind, so a symbol
 * sets its pen again after a helper that changed it. Later shapes cover earlier ones, which makes
 * the drawing order part of the picture.
 */
#include "appframe/iconsymbols.h"

#include "platform/gui/arrowhead.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace appframe::iconsymbols {

namespace {

const QColor kLight(250, 250, 250);

void line(QPainter& p, qreal x1, qreal y1, qreal x2, qreal y2) { p.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }

void polyline(QPainter& p, std::initializer_list<QPointF> points) { p.drawPolyline(QPolygonF(QList<QPointF>(points))); }

// Fills the polygon and restores the painter's pen and brush, so callers can go on drawing with
// their own. The thin outline with round joins softens the corners.
void solid(QPainter& p, const QPolygonF& polygon, const QColor& colour = kLight)
{
    p.save();
    p.setPen(QPen(colour, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPolygon(polygon);
    p.restore();
}

// An arrow head with its tip at `tip`, pointing away from `from`; none where the two meet.
void arrowHead(QPainter& p, QPointF from, QPointF tip, qreal length = 7, qreal half = 3.6)
{
    const QPolygonF head = platform::arrowHead(tip, tip - from, length, half);
    if (!head.isEmpty())
        solid(p, head);
}

// A line with an arrow head, the line ending 3 short of the tip, under the head.
void arrow(QPainter& p, QPointF from, QPointF tip)
{
    const qreal length = std::hypot((tip - from).x(), (tip - from).y());
    // Guards the division below when both points coincide.
    if (length <= 0)
        return;
    // Stopping short keeps the thick round cap from showing beyond the tip. From (24, 30) to (24,
    // 3) the length is 27 and the line ends at (24, 6).
    p.drawLine(from, tip - (tip - from) / length * 3);
    arrowHead(p, from, tip);
}

// A diode from top to bottom, anode above, its bar at y = bar.
void diodeDown(QPainter& p, qreal x, qreal top, qreal bar, qreal half)
{
    solid(p, {{x - half, top}, {x + half, top}, {x, bar}});
    // Set here for the bar, and still in force after the return.
    p.setPen(stroke());
    line(p, x - half, bar, x + half, bar);
}

// A resistor standing upright, its body from top to bottom.
void resistorUp(QPainter& p, qreal x, qreal top, qreal bottom)
{
    // Leaves the 2.6 pen and an empty brush set, so callers choose the pen again before drawing
    // leads.
    p.setPen(stroke(2.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(x - 5, top, 10, bottom - top));
}

// The circle around a transistor; the pen is left for the leads.
void transistorCircle(QPainter& p)
{
    // Sets no brush: the circle stays hollow only while the painter has none, as a new QPainter
    // does. It spans y 9 to 39, so leads running to 4 and 44 stick out of it.
    p.setPen(stroke(2.6));
    p.drawEllipse(QPointF(26, 24), 15, 15);
    p.setPen(stroke());
}

void squareWave(QPainter& p, qreal top, qreal bottom)
{
    p.setPen(stroke(2.6));
    // Two low and two high stretches, starting low; bottom is the larger y.
    polyline(p, {{5, bottom}, {13, bottom}, {13, top}, {24, top}, {24, bottom}, {35, bottom}, {35, top}, {43, top}});
}

} // namespace

QPen stroke(qreal width) { return QPen(kLight, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void bipolarTransistor(QPainter& p)
{
    transistorCircle(p);
    line(p, 19, 14, 19, 34);
    line(p, 6, 24, 19, 24);
    polyline(p, {{19, 19}, {31, 12}, {31, 4}});
    polyline(p, {{19, 29}, {31, 36}, {31, 44}});
    // The head sits at the bend of the lower lead and points along its slanting part, away from
    // the bar.
    arrowHead(p, {19, 29}, {31, 36});
}

void fieldEffectTransistor(QPainter& p)
{
    transistorCircle(p);
    line(p, 17, 16, 17, 32);
    line(p, 6, 32, 17, 32);
    line(p, 22, 13, 22, 35);
    polyline(p, {{22, 17}, {32, 17}, {32, 4}});
    polyline(p, {{22, 31}, {32, 31}, {32, 44}});
    // A smaller head than the default, its tip one unit before the line at x = 17.
    arrowHead(p, {6, 32}, {16, 32}, 6, 3.2);
}

void controlledRectifier(QPainter& p)
{
    p.setPen(stroke());
    line(p, 22, 4, 22, 15);
    line(p, 22, 31, 22, 44);
    diodeDown(p, 22, 15, 31, 10);
    // The gate lead starts on the diode's bar at y = 31, right of the centre.
    polyline(p, {{26, 31}, {36, 38}, {42, 38}});
}

void bidirectionalSwitch(QPainter& p)
{
    p.setPen(stroke());
    line(p, 24, 4, 24, 14);
    line(p, 24, 34, 24, 44);
    line(p, 10, 14, 38, 14);
    line(p, 10, 34, 38, 34);
    // The triangles point opposite ways: this one has its tip on the lower bar, the next on the
    // upper bar.
    solid(p, {{11, 14}, {23, 14}, {17, 34}});
    solid(p, {{25, 34}, {37, 34}, {31, 14}});
    polyline(p, {{31, 34}, {38, 41}, {44, 41}});
}

void diode(QPainter& p)
{
    p.setPen(stroke());
    line(p, 4, 24, 16, 24);
    line(p, 32, 24, 44, 24);
    solid(p, {{16, 12}, {16, 36}, {32, 24}});
    line(p, 33, 11, 33, 37);
}

void optocoupler(QPainter& p)
{
    p.setPen(stroke());
    diodeDown(p, 12, 14, 28, 7);
    line(p, 12, 6, 12, 14);
    line(p, 12, 28, 12, 42);
    // The thinner pen is for the two light arrows only; the transistor's lines need the full width
    // again.
    p.setPen(stroke(2.4));
    arrow(p, {21, 18}, {30, 22});
    arrow(p, {21, 26}, {30, 30});
    p.setPen(stroke());
    line(p, 34, 14, 34, 36);
    polyline(p, {{34, 19}, {42, 13}, {42, 6}});
    polyline(p, {{34, 31}, {42, 37}, {42, 42}});
}

void integratedCircuit(QPainter& p)
{
    p.setPen(stroke(2.6));
    for (int i = 0; i < 4; ++i) {
        // Gives leads at y = 12, 20, 28 and 36.
        const qreal y = 12 + i * 8;
        line(p, 6, y, 14, y);
        line(p, 34, y, 42, y);
    }
    // The body comes after the leads and covers their inner ends: it spans x 13 to 35, while the
    // leads reach in to 14 and 34.
    p.setPen(QPen(kLight, 2.0));
    p.setBrush(QColor(30, 30, 34));
    p.drawRoundedRect(QRectF(13, 6, 22, 36), 2, 2);
    p.setBrush(kLight);
    p.drawEllipse(QPointF(24, 11), 2.4, 2.4);
}

void bandedBody(QPainter& p, const QColor& body, std::initializer_list<QColor> bands, qreal radius)
{
    p.setPen(stroke());
    line(p, 3, 24, 45, 24);
    p.setPen(QPen(QColor(40, 40, 40), 1.6));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(10, 14, 28, 20), radius, radius);
    p.setPen(Qt::NoPen);
    // Bands are 4 wide and start 6.5 apart, at 15, 21.5, 28 and so on. Three end at 32; a fourth
    // would reach 38.5, over the body's edge at 38. Their height, 14.8 to 33.2, just clears the
    // inner half of the 1.6 outline.
    qreal x = 15;
    for (const QColor& c : bands) {
        p.setBrush(c);
        p.drawRect(QRectF(x, 14.8, 4, 18.4));
        x += 6.5;
    }
}

void voltageRegulator(QPainter& p)
{
    p.setPen(QPen(kLight, 2.0));
    p.setBrush(QColor(200, 200, 205));
    p.drawRect(QRectF(11, 4, 26, 10));
    p.setBrush(QColor(30, 30, 34));
    p.drawRect(QRectF(11, 14, 26, 18));
    p.setBrush(QColor(90, 90, 95));
    p.drawEllipse(QPointF(24, 9), 2.6, 2.6);
    p.setPen(stroke());
    for (const qreal x : {16.0, 24.0, 32.0})
        line(p, x, 32, x, 44);
}

void electrolyticCapacitor(QPainter& p)
{
    p.setPen(stroke());
    line(p, 24, 4, 24, 18);
    line(p, 12, 18, 36, 18);
    QPainterPath curve(QPointF(12, 30));
    curve.quadTo(QPointF(24, 24), QPointF(36, 30));
    p.drawPath(curve);
    // The curve's control point is at y = 24, but the curve itself passes its middle at y = 27,
    // where this lead begins.
    line(p, 24, 27, 24, 44);
    p.setPen(stroke(2.4));
    line(p, 35, 7, 35, 13);
    line(p, 32, 10, 38, 10);
}

void ohmsLawTriangle(QPainter& p)
{
    p.setPen(stroke());
    p.drawPolygon(QPolygonF({QPointF(24, 5), QPointF(43, 41), QPointF(5, 41)}));
    // At y = 25 the sides lie at about x = 13.4 and 34.6, so the line ends about one unit inside
    // each.
    line(p, 14.5, 25, 33.5, 25);
    line(p, 24, 25, 24, 41);
}

void seriesResistor(QPainter& p, bool lightEmitting)
{
    p.setPen(stroke());
    line(p, 24, 3, 24, 8);
    resistorUp(p, 24, 8, 21);
    p.setPen(stroke());
    line(p, 24, 21, 24, 27);
    line(p, 24, 39, 24, 45);
    diodeDown(p, 24, 27, 39, 8);
    if (lightEmitting) {
        p.setPen(stroke(2.2));
        arrow(p, {34, 30}, {42, 24});
        arrow(p, {34, 37}, {42, 31});
    } else {
        p.setPen(stroke());
        // Bends both ends of the bar that diodeDown drew from x = 16 to 32 at y = 39.
        polyline(p, {{14, 42}, {16, 39}, {32, 39}, {34, 36}});
    }
}

void divider(QPainter& p, int resistors)
{
    const qreal top = 4, bottom = 44;
    const qreal gap = 4;
    // Shares the height left after the gaps. Two resistors give (40 - 4) / 2 = 18 each, with
    // bodies from 4 to 22 and from 26 to 44.
    const qreal length = (bottom - top - gap * (resistors - 1)) / resistors;
    p.setPen(stroke());
    for (int i = 0; i < resistors; ++i) {
        const qreal y = top + i * (length + gap);
        resistorUp(p, 18, y, y + length);
        // The first resistor has no gap above it, so n resistors get n - 1 taps; with two, the tap
        // leaves at y = 24.
        if (i > 0) {
            p.setPen(stroke());
            line(p, 18, y - gap, 18, y);
            line(p, 18, y - gap / 2, 40, y - gap / 2);
        }
    }
}

void opAmpWave(QPainter& p)
{
    p.setPen(stroke());
    p.drawPolygon(QPolygonF({QPointF(10, 4), QPointF(36, 17), QPointF(10, 30)}));
    line(p, 36, 17, 44, 17);
    squareWave(p, 36, 44);
}

void twoTransistorsWave(QPainter& p)
{
    p.setPen(stroke(2.6));
    p.drawEllipse(QPointF(14, 16), 9, 9);
    p.drawEllipse(QPointF(34, 16), 9, 9);
    squareWave(p, 35, 44);
}

void box(QPainter& p, bool arrowOut)
{
    p.setPen(stroke(2.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(7, 22, 34, 21));
    line(p, 7, 22, 14, 15);
    line(p, 41, 22, 34, 15);
    p.setPen(stroke());
    // Both arrows cross the box's top edge at y = 22: one starts inside at 30, the other has its
    // tip inside at 33.
    if (arrowOut)
        arrow(p, {24, 30}, {24, 3});
    else
        arrow(p, {24, 3}, {24, 33});
}

} // namespace appframe::iconsymbols

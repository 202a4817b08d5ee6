/*
 * Draws circuit symbols with plain QPainter calls in whole pixels. The two-terminal parts share
 * one route: axisOf turns a straight wire into a direction and a normal, leadsAround draws both
 * leads and returns the gap between them, and the part is drawn from that gap with offsets along
 * and across the axis, so the same code serves all four directions. The painter is borrowed and
 * its state carries over between calls: the constructor sets pen, brush and hint, and a method
 * that fills a shape through the brush puts the empty brush back.
 */
#include "calculators/toolframe/schematic.h"

#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <cstdlib>

namespace toolframe {

namespace {

// Unit vector along a horizontal or vertical wire, and its normal.
struct Axis {
    int dx, dy, nx, ny, length;
};

// Only y1 and y2 are compared, so callers must pass a straight wire; a slanted one would count as
// vertical. The normal stays positive whichever way the wire runs: from x 60 to x 20 gives dx -1,
// length 40 and normal (0, 1).
Axis axisOf(int x1, int y1, int x2, int y2)
{
    if (y1 == y2) {
        const int s = x2 >= x1 ? 1 : -1;
        return {s, 0, 0, 1, std::abs(x2 - x1)};
    }
    const int s = y2 >= y1 ? 1 : -1;
    return {0, s, 1, 0, std::abs(y2 - y1)};
}

// A part of the given length in the middle of a wire: the wire is drawn up to it from
// both ends; the part's own ends are returned.
struct Gap {
    Axis a;
    QPoint from, to;
};

Gap leadsAround(QPainter& p, int x1, int y1, int x2, int y2, int partLength)
{
    const Axis a = axisOf(x1, y1, x2, y2);
    // A 60 pixel wire from x 0 with a 24 pixel part gives start 18, so the part runs from 18 to
    // 42. An odd remainder makes the second lead one pixel longer. The part must fit the wire, or
    // start turns negative.
    const int start = (a.length - partLength) / 2;
    const QPoint from(x1 + a.dx * start, y1 + a.dy * start);
    const QPoint to(from.x() + a.dx * partLength, from.y() + a.dy * partLength);
    p.drawLine(QPoint(x1, y1), from);
    p.drawLine(to, QPoint(x2, y2));
    return {a, from, to};
}

// The rectangle from one point to another along the axis, half-width h across it.
QRect across(const Axis& a, QPoint from, QPoint to, int h)
{
    // Sorting the corners keeps the rectangle valid for wires that run left or up. QRect includes
    // both corner points: (18, 10) to (42, 10) with h 5 covers 25 by 11 pixels.
    return QRect(QPoint(std::min(from.x(), to.x()) - a.nx * h, std::min(from.y(), to.y()) - a.ny * h),
                 QPoint(std::max(from.x(), to.x()) + a.nx * h, std::max(from.y(), to.y()) + a.ny * h));
}

} // namespace

SchematicPainter::SchematicPainter(QPainter& painter, std::vector<PlacedText>* texts) : m_p(painter), m_texts(texts)
{
    m_p.setRenderHint(QPainter::Antialiasing, false);
    m_p.setPen(QPen(Qt::black, 1));
    m_p.setBrush(Qt::NoBrush);
}

QImage iconCanvas()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

QImage SchematicPainter::canvas(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

void SchematicPainter::wire(int x1, int y1, int x2, int y2) { m_p.drawLine(x1, y1, x2, y2); }

void SchematicPainter::resistor(int x1, int y1, int x2, int y2, int boxLength, int boxWidth)
{
    const Gap g = leadsAround(m_p, x1, y1, x2, y2, boxLength);
    // An outline drawn one pixel right of and below its rectangle: the box covers exactly
    // its corners.
    m_p.drawRect(across(g.a, g.from, g.to, boxWidth / 2).adjusted(0, 0, -1, -1));
}

void SchematicPainter::capacitor(int x1, int y1, int x2, int y2, bool polarised, int gap, int plate)
{
    const Gap g = leadsAround(m_p, x1, y1, x2, y2, gap);
    const Axis& a = g.a;
    const int h = plate / 2;
    m_p.drawLine(g.from.x() - a.nx * h, g.from.y() - a.ny * h, g.from.x() + a.nx * h, g.from.y() + a.ny * h);
    if (polarised) {
        // A filled second plate and a "+" beside the first.
        m_p.fillRect(across(a, g.to, g.to + QPoint(a.dx * 2, a.dy * 2), h), Qt::black);
        // With the default plate of 16, h is 8: on a left-to-right wire the sign is centred 5
        // pixels before the first plate and 6 below the wire.
        const int mx = g.from.x() - a.dx * 5 + a.nx * (h - 2), my = g.from.y() - a.dy * 5 + a.ny * (h - 2);
        m_p.drawLine(mx - 2, my, mx + 2, my);
        m_p.drawLine(mx, my - 2, mx, my + 2);
    } else {
        m_p.drawLine(g.to.x() - a.nx * h, g.to.y() - a.ny * h, g.to.x() + a.nx * h, g.to.y() + a.ny * h);
    }
}

void SchematicPainter::diode(int x1, int y1, int x2, int y2, DiodeKind kind, int size)
{
    const Gap g = leadsAround(m_p, x1, y1, x2, y2, size);
    const Axis& a = g.a;
    const int ax = g.from.x(), ay = g.from.y();   // anode side of the triangle
    const int kx = g.to.x(), ky = g.to.y();       // cathode bar
    const int h = size / 2;
    m_p.setBrush(Qt::black);
    m_p.drawPolygon(QPolygon({QPoint(ax - a.nx * h, ay - a.ny * h), QPoint(ax + a.nx * h, ay + a.ny * h),
                              QPoint(kx, ky)}));
    m_p.setBrush(Qt::NoBrush);
    m_p.drawLine(kx - a.nx * h, ky - a.ny * h, kx + a.nx * h, ky + a.ny * h);
    if (kind == DiodeKind::Zener) {
        m_p.drawLine(kx - a.nx * h, ky - a.ny * h, kx - a.nx * h - a.dx * 3, ky - a.ny * h - a.dy * 3);
        m_p.drawLine(kx + a.nx * h, ky + a.ny * h, kx + a.nx * h + a.dx * 3, ky + a.ny * h + a.dy * 3);
    } else if (kind == DiodeKind::Led) {
        for (int i = 0; i < 2; ++i) {
            // With size 12 the arrows start 3 and 8 pixels past the anode side and 8 off the wire,
            // clear of the triangle's half-width of 6.
            const int sx = ax + a.dx * (3 + i * 5) + a.nx * (h + 2), sy = ay + a.dy * (3 + i * 5) + a.ny * (h + 2);
            const int ex = sx + a.dx * 4 + a.nx * 6, ey = sy + a.dy * 4 + a.ny * 6;
            m_p.drawLine(sx, sy, ex, ey);
            m_p.drawLine(ex, ey, ex - a.dx * 3, ey - a.dy * 3);
            m_p.drawLine(ex, ey, ex - a.nx * 3, ey - a.ny * 3);
        }
    }
}

void SchematicPainter::dot(int x, int y)
{
    m_p.setBrush(Qt::black);
    m_p.drawEllipse(QPoint(x, y), 2, 2);
    m_p.setBrush(Qt::NoBrush);
}

void SchematicPainter::ground(int x, int y)
{
    m_p.drawLine(x - 8, y, x + 8, y);
    m_p.drawLine(x - 5, y + 3, x + 5, y + 3);
    m_p.drawLine(x - 2, y + 6, x + 2, y + 6);
}

void SchematicPainter::text(int x, int y, const QString& text)
{
    const QFontMetrics fm = m_p.fontMetrics();
    // drawText expects the baseline, so the ascent is added to y; the list below keeps the top
    // left as passed in.
    m_p.drawText(x, y + fm.ascent(), text);
    if (m_texts)
        m_texts->push_back({QPoint(x, y), text, m_p.font()});
}

} // namespace toolframe

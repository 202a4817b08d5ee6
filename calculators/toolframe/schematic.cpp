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

Axis axisOf(int x1, int y1, int x2, int y2)
{
    if (y1 == y2) {
        const int s = x2 >= x1 ? 1 : -1;
        return {s, 0, 0, 1, std::abs(x2 - x1)};
    }
    const int s = y2 >= y1 ? 1 : -1;
    return {0, s, 1, 0, std::abs(y2 - y1)};
}

} // namespace

SchematicPainter::SchematicPainter(QPainter& painter) : m_p(painter)
{
    m_p.setRenderHint(QPainter::Antialiasing, false);
    m_p.setPen(QPen(Qt::black, 1));
    m_p.setBrush(Qt::NoBrush);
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
    const Axis a = axisOf(x1, y1, x2, y2);
    const int start = (a.length - boxLength) / 2;
    const int bx1 = x1 + a.dx * start, by1 = y1 + a.dy * start;
    const int bx2 = bx1 + a.dx * boxLength, by2 = by1 + a.dy * boxLength;
    wire(x1, y1, bx1, by1);
    wire(bx2, by2, x2, y2);
    const int h = boxWidth / 2;
    const QRect box = QRect(QPoint(std::min(bx1, bx2) - a.nx * h, std::min(by1, by2) - a.ny * h),
                            QPoint(std::max(bx1, bx2) + a.nx * h, std::max(by1, by2) + a.ny * h));
    m_p.drawRect(box);
}

void SchematicPainter::capacitor(int x1, int y1, int x2, int y2, bool polarised, int gap, int plate)
{
    const Axis a = axisOf(x1, y1, x2, y2);
    const int start = (a.length - gap) / 2;
    const int px1 = x1 + a.dx * start, py1 = y1 + a.dy * start;
    const int px2 = px1 + a.dx * gap, py2 = py1 + a.dy * gap;
    wire(x1, y1, px1, py1);
    wire(px2, py2, x2, y2);
    const int h = plate / 2;
    m_p.drawLine(px1 - a.nx * h, py1 - a.ny * h, px1 + a.nx * h, py1 + a.ny * h);
    if (polarised) {
        m_p.fillRect(QRect(QPoint(std::min(px2, px2 + a.dx * 2) - a.nx * h, std::min(py2, py2 + a.dy * 2) - a.ny * h),
                           QPoint(std::max(px2, px2 + a.dx * 2) + a.nx * h, std::max(py2, py2 + a.dy * 2) + a.ny * h)),
                     Qt::black);
        const int mx = px1 - a.dx * 5 + a.nx * (h - 2), my = py1 - a.dy * 5 + a.ny * (h - 2);
        m_p.drawLine(mx - 2, my, mx + 2, my);
        m_p.drawLine(mx, my - 2, mx, my + 2);
    } else {
        m_p.drawLine(px2 - a.nx * h, py2 - a.ny * h, px2 + a.nx * h, py2 + a.ny * h);
    }
}

void SchematicPainter::diode(int x1, int y1, int x2, int y2, DiodeKind kind, int size)
{
    const Axis a = axisOf(x1, y1, x2, y2);
    const int start = (a.length - size) / 2;
    const int ax = x1 + a.dx * start, ay = y1 + a.dy * start;        // anode side of the triangle
    const int kx = ax + a.dx * size, ky = ay + a.dy * size;          // cathode bar
    wire(x1, y1, ax, ay);
    wire(kx, ky, x2, y2);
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
    m_p.drawText(x, y + fm.ascent(), text);
}

} // namespace toolframe

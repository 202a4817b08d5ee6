#pragma once
#include "platform/gui/arrowhead.h"

#include <QPainter>
#include <QPolygon>

// Symbols the calculators' circuit pictures need beside the SchematicPainter's: a battery
// and arrows for currents and voltages. One pixel black lines, no anti-aliasing.
namespace toolframe {

// A battery across the vertical wire from (x, top) to (x, bottom): a long plate (+) over a
// short thick one (-), with "+" and "-" marked on the side that is free of other things.
enum class BatteryMarks { Right, Left };
inline void battery(QPainter& p, int x, int top, int bottom, BatteryMarks marks = BatteryMarks::Right)
{
    const int mid = (top + bottom) / 2;
    p.drawLine(x, top, x, mid - 3);
    p.drawLine(x, mid + 3, x, bottom);
    p.drawLine(x - 10, mid - 3, x + 10, mid - 3);
    p.fillRect(x - 5, mid + 2, 11, 3, Qt::black);
    // "+" beside the long plate, "-" beside the short one.
    const int left = marks == BatteryMarks::Right ? x + 10 : x - 14;
    p.drawLine(left, mid - 9, left + 4, mid - 9);
    p.drawLine(left + 2, mid - 11, left + 2, mid - 7);
    p.drawLine(left, mid + 9, left + 4, mid + 9);
}

// An arrow from (x1, y1) to (x2, y2), horizontal or vertical, with a filled head at the end,
// on whole pixels.
inline void arrow(QPainter& p, int x1, int y1, int x2, int y2)
{
    p.drawLine(x1, y1, x2, y2);
    const QPolygonF head = platform::arrowHead(QPointF(x2, y2), QPointF(x2 - x1, y2 - y1), 6, 3);
    if (head.isEmpty())
        return;
    p.save();
    p.setBrush(Qt::black);
    p.drawPolygon(head.toPolygon());
    p.restore();
}

} // namespace toolframe

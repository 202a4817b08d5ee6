#pragma once
#include <QPointF>
#include <QPolygonF>

namespace platform {

// The three corners of a filled arrow head, for a picture to draw with its own pen and
// brush: the tip at `tip`, pointing along `direction` (of any length; only its sense
// counts), the base `length` back from the tip along the arrow and `halfWidth` out to
// either side. In the order tip, the base corner to the arrow's right as it shows on the
// screen (y down), the base corner to its left. Empty when the direction has no length
// (an arrow from a point to itself) or is not a number: nothing to draw, where three equal
// corners would still be painted as a dot and corners that are not numbers as anything.
QPolygonF arrowHead(QPointF tip, QPointF direction, qreal length, qreal halfWidth);

} // namespace platform

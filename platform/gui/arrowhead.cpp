#include "platform/gui/arrowhead.h"

#include <cmath>

namespace platform {

QPolygonF arrowHead(QPointF tip, QPointF direction, qreal length, qreal halfWidth)
{
    const qreal len = std::hypot(direction.x(), direction.y());
    // Also false for a direction that is not a number.
    if (!(len > 0))
        return {};
    const QPointF u = direction / len;
    const QPointF n(-u.y(), u.x());
    const QPointF base = tip - u * length;
    return QPolygonF({tip, base + n * halfWidth, base - n * halfWidth});
}

} // namespace platform

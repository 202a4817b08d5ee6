#include "calculators/seriesres/pictures.h"

#include "calculators/toolframe/circuitsymbols.h"
#include "calculators/toolframe/controlkit.h"
#include "calculators/toolframe/schematic.h"

#include <QPainter>

namespace seriesres {

using toolframe::SchematicPainter;

QImage circuitPicture(calc::SeriesDiode diode)
{
    QImage img = SchematicPainter::canvas(132, 261);
    QPainter p(&img);
    p.setFont(toolframe::sansFont(8.25, true));
    SchematicPainter s(p);

    constexpr int left = 28, right = 92, top = 28, bottom = 232;
    // Supply on the left, the loop closed along the top and the bottom.
    toolframe::battery(p, left, top, bottom);
    s.wire(left, top, right, top);
    s.wire(left, bottom, right, bottom);
    s.dot(right, top);
    s.dot(right, bottom);
    s.text(4, 122, QStringLiteral("Ub"));

    // The resistor at the top right, the current flowing down from it.
    s.resistor(right, top, right, 120, 34, 12);
    s.text(104, 66, QStringLiteral("R"));
    toolframe::arrow(p, right + 14, 124, right + 14, 142);
    s.text(right + 20, 126, QStringLiteral("I"));

    // The diode at the bottom right, its voltage marked beside it.
    if (diode == calc::SeriesDiode::Zener)
        s.diode(right, bottom, right, 120, SchematicPainter::DiodeKind::Zener, 16);   // cathode up: breakdown
    else
        s.diode(right, 120, right, bottom, SchematicPainter::DiodeKind::Led, 16);
    const QString name = diode == calc::SeriesDiode::Zener ? QStringLiteral("Uz") : QStringLiteral("U");
    toolframe::arrow(p, 60, 156, 60, 204);
    s.text(62 - p.fontMetrics().horizontalAdvance(name) - 6, 172, name);
    return img;
}

} // namespace seriesres

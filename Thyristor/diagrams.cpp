// The pin-out diagrams of the thyristor and triac data sets, in the shared picture folder
// Abb (Thyristor/CMakeLists.txt): the package with its lead names on the left, the symbol
// on the right, drawn on the diagram kit (diagramkit/).
//
// What each picture shows (its case, its leads in order, its symbol) is the table of
// diagramkit/pinouts.cpp, which the drawings below take their names from and the programs
// tell a listener from; tools/thydata uses the same picture names.

#include "diagramkit/diagramkit.h"

#include <QPainter>
#include <QPolygonF>

namespace diagramkit {
namespace {

// A filled diode triangle at x between the heights base and tip (tip below base: it
// conducts downwards).
void triangle(QPainter& p, double x, double base, double tip, double half)
{
    QPolygonF tri;
    tri << QPointF(x - half, base) << QPointF(x + half, base) << QPointF(x, tip);
    p.setBrush(Qt::black);
    p.setPen(thinPen(1.0));
    p.drawPolygon(tri);
}

// What thyristor and triac share: the main leads above `top` and below `bottom` at x with
// their names, bars across them (half widths, 0 for none) and the gate, which leaves the
// lower bar at `gateFrom` and bends off to the left.
struct Thyristorlike {
    double x, top, bottom, topBar, bottomBar;
    const char* topName;
    const char* bottomName;
    QPointF gateFrom;
};

void drawLeadsAndGate(QPainter& p, const Thyristorlike& s)
{
    p.setPen(thinPen(1.4));
    p.drawLine(QPointF(s.x, 18), QPointF(s.x, s.top));
    p.drawLine(QPointF(s.x, s.bottom), QPointF(s.x, 122));
    p.setPen(thinPen(2.0));
    if (s.topBar > 0)
        p.drawLine(QPointF(s.x - s.topBar, s.top), QPointF(s.x + s.topBar, s.top));
    p.drawLine(QPointF(s.x - s.bottomBar, s.bottom), QPointF(s.x + s.bottomBar, s.bottom));
    p.setPen(thinPen(1.4));
    const QPointF knee = s.gateFrom + QPointF(-12, 13);
    p.drawLine(s.gateFrom, knee);
    p.drawLine(knee, knee + QPointF(-16, 0));
    symbolLabel(p, QPointF(s.x + 12, 20), s.topName);
    symbolLabel(p, QPointF(s.x + 12, 120), s.bottomName);
    symbolLabel(p, knee + QPointF(-16, 10), "G");
}

// Thyristor: anode at the top, cathode at the bottom, the gate leaving the cathode side.
void drawThyristorSymbol(QPainter& p)
{
    const Thyristorlike s{kSymbolLeft + 42, 54, 80, 0, 16, "A", "K", QPointF(kSymbolLeft + 38, 80)};
    drawLeadsAndGate(p, s);
    triangle(p, s.x, s.top, s.bottom, 15);
}

// Triac: two opposed diode triangles between the bars of A2 (top) and A1 (bottom), the
// gate at the A1 side.
void drawTriacSymbol(QPainter& p)
{
    const Thyristorlike s{kSymbolLeft + 44, 52, 82, 24, 24, "A2", "A1", QPointF(kSymbolLeft + 26, 82)};
    drawLeadsAndGate(p, s);
    triangle(p, s.x - 11, s.top, s.bottom, 11);
    triangle(p, s.x + 11, s.bottom, s.top, 11);
}

} // namespace

std::vector<Diagram> folderDiagrams()
{
    const auto symbols = [](QPainter& p, Symbols shown) {
        if (shown == Symbols::Triac)
            drawTriacSymbol(p);
        else
            drawThyristorSymbol(p);
    };
    return {
        pinOut("th01", outlineTo92, symbols),
        pinOut("th02", outlineTo92, symbols),
        pinOut("th03", outlineTo126, symbols),
        pinOut("th04", outlineTo220, symbols),
        pinOut("th05", outlineTo220, symbols),
        pinOut("th06", outlineTo218, symbols),
        pinOut("tr01", outlineTo92, symbols),
        pinOut("tr02", outlineTo92, symbols),
        pinOut("tr03", outlineTo126, symbols),
        pinOut("tr04", outlineTo220, symbols),
        pinOut("tr05", outlineTo220, symbols),
        pinOut("tr06", outlineTo218, symbols),
    };
}

} // namespace diagramkit

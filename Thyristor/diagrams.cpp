// The pin-out diagrams of the thyristor and triac data sets, in the shared picture folder
// Abb (Thyristor/CMakeLists.txt): the package with its lead names on the left, the symbol
// on the right, drawn on the diagram kit (diagramkit/).
//
// Picture names and what they show (tools/thydata uses the same table):
//
//   name   case          pin order                         symbol
//   th01   TO92          K G A  (flat face, leads down)    thyristor
//   th02   TO92          A G K  (flat face, leads down)    thyristor
//   th03   TO126         K A G  (front, leads down)        thyristor
//   th04   TO220         K A G  (front, tab = A)           thyristor
//   th05   TO220         K A G  (front, tab insulated)     thyristor
//   th06   TO218 / TOP3  K A G  (front)                    thyristor
//   tr01   TO92          A1 G A2  (flat face, leads down)  triac
//   tr02   TO92          A2 G A1  (flat face, leads down)  triac
//   tr03   TO126         A1 A2 G  (front, leads down)      triac
//   tr04   TO220         A1 A2 G  (front, tab = A2)        triac
//   tr05   TO220         A1 A2 G  (front, tab insulated)   triac
//   tr06   TO218 / TOP3  A1 A2 G  (front, tab insulated)   triac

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
    const auto thyristor = [](QPainter& p) { drawThyristorSymbol(p); };
    const auto triac = [](QPainter& p) { drawTriacSymbol(p); };
    return {
        pinOut("th01", "TO92", [](QPainter& p) { drawTo92(p, leadNames("K", "G", "A")); }, thyristor),
        pinOut("th02", "TO92", [](QPainter& p) { drawTo92(p, leadNames("A", "G", "K")); }, thyristor),
        pinOut("th03", "TO126", [](QPainter& p) { drawTo126(p, leadNames("K", "A", "G")); }, thyristor),
        pinOut("th04", "TO220", [](QPainter& p) { drawTo220(p, leadNames("K", "A", "G"), "A"); }, thyristor),
        pinOut("th05", "TO220 insulated", [](QPainter& p) { drawTo220(p, leadNames("K", "A", "G"), "iso"); }, thyristor),
        pinOut("th06", "TO218 / TOP3", [](QPainter& p) { drawTo218(p, leadNames("K", "A", "G")); }, thyristor),
        pinOut("tr01", "TO92", [](QPainter& p) { drawTo92(p, leadNames("A1", "G", "A2")); }, triac),
        pinOut("tr02", "TO92", [](QPainter& p) { drawTo92(p, leadNames("A2", "G", "A1")); }, triac),
        pinOut("tr03", "TO126", [](QPainter& p) { drawTo126(p, leadNames("A1", "A2", "G")); }, triac),
        pinOut("tr04", "TO220", [](QPainter& p) { drawTo220(p, leadNames("A1", "A2", "G"), "A2"); }, triac),
        pinOut("tr05", "TO220 insulated", [](QPainter& p) { drawTo220(p, leadNames("A1", "A2", "G"), "iso"); }, triac),
        pinOut("tr06", "TOP3 insulated", [](QPainter& p) { drawTo218(p, leadNames("A1", "A2", "G")); }, triac),
    };
}

} // namespace diagramkit

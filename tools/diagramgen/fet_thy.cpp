// The pin-out diagrams of the field-effect transistor, thyristor and triac data sets:
// the package with its lead names on the left, the symbols on the right. The names and
// what they show are listed in the table at the top of diagramgen.cpp.

#include "diagramkit.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include <cmath>

namespace diagramgen {
namespace {

constexpr double kSymbolLeft = 132.0;

enum class Channel { N, P };

QStringList names(const char* a, const char* b, const char* c)
{
    return {QString::fromLatin1(a), QString::fromLatin1(b), QString::fromLatin1(c)};
}

void label(QPainter& p, QPointF at, const char* text)
{
    p.setPen(Qt::black);
    centredText(p, at, QString::fromLatin1(text), makeFont(10, true));
}

// Drain up, source down, the leads leaving the channel at `o` to the right.
void drainAndSource(QPainter& p, QPointF o, double joinY)
{
    const QPointF dKnee(o.x() + 13, o.y() - joinY);
    const QPointF sKnee(o.x() + 13, o.y() + joinY);
    p.drawLine(QPointF(o.x(), o.y() - joinY), dKnee);
    p.drawLine(dKnee, dKnee + QPointF(0, -15));
    p.drawLine(QPointF(o.x(), o.y() + joinY), sKnee);
    p.drawLine(sKnee, sKnee + QPointF(0, 15));
    label(p, dKnee + QPointF(8, -12), "D");
    label(p, sKnee + QPointF(8, 12), "S");
}

// The arrow on the segment between `inner` (at the channel) and `outer`: it points to
// the channel for an n-channel type and away from it for a p-channel type. Then the
// envelope around the symbol and the gate's name.
void arrowEnvelopeAndGate(QPainter& p, Channel channel, QPointF inner, QPointF outer, double size,
                          QPointF centre, QPointF gateEnd)
{
    const QPointF along = (outer - inner) / std::hypot(outer.x() - inner.x(), outer.y() - inner.y());
    if (channel == Channel::N)
        arrowHead(p, outer, inner, inner + along * 1.5, size);
    else
        arrowHead(p, inner, outer, inner + along * (size + 4), size);
    p.setBrush(Qt::NoBrush);
    p.setPen(thinPen(1.4));
    p.drawEllipse(centre, 19, 19);
    label(p, gateEnd + QPointF(-7, 0), "G");
}

// A junction FET: the channel bar with drain and source; the gate arrow points into the
// channel for an n-channel type and out of it for a p-channel type.
void drawJfet(QPainter& p, QPointF o, Channel channel)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(thinPen(3.0));
    p.drawLine(o + QPointF(0, -13), o + QPointF(0, 13));
    p.setPen(thinPen(1.4));
    drainAndSource(p, o, 8);
    const QPointF gateEnd = o + QPointF(-22, 8);
    const QPointF gateJoin = o + QPointF(0, 8);
    p.drawLine(gateEnd, gateJoin);
    arrowEnvelopeAndGate(p, channel, gateJoin, gateEnd, 7, o + QPointF(5, 0), gateEnd);
}

// An enhancement MOSFET: insulated gate plate, broken channel, the substrate arrow joined
// to the source; it points into the channel for an n-channel type.
void drawMosfet(QPainter& p, QPointF o, Channel channel)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(thinPen(1.4));
    // Gate plate and lead.
    p.drawLine(o + QPointF(-6, -11), o + QPointF(-6, 11));
    const QPointF gateEnd = o + QPointF(-22, 11);
    p.drawLine(gateEnd, o + QPointF(-6, 11));
    // Channel in three pieces.
    p.setPen(thinPen(3.0));
    for (double y : {-10.0, 0.0, 10.0})
        p.drawLine(o + QPointF(0, y - 4), o + QPointF(0, y + 4));
    p.setPen(thinPen(1.4));
    drainAndSource(p, o, 10);
    // Substrate to source.
    const QPointF bulk = o + QPointF(13, 0);
    p.drawLine(o, bulk);
    p.drawLine(bulk, o + QPointF(13, 10));
    arrowEnvelopeAndGate(p, channel, o, bulk, 6.5, o + QPointF(4, 0), gateEnd);
}

// n-channel above p-channel, each with its name, as the silicon diagrams show npn and pnp.
void drawBothChannels(QPainter& p, void (*symbol)(QPainter&, QPointF, Channel))
{
    symbol(p, QPointF(kSymbolLeft + 44, 36), Channel::N);
    symbol(p, QPointF(kSymbolLeft + 44, 104), Channel::P);
    p.setPen(Qt::black);
    p.setFont(makeFont(10, false));
    p.drawText(QRectF(kSymbolLeft + 2, 2, 40, 14), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("n-ch"));
    p.drawText(QRectF(kSymbolLeft + 2, 72, 40, 14), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("p-ch"));
    p.setPen(thinPen(1.0));
    p.drawLine(QPointF(kSymbolLeft + 2, 70), QPointF(kWidth - 4, 70));
}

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
    label(p, QPointF(s.x + 12, 20), s.topName);
    label(p, QPointF(s.x + 12, 120), s.bottomName);
    label(p, knee + QPointF(-16, 10), "G");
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

// The picture: case name, package, symbols.
Diagram diagram(const char* name, const char* caseName, std::function<void(QPainter&)> package,
                std::function<void(QPainter&)> symbols)
{
    const QString title = QString::fromLatin1(caseName);
    return {QString::fromLatin1(name), [title, package, symbols](QPainter& p) {
                drawCaseName(p, title);
                package(p);
                symbols(p);
            }};
}

void to220(QPainter& p, const QStringList& leads, const char* tab)
{
    drawTabPackage(p, 44, 22, 44, 38, leads, QString::fromLatin1(tab));
}

} // namespace

std::vector<Diagram> fetThyDiagrams()
{
    const auto jfets = [](QPainter& p) { drawBothChannels(p, drawJfet); };
    const auto mosfets = [](QPainter& p) { drawBothChannels(p, drawMosfet); };
    const auto thyristor = [](QPainter& p) { drawThyristorSymbol(p); };
    const auto triac = [](QPainter& p) { drawTriacSymbol(p); };
    return {
        diagram("f01", "TO92", [](QPainter& p) { drawTo92(p, names("D", "S", "G")); }, jfets),
        diagram("f02", "TO92", [](QPainter& p) { drawTo92(p, names("S", "G", "D")); }, jfets),
        diagram("f03", "TO92", [](QPainter& p) { drawTo92(p, names("S", "G", "D")); }, mosfets),
        diagram("f04", "TO92", [](QPainter& p) { drawTo92(p, names("D", "G", "S")); }, mosfets),
        diagram("f05", "SOT23", [](QPainter& p) { drawSot23(p, names("G", "S", "D")); }, mosfets),
        diagram("f06", "SOT23", [](QPainter& p) { drawSot23(p, names("D", "S", "G")); }, jfets),
        diagram("f07", "TO220", [](QPainter& p) { to220(p, names("G", "D", "S"), "D"); }, mosfets),
        diagram("f08", "TO3", [](QPainter& p) { drawFlangeBottom(p, 48, 11, 25, 4.5, 10, names("G", "S", "D")); }, mosfets),
        diagram("f09", "TO18", [](QPainter& p) { drawMetalCanBottom(p, 30, names("S", "D", "G")); }, jfets),
        diagram("th01", "TO92", [](QPainter& p) { drawTo92(p, names("K", "G", "A")); }, thyristor),
        diagram("th02", "TO92", [](QPainter& p) { drawTo92(p, names("A", "G", "K")); }, thyristor),
        diagram("th03", "TO126", [](QPainter& p) { drawTo126(p, names("K", "A", "G")); }, thyristor),
        diagram("th04", "TO220", [](QPainter& p) { to220(p, names("K", "A", "G"), "A"); }, thyristor),
        diagram("th05", "TO220 insulated", [](QPainter& p) { to220(p, names("K", "A", "G"), "iso"); }, thyristor),
        diagram("th06", "TO218 / TOP3", [](QPainter& p) { drawTo218(p, names("K", "A", "G")); }, thyristor),
        diagram("tr01", "TO92", [](QPainter& p) { drawTo92(p, names("A1", "G", "A2")); }, triac),
        diagram("tr02", "TO92", [](QPainter& p) { drawTo92(p, names("A2", "G", "A1")); }, triac),
        diagram("tr03", "TO126", [](QPainter& p) { drawTo126(p, names("A1", "A2", "G")); }, triac),
        diagram("tr04", "TO220", [](QPainter& p) { to220(p, names("A1", "A2", "G"), "A2"); }, triac),
        diagram("tr05", "TO220 insulated", [](QPainter& p) { to220(p, names("A1", "A2", "G"), "iso"); }, triac),
        diagram("tr06", "TOP3 insulated", [](QPainter& p) { drawTo218(p, names("A1", "A2", "G")); }, triac),
    };
}

} // namespace diagramgen

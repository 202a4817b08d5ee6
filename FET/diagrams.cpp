// The pin-out diagrams of the field-effect transistor data set, in the shared picture
// folder Abb (FET/CMakeLists.txt): the package with its lead names on the left, the
// n-channel and p-channel symbols on the right, drawn on the diagram kit (diagramkit/).
//
// What each picture shows (its case, its leads in order, its symbols) is the table of
// diagramkit/pinouts.cpp, which the drawings below take their names from and the program
// tells a listener from; tools/fetdata uses the same picture names.

#include "diagramkit/diagramkit.h"

#include <QPainter>
#include <QRectF>

#include <cmath>

namespace diagramkit {
namespace {

enum class Channel { N, P };

// Drain up, source down, the leads leaving the channel at `o` to the right.
void drainAndSource(QPainter& p, QPointF o, double joinY)
{
    const QPointF dKnee(o.x() + 13, o.y() - joinY);
    const QPointF sKnee(o.x() + 13, o.y() + joinY);
    p.drawLine(QPointF(o.x(), o.y() - joinY), dKnee);
    p.drawLine(dKnee, dKnee + QPointF(0, -15));
    p.drawLine(QPointF(o.x(), o.y() + joinY), sKnee);
    p.drawLine(sKnee, sKnee + QPointF(0, 15));
    symbolLabel(p, dKnee + QPointF(8, -12), "D");
    symbolLabel(p, sKnee + QPointF(8, 12), "S");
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
    symbolLabel(p, gateEnd + QPointF(-7, 0), "G");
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

} // namespace

std::vector<Diagram> folderDiagrams()
{
    using Leads = const QStringList&;
    const auto symbols = [](QPainter& p, Symbols shown) {
        drawBothChannels(p, shown == Symbols::Jfets ? drawJfet : drawMosfet);
    };
    return {
        pinOut("f01", outlineTo92, symbols),
        pinOut("f02", outlineTo92, symbols),
        pinOut("f03", outlineTo92, symbols),
        pinOut("f04", outlineTo92, symbols),
        pinOut("f05", outlineSot23, symbols),
        pinOut("f06", outlineSot23, symbols),
        pinOut("f07", outlineTo220, symbols),
        pinOut("f08", [](QPainter& p, Leads leads, const PinOut&) { drawFlangeBottom(p, 48, 11, 25, 4.5, 10, leads); },
               symbols),
        pinOut("f09", [](QPainter& p, Leads leads, const PinOut&) { drawMetalCanBottom(p, 30, leads); }, symbols),
    };
}

} // namespace diagramkit

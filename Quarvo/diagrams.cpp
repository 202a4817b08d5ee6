// The pin-out diagrams of the transistor family (the silicon and germanium data sets), in
// the shared picture folder Abb (Quarvo/CMakeLists.txt): the package with its lead names
// on the left, the npn and pnp symbols or the Darlington pair on the right, drawn on the
// diagram kit (diagramkit/).
//
// What each picture shows (its case, its leads in order, its symbols) is the table of
// diagramkit/pinouts.cpp, which the drawings below take their names from and the programs
// tell a listener from; the data sets tools/sidata and tools/gedata use the same picture
// names. The placeholder Abb00 comes first, from the kit.

#include "diagramkit/diagramkit.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace diagramkit {
namespace {

enum class Polarity { Npn, Pnp };

// A bipolar transistor symbol. `origin` is the middle of the base bar; `s` scales the
// drawing (1.0 gives a symbol about 40 px high). Labels B, C and E sit at the lead ends.
void drawTransistor(QPainter& p, QPointF o, double s, Polarity pol, const QFont& labelFont)
{
    p.setPen(thinPen(1.4));
    p.setBrush(Qt::NoBrush);
    const QPointF baseEnd = o + QPointF(-16 * s, 0);
    const QPointF barTop = o + QPointF(0, -9 * s);
    const QPointF barBottom = o + QPointF(0, 9 * s);
    const QPointF cJoin = o + QPointF(0, -4.5 * s);
    const QPointF eJoin = o + QPointF(0, 4.5 * s);
    const QPointF cKnee = o + QPointF(11 * s, -13 * s);
    const QPointF eKnee = o + QPointF(11 * s, 13 * s);
    const QPointF cEnd = cKnee + QPointF(0, -8 * s);
    const QPointF eEnd = eKnee + QPointF(0, 8 * s);

    p.drawLine(baseEnd, o);
    p.setPen(thinPen(3.0));
    p.drawLine(barTop, barBottom);
    p.setPen(thinPen(1.4));
    p.drawLine(cJoin, cKnee);
    p.drawLine(cKnee, cEnd);
    p.drawLine(eJoin, eKnee);
    p.drawLine(eKnee, eEnd);
    p.drawEllipse(o + QPointF(3.5 * s, 0), 14.5 * s, 14.5 * s);

    // npn: the arrow points out of the emitter; pnp: into the base bar.
    if (pol == Polarity::Npn)
        arrowHead(p, eJoin, eKnee, eJoin + (eKnee - eJoin) * 0.92, 6.0 * s);
    else
        arrowHead(p, eKnee, eJoin, eJoin + (eKnee - eJoin) * 0.25, 6.0 * s);

    centredText(p, baseEnd + QPointF(-6 * s, 0), QStringLiteral("B"), labelFont);
    centredText(p, cEnd + QPointF(7 * s, 1 * s), QStringLiteral("C"), labelFont);
    centredText(p, eEnd + QPointF(7 * s, -1 * s), QStringLiteral("E"), labelFont);
}

// A Darlington pair: the first emitter drives the second base, the collectors are joined.
void drawDarlington(QPainter& p, QPointF o, Polarity pol, const QFont& labelFont)
{
    p.setPen(thinPen(1.4));
    p.setBrush(Qt::NoBrush);

    const double rail = o.y() - 38;             // collector line
    const QPointF b1(o.x() - 22, o.y() - 12);    // middle of the first base bar
    const QPointF b2(o.x() + 8, o.y() + 12);     // middle of the second base bar
    const QPointF baseIn(o.x() - 46, b1.y());
    const QPointF cOut(o.x() + 19, rail - 12);
    const QPointF eOut(o.x() + 19, o.y() + 42);

    auto stage = [&](QPointF bar, QPointF emitterTo, bool arrow) {
        p.setPen(thinPen(3.0));
        p.drawLine(bar + QPointF(0, -8), bar + QPointF(0, 8));
        p.setPen(thinPen(1.4));
        const QPointF cJoin = bar + QPointF(0, -4);
        const QPointF cKnee = bar + QPointF(11, -12);
        p.drawLine(cJoin, cKnee);
        p.drawLine(cKnee, QPointF(cKnee.x(), rail));
        const QPointF eJoin = bar + QPointF(0, 4);
        const QPointF eKnee = bar + QPointF(11, 12);
        p.drawLine(eJoin, eKnee);
        p.drawLine(eKnee, emitterTo);
        if (arrow) {
            if (pol == Polarity::Npn)
                arrowHead(p, eJoin, eKnee, eJoin + (eKnee - eJoin) * 0.9, 6.5);
            else
                arrowHead(p, eKnee, eJoin, eJoin + (eKnee - eJoin) * 0.3, 6.5);
        }
        return eKnee;
    };

    p.drawLine(baseIn, b1);
    const QPointF e1Knee = stage(b1, QPointF(b1.x() + 11, b2.y()), true);
    p.drawLine(QPointF(e1Knee.x(), b2.y()), b2);
    stage(b2, eOut, true);
    // Collector rail from the first collector to the output, then up to the C lead.
    p.drawLine(QPointF(b1.x() + 11, rail), QPointF(cOut.x(), rail));
    p.drawLine(QPointF(cOut.x(), rail), cOut);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(b2.x() + 11, rail), 2.0, 2.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);

    centredText(p, baseIn + QPointF(-6, 0), QStringLiteral("B"), labelFont);
    centredText(p, cOut + QPointF(8, 2), QStringLiteral("C"), labelFont);
    centredText(p, eOut + QPointF(8, -2), QStringLiteral("E"), labelFont);
}

// The right part of a diagram: npn above pnp, each with its name.
void drawBothSymbols(QPainter& p)
{
    const QFont label = makeFont(10, true);
    const QFont caption = makeFont(10, false);
    drawTransistor(p, QPointF(kSymbolLeft + 44, 36), 1.3, Polarity::Npn, label);
    drawTransistor(p, QPointF(kSymbolLeft + 44, 104), 1.3, Polarity::Pnp, label);
    p.setPen(Qt::black);
    p.setFont(caption);
    p.drawText(QRectF(kSymbolLeft + 2, 2, 40, 14), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("npn"));
    p.drawText(QRectF(kSymbolLeft + 2, 72, 40, 14), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("pnp"));
    p.setPen(thinPen(1.0));
    p.drawLine(QPointF(kSymbolLeft + 2, 70), QPointF(kWidth - 4, 70));
}

void drawDarlingtonSymbol(QPainter& p, Polarity pol)
{
    const QFont label = makeFont(10, true);
    drawDarlington(p, QPointF(kSymbolLeft + 44, 74), pol, label);
    p.setPen(Qt::black);
    p.setFont(makeFont(10, false));
    p.drawText(QRectF(kSymbolLeft - 4, 2, 60, 14), Qt::AlignLeft | Qt::AlignTop,
               pol == Polarity::Npn ? QStringLiteral("npn") : QStringLiteral("pnp"));
}

// SOT89 seen from above: three leads at the bottom, the wide middle one runs under the
// body and shows as the collector tab at the top.
void drawSot89(QPainter& p, const QStringList& pins, const char* tabLead)
{
    const QPointF c(62, 74);
    const QFont font = makeFont(12, true);
    const QFont small = makeFont(9, false);
    p.setPen(thinPen(1.0));
    p.setBrush(Qt::white);
    const double pitch = 17;
    // Collector tab, visible beyond the top edge of the body.
    QPainterPath tab;
    tab.moveTo(c.x() - 10, c.y() - 16);
    tab.lineTo(c.x() - 10, c.y() - 26);
    tab.lineTo(c.x() + 10, c.y() - 26);
    tab.lineTo(c.x() + 10, c.y() - 16);
    p.drawPath(tab);
    QRectF leads[3];
    for (int i = 0; i < 3; ++i) {
        const double x = c.x() + (i - 1) * pitch;
        const double w = i == 1 ? 10 : 7;
        leads[i] = QRectF(x - w / 2, c.y() + 16, w, 14);
        p.drawRect(leads[i]);
    }
    p.setPen(thinPen(1.5));
    p.drawRect(QRectF(c.x() - 27, c.y() - 16, 54, 32));
    p.setPen(Qt::black);
    for (int i = 0; i < 3; ++i) {
        centredText(p, QPointF(leads[i].center().x(), leads[i].bottom() + 9), pins.value(i), font);
        centredText(p, QPointF(leads[i].center().x(), c.y() + 8), QString::number(i + 1), small);
    }
    centredText(p, QPointF(c.x() + 22, c.y() - 23), QString::fromLatin1(tabLead), font);
}

// A TO1 can or glass envelope seen from the side, leads down in one row: E and B close
// together, C further off and marked by the dot on the body.
void drawInlineCan(QPainter& p, const QStringList& names)
{
    const double cx = 62;
    const double top = 30;
    const double bottom = 82;
    const QFont font = makeFont(12, true);
    const double places[] = {cx - 17, cx - 4, cx + 17};
    for (int i = 0; i < 3; ++i) {
        p.setPen(thinPen(1.0));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(places[i] - 1.25, bottom, 2.5, 30));
        p.setPen(Qt::black);
        centredText(p, QPointF(places[i], bottom + 39), names.value(i), font);
    }
    QPainterPath body;
    body.moveTo(cx - 24, bottom);
    body.lineTo(cx - 24, top + 8);
    body.quadTo(cx - 24, top, cx - 16, top);
    body.lineTo(cx + 16, top);
    body.quadTo(cx + 24, top, cx + 24, top + 8);
    body.lineTo(cx + 24, bottom);
    body.closeSubpath();
    p.setPen(thinPen(1.5));
    p.setBrush(Qt::white);
    p.drawPath(body);
    p.setPen(thinPen(1.0));
    p.drawLine(QPointF(cx - 24, bottom - 6), QPointF(cx + 24, bottom - 6));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(cx + 17, bottom - 16), 4, 4);
}

} // namespace

std::vector<Diagram> folderDiagrams()
{
    using Leads = const QStringList&;
    const auto symbols = [](QPainter& p, Symbols shown) {
        if (shown == Symbols::NpnAndPnp)
            drawBothSymbols(p);
        else
            drawDarlingtonSymbol(p, shown == Symbols::PnpDarlington ? Polarity::Pnp : Polarity::Npn);
    };
    const auto can = [](double radius) {
        return [radius](QPainter& p, Leads leads, const PinOut&) { drawMetalCanBottom(p, radius, leads); };
    };

    return {
        pinOut("t01", outlineTo92, symbols),
        pinOut("t02", outlineTo92, symbols),
        pinOut("t03", outlineTo92, symbols),
        pinOut("t04", can(30), symbols),
        pinOut("t05", can(38), symbols),
        pinOut("t06", outlineTo126, symbols),
        pinOut("t07", outlineTo220, symbols),
        pinOut("t08", [](QPainter& p, Leads leads, const PinOut&) { drawFlangeBottom(p, 48, 11, 25, 4.5, 10, leads); },
               symbols),
        pinOut("t09", outlineSot23, symbols),
        pinOut("t10",
               [](QPainter& p, Leads leads, const PinOut& d) {
                   drawTabPackage(p, 28, 20, 40, 34, leads, QString::fromLatin1(d.tab));
               },
               symbols),
        pinOut("t11", outlineTo218, symbols),
        pinOut("t12", [](QPainter& p, Leads leads, const PinOut&) { drawFlangeBottom(p, 40, 10, 20, 4, 8, leads); },
               symbols),
        pinOut("t13", [](QPainter& p, Leads leads, const PinOut& d) { drawSot89(p, leads, d.tab); }, symbols),
        pinOut("ts1", outlineTo220, symbols),
        pinOut("ts2", outlineTo220, symbols),
        pinOut("ts3", outlineTo126, symbols),
        pinOut("ts4", outlineTo126, symbols),
        pinOut("t14", [](QPainter& p, Leads leads, const PinOut&) { drawInlineCan(p, leads); }, symbols),
    };
}

} // namespace diagramkit

// The pin-out diagrams of the transistor family (the silicon and germanium data sets), in
// the shared picture folder Abb (Quarvo/CMakeLists.txt): the package with its lead names
// on the left, the npn and pnp symbols or the Darlington pair on the right, drawn on the
// diagram kit (diagramkit/).
//
// Picture names and what they show (the data sets tools/sidata and tools/gedata use the
// same table; the placeholder Abb00 comes first, from the kit):
//
//   name   case          pin order                         symbol
//   t01    TO92          E B C  (flat face, leads down)    npn and pnp
//   t02    TO92          C B E  (flat face, leads down)    npn and pnp
//   t03    TO92          E C B  (flat face, leads down)    npn and pnp
//   t04    TO18          E B C  (bottom view, tab at E)    npn and pnp
//   t05    TO39 / TO5    E B C  (bottom view, tab at E)    npn and pnp
//   t06    TO126         E C B  (front, leads down)        npn and pnp
//   t07    TO220         B C E  (front, tab = C)           npn and pnp
//   t08    TO3           B, E, case = C (bottom view)      npn and pnp
//   t09    SOT23         1 = B, 2 = E, 3 = C (top view)    npn and pnp
//   t10    TO202         B C E  (front, tab = C)           npn and pnp
//   t11    TO218         B C E  (front, tab = C)           npn and pnp
//   t12    TO66          B, E, case = C (bottom view)      npn and pnp
//   t13    SOT89         1 = B, 2 = C, 3 = E (top view)    npn and pnp
//   ts1    TO220         B C E  (front, tab = C)           npn Darlington
//   ts2    TO220         B C E  (front, tab = C)           pnp Darlington
//   ts3    TO126         E C B  (front, leads down)        npn Darlington
//   ts4    TO126         E C B  (front, leads down)        pnp Darlington
//   t14    TO1 / glass   E B C  (side view, leads in line,     npn and pnp
//                        wider gap at C, dot marks C)
//
// t14 is the small germanium transistor of the older kind: a TO1 metal can or a glass
// envelope, its three leads in one row and the collector marked by a coloured dot. The
// data file has no case name for either; the germanium data set files them as TO18.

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
void drawSot89(QPainter& p)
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
    const char* names[3] = {"B", "C", "E"};
    for (int i = 0; i < 3; ++i) {
        centredText(p, QPointF(leads[i].center().x(), leads[i].bottom() + 9), QString::fromLatin1(names[i]), font);
        centredText(p, QPointF(leads[i].center().x(), c.y() + 8), QString::number(i + 1), small);
    }
    centredText(p, QPointF(c.x() + 22, c.y() - 23), QStringLiteral("C"), font);
}

// A TO1 can or glass envelope seen from the side, leads down in one row: E and B close
// together, C further off and marked by the dot on the body.
void drawInlineCan(QPainter& p)
{
    const double cx = 62;
    const double top = 30;
    const double bottom = 82;
    const QFont font = makeFont(12, true);
    struct Lead {
        double x;
        const char* name;
    };
    const Lead leads[] = {{cx - 17, "E"}, {cx - 4, "B"}, {cx + 17, "C"}};
    for (const Lead& lead : leads) {
        p.setPen(thinPen(1.0));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(lead.x - 1.25, bottom, 2.5, 30));
        p.setPen(Qt::black);
        centredText(p, QPointF(lead.x, bottom + 39), QString::fromLatin1(lead.name), font);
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
    const QStringList ebc{QStringLiteral("E"), QStringLiteral("B"), QStringLiteral("C")};
    const QStringList cbe{QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("E")};
    const QStringList ecb{QStringLiteral("E"), QStringLiteral("C"), QStringLiteral("B")};
    const QStringList bce{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("E")};
    const QStringList bec{QStringLiteral("B"), QStringLiteral("E"), QStringLiteral("C")};
    const auto darlington = [](Polarity pol) { return [pol](QPainter& p) { drawDarlingtonSymbol(p, pol); }; };
    auto to220 = [bce](QPainter& p) { drawTo220(p, bce, "C"); };
    auto to202 = [bce](QPainter& p) { drawTabPackage(p, 28, 20, 40, 34, bce, QStringLiteral("C")); };
    auto to126 = [ecb](QPainter& p) { drawTo126(p, ecb); };

    return {
        pinOut("t01", "TO92", [ebc](QPainter& p) { drawTo92(p, ebc); }, drawBothSymbols),
        pinOut("t02", "TO92", [cbe](QPainter& p) { drawTo92(p, cbe); }, drawBothSymbols),
        pinOut("t03", "TO92", [ecb](QPainter& p) { drawTo92(p, ecb); }, drawBothSymbols),
        pinOut("t04", "TO18", [ebc](QPainter& p) { drawMetalCanBottom(p, 30, ebc); }, drawBothSymbols),
        pinOut("t05", "TO39 / TO5", [ebc](QPainter& p) { drawMetalCanBottom(p, 38, ebc); }, drawBothSymbols),
        pinOut("t06", "TO126", to126, drawBothSymbols),
        pinOut("t07", "TO220", to220, drawBothSymbols),
        pinOut("t08", "TO3", [bec](QPainter& p) { drawFlangeBottom(p, 48, 11, 25, 4.5, 10, bec); }, drawBothSymbols),
        pinOut("t09", "SOT23", [bec](QPainter& p) { drawSot23(p, bec); }, drawBothSymbols),
        pinOut("t10", "TO202", to202, drawBothSymbols),
        pinOut("t11", "TO218", [bce](QPainter& p) { drawTo218(p, bce); }, drawBothSymbols),
        pinOut("t12", "TO66", [bec](QPainter& p) { drawFlangeBottom(p, 40, 10, 20, 4, 8, bec); }, drawBothSymbols),
        pinOut("t13", "SOT89", drawSot89, drawBothSymbols),
        pinOut("ts1", "TO220", to220, darlington(Polarity::Npn)),
        pinOut("ts2", "TO220", to220, darlington(Polarity::Pnp)),
        pinOut("ts3", "TO126", to126, darlington(Polarity::Npn)),
        pinOut("ts4", "TO126", to126, darlington(Polarity::Pnp)),
        pinOut("t14", "TO1 / glass", drawInlineCan, drawBothSymbols),
    };
}

} // namespace diagramkit

// The diagram kit (diagramkit.h): the fonts, pens, labels and package outlines every
// picture folder's generator draws with, the placeholder picture, and the pin-out diagrams
// of the transistor database (diagrams()); fet_thy.cpp adds the diagrams of the FET,
// thyristor and triac databases, and abb.cpp makes both the shared folder Abb. Each
// picture is a 24-bit BMP file of 216 x 140 pixels, black on white, written by the
// generator's main (diagrammain.cpp).
//
// The same program and fonts always give the same bytes: no date, no random input.
//
// Picture names and what they show (the data sets tools/sidata and tools/gedata use the
// same table; tools/fetdata and tools/thydata the FET, thyristor and triac part):
//
//   name   case          pin order                         symbol
//   Abb00  -             placeholder "no diagram"          -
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
//   f01    TO92          D S G  (flat face, leads down)    n- and p-channel JFET
//   f02    TO92          S G D  (flat face, leads down)    n- and p-channel JFET
//   f03    TO92          S G D  (flat face, leads down)    n- and p-channel MOSFET
//   f04    TO92          D G S  (flat face, leads down)    n- and p-channel MOSFET
//   f05    SOT23         1 = G, 2 = S, 3 = D (top view)    n- and p-channel MOSFET
//   f06    SOT23         1 = D, 2 = S, 3 = G (top view)    n- and p-channel JFET
//   f07    TO220         G D S  (front, tab = D)           n- and p-channel MOSFET
//   f08    TO3           G, S, case = D (bottom view)      n- and p-channel MOSFET
//   f09    TO18          S D G  (bottom view, tab at S)    n- and p-channel JFET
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
//
// t14 is the small germanium transistor of the older kind: a TO1 metal can or a glass
// envelope, its three leads in one row and the collector marked by a coloured dot. The
// data file has no case name for either; the germanium data set files them as TO18.

#include "diagramkit.h"

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace diagramgen {

constexpr double kPi = 3.14159265358979323846;

// The left part of the picture holds the package, the right part the symbols.
constexpr double kSymbolLeft = 132.0;

QString fontFamily()
{
    const QStringList families = QFontDatabase::families();
    for (const QString& wanted : {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}) {
        if (families.contains(wanted, Qt::CaseInsensitive))
            return wanted;
    }
    return QStringLiteral("Sans Serif");
}

QFont makeFont(int pixelSize, bool bold)
{
    QFont font(fontFamily());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

enum class Polarity { Npn, Pnp };

// Text centred on a point.
void centredText(QPainter& p, QPointF centre, const QString& text, const QFont& font)
{
    p.setFont(font);
    const QRectF box(centre.x() - 40, centre.y() - 10, 80, 20);
    p.drawText(box, Qt::AlignCenter, text);
}

QPen thinPen(double width)
{
    QPen pen(Qt::black, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Filled arrow head on the segment from -> to, its tip at `at` (a point on that segment).
void arrowHead(QPainter& p, QPointF from, QPointF to, QPointF at, double size)
{
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    const double len = std::hypot(dx, dy);
    const QPointF u(dx / len, dy / len);
    const QPointF n(-u.y(), u.x());
    const QPointF base = at - u * size;
    QPolygonF head;
    head << at << base + n * (size * 0.5) << base - n * (size * 0.5);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(head);
    p.restore();
}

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

void drawCaseName(QPainter& p, const QString& name)
{
    p.setPen(Qt::black);
    p.setFont(makeFont(13, true));
    p.drawText(QRectF(6, 3, 120, 18), Qt::AlignLeft | Qt::AlignTop, name);
}

// Vertical leads below a package, labelled under their ends.
void drawLeads(QPainter& p, double centreX, double top, double length, double pitch,
               const QStringList& labels, double leadWidth)
{
    // Two-letter names (A1, A2) get a smaller font so that neighbours stay apart.
    const bool longNames = std::any_of(labels.begin(), labels.end(), [](const QString& l) { return l.size() > 1; });
    const QFont font = makeFont(longNames ? 10 : 12, true);
    const int n = int(labels.size());
    for (int i = 0; i < n; ++i) {
        const double x = centreX + (i - (n - 1) / 2.0) * pitch;
        p.setPen(thinPen(1.0));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(x - leadWidth / 2, top, leadWidth, length));
        p.setPen(Qt::black);
        centredText(p, QPointF(x, top + length + 9), labels[i], font);
    }
}

// TO92 seen on its flat face, leads down.
void drawTo92(QPainter& p, const QStringList& order)
{
    const double cx = 62;
    QPainterPath body;
    body.moveTo(cx - 22, 80);
    body.lineTo(cx - 22, 48);
    body.cubicTo(cx - 22, 30, cx + 22, 30, cx + 22, 48);
    body.lineTo(cx + 22, 80);
    body.closeSubpath();
    drawLeads(p, cx, 80, 32, 15, order, 2.5);
    p.setPen(thinPen(1.5));
    p.setBrush(Qt::white);
    p.drawPath(body);
    // The flat face carries the print: a few short strokes stand for it.
    p.setPen(thinPen(1.0));
    p.drawLine(QPointF(cx - 12, 58), QPointF(cx + 12, 58));
    p.drawLine(QPointF(cx - 12, 65), QPointF(cx + 8, 65));
}

// A round metal can seen from below: rim, tab, three leads E, B, C around the centre.
void drawMetalCanBottom(QPainter& p, double radius, const QStringList& names)
{
    const QPointF c(64, 80);
    const QFont font = makeFont(12, true);
    p.setPen(thinPen(1.5));
    p.setBrush(Qt::white);
    // Tab at the lower left, drawn first so that the rim covers its root.
    const double ta = 225.0 * kPi / 180.0;
    const QPointF dir(std::cos(ta), -std::sin(ta));
    const QPointF nrm(-dir.y(), dir.x());
    QPolygonF tab;
    tab << c + dir * (radius - 2) + nrm * 4 << c + dir * (radius + 8) + nrm * 4
        << c + dir * (radius + 8) - nrm * 4 << c + dir * (radius - 2) - nrm * 4;
    p.drawPolygon(tab);
    p.drawEllipse(c, radius, radius);
    p.setPen(thinPen(1.0));
    p.drawEllipse(c, radius - 5, radius - 5);

    const double angles[] = {180, 90, 0};
    const double pinRadius = radius * 0.52;
    for (int i = 0; i < 3; ++i) {
        const double a = angles[i] * kPi / 180.0;
        const QPointF u(std::cos(a), -std::sin(a));
        const QPointF pin = c + u * pinRadius;
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(pin, 3.2, 3.2);
        p.setPen(Qt::black);
        centredText(p, c + u * (radius + 10.0), names.value(i), font);
    }
}

// TO126 seen on its printed face, leads down: hole near the top.
void drawTo126(QPainter& p, const QStringList& leads)
{
    const double cx = 62;
    drawLeads(p, cx, 92, 24, 15, leads);
    p.setPen(thinPen(1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(cx - 21, 30, 42, 62));
    p.drawEllipse(QPointF(cx, 44), 6, 6);
    p.setPen(thinPen(1.0));
    p.drawLine(QPointF(cx - 12, 64), QPointF(cx + 12, 64));
    p.drawLine(QPointF(cx - 12, 71), QPointF(cx + 8, 71));
}

// A plastic power package with a metal tab on top (TO220, TO202) seen from the front.
void drawTabPackage(QPainter& p, double tabWidth, double tabHeight, double bodyWidth, double bodyHeight,
                    const QStringList& leads, const QString& tab)
{
    const double cx = 62;
    const double tabTop = 26;
    const double bodyTop = tabTop + tabHeight;
    const double leadTop = bodyTop + bodyHeight;
    drawLeads(p, cx, leadTop, 122 - leadTop, 15, leads);
    p.setPen(thinPen(1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(cx - tabWidth / 2, tabTop, tabWidth, tabHeight + 2));
    p.drawEllipse(QPointF(cx, tabTop + tabHeight / 2), 5, 5);
    p.drawRect(QRectF(cx - bodyWidth / 2, bodyTop, bodyWidth, bodyHeight));
    p.setPen(thinPen(1.0));
    p.drawLine(QPointF(cx - 12, bodyTop + bodyHeight / 2 - 3), QPointF(cx + 12, bodyTop + bodyHeight / 2 - 3));
    p.drawLine(QPointF(cx - 12, bodyTop + bodyHeight / 2 + 4), QPointF(cx + 8, bodyTop + bodyHeight / 2 + 4));
    // What the tab is connected to (the collector of a transistor).
    p.setPen(Qt::black);
    centredText(p, QPointF(cx + tabWidth / 2 + 12, tabTop + tabHeight / 2), tab, makeFont(12, true));
}

// TO218: a large body with the mounting hole in the plastic, seen from the front.
void drawTo218(QPainter& p, const QStringList& leads)
{
    const double cx = 62;
    drawLeads(p, cx, 94, 26, 17, leads, 3.5);
    p.setPen(thinPen(1.5));
    p.setBrush(Qt::white);
    QPainterPath body;
    body.moveTo(cx - 27, 94);
    body.lineTo(cx - 27, 30);
    body.lineTo(cx + 27, 30);
    body.lineTo(cx + 27, 94);
    body.closeSubpath();
    p.drawPath(body);
    p.drawEllipse(QPointF(cx, 45), 7, 7);
    p.setPen(thinPen(1.0));
    p.drawLine(QPointF(cx - 14, 68), QPointF(cx + 14, 68));
    p.drawLine(QPointF(cx - 14, 76), QPointF(cx + 10, 76));
}

// TO3 and TO66 seen from below: the flange with its two mounting holes, the can and two
// leads; the case is the collector.
void drawFlangeBottom(QPainter& p, double halfLength, double flangeRadius, double canRadius,
                      double holeRadius, double leadSpread, const QStringList& names)
{
    const QPointF c(64, 78);
    const QFont font = makeFont(12, true);
    p.setPen(thinPen(1.5));
    p.setBrush(Qt::white);
    const QPointF left = c - QPointF(halfLength, 0);
    const QPointF right = c + QPointF(halfLength, 0);
    // Flange outline: two end circles joined by tangents to the large central arc.
    QPainterPath flange;
    const double bulge = canRadius + 6;
    flange.moveTo(left + QPointF(0, -flangeRadius));
    flange.quadTo(QPointF(c.x(), c.y() - bulge * 1.5), right + QPointF(0, -flangeRadius));
    flange.arcTo(QRectF(right.x() - flangeRadius, right.y() - flangeRadius, 2 * flangeRadius, 2 * flangeRadius), 90, -180);
    flange.quadTo(QPointF(c.x(), c.y() + bulge * 1.5), left + QPointF(0, flangeRadius));
    flange.arcTo(QRectF(left.x() - flangeRadius, left.y() - flangeRadius, 2 * flangeRadius, 2 * flangeRadius), 270, -180);
    flange.closeSubpath();
    p.drawPath(flange);
    p.drawEllipse(left, holeRadius, holeRadius);
    p.drawEllipse(right, holeRadius, holeRadius);
    p.setPen(thinPen(1.0));
    p.drawEllipse(c, canRadius, canRadius);

    const QPointF pinB = c + QPointF(-leadSpread, canRadius * 0.45);
    const QPointF pinE = c + QPointF(leadSpread, canRadius * 0.45);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(pinB, 3.2, 3.2);
    p.drawEllipse(pinE, 3.2, 3.2);
    p.setPen(Qt::black);
    centredText(p, pinB + QPointF(0, -11), names.value(0), font);
    centredText(p, pinE + QPointF(0, -11), names.value(1), font);
    centredText(p, QPointF(c.x(), c.y() + bulge * 0.75 + 14), names.value(2) + QStringLiteral(" = case"), makeFont(11, true));
}

// SOT23 seen from above: leads 1 and 2 at the bottom, 3 at the top.
void drawSot23(QPainter& p, const QStringList& pins)
{
    const QPointF c(62, 78);
    const QFont font = makeFont(12, true);
    const QFont small = makeFont(9, false);
    p.setPen(thinPen(1.0));
    p.setBrush(Qt::white);
    const double pitch = 19;
    const QRectF lead1(c.x() - pitch - 4, c.y() + 14, 8, 14);
    const QRectF lead2(c.x() + pitch - 4, c.y() + 14, 8, 14);
    const QRectF lead3(c.x() - 4, c.y() - 28, 8, 14);
    p.drawRect(lead1);
    p.drawRect(lead2);
    p.drawRect(lead3);
    p.setPen(thinPen(1.5));
    p.drawRect(QRectF(c.x() - 30, c.y() - 15, 60, 30));
    p.setPen(Qt::black);
    centredText(p, QPointF(lead1.center().x(), lead1.bottom() + 9), pins.value(0), font);
    centredText(p, QPointF(lead2.center().x(), lead2.bottom() + 9), pins.value(1), font);
    centredText(p, QPointF(lead3.center().x(), lead3.top() - 9), pins.value(2), font);
    centredText(p, QPointF(lead1.center().x(), c.y() + 7), QStringLiteral("1"), small);
    centredText(p, QPointF(lead2.center().x(), c.y() + 7), QStringLiteral("2"), small);
    centredText(p, QPointF(lead3.center().x(), c.y() - 7), QStringLiteral("3"), small);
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

void drawPlaceholder(QPainter& p)
{
    p.setPen(thinPen(1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4.5, 4.5, kWidth - 9, kHeight - 9));
    const QPointF c(kWidth / 2.0, kHeight / 2.0);
    const double r = 30;
    p.setPen(thinPen(2.0));
    p.drawEllipse(c, r, r);
    const double d = r / std::sqrt(2.0);
    p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
    p.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
}

std::vector<Diagram> diagrams()
{
    const QStringList ebc{QStringLiteral("E"), QStringLiteral("B"), QStringLiteral("C")};
    const QStringList cbe{QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("E")};
    const QStringList ecb{QStringLiteral("E"), QStringLiteral("C"), QStringLiteral("B")};
    const QStringList bce{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("E")};
    const QStringList bec{QStringLiteral("B"), QStringLiteral("E"), QStringLiteral("C")};
    auto withBoth = [](QString caseName, std::function<void(QPainter&)> package) {
        return [caseName, package](QPainter& p) {
            drawCaseName(p, caseName);
            package(p);
            drawBothSymbols(p);
        };
    };
    auto withDarlington = [](QString caseName, std::function<void(QPainter&)> package, Polarity pol) {
        return [caseName, package, pol](QPainter& p) {
            drawCaseName(p, caseName);
            package(p);
            drawDarlingtonSymbol(p, pol);
        };
    };
    auto to220 = [bce](QPainter& p) { drawTabPackage(p, 44, 22, 44, 38, bce, QStringLiteral("C")); };
    auto to202 = [bce](QPainter& p) { drawTabPackage(p, 28, 20, 40, 34, bce, QStringLiteral("C")); };
    auto to126 = [ecb](QPainter& p) { drawTo126(p, ecb); };

    return {
        {QStringLiteral("t01"), withBoth(QStringLiteral("TO92"), [ebc](QPainter& p) { drawTo92(p, ebc); })},
        {QStringLiteral("t02"), withBoth(QStringLiteral("TO92"), [cbe](QPainter& p) { drawTo92(p, cbe); })},
        {QStringLiteral("t03"), withBoth(QStringLiteral("TO92"), [ecb](QPainter& p) { drawTo92(p, ecb); })},
        {QStringLiteral("t04"), withBoth(QStringLiteral("TO18"), [ebc](QPainter& p) { drawMetalCanBottom(p, 30, ebc); })},
        {QStringLiteral("t05"), withBoth(QStringLiteral("TO39 / TO5"), [ebc](QPainter& p) { drawMetalCanBottom(p, 38, ebc); })},
        {QStringLiteral("t06"), withBoth(QStringLiteral("TO126"), to126)},
        {QStringLiteral("t07"), withBoth(QStringLiteral("TO220"), to220)},
        {QStringLiteral("t08"), withBoth(QStringLiteral("TO3"), [bec](QPainter& p) { drawFlangeBottom(p, 48, 11, 25, 4.5, 10, bec); })},
        {QStringLiteral("t09"), withBoth(QStringLiteral("SOT23"), [bec](QPainter& p) { drawSot23(p, bec); })},
        {QStringLiteral("t10"), withBoth(QStringLiteral("TO202"), to202)},
        {QStringLiteral("t11"), withBoth(QStringLiteral("TO218"), [bce](QPainter& p) { drawTo218(p, bce); })},
        {QStringLiteral("t12"), withBoth(QStringLiteral("TO66"), [bec](QPainter& p) { drawFlangeBottom(p, 40, 10, 20, 4, 8, bec); })},
        {QStringLiteral("t13"), withBoth(QStringLiteral("SOT89"), drawSot89)},
        {QStringLiteral("ts1"), withDarlington(QStringLiteral("TO220"), to220, Polarity::Npn)},
        {QStringLiteral("ts2"), withDarlington(QStringLiteral("TO220"), to220, Polarity::Pnp)},
        {QStringLiteral("ts3"), withDarlington(QStringLiteral("TO126"), to126, Polarity::Npn)},
        {QStringLiteral("ts4"), withDarlington(QStringLiteral("TO126"), to126, Polarity::Pnp)},
        {QStringLiteral("t14"), withBoth(QStringLiteral("TO1 / glass"), drawInlineCan)},
    };
}

QImage render(const Diagram& diagram)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    diagram.draw(p);
    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

} // namespace diagramgen

// The diagram kit (diagramkit.h): the fonts, pens, labels and package outlines every
// picture folder's generator draws with, and the placeholder picture Abb00, the first
// picture of every folder ("no diagram").
//
// The same program and fonts always give the same bytes: no date, no random input.

#include "diagramkit/diagramkit.h"

#include "platform/gui/arrowhead.h"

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

namespace diagramkit {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Takes the first of two preferred families that is installed. The lookup needs a running
// QGuiApplication, as Qt's font database does.
QString fontFamily()
{
    const QStringList families = QFontDatabase::families();
    for (const QString& wanted : {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}) {
        if (families.contains(wanted, Qt::CaseInsensitive))
            return wanted;
    }
    // A generic name that Qt resolves to whatever the machine offers, so the lettering may then
    // differ between machines.
    return QStringLiteral("Sans Serif");
}

} // namespace

// The size is in pixels, not points, so the text keeps its size whatever resolution the paint
// device reports.
QFont makeFont(int pixelSize, bool bold)
{
    QFont font(fontFamily());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Text centred on a point.
void centredText(QPainter& p, QPointF centre, const QString& text, const QFont& font)
{
    p.setFont(font);
    // The box is 80 x 20 pixels around the centre, and text beyond it is cut off. The text takes
    // the painter's current pen, so callers set the colour first; the font stays set afterwards.
    const QRectF box(centre.x() - 40, centre.y() - 10, 80, 20);
    p.drawText(box, Qt::AlignCenter, text);
}

// Flat caps end a stroke exactly at its end point, and mitred joins keep the corners of the
// package outlines sharp.
QPen thinPen(double width)
{
    QPen pen(Qt::black, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Passes size * spread as the half width: size 8 with spread 0.5 reaches 4 to either side of the
// axis.
void arrowHead(QPainter& p, QPointF from, QPointF to, QPointF at, double size, double spread)
{
    const QPolygonF head = platform::arrowHead(at, to - from, size, size * spread);
    if (head.isEmpty())
        return;
    // Saves and restores the painter, so a caller in the middle of drawing a symbol keeps its own
    // pen and brush. The package outlines below do not do this.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(head);
    p.restore();
}

void symbolLabel(QPainter& p, QPointF at, const char* text)
{
    p.setPen(Qt::black);
    centredText(p, at, QString::fromLatin1(text), makeFont(10, true));
}

// The box ends at x = 126, left of the symbols, which begin at kSymbolLeft (132), and at y = 21,
// above the package outlines.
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
    // One long name switches all labels to the smaller font, so that a row of leads looks uniform.
    const QFont font = makeFont(longNames ? 10 : 12, true);
    const int n = int(labels.size());
    for (int i = 0; i < n; ++i) {
        // Spreads the leads evenly about centreX: three leads at pitch 15 around 62 stand at 47,
        // 62 and 77. With an even count, none stands on the centre itself. An empty list draws
        // nothing.
        const double x = centreX + (i - (n - 1) / 2.0) * pitch;
        p.setPen(thinPen(1.0));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(x - leadWidth / 2, top, leadWidth, length));
        p.setPen(Qt::black);
        centredText(p, QPointF(x, top + length + 9), labels[i], font);
    }
}

QStringList leadNames(const char* a, const char* b, const char* c)
{
    return {QString::fromLatin1(a), QString::fromLatin1(b), QString::fromLatin1(c)};
}

// TO92 seen on its flat face, leads down.
void drawTo92(QPainter& p, const QStringList& order)
{
    const double cx = 62;
    QPainterPath body;
    body.moveTo(cx - 22, 80);
    body.lineTo(cx - 22, 48);
    // The control points lie at y = 30, but the curve itself peaks at 34.5, which leaves room
    // below the case name.
    body.cubicTo(cx - 22, 30, cx + 22, 30, cx + 22, 48);
    body.lineTo(cx + 22, 80);
    body.closeSubpath();
    // The leads come before the body, whose outline then covers their upper edge at y = 80. They
    // end at 112 and their names are centred at 121, inside the picture's 140 pixels.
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
    // The y axis of the image points down, so the sine is negated: 225 degrees gives about (-0.71,
    // 0.71), the lower left.
    const QPointF dir(std::cos(ta), -std::sin(ta));
    const QPointF nrm(-dir.y(), dir.x());
    QPolygonF tab;
    // The tab is 8 wide and runs from 2 inside the rim to 8 outside it. The overlap leaves no gap
    // once the white-filled rim is drawn over it.
    tab << c + dir * (radius - 2) + nrm * 4 << c + dir * (radius + 8) + nrm * 4
        << c + dir * (radius + 8) - nrm * 4 << c + dir * (radius - 2) - nrm * 4;
    p.drawPolygon(tab);
    p.drawEllipse(c, radius, radius);
    p.setPen(thinPen(1.0));
    p.drawEllipse(c, radius - 5, radius - 5);

    // Counter-clockwise degrees from the right, so the three names go left, top and right in that
    // order.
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
        // The names stand outside the rim, level with their pins. value() gives an empty string
        // for a missing name, so a short list loses a label instead of failing.
        centredText(p, c + u * (radius + 10.0), names.value(i), font);
    }
}

// TO126 seen on its printed face, leads down: hole near the top.
void drawTo126(QPainter& p, const QStringList& leads)
{
    const double cx = 62;
    // Leads first, so that the white body covers their upper edge at y = 92.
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
    // The length is worked out so that the leads end at y = 122 whatever the package's size. This
    // needs tabHeight + bodyHeight below 96; the TO220 has 22 + 38, which leaves 36 for the leads.
    drawLeads(p, cx, leadTop, 122 - leadTop, 15, leads);
    p.setPen(thinPen(1.5));
    p.setBrush(Qt::white);
    // Two pixels taller than tabHeight, so that the body, drawn later, covers the tab's lower edge
    // and the two join without a gap.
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

void drawTo220(QPainter& p, const QStringList& leads, const char* tab)
{
    drawTabPackage(p, 44, 22, 44, 38, leads, QString::fromLatin1(tab));
}

// TO218: a large body with the mounting hole in the plastic, seen from the front.
void drawTo218(QPainter& p, const QStringList& leads)
{
    const double cx = 62;
    // Wider pitch and thicker leads than the smaller packages: they stand at 45, 62 and 79, from y
    // = 94 to 120.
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
    // Names 0 and 1 label the left and right lead, and name 2 goes into the caption for the case.
    const QPointF c(64, 78);
    const QFont font = makeFont(12, true);
    p.setPen(thinPen(1.5));
    p.setBrush(Qt::white);
    const QPointF left = c - QPointF(halfLength, 0);
    const QPointF right = c + QPointF(halfLength, 0);
    // Flange outline: two end circles joined by tangents to the large central arc.
    QPainterPath flange;
    // Sets how far the flange swells around the can. A quadratic curve passes midway between its
    // chord and its control point, so with canRadius 24 and flangeRadius 10 the bulge is 30 and
    // the edge lies 5 + 22.5 = 27.5 from the centre, outside the can. For the edge to clear the
    // can, canRadius must stay below 2 * flangeRadius + 18.
    const double bulge = canRadius + 6;
    flange.moveTo(left + QPointF(0, -flangeRadius));
    flange.quadTo(QPointF(c.x(), c.y() - bulge * 1.5), right + QPointF(0, -flangeRadius));
    // Qt counts angles counter-clockwise, so -180 sweeps clockwise from the top of the right end
    // round to its bottom, where the lower curve starts. The left end continues the same way from
    // 270, which keeps the outline one unbroken loop.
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
    // Eleven pixels above the pin, so the name stays clear of the dot.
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
    // The leads reach one pixel under the body: the lower ones start at y = 92 while the body ends
    // at 93. The body is drawn afterwards and hides that edge.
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
    // The small pin numbers lie inside the body next to their leads, while the names from the
    // table stand outside.
    centredText(p, QPointF(lead1.center().x(), c.y() + 7), QStringLiteral("1"), small);
    centredText(p, QPointF(lead2.center().x(), c.y() + 7), QStringLiteral("2"), small);
    centredText(p, QPointF(lead3.center().x(), c.y() - 7), QStringLiteral("3"), small);
}

const PinOut& tablePinOut(const char* name)
{
    const PinOut* found = findPinOut(name);
    // qFatal ends the program, so the dereference below is reached only with an entry found.
    if (!found)
        qFatal("diagramkit: the picture %s is not in the table of pin-outs (diagramkit/pinouts.cpp)", name);
    return *found;
}

QStringList leadNames(const PinOut& pinOut)
{
    QStringList names;
    for (const char* lead : pinOut.leads)
        names << QString::fromLatin1(lead);
    return names;
}

// These wrappers give the outlines the common PackageOutline signature so that they can be passed
// to pinOut; the TO220 alone reads the table entry itself, for its tab.
void outlineTo92(QPainter& p, const QStringList& leads, const PinOut&) { drawTo92(p, leads); }
void outlineTo126(QPainter& p, const QStringList& leads, const PinOut&) { drawTo126(p, leads); }
void outlineTo220(QPainter& p, const QStringList& leads, const PinOut& pinOut) { drawTo220(p, leads, pinOut.tab); }
void outlineTo218(QPainter& p, const QStringList& leads, const PinOut&) { drawTo218(p, leads); }
void outlineSot23(QPainter& p, const QStringList& leads, const PinOut&) { drawSot23(p, leads); }

// The table is searched when the diagram is created, not when it is drawn, so an unknown name
// stops the generator before this picture is rendered.
Diagram pinOut(const char* name, const PackageOutline& package, const SymbolsDrawing& symbols)
{
    const PinOut& shown = tablePinOut(name);
    const QString title = QString::fromLatin1(shown.package);
    const QStringList leads = leadNames(shown);
    // The entry is captured by reference and everything else by value, so the table entry must
    // outlive the returned Diagram. Painter settings are not reset between the three steps: the
    // package and the symbols each have to set the pen, brush and font they rely on.
    return {QString::fromLatin1(shown.picture), [title, leads, &shown, package, symbols](QPainter& p) {
                drawCaseName(p, title);
                package(p, leads, shown);
                symbols(p, shown.symbols);
            }};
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
    // Puts the ends of the cross on the circle, since d * d + d * d = r * r; for r = 30, d is
    // about 21.2.
    const double d = r / std::sqrt(2.0);
    p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
    p.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
}

// The diagram must have a draw function, since calling an empty std::function throws.
QImage render(const Diagram& diagram)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so without this fill the ground would be neither white
    // nor repeatable.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    diagram.draw(p);
    // Painting must be finished before the image is read. The conversion then drops the unused
    // fourth byte of each pixel and leaves 24 bits.
    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

} // namespace diagramkit

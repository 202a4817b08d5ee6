/*
 * Draws the pictures of the supply calculators in code, each on a fresh canvas at fixed pixel
 * coordinates. The two regulator circuits share regulatorCircuit and add their own lower rail and
 * names; the package views and their spoken descriptions both read kPackages, so picture and
 * speech give the same pin order. The small helpers leave the painter without a brush or restore
 * its state, which the later outline drawing depends on.
 */
#include "calculators/supply/pictures.h"

#include "calculators/toolframe/schematic.h"
#include "platform/gui/arrowhead.h"
#include "platform/gui/fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <array>

namespace supply {

using toolframe::SchematicPainter;

namespace {

QFont smallFont(bool bold = false) { return platform::vbFont(QStringLiteral("MS Sans Serif"), 8.25, bold); }

// The regulator IC: a box with its name, input at the left, output at the right and the
// common lead at the bottom centre.
void regulatorBox(QPainter& p, SchematicPainter& s, const QRect& box, const QString& name)
{
    p.setBrush(QColor(255, 255, 192));
    p.drawRect(box);
    p.setBrush(Qt::NoBrush);
    p.setFont(smallFont(true));
    p.drawText(box, Qt::AlignCenter, QStringLiteral("IC1\n") + name);
    // Back to the regular weight, since the labels the caller draws next use the painter's current
    // font.
    p.setFont(smallFont());
    s.dot(box.center().x(), box.bottom());
}

void terminal(QPainter& p, int x, int y)
{
    // A white disc of radius 3, so wires stop 3 pixels from its centre: the terminal at 12 meets a
    // wire that starts at 15, and the one at 211 a wire that ends at 208.
    p.setBrush(Qt::white);
    p.drawEllipse(QPoint(x, y), 3, 3);
    p.setBrush(Qt::NoBrush);
}

void arrow(QPainter& p, QPoint from, QPoint to, const QColor& colour, bool filled)
{
    // Pen and brush change here, and the callers rely on getting theirs back.
    p.save();
    p.setPen(QPen(colour, 2));
    p.drawLine(from, to);
    // The head has its tip at `to` and is turned along the shaft's direction. It gets a thinner
    // pen than the shaft so that a hollow head stays open.
    const QPolygonF head = platform::arrowHead(to, to - from, 8, 4);
    p.setPen(QPen(colour, 1));
    p.setBrush(filled ? QBrush(colour) : QBrush(Qt::white));
    p.drawPolygon(head);
    p.restore();
}

// What both regulator circuits share: the line through IC1 between two terminals, with a
// 100 nF capacitor from each side of IC1 to the node below it, which IC1's common lead
// joins, and R from that node down to `rEnd`.
void regulatorCircuit(QPainter& p, SchematicPainter& s, const QString& name, int node, int rEnd)
{
    p.setFont(smallFont());
    // QRect counts its right and bottom edges as inside, so right() is 139, bottom() is 65 and
    // center().x() is 111.
    const QRect ic(84, 26, 56, 40);
    const int line = 46;
    terminal(p, 12, line);
    s.wire(15, line, ic.left(), line);
    s.wire(ic.right(), line, 208, line);
    terminal(p, 211, line);
    regulatorBox(p, s, ic, name);
    s.dot(44, line);
    s.dot(180, line);
    s.capacitor(44, line, 44, node);
    s.capacitor(180, line, 180, node);
    s.wire(44, node, 180, node);
    s.wire(ic.center().x(), ic.bottom(), ic.center().x(), node);
    s.dot(ic.center().x(), node);
    s.resistor(ic.center().x(), node, ic.center().x(), rEnd, 26, 10);
    // The label sits off the middle between line and node, on a side chosen by the node. For the
    // positive circuit (46 + 104) / 2 + 7 gives 82; for the negative one, whose node is exactly
    // 100 and so not above it, (46 + 100) / 2 - 7 gives 66.
    const int capLabel = (line + node) / 2 + (node > 100 ? 7 : -7);
    s.text(2, capLabel, QStringLiteral("100nF"));
    s.text(190, capLabel, QStringLiteral("100nF"));
    s.text(ic.center().x() + 10, (node + rEnd) / 2 - 7, QStringLiteral("R"));
}

} // namespace

QImage positiveCircuit()
{
    QImage img = SchematicPainter::canvas(224, 171);
    QPainter p(&img);
    SchematicPainter s(p);
    // The node lies at 104 and R ends at 150, where the ground symbol takes over.
    regulatorCircuit(p, s, QStringLiteral("78xx"), 104, 150);
    s.ground(112, 150);
    s.text(4, 22, QStringLiteral("Ub"));
    s.text(190, 22, QStringLiteral("Uout"));
    s.text(124, 150, QStringLiteral("GND"));
    return img;
}

QImage negativeCircuit()
{
    QImage img = SchematicPainter::canvas(224, 171);
    QPainter p(&img);
    SchematicPainter s(p);
    const int ub = 150;
    // Here R ends on the Ub rail along the bottom instead of on a ground symbol, and the line
    // through IC1 carries the ground terminals.
    regulatorCircuit(p, s, QStringLiteral("79xx"), 100, ub);
    s.text(117, 67, QStringLiteral("+"));
    s.dot(112, ub);
    terminal(p, 12, ub);
    s.wire(15, ub, 208, ub);
    terminal(p, 211, ub);
    s.text(4, 22, QStringLiteral("GND-In"));
    s.text(172, 22, QStringLiteral("GND-Out"));
    s.text(20, ub + 4, QStringLiteral("Ub"));
    return img;
}

namespace {

enum class Body { Power, Medium, Small };
constexpr auto In = calc::RegulatorPin::Input;
constexpr auto Out = calc::RegulatorPin::Output;
constexpr auto Common = calc::RegulatorPin::Common;
// One row per package. `negative` decides whether the common lead ends in a "+" or a ground
// symbol.
struct Package {
    const char* name;
    Body body;
    std::array<calc::RegulatorPin, 3> pins;   // left to right, seen from the front
    bool negative;
};
// The order is fixed by the image number: image 2 is the first row and image 7 the last. A new row
// must also widen the range checks in spokenPackage and regulatorPackage.
constexpr std::array<Package, 6> kPackages = {{
    {"78xx", Body::Power, {In, Common, Out}, false},
    {"78Mxx", Body::Medium, {In, Common, Out}, false},
    {"78Lxx", Body::Small, {Out, Common, In}, false},
    {"79Lxx", Body::Small, {Common, In, Out}, true},
    {"79Mxx", Body::Medium, {Common, In, Out}, true},
    {"79xx", Body::Power, {Common, In, Out}, true},
}};

} // namespace

calc::SpokenPicture spokenPackage(int image, const QString& langCode)
{
    // Keeps the table index within 0 to 5. Image 5, for example, takes row 3, the 79Lxx with its
    // pins common, input, output; a number outside 2 to 7 gives an empty description.
    if (image < 2 || image > 7)
        return {};
    const Package& pk = kPackages[static_cast<size_t>(image - 2)];
    return calc::regulatorPackage(QString::fromLatin1(pk.name), pk.pins, langCode);
}

QImage regulatorPackage(int image)
{
    QImage img = SchematicPainter::canvas(171, 171);
    // An image number out of range still gives a picture of the usual size, with no package on it.
    if (image < 2 || image > 7)
        return img;
    const Package& pk = kPackages[static_cast<size_t>(image - 2)];
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    p.setFont(smallFont(true));
    p.drawText(4, 14, QString::fromLatin1(pk.name));
    p.setFont(smallFont());

    // The middle column of the 171 pixel wide canvas; body and legs are placed symmetrically about
    // it.
    const int cx = 85;
    // Each case below must set both values, as the leg loop starts from them.
    int legTop = 0;
    int pitch = 0;
    const QColor metal(192, 192, 200), plastic(64, 64, 64);
    switch (pk.body) {
    case Body::Power:
    case Body::Medium: {
        const int w = pk.body == Body::Power ? 62 : 48;
        const int tabH = pk.body == Body::Power ? 28 : 20;
        const int bodyH = pk.body == Body::Power ? 44 : 34;
        const int top = 24;
        p.setBrush(metal);
        p.drawRect(cx - w / 2, top, w, tabH);
        p.setBrush(Qt::white);
        p.drawEllipse(QPoint(cx, top + tabH / 2), tabH / 4, tabH / 4);
        p.setBrush(plastic);
        p.drawRect(cx - w / 2, top + tabH, w, bodyH);
        p.setPen(Qt::white);
        p.drawText(QRect(cx - w / 2, top + tabH, w, bodyH), Qt::AlignCenter, QString::fromLatin1(pk.name));
        p.setPen(Qt::black);
        // The legs begin where the body ends: 24 + 28 + 44 = 96 for the power body, 24 + 20 + 34 =
        // 78 for the medium one.
        legTop = top + tabH + bodyH;
        pitch = pk.body == Body::Power ? 20 : 15;
        break;
    }
    case Body::Small: {
        const int w = 44, top = 40, h = 38;
        p.setBrush(plastic);
        QPainterPath d;
        d.moveTo(cx - w / 2, top + h);
        d.lineTo(cx - w / 2, top + h / 2);
        // Starts at the left, at half height, and sweeps clockwise over the top to the right,
        // since negative angles run clockwise in Qt. Only the upper half of the rectangle is
        // rounded; the sides below it stay straight.
        d.arcTo(QRectF(cx - w / 2, top, w, h), 180, -180);
        d.lineTo(cx + w / 2, top + h);
        d.closeSubpath();
        p.drawPath(d);
        p.setPen(Qt::white);
        p.drawText(QRect(cx - w / 2, top + h / 3, w, h / 2), Qt::AlignCenter, QString::fromLatin1(pk.name));
        p.setPen(Qt::black);
        legTop = top + h;
        pitch = 12;
        break;
    }
    }
    // The same lower end for all bodies, so the pin symbols and numbers stand at one height
    // whatever the leg length.
    const int legBottom = 120;
    for (int i = 0; i < 3; ++i) {
        // The middle leg stands on the centre line: a pitch of 20 puts the legs at 65, 85 and 105.
        const int x = cx + (i - 1) * pitch;
        p.fillRect(x - 1, legTop, 3, legBottom - legTop, QColor(160, 160, 160));
        p.drawText(QRect(x - 6, legBottom + 36, 12, 12), Qt::AlignCenter, QString::number(i + 1));
        // The arrow shows the direction of flow: a hollow one pointing up into an input, a filled
        // one pointing down out of an output.
        switch (pk.pins[static_cast<size_t>(i)]) {
        case calc::RegulatorPin::Input:
            arrow(p, QPoint(x, legBottom + 30), QPoint(x, legBottom + 2), Qt::black, false);
            break;
        case calc::RegulatorPin::Output:
            arrow(p, QPoint(x, legBottom + 2), QPoint(x, legBottom + 30), Qt::black, true);
            break;
        case calc::RegulatorPin::Common:
            p.drawLine(x, legBottom, x, legBottom + 18);
            // On a negative regulator the common lead is the more positive side of the supply,
            // hence the "+". The bold font is for this sign alone and is reset before the next pin
            // number.
            if (pk.negative) {
                p.setFont(smallFont(true));
                p.drawText(QRect(x - 8, legBottom + 18, 16, 16), Qt::AlignCenter, QStringLiteral("+"));
                p.setFont(smallFont());
            } else {
                SchematicPainter(p).ground(x, legBottom + 18);
            }
            break;
        }
    }
    return img;
}

QImage capselCircuit(std::vector<toolframe::PlacedText>* texts)
{
    QImage img = SchematicPainter::canvas(204, 145);
    QPainter p(&img);
    SchematicPainter s(p, texts);
    p.setFont(smallFont());
    // The heights of the upper and lower wires, used on both sides of the transformer.
    const int top = 62, bottom = 118;

    // Mains input with the fuse.
    terminal(p, 8, top);
    terminal(p, 8, bottom);
    s.text(2, 126, QStringLiteral("230 VAC"));
    s.resistor(11, top, 44, top, 14, 6);
    s.text(20, top - 16, QStringLiteral("f1"));
    s.wire(11, bottom, 44, bottom);
    // Transformer: two windings with the core between them.
    s.wire(44, top, 44, 70);
    s.wire(44, 110, 44, bottom);
    // Four half circles of 10 pixels fill the gap from 70 to 110 between the winding's wires.
    // drawArc counts in sixteenths of a degree from the right, anticlockwise when positive, so the
    // primary bulges to the right and the secondary to the left, both towards the core.
    for (int i = 0; i < 4; ++i) {
        p.drawArc(QRect(39, 70 + i * 10, 10, 10), 90 * 16, -180 * 16);
        p.drawArc(QRect(63, 70 + i * 10, 10, 10), 90 * 16, 180 * 16);
    }
    p.drawLine(55, 68, 55, 112);
    p.drawLine(58, 68, 58, 112);
    s.text(46, 46, QStringLiteral("Tr1"));
    s.wire(68, 70, 68, top);
    s.wire(68, 110, 68, bottom);
    // Bridge rectifier as a diamond of four diodes between the AC and DC corners.
    const QPoint left(92, 90), right(128, 90), up(110, 72), down(110, 108);
    // The secondary feeds the upper and lower corners, which leaves the left corner as the
    // negative output and the right one as the positive.
    s.wire(68, top, 110, top);
    s.wire(110, top, up.x(), up.y());
    s.wire(68, bottom, 110, bottom);
    s.wire(110, bottom, down.x(), down.y());
    p.drawPolygon(QPolygon({up, right, down, left}));
    p.setBrush(Qt::black);
    // The centres are the midpoints of the diamond's edges: between left (92, 90) and up (110, 72)
    // lies (101, 81). Each triangle is 6 pixels wide and points up.
    for (const QPoint& c : {QPoint(101, 81), QPoint(119, 81), QPoint(101, 99), QPoint(119, 99)})
        p.drawPolygon(QPolygon({c + QPoint(-3, 0), c + QPoint(3, 0), c + QPoint(0, -4)}));
    p.setBrush(Qt::NoBrush);
    // The name stands outside the diamond, above its lower right edge.
    s.text(123, 66, QStringLiteral("B1"));
    // DC side: the reservoir capacitor and the outputs.
    s.wire(left.x(), left.y(), 84, 90);
    // The negative side passes below the bridge at 132, clear of the lower AC wire at 118.
    s.wire(84, 90, 84, 132);
    s.wire(84, 132, 176, 132);
    s.wire(right.x(), right.y(), 150, 90);
    s.wire(150, 90, 150, 40);
    s.wire(150, 40, 192, 40);
    s.dot(160, 40);
    // Drawn from the positive wire down, so the first plate is the one on the Ub+ side.
    s.capacitor(160, 40, 160, 132, true);
    s.dot(160, 132);
    s.wire(176, 132, 192, 132);
    terminal(p, 195, 40);
    terminal(p, 195, 132);
    // Below the "+" of the first plate and clear of the plates' ends.
    s.text(172, 90, QStringLiteral("C1"));
    s.text(176, 26, QStringLiteral("Ub+"));
    s.text(170, 118, QStringLiteral("GND"));
    // Where the voltage labels stand.
    arrow(p, QPoint(96, 38), QPoint(76, 64), QColor(0, 0, 255), true);
    // Starts just under the place of Label3 in the capsel window and points to the positive side.
    // Moving the label or this part of the circuit means moving the arrow too.
    arrow(p, QPoint(144, 22), QPoint(156, 50), QColor(0, 0, 255), true);
    return img;
}

} // namespace supply

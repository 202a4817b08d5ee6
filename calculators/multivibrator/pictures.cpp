#include "calculators/multivibrator/pictures.h"

#include "calculators/calc/multivibrator.h"
#include "calculators/toolframe/circuitsymbols.h"
#include "calculators/toolframe/controlkit.h"
#include "calculators/toolframe/schematic.h"
#include "platform/core/regional.h"

#include <QPainter>
#include <cmath>

namespace multivibrator {

using toolframe::SchematicPainter;

namespace {

// An npn transistor with its base bar at x, the base entering from the side given
// (+1: from the right, -1: from the left); collector and emitter leave on the other side
// and end at (x - side * 10, y -/+ 14).
void transistor(QPainter& p, int x, int y, int side)
{
    p.drawLine(x, y - 10, x, y + 10);
    p.drawLine(x, y - 4, x - side * 10, y - 14);
    p.drawLine(x, y + 4, x - side * 10, y + 14);
    const QPoint tip(x - side * 10, y + 14);
    p.save();
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygon({tip, QPoint(tip.x() + side * 5, tip.y() - 1), QPoint(tip.x() + side * 2, tip.y() - 5)}));
    p.restore();
}

// R2 of the op-amp circuit's feedback divider beside R1 = 10k, as the drawing marks it.
QString feedbackR2()
{
    const double ratio = calc::feedbackRatio(calc::opAmpMultivibrator().factor);
    return platform::generalText(std::round(ratio * 100.0) / 10.0) + QStringLiteral("k");
}

QImage opAmpCircuit()
{
    QImage img = SchematicPainter::canvas(161, 161);
    QPainter p(&img);
    p.setFont(toolframe::sansFont(8.25));
    SchematicPainter s(p);

    // The amplifier: inputs on the left, output at the tip.
    p.drawPolygon(QPolygon({QPoint(56, 58), QPoint(56, 112), QPoint(104, 85)}));
    s.text(59, 64, QStringLiteral("-"));
    s.text(59, 92, QStringLiteral("+"));
    s.wire(104, 85, 140, 85);
    s.dot(140, 85);
    s.text(144, 78, QStringLiteral("Ua"));

    // R from the output back to the inverting input, C from there to ground.
    s.wire(140, 85, 140, 24);
    s.resistor(140, 24, 26, 24, 30, 10);
    s.text(76, 6, QStringLiteral("R"));
    s.wire(26, 24, 26, 70);
    s.wire(26, 70, 56, 70);
    s.dot(26, 70);
    s.capacitor(26, 70, 26, 140, false, 6, 16);
    s.text(6, 100, QStringLiteral("C"));
    s.ground(26, 140);

    // The feedback divider: its share R2 / (R1 + R2) is the one that makes the half
    // period factor x R x C. R1 is drawn as 10k, R2 as the value that gives the factor.
    const QString r2 = feedbackR2();
    s.resistor(140, 85, 140, 120, 20, 10);
    s.dot(140, 120);
    s.resistor(140, 120, 140, 148, 16, 10);
    s.ground(140, 148);
    s.wire(140, 120, 44, 120);
    s.wire(44, 120, 44, 98);
    s.wire(44, 98, 56, 98);
    p.setFont(toolframe::sansFont(6.75));
    const int right = 132;   // the values end left of the resistor bodies
    const QFontMetrics fm = p.fontMetrics();
    s.text(right - fm.horizontalAdvance(QStringLiteral("R1")), 92, QStringLiteral("R1"));
    s.text(right - fm.horizontalAdvance(QStringLiteral("10k")), 102, QStringLiteral("10k"));
    s.text(right - fm.horizontalAdvance(QStringLiteral("R2")), 124, QStringLiteral("R2"));
    s.text(right - fm.horizontalAdvance(r2), 134, r2);
    return img;
}

QImage transistorCircuit()
{
    QImage img = SchematicPainter::canvas(161, 161);
    QPainter p(&img);
    p.setFont(toolframe::sansFont(8.25));
    SchematicPainter s(p);

    constexpr int rail = 14, ground = 150;
    s.wire(20, rail, 140, rail);
    s.text(64, 0, QStringLiteral("+Ub"));
    s.wire(20, ground, 140, ground);
    s.ground(80, ground);

    // Collector resistors at the outside, base resistors R inside.
    s.resistor(30, rail, 30, 68, 24, 10);
    s.resistor(130, rail, 130, 68, 24, 10);
    s.resistor(62, rail, 62, 68, 24, 10);
    s.resistor(98, rail, 98, 68, 24, 10);
    for (int x : {30, 62, 98, 130})
        s.dot(x, rail);
    s.text(70, 34, QStringLiteral("R"));
    s.text(106, 34, QStringLiteral("R"));

    // The transistors, bases facing each other.
    transistor(p, 40, 110, +1);
    transistor(p, 120, 110, -1);
    s.wire(30, 68, 30, 96);
    s.wire(130, 68, 130, 96);
    s.wire(40, 110, 62, 110);
    s.wire(120, 110, 98, 110);
    s.wire(62, 68, 62, 110);
    s.wire(98, 68, 98, 110);
    s.wire(30, 124, 30, ground);
    s.wire(130, 124, 130, ground);

    // The cross-coupled capacitors: each collector to the other transistor's base.
    // (each symbol between the two base wires, so that no plate touches a wire it crosses)
    s.wire(30, 74, 70, 74);
    s.capacitor(70, 74, 98, 74, false, 5, 12);
    s.wire(130, 88, 90, 88);
    s.capacitor(90, 88, 62, 88, false, 5, 12);
    s.dot(30, 74);
    s.dot(98, 74);
    s.dot(130, 88);
    s.dot(62, 88);
    p.setFont(toolframe::sansFont(6.75));
    s.text(81, 58, QStringLiteral("C"));
    s.text(73, 96, QStringLiteral("C"));
    return img;
}

} // namespace

QImage circuitPicture(Circuit circuit) { return circuit == Circuit::OpAmp ? opAmpCircuit() : transistorCircuit(); }

calc::SpokenPicture spokenCircuit(Circuit circuit, const QString& langCode)
{
    return calc::multivibratorCircuit(circuit == Circuit::OpAmp, feedbackR2(), langCode);
}

} // namespace multivibrator

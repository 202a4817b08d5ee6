#pragma once
#include <QColor>
#include <QPen>
#include <initializer_list>

class QPainter;

// The symbols a program's icon can show, by what they depict: light strokes drawn on the
// 48 x 48 grid of a program icon's tile (appframe/programicon.h). A program picks one in its
// own folder and gives it with its tile's colour; a symbol with parameters is picked
// through a drawing without captures that calls it with the program's values.
namespace appframe::iconsymbols {

// The pen every symbol draws with: the symbols' near-white, round caps and joins, 3.2 units
// wide unless a finer line is asked for (2.2 to 2.6 for inner details). A program that draws
// a symbol of its own in its folder draws with it.
QPen stroke(qreal width = 3.2);

// A bipolar transistor in its circle.
void bipolarTransistor(QPainter& p);
// A field-effect transistor in its circle.
void fieldEffectTransistor(QPainter& p);
// A controlled rectifier: a diode pointing down with its gate lead.
void controlledRectifier(QPainter& p);
// A switch for both directions: two opposed diodes between two bars, with its gate lead.
void bidirectionalSwitch(QPainter& p);
// A diode lying across, pointing right.
void diode(QPainter& p);
// An optocoupler: a light-emitting diode shining on a transistor.
void optocoupler(QPainter& p);
// A dark chip with four leads on either side.
void integratedCircuit(QPainter& p);
// A component body of the given colour and corner radius on a lead, with colour bands
// across it from the left.
void bandedBody(QPainter& p, const QColor& body, std::initializer_list<QColor> bands, qreal radius);
// A voltage regulator in its package: the tab with its hole and three leads.
void voltageRegulator(QPainter& p);
// An electrolytic capacitor standing upright, its plus sign at the top.
void electrolyticCapacitor(QPainter& p);
// The triangle that reads voltage over current and resistance.
void ohmsLawTriangle(QPainter& p);
// A resistor in series with a zener diode below it, or with a light-emitting diode.
void seriesResistor(QPainter& p, bool lightEmitting);
// A divider of two or more resistors, each tap led off to the right.
void divider(QPainter& p, int resistors);
// An operational amplifier over a square wave.
void opAmpWave(QPainter& p);
// Two transistors side by side over a square wave.
void twoTransistorsWave(QPainter& p);
// An open box with an arrow going into it, or coming out of it.
void box(QPainter& p, bool arrowOut);

} // namespace appframe::iconsymbols

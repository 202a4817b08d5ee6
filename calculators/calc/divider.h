#pragma once
#include <QString>
#include <QStringList>

// The unloaded voltage dividers of two and three resistors: value lists, the partial
// voltages, the value echo of a resistor box and the texts of the two programs.
namespace calc {

// The E12 series from 1 ohm to 22 megohms: 89 fixed texts, the fractional values of the
// first decade with a decimal comma.
QStringList dividerResistorList();
// 1 to 20 in steps of 0.5, then 21 to 60: 79 numbers, each in its general text form
// under the current regional settings.
QStringList dividerSupplyList();

// The result captions of a divider: for two resistors U1, U2; for three U1, U2, U3 and
// U2+U3. Each is the voltage in the pattern "0.0#" followed by " V". The boxes are read
// with the decimal comma (numberboxes.h) in single precision; each partial voltage is
// R / S × Ub in double precision stored as a single; U2+U3 is the sum of the two products
// stored once. Every caption is empty when a box does not convert, the resistors add up
// to 0 or a voltage lies beyond the single range.
QStringList dividerVoltages(const QStringList& resistors, const QString& supply);

// The echo of a resistor box under it: prefix ("R1 = ") and the value in Mohm from
// 1000000, in kohm from 1000 (general text form), else the box text as typed and " Ohm";
// empty when the text does not convert.
QString resistorEcho(const QString& prefix, const QString& text);

// The window title for a code compared exactly with "DE", "FR", "NL", "UK"; nullptr for
// any other.
const char* dividerTitle(const QString& langCode);

// The formula box's text for two or three resistors, the same in every language.
QString dividerFormula(int resistors);

} // namespace calc

#pragma once
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

namespace platform {

// The user's regional settings as far as the programs use them. Defaults come from the
// system locale; tests set German or English explicitly.
struct RegionalSettings {
    QChar decimal = QLatin1Char('.');
    QChar group = QLatin1Char(',');
    QString shortDate = QStringLiteral("M/d/yyyy");   // Qt date pattern

    static RegionalSettings german();   // ',' '.' "dd.MM.yyyy"
    static RegionalSettings english();  // '.' ',' "M/d/yyyy"
    static RegionalSettings fromSystem();
};

class Regional {
public:
    static const RegionalSettings& current();
    static void set(const RegionalSettings& settings);
    static void resetToSystem();
};

// CSng/CDbl/IsNumeric: a number written with the regional decimal sign (group signs
// between digits allowed as the old platform did), blanks around it; nullopt otherwise.
std::optional<double> parseRegional(QStringView text);
std::optional<double> parseRegional(QStringView text, const RegionalSettings& settings);

// Record values and search criteria: "," or "." as the decimal sign whatever the regional
// settings, no grouping, optional sign, blanks around; nullopt when not a number.
// A number too large for a double is not a number; one too small for it is 0.
std::optional<double> parseDataNumber(QStringView text);
// The same in single precision: a number beyond the single-precision range is not a
// number; one too small for it is 0.
std::optional<float> parseDataSingle(QStringView text);
// The same for a field as the data file holds it (Windows-1252 bytes), without decoding it.
std::optional<double> parseDataNumber(QByteArrayView ansi);
std::optional<float> parseDataSingle(QByteArrayView ansi);

// Val: the leading number of the text, locale-independent, "." decimal, blanks ignored,
// stops at the first character that cannot continue the number; 0 when there is none.
double val(QStringView text);

// CStr: shortest text of the value with the regional decimal sign, no grouping, no
// trailing zeros; 15 significant digits for double, 7 for single precision; E notation
// from 1E+15.
QString generalText(double value);
QString generalText(float value);
// The same with given settings, for texts that use a fixed decimal sign.
QString generalText(double value, const RegionalSettings& settings);
QString generalText(float value, const RegionalSettings& settings);

// Format(value, pattern) for the patterns the programs use: "0", "0.0", "0.00", "0.000",
// "0.0#", "0.##", "#,##0", "#,###", "#,##0.00"... "." and "," in the pattern stand for the
// regional decimal and group signs. Halves round away from zero after a first rounding to
// 15 significant digits (7 for single precision). "#,###" gives an empty text for 0.
QString format(double value, QStringView pattern);
QString format(float value, QStringView pattern);
// The same with given settings, for texts that use a fixed decimal sign. A pattern with a
// decimal point but no decimal digits shown keeps the point ("0.##" of 5 gives "5.").
// A negative value keeps its sign when it rounds to zero ("0" of -0.2 gives "-0").
QString format(double value, QStringView pattern, const RegionalSettings& settings);
QString format(float value, QStringView pattern, const RegionalSettings& settings);

// The short date by the regional pattern.
QString shortDate(int year, int month, int day);

} // namespace platform

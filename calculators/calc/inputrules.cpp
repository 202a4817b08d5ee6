/*
 * Filters typed characters for the input boxes and reads comma-decimal texts as numbers, so that
 * what the comma filter lets through can be converted under any regional setting.
 */
#include "calculators/calc/inputrules.h"

#include "platform/core/regional.h"

#include <cmath>
#include <limits>

namespace calc {

void pointDecimalKey(int& keyAscii)
{
    if (keyAscii == ',')
        keyAscii = '.';
    const bool passes = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == 8;
    if (!passes)
        keyAscii = 0;
}

void commaDecimalKey(int& keyAscii)
{
    // The replacement comes before the test, so a typed point survives as a comma.
    if (keyAscii == '.')
        keyAscii = ',';
    const bool passes = (keyAscii >= '0' && keyAscii <= '9') || keyAscii == ',' || keyAscii == 8;
    if (!passes)
        keyAscii = 0;
}

std::optional<double> readCommaBox(const QString& text)
{
    platform::RegionalSettings settings = platform::Regional::current();
    if (settings.decimal == QLatin1Char(','))
        return platform::parseRegional(text, settings);
    // A comma is the decimal sign here, so it cannot be read as a group sign as well.
    QString t = text;
    t.replace(QLatin1Char(','), settings.decimal);
    // Only the local settings change. Where the comma is the group sign, "2,5" has become "2.5"
    // and reads as two and a half, not as 25.
    settings.group = QChar();
    return platform::parseRegional(t, settings);
}

std::optional<float> readCommaBoxSingle(const QString& text)
{
    const std::optional<double> value = readCommaBox(text);
    if (!value || !std::isfinite(*value) || std::fabs(*value) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(*value);
}

} // namespace calc

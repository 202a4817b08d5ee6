/*
 * Filters the keys typed into number boxes and converts box texts to numbers, with one reading for
 * the decimal point and one for the decimal comma. The single-precision readers wrap the double
 * ones and pass through toSingle, which turns an out-of-range value into nullopt.
 */
#include "calculators/calc/numberboxes.h"

#include "platform/core/regional.h"

#include <cmath>
#include <limits>

namespace calc {

namespace {

constexpr int kBackspace = 8;

bool isDigitKey(int k) { return k >= '0' && k <= '9'; }

std::optional<float> toSingle(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(value);
}

} // namespace

void pointDecimalKey(int& keyAscii)
{
    // Must precede the test below, which would otherwise drop the comma.
    if (keyAscii == ',')
        keyAscii = '.';
    if (!isDigitKey(keyAscii) && keyAscii != '.' && keyAscii != kBackspace)
        keyAscii = 0;
}

void commaDecimalKey(int& keyAscii)
{
    if (keyAscii == '.')
        keyAscii = ',';
    if (!isDigitKey(keyAscii) && keyAscii != ',' && keyAscii != kBackspace)
        keyAscii = 0;
}

std::optional<float> leadingSingle(QStringView text) { return toSingle(platform::val(text)); }

std::optional<double> commaBoxNumber(QStringView text)
{
    // Only decimal-comma settings use the regional parser; elsewhere it could take the typed comma
    // for a group sign.
    if (platform::Regional::current().decimal == QLatin1Char(','))
        return platform::parseRegional(text);
    return platform::parseDataNumber(text);
}

std::optional<float> commaBoxSingle(QStringView text)
{
    const std::optional<double> value = commaBoxNumber(text);
    return value ? toSingle(*value) : std::nullopt;
}

} // namespace calc

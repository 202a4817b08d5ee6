/*
 * Turns floating-point numbers into text, either in a general form or after a pattern of 0, #,
 * comma and point. Both ways first round the magnitude to 15 significant digits for a double or 7
 * for a float, held as a decimal digit string with an exponent, and then work on characters alone.
 * The sign is put in front separately. Separators come from the settings passed in or, in the
 * shorter overloads, from Regional::current() at the time of the call. A value that is not finite
 * gives an empty string.
 */
#include "platform/core/regional.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

// A magnitude rounded to a number of significant digits: value = 0.d1d2d3... × 10^(exponent + 1),
// that is d1 stands at the place 10^exponent. Zero has the digits "0" and exponent 0.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Leaves the rounding to snprintf, so a carry already shows in the exponent: 9.99 at two digits
// prints as 1.0e+01 and gives the digits "10" with exponent 1. The magnitude must be finite and
// not negative.
Decimal toDecimal(double magnitude, int significant)
{
    Decimal d;
    if (magnitude == 0) {
        d.digits = "0";
        return d;
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, magnitude);
    const char* p = buffer;
    // Only digits are kept, which drops the decimal point whatever character the C locale prints
    // for it.
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits += *p;
    d.exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    return d;
}

void stripTrailingZeros(std::string& digits)
{
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
}

QString general(double value, QChar decimal, int significant)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return QStringLiteral("0");
    Decimal d = toDecimal(std::fabs(value), significant);
    stripTrailingZeros(d.digits);
    QString out;
    if (value < 0)
        out += QLatin1Char('-');
    const int e = d.exponent;
    // At 15 digits, 1e14 is still written out and 1e15 becomes 1E+15; 0.0001, with exponent -4, is
    // still plain.
    if (e >= significant || e < -4) {
        out += QLatin1Char(d.digits[0]);
        if (d.digits.size() > 1) {
            out += decimal;
            out += QLatin1String(d.digits.c_str() + 1);
        }
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
        out += QLatin1String(exponent);
        return out;
    }
    if (e < 0) {
        out += QLatin1Char('0');
        out += decimal;
        // 0.0012 has exponent -3, so two zeros go between the point and the digits 12.
        out += QString(-e - 1, QLatin1Char('0'));
        out += QLatin1String(d.digits.c_str());
        return out;
    }
    const int intDigits = e + 1;
    // Zeros stripped above are put back up to the units place: 1200 has the digits 12 but four
    // integer places.
    if (int(d.digits.size()) <= intDigits) {
        out += QLatin1String(d.digits.c_str());
        out += QString(intDigits - int(d.digits.size()), QLatin1Char('0'));
        return out;
    }
    out += QLatin1String(d.digits.c_str(), intDigits);
    out += decimal;
    out += QLatin1String(d.digits.c_str() + intDigits);
    return out;
}

// Adds one to a string of decimal digits.
void increment(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// A pattern taken apart: the literal text around the number, and the digit counts. A 0 after the
// point raises both minFrac and maxFrac, a # only maxFrac, so minFrac never exceeds maxFrac.
struct Pattern {
    QString prefix;
    QString suffix;
    int minInt = 0;
    bool grouping = false;
    bool point = false;
    int minFrac = 0;
    int maxFrac = 0;
    bool hasPlaceholder = false;
};

Pattern parsePattern(QStringView pattern)
{
    Pattern p;
    auto isPlaceholder = [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); };
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (isPlaceholder(c)) {
            if (first < 0)
                first = i;
            last = i;
        } else if (c == QLatin1Char('.') && first < 0) {
            first = i;
        }
    }
    // Without a 0 or # hasPlaceholder stays false, and formatNumber returns the pattern's own
    // text.
    if (last < 0)
        return p;
    p.hasPlaceholder = true;
    // A point right after the last digit placeholder still belongs to the number.
    if (last + 1 < pattern.size() && pattern[last + 1] == QLatin1Char('.'))
        ++last;
    p.prefix = pattern.first(first).toString();
    p.suffix = pattern.sliced(last + 1).toString();
    bool fraction = false;
    for (qsizetype i = first; i <= last; ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('.') && !fraction) {
            fraction = true;
            p.point = true;
        } else if (c == QLatin1Char(',') && !fraction) {
            p.grouping = true;
        } else if (c == QLatin1Char('0')) {
            if (fraction) {
                ++p.minFrac;
                ++p.maxFrac;
            } else {
                ++p.minInt;
            }
        } else if (c == QLatin1Char('#')) {
            if (fraction)
                ++p.maxFrac;
        }
    }
    return p;
}

// Rounds twice on purpose of the digit string: 1.005 is stored slightly below that value, but its
// 15 digits are 100500000000000, so with "0.00" three digits are kept, the next is 5, and 100
// becomes 101, shown as 1.01.
QString formatNumber(double value, QStringView pattern, const RegionalSettings& settings, int significant)
{
    if (!std::isfinite(value))
        return {};
    if (pattern.isEmpty())
        return general(value, settings.decimal, significant);
    const Pattern p = parsePattern(pattern);
    if (!p.hasPlaceholder)
        return pattern.toString();

    // First the significant digits of the type, then halves away from zero at the last
    // decimal shown: the fixed-point number with maxFrac decimals as one digit string.
    const Decimal d = toDecimal(std::fabs(value), significant);
    const int F = p.maxFrac;
    std::string scaled;
    const int intCount = d.exponent + F + 1;   // digits before the rounding position
    if (d.digits == "0") {
        scaled = "0";
    } else if (intCount <= 0) {
        // With intCount 0 the first digit lies just after the last decimal shown: 0.05 with "0.0"
        // rounds up to 0.1. Below 0 the value is under a tenth of that last place and gives zero.
        scaled = (intCount == 0 && d.digits[0] >= '5') ? "1" : "0";
    } else if (int(d.digits.size()) <= intCount) {
        scaled = d.digits + std::string(intCount - d.digits.size(), '0');
    } else {
        scaled = d.digits.substr(0, intCount);
        if (d.digits[intCount] >= '5')
            increment(scaled);
    }
    // Guarantees at least one integer digit before the split, so size() - F cannot wrap below
    // zero.
    if (int(scaled.size()) < F + 1)
        scaled.insert(0, F + 1 - scaled.size(), '0');

    std::string intPart = scaled.substr(0, scaled.size() - F);
    std::string fracPart = scaled.substr(scaled.size() - F);
    while (int(fracPart.size()) > p.minFrac && !fracPart.empty() && fracPart.back() == '0')
        fracPart.pop_back();
    // Leading zeros go first, then minInt puts back those the pattern demands: 0.5 gives ".50"
    // with "#.00" and "0.50" with "0.00".
    const auto nonZero = intPart.find_first_not_of('0');
    intPart = nonZero == std::string::npos ? std::string() : intPart.substr(nonZero);
    if (int(intPart.size()) < p.minInt)
        intPart.insert(0, p.minInt - intPart.size(), '0');

    QString out;
    if (value < 0)
        out += QLatin1Char('-');
    out += p.prefix;
    for (size_t i = 0; i < intPart.size(); ++i) {
        // Counts the digits still to come, so 1234567 is split before the 2 and the 5; zeros added
        // for minInt are grouped too.
        if (p.grouping && i > 0 && (intPart.size() - i) % 3 == 0)
            out += settings.group;
        out += QLatin1Char(intPart[i]);
    }
    // The point depends on the pattern alone: 5 with "0.##" loses both decimals and reads "5.".
    if (p.point) {
        out += settings.decimal;
        out += QLatin1String(fracPart.c_str());
    }
    out += p.suffix;
    return out;
}

} // namespace

QString generalText(double value, const RegionalSettings& settings)
{
    return general(value, settings.decimal, 15);
}

QString generalText(float value, const RegionalSettings& settings)
{
    // Seven digits hide what widening exposes: 0.1f is about 0.10000000149 as a double, yet reads
    // 0.1.
    return general(double(value), settings.decimal, 7);
}

QString generalText(double value) { return generalText(value, Regional::current()); }
QString generalText(float value) { return generalText(value, Regional::current()); }

QString format(double value, QStringView pattern, const RegionalSettings& settings)
{
    return formatNumber(value, pattern, settings, 15);
}

QString format(float value, QStringView pattern, const RegionalSettings& settings)
{
    return formatNumber(double(value), pattern, settings, 7);
}

QString format(double value, QStringView pattern)
{
    return format(value, pattern, Regional::current());
}

QString format(float value, QStringView pattern)
{
    return format(value, pattern, Regional::current());
}

} // namespace platform

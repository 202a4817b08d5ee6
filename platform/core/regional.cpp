#include "platform/core/regional.h"

#include "platform/core/cp1252.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace platform {

RegionalSettings RegionalSettings::german()
{
    return {QLatin1Char(','), QLatin1Char('.'), QStringLiteral("dd.MM.yyyy")};
}

RegionalSettings RegionalSettings::english()
{
    return {QLatin1Char('.'), QLatin1Char(','), QStringLiteral("M/d/yyyy")};
}

RegionalSettings RegionalSettings::fromSystem()
{
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C)
        return english();
    RegionalSettings settings;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    if (!decimal.isEmpty())
        settings.decimal = decimal.front();
    if (!group.isEmpty())
        settings.group = group.front();
    // Qt's short formats have two-digit years where the old platform showed four.
    QString pattern = locale.dateFormat(QLocale::ShortFormat);
    if (!pattern.contains(QLatin1String("yyyy")))
        pattern.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    if (!pattern.isEmpty())
        settings.shortDate = pattern;
    return settings;
}

namespace {

struct RegionalState {
    RegionalSettings settings;
    bool set = false;
};

RegionalState& state()
{
    static RegionalState s;
    return s;
}

bool isDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// Whether a mantissa of digits and a decimal exponent overflows rather than underflows:
// the position of the first significant digit decides.
// The decimal exponent "[-]digits", held at +-kExponentCap: any exponent that large over-
// or underflows whatever the mantissa, and the sums below cannot overflow.
constexpr long long kExponentCap = 1'000'000'000;

long long exponentOf(const char* p)
{
    const bool negative = *p == '-';
    if (negative)
        ++p;
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        value = std::min(value * 10 + (*p - '0'), kExponentCap);
    return negative ? -value : value;
}

bool isOverflow(const std::string& number)
{
    long long exponent = 0;
    const auto e = number.find_first_of("eE");
    if (e != std::string::npos)
        exponent = exponentOf(number.c_str() + e + 1);
    const std::string mantissa = number.substr(0, e);
    const auto point = mantissa.find('.');
    const std::string intPart = mantissa.substr(0, point);
    const auto firstSignificant = intPart.find_first_not_of("-0");
    if (firstSignificant != std::string::npos)
        return exponent + static_cast<long long>(intPart.size() - firstSignificant) > 0;
    if (point == std::string::npos)
        return false;
    const std::string fraction = mantissa.substr(point + 1);
    const auto firstFraction = fraction.find_first_not_of('0');
    return firstFraction != std::string::npos && exponent - static_cast<long long>(firstFraction) > 0;
}

// Converts "[-]digits[.digits][e[-]digits]" (ASCII) to a double; overflow gives nullopt,
// underflow gives zero.
std::optional<double> convert(const std::string& number)
{
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (isOverflow(number))
            return std::nullopt;
        return number.front() == '-' ? -0.0 : 0.0;
    }
    if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The value of a plain decimal "[sign]digits[decimal sign digits]" of 1 to 15 digits, most
// numbers of a data file; nullopt for any other text (which the full syntax then reads).
// Its digits make a whole number that a double holds exactly, and so does a power of ten up
// to 10^15: one division rounds to the value's nearest double, as the full conversion does.
template <class Chars>
std::optional<double> plainDecimal(const Chars& t, QChar decimalA, QChar decimalB)
{
    static constexpr double kTens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    quint64 whole = 0;
    int digits = 0;
    int decimals = -1;   // digits after the decimal sign; -1 before one
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (isDigit(c)) {
            if (++digits > 15)
                return std::nullopt;
            whole = whole * 10 + (c.unicode() - '0');
            if (decimals >= 0)
                ++decimals;
        } else if (decimals < 0 && (c == decimalA || c == decimalB)) {
            decimals = 0;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || decimals == 0)
        return std::nullopt;
    const double value = static_cast<double>(whole) / kTens[decimals < 0 ? 0 : decimals];
    return negative ? -value : value;
}

// The strict number syntax of the conversions: blanks around, an optional sign, digits
// with at most one decimal sign, an optional exponent. Group signs (when allowed) stand
// between digits and are followed by groups of three. Chars: the text without the blanks
// around it, its characters by index (a QStringView, or AnsiChars).
template <class Chars>
std::optional<double> parseStrictIn(const Chars& t, QChar decimalA, QChar decimalB, QChar group, bool grouping)
{
    if (const std::optional<double> plain = plainDecimal(t, decimalA, decimalB))
        return plain;
    qsizetype i = 0;
    std::string number;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        if (t[i] == QLatin1Char('-'))
            number += '-';
        ++i;
    }
    int digits = 0;
    int inGroup = 0;
    int groups = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (isDigit(c)) {
            number += char(c.unicode());
            ++digits;
            ++inGroup;
        } else if (grouping && c == group && c != decimalA) {
            if (inGroup == 0 || inGroup > 3 || (groups > 0 && inGroup != 3))
                return std::nullopt;
            ++groups;
            inGroup = 0;
        } else {
            break;
        }
    }
    if (groups > 0 && inGroup != 3)
        return std::nullopt;
    if (i < t.size() && (t[i] == decimalA || t[i] == decimalB)) {
        number += '.';
        for (++i; i < t.size() && isDigit(t[i]); ++i) {
            number += char(t[i].unicode());
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        number += 'e';
        ++i;
        if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
            if (t[i] == QLatin1Char('-'))
                number += '-';
            ++i;
        }
        int expDigits = 0;
        for (; i < t.size() && isDigit(t[i]); ++i, ++expDigits)
            number += char(t[i].unicode());
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != t.size())
        return std::nullopt;
    return convert(number);
}

std::optional<double> parseStrict(QStringView text, QChar decimalA, QChar decimalB, QChar group, bool grouping)
{
    return parseStrictIn(text.trimmed(), decimalA, decimalB, group, grouping);
}

// The characters of a code-page text, decoded one at a time where they are read (a number
// is ASCII but for blanks around it), without the blanks around it.
class AnsiChars {
public:
    explicit AnsiChars(QByteArrayView bytes) : m_bytes(bytes)
    {
        while (!m_bytes.isEmpty() && (*this)[0].isSpace())
            m_bytes = m_bytes.sliced(1);
        while (!m_bytes.isEmpty() && (*this)[m_bytes.size() - 1].isSpace())
            m_bytes.chop(1);
    }
    qsizetype size() const { return m_bytes.size(); }
    QChar operator[](qsizetype i) const
    {
        const auto b = static_cast<unsigned char>(m_bytes[i]);
        return b < 0x80 ? QChar(char16_t(b)) : ansiChar(b);
    }

private:
    QByteArrayView m_bytes;
};

bool isValBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

// "&H" and "&O" numbers of Val: 16 bits when they fit, else 32 bits, two's complement.
double valRadix(const QString& s, qsizetype i, int radix)
{
    quint64 value = 0;
    int count = 0;
    for (; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        if (digit < 0 || digit >= radix)
            break;
        value = value * quint64(radix) + quint64(digit);
        if (value > 0xFFFFFFFFull)
            return std::numeric_limits<double>::infinity();
        ++count;
    }
    if (count == 0)
        return 0;
    if (value <= 0xFFFF)
        return double(qint16(quint16(value)));
    return double(qint32(quint32(value)));
}

} // namespace

const RegionalSettings& Regional::current()
{
    RegionalState& s = state();
    if (!s.set) {
        s.settings = RegionalSettings::fromSystem();
        s.set = true;
    }
    return s.settings;
}

void Regional::set(const RegionalSettings& settings)
{
    state().settings = settings;
    state().set = true;
}

void Regional::resetToSystem()
{
    state().set = false;
}

std::optional<double> parseRegional(QStringView text, const RegionalSettings& settings)
{
    return parseStrict(text, settings.decimal, settings.decimal, settings.group, true);
}

std::optional<double> parseRegional(QStringView text)
{
    return parseRegional(text, Regional::current());
}

std::optional<double> parseDataNumber(QStringView text)
{
    return parseStrict(text, QLatin1Char(','), QLatin1Char('.'), QChar(), false);
}

std::optional<double> parseDataNumber(QByteArrayView ansi)
{
    // Most fields are plain decimals without blanks around them: read from the bytes as they
    // are (a byte beyond ASCII is no part of one, whatever its character).
    struct Bytes {
        QByteArrayView bytes;
        qsizetype size() const { return bytes.size(); }
        QChar operator[](qsizetype i) const { return QChar(char16_t(static_cast<unsigned char>(bytes[i]))); }
    };
    if (const std::optional<double> plain = plainDecimal(Bytes{ansi}, QLatin1Char(','), QLatin1Char('.')))
        return plain;
    return parseStrictIn(AnsiChars(ansi), QLatin1Char(','), QLatin1Char('.'), QChar(), false);
}

namespace {

std::optional<float> inSinglePrecision(std::optional<double> value)
{
    if (!value || std::fabs(*value) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(*value);
}

} // namespace

std::optional<float> parseDataSingle(QStringView text) { return inSinglePrecision(parseDataNumber(text)); }

std::optional<float> parseDataSingle(QByteArrayView ansi) { return inSinglePrecision(parseDataNumber(ansi)); }

double val(QStringView text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isValBlank(c))
            s.append(c);

    if (s.size() >= 2 && s[0] == QLatin1Char('&')) {
        const QChar kind = s[1].toUpper();
        if (kind == QLatin1Char('H'))
            return valRadix(s, 2, 16);
        if (kind == QLatin1Char('O'))
            return valRadix(s, 2, 8);
        return 0;
    }

    qsizetype i = 0;
    std::string number;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) {
        if (s[i] == QLatin1Char('-'))
            number += '-';
        ++i;
    }
    int digits = 0;
    for (; i < s.size() && isDigit(s[i]); ++i, ++digits)
        number += char(s[i].unicode());
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        number += '.';
        for (++i; i < s.size() && isDigit(s[i]); ++i, ++digits)
            number += char(s[i].unicode());
    }
    if (digits == 0)
        return 0;
    // An exponent counts only when digits follow it ("1e" is 1).
    if (i < s.size()) {
        const QChar e = s[i].toUpper();
        if (e == QLatin1Char('E') || e == QLatin1Char('D')) {
            qsizetype j = i + 1;
            std::string exponent = "e";
            if (j < s.size() && (s[j] == QLatin1Char('-') || s[j] == QLatin1Char('+'))) {
                if (s[j] == QLatin1Char('-'))
                    exponent += '-';
                ++j;
            }
            const qsizetype firstDigit = j;
            for (; j < s.size() && isDigit(s[j]); ++j)
                exponent += char(s[j].unicode());
            if (j > firstDigit)
                number += exponent;
        }
    }
    if (const std::optional<double> value = convert(number))
        return *value;
    const double inf = std::numeric_limits<double>::infinity();
    return number.front() == '-' ? -inf : inf;
}

QString shortDate(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (!date.isValid())
        return {};
    return date.toString(Regional::current().shortDate);
}

} // namespace platform

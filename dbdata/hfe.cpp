#include "dbdata/hfe.h"

#include "platform/core/cp1252.h"
#include "platform/core/listitem.h"
#include "platform/core/regional.h"

#include <algorithm>
#include <array>

namespace dbdata {

namespace {

// A range criterion has its dash among the characters 2 to 7.
bool isRangeText(const QString& text)
{
    for (qsizetype i = 1; i <= 6 && i < text.size(); ++i)
        if (text.at(i) == QLatin1Char('-'))
            return true;
    return false;
}

// The bytes whose characters a number may have around it (QChar::isSpace of the decoded
// character: the ASCII blanks and the no-break space).
const std::array<bool, 256> kBlankBytes = [] {
    std::array<bool, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[static_cast<size_t>(b)] = platform::ansiChar(static_cast<unsigned char>(b)).isSpace();
    return table;
}();

bool isBlankByte(char c) { return kBlankBytes[static_cast<unsigned char>(c)]; }

bool isDigitByte(char c) { return c >= '0' && c <= '9'; }

// parseDataSingle of the decoded bytes. A whole number of up to 15 digits (the gains the
// files hold) is read here, to the value the conversion gives; a text that may be a number
// of another form (a decimal sign, an exponent, more digits) goes through the conversion.
std::optional<float> numberIn(QByteArrayView text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && isBlankByte(*begin))
        ++begin;
    while (end != begin && isBlankByte(end[-1]))
        --end;
    const char* p = begin;
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+'))
        ++p;
    const char* const digits = p;
    quint64 whole = 0;
    for (; p != end && isDigitByte(*p) && p - digits < 15; ++p)
        whole = whole * 10 + static_cast<quint64>(*p - '0');
    if (p == end) {
        if (p == digits)
            return std::nullopt;
        const double value = static_cast<double>(whole);   // exact below 10^15
        return static_cast<float>(negative ? -value : value);
    }
    if (isDigitByte(*p) || *p == '.' || *p == ',' || *p == 'e' || *p == 'E') {
        const platform::DecodedField decoded(platform::Field(begin, end - begin));
        return platform::parseDataSingle(decoded.view());
    }
    return std::nullopt;
}

std::optional<float> numberIn(QStringView text) { return platform::parseDataSingle(text); }

bool isChar(QChar a, char c) { return a == QLatin1Char(c); }
bool isChar(char a, char c) { return a == c; }

bool sameText(QStringView text, const QString& other) { return text == other; }
bool sameText(QByteArrayView ansiText, const QString& other)
{
    return platform::Field(ansiText.data(), ansiText.size()).equals(other);
}

template <class View>
View withoutLeading(View text, char c)
{
    return !text.isEmpty() && isChar(text.front(), c) ? text.sliced(1) : text;
}

template <class View>
View withoutTrailingSpaces(View text)
{
    qsizetype end = text.size();
    while (end > 0 && isChar(text[end - 1], ' '))
        --end;
    return text.first(end);
}

// Where a range text splits: its last "-" that is neither the first nor the last
// character; -1 when there is none.
template <class View>
qsizetype rangeDash(View text)
{
    for (qsizetype i = text.size() - 2; i >= 1; --i)
        if (isChar(text[i], '-'))
            return i;
    return -1;
}

// One test of a record's text (decoded, or the data file's bytes), as views of the text.
template <class View>
struct HfeScan {
    bool match = false;
    View trimmed;
    qsizetype dash = -1;   // where the range parts were split, when they were

    View min() const { return trimmed.first(dash); }
    View max() const { return trimmed.sliced(dash + 1).first(std::min<qsizetype>(trimmed.size() - dash - 1, 20)); }
};

template <class View>
HfeScan<View> scanHfe(const HfeCriterion& criterion, View text)
{
    HfeScan<View> r;
    r.trimmed = text;
    if (text.isEmpty())
        return r;

    const HfeComparison cmp = criterion.comparison;
    if (cmp == HfeComparison::Equal) {
        r.trimmed = withoutTrailingSpaces(text);
        r.match = sameText(r.trimmed, criterion.text);
        return r;
    }

    // At least drops a leading ">" before a "<"; at most and range the other way round.
    const char first = cmp == HfeComparison::AtLeast ? '>' : '<';
    const char second = cmp == HfeComparison::AtLeast ? '<' : '>';
    r.trimmed = withoutTrailingSpaces(withoutLeading(withoutLeading(text, first), second));

    if (const std::optional<float> x = numberIn(r.trimmed)) {
        switch (cmp) {
        case HfeComparison::AtLeast:
            r.match = criterion.n && *x >= *criterion.n;
            break;
        case HfeComparison::AtMost:
            r.match = criterion.n && *x <= *criterion.n;
            break;
        default:
            r.match = criterion.lo && criterion.hi && *criterion.lo <= *x && *x <= *criterion.hi;
            break;
        }
        return r;
    }

    r.dash = rangeDash(r.trimmed);
    if (r.dash < 0)
        return r;
    switch (cmp) {
    case HfeComparison::AtLeast: {
        const std::optional<float> max = numberIn(r.max());
        r.match = criterion.n && max && *max >= *criterion.n;
        break;
    }
    case HfeComparison::AtMost: {
        const std::optional<float> min = numberIn(r.min());
        r.match = criterion.n && min && *min <= *criterion.n;
        break;
    }
    default: {
        // The record's range must cover the whole criterion range.
        const std::optional<float> min = numberIn(r.min());
        const std::optional<float> max = numberIn(r.max());
        r.match = criterion.lo && criterion.hi && min && max && *min <= *criterion.lo && *max >= *criterion.hi;
        break;
    }
    }
    return r;
}

} // namespace

HfeCriterion HfeCriterion::parse(const QString& text, const QString& minText, const QString& maxText)
{
    HfeCriterion c;
    c.text = text;
    if (text.startsWith(QLatin1Char('>'))) {
        c.comparison = HfeComparison::AtLeast;
        c.n = numberIn(QStringView(text).sliced(1));
    } else if (text.startsWith(QLatin1Char('<'))) {
        c.comparison = HfeComparison::AtMost;
        c.n = numberIn(QStringView(text).sliced(1));
    } else if (isRangeText(text)) {
        c.comparison = HfeComparison::Range;
        c.lo = numberIn(QStringView(minText));
        c.hi = numberIn(QStringView(maxText));
    } else {
        c.comparison = HfeComparison::Equal;
    }
    return c;
}

QString buildHfeCriterion(HfeComparison comparison, const QString& number, const QString& minText,
                          const QString& maxText)
{
    switch (comparison) {
    case HfeComparison::AtLeast:
        return QLatin1Char('>') + number;
    case HfeComparison::AtMost:
        return QLatin1Char('<') + number;
    case HfeComparison::Range:
        return minText + QLatin1Char('-') + maxText;
    case HfeComparison::Equal:
        break;
    }
    return number;
}

QString hfeCheckCaption() { return QStringLiteral("ß-hfe"); }

QString hfeCheckCaption(const QString& criterion)
{
    return criterion.size() < 9 ? QStringLiteral("ß-hfe: ") + criterion : criterion;
}

std::optional<HfeRangeParts> splitHfeRange(const QString& text)
{
    HfeScan<QStringView> split;
    split.trimmed = text;
    split.dash = rangeDash(split.trimmed);
    if (split.dash < 0)
        return std::nullopt;
    return HfeRangeParts{split.min().toString(), split.max().toString()};
}

HfeTestResult testHfe(const HfeCriterion& criterion, const QString& recordText)
{
    const HfeScan<QStringView> scan = scanHfe(criterion, QStringView(recordText));
    HfeTestResult r;
    r.match = scan.match;
    r.trimmed = scan.trimmed.size() == recordText.size() ? recordText : scan.trimmed.toString();
    if (scan.dash >= 0)
        r.parts = HfeRangeParts{scan.min().toString(), scan.max().toString()};
    return r;
}

bool hfeMatches(const HfeCriterion& criterion, QByteArrayView ansiText)
{
    return scanHfe(criterion, ansiText).match;
}

void filterHfeNumberKey(int& keyAscii)
{
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (!digit && keyAscii != 8 && keyAscii != 13)
        keyAscii = 0;
}

void filterHfeRecordKey(int& keyAscii)
{
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    const bool sign = keyAscii == '-' || keyAscii == '<' || keyAscii == '>';
    if (!digit && !sign && keyAscii != 8 && keyAscii != 13)
        keyAscii = 0;
}

} // namespace dbdata

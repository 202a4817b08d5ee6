#include "dbdata/hfe.h"

#include "platform/core/regional.h"

namespace dbdata {

namespace {

std::optional<float> number(const QString& text) { return platform::parseDataSingle(text); }

QString withoutLeading(const QString& text, QChar c)
{
    return text.startsWith(c) ? text.mid(1) : text;
}

QString withoutTrailingSpaces(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

// A range criterion has its dash among the characters 2 to 7.
bool isRangeText(const QString& text)
{
    for (qsizetype i = 1; i <= 6 && i < text.size(); ++i)
        if (text.at(i) == QLatin1Char('-'))
            return true;
    return false;
}

} // namespace

HfeCriterion HfeCriterion::parse(const QString& text, const QString& minText, const QString& maxText)
{
    HfeCriterion c;
    c.text = text;
    if (text.startsWith(QLatin1Char('>'))) {
        c.comparison = HfeComparison::AtLeast;
        c.n = number(text.mid(1));
    } else if (text.startsWith(QLatin1Char('<'))) {
        c.comparison = HfeComparison::AtMost;
        c.n = number(text.mid(1));
    } else if (isRangeText(text)) {
        c.comparison = HfeComparison::Range;
        c.lo = number(minText);
        c.hi = number(maxText);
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
    for (qsizetype i = text.size() - 2; i >= 1; --i)
        if (text.at(i) == QLatin1Char('-'))
            return HfeRangeParts{text.left(i), text.mid(i + 1, 20)};
    return std::nullopt;
}

HfeTestResult testHfe(const HfeCriterion& criterion, const QString& recordText)
{
    HfeTestResult r;
    r.trimmed = recordText;
    if (recordText.isEmpty())
        return r;

    const HfeComparison cmp = criterion.comparison;
    if (cmp == HfeComparison::Equal) {
        r.trimmed = withoutTrailingSpaces(recordText);
        r.match = r.trimmed == criterion.text;
        return r;
    }

    // At least drops a leading ">" before a "<"; at most and range the other way round.
    const QChar first = cmp == HfeComparison::AtLeast ? QLatin1Char('>') : QLatin1Char('<');
    const QChar second = cmp == HfeComparison::AtLeast ? QLatin1Char('<') : QLatin1Char('>');
    r.trimmed = withoutTrailingSpaces(withoutLeading(withoutLeading(recordText, first), second));

    if (const std::optional<float> x = number(r.trimmed)) {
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

    r.parts = splitHfeRange(r.trimmed);
    if (!r.parts)
        return r;
    const std::optional<float> min = number(r.parts->min);
    const std::optional<float> max = number(r.parts->max);
    switch (cmp) {
    case HfeComparison::AtLeast:
        r.match = criterion.n && max && *max >= *criterion.n;
        break;
    case HfeComparison::AtMost:
        r.match = criterion.n && min && *min <= *criterion.n;
        break;
    default:
        // The record's range must cover the whole criterion range.
        r.match = criterion.lo && criterion.hi && min && max && *min <= *criterion.lo && *max >= *criterion.hi;
        break;
    }
    return r;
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

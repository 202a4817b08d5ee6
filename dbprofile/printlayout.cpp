/*
 * Lays out the two printouts, hit list and record, as lists of text lines with font size and
 * weight, in printing order. hitListLines and recordLines turn their fixed fields into label and
 * value pairs and hand them to fieldHitListLines and fieldRecordLines, which add the frame of
 * title, version and date. A program with other fields can call those two directly.
 */
#include "dbprofile/printlayout.h"

#include "dbprofile/langtable.h"
#include "platform/core/utf8text.h"

namespace dbprofile {

namespace {

using platform::u;

void add(QList<PrintLine>& lines, const QString& text, double points, bool bold)
{
    lines.append(PrintLine{text, points, bold});
}

void addEmpty(QList<PrintLine>& lines, int count, double points, bool bold)
{
    for (int i = 0; i < count; ++i)
        add(lines, QString(), points, bold);
}

} // namespace

QString withUnit(const QString& value, const char* unit)
{
    if (value.isEmpty())
        return QString();
    // The pointer is tested before it is read, so null and "" both mean no unit.
    if (!unit || !*unit)
        return value;
    return value + QLatin1Char(' ') + u(unit);
}

QString versionLine(const QString& appTitle, int major, int minor, int revision)
{
    // Each arg() fills the lowest-numbered marker still present, so the title must not itself
    // contain text such as "%2".
    return QStringLiteral("       %1, v:%2.%3.%4").arg(appTitle).arg(major).arg(minor).arg(revision);
}

QList<PrintLine> hitListLines(const PrintTexts& t, const QString& version, const SearchOptions& o,
                              const QStringList& hits, const QString& date)
{
    QList<LabelledValue> options;
    if (t.polarity)
        options.append({u(t.polarity), o.polarity});
    // Option values go in as given; unlike in recordLines, no unit is added, so the caller
    // supplies any unit.
    options.append({u(t.voltage), o.voltage});
    options.append({u(t.current), o.current});
    options.append({u(t.power), o.power});
    options.append({u(t.caseLabel), o.caseName});
    options.append({u(t.picture), o.picture});
    if (t.hfe)
        options.append({u(t.hfe), o.hfe});
    if (t.darlington)
        options.append({u(t.darlington), o.darlington});
    return fieldHitListLines(t, version, options, hits, date);
}

QList<PrintLine> fieldHitListLines(const PrintTexts& t, const QString& version, const QList<LabelledValue>& options,
                              const QStringList& hits, const QString& date)
{
    QList<PrintLine> lines;
    addEmpty(lines, 1, 14, true);
    add(lines, u(t.listTitle), 14, true);
    add(lines, version, 8, false);
    addEmpty(lines, 2, 8, false);
    add(lines, u(t.optionsHeading), 12, true);
    add(lines, u(t.typeLabel) + u(t.typeText), 10, true);
    for (const LabelledValue& option : options)
        add(lines, option.label + option.value, 10, true);
    addEmpty(lines, 2, 10, true);
    for (const QString& hit : hits)
        add(lines, QStringLiteral("     ") + hit, 10, false);
    addEmpty(lines, 1, 10, false);
    add(lines, u(t.date) + date, 8, false);
    return lines;
}

QList<PrintLine> recordLines(const PrintTexts& t, const QString& version, const RecordValues& r, bool withPicture,
                             const QString& date)
{
    QList<LabelledValue> fields;
    if (t.polarity)
        fields.append({u(t.polarity), r.polarity});
    // withUnit keeps a missing value empty, so the line then shows the label without a stray "V".
    fields.append({u(t.voltage), withUnit(r.voltage, "V")});
    fields.append({u(t.current), withUnit(r.current, "A")});
    fields.append({u(t.power), withUnit(r.power, "W")});
    fields.append({u(t.caseLabel), r.caseName});
    fields.append({u(t.picture), r.picture});
    if (t.hfe)
        fields.append({u(t.hfe), r.hfe});
    if (t.darlington)
        fields.append({u(t.darlington), r.darlington});
    // These two labels are used without a null test, so every language row needs them for the
    // record print.
    fields.append({u(t.equivalents), r.equivalents});
    fields.append({u(t.quantity), r.quantity});
    return fieldRecordLines(t, version, r.type, fields, withPicture, date);
}

QList<PrintLine> fieldRecordLines(const PrintTexts& t, const QString& version, const QString& type,
                             const QList<LabelledValue>& fields, bool withPicture, const QString& date)
{
    QList<PrintLine> lines;
    // Seven lines at 14 points leave about 98 points free, below the picture's origin at 300
    // twips, which is 15 points.
    addEmpty(lines, withPicture ? 7 : 2, 14, true);
    add(lines, QStringLiteral("    ") + type, 14, true);
    add(lines, version, 8, false);
    addEmpty(lines, 2, 8, false);
    // A field with an empty value still prints its label; only a field absent from the list has no
    // line.
    for (const LabelledValue& field : fields)
        add(lines, field.label + field.value, 10, true);
    addEmpty(lines, 1, 10, true);
    add(lines, u(t.date) + date, 8, false);
    return lines;
}

// Values line up only in a fixed-pitch font, because the labels are padded with characters to
// equal length.
QString printFontName() { return QStringLiteral("Courier New"); }

} // namespace dbprofile

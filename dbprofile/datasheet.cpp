/*
 * Builds the HTML datasheet of a record and the texts needed when it is saved. datasheetHtml joins
 * the lines of datasheetLines, which puts the shared opening and closing around the picture, the
 * caption, the value lines and the equivalent types. Record values are escaped at the point where
 * they enter the markup, while ready-made field lines go in unchanged and must arrive escaped.
 */
#include "dbprofile/datasheet.h"
#include "dbprofile/langtable.h"
#include "dbprofile/printlayout.h"
#include "platform/core/utf8text.h"

namespace dbprofile {

namespace {
struct LangTexts {
    const char* code;
    const char* equivalents;
    const char* replaceTitle;
    const char* replaceFirst;
    const char* replaceSecond;
};

// The row order DE, FR, NL, UK matters twice: textsOrFirst falls back on the first row, and
// replaceFileQuestion uses a row's index to pick from the program's own second lines.
const LangTexts kTexts[] = {
    {"DE", "Vergleichstypen: ", "Datei ersetzen", "Eine Datei mit diesem Namen ist bereits vorhanden.",
     "Soll die Datei ersetzt werden ?"},
    {"FR", "Types équivalents: ", "Le fichier sera remplacé", "Il y a déjà un fichier du même nom.",
     "Remplacer le fichier ?"},
    {"NL", "Vergelijkbare typen: ", "Bestand vervangen", "Een bestand met deze naam bestaat reeds.",
     "Moet het bestand worden vervangen ?"},
    {"UK", "Equivalent types: ", "Replace file", "A file with this name is already present.",
     "Do you wish to replace this file ?"},
};

} // namespace

// The unit is joined on before escaping, so one call covers both: "<5" with "V" gives "U: &lt;5
// V<br>". The name is not escaped and must hold no markup characters.
QString unitLine(const char* name, const QString& value, const char* unit)
{
    const QString n = platform::u(name);
    if (value.isEmpty())
        return n + QStringLiteral(":<br>");
    return n + QStringLiteral(": ") + htmlEscape(withUnit(value, unit)) + QStringLiteral("<br>");
}

// Each character is looked at once, so the "&" of an entity just written is not escaped again.
// Text that is already escaped must not be passed in: "&lt;" would become "&amp;lt;".
QString htmlEscape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

QStringList datasheetOpening(const QString& type)
{
    const QString escaped = htmlEscape(type);
    return {QStringLiteral("<html>"), QStringLiteral("<head>"), QStringLiteral("<title>") + escaped + QStringLiteral(", Datasheet</title>"),
            QStringLiteral("<hr>"), QStringLiteral("<b><h1><center>") + escaped + QStringLiteral("</b></h1></center>")};
}

QString datasheetProducedLine(const QString& date)
{
    return QStringLiteral("<h6>Produced by Lumora, ") + htmlEscape(date) + QStringLiteral("</h6>");
}

QStringList datasheetClosing(const QString& date)
{
    return {QStringLiteral("<br><hr>"), datasheetProducedLine(date), QStringLiteral("<hr><br>"), QStringLiteral("</html></head>")};
}

QStringList datasheetLines(const DatasheetValues& v, const QString& langCode, const QString& picturePath,
                           const QString& date)
{
    QStringList lines = datasheetOpening(v.type);
    lines << QStringLiteral("<hr><br>");
    // The picture between two rules; without a picture the rule before the heading stands alone.
    if (!picturePath.isEmpty())
        lines << QStringLiteral("<center><img src=\"") + htmlEscape(picturePath) + QStringLiteral("\"></center>")
              << QStringLiteral("<br><hr><br>");
    lines << QStringLiteral("<b><u>") + htmlEscape(v.windowCaption) + QStringLiteral(":</b></u><br>");
    // A list that is set, even an empty one, replaces the whole block, and the polarity,
    // Darlington and current-gain switches then have no effect. The equivalent types still follow.
    if (v.fieldLines) {
        lines << *v.fieldLines;
    } else {
        if (v.withPolarity)
            lines << htmlEscape(v.polarityLabel) + QLatin1Char(' ') + htmlEscape(v.pol) + QStringLiteral("<br>");
        // The colon is added here because this label comes without one, while the polarity and
        // case labels bring their own.
        if (v.withDarlington)
            lines << htmlEscape(v.darlingtonLabel) + QStringLiteral(": ") + htmlEscape(v.dar) + QStringLiteral("<br>");
        lines << unitLine("U", v.u, "V") << unitLine("I", v.i, "A") << unitLine("P", v.p, "W");
        // The switch only matters for an empty value: with it the line is "ßhfe:", without it a
        // blank stays after the colon. The outer brackets are needed because << binds tighter than
        // the conditional.
        if (v.withHfe)
            lines << (v.hfeLikeUnits && v.hfe.isEmpty() ? QStringLiteral("ßhfe:<br>")
                                                        : QStringLiteral("ßhfe: ") + htmlEscape(v.hfe) + QStringLiteral("<br>"));
        lines << htmlEscape(v.caseLabel) + QLatin1Char(' ') + htmlEscape(v.gehaeuse) + QStringLiteral("<br>");
    }
    // An unknown language code leaves the line out, whereas an empty value still prints the label.
    const LangTexts* t = v.withEquivalents ? textsFor(kTexts, langCode) : nullptr;
    if (t)
        lines << QString::fromUtf8(t->equivalents) + htmlEscape(v.equivalents) + QStringLiteral("<br>");
    lines << datasheetClosing(date);
    return lines;
}

QString datasheetFieldLine(const QString& label, const QString& value, const QString& unit)
{
    // Label and value are joined without a blank, so the label must bring its own spacing: "U: ",
    // "45" and "V" give "U: 45 V<br>".
    QString line = htmlEscape(label) + htmlEscape(value);
    if (!value.isEmpty() && !unit.isEmpty())
        line += QLatin1Char(' ') + htmlEscape(unit);
    return line + QStringLiteral("<br>");
}

QString datasheetHtml(const DatasheetValues& values, const QString& langCode, const QString& picturePath,
                      const QString& date)
{
    QString out;
    for (const QString& line : datasheetLines(values, langCode, picturePath, date))
        out += line + QStringLiteral("\r\n");
    return out;
}

QString datasheetDefaultName(const QString& type)
{
    // One forbidden character drops the whole name instead of being cut out: "AB/1" gives an empty
    // text, not "AB1".
    static const QString forbidden = QStringLiteral(";:|?*><\\/");
    for (const QChar c : type)
        if (forbidden.contains(c))
            return QString();
    return type;
}

void replaceFileQuestion(const QString& langCode, QString& text, QString& title,
                         const std::array<const char*, 4>& ownSecondLines)
{
    const LangTexts* t = &textsOrFirst(kTexts, langCode);
    // The reference points into kTexts itself, so the subtraction gives the row's index: 2 for
    // "NL", 0 for an unknown code. The array must keep one entry for each row.
    const char* own = ownSecondLines[size_t(t - std::begin(kTexts))];
    title = QString::fromUtf8(t->replaceTitle);
    text = QString::fromUtf8(t->replaceFirst) + QStringLiteral("\n\n") + QString::fromUtf8(own ? own : t->replaceSecond);
}

} // namespace dbprofile

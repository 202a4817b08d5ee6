/*
 * Turns a record snapshot into two outputs: the lines of an HTML page, and a list of printable
 * lines with their fonts and the place of the drawing. Both split the description and pin texts
 * with the same line splitter, so their line breaks agree. The functions keep no state between
 * calls and only return values; writing the page or painting the printout is left to the caller.
 */
#include "IC/icoutput.h"

#include "dbprofile/datasheet.h"

#include <QDir>
#include <QUrl>

namespace ic {

namespace {

QString esc(const QString& s) { return dbprofile::htmlEscape(s); }

// Full encoding percent-encodes blanks and non-ASCII characters, but an "&" in a path stays, so
// callers still pass the result through esc() before it goes into an attribute.
QString fileUrl(const QString& path) { return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded); }

} // namespace

QStringList textLines(const QString& text)
{
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(line);
            line.clear();
            // The LF of a CR LF pair is skipped here; otherwise "a", CR, LF, "b" would give three
            // lines instead of two.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            line += c;
        }
    }
    lines.append(line);
    return lines;
}

QStringList datasheetLines(const RecordSnapshot& r, const QString& date)
{
    QStringList out = dbprofile::datasheetOpening(r.type);
    out << QStringLiteral("<hr>");
    // The package drawing between two rules; without one the rule before the description
    // stands alone.
    if (!r.picturePath.isEmpty())
        out << QStringLiteral("<center><img src=\"") + esc(fileUrl(r.picturePath)) + QStringLiteral("\"></center>")
            << QStringLiteral("<hr>");
    out << QStringLiteral("<br>")
        << QStringLiteral("<b><u>") + esc(r.descriptionHeading) + QStringLiteral(":</b></u><br>");
    for (const QString& line : textLines(r.description))
        out << esc(line) + QStringLiteral("<br>");
    out << QStringLiteral("<br><hr>") << QStringLiteral("<br>")
        << QStringLiteral("<b><u>") + esc(r.pinoutHeading) + QStringLiteral(":</b></u><br>");
    for (const QString& line : textLines(r.pinout))
        out << esc(line) + QStringLiteral("<br>");
    out << QStringLiteral("<br>");
    // Without information files the heading and its rule are left out too.
    if (!r.infoFiles.isEmpty()) {
        out << QStringLiteral("<hr><br>") << QStringLiteral("<b><u>") + esc(r.infoHeading) + QStringLiteral(":</b></u><br><br>");
        // The link shows the bare file name, while its target is the full path under the
        // information folder.
        for (const QString& name : r.infoFiles)
            out << QStringLiteral("<p><a href=\"") + esc(fileUrl(QDir(r.sheetsFolder).filePath(name)))
                       + QStringLiteral("\">") + esc(name) + QStringLiteral("</a></p>");
    }
    out << QStringLiteral("<hr>") << dbprofile::datasheetProducedLine(date) << QStringLiteral("<hr>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    return out;
}

QString datasheetHtml(const RecordSnapshot& record, const QString& date)
{
    QString out;
    for (const QString& line : datasheetLines(record, date))
        out += line + QStringLiteral("\r\n");
    return out;
}

QRectF picturePlace(const QSize& pixels)
{
    double w = pixels.width() * 15.0;
    double h = pixels.height() * 15.0;
    // A null image has size 0 x 0; returning here keeps the divisions below from dividing by zero.
    if (w <= 0 || h <= 0)
        return QRectF(kPictureLeftTwips, kPictureTopTwips, 0, 0);
    // One factor for both sides keeps the proportions, and the 1.0 stops small drawings from being
    // enlarged. 800 x 300 pixels are 12000 x 4500 twips; the ratios are 0.5 and about 0.67, so the
    // result is 6000 x 2250.
    const double scale = std::min({1.0, kPictureMaxWidthTwips / w, kPictureMaxHeightTwips / h});
    return QRectF(kPictureLeftTwips, kPictureTopTwips, w * scale, h * scale);
}

Printout printout(const RecordSnapshot& r, const PrintChoice& choice, const QImage& picture)
{
    Printout p;
    auto line = [&p](const QString& text, double points, bool bold = false, bool underline = false) {
        p.lines.append({text, points, bold, underline});
    };
    line(QString(), 14, true);
    line(QString(), 14, true);
    line(QStringLiteral("          ") + r.type, 14, true);
    line(QString(), 14, true);
    line(QString(), 14, true);
    if (choice.picture) {
        line(QString(), 10);
        if (!picture.isNull()) {
            // The index of the empty line just added: five heading lines come before it, so this
            // is 5.
            p.pictureAfter = static_cast<int>(p.lines.size()) - 1;
            p.pictureTwips = picturePlace(picture.size());
        }
        // Added even when the picture is null, so the text below starts at the same height with or
        // without a drawing.
        for (int i = 0; i < 12; ++i)
            line(QString(), 10);
    }
    if (choice.description) {
        line(r.descriptionHeading + QLatin1Char(':'), 10, false, true);
        for (const QString& l : textLines(r.description))
            line(l, 10);
        line(QString(), 10);
        line(QString(), 10);
    }
    if (choice.pinout) {
        line(r.pinoutHeading + QLatin1Char(':'), 10, false, true);
        for (const QString& l : textLines(r.pinout))
            line(l, 10);
        line(QString(), 10);
    }
    if (choice.quantity) {
        line(r.quantityHeading + QStringLiteral(": ") + r.quantity, 10);
        line(QString(), 10);
    }
    line(QStringLiteral("Lumora"), 8);
    return p;
}

} // namespace ic

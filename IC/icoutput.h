#pragma once
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace ic {

// What the HTML datasheet and the printout show of the shown record: one snapshot, taken
// once the user has answered the dialog, so nothing that happens meanwhile changes it.
struct RecordSnapshot {
    QString type;
    QString description;      // as the box shows it (line breaks LF, CR LF or CR)
    QString pinout;
    QString quantity;
    QString descriptionHeading; // the captions of the description, pin, information and
    QString pinoutHeading;      // quantity frames in the language in force
    QString infoHeading;
    QString quantityHeading;
    QString picturePath;      // the package drawing's file; empty when the record has none it may use
    QString sheetsFolder;     // the information folder
    QStringList infoFiles;    // the information files listed for the type
};

// The lines of a text: a line ends at CR LF, a lone CR or an LF; an empty text is one
// empty line, and a text that ends with a line break has an empty last line.
QStringList textLines(const QString& text);

// The HTML datasheet's lines. Every value, heading and file name is escaped; the picture
// and the information files are referred to by file URLs.
QStringList datasheetLines(const RecordSnapshot& record, const QString& date);
// The document: every line ended by CR LF.
QString datasheetHtml(const RecordSnapshot& record, const QString& date);

// One line of the printout with its font.
struct PrintLine {
    QString text;
    double points = 10;
    bool bold = false;
    bool underline = false;
    bool operator==(const PrintLine&) const = default;
};

// The parts the user ticked in the print options.
struct PrintChoice {
    bool picture = true;
    bool description = true;
    bool pinout = true;
    bool quantity = true;
};

// The printout of a record: its lines, and the drawing with the place it is painted at
// (in twips from the printable origin) after line pictureAfter has been printed.
struct Printout {
    QList<PrintLine> lines;
    int pictureAfter = -1;    // -1: no drawing on the page
    QRectF pictureTwips;
};

// Where the drawing goes and the most space it may take: below the type, above the
// text that follows thirteen empty lines. A larger drawing is scaled down to fit, keeping
// its proportions, so the text never runs over it.
inline constexpr double kPictureLeftTwips = 600;
inline constexpr double kPictureTopTwips = 1000;
inline constexpr double kPictureMaxWidthTwips = 6000;
inline constexpr double kPictureMaxHeightTwips = 3000;

// The place of a picture of that pixel size: its natural size (15 twips a pixel),
// scaled down to the space above when it is larger.
QRectF picturePlace(const QSize& pixels);

// The printout of a record for the choice; picture is the package drawing (null when the
// record shows none: the page then has everything else).
Printout printout(const RecordSnapshot& record, const PrintChoice& choice, const QImage& picture);

} // namespace ic

#pragma once
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

namespace dbprofile::artwork {

// Every picture the database windows show that is not a data file: drawn by our own code,
// so the program carries no bitmap files of its own.

// The program's bitmap resources 101 to 117: the 16x16 menu pictures (RGB32, light grey
// 192,192,192 where the picture is transparent). An unknown number gives a null image.
QImage menuResource(int id);

// The small icon of every record in the record list (the black, white and yellow disc of
// menu resource 110), 16x16, light grey 192,192,192 as its transparent colour.
QImage recordIcon();

// Further 16x16 menu pictures a program may take for its own bitmap resources (RGB32,
// light grey 192,192,192 where transparent).
enum class ExtraMenuPicture {
    TiltedSheet,          // a grey sheet turned a little
    QuestionBesideLines,  // a question mark beside text lines
};
QImage extraMenuPicture(ExtraMenuPicture which);
// The diode symbol, 16x16, black on light grey 192,192,192 as its transparent colour:
// lead, triangle pointing right, cathode bar, lead.
QImage diodeSymbol();

enum class ButtonPicture {
    UpTriangle,     // cmdUp: 255 x 195 twips button
    DownTriangle,   // cmdDown
    Binoculars,     // cmdSearch, 375 x 375 twips
    FloppyDisk,     // cmdSafe, 315 x 315 twips
    SmallDownArrow, // cmdAbb, cmdAbb2, 255 x 255 twips
    CopyDown,       // cmdPost: copies the shown record into the criteria, 255 x 255 twips
};
// The picture of a graphical button, sized to fit inside a button of the given pixel size
// with a border of 3 px: (width - 6) x (height - 6), at least 1 x 1; black drawing on a
// transparent background (ARGB32).
QImage buttonPicture(ButtonPicture which, int buttonWidthPx, int buttonHeightPx);

// The mouse pointer of the criterion operator labels: 32x32 ARGB32, hot spot top left.
QImage operatorPointer();

// The start-up window's picture: 296 x 125 px, the product name in large letters on dark
// blue, a thin line and the subtitle below.
QImage splashPicture(const QString& productName, const QString& subtitle);

// A heading strip of raised header cells: width x height px; cellLefts are the left edges
// of the cells (the first is 0, the last cell ends at width - 1), titles the text drawn in
// black, centred, in each cell. The strip's top row is white, its bottom row and last
// column black; inside each cell the first column is white, the second column and the
// second row light grey (223,223,223), the last column and the second-to-last row dark
// grey (128,128,128), the face 192,192,192. A cell's last column is the column before the
// next cell's left edge (for the last cell, the column before the strip's last column). The
// titles are MS Sans Serif 8.25 pt (11 px), unsmoothed, clipped to the cell's face.
// `ratio` device pixels to each pixel (a screen at a higher scale): the same strip, finer.
QImage headingStrip(int width, int height, const QVector<int>& cellLefts, const QStringList& titles, qreal ratio = 1.0);
// The font the strip's titles are drawn in, and the face of cell `cell` that its title is
// centred in and clipped to, in the strip's pixels: a title wider than its face shows cut
// on both sides.
QFont headingFont();
QRect headingFace(int width, int height, const QVector<int>& cellLefts, int cell);

} // namespace dbprofile::artwork

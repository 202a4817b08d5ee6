// Writes the menu pictures, the button pictures, the operator pointer, two heading strips
// and a splash picture, enlarged, into artwork-pictures.png and artwork-strips.png in the
// folder given, for a person to look at.
#include "dbprofile/artwork.h"
#include "platform/gui/fonts.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

#include <utility>

using namespace dbprofile::artwork;

namespace {

// Pixels are enlarged by stretching each picture into a larger target rectangle. The painter's
// smooth scaling is left off, so they stay hard-edged squares.
QImage pictureSheet()
{
    constexpr int scale = 4;
    QImage sheet(700, 300, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int id = 101; id <= 117; ++id) {
        // Nine pictures to a row, 64 pixels wide with a gap of 8: id 110 gives n = 9, hence column
        // 0 of the second row, at (10, 82).
        const int n = id - 101;
        p.drawImage(QRect(10 + (n % 9) * 72, 10 + (n / 9) * 72, 16 * scale, 16 * scale), menuResource(id));
    }
    int x = 10;
    const std::pair<ButtonPicture, QSize> buttons[] = {
        {ButtonPicture::UpTriangle, {17, 13}}, {ButtonPicture::DownTriangle, {17, 13}},
        {ButtonPicture::Binoculars, {25, 25}}, {ButtonPicture::FloppyDisk, {21, 21}},
        {ButtonPicture::SmallDownArrow, {17, 17}}, {ButtonPicture::CopyDown, {17, 17}},
    };
    for (const auto& [which, size] : buttons) {
        const QImage b = buttonPicture(which, size.width(), size.height());
        p.fillRect(QRect(x, 160, size.width() * scale, size.height() * scale), QColor(212, 208, 200));
        // The grey ground has the full button size, while the picture keeps the size it was
        // returned with, set in by 3 unscaled pixels from the top left.
        p.drawImage(QRect(x + 3 * scale, 160 + 3 * scale, b.width() * scale, b.height() * scale), b);
        x += size.width() * scale + 10;
    }
    // After the six buttons x is 526, so the pointer, enlarged only three times, ends at 622
    // within the 700 wide sheet.
    p.fillRect(QRect(x, 160, 32 * 3, 32 * 3), QColor(212, 208, 200));
    p.drawImage(QRect(x, 160, 32 * 3, 32 * 3), operatorPointer());
    return sheet;
}

QImage stripSheet()
{
    const QStringList strip1 = {"Polarität", "Spannung (V)", "Strom (A)", "Leistung (W)", "ß-hfe", "Gehäuse"};
    const QStringList strip2 = {"Vergleichstypen", "Darlington", "Abbildung", "Menge"};
    QImage strips(640, 50 + 125, QImage::Format_RGB32);
    strips.fill(Qt::white);
    QPainter q(&strips);
    // The number list and the label list have the same length, six here and four below; change
    // them together.
    q.drawImage(0, 0, headingStrip(625, 17, {0, 104, 208, 312, 416, 520}, strip1));
    q.drawImage(0, 24, headingStrip(521, 17, {0, 248, 312, 416}, strip2));
    q.drawImage(0, 48, splashPicture(QStringLiteral("Quarvo"), QStringLiteral("Zerurizo Vureruveduda")));
    return strips;
}

} // namespace

int main(int argc, char** argv)
{
    // Must exist before text is drawn. It also removes Qt's own options from argc, so the check
    // below counts only what remains.
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: artworksheet <folder>\n";
        return 2;
    }
    platform::installFontSubstitutes();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Both sheets are drawn before the first is saved. A failed save ends the run, so the second
    // file is then not written.
    for (const auto& [name, picture] : {std::pair{"artwork-pictures.png", pictureSheet()},
                                        std::pair{"artwork-strips.png", stripSheet()}}) {
        if (!picture.save(folder.filePath(QString::fromLatin1(name)))) {
            err << "cannot write " << folder.filePath(QString::fromLatin1(name)) << "\n";
            return 1;
        }
    }
    return 0;
}

#pragma once
#include "support/failingsave.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace testsupport {

// Called once before the tests run: fonts mapped, a fixed regional setting, test seams.
void prepareApplication();

// Folder for files a person may want to look at (rendered windows), below the build tree.
QString outputDir();

// Folder of the test fixtures (tests/).
QString fixturesDir();

// A valid test name made from the words of a table row (the name generator of a
// parameterised test): letters, digits and "_" are kept; the signs < > - , . and the blank
// are spelled out ("lt", "gt", "to", "comma", "point", "blank"), any other byte becomes "x"
// and its hex code; an empty word is "empty". Parts are joined by "_":
// {">100", "50-120"} gives "gt_100_50_to_120".
std::string testName(std::initializer_list<std::string_view> words);

// The text of every page of a PDF, page by page (pdfinfo counts them, pdftotext reads each),
// trimmed and joined by "|"; empty when the file or the tools are missing.
std::string pdfPages(const QString& pdf);

// The size of a PDF's pages as pdfinfo gives it ("595 x 842 pts (A4)", "792 x 612 pts
// (letter)": width first); empty when the file or the tool is missing.
std::string pdfPageSize(const QString& pdf);

// A page of a PDF (from 1) rendered at 72 dpi, so that a pixel is a point; a null image when
// the file or pdftoppm is missing.
QImage pdfPageImage(const QString& pdf, int page = 1);

// The smallest rectangle holding every pixel of the image that is wanted; empty for none.
QRect pixelsWhere(const QImage& image, const std::function<bool(QRgb)>& wanted);

// A pixel with colour in it: its red, green and blue differ by more than rounding.
bool coloured(QRgb pixel);

} // namespace testsupport

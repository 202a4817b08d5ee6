// The diagram kit: what every picture folder's generator draws with (the picture size and
// layout, fonts, pens, labels, the package outlines with their lead names, the
// placeholder), and the one function the sources of a generator define, folderDiagrams().
// Each picture is a 24-bit BMP file of 216 x 140 pixels, black on white: the package with
// its case name and lead names on the left, the symbols on the right.
#pragma once

#include "diagramkit/pinouts.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace diagramkit {

constexpr int kWidth = 216;
constexpr int kHeight = 140;
// The left part of the picture holds the package, the right part the symbols.
constexpr double kSymbolLeft = 132.0;

// One picture: its file name without ".bmp" and how to draw it on a white ground.
struct Diagram {
    QString name;
    std::function<void(QPainter&)> draw;
};

QFont makeFont(int pixelSize, bool bold);
QPen thinPen(double width = 1.0);
void centredText(QPainter& p, QPointF centre, const QString& text, const QFont& font);
// A filled arrow head on the segment from -> to, its tip at `at`, `size` long and
// 2 * spread * size wide; nothing where from and to meet.
void arrowHead(QPainter& p, QPointF from, QPointF to, QPointF at, double size, double spread = 0.5);
// A lead's name beside a symbol: 10 pixels bold, centred on a point.
void symbolLabel(QPainter& p, QPointF at, const char* text);
void drawCaseName(QPainter& p, const QString& name);
void drawLeads(QPainter& p, double centreX, double top, double length, double pitch,
               const QStringList& labels, double leadWidth = 3.0);
// The names of three leads, in the order an outline takes them.
QStringList leadNames(const char* a, const char* b, const char* c);

// Package outlines; the lead names run in the order the outline's comment gives.
void drawTo92(QPainter& p, const QStringList& order);
void drawMetalCanBottom(QPainter& p, double radius, const QStringList& names);
void drawTo126(QPainter& p, const QStringList& leads);
void drawTabPackage(QPainter& p, double tabWidth, double tabHeight, double bodyWidth, double bodyHeight,
                    const QStringList& leads, const QString& tab);
// The TO220 tab package; tab: what the tab is connected to.
void drawTo220(QPainter& p, const QStringList& leads, const char* tab);
void drawTo218(QPainter& p, const QStringList& leads);
// names: the two leads and what the case is connected to.
void drawFlangeBottom(QPainter& p, double halfLength, double flangeRadius, double canRadius,
                      double holeRadius, double leadSpread,
                      const QStringList& names);
// pins: the names of pins 1, 2 and 3.
void drawSot23(QPainter& p, const QStringList& pins);

// The pin-out of a picture in the table of what the diagrams show (pinouts.h); a name the
// table lacks stops the generator with a message.
const PinOut& tablePinOut(const char* name);
// The names of a pin-out's leads, in the table's order.
QStringList leadNames(const PinOut& pinOut);

// A picture of a package and its symbols, as the table gives them for the picture's name:
// the case name at the top left, then the package outline drawn with the table's lead names,
// then the symbols the table names, on the right.
using PackageOutline = std::function<void(QPainter&, const QStringList& leads, const PinOut& pinOut)>;
using SymbolsDrawing = std::function<void(QPainter&, Symbols symbols)>;
Diagram pinOut(const char* name, const PackageOutline& package, const SymbolsDrawing& symbols);
// The outlines several families draw as they are, with the table's leads (and tab).
void outlineTo92(QPainter& p, const QStringList& leads, const PinOut& pinOut);
void outlineTo126(QPainter& p, const QStringList& leads, const PinOut& pinOut);
void outlineTo220(QPainter& p, const QStringList& leads, const PinOut& pinOut);
void outlineTo218(QPainter& p, const QStringList& leads, const PinOut& pinOut);
void outlineSot23(QPainter& p, const QStringList& leads, const PinOut& pinOut);

// The placeholder picture "no diagram", which a folder's generator writes as Abb00 before
// the folder's own diagrams.
void drawPlaceholder(QPainter& p);
QImage render(const Diagram& diagram);

// The diagrams one generator draws, without the placeholder: defined by the generator's
// own sources (lumora_diagrams in the root CMakeLists.txt), in the folder of the family
// they belong to.
std::vector<Diagram> folderDiagrams();

} // namespace diagramkit

// The diagram kit: what every picture folder's generator draws with (the picture size,
// fonts, pens, labels, the package outlines with their lead names, the placeholder), and
// the one function a folder's own sources define, folderDiagrams().
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace diagramgen {

constexpr int kWidth = 216;
constexpr int kHeight = 140;

// One picture: its file name without ".bmp" and how to draw it on a white ground.
struct Diagram {
    QString name;
    std::function<void(QPainter&)> draw;
};

QFont makeFont(int pixelSize, bool bold);
QPen thinPen(double width = 1.0);
void centredText(QPainter& p, QPointF centre, const QString& text, const QFont& font);
void arrowHead(QPainter& p, QPointF from, QPointF to, QPointF at, double size);
void drawCaseName(QPainter& p, const QString& name);
void drawLeads(QPainter& p, double centreX, double top, double length, double pitch,
               const QStringList& labels, double leadWidth = 3.0);

// Package outlines; the lead names run in the order the outline's comment gives.
void drawTo92(QPainter& p, const QStringList& order);
void drawMetalCanBottom(QPainter& p, double radius, const QStringList& names);
void drawTo126(QPainter& p, const QStringList& leads);
void drawTabPackage(QPainter& p, double tabWidth, double tabHeight, double bodyWidth, double bodyHeight,
                    const QStringList& leads, const QString& tab);
void drawTo218(QPainter& p, const QStringList& leads);
// names: the two leads and what the case is connected to.
void drawFlangeBottom(QPainter& p, double halfLength, double flangeRadius, double canRadius,
                      double holeRadius, double leadSpread,
                      const QStringList& names);
// pins: the names of pins 1, 2 and 3.
void drawSot23(QPainter& p, const QStringList& pins);

// The placeholder picture "no diagram", which the generator writes as Abb00 into every
// picture folder before the folder's own diagrams.
void drawPlaceholder(QPainter& p);
QImage render(const Diagram& diagram);

// The diagrams of one picture folder, without the placeholder: defined by the folder's own
// sources (lumora_diagrams in the root CMakeLists.txt), one folder per generator.
std::vector<Diagram> folderDiagrams();

// The pin-out diagrams of the transistor data sets (diagramgen.cpp) and of the FET,
// thyristor and triac data sets (fet_thy.cpp), for the shared folder Abb.
std::vector<Diagram> diagrams();
std::vector<Diagram> fetThyDiagrams();

} // namespace diagramgen

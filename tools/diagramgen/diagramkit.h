// Drawing helpers of the diagram generator shared by its source files: the picture
// size, fonts, pens, labels, and the package outlines with their lead names.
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

std::vector<Diagram> diagrams();
QImage render(const Diagram& diagram);

// The pin-out diagrams of the FET, thyristor and triac data sets (fet_thy.cpp).
std::vector<Diagram> fetThyDiagrams();

} // namespace diagramgen

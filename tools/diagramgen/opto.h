// The optocoupler pin-out diagrams of diagramgen (opto.cpp), drawn into the optocoupler
// database's own picture folder ocAbb beside the placeholder picture.

#pragma once

#include <QFont>
#include <QPainter>
#include <QString>

#include <functional>
#include <vector>

struct OptoDiagram {
    QString name;
    std::function<void(QPainter&)> draw;
};

// `font(pixelSize, bold)` gives the font every text of the diagrams is set in.
std::vector<OptoDiagram> optoDiagrams(const std::function<QFont(int, bool)>& font);

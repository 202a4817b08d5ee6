#pragma once
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

class QPainter;

namespace appframe {

// A symbol a program brings from its own folder: the tile's colour and the drawing, made on
// a 48 x 48 grid over the tile (the painter is scaled to the icon's size). Without a
// drawing the program's icon is the one its name gives.
struct ProgramSymbol {
    QColor tile;
    void (*draw)(QPainter& p) = nullptr;
};

// The sizes every program icon is drawn at, smallest first.
const QList<int>& programIconSizes();

// A program's icon drawn at one size: its symbol on a rounded tile, everything around the
// tile transparent. The program is named as it names itself ("Quarvo", "Dioden",
// "Splitra3", "lumorastp"); a name without a symbol of its own gets the suite's symbol.
// A program that brings its own symbol is drawn with it, whatever its name.
QImage programIconImage(const QString& programName, int size, const ProgramSymbol& own = {});

// The icon at every size of programIconSizes, each drawn for its size.
QIcon programIcon(const QString& programName, const ProgramSymbol& own = {});

// Starts the running program on the desktop: its icon becomes every window's icon, and
// every window it shows follows the desktop's conventions (platform/gui/desktop.h).
void startOnDesktop(const QString& programName, const ProgramSymbol& own = {});

} // namespace appframe

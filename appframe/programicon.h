#pragma once
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QList>

class QPainter;

namespace appframe {

// The icon a program declares in its own folder: the tile's colour and the symbol drawn on
// it, on a 48 x 48 grid over the tile (the painter is scaled to the icon's size); the
// symbols of appframe/iconsymbols.h, or a drawing of the program's own. Without a drawing
// the icon is the suite's.
struct ProgramSymbol {
    QColor tile;
    void (*draw)(QPainter& p) = nullptr;
};

// The suite's own icon: four coloured discs on a dark red tile.
ProgramSymbol suiteSymbol();

// The sizes every program icon is drawn at, smallest first.
const QList<int>& programIconSizes();

// A program's icon drawn at one size: its symbol on a rounded tile, everything around the
// tile transparent.
QImage programIconImage(const ProgramSymbol& symbol, int size);

// The icon at every size of programIconSizes, each drawn for its size.
QIcon programIcon(const ProgramSymbol& symbol);

// Starts the running program on the desktop: its icon becomes every window's icon, and
// every window it shows follows the desktop's conventions (platform/gui/desktop.h).
void startOnDesktop(const ProgramSymbol& symbol);

} // namespace appframe

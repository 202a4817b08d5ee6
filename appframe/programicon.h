#pragma once
#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

namespace appframe {

// The sizes every program icon is drawn at, smallest first.
const QList<int>& programIconSizes();

// A program's icon drawn at one size: its symbol on a rounded tile, everything around the
// tile transparent. The program is named as it names itself ("Quarvo", "Dioden",
// "Splitra3", "lumorastp"); a name without a symbol of its own gets the suite's symbol.
QImage programIconImage(const QString& programName, int size);

// The icon at every size of programIconSizes, each drawn for its size.
QIcon programIcon(const QString& programName);

// Starts the running program on the desktop: its icon becomes every window's icon, and
// every window it shows follows the desktop's conventions (platform/gui/desktop.h).
void startOnDesktop(const QString& programName);

} // namespace appframe

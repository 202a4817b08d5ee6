#pragma once
// Pictures of windows as they are drawn: what a person would see on the screen.
#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport {

// A picture of a window with its controls as they are drawn. With a name, the picture is
// also saved as <name>.png in the output folder for people to look at.
QImage windowShot(QWidget* window, const QString& name = QString());

// The part of a window's picture that one of its controls covers.
QImage areaOf(const QImage& shot, const QWidget* window, const QWidget* control);

// Whether what a control shows on the screen changed between two pictures of its window:
// its area differs between them.
bool redrawn(const QImage& before, const QImage& after, const QWidget* window, const QWidget* control);

// The visible labels of a window whose area on a background picture (drawn from the
// window's top left) is not one plain colour in every row: some line of the picture runs
// behind their text. Each entry names the label and the first row that is not plain.
QStringList labelsOverDrawing(const QWidget* window, const QImage& background);

// Lets a secondary window that was just opened over its opener come up, checks that it
// has the keyboard as a window manager would give it (the active window, a dialog of the
// opener, the focus inside it) and presses Enter where the focus is.
void pressEnterInOpenedWindow(QWidget* window, const QWidget* opener);

} // namespace testsupport

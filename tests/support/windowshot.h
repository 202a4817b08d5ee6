#pragma once
// Pictures of windows as they are drawn: what a person would see on the screen.
#include <QImage>
#include <QString>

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

} // namespace testsupport

#pragma once
// What the wizard's and the uninstaller's windows share: a fixed-size window without a
// Close item, controls placed in twips, the picture down the left edge and the centring.
#include "platform/gui/twips.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

namespace install {

// A control of that object name placed in twips.
template <typename T>
T* make(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromUtf8(name));
    platform::placeTwips(w, left, top, width, height);
    return w;
}

// Form1 in the dialog font, with a title and a system menu but no Close item, its client
// area fixed at that size.
void setUpInstallWindow(QWidget* w, int clientWidthTwips, int clientHeightTwips);

// The picture down the left edge: a vertical gradient, faint slanted lines that drop by
// leftDrop at the left end and rightDrop at the right end, and the name written upwards.
QImage edgePicture(QSize size, const QColor& top, const QColor& bottom, int leftDrop, int rightDrop,
                   const QString& name);

// The etched rule above the buttons, from left to right at top (twips): a dark line over a
// white one, behind the controls. Decoration: a screen reader does not meet it.
void etchedRule(QWidget* w, int leftTwips, int rightTwips, int topTwips);

// Moves the window, frame and caption included, to the middle of the primary screen.
void centreOnScreen(QWidget* w);

// Shows the window and returns once the display shows it with its contents drawn, so that
// it reads right through a long step that follows without yielding (a window system maps
// and exposes a new window only some time after the request). A display that does not
// expose the window within waitMs is not waited for any longer.
void showDrawn(QWidget* w, int waitMs = 2000);

} // namespace install

#pragma once
#include <QRect>
#include <QWidget>
#include <cmath>

namespace platform {

// Places and sizes are kept in twips as designed and converted once: 15 twips a pixel.
constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPx(double twips) { return static_cast<int>(twips / kTwipsPerPixel + (twips >= 0 ? 0.5 : -0.5)); }
constexpr int pxToTwips(int px) { return px * kTwipsPerPixel; }

// Places a control at left, top, width x height twips inside its container.
inline void placeTwips(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

// Centres a window on the primary screen's available area, before it is first shown.
void centreOnScreen(QWidget* w);

// Fixed classic frame metrics at 96 dpi, used to turn a window's outer size (as designed)
// into its client size and back.
constexpr int kFramePx = 3;
constexpr int kCaptionPx = 19;
constexpr int kToolCaptionPx = 16;
constexpr int kMenuBarPx = 19;

} // namespace platform

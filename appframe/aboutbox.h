#pragma once
#include <QImage>
#include <QString>

namespace appframe {

// The about box's background: 465 x 233 px, dark blue with faint circuit traces, dark
// enough everywhere for white text.
QImage aboutBackground();

// The copyright line of the about box.
QString copyrightNotice();

} // namespace appframe

#pragma once
#include <QImage>
#include <QString>

namespace appframe {

// The about box's background: 465 x 233 px, dark blue with faint circuit traces, dark
// enough everywhere for white text. The traces and the rule keep clear of the about
// boxes' label areas (8 to 281 px across; 8 to 73, 80 to 113 and 136 to 169 px down), so
// behind every label the picture is one plain colour per row.
QImage aboutBackground();

// The copyright line of the about box.
QString copyrightNotice();

} // namespace appframe

#pragma once
#include <QImage>

namespace ic::artwork {

// The IC program's own pictures, drawn by our code: the 18 menu pictures (resources 101 to
// 118, 16 x 16, light grey 192,192,192 where transparent), the record list's small icon,
// and the start-up picture.
QImage menuResource(int id);
QImage listIcon();
QImage splashPicture(int width, int height);

} // namespace ic::artwork

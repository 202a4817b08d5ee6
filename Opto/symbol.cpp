// The optocoupler symbol, drawn pixel by pixel: an LED, two light arrows and a
// phototransistor.
#include "Opto/opto.h"

namespace opto {

QImage optoSymbol()
{
    const QColor mask(192, 192, 192), black(0, 0, 0), red(255, 0, 0), yellow(255, 255, 0);
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(mask);
    auto dot = [&img](int x, int y, const QColor& c) { img.setPixelColor(x, y, c); };
    // The LED: leads above and below, a red triangle pointing down onto its bar.
    for (int y = 1; y <= 14; ++y)
        if (y < 5 || y > 10)
            dot(3, y, black);
    for (int r = 0; r < 4; ++r)
        for (int x = r; x <= 6 - r; ++x)
            dot(x, 5 + r, r == 0 || x == r || x == 6 - r ? black : red);
    for (int x = 0; x <= 6; ++x)
        dot(x, 9, black);
    dot(3, 10, black);
    // Two yellow arrows from the LED to the transistor.
    for (int y : {5, 9}) {
        for (int x = 7; x <= 10; ++x)
            dot(x, y, yellow);
        dot(9, y - 1, yellow);
        dot(9, y + 1, yellow);
    }
    // The phototransistor: its base bar, collector up and emitter down to the right.
    for (int y = 3; y <= 12; ++y)
        dot(11, y, black);
    for (int d = 0; d < 3; ++d) {
        dot(12 + d, 5 - d, black);
        dot(12 + d, 10 + d, black);
    }
    dot(15, 2, black);
    dot(15, 13, black);
    dot(13, 12, black);
    dot(14, 11, black);
    return img;
}

} // namespace opto

/*
 * Draws the schematic of a voltage divider into an image, at pixel positions worked out beforehand
 * from the number of resistors. schematicPicture asks schematicLayout for the layout, then walks
 * down the resistors from the top rail to the bottom one, each wire starting where the last body
 * ended. Picture size, bodies and battery thus come from one place.
 */
#include "calculators/divider/pictures.h"

#include "calculators/toolframe/circuitsymbols.h"
#include "calculators/toolframe/schematic.h"
#include "platform/gui/fonts.h"
#include "platform/gui/twips.h"

#include <QPainter>

namespace divider {

namespace {

constexpr int kBodyWidth = 17;    // 255 twips
constexpr int kBodyHeight = 41;   // 615 twips
const QColor kBodyColour(255, 255, 192);

} // namespace

SchematicLayout schematicLayout(int resistors)
{
    using platform::twipsToPx;
    SchematicLayout l;
    const bool three = resistors == 3;
    l.width = twipsToPx(three ? 6375 : 4815);
    l.height = twipsToPx(three ? 4815 : 3495);
    // Adding stops once the count is reached, so two resistors take the tops 840 and 2160. At 15
    // twips to the pixel those are rows 56 and 144.
    for (int top : {840, 2160, 3480}) {
        if (int(l.resistors.size()) < resistors)
            l.resistors.push_back(QPoint(twipsToPx(1800), twipsToPx(top)));
    }
    l.batteryX = twipsToPx(three ? 4920 : 3360);
    l.bracket = three;
    return l;
}

QImage schematicPicture(int resistors, std::vector<toolframe::PlacedText>* texts)
{
    const SchematicLayout l = schematicLayout(resistors);
    QImage img(l.width, l.height, QImage::Format_RGB32);
    img.fill(QColor(240, 240, 240));
    QPainter p(&img);
    toolframe::SchematicPainter s(p, texts);
    p.setFont(platform::vbFont(QStringLiteral("Arial"), 6.75));

    // Half of 17 is 8 in whole numbers, so a body at 120 has its middle column at 128. front()
    // needs a list that is not empty, so the count must be at least 1.
    const int x = l.resistors.front().x() + kBodyWidth / 2;
    const int top = 20, bottom = l.height - 20;
    int y = top;
    for (size_t i = 0; i < l.resistors.size(); ++i) {
        const QPoint body = l.resistors[i];
        s.wire(x, y, x, body.y());
        p.setBrush(kBodyColour);
        p.drawRect(body.x(), body.y(), kBodyWidth - 1, kBodyHeight - 1);
        p.setBrush(Qt::NoBrush);
        s.text(body.x() + kBodyWidth + 4, body.y() - 10, QStringLiteral("R%1").arg(i + 1));
        s.text(body.x() - 9, body.y() - 6, QStringLiteral("+"));
        s.text(body.x() - 9, body.y() + kBodyHeight - 4, QStringLiteral("-"));
        y = body.y() + kBodyHeight;
        // The node dot sits midway: R1 ends at 97 and R2 starts at 144, so it goes to 120.
        if (i + 1 < l.resistors.size())
            s.dot(x, (y + l.resistors[i + 1].y()) / 2);
    }
    s.wire(x, y, x, bottom);
    s.wire(x, top, l.batteryX, top);
    s.wire(x, bottom, l.batteryX, bottom);
    s.dot(x, top);
    s.dot(x, bottom);
    // The supply box stands right of the battery: its marks go on the left.
    toolframe::battery(p, l.batteryX, top, bottom, toolframe::BatteryMarks::Left);

    if (l.bracket) {
        // U2+U3 spans the lower two resistors.
        const int bx = platform::twipsToPx(3270);
        const int y1 = l.resistors[1].y(), y2 = l.resistors[2].y() + kBodyHeight;
        s.wire(bx, y1, bx, y2);
        s.wire(bx - 4, y1, bx, y1);
        s.wire(bx - 4, y2, bx, y2);
    }
    return img;
}

} // namespace divider

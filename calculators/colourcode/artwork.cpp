/*
 * Paints the colour-code pictures at run time: the charts into fixed-size images, the hand cursor
 * onto an icon canvas, and the component body as a widget behind the bands. The charts combine one
 * table routine and one banner routine, which take swatch colours and meanings from the calc
 * functions, while the positions are fixed pixel numbers. Both routines leave the painter's pen
 * and font changed for whatever is drawn next. The widget converts its twips once, in the
 * constructor, and paints in pixels.
 */
#include "calculators/colourcode/artwork.h"

#include "calculators/calc/colourcode.h"
#include "calculators/toolframe/schematic.h"
#include "platform/gui/accessnames.h"
#include "platform/gui/controls.h"
#include "platform/gui/twips.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>

namespace colourcode {

using calc::CodeColour;

namespace {

// Shared by the chart banner and the main window's body, so both change together.
const QColor kBody(255, 224, 192);

// Draws a component body with numbered bands, as the banner of a chart shows it.
void drawBandedBody(QPainter& p, QRect body, const std::vector<CodeColour>& bands, bool coilLeads, bool numbered)
{
    // The leads reach 40 pixels beyond the body, and the picture must leave that room: the
    // resistor banner at x 110, 180 wide, spans 70 to 329.
    p.setPen(QPen(Qt::black, 2));
    const int y = body.center().y();
    p.drawLine(body.left() - 40, y, body.left(), y);
    p.drawLine(body.right(), y, body.right() + 40, y);
    if (coilLeads && numbered) {
        // Small loops on the leads tell an inductor from a resistor.
        p.setPen(QPen(Qt::black, 1));
        // drawArc counts in sixteenths of a degree, so 0 to 180 * 16 is the upper half circle.
        // Three boxes of 10 pixels side by side cover 30 of the lead's 40 pixels.
        for (int i = 0; i < 3; ++i) {
            p.drawArc(QRect(body.left() - 36 + i * 10, y - 5, 10, 10), 0, 180 * 16);
            p.drawArc(QRect(body.right() + 6 + i * 10, y - 5, 10, 10), 0, 180 * 16);
        }
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kBody);
    p.drawRoundedRect(body, 8, 8);
    // Two extra steps leave a margin at both ends. For 180 pixels and five bands the step is 180 /
    // 7 = 25: four bands start at 25, 50, 75 and 100, and the last at 125 + 12 = 137.
    const int step = body.width() / (static_cast<int>(bands.size()) + 2);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    for (size_t i = 0; i < bands.size(); ++i) {
        // The last band of a resistor stands apart, as on the part.
        const int extra = (!coilLeads && i + 1 == bands.size()) ? step / 2 : 0;
        const QRect band(body.left() + step * (static_cast<int>(i) + 1) + extra, body.top() + 1, step / 2,
                         body.height() - 1);
        p.fillRect(band, platform::vbColor(calc::codeColour(bands[i]).bandColour));
        p.setPen(Qt::black);
        // The numbers stand in the 16 pixels above the body, so a numbered body needs that much
        // free space over it.
        if (numbered)
            p.drawText(QRect(band.left() - 6, body.top() - 16, band.width() + 12, 14), Qt::AlignCenter,
                   QString::number(i + 1));
    }
    // Both charts draw a table after a banner. With the body brush still set, the table's drawRect
    // would paint over the colour swatches.
    p.setBrush(Qt::NoBrush);
}

// One table: a header with the band numbers, then a row per code colour.
void drawTable(QPainter& p, QRect area, const std::vector<calc::BandRole>& roles)
{
    using calc::BandRole;
    // One row more than there are colours, for the header. The integer divisions drop remainders,
    // so the table may end a little short of its area; fills, texts and grid use the same rowH and
    // colW and still meet. The role list must not be empty, as it divides the width: four roles in
    // 393 pixels give (393 - 64) / 4 = 82 each.
    const int rows = calc::kCodeColourCount + 1;
    const int rowH = area.height() / rows;
    const int swatchW = 64;
    const int colW = (area.width() - swatchW) / static_cast<int>(roles.size());
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(Qt::black);

    // Header.
    const QRect header(area.left(), area.top(), swatchW + colW * static_cast<int>(roles.size()), rowH);
    p.fillRect(header, QColor(0, 0, 128));
    p.setPen(Qt::white);
    QFont bold = f;
    bold.setBold(true);
    p.setFont(bold);
    for (size_t c = 0; c < roles.size(); ++c)
        p.drawText(QRect(area.left() + swatchW + colW * static_cast<int>(c), area.top(), colW, rowH),
                   Qt::AlignCenter, QString::number(c + 1) + QLatin1Char('.'));
    p.setFont(f);

    // The cast relies on the CodeColour values running from 0 without gaps, in the order the rows
    // are to appear.
    for (int r = 0; r < calc::kCodeColourCount; ++r) {
        const auto colour = static_cast<CodeColour>(r);
        const int y = area.top() + rowH * (r + 1);
        // The grey of the odd rows goes down before the texts, which it would otherwise cover.
        if (r % 2)
            p.fillRect(QRect(area.left() + swatchW, y, colW * static_cast<int>(roles.size()), rowH),
                       QColor(240, 240, 240));
        p.fillRect(QRect(area.left() + 4, y + 2, swatchW - 8, rowH - 4),
                   platform::vbColor(calc::codeColour(colour).bandColour));
        p.setPen(Qt::black);
        // drawRect with a one-pixel pen covers one pixel more than the given width and height,
        // hence 9 and 5 where the fill has 8 and 4.
        p.drawRect(QRect(area.left() + 4, y + 2, swatchW - 9, rowH - 5));
        for (size_t c = 0; c < roles.size(); ++c) {
            std::optional<QString> text;
            // The first digit has its own role so that a colour can mean something else there than
            // in later digits. Where a colour has no meaning in a role, text stays empty and the
            // cell shows "-".
            switch (roles[c]) {
            case BandRole::FirstDigit: text = calc::digitMeaning(colour, true); break;
            case BandRole::Digit: text = calc::digitMeaning(colour, false); break;
            case BandRole::Multiplier: text = calc::multiplierMeaning(colour); break;
            case BandRole::Tolerance: text = calc::toleranceMeaning(colour); break;
            }
            p.drawText(QRect(area.left() + swatchW + colW * static_cast<int>(c), y, colW, rowH), Qt::AlignCenter,
                       text.value_or(QStringLiteral("-")));
        }
    }
    // Grid.
    p.setPen(QColor(128, 128, 128));
    const int right = area.left() + swatchW + colW * static_cast<int>(roles.size());
    const int bottom = area.top() + rowH * rows;
    for (int r = 0; r <= rows; ++r)
        p.drawLine(area.left(), area.top() + rowH * r, right, area.top() + rowH * r);
    p.drawLine(area.left(), area.top(), area.left(), bottom);
    for (size_t c = 0; c <= roles.size(); ++c)
        p.drawLine(area.left() + swatchW + colW * static_cast<int>(c), area.top(),
                   area.left() + swatchW + colW * static_cast<int>(c), bottom);
}

} // namespace

QImage chartPicture(Component component)
{
    using calc::BandRole;
    const bool resistor = component == Component::Resistor;
    QImage img(resistor ? QSize(401, 525) : QSize(406, 278), QImage::Format_RGB888);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // The first table ends at y 225 and the banner's numbers begin at 234, so the fixed rectangles
    // do not overlap; moving one means checking its neighbours. The banner reads 100 times 10 with
    // 1 % tolerance, by the usual colour code.
    if (resistor) {
        drawTable(p, QRect(4, 4, 393, 221),
                  {BandRole::FirstDigit, BandRole::Digit, BandRole::Multiplier, BandRole::Tolerance});
        drawBandedBody(p, QRect(110, 250, 180, 36),
                       {CodeColour::Brown, CodeColour::Black, CodeColour::Black, CodeColour::Brown, CodeColour::Brown},
                       false, true);
        drawTable(p, QRect(4, 300, 393, 221),
                  {BandRole::FirstDigit, BandRole::Digit, BandRole::Digit, BandRole::Multiplier,
                   BandRole::Tolerance});
    } else {
        drawBandedBody(p, QRect(133, 22, 140, 30), {CodeColour::Yellow, CodeColour::Violet, CodeColour::Red}, true,
                       true);
        drawTable(p, QRect(4, 57, 398, 217), {BandRole::FirstDigit, BandRole::Digit, BandRole::Multiplier});
    }
    return img;
}

QCursor bandCursor()
{
    QImage img = toolframe::iconCanvas();
    QPainter p(&img);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    // A hand pointing up: the index finger from (12, 1), the fist below it.
    QPainterPath hand;
    hand.moveTo(10, 3);
    // The curve does not reach its control point: halfway along, y is (3 - 2 + 3) / 4 = 1, so the
    // fingertip lies at (12, 1), the hot spot passed to QCursor below.
    hand.quadTo(12, -1, 14, 3);
    hand.lineTo(14, 12);
    hand.lineTo(22, 13);
    hand.quadTo(25, 14, 24, 18);
    hand.lineTo(22, 26);
    hand.lineTo(11, 26);
    hand.lineTo(5, 17);
    hand.quadTo(5, 14, 8, 15);
    hand.lineTo(10, 18);
    hand.closeSubpath();
    p.drawPath(hand);
    p.drawLine(17, 13, 17, 17);
    p.drawLine(20, 13, 20, 17);
    // Painting has to be finished before the image is turned into a pixmap.
    p.end();
    return QCursor(QPixmap::fromImage(img), 12, 1);
}

ComponentBody::ComponentBody(QWidget* parent, QRect bodyTwips, int leadY, int leadLeft, int leadRight)
    : QWidget(parent),
      m_body(platform::twipsToPx(bodyTwips.left()), platform::twipsToPx(bodyTwips.top()),
             platform::twipsToPx(bodyTwips.width()), platform::twipsToPx(bodyTwips.height())),
      m_leadY(platform::twipsToPx(leadY)), m_leadLeft(platform::twipsToPx(leadLeft)),
      m_leadRight(platform::twipsToPx(leadRight))
{
    // The widget covers its whole parent and would otherwise take mouse events meant for what lies
    // beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The size is taken once, so the parent must not be null and must have its final size before
    // this is built.
    setGeometry(parent->rect());
    // The body behind the bands, which speak for themselves: a reader meets nothing here.
    platform::keepFromReaders(this);
}

void ComponentBody::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(Qt::black);
    p.drawLine(m_leadLeft, m_leadY, m_body.left(), m_leadY);
    p.drawLine(m_body.right(), m_leadY, m_leadRight, m_leadY);
    // Switched on after the leads, which as straight one-pixel lines stay sharp without it.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(kBody);
    // The half-pixel inset puts the outline on pixel centres; on whole coordinates smoothing would
    // spread it over two pixels.
    p.drawRoundedRect(QRectF(m_body).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

} // namespace colourcode

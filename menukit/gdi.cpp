/*
 * Gives the kit GDI-style drawing calls on top of QPainter. A Dc stores font, brush, colours and
 * background mode without touching the painter; the drawing functions fetch the painter through
 * painter() and apply that state as they paint. Solid fills, outlines and edges go through
 * FillRect, while PatBlt paints with the selected brush. Rectangles exclude their right and bottom
 * sides. A context made from a device opens its painter on first use and must be ended before
 * another painter can work on that device.
 */
#include "menukit/gdi.h"

#include "platform/gui/controls.h"

#include <QPaintDevice>

namespace menukit {

// A ColorRef holds red in the lowest byte, so 0x0000FF is red, the reverse of QRgb.
QColor toQColor(ColorRef rgb)
{
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

ColorRef fromQColor(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}

ColorRef GetSysColor(int index)
{
    switch (index) {
    case COLOR_3DDKSHADOW: return RGB(0, 0, 0);
    case COLOR_3DLIGHT: return RGB(192, 192, 192);
    default: return fromQColor(platform::systemColor(index));
    }
}

// A zero top byte means a plain colour, returned as it is. The system flag plus an index up to 30
// gives that system colour, so flag + 16 yields GetSysColor(16); other values yield kInvalidColor.
ColorRef OleTranslateColor(quint32 oleColor, quintptr /*palette*/)
{
    if ((oleColor & 0xFF000000u) == 0)
        return oleColor;
    if ((oleColor & 0xFF000000u) == kSystemColorFlag) {
        const quint32 index = oleColor & 0x00FFFFFFu;
        if (index <= 30)
            return GetSysColor(int(index));
    }
    return kInvalidColor;
}

Dc::Dc() = default;

Dc::Dc(QPaintDevice* device) : m_device(device) {}

Dc::Dc(QPainter* painter) : m_painter(painter) {}

Dc::~Dc()
{
    end();
}

// A painter handed to the constructor is returned as it is. When the device can't be painted on,
// m_painter stays null and the next call tries again.
QPainter* Dc::painter()
{
    if (!m_painter && m_device) {
        m_ownPainter = std::make_unique<QPainter>(m_device);
        if (!m_ownPainter->isActive()) {
            m_ownPainter.reset();
            return nullptr;
        }
        m_painter = m_ownPainter.get();
    }
    return m_painter;
}

// Ends just a painter that this context opened; a borrowed one is left to its owner. Font, brush
// and colours survive, and a later painter() opens the device again.
void Dc::end()
{
    if (m_ownPainter) {
        m_ownPainter->end();
        m_ownPainter.reset();
        m_painter = nullptr;
    }
}

QPaintDevice* Dc::device() const
{
    if (m_device)
        return m_device;
    return m_painter ? m_painter->device() : nullptr;
}

// Returns the earlier font so that the caller can put it back; the other select and set methods
// work alike.
QFont Dc::selectFont(const QFont& font)
{
    QFont old = m_font;
    m_font = font;
    return old;
}

QFontMetrics Dc::fontMetrics() const
{
    // Measuring against the device takes its resolution into account.
    if (QPaintDevice* d = device())
        return QFontMetrics(m_font, d);
    return QFontMetrics(m_font);
}

ColorRef Dc::setTextColor(ColorRef c)
{
    const ColorRef old = m_textColor;
    m_textColor = c;
    return old;
}

ColorRef Dc::setBkColor(ColorRef c)
{
    const ColorRef old = m_bkColor;
    m_bkColor = c;
    return old;
}

int Dc::setBkMode(int mode)
{
    const int old = m_bkMode;
    m_bkMode = mode;
    return old;
}

Brush Dc::selectBrush(const Brush& brush)
{
    Brush old = m_brush;
    m_brush = brush;
    return old;
}

QBrush Dc::qtBrush(const Brush& b) const
{
    switch (b.kind) {
    case Brush::Kind::Null:
        return QBrush();
    case Brush::Kind::Solid:
        return QBrush(toQColor(b.color));
    case Brush::Kind::Dotted: {
        // A 2 x 2 tile in the current colours, the text colour on the even pixels (x + y
        // even, counted from the surface's origin).
        const QRgb fore = toQColor(m_textColor).rgb();
        const QRgb back = toQColor(m_bkColor).rgb();
        QImage tile(2, 2, QImage::Format_RGB32);
        tile.setPixel(0, 0, fore);
        tile.setPixel(1, 1, fore);
        tile.setPixel(1, 0, back);
        tile.setPixel(0, 1, back);
        return QBrush(tile);
    }
    }
    return QBrush();
}

void FillRect(Dc& dc, const Rect& r, const Brush& brush)
{
    if (r.isEmpty() || brush.isNull())
        return;
    QPainter* p = dc.painter();
    if (!p)
        return;
    p->save();
    // The fixed origin lets neighbouring dotted fills join without a jump in the checkerboard.
    p->setBrushOrigin(0, 0);
    p->fillRect(r.toQRect(), dc.qtBrush(brush));
    p->restore();
}

void FillSolid(Dc& dc, const Rect& r, ColorRef color)
{
    FillRect(dc, r, Brush::solid(color));
}

void DrawOutline(Dc& dc, const Rect& r, ColorRef color)
{
    if (r.isEmpty())
        return;
    // For (0, 0, 10, 10) the last row and column painted are 9. The corners are painted twice,
    // which a solid colour doesn't show.
    FillSolid(dc, {r.left, r.top, r.right, r.top + 1}, color);
    FillSolid(dc, {r.left, r.bottom - 1, r.right, r.bottom}, color);
    FillSolid(dc, {r.left, r.top, r.left + 1, r.bottom}, color);
    FillSolid(dc, {r.right - 1, r.top, r.right, r.bottom}, color);
}

bool DrawEdge(Dc& dc, const Rect& r, unsigned edge, unsigned flags)
{
    if (!dc.painter())
        return false;
    const ColorRef shadow = GetSysColor(COLOR_BTNSHADOW);
    const ColorRef light = GetSysColor(COLOR_3DHILIGHT);
    // Top and left in the first colour, bottom and right in the second.
    ColorRef first = light, second = shadow;
    // Either sunken bit swaps the shades, and the line stays one pixel wide whatever the edge bits
    // are.
    if (edge & (BDR_SUNKENOUTER | BDR_SUNKENINNER)) {
        first = shadow;
        second = light;
    }
    if (flags & BF_TOP)
        FillSolid(dc, {r.left, r.top, r.right, r.top + 1}, first);
    if (flags & BF_LEFT)
        FillSolid(dc, {r.left, r.top, r.left + 1, r.bottom}, first);
    // Painted after top and left, so the bottom and right lines take the corners they share with
    // them.
    if (flags & BF_BOTTOM)
        FillSolid(dc, {r.left, r.bottom - 1, r.right, r.bottom}, second);
    if (flags & BF_RIGHT)
        FillSolid(dc, {r.right - 1, r.top, r.right, r.bottom}, second);
    return true;
}

// Drops each mnemonic "&" and turns "&&" into one "&". "A && &B" becomes "A & B" with mark 4, an
// index into the stripped text. The first marked letter counts, and the mark is -1 when there is
// none.
QString stripMnemonics(const QString& text, int* underlined)
{
    QString out;
    out.reserve(text.size());
    int mark = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 >= text.size())
                break;                       // a last "&" shows nothing
            ++i;
            if (text[i] != QLatin1Char('&') && mark < 0)
                mark = int(out.size());
        }
        out += text[i];
    }
    if (underlined)
        *underlined = mark;
    return out;
}

namespace {

bool isSymbolFont(const QFont& f)
{
    return f.family().compare(QLatin1String("Marlett"), Qt::CaseInsensitive) == 0;
}

// The symbol face's check mark and radio bullet, drawn as pixel runs in the text colour:
// the check is three pixels thick over seven columns, the bullet a six-pixel disc. The
// size follows the font (13 pixels per em draw the 7 x 7 mark).
int DrawSymbol(Dc& dc, QChar glyph, Rect& r, unsigned format)
{
    // pointSizeF() is -1 for a font sized in pixels, hence the second branch.
    const double emPx = dc.font().pointSizeF() > 0 ? dc.font().pointSizeF() * dc.logPixelsY() / 72.0
                                                   : double(dc.font().pixelSize());
    // Rounds to the nearest whole scale: 19 pixels give 1, 20 give 2.
    const int scale = qMax(1, int(emPx / 13.0 + 0.5));
    const int lineHeight = int(emPx + 0.5);
    if (format & DT_CALCRECT) {
        r.right = r.left + lineHeight;
        r.bottom = r.top + lineHeight;
        return lineHeight;
    }
    QPainter* p = dc.painter();
    if (!p)
        return lineHeight;
    const QColor colour = toQColor(dc.textColor());
    auto run = [&](int x, int y, int w, int h) { p->fillRect(QRect(x, y, w, h), colour); };
    const int cx = r.left + r.width() / 2;
    const int cy = r.top + r.height() / 2;
    if (glyph == QLatin1Char('b')) {
        // The top of each column: down over the first three, then up to the right end. The lowest
        // top, 4, plus the thickness of 3 makes the height of 7.
        static const int tops[7] = {2, 3, 4, 3, 2, 1, 0};
        const int x0 = cx - 7 * scale / 2;
        const int y0 = cy - 7 * scale / 2;
        for (int c = 0; c < 7; ++c)
            run(x0 + c * scale, y0 + tops[c] * scale, scale, 3 * scale);
    } else if (glyph == QLatin1Char('h')) {
        // At scale 1 the rows are 4, 6, 6, 6, 6 and 4 pixels wide, which rounds the corners.
        static const int insets[6] = {1, 0, 0, 0, 0, 1};
        const int x0 = cx - 3 * scale;
        const int y0 = cy - 3 * scale;
        for (int row = 0; row < 6; ++row)
            run(x0 + insets[row] * scale, y0 + row * scale, (6 - 2 * insets[row]) * scale, scale);
    }
    return lineHeight;
}

} // namespace

int DrawText(Dc& dc, const QString& text, Rect& r, unsigned format)
{
    // This path centres the mark both ways whatever the alignment flags say, and returns the line
    // height even without a painter, where ordinary text returns 0.
    if (isSymbolFont(dc.font()) && text.size() == 1)
        return DrawSymbol(dc, text[0], r, format);
    int mark = -1;
    const QString shown = stripMnemonics(text, &mark);
    const QFontMetrics fm = dc.fontMetrics();
    const int textWidth = fm.horizontalAdvance(shown);
    // Measuring comes before painter() so that it opens none. Left and top are kept, and the width
    // is that of the text without its mnemonic marks.
    if (format & DT_CALCRECT) {
        r.right = r.left + textWidth;
        r.bottom = r.top + fm.height();
        return fm.height();
    }
    QPainter* p = dc.painter();
    if (!p)
        return 0;
    int x = r.left;
    if (format & DT_CENTER)
        x = r.left + (r.width() - textWidth) / 2;
    int baseline = r.top + fm.ascent();
    // With a rectangle 21 high, font height 15 and ascent 12, the baseline lies (21 - 15) / 2 + 12
    // = 15 below the top.
    if (format & DT_VCENTER)
        baseline = r.top + (r.height() - fm.height()) / 2 + fm.ascent();
    p->save();
    p->setRenderHint(QPainter::TextAntialiasing, false);
    p->setRenderHint(QPainter::Antialiasing, false);
    QFont f = dc.font();
    f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::NoAntialias));
    p->setFont(f);
    const QColor colour = toQColor(dc.textColor());
    if (dc.bkMode() == OPAQUE)
        p->fillRect(QRect(x, baseline - fm.ascent(), textWidth, fm.height()), toQColor(dc.bkColor()));
    p->setPen(colour);
    p->drawText(QPoint(x, baseline), shown);
    // The line starts after the advance of the text before the marked letter and lies at least one
    // pixel below the baseline.
    if (mark >= 0) {
        const int ux = x + fm.horizontalAdvance(shown.left(mark));
        const int uw = fm.horizontalAdvance(shown.mid(mark, 1));
        p->fillRect(QRect(ux, baseline + qMax(1, fm.underlinePos()), uw, 1), colour);
    }
    p->restore();
    return fm.height();
}

bool BitBlt(Dc& dc, int x, int y, int w, int h, const QImage& source, int sx, int sy, quint32 /*rop*/)
{
    QPainter* p = dc.painter();
    if (!p || source.isNull() || w <= 0 || h <= 0)
        return false;
    p->save();
    // Source mode replaces the target pixels, alpha included, instead of blending with them.
    p->setCompositionMode(QPainter::CompositionMode_Source);
    // Coordinates are logical pixels; a source drawn at a higher device pixel ratio gives
    // each of them that many of its own.
    const qreal ratio = source.devicePixelRatio();
    // At ratio 1.5, sx = 10 and w = 20 read 30 source pixels starting at 15, drawn over 20 logical
    // ones.
    if (qFuzzyCompare(ratio, 1.0))
        p->drawImage(QPoint(x, y), source, QRect(sx, sy, w, h));
    else
        p->drawImage(QRectF(x, y, w, h), source, QRectF(sx * ratio, sy * ratio, w * ratio, h * ratio));
    p->restore();
    return true;
}

bool PatBlt(Dc& dc, int x, int y, int w, int h, quint32 rop)
{
    QPainter* p = dc.painter();
    if (!p || dc.brush().isNull())
        return false;
    Rect r{x, y, x + w, y + h};
    // A negative size reaches the other way: x = 10 with w = -4 covers columns 6 to 9.
    if (w < 0)
        std::swap(r.left, r.right);
    if (h < 0)
        std::swap(r.top, r.bottom);
    if (r.isEmpty())
        return true;
    p->save();
    p->setBrushOrigin(0, 0);
    // With XOR, a second identical call brings the earlier colours back. Any rop other than
    // PATINVERT paints a plain fill.
    if (rop == PATINVERT)
        p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p->fillRect(r.toQRect(), dc.qtBrush(dc.brush()));
    p->restore();
    return true;
}

} // namespace menukit

/*
 * Paints a two-colour checkerboard, as a filled area or as a frame of four strips, through the
 * kit's drawing functions. Create must come first: until then, and after Destroy, Rectangle paints
 * nothing. The pixels come from Brush::dotted(), which takes its colours from the context at the
 * moment of painting, while m_pattern describes the same board for patternBit.
 */
#include "menukit/cdottedbrush.h"

namespace menukit {

cDottedBrush::cDottedBrush()
{
    m_pattern.fill(0xAAAA5555u);
}

cDottedBrush::~cDottedBrush()
{
    Destroy();
}

void cDottedBrush::Create()
{
    Destroy();
    // The pattern words make the checkerboard that Brush::dotted() paints.
    m_hasBrush = true;
}

void cDottedBrush::Destroy()
{
    m_hasBrush = false;
}

// Amounts to (x + y) & 1. For (1, 0) the word's low half gives byte 0x55, whose bit 6 is 1; the
// masks also wrap negative coordinates.
bool cDottedBrush::patternBit(int x, int y) const
{
    // Rows of two bytes each, little-endian words: row 0 = 0x55 0x55, row 1 = 0xAA 0xAA ...
    const int row = y & 7;
    const int col = x & 15;
    const quint32 word = m_pattern[size_t(row / 2)];
    const quint32 rowBits = (row & 1) ? (word >> 16) : (word & 0xFFFFu);
    const quint8 byte = quint8((rowBits >> (8 * (col / 8))) & 0xFF);
    return ((byte >> (7 - col % 8)) & 1) != 0;
}

void cDottedBrush::Rectangle(Dc& dc, int x, int y, int width, int height, int lineWidth, quint32 rop, bool fill,
                             quint32 backColor, quint32 foreColor)
{
    if (!m_hasBrush)
        return;
    if (fill) {
        if (backColor != kInvalidColor)
            dc.setBkColor(TranslateColor(backColor));
        if (foreColor != kInvalidColor)
            dc.setTextColor(TranslateColor(foreColor));
        FillRect(dc, {x, y, x + width, y + height}, Brush::dotted());
        return;
    }
    const Brush oldBrush = dc.selectBrush(Brush::dotted());
    const ColorRef oldBack = dc.bkColor();
    const ColorRef oldFore = dc.textColor();
    if (backColor != kInvalidColor)
        dc.setBkColor(TranslateColor(backColor));
    if (foreColor != kInvalidColor)
        dc.setTextColor(TranslateColor(foreColor));
    // The colours must be set by now, since the dither reads them in each call. The right and
    // bottom strips start at x + width and y + height: x = 10 with width = 50 puts the right one
    // at 60.
    PatBlt(dc, x, y, width, lineWidth, rop);
    PatBlt(dc, x + width, y, lineWidth, height, rop);
    PatBlt(dc, x, y + height, width, lineWidth, rop);
    PatBlt(dc, x, y, lineWidth, height, rop);
    if (backColor != kInvalidColor)
        dc.setBkColor(oldBack);
    if (foreColor != kInvalidColor)
        dc.setTextColor(oldFore);
    dc.selectBrush(oldBrush);
}

ColorRef cDottedBrush::TranslateColor(quint32 oleColor, quintptr palette)
{
    return OleTranslateColor(oleColor, palette);
}

} // namespace menukit

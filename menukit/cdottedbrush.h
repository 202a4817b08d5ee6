#pragma once
#include "menukit/gdi.h"

#include <array>

namespace menukit {

// The 50 % dither brush: a 16 x 8 one-bit pattern of alternating pixels (rows 0x55 0x55
// and 0xAA 0xAA). Drawn with a context's text colour on the pixels where x + y is even and
// its background colour on the others, counted from the surface origin.
class cDottedBrush {
public:
    cDottedBrush();
    ~cDottedBrush();

    void Create();
    void Destroy();
    // Filled: sets the context's background and text colours (each unless -1; they are not
    // put back) and fills (x, y, x + width, y + height). Outline: four pattern strips of
    // the line width, colours and brush put back.
    void Rectangle(Dc& dc, int x, int y, int width, int height, int lineWidth = 1, quint32 rop = PATCOPY,
                   bool fill = false, quint32 backColor = kInvalidColor, quint32 foreColor = kInvalidColor);
    ColorRef TranslateColor(quint32 oleColor, quintptr palette = 0);

    bool hasBrush() const { return m_hasBrush; }
    const std::array<quint32, 4>& pattern() const { return m_pattern; }
    // The pattern bit of pixel (x, y): 0 takes the text colour, 1 the background colour.
    bool patternBit(int x, int y) const;

private:
    bool m_hasBrush = false;
    std::array<quint32, 4> m_pattern{};
};

} // namespace menukit

#pragma once
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <memory>

namespace menukit {

// The small set of device-context drawing calls the menu kit was designed around, kept
// with their pixel rules: rectangles exclude their right and bottom edges, outlines and
// edges are 1-pixel spans, text is drawn without antialiasing through the menu font, and
// colours are RGB values (red in the lowest byte) or OLE colours (0x80000000 | index).

// A rectangle as (left, top, right, bottom), right and bottom outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    QRect toQRect() const { return QRect(left, top, right - left, bottom - top); }
    bool operator==(const Rect&) const = default;
};

// An RGB value: 0x00BBGGRR. kInvalidColor (-1) marks "no colour" or a failed translation.
using ColorRef = quint32;
constexpr ColorRef kInvalidColor = 0xFFFFFFFFu;
constexpr ColorRef RGB(int r, int g, int b) { return ColorRef(r & 0xFF) | ColorRef(g & 0xFF) << 8 | ColorRef(b & 0xFF) << 16; }
QColor toQColor(ColorRef rgb);
ColorRef fromQColor(const QColor& c);

// System colour indexes used by the kit.
constexpr int COLOR_MENU = 4;
constexpr int COLOR_MENUTEXT = 7;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_3DHILIGHT = 20;
constexpr int COLOR_3DDKSHADOW = 21;
constexpr int COLOR_3DLIGHT = 22;
constexpr quint32 kSystemColorFlag = 0x80000000u;

// The fixed system colour table (the platform's, plus the two 3D frame shades it lacks).
ColorRef GetSysColor(int index);
// OleTranslateColor: an RGB value passes unchanged, 0x80000000 | index gives the system
// colour; anything else, or an unknown index, gives kInvalidColor. The palette is unused.
ColorRef OleTranslateColor(quint32 oleColor, quintptr palette = 0);

// Text background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// DrawText formats.
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_VCENTER = 0x4;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_CALCRECT = 0x400;

// DrawEdge edges and sides.
constexpr unsigned BDR_RAISEDOUTER = 0x1;
constexpr unsigned BDR_SUNKENOUTER = 0x2;
constexpr unsigned BDR_RAISEDINNER = 0x4;
constexpr unsigned BDR_SUNKENINNER = 0x8;
constexpr unsigned BF_LEFT = 0x1;
constexpr unsigned BF_TOP = 0x2;
constexpr unsigned BF_RIGHT = 0x4;
constexpr unsigned BF_BOTTOM = 0x8;
constexpr unsigned BF_RECT = 0xF;

// Raster operations.
constexpr quint32 SRCCOPY = 0x00CC0020u;
constexpr quint32 PATCOPY = 0x00F00021u;
constexpr quint32 PATINVERT = 0x005A0049u;

// A brush: nothing, one solid colour, or the 50 % checkerboard whose pixel (x, y) takes
// the text colour when x + y (from the surface origin) is even and the background colour
// when it is odd.
struct Brush {
    enum class Kind { Null, Solid, Dotted };
    Kind kind = Kind::Null;
    ColorRef color = 0;
    static Brush solid(ColorRef c) { return Brush{Kind::Solid, c}; }
    static Brush dotted() { return Brush{Kind::Dotted, 0}; }
    bool isNull() const { return kind == Kind::Null; }
};

// A device context: the selected font, text and background colours, background mode,
// and brush over a painter. It either opens its own painter on a paint
// device when first drawn on (end() closes it), or works on a painter owned elsewhere.
// A context without device (the display) only measures; it reports 96 pixels per inch.
class Dc {
public:
    Dc();                                   // the display: measuring only
    explicit Dc(QPaintDevice* device);      // its own painter, opened on first drawing
    explicit Dc(QPainter* painter);         // a painter owned elsewhere
    ~Dc();
    Dc(const Dc&) = delete;
    Dc& operator=(const Dc&) = delete;

    QPainter* painter();                    // nullptr when it cannot draw
    void end();                             // closes its own painter; kept settings stay
    QPaintDevice* device() const;
    int logPixelsY() const { return 96; }

    QFont selectFont(const QFont& font);    // returns the font it replaces
    const QFont& font() const { return m_font; }
    QFontMetrics fontMetrics() const;
    ColorRef setTextColor(ColorRef c);      // returns the previous colour
    ColorRef textColor() const { return m_textColor; }
    ColorRef setBkColor(ColorRef c);
    ColorRef bkColor() const { return m_bkColor; }
    int setBkMode(int mode);
    int bkMode() const { return m_bkMode; }
    Brush selectBrush(const Brush& brush);  // returns the brush it replaces
    const Brush& brush() const { return m_brush; }

    // The Qt brush that paints `b` with this context's colours.
    QBrush qtBrush(const Brush& b) const;

private:
    QPaintDevice* m_device = nullptr;
    QPainter* m_painter = nullptr;
    std::unique_ptr<QPainter> m_ownPainter;
    QFont m_font;
    ColorRef m_textColor = 0;
    ColorRef m_bkColor = RGB(255, 255, 255);
    int m_bkMode = OPAQUE;
    Brush m_brush;
};

// Fills the rectangle with the brush; an empty rectangle paints nothing.
void FillRect(Dc& dc, const Rect& r, const Brush& brush);
// Fills with one solid colour (a brush made for this fill only).
void FillSolid(Dc& dc, const Rect& r, ColorRef color);
// The outline a 1-pixel pen draws round r: row top and row bottom - 1 over left..right - 1,
// columns left and right - 1 over top..bottom - 1.
void DrawOutline(Dc& dc, const Rect& r, ColorRef color);
// 1-pixel edges: outer sunken = shadow top/left, highlight bottom/right; inner raised the
// same; raised outer and sunken inner the reverse. Bottom and right go last and own the
// corners.
bool DrawEdge(Dc& dc, const Rect& r, unsigned edge, unsigned flags);
// Single-line text with "&" marks ("&&" draws "&", "&x" an underlined x). DT_CALCRECT
// only measures: r becomes (left, top, left + text width, top + line height). Returns the
// line height. A context whose font is the symbol face "Marlett" draws "b" as a check
// mark and "h" as a radio bullet, centred in the rectangle.
int DrawText(Dc& dc, const QString& text, Rect& r, unsigned format);
// Copies w x h pixels of `source` from (sx, sy) to (x, y).
bool BitBlt(Dc& dc, int x, int y, int w, int h, const QImage& source, int sx, int sy, quint32 rop = SRCCOPY);
// Fills (x, y, w, h) with the selected brush (PATCOPY) or inverts it with the brush
// (PATINVERT).
bool PatBlt(Dc& dc, int x, int y, int w, int h, quint32 rop);

// The caption without its "&" marks, and the index of the underlined character in it (-1
// when none).
QString stripMnemonics(const QString& text, int* underlined = nullptr);

} // namespace menukit

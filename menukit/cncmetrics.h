#pragma once
#include "menukit/gdi.h"
#include "menukit/system.h"

#include <QFont>
#include <array>

namespace menukit {

// Makes a font draw as the system draws menu text: without smoothing. Unsmoothed glyphs
// stand on whole pixels; with full hinting their advances are whole pixels too, so the
// letters keep even gaps ("Datenblatt speichern", not "Datenblatt s peichern") and a
// measured width is the drawn one.
void unsmoothed(QFont& font);

// The system's non-client metrics and the fonts made from them, as read at one moment
// (a later change of the settings is not seen). Font numbers: 1 icon title, 2 caption,
// 3 small caption, 4 menu, 5 status, 6 message.
class cNCMetrics {
public:
    ~cNCMetrics();

    // Reads the metrics and the icon-title font; true only when both reads succeed.
    bool GetMetrics();
    // The font of that number, made once and kept.
    QFont FontHandle(int fontNumber);
    // A new font from that number's description at weight 700, or 900 when it already is
    // 700 or more.
    QFont BoldenedFontHandle(int fontNumber) const;
    // A new font object of the menu font for the context's resolution (the number is not
    // used).
    QFont Font(const Dc& dc, int fontNumber) const;
    // Forgets every font made by FontHandle.
    void ClearUp();
    // Face, size in points (|72 / pixels per inch x lfHeight| for lfHeight below 1, else
    // lfHeight points), bold above weight 400, italic, underline, strikeout.
    static void LogFontToFont(const LOGFONT& logFont, const Dc& dc, QFont& font);
    QFont CachedFontHandle(int fontNumber, const LOGFONT& logFont);

    const NONCLIENTMETRICS& metrics() const { return m_metrics; }
    const LOGFONT& logFont(int fontNumber) const;
    bool hasFont(int fontNumber) const;

    // The font a description makes at the display's resolution (CreateFontIndirect).
    static QFont fontFromLogFont(const LOGFONT& logFont);

private:
    NONCLIENTMETRICS m_metrics;
    LOGFONT m_iconFont;
    std::array<QFont, 6> m_fonts;
    std::array<bool, 6> m_made{};
};

} // namespace menukit

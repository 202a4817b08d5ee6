/*
 * Turns the system's font descriptions into QFont objects without smoothing. GetMetrics must run
 * first to load the descriptions; FontHandle then builds a numbered font on first use and returns
 * the kept one until ClearUp. Of the two conversions, fontFromLogFont sizes in pixels, while
 * LogFontToFont sizes in points for the resolution of a given context.
 */
#include "menukit/cncmetrics.h"

#include "platform/gui/fonts.h"

#include <cmath>

namespace menukit {

void unsmoothed(QFont& font)
{
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
}

cNCMetrics::~cNCMetrics()
{
    ClearUp();
}

bool cNCMetrics::GetMetrics()
{
    ClearUp();
    // Reading into a copy keeps the earlier metrics when the call fails, though the made fonts are
    // already gone. If the icon font read fails afterwards, the new metrics stay in place.
    NONCLIENTMETRICS read = m_metrics;
    read.cbSize = 340;
    if (!SystemParametersInfo(SPI_GETNONCLIENTMETRICS, &read))
        return false;
    m_metrics = read;
    return SystemParametersInfo(SPI_GETICONTITLELOGFONT, &m_iconFont);
}

const LOGFONT& cNCMetrics::logFont(int fontNumber) const
{
    switch (fontNumber) {
    case 2: return m_metrics.lfCaptionFont;
    case 3: return m_metrics.lfSmCaptionFont;
    case 4: return m_metrics.lfMenuFont;
    case 5: return m_metrics.lfStatusFont;
    case 6: return m_metrics.lfMessageFont;
    default: return m_iconFont;
    }
}

bool cNCMetrics::hasFont(int fontNumber) const
{
    return fontNumber >= 1 && fontNumber <= 6 && m_made[size_t(fontNumber - 1)];
}

QFont cNCMetrics::fontFromLogFont(const LOGFONT& lf)
{
    QFont f(lf.lfFaceName);
    // The sign is dropped, so -11 and 11 both ask for 11 pixels. Zero leaves QFont's default size.
    if (lf.lfHeight != 0)
        f.setPixelSize(platform::substitutePixelSize(lf.lfFaceName, std::abs(lf.lfHeight)));
    if (lf.lfWeight > 0)
        f.setWeight(QFont::Weight(qBound(1, lf.lfWeight, 1000)));
    f.setItalic(lf.lfItalic != 0);
    f.setUnderline(lf.lfUnderline != 0);
    f.setStrikeOut(lf.lfStrikeOut != 0);
    unsmoothed(f);
    return f;
}

QFont cNCMetrics::FontHandle(int fontNumber)
{
    if (fontNumber < 1 || fontNumber > 6)
        return QFont();
    return CachedFontHandle(fontNumber, logFont(fontNumber));
}

QFont cNCMetrics::CachedFontHandle(int fontNumber, const LOGFONT& lf)
{
    if (fontNumber < 1 || fontNumber > 6)
        return QFont();
    const size_t i = size_t(fontNumber - 1);
    // The first description given for a number wins: a different lf is ignored until ClearUp.
    if (!m_made[i]) {
        m_fonts[i] = fontFromLogFont(lf);
        m_made[i] = true;
    }
    return m_fonts[i];
}

QFont cNCMetrics::BoldenedFontHandle(int fontNumber) const
{
    LOGFONT lf = logFont(qBound(1, fontNumber, 6));
    lf.lfWeight = lf.lfWeight >= 700 ? 900 : 700;
    return fontFromLogFont(lf);
}

QFont cNCMetrics::Font(const Dc& dc, int /*fontNumber*/) const
{
    QFont f;
    LogFontToFont(m_metrics.lfMenuFont, dc, f);
    return f;
}

void cNCMetrics::ClearUp()
{
    m_fonts = {};
    m_made = {};
}

void cNCMetrics::LogFontToFont(const LOGFONT& lf, const Dc& dc, QFont& font)
{
    font.setFamily(lf.lfFaceName);
    // A height of -12 at 96 pixels per inch gives 72 / 96 x 12 = 9 points.
    const double points = lf.lfHeight >= 1 ? double(lf.lfHeight) : std::fabs(72.0 / dc.logPixelsY() * lf.lfHeight);
    if (points > 0)
        font.setPointSizeF(platform::substitutePointSize(lf.lfFaceName, points));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    // Weight 500 turns bold here, while fontFromLogFont keeps it at 500.
    font.setBold(lf.lfWeight > 400);
    unsmoothed(font);
}

} // namespace menukit

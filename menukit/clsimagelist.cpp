/*
 * Keeps pictures by index and paints them normally or greyed through a context's painter. Add
 * turns the mask colour into transparency once, and both ways of drawing rely on that alpha. An
 * index outside the list, or a context without a painter, draws nothing.
 */
#include "menukit/clsimagelist.h"

namespace menukit {

void clsImageList::Add(const QImage& picture, const QColor& maskColor)
{
    m_images.push_back(platform::withTransparentColor(picture, maskColor));
}

void clsImageList::DrawItem(int index, Dc& dc, int x, int y, unsigned /*style*/) const
{
    if (!contains(index))
        return;
    if (QPainter* p = dc.painter())
        p->drawImage(QPoint(x, y), image(index));
}

void clsImageList::DrawItemDisabled(int index, Dc& dc, int x, int y, unsigned /*style*/) const
{
    if (!contains(index))
        return;
    QPainter* p = dc.painter();
    if (!p)
        return;
    const QImage& source = image(index);
    auto silhouette = [&](ColorRef shade) {
        QImage out(source.size(), QImage::Format_ARGB32);
        out.fill(Qt::transparent);
        const QRgb colour = toQColor(shade).rgb();
        for (int row = 0; row < source.height(); ++row) {
            // The cast needs 32 bits per pixel. A partly transparent pixel counts as well and
            // comes out fully opaque.
            const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(row));
            auto* o = reinterpret_cast<QRgb*>(out.scanLine(row));
            for (int col = 0; col < source.width(); ++col)
                if (qAlpha(in[col]) != 0 && (in[col] & 0xFFFFFFu) != 0xFFFFFFu)
                    o[col] = colour;
        }
        return out;
    };
    // The order matters: picture pixel (3, 4) lands in highlight at (x + 4, y + 5), then the
    // shadow copy covers the overlap and leaves a light rim.
    p->drawImage(QPoint(x + 1, y + 1), silhouette(GetSysColor(COLOR_3DHILIGHT)));
    p->drawImage(QPoint(x, y), silhouette(GetSysColor(COLOR_BTNSHADOW)));
}

QImage clsImageList::Item(int index) const
{
    return contains(index) ? image(index) : QImage();
}

} // namespace menukit

/*
 * Makes one colour of a picture see-through by rewriting its ARGB32 pixels, and keeps pictures in
 * that form as they are added.
 */
#include "platform/gui/imagelist.h"

namespace platform {

QImage withTransparentColor(const QImage& picture, const QColor& maskColor)
{
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    // Alpha is masked off here and in the loop, so a pixel matches by red, green and blue alone.
    const QRgb mask = maskColor.rgb() & 0xFFFFFFu;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & 0xFFFFFFu) == mask)
                line[x] = 0;
    }
    return out;
}

void ImageList::Add(const QImage& picture, const QColor& maskColor)
{
    m_images.push_back(withTransparentColor(picture, maskColor));
}

} // namespace platform

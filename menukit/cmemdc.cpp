/*
 * Holds an image and the context that draws on it, replaced together when a side grows or the
 * pixel ratio changes. Callers draw through hdc() and then read surface(). Replacing the surface
 * ends the life of any Dc pointer fetched before.
 */
#include "menukit/cmemdc.h"

#include <QtMath>

namespace menukit {

cMemDC::~cMemDC()
{
    DestroySurface();
}

Dc* cMemDC::hdc()
{
    return m_dc.get();
}

void cMemDC::setWidth(int width)
{
    if (width > m_width)
        CreateSurface(width, m_height);
}

void cMemDC::setHeight(int height)
{
    if (height > m_height)
        CreateSurface(m_width, height);
}

void cMemDC::CreateSurface(int width, int height)
{
    DestroySurface();
    // A bitmap of a zero side still selects (as a 1 x 1 one), so a width written before
    // the height is kept.
    QImage image(qCeil(qMax(width, 1) * m_ratio), qCeil(qMax(height, 1) * m_ratio), QImage::Format_RGB32);
    // Both sizes stay 0 when the image can't be made, because DestroySurface has already run.
    if (image.isNull())
        return;
    image.setDevicePixelRatio(m_ratio);
    image.fill(Qt::black);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    m_image = std::move(image);
    m_dc = std::make_unique<Dc>(&m_image);
    m_width = width;
    m_height = height;
}

void cMemDC::setDevicePixelRatio(qreal ratio)
{
    if (ratio <= 0 || qFuzzyCompare(ratio, m_ratio))
        return;
    m_ratio = ratio;
    if (m_dc)
        CreateSurface(m_width, m_height);
}

void cMemDC::DestroySurface()
{
    // The context goes first, as its painter may still be open on m_image.
    m_dc.reset();
    m_image = QImage();
    m_width = 0;
    m_height = 0;
}

const QImage& cMemDC::surface()
{
    if (m_dc)
        m_dc->end();
    return m_image;
}

} // namespace menukit

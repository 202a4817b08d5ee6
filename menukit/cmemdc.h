#pragma once
#include "menukit/gdi.h"

#include <QImage>
#include <memory>

namespace menukit {

// An off-screen drawing surface that only grows: writing a larger width or height makes a
// new surface (the old contents are not carried over), a smaller or equal one is ignored.
// The surface is an RGB32 image at 96 dpi with one device context over it; sizes are in
// logical pixels, and the image holds devicePixelRatio() device pixels for each of them.
class cMemDC {
public:
    cMemDC() = default;
    ~cMemDC();
    cMemDC(const cMemDC&) = delete;
    cMemDC& operator=(const cMemDC&) = delete;

    // The surface's device context; nullptr when there is no surface.
    Dc* hdc();
    int Width() const { return m_width; }
    void setWidth(int width);
    int Height() const { return m_height; }
    void setHeight(int height);
    void CreateSurface(int width, int height);
    // The screen's ratio of device pixels to logical ones, so that what is drawn on the
    // surface is as sharp as the screen shows it. A new ratio makes a new surface.
    void setDevicePixelRatio(qreal ratio);
    qreal devicePixelRatio() const { return m_ratio; }
    void DestroySurface();

    // The pixels drawn so far (the context's painter is closed first).
    const QImage& surface();

private:
    QImage m_image;
    std::unique_ptr<Dc> m_dc;
    int m_width = 0;
    int m_height = 0;
    qreal m_ratio = 1.0;
};

} // namespace menukit

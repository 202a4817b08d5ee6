#pragma once
#include <QColor>
#include <QImage>
#include <vector>

namespace platform {

// A list of small pictures, each stored as ARGB32 with the pixels of its mask colour
// transparent; indexes 0, 1, 2, ... in the order of adding.
class ImageList {
public:
    void Add(const QImage& picture, const QColor& maskColor);
    int count() const { return static_cast<int>(m_images.size()); }
    const QImage& image(int index) const { return m_images[static_cast<size_t>(index)]; }
    bool contains(int index) const { return index >= 0 && index < count(); }
private:
    std::vector<QImage> m_images;
};

// A copy of the picture in ARGB32 with every pixel of exactly the mask colour transparent.
QImage withTransparentColor(const QImage& picture, const QColor& maskColor);

} // namespace platform

#pragma once
#include "menukit/gdi.h"
#include "platform/gui/imagelist.h"

#include <vector>

namespace menukit {

// The 16 x 16 menu pictures of a main window: Add copies a picture with the pixels of its
// mask colour transparent, indexes 0, 1, 2, ... in the order of adding. The window owns
// the list and hands it to the kit (modPicMenu::SetImageList).
class clsImageList {
public:
    constexpr static unsigned ILD_NORMAL = 0;
    constexpr static unsigned ILD_TRANSPARENT = 1;

    // Appends the picture with every pixel of exactly the mask colour transparent.
    void Add(const QImage& picture, const QColor& maskColor);
    // Draws image `index` at (x, y); transparent pixels leave the surface as it is.
    void DrawItem(int index, Dc& dc, int x, int y, unsigned style = ILD_TRANSPARENT) const;
    // Draws image `index` greyed at (x, y): the silhouette of its opaque pixels that are
    // not pure white, in the highlight shade one pixel right and down, then in the shadow
    // shade on top. The style is not used.
    void DrawItemDisabled(int index, Dc& dc, int x, int y, unsigned style = ILD_TRANSPARENT) const;
    // A copy of image `index` (null when there is none).
    QImage Item(int index) const;

    int count() const { return static_cast<int>(m_images.size()); }
    bool contains(int index) const { return index >= 0 && index < count(); }
    const QImage& image(int index) const { return m_images[static_cast<size_t>(index)]; }

private:
    std::vector<QImage> m_images;
};

} // namespace menukit

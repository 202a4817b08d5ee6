#pragma once
#include <QImage>
#include <vector>

class QAction;

namespace menukit { class clsImageList; }

namespace appframe {

// A menu item (a submenu by its menu action) and the index of its picture.
struct MenuPicture {
    QAction* item;
    int index;
};

// The menu pictures of a main window: the window's image list and the table that binds
// each item's caption to its picture. The kit finds a picture by the caption an item has
// when it is painted, so the window binds again after every change of a bound caption, on
// activation, when a menu opens, after a skin choice and after the list toggle.
class MenuPictures {
public:
    // The list is the window's own and outlives this table.
    MenuPictures(menukit::clsImageList& images, std::vector<MenuPicture> bindings);

    // Appends a picture to the list, light grey (192, 192, 192) transparent.
    void add(const QImage& picture);

    // Hands the list to the kit, clears every binding, makes the kit prepare its popups
    // afresh, then binds each item's current caption to its picture, in table order.
    void rebind() const;

private:
    menukit::clsImageList& m_images;
    std::vector<MenuPicture> m_bindings;
};

} // namespace appframe

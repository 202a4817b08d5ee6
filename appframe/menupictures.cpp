/*
 * Holds a window's item-to-picture table and replays the whole of it into the menu kit on each
 * rebind, reading every caption afresh from its item, so a changed caption needs no edit here.
 */
#include "appframe/menupictures.h"

#include "menukit/menukit.h"

#include <QAction>

namespace appframe {

namespace pm = menukit::modPicMenu;

MenuPictures::MenuPictures(menukit::clsImageList& images, std::vector<MenuPicture> bindings)
    : m_images(images), m_bindings(std::move(bindings))
{
}

void MenuPictures::add(const QImage& picture) { m_images.Add(picture, QColor(192, 192, 192)); }

void MenuPictures::rebind() const
{
    pm::SetImageList(&m_images);
    pm::ClearMenuPictures();
    pm::ResetMenuCache();
    for (const MenuPicture& b : m_bindings)
        pm::SetMenuPicture(menukit::menuCaption(b.item), b.index);
}

} // namespace appframe

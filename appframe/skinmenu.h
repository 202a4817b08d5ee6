#pragma once
#include "appframe/settingsfiles.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QMainWindow;

namespace menukit {
struct KitState;
}

namespace appframe {

// Hands the window to the menu kit and sets the kit up: the screen's twips per pixel, the
// window, the Windows 95 test and, unless that finds Windows 95, the kit's set-up.
void startMenuKit(QMainWindow* window);

// The skin submenu of a main window. It owns the menu kit's state for the window: it hands
// the state to the kit when it starts the kit, and takes it back when it goes. Skin.skn
// holds "1" OfficeXP, "2" Standard, "3" Button or "4" Gradient, which the kit knows as
// skins 2, 0, 3 and 1. Four items (OfficeXP, Standard, Button, Gradient, in that order) that tick themselves alone, set the kit's skin, let the window bind its menu
// pictures again and rewrite Skin.skn. The items are connected on construction.
class SkinMenu : public QObject {
    Q_OBJECT
public:
    SkinMenu(QMenu* menu, std::array<QAction*, 4> items, SettingsFiles files, std::function<void()> rebind,
             QObject* parent = nullptr);
    ~SkinMenu() override;

    // At load: the skin of Skin.skn with its item ticked; a missing, empty or unreadable
    // file gives Standard, ticked; any other first line sets nothing and ticks nothing.
    void load();
    // Hooks the kit into the window, or, when Win.txt is present, disables the skin menu
    // and leaves the menus to the system.
    void hookUnlessSystemMenus();
    // The menu part of a main window's load, once its menu pictures are in its list: the
    // kit handed this menu's state and started for the window, the skin loaded, a yield to the message loop, the kit
    // hooked (or the system menus kept) and the pictures bound.
    void start(QMainWindow* window);
    // An item was chosen: 0 OfficeXP, 1 Standard, 2 Button, 3 Gradient. A Skin.skn that
    // cannot be written keeps its old content; the skin holds for this run.
    void choose(int item);

private:
    QMenu* m_menu;
    std::array<QAction*, 4> m_items;
    SettingsFiles m_files;
    std::function<void()> m_rebind;
    std::unique_ptr<menukit::KitState> m_kit;
};

} // namespace appframe

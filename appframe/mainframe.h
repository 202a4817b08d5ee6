#pragma once
#include "appframe/menupictures.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;

namespace platform { class VbTimer; }

namespace appframe {

class ExitPath;
class LanguageMenu;
class SkinMenu;

// The menus of a main window that its frame serves: the items with pictures, the skin
// submenu with its four items (OfficeXP, Standard, Button, Gradient) and the four items
// of the language submenu (deutsch, français, dutch, english).
struct FrameMenus {
    std::vector<MenuPicture> pictures;
    QMenu* skinMenu = nullptr;
    std::array<QAction*, 4> skinItems{};
    std::array<QAction*, 4> languageItems{};
};

// What the window does at the frame's events: applies the captions of a chosen language
// code, runs its activation handler (each time it becomes the active window while
// visible), and empties what must go before the program ends.
struct FrameHandlers {
    std::function<void(const QString&)> applyLanguage;
    std::function<void()> activate;
    std::function<void()> beforeEnd;
};

// Enables or disables a main window's menus together (its top menus while a record is
// edited or a search runs). The menus themselves change, not only their actions on the menu
// bar: a menu puts its action back in step with its own enabled state whenever that state
// changes, and disabling and enabling the window (a secondary window open meanwhile) changes
// it, so an action disabled on its own would come back enabled.
void setMenusEnabled(std::initializer_list<QMenu*> menus, bool on);

// The frame of a main window with the menu kit, the same for every database program's
// window, built on the database library or not: the menu pictures, the skin and language
// submenus and the exit path with its timer, made together; the window's activation
// reaches its handler.
class MainFrame : public QObject {
    Q_OBJECT
public:
    // The image list is the window's own and outlives the frame; the frame belongs to the
    // window.
    MainFrame(QMainWindow* window, menukit::clsImageList& images, FrameMenus menus, platform::VbTimer* exitTimer,
              FrameHandlers handlers);
    ~MainFrame() override;

    // The frame's part of the window's load: the pictures of the bitmap resources first to
    // last into the image list, then the menu kit started with the skin of Skin.skn.
    void load(const std::function<QImage(int)>& resource, int first, int last);

    // Binds the menu pictures again (after a change of a bound caption, on activation,
    // when a menu opens, after a skin choice or the list toggle).
    void resetMenu() const;

    // Asked by the activation handler: true when the window becomes active again with a
    // control that can take the keyboard back (it had it before a dialog, a message box or
    // another window of the program took the activation), which then keeps it; false on the
    // window's first activation and whenever no control can take it, where the handler puts
    // the keyboard where it belongs.
    bool givesFocusBack() const { return m_givesFocusBack; }

    LanguageMenu& languages() const { return *m_languages; }
    ExitPath& exitPath() const { return *m_exitPath; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QMainWindow* m_window;
    MenuPictures m_pictures;
    SkinMenu* m_skins;
    LanguageMenu* m_languages;
    ExitPath* m_exitPath;
    std::function<void()> m_activate;
    bool m_activatedBefore = false;
    bool m_givesFocusBack = false;
};

} // namespace appframe

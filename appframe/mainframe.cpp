/*
 * Wires a main window's menus, skin, language and exit handling together and watches the window's
 * activation. The constructor builds the parts, load fills the image list before starting the skin
 * menu, and the event filter calls the activation handler, which can ask givesFocusBack during
 * that call.
 */
#include "appframe/mainframe.h"

#include "appframe/exitpath.h"
#include "appframe/languagemenu.h"
#include "appframe/settingsfiles.h"
#include "appframe/skinmenu.h"
#include "platform/core/app.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QWidget>

namespace appframe {

void setMenusEnabled(std::initializer_list<QMenu*> menus, bool on)
{
    for (QMenu* menu : menus)
        menu->setEnabled(on);
}

MainFrame::MainFrame(QMainWindow* window, menukit::clsImageList& images, FrameMenus menus, platform::VbTimer* exitTimer,
                     FrameHandlers handlers)
    : QObject(window), m_window(window), m_pictures(images, std::move(menus.pictures)),
      m_activate(std::move(handlers.activate))
{
    const SettingsFiles files(platform::AppInfo::path());
    // A skin choice comes back through resetMenu, which binds the pictures again.
    m_skins = new SkinMenu(menus.skinMenu, menus.skinItems, files, [this] { resetMenu(); }, this);
    m_languages = new LanguageMenu(menus.languageItems, files, std::move(handlers.applyLanguage), this);
    m_exitPath = new ExitPath(window, exitTimer, std::move(handlers.beforeEnd));
    window->installEventFilter(this);
}

MainFrame::~MainFrame() = default;

void MainFrame::load(const std::function<QImage(int)>& resource, int first, int last)
{
    for (int n = first; n <= last; ++n)
        m_pictures.add(resource(n));
    m_skins->start(m_window);
}

void MainFrame::resetMenu() const { m_pictures.rebind(); }

bool MainFrame::eventFilter(QObject* watched, QEvent* e)
{
    // Qt sends ActivationChange on losing activation too, hence the isActiveWindow check.
    if (watched == m_window && e->type() == QEvent::ActivationChange && m_window->isActiveWindow()
        && m_window->isVisible() && m_activate) {
        // The control that has the window's focus now gets the keyboard once the activation
        // is through.
        const QWidget* focused = m_window->focusWidget();
        // Reads m_activatedBefore before it is set below, so the first activation yields false.
        // focusWidget remembers the window's focused control even while another window is active.
        m_givesFocusBack = m_activatedBefore && focused && focused->isVisibleTo(m_window) && focused->isEnabled()
                           && focused->focusPolicy() != Qt::NoFocus;
        m_activatedBefore = true;
        m_activate();
        // The answer holds only while the handler runs; outside that call givesFocusBack is false.
        m_givesFocusBack = false;
    }
    return QObject::eventFilter(watched, e);
}

} // namespace appframe

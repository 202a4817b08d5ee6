/*
 * Ties a four-item skin submenu to the menu kit and to the stored skin code. start() must hand
 * over the kit state before anything sets a skin, and it binds the pictures last; from then on
 * each triggered item goes through choose(). An item's position is also its row in kSkins, so the
 * order of the items and of the table must agree.
 */
#include "appframe/skinmenu.h"

#include "appframe/failuretexts.h"
#include "appframe/qtlanguage.h"
#include "menukit/menukit.h"
#include "platform/gui/events.h"
#include "platform/gui/twips.h"

#include <QAction>
#include <QMenu>

namespace appframe {

namespace pm = menukit::modPicMenu;

namespace {
// Item order of the skin submenu, with the code written for it and the kit's number.
struct SkinChoice {
    const char* code;
    int menuSkin;
};
constexpr SkinChoice kSkins[] = {
    {"1", pm::kSkinOfficeXP}, {"2", pm::kSkinStandard}, {"3", pm::kSkinButton}, {"4", pm::kSkinGradient}};
// The row of kSkins with code "2"; it must follow that row if the table is reordered.
constexpr int kStandardItem = 1;
} // namespace

// Writes into whichever kit state is current, so SkinMenu::start() calls useKitState() first.
void startMenuKit(QMainWindow* window)
{
    menukit::KitState& kit = menukit::kitState();
    kit.TwipsPerPixelX = platform::kTwipsPerPixel;
    kit.TwipsPerPixelY = platform::kTwipsPerPixel;
    kit.MenuWindow = window;
    menukit::modMain::DetectWin95();
    if (!kit.IsWin95)
        pm::InitMenuKit();
}

SkinMenu::SkinMenu(QMenu* menu, std::array<QAction*, 4> items, SettingsFiles files, std::function<void()> rebind,
                   QObject* parent)
    : QObject(parent), m_menu(menu), m_items(items), m_files(std::move(files)), m_rebind(std::move(rebind)),
      m_kit(std::make_unique<menukit::KitState>())
{
    for (int i = 0; i < 4; ++i) {
        m_items[static_cast<size_t>(i)]->setCheckable(true);
        connect(m_items[static_cast<size_t>(i)], &QAction::triggered, this, [this, i] { choose(i); });
    }
}

// Another SkinMenu may have handed over its own state since, and that one must stay. The kit lets
// go here because m_kit is freed right after this body.
SkinMenu::~SkinMenu()
{
    // The kit's state goes with the frame: the kit serves no window of it any more.
    if (&menukit::kitState() == m_kit.get())
        menukit::useKitState(nullptr);
}

void SkinMenu::start(QMainWindow* window)
{
    menukit::useKitState(m_kit.get());
    startMenuKit(window);
    load();
    platform::doEvents();
    hookUnlessSystemMenus();
    if (m_rebind)
        m_rebind();
}

void SkinMenu::load()
{
    const std::optional<QString> line = m_files.skinCode();
    if (!line) {
        pm::SetSkin(pm::kSkinStandard);
        m_items[kStandardItem]->setChecked(true);
        return;
    }
    // A first line "3" matches at i = 2, which sets the Button skin and ticks the third item.
    for (size_t i = 0; i < 4; ++i) {
        if (*line == QLatin1String(kSkins[i].code)) {
            pm::SetSkin(kSkins[i].menuSkin);
            m_items[i]->setChecked(true);
            return;
        }
    }
}

void SkinMenu::hookUnlessSystemMenus()
{
    if (m_files.systemMenusOnly())
        m_menu->setEnabled(false);   // the menu, so that its action stays disabled with it
    else
        menukit::modMain::HookMenus();
}

void SkinMenu::choose(int item)
{
    if (item < 0 || item >= 4)
        return;
    const size_t chosen = static_cast<size_t>(item);
    // A checkable action toggles itself when triggered, so choosing the ticked item again would
    // untick it; setting all four restores the single tick. setChecked() does not emit triggered,
    // so choose() is not entered again.
    for (size_t i = 0; i < 4; ++i)
        m_items[i]->setChecked(i == chosen);
    pm::SetSkin(kSkins[chosen].menuSkin);
    if (m_rebind)
        m_rebind();
    if (!m_files.writeSkinCode(QString::fromLatin1(kSkins[chosen].code)))
        reportSettingsFailure(programLanguageCode(), m_files.skinFile());
}

} // namespace appframe

// The main window's frame: menu pictures and skins, menu enabling, the list toggle, help
// and the exit path, on the shared main-window frame.
#include "dbcore/form1.h"

#include "appframe/exitpath.h"
#include "appframe/languagemenu.h"
#include "appframe/mainframe.h"
#include "appframe/skinmenu.h"
#include "dbprofile/artwork.h"
#include "platform/core/app.h"
#include "platform/core/files.h"
#include "platform/gui/events.h"
#include "platform/gui/fittedtext.h"
#include "platform/gui/shell.h"

#include <QCloseEvent>
#include <QScreen>

namespace dbcore {

using namespace dbprofile;

using namespace platform;

void Form1::wireFrame()
{
    MenuImages = std::make_unique<menukit::clsImageList>();
    const Menus& m = m_menus;
    appframe::FrameMenus menus{{},
                               m.M3Skin,
                               {m.skins[0], m.skins[1], m.skins[2], m.skins[3]},
                               {m.languages[0], m.languages[1], m.languages[2], m.languages[3]}};
    // The profile's bindings, each item by its designed name (a submenu by its menu action).
    for (const MenuPictureBinding& b : m_profile.menuPictures) {
        QObject* o = control(b.control);
        if (auto* menu = qobject_cast<QMenu*>(o))
            menus.pictures.push_back({menu->menuAction(), b.image});
        else if (auto* action = qobject_cast<QAction*>(o))
            menus.pictures.push_back({action, b.image});
        else
            refuseWindow(m_profile,
                         QStringLiteral("its menu pictures name %1, which is not a menu or item of the window").arg(b.control));
    }
    appframe::FrameHandlers handlers{[this](const QString& code) {
                                         m_c.lblLang->setCaption(code);
                                         if (const std::optional<Language> language = languageOfCode(code))
                                             SetLanguage(*language);
                                     },
                                     [this] { Form_Activate(); }, [this] { m_c.ListView1->records()->clear(); }};
    m_frame = new appframe::MainFrame(this, *MenuImages, std::move(menus), m_c.Timer1, std::move(handlers));

    connect(m.Menu1, &menukit::VbMenu::Click, this, &Form1::Menu1_Click);
    connect(m.Menu2, &menukit::VbMenu::Click, this, &Form1::Menu2_Click);
    connect(m.M3ListView, &QAction::triggered, this, &Form1::M3ListView_Click);
    connect(m.M4Help, &QAction::triggered, this, &Form1::M4Help_Click);
    if (m.M4Note)
        connect(m.M4Note, &QAction::triggered, this, &Form1::M4Note_Click);
    connect(m.M1Exit, &QAction::triggered, this, &Form1::M1Exit_Click);
}

void Form1::loadFrame()
{
    m_frame->load([this](int n) { return m_profile.menuResource(n); }, 101, 117);
}

void Form1::ResetMenu() { m_frame->resetMenu(); }

void Form1::Form_Activate()
{
    // Back from a dialog or another window of the program, the control that had the
    // keyboard keeps it.
    if (!m_frame->givesFocusBack())
        m_browser->focusSearchBox();
    ResetMenu();
}

void Form1::Menu1_Click()
{
    const PanelControls& c = m_panel->controls();
    const bool shown = !c.Frame1->caption().isEmpty();
    QAction* printRecord = m_menus.M1PrintTyp;
    printRecord->setEnabled(shown);
    // The item names the shown type; no menu is wider than its screen, so a type of
    // megabytes goes into it (and into the print's question) only as far as a screen shows.
    const QString type = textCoveringWidth(c.Frame1->caption(), QFontMetricsF(printRecord->font()),
                                           screen()->geometry().width());
    printRecord->setText(shown ? literalCaption(type) : QStringLiteral(" "));
    m_menus.M1Datasheet->setEnabled(shown);
    m_menus.M1PrintList->setEnabled(m_c.criteria.List1->ListCount() > 0);
    ResetMenu();
}

void Form1::Menu2_Click()
{
    const bool shown = !m_panel->controls().Frame1->caption().isEmpty();
    m_menus.M2Edit->setEnabled(shown);
    m_menus.M2Del->setEnabled(shown);
}

void Form1::M3ListView_Click()
{
    hide();
    if (!fullView()) {
        m_c.ListView1->setVisible(true);
        doEvents();
        setHeightTwips(8775);
    } else {
        setHeightTwips(6525);
        m_c.ListView1->setVisible(false);
    }
    show();
    ResetMenu();
}

namespace {
// Opens the document prefix + language code + ".pdf" of the program folder; nothing for a
// code other than the four.
void openLanguageDocument(const QString& prefix, const QString& code)
{
    if (appframe::languageIndex(code) >= 0)
        shell().openDocument(resolvePath(AppInfo::path(), prefix + code + QStringLiteral(".pdf")));
}
} // namespace

void Form1::M4Help_Click() { openLanguageDocument(m_profile.helpPrefix, langCode()); }

void Form1::M4Note_Click()
{
    if (!m_profile.notePrefix.isEmpty())
        openLanguageDocument(m_profile.notePrefix, langCode());
}

void Form1::M1Exit_Click() { m_frame->exitPath().exit(); }

void Form1::closeEvent(QCloseEvent* e) { m_frame->exitPath().closeRequested(e); }

void Form1::Timer1_Timer() { m_frame->exitPath().tick(); }

} // namespace dbcore

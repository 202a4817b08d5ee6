// The main window's frame: menu pictures and skins, menu enabling, the list toggle, help
// and the exit path, on the shared frame pieces.
#include "dbcore/form1.h"

#include "appframe/exitpath.h"
#include "appframe/languagemenu.h"
#include "appframe/menupictures.h"
#include "appframe/settingsfiles.h"
#include "appframe/skinmenu.h"
#include "dbprofile/artwork.h"
#include "platform/core/app.h"
#include "platform/core/files.h"
#include "platform/gui/events.h"
#include "platform/gui/shell.h"

#include <QCloseEvent>

namespace dbcore {

using namespace dbprofile;

using namespace platform;

void Form1::wireFrame()
{
    const appframe::SettingsFiles files(AppInfo::path());
    MenuImages = std::make_unique<menukit::clsImageList>();
    // The profile's bindings, each item by its designed name (a submenu by its menu action).
    std::vector<appframe::MenuPicture> bindings;
    for (const MenuPictureBinding& b : m_profile.menuPictures) {
        QObject* o = control(b.control);
        if (auto* menu = qobject_cast<QMenu*>(o))
            bindings.push_back({menu->menuAction(), b.image});
        else if (auto* action = qobject_cast<QAction*>(o))
            bindings.push_back({action, b.image});
    }
    m_menuPictures = std::make_unique<appframe::MenuPictures>(*MenuImages, std::move(bindings));
    m_skinMenu = new appframe::SkinMenu(M3Skin, {M3SkinXP, M3SkinStandard, M3SkinButton, M3SkinGradient}, files,
                                        [this] { ResetMenu(); }, this);
    m_languageMenu = new appframe::LanguageMenu({M3LangDE, M3LangFR, M3LangNL, M3LangUK}, files,
                                                [this](const QString& code) {
                                                    lblLang->setCaption(code);
                                                    if (const std::optional<Language> language = languageOfCode(code))
                                                        SetLanguage(*language);
                                                },
                                                this);
    m_exitPath = new appframe::ExitPath(this, Timer1, [this] { ListView1->records()->clear(); });

    connect(Menu1, &menukit::VbMenu::Click, this, &Form1::Menu1_Click);
    connect(Menu2, &menukit::VbMenu::Click, this, &Form1::Menu2_Click);
    connect(M3ListView, &QAction::triggered, this, &Form1::M3ListView_Click);
    connect(M4Help, &QAction::triggered, this, &Form1::M4Help_Click);
    if (M4Note)
        connect(M4Note, &QAction::triggered, this, &Form1::M4Note_Click);
    connect(M1Exit, &QAction::triggered, this, &Form1::M1Exit_Click);
}

void Form1::loadFrame()
{
    for (int n = 101; n <= 117; ++n)
        m_menuPictures->add(m_profile.menuResource(n));
    m_skinMenu->start(this);
}

void Form1::ResetMenu() { m_menuPictures->rebind(); }

void Form1::Form_Activate()
{
    txtSuch->setFocus();
    ResetMenu();
}

void Form1::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        Form_Activate();
}

void Form1::Menu1_Click()
{
    const bool shown = !Frame1->caption().isEmpty();
    M1PrintTyp->setEnabled(shown);
    M1PrintTyp->setText(shown ? Frame1->caption() : QStringLiteral(" "));
    M1Datasheet->setEnabled(shown);
    M1PrintList->setEnabled(List1->ListCount() > 0);
    ResetMenu();
}

void Form1::Menu2_Click()
{
    const bool shown = !Frame1->caption().isEmpty();
    M2Edit->setEnabled(shown);
    M2Del->setEnabled(shown);
}

void Form1::M3ListView_Click()
{
    hide();
    if (!fullView()) {
        ListView1->setVisible(true);
        doEvents();
        setHeightTwips(8775);
    } else {
        setHeightTwips(6525);
        ListView1->setVisible(false);
    }
    show();
    ResetMenu();
}

void Form1::M3SkinXP_Click() { m_skinMenu->choose(0); }
void Form1::M3SkinStandard_Click() { m_skinMenu->choose(1); }
void Form1::M3SkinButton_Click() { m_skinMenu->choose(2); }
void Form1::M3SkinGradient_Click() { m_skinMenu->choose(3); }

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

void Form1::M1Exit_Click() { m_exitPath->exit(); }

void Form1::closeEvent(QCloseEvent* e) { m_exitPath->closeRequested(e); }

void Form1::Timer1_Timer() { m_exitPath->tick(); }

} // namespace dbcore

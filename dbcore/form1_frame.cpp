// The main window's frame: menu pictures and skins, menu enabling, the list toggle, help
// and the exit path.
#include "dbcore/form1.h"

#include "menukit/menukit.h"
#include "platform/core/app.h"
#include "platform/core/files.h"
#include "platform/core/textfile.h"
#include "platform/gui/events.h"
#include "platform/gui/forms.h"
#include "platform/gui/shell.h"

#include <QApplication>
#include <QCloseEvent>

namespace dbcore {

using namespace platform;
namespace pm = menukit::modPicMenu;

namespace {
const QString kSkinFile = QStringLiteral("\\Skin.skn");
}

void Form1::wireFrame()
{
    connect(Menü1, &menukit::VbMenu::Click, this, &Form1::Menü1_Click);
    connect(Menü2, &menukit::VbMenu::Click, this, &Form1::Menü2_Click);
    connect(M3ListView, &QAction::triggered, this, &Form1::M3ListView_Click);
    connect(M3SkinXP, &QAction::triggered, this, &Form1::M3SkinXP_Click);
    connect(M3SkinStandard, &QAction::triggered, this, &Form1::M3SkinStandard_Click);
    connect(M3SkinButton, &QAction::triggered, this, &Form1::M3SkinButton_Click);
    connect(M3SkinGradient, &QAction::triggered, this, &Form1::M3SkinGradient_Click);
    connect(M4Help, &QAction::triggered, this, &Form1::M4Help_Click);
    connect(M1Exit, &QAction::triggered, this, &Form1::M1Exit_Click);
    connect(Timer1, &VbTimer::Timer, this, &Form1::Timer1_Timer);
}

void Form1::loadSkin()
{
    const std::optional<QString> line = readFirstLine(resolvePath(AppInfo::path(), kSkinFile));
    if (!line) {
        pm::SetSkin(pm::kSkinStandard);
        M3SkinStandard->setChecked(true);
        return;
    }
    const struct {
        const char* code;
        int skin;
        QAction* item;
    } skins[] = {{"1", pm::kSkinOfficeXP, M3SkinXP}, {"2", pm::kSkinStandard, M3SkinStandard},
                 {"3", pm::kSkinButton, M3SkinButton}, {"4", pm::kSkinGradient, M3SkinGradient}};
    for (const auto& s : skins) {
        if (*line == QLatin1String(s.code)) {
            pm::SetSkin(s.skin);
            s.item->setChecked(true);
            return;
        }
    }
}

void Form1::ResetMenu()
{
    if (!MenuImages)
        MenuImages = std::make_unique<menukit::clsImageList>();
    pm::SetImageList(MenuImages.get());
    pm::ClearMenuPictures();
    pm::ResetMenuCache();
    const std::pair<QAction*, int> bindings[] = {
        {M1New, 12}, {M1Datasheet, 16}, {M1Print->menuAction(), 7}, {M1PrintTyp, 9}, {M1PrintList, 8},
        {M1Exit, 3}, {M2Edit, 1}, {M2Del, 11}, {M3ListView, 2}, {M3Skin->menuAction(), 15},
        {M3Lang->menuAction(), 14}, {M4Help, 10}, {M4About, 0}};
    for (const auto& [action, index] : bindings)
        pm::SetMenuPicture(menukit::menuCaption(action), index);
}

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

void Form1::Menü1_Click()
{
    const bool shown = !Frame1->caption().isEmpty();
    M1PrintTyp->setEnabled(shown);
    M1PrintTyp->setText(shown ? Frame1->caption() : QStringLiteral(" "));
    M1Datasheet->setEnabled(shown);
    M1PrintList->setEnabled(List1->ListCount() > 0);
    ResetMenu();
}

void Form1::Menü2_Click()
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

void Form1::setSkin(int menuSkin, QAction* item, const char* skinCode)
{
    for (QAction* a : {M3SkinXP, M3SkinStandard, M3SkinButton, M3SkinGradient})
        a->setChecked(a == item);
    pm::SetSkin(menuSkin);
    ResetMenu();
    writeLines(resolvePath(AppInfo::path(), kSkinFile), {QString::fromLatin1(skinCode)});
}

void Form1::M3SkinXP_Click() { setSkin(pm::kSkinOfficeXP, M3SkinXP, "1"); }
void Form1::M3SkinStandard_Click() { setSkin(pm::kSkinStandard, M3SkinStandard, "2"); }
void Form1::M3SkinButton_Click() { setSkin(pm::kSkinButton, M3SkinButton, "3"); }
void Form1::M3SkinGradient_Click() { setSkin(pm::kSkinGradient, M3SkinGradient, "4"); }

void Form1::M4Help_Click()
{
    const QString code = langCode();
    for (const char* known : {"DE", "FR", "NL", "UK"}) {
        if (code == QLatin1String(known)) {
            shell().openDocument(resolvePath(AppInfo::path(), m_profile.helpPrefix + code + QStringLiteral(".pdf")));
            return;
        }
    }
}

void Form1::M1Exit_Click()
{
    hide();
    doEvents();
    menukit::modMain::UnhookMenus();
    doEvents();
    Timer1->setEnabled(true);
}

void Form1::closeEvent(QCloseEvent* e)
{
    // Every close request goes the exit path; the program ends at the timer's tick.
    e->ignore();
    if (isEnding())
        return;
    if (!isEnabled()) {
        // A secondary window has the main window disabled. The user's close box takes no
        // input then; a request of the system still ends the program, and the secondary
        // windows go out of sight with the main window, without their handlers.
        if (e->spontaneous())
            return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != this && qobject_cast<VbToolForm*>(w))
                w->hide();
    }
    menukit::modMain::UnhookMenus();
    doEvents();
    M1Exit_Click();
}

void Form1::Timer1_Timer()
{
    Timer1->setEnabled(false);
    ListView1->records()->clear();
    doEvents();
    endProgram();
}

} // namespace dbcore

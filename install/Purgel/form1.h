#pragma once
#include "install/core/removal.h"
#include "install/core/texts.h"
#include "platform/gui/controls.h"
#include "platform/gui/filelistbox.h"
#include "platform/gui/namedcontrols.h"

#include <QWidget>

#include <optional>

namespace purgel {

// The uninstaller's window: tells in the installed language what it is about to do, asks,
// removes what the installation record and its manifest name, and tells whether the
// installation folder is gone. The window has no Close item.
class Form1 : public QWidget, public platform::NamedControls<Form1> {
    Q_OBJECT
public:
    Form1();

    // The start: false when there is no installation that may be removed (after the
    // German message); the program then ends without its window.
    bool Form_Load();
    // The window comes to the front: the texts in the installed language, the focus on
    // Cancel, the shortcut folders.
    void Form_Activate();
    void showCentred();

    // The language of the texts: the installed one, German for any other code.
    install::Language language() const;

    // The uninstaller's own file (the running program's by default): removed last, and its
    // folder's installation (its own manifest) removed when the record names none.
    void setProgramFile(const QString& path) { programFile = path; }

    // control<T>(name): the control by its designed name and type.
    using platform::NamedControls<Form1>::control;

protected:
    bool event(QEvent* e) override;

private slots:
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    static bool FileExist(const QString& path);

    QString programFile;

    platform::VbPicture* Image1 = nullptr;
    platform::VbLabel* lbl1 = nullptr;
    platform::VbLabel* lbl2 = nullptr;
    platform::VbCommandButton* cmdOK = nullptr;
    platform::VbCommandButton* cmdCancel = nullptr;
    platform::VbLabel* lblPfad = nullptr;
    platform::VbLabel* lblLang = nullptr;
    platform::VbLabel* lblDesktop = nullptr;
    platform::VbLabel* lblStartmenu = nullptr;
    platform::VbFileListBox* File1 = nullptr;

    std::optional<install::Installation> m_installation;
    std::optional<install::RemovalResult> m_removal;
    // Whether the next activation runs Form_Activate: the first one does, and one that
    // returns from another window of this program; a return from a message box or from
    // another program does not, so the focus stays where the user left it.
    bool m_activateOnReturn = true;
};

} // namespace purgel

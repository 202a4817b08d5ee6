#pragma once
#include "platform/gui/controls.h"
#include "platform/gui/forms.h"

#include <QPointer>

namespace ic {

// What the about box needs of the main window that opens it.
class AboutBoxOwner {
public:
    // The main window: the box opens over it.
    virtual QWidget& aboutOwnerWindow() = 0;
    virtual QString langCode() const = 0;
    // The caption of the menu item that opens the box (with its "&").
    virtual QString aboutItemCaption() const = 0;
    virtual int recordCount() const = 0;
    // The box goes: the windows it disabled are enabled again.
    virtual void aboutBoxClosing() = 0;

protected:
    ~AboutBoxOwner() = default;
};

// The about box: title, version, notice and the number of records, on a picture. While it
// is open the main, search and gate windows are disabled; closing it (OK, Enter or the
// close box) enables those of them that still exist.
class FormAbout : public platform::VbToolForm {
    Q_OBJECT
public:
    // The about box of the owner; Form_Load loads it.
    explicit FormAbout(AboutBoxOwner& owner);

    void Form_Load();
    void cmdOK_Click();

    platform::VbPicture* Picture = nullptr;
    platform::VbLabel* Label1 = nullptr;
    platform::VbLabel* Label2 = nullptr;
    platform::VbLabel* Label3 = nullptr;
    platform::VbLabel* Label4 = nullptr;
    platform::VbCommandButton* cmdOK = nullptr;

protected:
    void Form_Unload() override;

private:
    // The owner while its window exists; nullptr once it has gone.
    AboutBoxOwner* owner() const { return m_ownerWindow ? &m_owner : nullptr; }
    AboutBoxOwner& m_owner;
    QPointer<QWidget> m_ownerWindow;
};

} // namespace ic

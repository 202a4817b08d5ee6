#pragma once
#include "platform/gui/controls.h"
#include "platform/gui/forms.h"
#include "platform/gui/namedcontrols.h"

#include <QImage>
#include <QPointer>

namespace ic {

struct RecordSnapshot;

// What the print options need of the main window that opens them.
class PrintWindowOwner {
public:
    // The window the options are shown over (the main window): disabled while they are
    // open, enabled again when they go.
    virtual QWidget* dialogParent() = 0;
    virtual QString langCode() const = 0;
    // The shown record (its type empty when none is shown) with the detail area's headings.
    virtual RecordSnapshot snapshot() const = 0;
    // The package drawing as the main window shows it.
    virtual QImage shownPicture() const = 0;

protected:
    ~PrintWindowOwner() = default;
};

class FormPrint;
// control(name) and control<T>(name): the window's controls by their designed names.
using FormPrintControls = platform::NamedControls<FormPrint, "FormPrint">;

// The print options: which parts of the shown record go onto the page (the package
// drawing, the description, the pin assignment, the quantity). While it is open the main
// window is disabled. Print asks for the printer and prints one page; Cancel in the
// printer dialog only hides the window, so the next print command shows it again with
// its ticks.
class FormPrint : public platform::VbToolForm, public FormPrintControls {
    Q_OBJECT
public:
    // The print options of the owner's shown record; Form_Load loads them.
    explicit FormPrint(PrintWindowOwner& owner);

    void Form_Load();

protected:
    void Form_Unload() override;

private slots:
    void cmdPrint_Click();
    void cmdCancel_Click();

private:
    platform::VbCheckBox* chkPic = nullptr;
    platform::VbCheckBox* chkNote = nullptr;
    platform::VbCheckBox* chkPin = nullptr;
    platform::VbCheckBox* chkMenge = nullptr;
    platform::VbCommandButton* cmdPrint = nullptr;
    platform::VbCommandButton* cmdCancel = nullptr;

    // The owner while its window exists; nullptr once it has gone.
    PrintWindowOwner* owner() const { return m_ownerWindow ? &m_owner : nullptr; }
    PrintWindowOwner& m_owner;
    QPointer<QWidget> m_ownerWindow;
};

} // namespace ic

#pragma once
#include "platform/gui/controls.h"
#include "platform/gui/forms.h"

#include <QPointer>

namespace ic {

class Form1;

// The print options: which parts of the shown record go onto the page (the package
// drawing, the description, the pin assignment, the quantity). While it is open the main
// window is disabled. Print asks for the printer and prints one page; Cancel in the
// printer dialog only hides the window, so the next print command shows it again with
// its ticks.
class FormPrint : public platform::VbToolForm {
    Q_OBJECT
public:
    // Opens the print options for the record the main window shows, or shows the open ones.
    static FormPrint* open(Form1* main);
    static FormPrint* instance();

    void Form_Load();
    void cmdPrint_Click();
    void cmdCancel_Click();

    platform::VbCheckBox* chkPic = nullptr;
    platform::VbCheckBox* chkNote = nullptr;
    platform::VbCheckBox* chkPin = nullptr;
    platform::VbCheckBox* chkMenge = nullptr;
    platform::VbCommandButton* cmdPrint = nullptr;
    platform::VbCommandButton* cmdCancel = nullptr;

protected:
    void forget() override;
    void Form_Unload() override;

private:
    FormPrint();
    QPointer<Form1> m_main;
};

} // namespace ic

#pragma once
#include "platform/gui/controls.h"
#include "platform/gui/forms.h"

#include <QPointer>

namespace ic {

class Form1;

// The about box: title, version, notice and the number of records, on a picture. While it
// is open the main, search and gate windows are disabled; closing it (OK, Enter or the
// close box) enables those of them that still exist.
class FormAbout : public platform::VbToolForm {
    Q_OBJECT
public:
    // Opens the box of the main window, or shows the open one again.
    static FormAbout* open(Form1* main);
    static FormAbout* instance();

    void Form_Load();
    void cmdOK_Click();

    platform::VbPicture* Picture = nullptr;
    platform::VbLabel* Label1 = nullptr;
    platform::VbLabel* Label2 = nullptr;
    platform::VbLabel* Label3 = nullptr;
    platform::VbLabel* Label4 = nullptr;
    platform::VbCommandButton* cmdOK = nullptr;

protected:
    void forget() override;
    void Form_Unload() override;

private:
    FormAbout();
    QPointer<Form1> m_main;
};

} // namespace ic

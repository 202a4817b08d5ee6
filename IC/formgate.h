#pragma once
#include "platform/gui/controls.h"
#include "platform/gui/forms.h"

namespace ic {

// The gate window: one logic-gate symbol, the window as wide as the picture and 300 twips
// taller, kept on top beside the main window. A second gate command reuses the open window
// at its place.
class FormGate : public platform::VbToolForm {
    Q_OBJECT
public:
    // Shows the picture of the file under the title, creating the window when none is open.
    static FormGate* showGate(const QString& title, const QString& picturePath);
    static FormGate* instance();
    static void closeIfOpen();
    static void setOpenEnabled(bool on);

    platform::VbPicture* Image1 = nullptr;

protected:
    void forget() override;

private:
    FormGate();
};

} // namespace ic

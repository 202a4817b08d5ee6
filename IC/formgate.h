#pragma once
#include "platform/gui/controls.h"
#include "platform/gui/forms.h"
#include "platform/gui/namedcontrols.h"

namespace ic {

// The gate window: one logic-gate symbol, the window as wide as the picture and 300 twips
// taller, kept on top beside the main window. The main window reuses an open one for a
// second gate command, at its place.
class FormGate : public platform::VbToolForm, public platform::NamedControls<FormGate> {
    Q_OBJECT
public:
    FormGate();

    // Shows the picture of the file under the title, the window sized to it.
    void showPicture(const QString& title, const QString& picturePath);

    // A control by its designed name ("FormGate" is the window itself); nullptr for a name
    // the window does not have.
    QObject* control(const QString& name);
    using platform::NamedControls<FormGate>::control;

private:
    platform::VbPicture* Image1 = nullptr;
};

} // namespace ic

#pragma once
#include "platform/gui/controls.h"
#include "platform/gui/forms.h"
#include "platform/gui/namedcontrols.h"

namespace ic {

class FormGate;
// control(name) and control<T>(name): the window's controls by their designed names.
using FormGateControls = platform::NamedControls<FormGate, "FormGate">;

// The gate window: one logic-gate symbol, the window as wide as the picture and 300 twips
// taller, kept on top beside the main window. The main window reuses an open one for a
// second gate command, at its place. Escape closes it as the close box does.
class FormGate : public platform::VbToolForm, public FormGateControls {
    Q_OBJECT
public:
    FormGate();

    // Shows the picture of the file under the title, the window sized to it. The picture,
    // the window's only content, speaks the name and has the keyboard, so that a screen
    // reader says what the window shows when it opens.
    void showPicture(const QString& title, const QString& picturePath, const QString& spokenName);

private:
    platform::VbPicture* Image1 = nullptr;
};

} // namespace ic

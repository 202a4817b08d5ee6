#pragma once
#include "platform/gui/controls.h"
#include "platform/gui/forms.h"

namespace ic {

// The gate window: one logic-gate symbol, the window as wide as the picture and 300 twips
// taller, kept on top beside the main window. The main window reuses an open one for a
// second gate command, at its place.
class FormGate : public platform::VbToolForm {
    Q_OBJECT
public:
    FormGate();

    // Shows the picture of the file under the title, the window sized to it.
    void showPicture(const QString& title, const QString& picturePath);

    platform::VbPicture* Image1 = nullptr;
};

} // namespace ic

#pragma once
#include "appframe/aboutbox.h"
#include "platform/gui/namedcontrols.h"

namespace ic {

class FormAbout;
// control(name) and control<T>(name): the box's controls by their designed names.
using FormAboutControls = platform::NamedControls<FormAbout, "FormAbout">;

// The about box: title, version, notice and the number of records, on a picture. While it
// is open the main, search and gate windows are disabled; closing it (OK, Enter, Escape or
// the close box) enables those of them that still exist.
class FormAbout : public appframe::AboutBox, public FormAboutControls {
    Q_OBJECT
public:
    // The about box of the owner; Form_Load loads it.
    explicit FormAbout(appframe::AboutBoxOwner& owner);

    void Form_Load();

private:
    platform::VbLabel* Label1 = nullptr;
    platform::VbLabel* Label2 = nullptr;
    platform::VbLabel* Label3 = nullptr;
    platform::VbLabel* Label4 = nullptr;
};

} // namespace ic

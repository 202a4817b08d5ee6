#pragma once
#include "appframe/aboutbox.h"
#include "dbprofile/profile.h"
#include "platform/gui/filelistbox.h"
#include "platform/gui/namedcontrols.h"

namespace dbcore {

class FormAbout;
// control(name) and control<T>(name): the box's controls by their designed names.
using FormAboutControls = platform::NamedControls<FormAbout, "FormAbout">;

// The about box: the program's title, version and copyright over a dark picture, with the
// number of records in the record list and, when the program has a picture field, of
// pictures in the picture folder, in the main window's language. Loaded anew at every
// opening, so texts and counts are current. The opener disables the main window; every way
// of closing the box enables it again. A top-level window of its own (no parent), so that
// disabling the main window leaves it usable.
class FormAbout : public appframe::AboutBox, public FormAboutControls {
    Q_OBJECT
public:
    // An about box on a main window's record list, language and profile; Form_Load loads it.
    // countsPictures: the window has a picture field.
    FormAbout(appframe::AboutBoxOwner& owner, const dbprofile::DbProfile& profile, bool countsPictures);

    // Fills title, texts and counts; a step that cannot be done is skipped.
    void Form_Load();

    // The window's size as designed, in twips (the area its controls lie in).
    static constexpr int kWidthTwips = 4320;
    static constexpr int kHeightTwips = 3180;

private:
    platform::VbLabel* Label1 = nullptr;
    platform::VbLabel* Label2 = nullptr;
    platform::VbLabel* Label3 = nullptr;
    platform::VbLabel* Label4 = nullptr;
    platform::VbLabel* Label5 = nullptr;
    platform::VbFileListBox* File1 = nullptr;

    const dbprofile::DbProfile& m_profile;
    const bool m_countsPictures;
};

} // namespace dbcore

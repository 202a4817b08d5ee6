#pragma once
#include "dbprofile/profile.h"
#include "platform/gui/controls.h"
#include "platform/gui/forms.h"
#include "platform/gui/filelistbox.h"

#include <QImage>
#include <QWidget>

namespace dblang {

// The about box: the program's title, version and copyright over a dark picture, with the
// number of records in the record list and of pictures in the picture folder, in the
// main window's language. Loaded anew at every opening, so texts and counts are current.
// The opener disables the main window; every way of closing the box enables it again.
// A top-level window of its own (no parent), so that disabling the main window leaves
// it usable.
class FormAbout : public platform::VbToolForm {
    Q_OBJECT
public:
    // Loads the about box of a program's profile and shows it without waiting; a box that
    // is open already is only shown again.
    static FormAbout* open(const dbcore::DbProfile& profile);
    // The loaded about box, or nullptr.
    static FormAbout* existing();

    ~FormAbout() override;

    // Fills title, texts and counts; a step that cannot be done is skipped.
    void Form_Load();
    void cmdOK_Click();
    void Form_Unload() override;

    platform::VbPicture* Picture1 = nullptr;
    platform::VbLabel* Label1 = nullptr;
    platform::VbLabel* Label2 = nullptr;
    platform::VbLabel* Label3 = nullptr;
    platform::VbLabel* Label4 = nullptr;
    platform::VbLabel* Label5 = nullptr;
    platform::VbCommandButton* cmdOK = nullptr;
    platform::VbFileListBox* File1 = nullptr;

    // The window's size as designed, in twips (the area its controls lie in).
    static constexpr int kWidthTwips = 4320;
    static constexpr int kHeightTwips = 3180;

protected:

private:
    explicit FormAbout(const dbcore::DbProfile& profile);
    void forget() override;
    const dbcore::DbProfile& m_profile;
};

} // namespace dblang

#pragma once
#include "dbprofile/profile.h"
#include "platform/gui/controls.h"
#include "platform/gui/forms.h"
#include "platform/gui/filelistbox.h"

#include <QImage>
#include <QWidget>

namespace dbcore {

// What the about box needs of the main window that opens it.
class AboutBoxOwner {
public:
    // The main window: the box enables and activates it again when it goes.
    virtual QWidget& aboutOwnerWindow() = 0;
    virtual QString langCode() const = 0;
    // The caption of the menu item that opens the box (with its "&").
    virtual QString aboutItemCaption() const = 0;
    virtual int recordCount() const = 0;
    // The window has a picture field: the box counts the pictures too.
    virtual bool hasPictures() const = 0;

protected:
    ~AboutBoxOwner() = default;
};

// The about box: the program's title, version and copyright over a dark picture, with the
// number of records in the record list and of pictures in the picture folder, in the
// main window's language. Loaded anew at every opening, so texts and counts are current.
// The opener disables the main window; every way of closing the box enables it again.
// A top-level window of its own (no parent), so that disabling the main window leaves
// it usable.
class FormAbout : public platform::VbToolForm {
    Q_OBJECT
public:
    // An about box on a main window's record list, language and profile; Form_Load loads it.
    FormAbout(AboutBoxOwner& owner, const dbprofile::DbProfile& profile);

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

private:
    AboutBoxOwner& m_owner;
    const dbprofile::DbProfile& m_profile;
};

} // namespace dbcore

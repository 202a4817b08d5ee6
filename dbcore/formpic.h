#pragma once
#include "dbprofile/profile.h"
#include "platform/gui/controls.h"
#include "platform/gui/forms.h"
#include "platform/gui/filelistbox.h"
#include "platform/gui/namedcontrols.h"

#include <QWidget>

namespace dbcore {

// What the picture chooser needs of the main window that opens it.
class PictureChooserOwner {
public:
    // The window the chooser is shown over (the main window): the chooser enables and
    // activates it again when it goes.
    virtual QWidget* dialogParent() = 0;
    virtual QString langCode() const = 0;
    // The record's picture label in the window, in pixels: the chooser opens beside it.
    virtual QRect pictureLabelRect() const = 0;
    // The picture name of the record (criterion false) or of the picture criterion.
    virtual QString chosenPicture(bool criterion) const = 0;
    virtual void setChosenPicture(bool criterion, const QString& name) = 0;
    // The file of a picture name in the picture folder; empty when the name could lead
    // outside the folder.
    virtual QString picturePath(const QString& name) const = 0;
    // Shows a picture file in the window's picture box.
    virtual void previewPicture(const QString& path) = 0;

protected:
    ~PictureChooserOwner() = default;
};

class FormPic;
// control(name) and control<T>(name): the window's controls by their designed names.
using FormPicControls = platform::NamedControls<FormPic, "FormPic">;

// The picture chooser: lists the picture files of the picture folder, previews the one
// clicked in the main window's picture box and hands the chosen name (without ".bmp")
// back to the main window: into the record's picture label in record mode (lbl1 "0"),
// into the picture criterion in criterion mode (lbl1 "1"). It stays above all windows.
// The opener disables the main window; every way of closing the chooser enables it again.
// A top-level window of its own (no parent), so that disabling the main window leaves
// it usable; loaded anew at every opening.
class FormPic : public platform::VbToolForm, public FormPicControls {
    Q_OBJECT
public:
    // A chooser that answers into a main window; Form_Load loads it.
    FormPic(PictureChooserOwner& owner, const dbprofile::DbProfile& profile);

    void Form_Load();

    // Whether OK and Cancel answer into the picture criterion rather than the record.
    bool criterionMode() const;
    // From now on the chooser answers into the picture criterion.
    void setCriterionMode();

protected:
    void Form_Unload() override;
    void resizeEvent(QResizeEvent* e) override;

private slots:
    void File1_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    // The window's outer size as designed, in twips.
    static constexpr int kWidthTwips = 1575;
    static constexpr int kHeightTwips = 3345;

    void SetLanguage();
    void Form_Resize();
    void loadIntoPicture1(const QString& path);
    void enableMainWindow();
    // Left and top of the outer frame in screen twips.
    void moveOuterTwips(int leftTwips, int topTwips);

    platform::VbFileListBox* File1 = nullptr;
    platform::VbCommandButton* cmdOK = nullptr;
    platform::VbCommandButton* cmdCancel = nullptr;
    platform::VbLabel* lbl1 = nullptr;

    PictureChooserOwner& m_owner;
    const dbprofile::DbProfile& m_profile;
    bool m_placedOnTop = false;
};

} // namespace dbcore

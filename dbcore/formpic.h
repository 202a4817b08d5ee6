#pragma once
#include "dbprofile/profile.h"
#include "platform/gui/controls.h"
#include "platform/gui/forms.h"
#include "platform/gui/filelistbox.h"

#include <QWidget>

namespace dbcore {

// The picture chooser: lists the picture files of the picture folder, previews the one
// clicked in the main window's picture box and hands the chosen name (without ".bmp")
// back to the main window: into the record's picture label in record mode (lbl1 "0"),
// into the picture criterion in criterion mode (lbl1 "1"). It stays above all windows.
// The opener disables the main window; every way of closing the chooser enables it again.
// A top-level window of its own (no parent), so that disabling the main window leaves
// it usable; loaded anew at every opening.
class FormPic : public platform::VbToolForm {
    Q_OBJECT
public:
    // The loaded chooser, created and loaded for a program's profile at the first touch
    // after it was unloaded.
    static FormPic* get(const DbProfile& profile);
    // The loaded chooser, or nullptr.
    static FormPic* existing();

    ~FormPic() override;

    void Form_Load();
    void SetLanguage();
    void Form_Resize();
    void File1_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void Form_Unload() override;

    bool criterionMode() const;

    platform::VbFileListBox* File1 = nullptr;
    platform::VbCommandButton* cmdOK = nullptr;
    platform::VbCommandButton* cmdCancel = nullptr;
    platform::VbLabel* lbl1 = nullptr;

    // The window's outer size as designed, in twips.
    static constexpr int kWidthTwips = 1575;
    static constexpr int kHeightTwips = 3345;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    explicit FormPic(const DbProfile& profile);
    void loadIntoPicture1(const QString& path);
    void enableMainWindow();
    // Left and top of the outer frame in screen twips.
    void moveOuterTwips(int leftTwips, int topTwips);

    void forget() override;
    const DbProfile& m_profile;
    bool m_placedOnTop = false;
};

} // namespace dbcore

#pragma once
// The picture chooser of a database window: the record's picture (in edit mode) and the
// picture criterion are chosen in it, opened from the picture field's buttons and labels.
#include "dbcore/formpic.h"
#include "dbcore/windowcontext.h"

#include <QObject>
#include <QPointer>

namespace platform { class VbFrame; }

namespace dbcore {

class PictureField;

class PictureChoice : public QObject, private PictureChooserOwner {
    Q_OBJECT
public:
    // Serves the picture field of a built window; a window without one opens no chooser.
    // The window is disabled while the chooser is open, which stands by the picture label
    // in the detail area Frame1.
    PictureChoice(WindowContext& window, platform::VbFrame* Frame1);
    // The chooser goes with the window it serves.
    ~PictureChoice() override;

    // The loaded chooser; nullptr for none.
    FormPic* chooser() const;

private slots:
    void cmdAbb_Click();
    void lblAbb_Click();
    void cmdAbb2_Click();
    void lblAbb2_Click();

private:
    // The loaded chooser, loaded anew when the last one was unloaded; nullptr when it was
    // unloaded again while loading.
    FormPic* load();

    QWidget* dialogParent() override;
    QString langCode() const override;
    QRect pictureLabelRect() const override;
    QString chosenPicture(bool criterion) const override;
    void setChosenPicture(bool criterion, const QString& name) override;
    QString picturePath(const QString& name) const override;
    void previewPicture(const QString& path) override;

    WindowContext& m_window;
    platform::VbFrame* const m_Frame1;
    // The picture field, taken when the choice is made; nullptr for a program without pictures.
    PictureField* const m_field;
    QPointer<FormPic> m_chooser;
};

} // namespace dbcore

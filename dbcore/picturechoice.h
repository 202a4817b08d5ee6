#pragma once
// The picture chooser of a database window: the record's picture (in edit mode) and the
// picture criterion are chosen in it, opened from the picture field's buttons and labels.
#include "dbcore/formpic.h"

#include <QObject>
#include <QPointer>

class QMainWindow;

namespace dbcore {

class PictureField;
class RecordPanel;

// What the picture chooser needs of the window it serves.
class ChoiceHost {
public:
    virtual const dbprofile::DbProfile& profile() const = 0;
    // The detail area and criteria, which hold the picture field.
    virtual RecordPanel& panel() const = 0;
    virtual QString langCode() const = 0;
    // The file of a picture name in the picture folder; empty for a name that could lead
    // outside it.
    virtual QString picturePath(const QString& name) const = 0;
    // The window, disabled while the chooser is open.
    virtual QMainWindow& servedWindow() = 0;

protected:
    ~ChoiceHost() = default;
};

class PictureChoice : public QObject, private PictureChooserOwner {
    Q_OBJECT
public:
    // Serves the picture field of a built window; a window without one opens no chooser.
    explicit PictureChoice(ChoiceHost& window);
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
    const PictureField& field() const;

    QWidget& chooserOwnerWindow() override;
    QString langCode() const override;
    QRect pictureLabelRect() const override;
    QString chosenPicture(bool criterion) const override;
    void setChosenPicture(bool criterion, const QString& name) override;
    QString picturePath(const QString& name) const override;
    void previewPicture(const QString& path) override;

    ChoiceHost& m_window;
    QPointer<FormPic> m_chooser;
};

} // namespace dbcore

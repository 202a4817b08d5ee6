#pragma once
// The current-gain criterion of a database window: its check box opens the current-gain
// dialog, which holds the criterion while it stays loaded, and the test of a record's
// current gain against it. The record panel reads the criterion through its host, the
// parameter search from here.
#include "dbcore/formhfe.h"
#include "dbcore/windowcontext.h"

#include <QObject>
#include <QPointer>

namespace platform {
class VbLabel;
class VbListView;
class VbTextBox;
}

namespace dbcore {

class CurrentGainField;

class GainCriterion : public QObject, private HfeDialogOwner {
    Q_OBJECT
public:
    // The window's controls the criterion works with: the record list, the working boxes
    // that keep a record's outcome (Text2, lblhfeMin, lblhfeMax), and the criteria panel
    // and hit list the dialog is placed by.
    struct Controls {
        platform::VbListView* ListView1 = nullptr;
        platform::VbTextBox* Text2 = nullptr;
        platform::VbLabel* lblhfeMin = nullptr;
        platform::VbLabel* lblhfeMax = nullptr;
        QWidget* Frame2 = nullptr;
        QWidget* List1 = nullptr;
    };

    // Serves the current-gain field of a built window (a window without one never opens
    // the dialog, and its records never match). The window is disabled while the dialog is
    // open.
    GainCriterion(WindowContext& window, const Controls& controls);
    // The dialog goes with the window it serves.
    ~GainCriterion() override;

    // The criterion the loaded dialog holds; none while no dialog is loaded.
    std::optional<dbdata::HfeCriterion> criterion() const;
    // The loaded dialog; nullptr for none.
    FormHFE* dialog() const;
    // Tests the current gain of the record at row against the criterion; leaves "OK" in
    // Text2 on a match, otherwise the record's value as trimmed (empty for no record), and
    // the bounds of a range in lblhfeMin and lblhfeMax.
    void checkAt(int row);

private slots:
    void chkHFE_Click();

private:
    // The current-gain text of the record at row; empty when there is no such record.
    QString valueAt(int row) const;
    // Splits the range text in Text2 at its last inner dash into lblhfeMin and lblhfeMax;
    // without such a dash the labels keep their captions.
    void SplitHFERange();

    QWidget* dialogParent() override;
    QString langCode() const override;
    QPoint criteriaPanelPos() const override;
    int hitListLeft() const override;
    void uncheckHfeCriterion() override;
    void showHfeCriterion(const QString& criterion) override;

    WindowContext& m_window;
    const Controls m_c;
    // The current-gain field, taken when the criterion is made; nullptr for none.
    const CurrentGainField* const m_gain;
    QPointer<FormHFE> m_dialog;
};

} // namespace dbcore

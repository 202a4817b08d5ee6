#pragma once
#include "dbdata/hfe.h"
#include "platform/gui/controls.h"
#include "platform/gui/forms.h"
#include "platform/gui/namedcontrols.h"

#include <QWidget>

namespace dbcore {

// What the current-gain dialog needs of the main window that opens it.
class HfeDialogOwner {
public:
    // The window the dialog is shown over (the main window): the dialog stays in front of
    // it and enables it again when it goes.
    virtual QWidget* dialogParent() = 0;
    virtual QString langCode() const = 0;
    // The criteria panel's top-left corner in the window and the hit list's left edge in the
    // panel, in pixels: the dialog opens over the hit list.
    virtual QPoint criteriaPanelPos() const = 0;
    virtual int hitListLeft() const = 0;
    // The criterion check box: unticked when the dialog goes without a criterion, captioned
    // with the criterion when OK sets one.
    virtual void uncheckHfeCriterion() = 0;
    virtual void showHfeCriterion(const QString& criterion) = 0;

protected:
    ~HfeDialogOwner() = default;
};

class FormHFE;
// control(name) and control<T>(name): the window's controls by their designed names.
using FormHFEControls = platform::NamedControls<FormHFE, "FormHFE">;

// The current-gain dialog: the user picks at least, at most, equal or range and types one
// number or two. OK turns the input into the criterion text in txtHFE and hides the
// dialog, which stays loaded as the holder of the criterion; every other way of closing it
// unloads it and unticks the main window's criterion check box. The main window keeps at
// most one loaded dialog; none loaded means "no criterion".
class FormHFE : public platform::VbToolForm, public FormHFEControls {
    Q_OBJECT
public:
    // Loads a fresh dialog for a main window (its Load handler has run) and returns it.
    // The previous dialog, when still loaded, is dropped first without its Unload handler.
    static FormHFE* load(HfeDialogOwner& owner, FormHFE* previous);

    // Shows the dialog without waiting and runs its Activate handler (placement, focus).
    void open();

    // The criterion the dialog holds; its text is the one OK left in txtHFE.
    dbdata::HfeCriterion criterion() const;
    // The comparison of the selected option.
    dbdata::HfeComparison selectedComparison() const;

    // Outer size as designed, in twips.
    static constexpr int kWidthTwips = 2865;
    static constexpr int kHeightTwips = 2835;
    // Outer left and top on the screen, in twips.
    int leftTwips() const;
    int topTwips() const;

protected:
    void Form_Unload() override;

private slots:
    void optGroesser_Click();
    void optKleiner_Click();
    void optGleich_Click();
    void optBereich_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    explicit FormHFE(HfeDialogOwner& owner);
    void buildControls();
    void wire();
    void Form_Load();
    void Form_Activate();
    void moveTwips(int left, int top);
    void updateOk();
    void showNumberFrame();
    void showRangeFrame();
    void speakComparison();
    void speakRange();

    platform::VbFrame* Frame1 = nullptr;
    platform::VbOptionButton* optGroesser = nullptr;
    platform::VbOptionButton* optKleiner = nullptr;
    platform::VbOptionButton* optGleich = nullptr;
    platform::VbOptionButton* optBereich = nullptr;
    platform::VbFrame* FrameHFE = nullptr;
    platform::VbTextBox* txtHFE = nullptr;
    platform::VbFrame* FrameBereich = nullptr;
    platform::VbLabel* Label3 = nullptr;
    platform::VbTextBox* txthfeMin = nullptr;
    platform::VbLabel* Label2 = nullptr;
    platform::VbLabel* Label4 = nullptr;
    platform::VbTextBox* txthfeMax = nullptr;
    platform::VbCommandButton* cmdOK = nullptr;
    platform::VbCommandButton* cmdCancel = nullptr;

    HfeDialogOwner& m_owner;
    int m_leftTwips = 0;
    int m_topTwips = 0;
};

} // namespace dbcore

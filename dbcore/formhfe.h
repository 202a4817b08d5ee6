#pragma once
#include "dbdata/hfe.h"
#include "platform/gui/controls.h"
#include "platform/gui/forms.h"

#include <QWidget>

namespace dbcore {

// The current-gain dialog: the user picks at least, at most, equal or range and types one
// number or two. OK turns the input into the criterion text in txtHFE and hides the
// dialog, which stays loaded as the holder of the criterion; every other way of closing it
// unloads it and unticks the main window's criterion check box. There is at most one
// loaded dialog: existing() answers nullptr while none is loaded, meaning "no criterion".
class FormHFE : public platform::VbToolForm {
    Q_OBJECT
public:
    // The loaded dialog, or nullptr.
    static FormHFE* existing();
    // Loads a fresh dialog (its Load handler has run) and returns it. A dialog still
    // loaded is dropped first without running its Unload handler.
    static FormHFE* load();
    // Drops the loaded dialog at once without any handler (the main window goes away).
    static void destroyInstance();

    ~FormHFE() override;

    // Shows the dialog without waiting and runs its Activate handler (placement, focus).
    void open();

    // The criterion the dialog holds.
    dbdata::HfeCriterion criterion() const;
    // The comparison of the selected option.
    dbdata::HfeComparison selectedComparison() const;

    // Handlers, named as designed.
    void Form_Load();
    void Form_Activate();
    void Form_Unload() override;
    void optGrösser_Click();
    void optKleiner_Click();
    void optGleich_Click();
    void optBereich_Click();
    void txtHFE_Change() { updateOk(); }
    void txthfeMin_Change() { updateOk(); }
    void txthfeMax_Change() { updateOk(); }
    void txtHFE_KeyPress(int& keyAscii) { dbdata::filterHfeNumberKey(keyAscii); }
    void txthfeMin_KeyPress(int& keyAscii) { dbdata::filterHfeNumberKey(keyAscii); }
    void txthfeMax_KeyPress(int& keyAscii) { dbdata::filterHfeNumberKey(keyAscii); }
    void cmdOK_Click();
    void cmdCancel_Click();

    // Outer size as designed, in twips.
    static constexpr int kWidthTwips = 2865;
    static constexpr int kHeightTwips = 2835;
    // Outer left and top on the screen, in twips.
    int leftTwips() const;
    int topTwips() const;
    void moveTwips(int left, int top);

    platform::VbFrame* Frame1 = nullptr;
    platform::VbOptionButton* optGrösser = nullptr;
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

private:
    FormHFE();
    void forget() override;
    void buildControls();
    void wire();
    void updateOk();
    void showNumberFrame();
    void showRangeFrame();

    int m_leftTwips = 0;
    int m_topTwips = 0;
};

} // namespace dbcore

#pragma once
#include "calculators/toolframe/toolwindow.h"

#include <array>
#include <optional>

namespace platform {
class VbFrame;
class VbLabel;
class VbTextBox;
} // namespace platform

namespace davuv {

// The Ohm's-law calculator: the user picks one of six formulas from the formula menu, types
// the two known quantities, and reads the third, recomputed on every change of either box.
// The chosen formula is held apart from the frame caption that shows it, so a change of
// language keeps it.
class Form1 : public toolframe::ToolWindow {
    Q_OBJECT
public:
    Form1();

protected:
    void SetLanguage() override;

private slots:
    // Chooses a formula by its index in calc::ohmFormulas(), as its menu item does.
    void chooseFormula(int index);
    void CalcResult();

private:
    void UncheckFormulas();
    // The boxes speak the quantities of the chosen formula, and a name of their own before one is chosen.
    void nameBoxes();

    menukit::VbMenu* Menu1 = nullptr;
    QAction* M1Exit = nullptr;
    menukit::VbMenu* Menu2 = nullptr;
    std::array<QAction*, 6> formulaItems{};   // M2URI, M2UPI, M2IUR, M2IPU, M2RUI, M2PUI
    menukit::VbMenu* Menu3 = nullptr;
    toolframe::SkinItems skin;
    toolframe::LanguageItems lang;

    platform::VbFrame* Frame1 = nullptr;
    platform::VbLabel* lbl1 = nullptr;
    platform::VbTextBox* txt1 = nullptr;
    platform::VbLabel* lbl1a = nullptr;
    platform::VbLabel* lbl2 = nullptr;
    platform::VbTextBox* txt2 = nullptr;
    platform::VbLabel* lbl2a = nullptr;
    platform::VbLabel* lblSumme = nullptr;

    std::optional<int> m_formula;
};

} // namespace davuv

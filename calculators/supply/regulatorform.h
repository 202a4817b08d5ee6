#pragma once
#include "calculators/supply/formelwindow.h"

#include <array>

namespace platform {
class VbComboBox;
class VbCommandButton;
class VbFrame;
class VbLabel;
class VbOptionButton;
class VbPicture;
class VbTextBox;
} // namespace platform

namespace regulator {

// The regulator output-voltage calculator: which resistor raises a 78xx or 79xx regulator
// to a wanted output voltage, and which output voltage a standard resistor gives.
class Form1 : public supply::FormelWindow {
    Q_OBJECT
public:
    Form1();

protected:
    void SetLanguage() override;
    void loadAfterLanguage() override;
    void showEvent(QShowEvent* e) override;

private slots:
    void Command1_Click();   // the R calculation
    void Command2_Click();   // the Uout calculation
    void Command4_Click();   // reset
    void mnuFormel_Click();

private:
    platform::VbLabel* Label1 = nullptr;
    platform::VbComboBox* Uout = nullptr;
    platform::VbLabel* Label2 = nullptr;
    platform::VbLabel* Label4 = nullptr;
    platform::VbCommandButton* Command1 = nullptr;
    platform::VbLabel* Label5 = nullptr;
    platform::VbComboBox* RR = nullptr;
    platform::VbLabel* Label6 = nullptr;
    platform::VbLabel* Label7 = nullptr;
    platform::VbCommandButton* Command2 = nullptr;
    platform::VbLabel* Label8 = nullptr;
    platform::VbPicture* Image1 = nullptr;
    platform::VbPicture* Image8 = nullptr;
    platform::VbFrame* Frame1 = nullptr;
    platform::VbFrame* Frame2 = nullptr;
    platform::VbFrame* Frame3 = nullptr;
    platform::VbLabel* Label9 = nullptr;
    std::array<platform::VbPicture*, 6> packageImages{};       // Image2 ... Image7
    std::array<platform::VbOptionButton*, 18> regulatorOptions{};   // Option1 ... 9, 16 ... 24
    std::array<platform::VbOptionButton*, 6> classOptions{};        // Option10 ... 15
    platform::VbCommandButton* Command4 = nullptr;
    platform::VbCommandButton* Command3 = nullptr;
    // Working values below the visible area.
    platform::VbTextBox* Ub = nullptr;
    platform::VbTextBox* Text1 = nullptr;
    platform::VbTextBox* Text3 = nullptr;

    void firstShowing();
    void regulatorChosen(size_t index);
    void classChosen(size_t index);
    void Uout_Click();
    void RR_Click();
    bool m_shown = false;
};

} // namespace regulator

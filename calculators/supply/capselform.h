#pragma once
#include "calculators/supply/formelwindow.h"

namespace platform {
class VbComboBox;
class VbCommandButton;
class VbFrame;
class VbLabel;
class VbPicture;
class VbTextBox;
} // namespace platform

namespace capsel {

// The reservoir-capacitor calculator: capacitor, bridge rectifier and mains fuse of a power
// supply from the transformer's AC voltage and the load current, with the rectified
// voltage shown on the circuit as soon as the AC voltage changes.
class Form1 : public supply::FormelWindow {
    Q_OBJECT
public:
    Form1();

protected:
    void SetLanguage() override;
    void loadAfterLanguage() override;

private slots:
    void Command1_Click();   // calculate
    void Command2_Click();   // reset
    void Text1_Click();      // the result lines back to their rest texts
    void mnuFormel_Click();

private:
    platform::VbFrame* Frame1 = nullptr;
    platform::VbLabel* Label1 = nullptr;
    platform::VbComboBox* AC = nullptr;
    platform::VbLabel* Label2 = nullptr;
    platform::VbLabel* Label5 = nullptr;
    platform::VbComboBox* I = nullptr;
    platform::VbLabel* Label6 = nullptr;
    platform::VbLabel* Label9 = nullptr;   // fuse
    platform::VbLabel* Label7 = nullptr;   // rectifier
    platform::VbLabel* Label8 = nullptr;   // capacitor
    platform::VbCommandButton* Command1 = nullptr;
    platform::VbCommandButton* Command2 = nullptr;
    platform::VbPicture* Image1 = nullptr;
    platform::VbLabel* Label4 = nullptr;   // AC voltage on the picture
    platform::VbLabel* Label3 = nullptr;   // rectified voltage on the picture
    // Working boxes below the visible area.
    platform::VbTextBox* Text1 = nullptr;
    platform::VbTextBox* Text2 = nullptr;
    platform::VbTextBox* Text3 = nullptr;
    platform::VbTextBox* DC = nullptr;

    void AC_Change();
};

} // namespace capsel

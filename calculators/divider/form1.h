#pragma once
#include "calculators/toolframe/toolwindow.h"

#include <vector>

namespace menukit {
class VbMenu;
}
namespace platform {
class VbComboBox;
class VbFrame;
class VbLabel;
class VbPicture;
} // namespace platform

namespace divider {

// What makes the window one program or the other.
struct Profile {
    const char* programName;   // "Splitra3"
    int resistors;             // 2 or 3
};

// The unloaded voltage divider: the resistors and the supply in editable drop-down boxes
// over a schematic; every change recomputes the partial voltages, and a change of a
// resistor box shows its value again in ohm, kohm or Mohm under it. Line B of the tool
// frame.
class Form1 : public toolframe::ToolWindow, private toolframe::ResetMenuBar {
    Q_OBJECT
public:
    explicit Form1(const Profile& profile);

protected:
    void SetLanguage() override;
    void loadAfterLanguage() override;

private slots:
    void M2Reset_Click();
    void M3Formel_Click();

private:
    platform::VbFrame* Frame1 = nullptr;
    platform::VbPicture* Schematic = nullptr;   // the drawing behind the frame's controls
    platform::VbPicture* Image1 = nullptr;      // the thin strip along the top
    platform::VbComboBox* cboR1 = nullptr;
    platform::VbComboBox* cboR2 = nullptr;
    platform::VbComboBox* cboR3 = nullptr;      // three resistors only
    platform::VbComboBox* cboUb = nullptr;
    platform::VbLabel* lblCR1 = nullptr;        // named LblCR1 in the two-resistor divider
    platform::VbLabel* lblCR2 = nullptr;
    platform::VbLabel* lblCR3 = nullptr;
    platform::VbLabel* lblU1 = nullptr;
    platform::VbLabel* lblU2 = nullptr;
    platform::VbLabel* lblU3 = nullptr;
    platform::VbLabel* lblU23 = nullptr;

    void FillLists();
    void CalcDivider();
    void echo(int index);

    int m_count;
    std::vector<platform::VbComboBox*> m_resistorBoxes;
    std::vector<platform::VbLabel*> m_echoes;
    std::vector<platform::VbLabel*> m_results;   // U1, U2 (, U3, U2+U3)
};

} // namespace divider

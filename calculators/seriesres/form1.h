#pragma once
#include "calculators/calc/seriesresistor.h"
#include "calculators/toolframe/toolwindow.h"

namespace menukit {
class VbMenu;
}
namespace platform {
class VbComboBox;
class VbFrame;
class VbLabel;
class VbPicture;
} // namespace platform

namespace seriesres {

// What makes the window one program or the other.
struct Profile {
    const char* programName;              // "Tolvik"
    const calc::SeriesResistorCircuit* circuit;  // lists, limits, presets and texts
};

// The series-resistor calculator: supply voltage, diode voltage and diode current in three
// editable drop-down boxes; every change recomputes the resistor (and for the zener diode
// the power it dissipates). Line A of the tool frame.
class Form1 : public toolframe::ToolWindow, private toolframe::ResetMenuBar {
    Q_OBJECT
public:
    explicit Form1(const Profile& profile);

protected:
    void SetLanguage() override;
    void loadBeforeLanguage() override;

private slots:
    void M2Reset_Click();
    void M3Formel_Click();

private:
    platform::VbFrame* Frame1 = nullptr;
    platform::VbFrame* Frame2 = nullptr;
    platform::VbFrame* Frame3 = nullptr;
    platform::VbFrame* Frame4 = nullptr;
    platform::VbLabel* Label1 = nullptr;
    platform::VbLabel* Label2 = nullptr;
    platform::VbLabel* Label3 = nullptr;
    platform::VbLabel* Label4 = nullptr;
    platform::VbLabel* Label5 = nullptr;
    platform::VbLabel* Label7 = nullptr;
    platform::VbComboBox* cboU = nullptr;
    platform::VbComboBox* cboUled = nullptr;
    platform::VbComboBox* cboI = nullptr;
    platform::VbLabel* lblR = nullptr;
    platform::VbLabel* lblP = nullptr;   // the zener calculator only
    platform::VbPicture* Image1 = nullptr;
    platform::VbPicture* Image2 = nullptr;

    void CalcResistor();
    // A change of a box: its clamp (when it has a limit), then the result.
    void boxChanged(platform::VbComboBox* box, const char* limit);
    void showResult(const calc::SeriesResult& r);

    const calc::SeriesResistorCircuit& m_circuit;
};

} // namespace seriesres

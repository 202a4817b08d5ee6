#pragma once
#include "calculators/calc/multivibrator.h"
#include "calculators/multivibrator/pictures.h"
#include "calculators/toolframe/toolwindow.h"

#include <QPointer>

namespace menukit {
class VbMenu;
}
namespace platform {
class VbCommandButton;
class VbFrame;
class VbLabel;
class VbOptionButton;
class VbPicture;
class VbTextBox;
} // namespace platform

namespace multivibrator {

class Form2;

// What makes the window one program or the other.
struct Profile {
    const char* programName;   // "Swingar"
    Circuit circuit;
};

// The astable multivibrator: resistance and capacitance with their units; every change
// recomputes the frequency. Line A of the tool frame, with help documents and an about
// window.
class Form1 : public toolframe::ToolWindow {
    Q_OBJECT
public:
    explicit Form1(const Profile& profile);
    ~Form1() override;

    // The open about window, or nullptr.
    Form2* aboutWindow() const;

protected:
    void SetLanguage() override;

private slots:
    void Command2_Click();
    void mnuFormel_Click();
    void mnuHelp_Click();
    void mnuAbout_Click();

private:
    platform::VbPicture* Image1 = nullptr;
    platform::VbFrame* Frame1 = nullptr;
    platform::VbOptionButton* Option4 = nullptr;   // kohm
    platform::VbOptionButton* Option5 = nullptr;   // Mohm
    platform::VbLabel* Label1 = nullptr;
    platform::VbTextBox* Text1 = nullptr;
    platform::VbFrame* Frame2 = nullptr;
    platform::VbOptionButton* Option1 = nullptr;   // pF
    platform::VbOptionButton* Option2 = nullptr;   // nF
    platform::VbOptionButton* Option3 = nullptr;   // µF
    platform::VbLabel* Label2 = nullptr;
    platform::VbTextBox* Text2 = nullptr;
    platform::VbLabel* Label3 = nullptr;           // the result line
    platform::VbFrame* Frame3 = nullptr;
    platform::VbPicture* Picture1 = nullptr;
    platform::VbCommandButton* Command1 = nullptr; // Exit
    platform::VbCommandButton* Command2 = nullptr; // Clear

    menukit::VbMenu* mnuFile = nullptr;
    QAction* mnuExit = nullptr;
    menukit::VbMenu* mnuOptions = nullptr;
    QAction* mnuFormel = nullptr;
    toolframe::SkinItems mnuSkin;
    toolframe::LanguageItems mnuLang;
    menukit::VbMenu* Menu4 = nullptr;              // "&?"
    QAction* mnuHelp = nullptr;                    // M4Help in the op-amp program
    QAction* mnuAbout = nullptr;                   // M2About in the op-amp program

    void CalcFrequency();
    void textChanged(const platform::VbTextBox* box);

    const calc::MultivibratorCircuit& m_description;
    Circuit m_circuit;
    QPointer<Form2> m_about;
};

} // namespace multivibrator

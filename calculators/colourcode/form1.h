#pragma once
#include "calculators/calc/colourcodetexts.h"
#include "calculators/colourcode/artwork.h"
#include "calculators/colourcode/owner.h"
#include "calculators/toolframe/toolwindow.h"

#include <QPointer>
#include <initializer_list>
#include <vector>

class QAction;

namespace menukit { class VbMenu; }
namespace platform {
class VbFrame;
class VbLabel;
class VbPicture;
} // namespace platform

namespace colourcode {

class FormColor;
class FormColorCode;

// What makes a colour-code tool: its frame, its component (which decides the bands, the
// units and the chart) and its caption sets.
struct ColourCodeProfile {
    toolframe::ToolProfile frame;
    Component component = Component::Resistor;
    // The caption set of a language code; nullptr for a code that selects none.
    const calc::ColourCodeCaptions* (*captions)(const QString& langCode) = nullptr;
    QString chartItemDesignCaption;   // M1ColorCode before any caption set applies
};

// A colour band of the main window: its band box, the "?" on it while the band is unset,
// and the hidden label that holds the band's code. The band box is a ColourButton: a Tab
// stop that Enter or Space clicks, named by its place and colour.
struct Band {
    QString id;                    // the BandId: "1" ... "4", "15" ... "55"
    platform::VbPicture* C = nullptr;
    platform::VbLabel* lblX = nullptr;
    platform::VbLabel* lbl = nullptr;
};

// The main window of a colour-code tool: the resistor tool draws a 4-band and a 5-band
// resistor, the inductor tool one 3-band inductor. A click on a band opens the colour
// picker for it; the picker's choice sets the band and the value is recomputed. The
// picker stays docked at the window's right edge; the chart window shows and prints the
// colour code. Line B of the tool frame.
class Form1 : public toolframe::ToolWindow, private ColourCodeOwner {
    Q_OBJECT
public:
    explicit Form1(const ColourCodeProfile& profile);
    ~Form1() override;

    Component component() const override { return m_component; }
    bool resistorTool() const override { return m_component == Component::Resistor; }

    // The open picker and chart window, or nullptr.
    FormColor* picker() const;
    FormColorCode* chart() const;

    // The chart window's button captions in the current language (design captions for an
    // unknown code).
    QString chartPrintCaption() const override { return m_chartPrint; }
    QString chartCloseCaption() const override { return m_chartClose; }

    // Where the picker stands: its left edge at the window's right edge, tops aligned.
    QPoint pickerPlace() const override;

protected:
    void SetLanguage() override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private slots:
    // A band box or its "?" was clicked: a fresh picker opens for the band.
    void C_Click(const QString& bandId);
    void M1ColorCode_Click();
    void M2Reset_Click();

private:
    // The band of a BandId; nullptr for one this tool does not have.
    const Band* band(const QString& bandId) const;
    // Keeps the picker docked.
    void dockPicker();
    void buildMenus(const QString& chartItemCaption);
    void buildResistor();
    void buildInductor();
    void addBand(QWidget* frame, const QString& id, int xTwips);
    // What a screen reader says for the band: its place and its colour, in the language.
    void nameBand(const Band& b);
    bool bandUnset(const QString& id) const;
    QStringList codesOf(std::initializer_list<const char*> ids) const;
    void CalcValue4();
    void CalcValue5();
    void CalcValue();

    QWidget* dialogParent() override { return this; }
    QString ownerLangCode() const override { return langCode(); }
    QString chartItemCaption() const override;
    void setBandColour(const QString& bandId, calc::CodeColour colour) override;
    std::optional<calc::CodeColour> bandColour(const QString& bandId) const override;

    menukit::VbMenu* Menu1 = nullptr;
    QAction* M1ColorCode = nullptr;
    QAction* M1Exit = nullptr;
    menukit::VbMenu* Menu2 = nullptr;
    QAction* M2Reset = nullptr;
    menukit::VbMenu* Menu3 = nullptr;
    toolframe::SkinItems M3Skin;
    toolframe::LanguageItems M3Lang;
    platform::VbPicture* Image1 = nullptr;
    platform::VbFrame* Frame1 = nullptr;
    platform::VbFrame* Frame2 = nullptr;       // resistor tool only
    platform::VbLabel* lblSum = nullptr;
    platform::VbLabel* lblSum5 = nullptr;      // resistor tool only

    Component m_component;
    const calc::ColourCodeCaptions* (*m_captions)(const QString&);
    std::vector<Band> m_bands;
    QPointer<FormColor> m_picker;
    QPointer<FormColorCode> m_chart;
    QString m_chartPrint = QStringLiteral("Dru");
    QString m_chartClose = QStringLiteral("Schli");
};

} // namespace colourcode

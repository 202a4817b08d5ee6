#pragma once
#include "calculators/calc/colourcode.h"
#include "calculators/colourcode/artwork.h"

#include <QPoint>
#include <QString>

#include <optional>

class QWidget;

namespace colourcode {

// What the colour picker and the colour-code chart need of the main window that opens
// them.
class ColourCodeOwner {
public:
    // The window the picker and the chart are shown over (the main window): the chart
    // stands beside it, and brings it to the front when it goes.
    virtual QWidget* dialogParent() = 0;
    virtual QString ownerLangCode() const = 0;
    // The component whose code the tool reads; resistorTool() for the resistor.
    virtual Component component() const = 0;
    virtual bool resistorTool() const = 0;
    // The caption of the chart's menu item: the title of the picker and the chart.
    virtual QString chartItemCaption() const = 0;
    // Where the picker stands beside the main window.
    virtual QPoint pickerPlace() const = 0;
    // The picker chose a colour for a band: the band shows it and the value follows.
    virtual void setBandColour(const QString& bandId, calc::CodeColour colour) = 0;
    // The colour a band shows; none while it is unset.
    virtual std::optional<calc::CodeColour> bandColour(const QString& bandId) const = 0;
    virtual QString chartPrintCaption() const = 0;
    virtual QString chartCloseCaption() const = 0;

protected:
    ~ColourCodeOwner() = default;
};

} // namespace colourcode

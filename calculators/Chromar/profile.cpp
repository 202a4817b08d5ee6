/*
 * Sets up the shared colour-code window for resistors by filling in one profile.
 */
#include "calculators/Chromar/profile.h"

#include "calculators/calc/colourcodetexts.h"

namespace chromar {

colourcode::ColourCodeProfile profile()
{
    using toolframe::MenuArt;
    colourcode::ColourCodeProfile p;
    // Filled by position, so the values must keep the order of the frame's fields.
    p.frame = {QStringLiteral("Chromar"),
               toolframe::FrameLine::B,
               toolframe::ItemNames::M,
               {MenuArt::Reset, MenuArt::Exit, MenuArt::Language, MenuArt::Skin, MenuArt::ColourCode},
               3615,
               3285};
    // Component and captions belong together: both must name the resistor.
    p.component = colourcode::Component::Resistor;
    p.captions = calc::resistorCaptions;
    p.chartItemDesignCaption = QStringLiteral("Farbcode");
    return p;
}

} // namespace chromar

/*
 * Sets up the shared colour-code window for inductors by filling in one profile.
 */
#include "calculators/Wendix/profile.h"

#include "calculators/calc/colourcodetexts.h"

namespace wendix {

colourcode::ColourCodeProfile profile()
{
    using toolframe::MenuArt;
    colourcode::ColourCodeProfile p;
    // Filled by position, so the values must keep the order of the frame's fields.
    p.frame = {QStringLiteral("Wendix"),
               toolframe::FrameLine::B,
               toolframe::ItemNames::M,
               {MenuArt::Reset, MenuArt::Exit, MenuArt::Language, MenuArt::Skin, MenuArt::ColourCode},
               3615,
               1695};
    // Component and captions belong together: both must name the inductor.
    p.component = colourcode::Component::Inductor;
    p.captions = calc::inductorCaptions;
    p.chartItemDesignCaption = QStringLiteral("Farbc");
    return p;
}

} // namespace wendix

#pragma once
#include <QImage>

namespace toolframe {

// The 16 x 16 menu pictures the calculators share, drawn by our code on light grey
// (192, 192, 192), the colour the menu kit takes as transparent.
enum class MenuArt { Reset, Exit, Language, Skin, ColourCode, Formula, Help, About, Calculate };

QImage menuPicture(MenuArt art);

} // namespace toolframe

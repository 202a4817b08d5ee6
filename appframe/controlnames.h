#pragma once
#include <QString>

#include <array>
#include <span>

namespace appframe {

// The names a screen reader speaks for a window's controls that show nothing to read
// (picture buttons without a caption or tooltip, boxes whose headings are drawn into a
// schematic): the control's designed name and its names in DE, FR, NL, UK.
struct ControlNames {
    const char* control;
    std::array<const char*, 4> names;
};

// Offers the names of a window's controls: the window's own library calls it with its own
// table when it builds the window, before the window is named. A table offered again is
// kept once.
void offerControlNames(std::span<const ControlNames> table);

// The name offered for a control, in the language of a code ("DE", "FR", "NL", "UK"; any
// other code speaks German, the design language). Empty for a control without such a name.
QString controlName(const QString& control, const QString& languageCode);

// Offers the descriptions a screen reader speaks after the caption of a window's controls
// whose caption says too little (the criteria's reset button "R"), as offerControlNames does
// their names.
void offerControlDescriptions(std::span<const ControlNames> table);

// The description offered for a control, in the language of a code as above. Empty for a
// control without one.
QString controlDescription(const QString& control, const QString& languageCode);

// The language those controls speak from now on: the names of every window shown later,
// and of the windows named again after a language switch, come from it.
void speakControlsIn(const QString& languageCode);

} // namespace appframe

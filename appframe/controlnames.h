#pragma once
#include <QString>

class QWidget;

namespace appframe {

// The names a screen reader speaks for the controls of the programs' windows that show
// nothing to read (picture buttons without a caption or tooltip, boxes whose headings are
// drawn into a schematic), in the language of a code ("DE", "FR", "NL", "UK"; any other
// code speaks German, the design language). Empty for a control without such a name.
QString controlName(const QString& control, const QString& languageCode);

// The descriptions a screen reader speaks after the caption of controls whose caption says
// too little (the criteria's reset button "R"), in the language of a code as above. Empty for
// any other control.
QString controlDescription(const QString& control, const QString& languageCode);

// The language those controls speak from now on: the names of every window shown later,
// and of the windows named again after a language switch, come from it.
void speakControlsIn(const QString& languageCode);

} // namespace appframe

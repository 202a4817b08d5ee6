#pragma once
#include "calculators/calc/colourcode.h"
#include "calculators/colourcode/owner.h"
#include "platform/gui/forms.h"
#include "platform/gui/namedcontrols.h"

#include <array>

namespace platform {
class VbFrame;
class VbLabel;
class VbPicture;
} // namespace platform

namespace colourcode {

// The colour picker of the colour-code tools: the twelve code colours as swatches with
// their names, the colours the band may not take disabled. A click on an enabled colour
// paints the band of the main window, hides its "?", writes its code (which recomputes
// the value) and closes the picker. Each opening is a fresh picker. The keyboard works it
// too: the focus starts on the band's colour (while it has none, on the first colour the
// band may take), the arrow keys go from colour to colour past the greyed-out ones, Enter
// or Space chooses, Escape closes.
class FormColor;
using FormColorControls = platform::NamedControls<FormColor, "FormColor">;

class FormColor : public platform::VbToolForm, public FormColorControls {
    Q_OBJECT
public:
    explicit FormColor(ColourCodeOwner& main);

    // Closes the picker without a choice, its state discarded.
    void discard() { dropSilently(); }
    // Takes the BandId and applies the allowed colours of its role.
    void openFor(const QString& bandId);

protected:
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private slots:
    // A swatch (or its name label) was clicked.
    void P_Click(calc::CodeColour colour);

private:
    void Form_Load();
    void applyAllowedColours();
    // Gives the focus to the first enabled swatch after index from, going by step (1 or -1);
    // none there: the focus stays.
    void moveFocus(int from, int step);

    platform::VbFrame* Frame1 = nullptr;
    std::array<platform::VbPicture*, calc::kCodeColourCount> P{};     // P0 ... P9, PG, PS
    std::array<platform::VbLabel*, calc::kCodeColourCount> lbl{};     // lbl0 ... lbl9, lblG, lblS
    platform::VbLabel* lblTemp = nullptr;

    ColourCodeOwner& m_main;
};

} // namespace colourcode

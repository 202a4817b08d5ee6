#pragma once
#include "calculators/colourcode/owner.h"
#include "platform/gui/forms.h"
#include "platform/gui/namedcontrols.h"

class QImage;

namespace platform {
class VbCommandButton;
class VbPicture;
} // namespace platform

namespace colourcode {

// The chart window of the colour-code tools: the tool's colour-code chart, printed on the
// current printer with one click. Its title and button captions come from the main
// window; closing it by any way brings the main window to the front.
class FormColorCode;
using FormColorCodeControls = platform::NamedControls<FormColorCode, "FormColorCode">;

class FormColorCode : public platform::VbToolForm, public FormColorCodeControls {
    Q_OBJECT
public:
    explicit FormColorCode(ColourCodeOwner& main);

    // Title and captions of the main window's current language.
    void applyTexts();

private slots:
    void cmdPrint_Click();
    void cmdClose_Click();

private:
    // One page with the picture; a printout that fails is discarded and reported.
    void PrintChart(const QImage& picture);

    platform::VbPicture* Picture1 = nullptr;
    platform::VbCommandButton* cmdPrint = nullptr;
    platform::VbCommandButton* cmdClose = nullptr;

    ColourCodeOwner& m_main;
};

} // namespace colourcode

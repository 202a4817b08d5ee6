/*
 * Builds a column of colour swatches with name labels and hands the chosen colour back to the
 * owner window. The constructor creates the controls and takes texts and position from the owner.
 * openFor must follow, because it stores the band id in the hidden lblTemp, from which the band's
 * role and the target of a click are read. Disabled swatches are passed over when the focus moves.
 */
#include "calculators/colourcode/formcolor.h"

#include "appframe/settingsfiles.h"
#include "calculators/calc/colourcodetexts.h"
#include "calculators/colourcode/colourbutton.h"
#include "platform/gui/controls.h"
#include "platform/gui/twips.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>

#include <algorithm>

namespace colourcode {

using namespace platform;
using calc::CodeColour;

FormColor::FormColor(ColourCodeOwner& main) : m_main(main)
{
    setObjectName(QStringLiteral("FormColor"));
    setFixedSize(twipsToPx(1695), twipsToPx(3555));

    // A frame without caption whose top border lies above the client area.
    Frame1 = new VbFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    placeTwips(Frame1, 0, -60, 1695, 3615);

    const auto& colours = calc::codeColours();
    // P[i] and lbl[i] come from table entry i, while Form_Load and applyAllowedColours cast the
    // same i to CodeColour. The table must therefore stay in enum order and hold no more entries
    // than the arrays.
    for (size_t i = 0; i < colours.size(); ++i) {
        // Rows are 240 twips apart: entry 9 sits at 240 + 2160 = 2400, entry 10 at 240 + 2400 +
        // 240 = 2880, which leaves the row at 2640 empty.
        const calc::CodeColourInfo& c = colours[i];
        // Black to white one under the other, then an empty row, gold and silver.
        const int top = 240 + 240 * static_cast<int>(i) + (i >= 10 ? 240 : 0);
        auto* swatch = new ColourButton(Frame1);
        swatch->setObjectName(QStringLiteral("P") + QLatin1String(c.suffix));
        swatch->setBackColor(vbColor(c.swatchColour));
        placeTwips(swatch, 120, top, 255, 255);
        auto* name = new VbLabel(Frame1);
        name->setObjectName(QStringLiteral("lbl") + QLatin1String(c.suffix));
        name->setAutoSize(true);
        name->setCaption(QStringLiteral("Label1"));
        name->move(twipsToPx(480), twipsToPx(top + 30));
        P[i] = swatch;
        lbl[i] = name;
        const CodeColour colour = c.colour;
        connect(swatch, &VbPicture::Click, this, [this, colour] { P_Click(colour); });
        connect(name, &VbLabel::Click, this, [this, colour] { P_Click(colour); });
    }
    lblTemp = new VbLabel(this);
    lblTemp->setObjectName(QStringLiteral("lblTemp"));
    lblTemp->setCaption(QStringLiteral("lblTemp"));
    lblTemp->setVisible(false);
    platform::setEscapeClosesWindow(this);

    Form_Load();
}

void FormColor::Form_Load()
{
    const int language = appframe::languageIndex(m_main.ownerLangCode());
    if (language >= 0) {
        for (size_t i = 0; i < lbl.size(); ++i)
            lbl[i]->setCaption(calc::colourName(static_cast<CodeColour>(i), language, m_main.resistorTool()));
    }
    // A screen reader names each swatch by its colour, in German for an unknown code.
    for (size_t i = 0; i < P.size(); ++i)
        P[i]->setAccessibleName(calc::spokenColour(m_main.ownerLangCode(), static_cast<CodeColour>(i), m_main.resistorTool()));
    setWindowTitle(m_main.chartItemCaption());
    move(m_main.pickerPlace());
}

void FormColor::openFor(const QString& bandId)
{
    // The id is stored first because applyAllowedColours looks up the role from this caption; the
    // focus comes last because it depends on which swatches are still enabled.
    lblTemp->setCaption(bandId);
    applyAllowedColours();
    // The band's own colour has the focus, as long as the band may take it; else the first
    // colour it may take.
    const std::optional<CodeColour> current = m_main.bandColour(bandId);
    const int at = current ? static_cast<int>(*current) : -1;
    if (at >= 0 && at < static_cast<int>(P.size()) && P[static_cast<size_t>(at)]->isEnabled())
        P[static_cast<size_t>(at)]->setFocus(Qt::OtherFocusReason);
    else
        moveFocus(-1, 1);
}

void FormColor::moveFocus(int from, int step)
{
    const int count = static_cast<int>(P.size());
    // The first index tried is from + step, so -1 going forward starts at swatch 0 and the count
    // going back starts at the last one. The search stops at the ends without wrapping.
    for (int i = from + step; i >= 0 && i < count; i += step) {
        if (P[static_cast<size_t>(i)]->isEnabled()) {
            P[static_cast<size_t>(i)]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void FormColor::keyPressEvent(QKeyEvent* e)
{
    // The arrow keys go from colour to colour, the greyed-out ones skipped.
    const auto focused = std::find(P.begin(), P.end(), focusWidget());
    const int at = focused == P.end() ? -1 : static_cast<int>(focused - P.begin());
    const int count = static_cast<int>(P.size());
    // With Shift, Ctrl or Alt held the key goes to the base class; the keypad flag is ignored so
    // that the keypad's arrows work too.
    if (!(e->modifiers() & ~Qt::KeypadModifier)) {
        switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            moveFocus(at < 0 ? count : at, -1);
            return;
        case Qt::Key_Down:
        case Qt::Key_Right:
            moveFocus(at, 1);
            return;
        case Qt::Key_Home:
            moveFocus(-1, 1);
            return;
        case Qt::Key_End:
            moveFocus(count, -1);
            return;
        default:
            break;
        }
    }
    VbToolForm::keyPressEvent(e);
}

void FormColor::applyAllowedColours()
{
    const std::optional<calc::BandRole> role = calc::bandRole(lblTemp->caption(), m_main.resistorTool());
    if (!role)
        return;
    for (size_t i = 0; i < P.size(); ++i) {
        const bool allowed = calc::colourAllowed(*role, static_cast<CodeColour>(i));
        // Swatches are disabled here but not enabled again, so one picker cannot serve a second
        // band with a different role.
        if (!allowed) {
            P[i]->setEnabled(false);
            lbl[i]->setEnabled(false);
        }
    }
}

void FormColor::changeEvent(QEvent* e)
{
    VbToolForm::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        applyAllowedColours();
}

void FormColor::P_Click(CodeColour colour)
{
    m_main.setBandColour(lblTemp->caption(), colour);
    Unload();
}

} // namespace colourcode

/*
 * Shows the colour-code chart for the owner's component above a print and a close button. Size and
 * picture are fixed at construction, while applyTexts can run again to take over the owner's
 * current captions. Printing is a chain of printer steps that stops at the first failure, and the
 * window closes afterwards whatever the outcome.
 */
#include "calculators/colourcode/formcolorcode.h"

#include "appframe/failuretexts.h"
#include "calculators/colourcode/artwork.h"
#include "calculators/toolframe/toolwindow.h"
#include "platform/gui/controls.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/events.h"
#include "platform/gui/printer.h"
#include "platform/gui/twips.h"

#include <QAction>

namespace colourcode {

using namespace platform;

FormColorCode::FormColorCode(ColourCodeOwner& main) : m_main(main)
{
    setObjectName(QStringLiteral("FormColorCode"));
    const bool resistor = main.resistorTool();
    const int width = resistor ? 6075 : 6150;
    const int height = resistor ? 8505 : 4815;
    const int buttonsTop = resistor ? 8040 : 4320;
    setFixedSize(twipsToPx(width), twipsToPx(height));

    Picture1 = new VbPicture(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPicture(chartPicture(main.component()));
    Picture1->setGeometry(QRect(QPoint(0, 0), Picture1->picture().size()));

    cmdPrint = new VbCommandButton(QStringLiteral("Dru"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    placeTwips(cmdPrint, 120, buttonsTop, 1455, 375);
    cmdClose = new VbCommandButton(QStringLiteral("Schli"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    placeTwips(cmdClose, 4560, buttonsTop, 1455, 375);
    platform::setEscapeButton(this, cmdClose);
    connect(cmdPrint, &VbCommandButton::clicked, this, &FormColorCode::cmdPrint_Click);
    connect(cmdClose, &VbCommandButton::clicked, this, &FormColorCode::cmdClose_Click);

    // Replaces the short captions given above, so it has to run after the picture box and both
    // buttons exist.
    applyTexts();
}

void FormColorCode::applyTexts()
{
    setWindowTitle(m_main.chartItemCaption());
    cmdPrint->setCaption(m_main.chartPrintCaption());
    cmdClose->setCaption(m_main.chartCloseCaption());
    toolframe::speak(Picture1, calc::colourCodeChart(m_main.resistorTool(), m_main.ownerLangCode()));
}

void FormColorCode::PrintChart(const QImage& picture)
{
    // Without a printer the user chooses one or a PDF file; Cancel prints nothing, silently.
    if (!platform::printerOrDialog())
        return;
    Printer& p = printer();
    doEvents();
    bool ok = p.print(QString());
    doEvents();
    // The && skips painting once print has failed, and endDoc once either has failed, so the
    // single test below covers all three steps.
    ok = ok && p.paintPicture(picture, 2800, 4000);
    doEvents();
    ok = ok && p.endDoc();
    if (!ok) {
        p.killDoc();
        appframe::reportPrintFailure(m_main.ownerLangCode());
    }
}

void FormColorCode::cmdPrint_Click()
{
    PrintChart(Picture1->picture());
    // A cancelled printer choice and a failed printout also come through here, so the window
    // closes in those cases too.
    doEvents();
    Unload();
}

void FormColorCode::cmdClose_Click() { Unload(); }

} // namespace colourcode

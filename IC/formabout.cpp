/*
 * Builds a fixed-size about box whose constructor makes the labels and whose Form_Load then fills
 * them, the heading through the base class and the last line from the owner's language and record
 * count.
 */
#include "IC/formabout.h"

#include "platform/gui/fonts.h"
#include "platform/gui/twips.h"

namespace ic {

using namespace platform;

FormAbout::FormAbout(appframe::AboutBoxOwner& owner) : AboutBox(owner)
{
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setFixedSize(twipsToPx(4320), twipsToPx(3135));
    // Created before the labels, so it lies behind them.
    auto* picture = new VbPicture(this);
    picture->setGeometry(rect());
    picture->setPicture(appframe::aboutBackground().copy(0, 0, width(), height()));
    const QString sans = QStringLiteral("MS Sans Serif");
    Label1 = addLabel("Label1", 120, 120, 4095, 495, vbFont(sans, 13.5, true), VbAlign::Center);
    Label2 = addLabel("Label2", 120, 600, 4095, 375, vbFont(sans, 9.75, true), VbAlign::Center);
    Label3 = addLabel("Label3", 120, 1200, 4095, 375, vbFont(sans, 9.75, true), VbAlign::Center);
    Label4 = addLabel("Label4", 120, 2160, 4095, 255, vbFont(sans, 8.25), VbAlign::Left);
    addOkButton(3240, 2640)->setFont(vbFont(sans, 8.25));
}

void FormAbout::Form_Load()
{
    loadHeading(Label1, Label2, Label3);
    // Without an owner or with an empty line, Label4 keeps its caption.
    if (const appframe::AboutBoxOwner* o = owner())
        if (const QString line = appframe::componentsLine(o->langCode(), o->recordCount()); !line.isEmpty())
            Label4->setCaption(line);
}

} // namespace ic

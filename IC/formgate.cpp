/*
 * Shows one picture in a small window that showPicture refills and resizes at each call; the
 * constructor's size holds only until a picture loads.
 */
#include "IC/formgate.h"

#include "platform/gui/twips.h"

namespace ic {

using namespace platform;

FormGate::FormGate()
{
    setObjectName(QStringLiteral("FormGate"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setFixedSize(twipsToPx(1635), twipsToPx(1695));
    setBackColor(this, systemColor(15));
    setAutoFillBackground(true);
    Image1 = new VbPicture(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 1, 1);
    platform::setEscapeClosesWindow(this);
}

void FormGate::showPicture(const QString& title, const QString& picturePath, const QString& spokenName)
{
    // Clearing first keeps an earlier picture from staying under the new title when loading fails;
    // the window then keeps its size.
    Image1->clear();
    setWindowTitle(title);
    const bool shown = Image1->loadPicture(picturePath);
    if (shown) {
        const QSize size = Image1->picture().size();
        Image1->setGeometry(0, 0, size.width(), size.height());
        setFixedSize(size.width(), size.height() + twipsToPx(300));
    }
    // Without its picture the window shows nothing to name.
    Image1->setAccessibleName(shown ? spokenName : QString());
    // A window without a picture offers the keyboard nothing to stop at.
    Image1->setFocusPolicy(shown ? Qt::StrongFocus : Qt::NoFocus);
    if (shown)
        Image1->setFocus();
}

} // namespace ic

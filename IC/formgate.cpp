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

void FormGate::showPicture(const QString& title, const QString& picturePath)
{
    Image1->clear();
    setWindowTitle(title);
    if (Image1->loadPicture(picturePath)) {
        const QSize size = Image1->picture().size();
        Image1->setGeometry(0, 0, size.width(), size.height());
        setFixedSize(size.width(), size.height() + twipsToPx(300));
    }
}

} // namespace ic

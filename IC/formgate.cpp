#include "IC/formgate.h"

#include "platform/gui/twips.h"

namespace ic {

using namespace platform;

namespace {
FormGate* g_gate = nullptr;
}

FormGate* FormGate::instance() { return g_gate; }

void FormGate::closeIfOpen()
{
    if (g_gate)
        g_gate->Unload();
}

void FormGate::setOpenEnabled(bool on)
{
    if (g_gate)
        g_gate->setEnabled(on);
}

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
}

void FormGate::forget()
{
    if (g_gate == this)
        g_gate = nullptr;
}

FormGate* FormGate::showGate(const QString& title, const QString& picturePath)
{
    const bool fresh = g_gate == nullptr;
    if (fresh)
        g_gate = new FormGate();
    FormGate* w = g_gate;
    w->Image1->clear();
    w->setWindowTitle(title);
    if (w->Image1->loadPicture(picturePath)) {
        const QSize size = w->Image1->picture().size();
        w->Image1->setGeometry(0, 0, size.width(), size.height());
        w->setFixedSize(size.width(), size.height() + twipsToPx(300));
    }
    if (fresh)
        centreOnScreen(w);
    w->show();
    w->raise();
    return w;
}

} // namespace ic

// The picture box.
#include "platform/gui/controls.h"

#include "platform/gui/accessnames.h"
#include "platform/gui/twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

VbPicture::VbPicture(QWidget* parent) : QWidget(parent) {}

// The box belongs to its parent, which deletes it; the four measures are twips, not pixels.
VbPicture* rulePicture(QWidget* parent, int left, int top, int width, int height)
{
    auto* rule = new VbPicture(parent);
    placeTwips(rule, left, top, width, height);
    keepFromReaders(rule);
    return rule;
}

bool VbPicture::loadPicture(const QString& path)
{
    // The file is read into a local image first, so a failed load leaves the picture shown before
    // untouched.
    QImage img;
    if (!img.load(path))
        return false;
    setPicture(img);
    return true;
}

void VbPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_back.isValid())
        p.fillRect(rect(), m_back);
    if (!m_picture.isNull()) {
        // A stretched picture fills the whole box and the border is then drawn over its edges; an
        // unstretched one starts at 2,2 inside a border, clear of the two lines along the top and
        // left.
        if (m_stretch)
            p.drawImage(rect(), m_picture);
        else
            p.drawImage(QPoint(m_border ? 2 : 0, m_border ? 2 : 0), m_picture);
    }
    if (m_border) {
        p.setPen(systemColor(16));
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(QColor(0, 0, 0));
        p.drawLine(1, 1, width() - 2, 1);
        p.drawLine(1, 1, 1, height() - 2);
        p.setPen(systemColor(20));
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    }
}

void VbPicture::mouseReleaseEvent(QMouseEvent* e)
{
    QWidget::mouseReleaseEvent(e);
    // Letting go outside the box raises no Click.
    if (rect().contains(e->position().toPoint()))
        emit Click();
}

} // namespace platform

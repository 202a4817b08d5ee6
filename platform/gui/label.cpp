// The label: its caption with mnemonics, border, alignment and clicks.
#include "platform/gui/controlparts.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

VbLabel::VbLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void VbLabel::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    showCaption();
    emit Change();
}

void VbLabel::setUseMnemonic(bool on)
{
    m_useMnemonic = on;
    showCaption();
}

// The label's own text is what it shows, ampersands taken out where they mark a
// mnemonic; paintEvent then underlines the marked characters.
void VbLabel::showCaption()
{
    setText(m_useMnemonic ? stripMnemonic(m_caption) : m_caption);
    refit();
}

void VbLabel::paintEvent(QPaintEvent* e)
{
    if (!m_useMnemonic || !m_caption.contains(QLatin1Char('&'))) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextShowMnemonic;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&p, r, flags, palette(), isEnabled(), m_caption, foregroundRole());
}

void VbLabel::setAlignment(VbAlign a)
{
    Qt::Alignment al = toQt(a);
    al &= ~Qt::AlignVertical_Mask;
    QLabel::setAlignment(al | Qt::AlignTop);
}

void VbLabel::setBorderSingle(bool on)
{
    setFrameStyle(on ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    setLineWidth(on ? 1 : 0);
    if (on)
        setMargin(1);
}

void VbLabel::setTransparent(bool on) { setAutoFillBackground(!on); }

void VbLabel::setAutoSize(bool on)
{
    m_autoSize = on;
    refit();
}

void VbLabel::refit()
{
    if (m_autoSize)
        resize(sizeHint());
}

void VbLabel::mousePressEvent(QMouseEvent* e)
{
    m_pressed = true;
    QLabel::mousePressEvent(e);
}

void VbLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (m_pressed) {
        m_pressed = false;
        if (rect().contains(e->position().toPoint()))
            emit Click();
    }
}

void VbLabel::mouseMoveEvent(QMouseEvent* e)
{
    QLabel::mouseMoveEvent(e);
    // The move is the label's alone: passed on, it would also run the container's
    // MouseMove, which often undoes what the label's did.
    e->accept();
    emit MouseMove();
}

} // namespace platform

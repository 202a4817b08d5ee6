// The label: its caption with mnemonics, border, alignment and clicks.
#include "platform/gui/controlparts.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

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
#if QT_CONFIG(accessibility)
    if (m_switch) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
#endif
    emit Change();
}

void VbLabel::setKeyboardSwitch(bool on)
{
    m_switch = on;
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
#if QT_CONFIG(accessibility)
    // A screen reader meets the label as another kind of control now: an interface made for
    // it before (a caption change makes one while a reader listens) is made anew.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
#endif
}

void VbLabel::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    if (m_switch && e->modifiers() == Qt::NoModifier
        && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        emit Click();
        return;
    }
    QLabel::keyPressEvent(e);
}

namespace {

// The window or a popup took the focus away for a while and gives it back: how the focus
// came stays as it was.
bool focusComesBack(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

void VbLabel::focusInEvent(QFocusEvent* e)
{
    const Qt::FocusReason reason = e->reason();
    if (!focusComesBack(reason))
        m_focusByKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    QLabel::focusInEvent(e);
    if (m_focusByKeyboard)
        update();
}

void VbLabel::focusOutEvent(QFocusEvent* e)
{
    QLabel::focusOutEvent(e);
    if (!focusComesBack(e->reason()))
        m_focusByKeyboard = false;
    if (m_switch)
        update();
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
    paintCaption(e);
    if (!m_switch || !m_focusByKeyboard || !hasFocus())
        return;
    QPainter p(this);
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    mark.state |= QStyle::State_KeyboardFocusChange;
    mark.rect = rect();
    mark.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &p, this);
}

void VbLabel::paintCaption(QPaintEvent* e)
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

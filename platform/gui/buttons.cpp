// The check box, the option button, the command button and the scroll bar.
#include "platform/gui/controlparts.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace platform {

VbCheckBox::VbCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{
    connect(this, &QCheckBox::stateChanged, this, [this](int) { emit Click(); });
}

void VbCheckBox::setForeColor(const QColor& c)
{
    m_foreColor = c;
    update();
}

void VbCheckBox::paintEvent(QPaintEvent* e)
{
    if (!m_foreColor.isValid()) {
        QCheckBox::paintEvent(e);
        return;
    }
    // The style draws the tick in the text colour: the box is drawn with the widget's
    // palette, the caption with the fore colour (a disabled caption stays greyed).
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    QStyleOptionButton box = opt;
    box.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);
    QStyleOptionButton label = opt;
    label.rect = style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, this);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        label.palette.setColor(g, QPalette::WindowText, m_foreColor);
    p.drawControl(QStyle::CE_CheckBoxLabel, label);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &opt, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

VbOptionButton::VbOptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        keepTabStopOnChoice();
        if (on)
            emit Click();
    });
}

QList<VbOptionButton*> VbOptionButton::group() const
{
    const QWidget* container = parentWidget();
    if (!container)
        return {const_cast<VbOptionButton*>(this)};
    const QList<VbOptionButton*> members = container->findChildren<VbOptionButton*>(Qt::FindDirectChildrenOnly);
    // The focus chain is a ring through the whole window that starts at the window.
    QList<VbOptionButton*> ordered;
    QWidget* start = window();
    QWidget* w = start;
    do {
        if (auto* b = qobject_cast<VbOptionButton*>(w); b && members.contains(b))
            ordered.append(b);
        w = w->nextInFocusChain();
    } while (w && w != start && ordered.size() < members.size());
    return ordered.size() == members.size() ? ordered : members;
}

// Qt moves the Tab stop of an exclusive group to the button that takes the focus; here it
// also stands on the chosen button whenever the choice changes or the focus leaves the
// group, so that Tab from outside lands on the choice. Buttons kept out of the focus stay
// out.
void VbOptionButton::keepTabStopOnChoice()
{
    const QList<VbOptionButton*> members = group();
    const VbOptionButton* choice = nullptr;
    for (const VbOptionButton* b : members)
        if (b->isChecked() && b->isEnabled() && !b->isHidden())
            choice = b;
    for (VbOptionButton* b : members) {
        const Qt::FocusPolicy policy = b->focusPolicy();
        if (!(policy & Qt::ClickFocus))
            continue;
        const bool stop = !choice || b == choice;
        b->setFocusPolicy(Qt::FocusPolicy(stop ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
    }
}

bool VbOptionButton::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::Show:   // the group is complete once its window shows
    case QEvent::HideToParent:
    case QEvent::ParentChange:
    case QEvent::EnabledChange:
        keepTabStopOnChoice();
        break;
    default:
        break;
    }
    return QRadioButton::event(e);
}

void VbOptionButton::focusOutEvent(QFocusEvent* e)
{
    QRadioButton::focusOutEvent(e);
    keepTabStopOnChoice();
}

void VbOptionButton::keyPressEvent(QKeyEvent* e)
{
    int step = 0;
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        break;
    }
    if (step == 0 || (e->modifiers() & ~Qt::KeypadModifier)) {
        QRadioButton::keyPressEvent(e);
        return;
    }
    e->accept();
    QList<VbOptionButton*> reachable;
    for (VbOptionButton* b : group())
        if (b == this || (b->isEnabled() && b->isVisible() && (b->focusPolicy() & Qt::ClickFocus)))
            reachable.append(b);
    const qsizetype at = reachable.indexOf(this);
    if (at < 0 || reachable.size() < 2)
        return;
    VbOptionButton* next = reachable.at((at + step + reachable.size()) % reachable.size());
    // Chosen before it takes the focus, so that the focus comes to a chosen button; a Click
    // handler that sends the focus elsewhere keeps it there.
    next->click();
    if (hasFocus())
        next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

void VbOptionButton::setValue(bool v)
{
    if (v && isChecked()) {
        emit Click();
        return;
    }
    setChecked(v);
}

VbCommandButton::VbCommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { emit Click(); });
}

void VbCommandButton::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !(e->modifiers() & ~Qt::KeypadModifier)) {
        // A held key presses once: a program or a store starts once.
        if (!e->isAutoRepeat())
            click();
        e->accept();
        return;
    }
    QPushButton::keyPressEvent(e);
}

QRect VbCommandButton::captionRect() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
}

void VbCommandButton::paintEvent(QPaintEvent* e)
{
    if (!icon().isNull() || text().isEmpty()) {
        QPushButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    p.drawControl(QStyle::CE_PushButtonBevel, opt);
    int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &opt, this))
        flags |= Qt::TextHideMnemonic;
    style()->drawItemText(&p, captionRect(), flags, palette(), isEnabled(), text(), QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &opt, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void VbCommandButton::setPicture(const QImage& picture)
{
    setIcon(QIcon(QPixmap::fromImage(picture)));
    setIconSize(picture.size());
}

VbScrollBar::VbScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    setSingleStep(1);
    setPageStep(1);
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QScrollBar::valueChanged, this, [this](int) { emit Change(); });
}

void VbScrollBar::speakValueOf(const QLineEdit* box)
{
    m_spokenBox = box;
    // An interface made before speaks the bar's own value: the next one is made knowing the box.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void VbScrollBar::paintEvent(QPaintEvent* e)
{
    QScrollBar::paintEvent(e);
    if (!hasFocus())
        return;
    QPainter p(this);
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    mark.state |= QStyle::State_KeyboardFocusChange;
    mark.rect = rect().adjusted(1, 1, -1, -1);
    mark.backgroundColor = palette().color(QPalette::Button);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &p, this);
}

} // namespace platform

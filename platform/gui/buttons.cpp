// The check box, the option button, the command button and the scroll bar.
#include "platform/gui/controlparts.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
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
        if (on)
            emit Click();
    });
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
    connect(this, &QScrollBar::valueChanged, this, [this](int) { emit Change(); });
}

} // namespace platform

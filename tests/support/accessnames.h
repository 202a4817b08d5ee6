#pragma once
// Checks that a screen reader finds a name for every control a user reaches in a window:
// push buttons, check and option buttons, text boxes, combo boxes, lists and any other widget
// the Tab key stops at (a picture that takes the focus), asked through Qt's
// accessibility interface as a screen reader asks. A combo box speaks its current item as
// its name (Qt's interface on this platform) and its caption through the label that names
// it, else through the frame it stands in.
#include "platform/gui/accessnames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace accessnames {

// The name a screen reader speaks for a widget.
inline QString spokenName(QObject* o)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return i ? i->text(QAccessible::Name) : QString();
}

// The caption a screen reader speaks with a combo box: the label whose buddy it is, else the
// name of the frame or group around it.
inline QString captionOf(QObject* o)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    if (!i)
        return {};
    for (const auto& [label, relation] : i->relations(QAccessible::Label))
        if (!label->text(QAccessible::Name).trimmed().isEmpty())
            return label->text(QAccessible::Name);
    for (QAccessibleInterface* p = i->parent(); p && p->role() != QAccessible::Window && p->role() != QAccessible::Dialog;
         p = p->parent())
        if (p->role() == QAccessible::Grouping && !p->text(QAccessible::Name).trimmed().isEmpty())
            return p->text(QAccessible::Name);
    return {};
}

inline bool isControl(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<const QComboBox*>(w->parentWidget());
    if (qobject_cast<const QComboBox*>(w->parentWidget()))
        return false;   // a combo box's own parts speak through it
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) ||
           (qobject_cast<const QAbstractItemView*>(w) && !qobject_cast<const QHeaderView*>(w) &&
            !w->inherits("QComboBoxListView")) ||
           (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// Adds a line to found for every control of the window without a name. A window that is
// not shown gets its names as showing it would give them.
inline void checkNames(QWidget* top, const QString& where, QStringList& found)
{
    if (!top->isVisible())
        platform::nameControls(top);
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!isControl(w) || !w->isVisibleTo(top) || !QRect(w->mapTo(top, QPoint(0, 0)), w->size()).intersects(top->rect()))
            continue;
        const QString control = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        const QString name = qobject_cast<QComboBox*>(w) ? captionOf(w) : spokenName(w);
        if (name.trimmed().isEmpty())
            found << QStringLiteral("%1 %2: no accessible name").arg(where, control);
    }
}

} // namespace accessnames

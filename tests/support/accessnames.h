#pragma once
// Checks that a screen reader finds a name for every control a user reaches in a window:
// push buttons, check and option buttons, text boxes, combo boxes, lists and any other widget
// the Tab key stops at (a picture that takes the focus), asked through Qt's
// accessibility interface as a screen reader asks. A combo box must not speak its value
// as its name.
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
        const QString name = spokenName(w);
        if (name.trimmed().isEmpty())
            found << QStringLiteral("%1 %2: no accessible name").arg(where, control);
        else if (auto* box = qobject_cast<QComboBox*>(w); box && !box->currentText().isEmpty() && name == box->currentText())
            found << QStringLiteral("%1 %2: speaks its value \"%3\" as its name").arg(where, control, name);
    }
}

} // namespace accessnames

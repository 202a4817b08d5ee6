#pragma once
// Checks that a screen reader finds a name for every control a user reaches in a window:
// push buttons, check and option buttons, text boxes, combo boxes, lists and any other widget
// the Tab key stops at (a picture that takes the focus), asked through Qt's
// accessibility interface as a screen reader asks. A combo box speaks its current item as
// its name (Qt's interface on this platform) and its caption through the label that names
// it, else through the frame it stands in. Beside the names, what the bridge reports as
// showing: nothing blank, nothing out of view.
#include "platform/gui/accessnames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include <functional>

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

// Every label a screen reader reads as the caption of a control (its labelled-by relations).
inline QStringList labelsOf(QObject* o)
{
    QStringList labels;
    if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o))
        for (const auto& [label, relation] : i->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
    return labels;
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

// The objects of a window a screen reader meets through the bridge: those of its
// accessibility tree that are not invisible, walked as the bridge offers them, from the
// window's interface child by child. Only holders are walked into (the window, a filler, a
// group, a pane): the parts of a control (a list's rows, a combo box's list, a text box's
// viewport and scroll bars) speak through the control.
inline void forEachShown(QAccessibleInterface* holder, const std::function<void(QAccessibleInterface*)>& visit)
{
    for (int k = 0; k < holder->childCount(); ++k) {
        QAccessibleInterface* c = holder->child(k);
        if (!c || c->state().invisible)
            continue;
        visit(c);
        const QAccessible::Role r = c->role();
        if (r == QAccessible::Client || r == QAccessible::Grouping || r == QAccessible::Pane)
            forEachShown(c, visit);
    }
}

// The control behind an object, by its designed name, and its role.
inline QString describe(QAccessibleInterface* i)
{
    const QObject* o = i->object();
    const QString name = !o ? QStringLiteral("?")
                         : o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                     : o->objectName();
    return QStringLiteral("%1 (role %2)").arg(name).arg(static_cast<int>(i->role()));
}

// A line for every object the bridge reports as showing that shows nothing to read: a
// picture, rule or filler without a name and without a shown object of its own, a label
// without text.
inline QStringList shownBlank(QWidget* top)
{
    QStringList found;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(top);
    forEachShown(window, [&](QAccessibleInterface* c) {
        static const QList<QAccessible::Role> plain{QAccessible::Client, QAccessible::StaticText, QAccessible::Graphic,
                                                     QAccessible::Separator, QAccessible::Animation};
        if (!plain.contains(c->role()) || !c->text(QAccessible::Name).trimmed().isEmpty())
            return;
        bool holdsShown = false;
        forEachShown(c, [&](QAccessibleInterface*) { holdsShown = true; });
        if (!holdsShown)
            found << describe(c) + QStringLiteral(" is shown without anything to read");
    });
    return found;
}

// A line for every object the bridge reports as showing that lies wholly outside the window:
// a working control placed out of view, which a screen reader would read as if it stood there.
inline QStringList shownOutOfView(QWidget* top)
{
    QStringList found;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(top);
    const QRect area = window->rect();
    forEachShown(window, [&](QAccessibleInterface* c) {
        if (!c->rect().intersects(area))
            found << describe(c) + QStringLiteral(" is shown out of view");
    });
    return found;
}

} // namespace accessnames

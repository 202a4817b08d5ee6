#pragma once
// Checks of what a user needs of a window's layout: every control that is shown lies inside
// the control that holds it and inside the window, and no two shown controls of the same
// container cover each other unless the design lays one over the other on purpose.
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace layoutcheck {

// A control of the design: it has a designed name (Qt's own inner widgets have none, or a
// "qt_" one).
inline bool designed(const QWidget* w)
{
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
}

// Shown to the user: visible in the window and at least partly in its area (working
// controls lie below it on purpose).
inline bool shown(const QWidget* w, const QWidget* top)
{
    return w->isVisibleTo(top) && QRect(w->mapTo(top, QPoint(0, 0)), w->size()).intersects(top->rect());
}

// A line for every shown control that leaves the control holding it or the window.
inline QStringList outside(QWidget* top)
{
    QStringList found;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!designed(w) || !shown(w, top))
            continue;
        const QWidget* holder = w->parentWidget();
        if (holder != top && !holder->rect().contains(w->geometry()))
            found << QStringLiteral("%1 leaves %2").arg(w->objectName(), holder->objectName());
        if (!top->rect().contains(QRect(w->mapTo(top, QPoint(0, 0)), w->size())))
            found << QStringLiteral("%1 leaves the window").arg(w->objectName());
    }
    return found;
}

// A line for every two shown controls of one container that cover each other, but for the
// pairs the design lays over each other (each pair by its two names, in either order).
// Neighbours that share a border line of one pixel touch, they do not cover each other.
inline QStringList overlapping(QWidget* top, const QList<QPair<QString, QString>>& onPurpose = {})
{
    QStringList found;
    const QList<QWidget*> all = top->findChildren<QWidget*>();
    for (qsizetype i = 0; i < all.size(); ++i) {
        QWidget* a = all[i];
        if (!designed(a) || !shown(a, top))
            continue;
        for (qsizetype j = i + 1; j < all.size(); ++j) {
            QWidget* b = all[j];
            if (b->parentWidget() != a->parentWidget() || !designed(b) || !shown(b, top))
                continue;
            const QRect common = a->geometry() & b->geometry();
            if (common.width() <= 1 || common.height() <= 1)
                continue;
            const QPair<QString, QString> pair{a->objectName(), b->objectName()};
            if (onPurpose.contains(pair) || onPurpose.contains(QPair<QString, QString>{pair.second, pair.first}))
                continue;
            found << QStringLiteral("%1 overlaps %2").arg(pair.first, pair.second);
        }
    }
    return found;
}

// A line for every control that the Tab key reaches although the user cannot see it: a
// working control out of view, or one hidden behind the window's edge.
inline QStringList tabbedOutOfView(QWidget* top)
{
    QStringList found;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(top) || !w->isEnabled() || w->isWindow())
            continue;
        if (!QRect(w->mapTo(top, QPoint(0, 0)), w->size()).intersects(top->rect()))
            found << QStringLiteral("%1 takes the focus out of view").arg(w->objectName().isEmpty()
                                                                              ? QString::fromLatin1(w->metaObject()->className())
                                                                              : w->objectName());
    }
    return found;
}

// A line for every step of the Tab key between two shown controls of the container that
// goes back against the reading order: to a control wholly above, or to one further left
// in the same row. The controls named in `last` (OK, Cancel) must come after all others.
inline QStringList tabbedAgainstReading(QWidget* container, const QStringList& last = {})
{
    QList<QWidget*> chain;
    QWidget* w = container;
    for (int guard = 0; guard < 10000; ++guard) {
        w = w->nextInFocusChain();
        if (w == container)
            break;
        if (w->parentWidget() == container && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(container) &&
            w->isEnabled() && designed(w))
            chain << w;
    }
    QStringList found;
    bool inLast = false;
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) {
        const QWidget* a = chain[i];
        const QWidget* b = chain[i + 1];
        inLast = inLast || last.contains(a->objectName());
        const QString step = QStringLiteral("Tab from %1 to %2").arg(a->objectName(), b->objectName());
        if (inLast) {
            if (!last.contains(b->objectName()))
                found << step + QStringLiteral(" after the buttons");
            continue;
        }
        if (last.contains(b->objectName()))
            continue;
        const bool above = b->geometry().bottom() < a->geometry().top();
        const bool sameRow = b->geometry().top() <= a->geometry().bottom() && a->geometry().top() <= b->geometry().bottom();
        if (above || (sameRow && b->x() < a->x()))
            found << step + QStringLiteral(" goes back");
    }
    return found;
}

// A line for every box that does not stand under its cell of a heading strip: the box's
// left edge at the cell's, below the strip. Box i belongs to cell i.
inline QStringList offTheirCells(const QWidget* strip, const std::vector<int>& cellLefts, const QList<QWidget*>& boxes)
{
    QStringList found;
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const QWidget* box = boxes[i];
        const int cell = strip->x() + cellLefts.at(static_cast<size_t>(i));
        if (box->x() != cell || box->y() <= strip->geometry().bottom())
            found << QStringLiteral("%1 at %2,%3, its cell at %4 below %5")
                         .arg(box->objectName())
                         .arg(box->x())
                         .arg(box->y())
                         .arg(cell)
                         .arg(strip->geometry().bottom());
    }
    return found;
}

} // namespace layoutcheck

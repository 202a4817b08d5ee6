/*
 * Sends accessibility events for a moved current item and for texts announced on a control, to the
 * desktop's reader and to an optional hook. An announcement borrows the control's accessible
 * description: two dynamic properties on the control hold the text and the description it
 * replaced, and an event filter puts the latter back when the focus leaves.
 */
#include "platform/gui/readerevents.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QWidget>

namespace platform {

namespace {

std::function<void(QAccessibleEvent*)>& readerHook()
{
    static std::function<void(QAccessibleEvent*)> hook;
    return hook;
}

bool readerListens() { return QAccessible::isActive() || readerHook(); }

} // namespace

void setReaderHook(std::function<void(QAccessibleEvent*)> hook) { readerHook() = std::move(hook); }

void tellReader(QAccessibleEvent& event)
{
    if (readerHook())
        readerHook()(&event);
    QAccessible::updateAccessibility(&event);
}

void tellCurrentItem(QAbstractItemView* view, const QModelIndex& current)
{
    if (!readerListens() || !current.isValid() || !view->hasFocus())
        return;
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface* table = spoken ? spoken->tableInterface() : nullptr;
    QAccessibleInterface* cell = table ? table->cellAt(current.row(), current.column()) : nullptr;
    // The focus event names a child by its number among the view's accessible children, so the
    // number is asked for, not worked out from row and column; without one nothing is told.
    const int child = cell ? spoken->indexOfChild(cell) : -1;
    if (child < 0)
        return;
    QAccessibleEvent focus(view, QAccessible::Focus);
    focus.setChild(child);
    tellReader(focus);
}

namespace {

constexpr char kAnnounced[] = "lumora_announced";
constexpr char kOwnDescription[] = "lumora_ownDescription";

// Gives a control its own description back when the keyboard leaves it.
class AnnouncementEnd : public QObject {
public:
    explicit AnnouncementEnd(QWidget* control) : QObject(control)
    {
        // The control owns the filter, and announce() finds it by this name, so each control gets
        // only one.
        setObjectName(QStringLiteral("lumora_announcementEnd"));
        control->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && watched == parent())
            end(static_cast<QWidget*>(watched));
        return false;
    }
    static void end(QWidget* control)
    {
        // The property is set only while an announcement stands, so leaving the control at other
        // times changes nothing.
        if (control->property(kAnnounced).isNull())
            return;
        const QString own = control->property(kOwnDescription).toString();
        control->setProperty(kAnnounced, QVariant());
        control->setProperty(kOwnDescription, QVariant());
        if (control->accessibleDescription() != own)
            control->setAccessibleDescription(own);
    }
};

} // namespace

void announce(QWidget* control, const QString& text)
{
    if (!control)
        return;
    if (!control->findChild<AnnouncementEnd*>(QStringLiteral("lumora_announcementEnd"), Qt::FindDirectChildrenOnly))
        new AnnouncementEnd(control);
    // Saved for the first announcement only: when "B" follows "A", the description is already "A"
    // and must not be taken for the control's own.
    if (control->property(kAnnounced).isNull())
        control->setProperty(kOwnDescription, control->accessibleDescription());
    control->setProperty(kAnnounced, text);
    if (control->accessibleDescription() != text) {
        control->setAccessibleDescription(text);   // tells the reader itself
        QAccessibleEvent changed(control, QAccessible::DescriptionChanged);
        // Only the hook is told here, since going through tellReader() would make the reader hear
        // the change twice. The same text again changes no description, so the event below is sent
        // by hand.
        if (readerHook())
            readerHook()(&changed);
        return;
    }
    QAccessibleEvent changed(control, QAccessible::DescriptionChanged);
    tellReader(changed);
}

QString announced(const QWidget* control) { return control ? control->property(kAnnounced).toString() : QString(); }

} // namespace platform

#pragma once
#include <QString>

#include <functional>

class QAbstractItemView;
class QAccessibleEvent;
class QModelIndex;
class QWidget;

namespace platform {

// What a screen reader is told beyond what Qt tells it by itself.

// Sends one of the layer's events to the desktop's screen reader, while one listens, and to
// the hook.
void tellReader(QAccessibleEvent& event);
// A recorder of the layer's events (a test's: the offscreen platform has no reader, and Qt
// drops every event while none listens); nullptr: none.
void setReaderHook(std::function<void(QAccessibleEvent*)> hook);

// A view's current item moved: the item claims the focus only while its view has the
// keyboard, one event per move; a view without it (another control has the keyboard, or
// the view is hidden) tells nothing, as Qt's list view does.
void tellCurrentItem(QAbstractItemView* view, const QModelIndex& current);

// A step changed what the window shows (the record shown, a search's result) while the
// keyboard stays on `control`: the text becomes the control's accessible description, which
// a reader speaks when it changes on the control that has the keyboard and, with the
// control's name, when the keyboard comes to it. Told again, the same text is announced
// again. The control gets back the description it had when the keyboard leaves it.
void announce(QWidget* control, const QString& text);

// The text announce() left on a control, empty when none is there.
QString announced(const QWidget* control);

} // namespace platform

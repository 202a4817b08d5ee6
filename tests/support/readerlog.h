#pragma once
// What a screen reader is told while a ReaderLog lives: every change of the widget that has
// the keyboard (which Qt tells the reader as a focus event) and every event the layer sends
// itself (the focus of a list's item, an announcement), with the object it names and what
// that object had when it was sent. The offscreen platform has no reader, and Qt drops its
// own events while none listens: the log listens where a reader would hear.

#include "platform/gui/readerevents.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <string>

namespace testsupport {

struct ReaderEvent {
    QAccessible::Event type = QAccessible::Focus;
    QPointer<QObject> object;   // the widget the event came from
    int child = -1;             // the item of a list or table, -1 for the widget itself
    QString name;               // of the object or item the event names
    QString description;
    bool keyboard = false;      // the widget had the keyboard when the event was sent
};

class ReaderLog : public QObject {
public:
    ReaderLog()
    {
        platform::setReaderHook([this](QAccessibleEvent* e) { record(e->type(), e->object(), e->child(), e->accessibleInterface()); });
        qApp->installEventFilter(this);
    }
    ~ReaderLog() override
    {
        qApp->removeEventFilter(this);
        platform::setReaderHook(nullptr);
    }
    ReaderLog(const ReaderLog&) = delete;
    ReaderLog& operator=(const ReaderLog&) = delete;

    void clear() { m_events.clear(); }
    const QList<ReaderEvent>& events() const { return m_events; }
    QList<ReaderEvent> of(QAccessible::Event type) const
    {
        QList<ReaderEvent> found;
        for (const ReaderEvent& e : m_events)
            if (e.type == type)
                found << e;
        return found;
    }
    // The focus events for an object that did not have the keyboard when they were sent.
    QList<ReaderEvent> falseFocus() const
    {
        QList<ReaderEvent> found;
        for (const ReaderEvent& e : of(QAccessible::Focus))
            if (!e.keyboard)
                found << e;
        return found;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType() && watched == QApplication::focusWidget())
            record(QAccessible::Focus, watched, -1, QAccessible::queryAccessibleInterface(watched));
        return false;
    }

private:
    void record(QAccessible::Event type, QObject* object, int child, QAccessibleInterface* spoken)
    {
        ReaderEvent e;
        e.type = type;
        e.object = object;
        e.child = child;
        if (spoken) {
            e.name = spoken->text(QAccessible::Name);
            e.description = spoken->text(QAccessible::Description);
        }
        e.keyboard = object && object == QApplication::focusWidget();
        m_events << e;
    }
    QList<ReaderEvent> m_events;
};

// The objects and names of events, "object:name " each, to compare as one text.
inline std::string namesOf(const QList<ReaderEvent>& events)
{
    std::string all;
    for (const ReaderEvent& e : events)
        all += (e.object ? e.object->objectName().toStdString() : "?") + ":" + e.name.toStdString() + " ";
    return all;
}

// The current item of a view, as a screen reader reads it.
inline QAccessibleInterface* currentItem(QAbstractItemView* view)
{
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(view);
    const QModelIndex current = view->currentIndex();
    if (!spoken || !spoken->tableInterface() || !current.isValid())
        return nullptr;
    return spoken->tableInterface()->cellAt(current.row(), current.column());
}

} // namespace testsupport

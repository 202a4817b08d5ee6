#pragma once
// What a screen reader is told: the accessibility events the windows send while a HeardLog
// lives, each with what its object or item said then and whether it had the keyboard.
#include "support/readerlog.h"

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>

// One event as the reader log of the other tests records it.
using HeardEvent = testsupport::ReaderEvent;

// Turns Qt's accessibility events on for its lifetime (a platform without a screen-reader
// bridge, such as the offscreen one, has them off) and records them.
class HeardLog {
public:
    HeardLog();
    ~HeardLog();
    HeardLog(const HeardLog&) = delete;
    HeardLog& operator=(const HeardLog&) = delete;

    void clear() { m_events.clear(); }
    const QList<HeardEvent>& events() const { return m_events; }
    QList<HeardEvent> focusEvents() const;
    // The focus events for an object that did not have the keyboard when they were sent,
    // as "object: name" lines.
    QStringList falseFocus() const;

private:
    static void record(QAccessibleEvent* event);
    QList<HeardEvent> m_events;
};

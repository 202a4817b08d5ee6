#pragma once
#include "platform/gui/controls.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <utility>

namespace dbcore {

// A search loop asks its paced yield every this many records: asking reads the clock,
// which costs as much as testing a record. The yields stay paced by time.
constexpr int kYieldStride = 32;

// The hits of a running search, added to the hit list in batches instead of one by one.
// While it lives it watches every event the application delivers: before the first event
// of a pass through the message loop reaches its receiver, the hits so far go into the
// list, so a handler that runs inside the loop (a click, a timer tick) finds the list as
// complete as a loop adding each hit at once would leave it. eventsRan() tells the loop
// that handlers may have run since it last asked, so it reads its criteria again.
class SearchHits : public QObject {
public:
    explicit SearchHits(platform::VbListBox* list) : m_list(list)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~SearchHits() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        flush();
    }
    SearchHits(const SearchHits&) = delete;
    SearchHits& operator=(const SearchHits&) = delete;

    void add(const QString& hit) { m_pending.append(hit); }
    // Hits in the list and waiting for it.
    int count() const { return (m_list ? m_list->ListCount() : 0) + static_cast<int>(m_pending.size()); }
    // Puts the waiting hits into the list, in order, without running its handlers.
    void flush()
    {
        if (m_pending.isEmpty())
            return;
        QStringList batch;
        batch.swap(m_pending);   // adding may deliver events, which flush again
        if (m_list) {
            const QSignalBlocker block(m_list);
            m_list->addItems(batch);
        }
    }
    bool eventsRan() { return std::exchange(m_eventsRan, false); }
    // Runs before the hits are put into the list for an event: brings what else the loop
    // leaves in the window up to date before handlers see it.
    void setBeforeEvents(std::function<void()> action) { m_beforeEvents = std::move(action); }

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        m_eventsRan = true;
        if (m_beforeEvents)
            m_beforeEvents();
        flush();
        return false;
    }

private:
    std::function<void()> m_beforeEvents;
    QPointer<platform::VbListBox> m_list;
    QStringList m_pending;
    bool m_eventsRan = false;
};

} // namespace dbcore

#pragma once
#include "platform/gui/painthold.h"
#include "platform/gui/controls.h"
#include "platform/gui/listbox.h"
#include "platform/gui/recordlist.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QScrollBar>
#include <QStringList>
#include <QAction>
#include <QHash>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace platform {

// A search loop asks its paced yield every this many records: asking reads the clock,
// which costs as much as testing a few records. The yields stay paced by time.
constexpr int kYieldStride = 256;

// The hits of a running search, added to the hit list in batches instead of one by one.
// A hit is a record of the list's record source, held by its row there (see VbListBox).
// While it lives it watches every event the application delivers: before an event that
// may run a handler (input, a queued call, closing) reaches its receiver,
// the hits so far go into the list, so a handler that runs inside the loop (a click, a
// queued call) finds the list as complete as a loop adding each hit at once would leave
// it. Painting and timers do not fill the list: a list filled at every
// pass through the message loop is laid out again at every pass. eventsRan() tells the
// loop that events ran since it last asked, so it reads its criteria again.
// With Order::Sorted each hit goes to its sorted place (letter case ignored, after the
// hits that equal it), as inserting each one at once would place it.
class SearchHits : public QObject {
public:
    enum class Order { Found, Sorted };

    // The list shows the records of `records` from now on.
    // Room for a hit of every record is made before the first: a search that lists many
    // then collects them without copying them as they grow. A list cleared for the search
    // lends the room its former rows took.
    // With the window's paint hold (which outlives the hits), the list's own timers wait while
    // the hold lasts: a list cleared for the search is not laid out empty (its scroll bar
    // hidden, the window laid out anew) only to be laid out again with its hits before
    // anything was painted.
    SearchHits(VbListBox* list, const RecordListModel* records, Order order = Order::Found,
               const PaintHold* hold = nullptr)
        : m_list(list), m_order(order), m_hold(hold)
    {
        if (m_list)
            m_pending = m_list->takeSpareRows();
        if (records)
            m_pending.reserve(static_cast<size_t>(records->count()));
        if (m_list) {
            m_list->setRecordSource(records);
            countOwnCalls();
        }
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~SearchHits() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        flush();
        // A search without hits gives the memory it was lent back.
        if (m_list && m_pending.capacity() > 0)
            m_list->addRecordRows(std::move(m_pending));
        // The list lays its new rows out now rather than at its next pass through the
        // message loop, which comes after the window has painted: the search's paint then
        // shows the hits and the scroll bar as they end up, once, instead of painting the
        // list again.
        if (m_list && m_list->isVisible())
            m_list->layOutWaitingRows();
    }
    SearchHits(const SearchHits&) = delete;
    SearchHits& operator=(const SearchHits&) = delete;

    void add(int recordRow) { m_pending.push_back(recordRow); }
    // Hits in the list and waiting for it.
    int count() const { return (m_list ? m_list->ListCount() : 0) + static_cast<int>(m_pending.size()); }
    // Puts the waiting hits into the list, in order, without running its handlers.
    void flush()
    {
        if (m_pending.empty())
            return;
        std::vector<int> batch;
        batch.swap(m_pending);   // adding may deliver events, which flush again
        if (!m_list || !m_list->recordSource())
            return;
        const QSignalBlocker block(m_list);
        if (m_order == Order::Found || appendsInOrder(batch)) {
            m_list->addRecordRows(std::move(batch));
            return;
        }
        const RecordListModel& records = *m_list->recordSource();
        for (const int row : batch) {
            const QString hit = records.text(row);
            int at = m_list->ListCount();
            while (at > 0 && m_list->List(at - 1).compare(hit, Qt::CaseInsensitive) > 0)
                --at;
            m_list->insertRecordRow(at, row);
        }
    }
    bool eventsRan() { return std::exchange(m_eventsRan, false); }
    // Runs before the hits are put into the list for an event: brings what else the loop
    // leaves in the window up to date before handlers see it.
    void setBeforeEvents(std::function<void()> action) { m_beforeEvents = std::move(action); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        m_eventsRan = true;
        // The list's delayed layout fires again at every pass until it has run; the list
        // lays its hits out when the search ends, or the timer runs once the hold is over.
        if (event->type() == QEvent::Timer && m_hold && m_hold->holding() && receiver == m_list.data())
            return true;
        if (!mayRunHandler(event) || isListsOwnCall(receiver, event))
            return false;
        if (m_beforeEvents)
            m_beforeEvents();
        flush();
        return false;
    }

private:
    // True when every hit of the batch goes after the list's last one and after the hit
    // before it: the batch then simply follows the list. Rows in ascending order of a
    // sorted record list are in order without reading their texts.
    bool appendsInOrder(const std::vector<int>& batch) const
    {
        const RecordListModel& records = *m_list->recordSource();
        const int n = m_list->ListCount();
        if (n > 0 && m_list->List(n - 1).compare(records.text(batch.front()), Qt::CaseInsensitive) > 0)
            return false;
        const bool sorted = records.sorted();
        for (size_t i = 1; i < batch.size(); ++i) {
            if (sorted && batch[i - 1] < batch[i])
                continue;
            if (records.text(batch[i - 1]).compare(records.text(batch[i]), Qt::CaseInsensitive) > 0)
                return false;
        }
        return true;
    }

    // A scroll bar of the list whose range changes queues a call to the list, which shows or
    // hides the bar; it runs no handler. Filling the list for it would change the range
    // again, and so lay the list out anew at every yield of a long search. Such calls are
    // counted as their ranges change and go by in that order, ahead of any later call.
    bool isListsOwnCall(QObject* receiver, QEvent* event)
    {
        if (event->type() != QEvent::MetaCall || m_ownCalls == 0 || !receiver || receiver != m_list.data())
            return false;
        --m_ownCalls;
        return true;
    }
    void countOwnCalls()
    {
        for (QScrollBar* bar : {m_list->verticalScrollBar(), m_list->horizontalScrollBar()})
            connect(bar, &QAbstractSlider::rangeChanged, this, [this] { ++m_ownCalls; });
    }

    // Painting, layout and timers run no handler that reads the hits.
    static bool mayRunHandler(QEvent* event)
    {
        switch (event->type()) {
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
        case QEvent::LayoutRequest:
        case QEvent::Polish:
        case QEvent::PolishRequest:
        case QEvent::MouseMove:
        case QEvent::HoverMove:
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
        case QEvent::Expose:
        case QEvent::StyleChange:
        case QEvent::EnabledChange:
        case QEvent::PaletteChange:
        case QEvent::FontChange:
        case QEvent::ChildAdded:
        case QEvent::ChildPolished:
        case QEvent::ChildRemoved:
        case QEvent::DeferredDelete:
            return false;
        case QEvent::Timer:
            // The windows' timers only animate, and the list's own lay it out; a list
            // filled at every tick of a long search is laid out again at every tick.
            return false;
        default:
            return true;
        }
    }

    std::function<void()> m_beforeEvents;
    QPointer<VbListBox> m_list;
    Order m_order;
    const PaintHold* m_hold;
    std::vector<int> m_pending;
    bool m_eventsRan = false;
    int m_ownCalls = 0;   // the list's own queued calls still to come
};

} // namespace platform

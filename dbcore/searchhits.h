#pragma once
#include "platform/gui/controls.h"
#include "platform/gui/listbox.h"
#include "platform/gui/recordlist.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QAction>
#include <QHash>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace dbcore {

// A search loop asks its paced yield every this many records: asking reads the clock,
// which costs as much as testing a record. The yields stay paced by time.
constexpr int kYieldStride = 32;

// Holds a window's painting back while a search locks its controls and unlocks them again.
// Controls switched through the hold are not marked for painting at the switch; when the hold
// ends, those whose state then differs from the state last painted are painted. The window's
// requests to paint wait meanwhile and one goes out when the hold ends. So a search that ends
// within kPaintHoldMs paints only what it changed (its hits, its captions), once, and none of
// the controls it locked and unlocked; a longer search lets the window paint from its first
// yield after that time on, so the locked window and its progress show while it runs.
constexpr int kPaintHoldMs = 50;

class PaintHold : public QObject {
public:
    explicit PaintHold(QWidget* widget) : m_window(widget ? widget->window() : nullptr)
    {
        QCoreApplication::instance()->installEventFilter(this);
        m_clock.start();
    }
    ~PaintHold() override { release(); }
    PaintHold(const PaintHold&) = delete;
    PaintHold& operator=(const PaintHold&) = delete;

    // Runs a change of the painted widgets' states (enabled or not, their actions'); while
    // the hold lasts it marks nothing of them for painting.
    template <class Change>
    void quietly(std::initializer_list<QWidget*> painted, Change&& change)
    {
        if (!m_holding) {
            change();
            return;
        }
        QList<QPointer<QWidget>> quiet;
        for (QWidget* w : painted) {
            if (!w)
                continue;
            quiet.append(w);
            for (QWidget* child : w->findChildren<QWidget*>())
                quiet.append(child);
        }
        for (const QPointer<QWidget>& w : std::as_const(quiet))
            if (!m_switched.contains(w.data()))
                m_switched.insert(w.data(), {w, stateOf(w)});
        // Only the widgets' own marks are held back: the flag is taken off again at once and
        // was on for none of them (nothing in these windows suspends a widget's updates).
        for (const QPointer<QWidget>& w : quiet)
            w->setAttribute(Qt::WA_UpdatesDisabled, true);
        change();
        for (const QPointer<QWidget>& w : quiet)
            if (w)
                w->setAttribute(Qt::WA_UpdatesDisabled, false);
    }
    void setEnabled(QWidget* control, bool on)
    {
        quietly({control}, [control, on] { control->setEnabled(on); });
    }

    // Called where the search yields: ends the hold once it has lasted kPaintHoldMs.
    void yieldDue()
    {
        if (m_holding && m_clock.elapsed() >= kPaintHoldMs)
            release();
    }
    // The window paints again, at the next pass through the message loop.
    void release()
    {
        if (!m_holding)
            return;
        m_holding = false;
        QCoreApplication::instance()->removeEventFilter(this);
        for (const Switched& s : std::as_const(m_switched))
            if (s.widget && stateOf(s.widget) != s.painted)
                s.widget->update();
        m_switched.clear();
        if (m_window && m_heldRequest)
            QCoreApplication::postEvent(m_window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::UpdateRequest || !m_window)
            return false;
        if (receiver != m_window && receiver != static_cast<QObject*>(m_window->windowHandle()))
            return false;
        // The window asks once for all its changes until the request is answered: the
        // request answered at release paints them all.
        m_heldRequest = true;
        return true;
    }

private:
    // What a switch changes of a widget's look: whether it is enabled, whether it has the
    // focus (a control locked while it has it passes it on), and its actions (the menu
    // bar's menus).
    static QList<bool> stateOf(const QWidget* w)
    {
        QList<bool> state{w->isEnabled(), w->hasFocus()};
        for (const QAction* a : w->actions())
            state.append(a->isEnabled());
        return state;
    }

    struct Switched {
        QPointer<QWidget> widget;
        QList<bool> painted;
    };
    QPointer<QWidget> m_window;
    QHash<const QWidget*, Switched> m_switched;
    QElapsedTimer m_clock;
    bool m_holding = true;
    bool m_heldRequest = false;
};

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
    SearchHits(platform::VbListBox* list, const platform::RecordListModel* records, Order order = Order::Found)
        : m_list(list), m_order(order)
    {
        if (m_list)
            m_list->setRecordSource(records);
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~SearchHits() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        flush();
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
            m_list->addRecordRows(batch);
            return;
        }
        const platform::RecordListModel& records = *m_list->recordSource();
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
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_eventsRan = true;
        if (!mayRunHandler(event))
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
        const platform::RecordListModel& records = *m_list->recordSource();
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
    QPointer<platform::VbListBox> m_list;
    Order m_order;
    std::vector<int> m_pending;
    bool m_eventsRan = false;
};

} // namespace dbcore

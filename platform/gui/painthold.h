#pragma once
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <initializer_list>

namespace platform {

// Holds a window's painting back while a search or a store locks its controls and unlocks
// them again. Controls switched through the hold are not marked for painting at the switch;
// when the hold ends, those whose state then differs from the state last painted are
// painted. The window's requests to paint wait meanwhile and one goes out when the hold
// ends. So a store, or a search that ends within kPaintHoldMs, paints only what it changed
// (its hits, its captions, the fields it cleared), once, and none of the controls it locked
// and unlocked; a longer search lets the window paint from its first yield after that time
// on, so the locked window and its progress show while it runs. A modal box shown during
// the hold ends it.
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

    // Whether the window's painting is still held back.
    bool holding() const { return m_holding; }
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
        if (!m_window)
            return false;
        // A modal box shown meanwhile (a message, a question) blocks the window and ends the
        // hold: the window paints while the box is in front of it.
        if (event->type() == QEvent::WindowBlocked && receiver == m_window) {
            release();
            return false;
        }
        if (event->type() != QEvent::UpdateRequest)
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

} // namespace platform

#include "platform/gui/forms.h"

#include "platform/gui/controls.h"
#include "platform/gui/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QWindow>

#include <algorithm>

namespace platform {

void centreOnScreen(QWidget* w)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        w->move(screen->availableGeometry().center() - QPoint(w->width() / 2, w->height() / 2));
}

namespace {

// Gives the activation back to the window a secondary window was shown over when it goes
// while no other window of the program is active, as the desktop does for a window's
// dialogs; an opener disabled for the secondary window gets it once it is enabled again.
class ActivationReturn : public QObject {
public:
    explicit ActivationReturn(QWidget* window) : QObject(window) { setObjectName(QStringLiteral("lumora_ActivationReturn")); }
    QPointer<QWidget> opener;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (!opener)
            return false;
        if (e->type() == QEvent::Hide && watched == parent()) {
            const QWidget* active = QApplication::activeWindow();
            if (active && active != parent())
                return false;
            if (opener->isEnabled())
                giveBack();
            else if (!m_waiting) {
                m_waiting = true;
                opener->installEventFilter(this);
            }
        } else if (e->type() == QEvent::EnabledChange && watched == opener && m_waiting && opener->isEnabled()) {
            m_waiting = false;
            opener->removeEventFilter(this);
            const QWidget* active = QApplication::activeWindow();
            if (!active || active == parent())
                giveBack();
        }
        return false;
    }

private:
    void giveBack()
    {
        if (opener->isVisible())
            opener->activateWindow();
    }
    bool m_waiting = false;
};

} // namespace

void showActivated(QWidget* window, QWidget* opener)
{
    window->winId();
    if (opener && opener->window() != window) {
        auto* back = window->findChild<ActivationReturn*>(QStringLiteral("lumora_ActivationReturn"), Qt::FindDirectChildrenOnly);
        if (!back) {
            back = new ActivationReturn(window);
            window->installEventFilter(back);
        }
        back->opener = opener->window();
    }
    if (opener) {
        QWidget* top = opener->window();
        top->winId();
        if (window->windowHandle() && top->windowHandle() && top != window)
            window->windowHandle()->setTransientParent(top->windowHandle());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

namespace {

// Refuses the close requests of a window whose Close item was removed, unless the window
// is being closed by code.
class CloseRefusal : public QObject {
public:
    explicit CloseRefusal(QWidget* window) : QObject(window) { setObjectName(QStringLiteral("lumora_CloseRefusal")); }
    bool byCode = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Close && watched == parent() && !byCode) {
            e->ignore();
            return true;
        }
        return false;
    }
};

CloseRefusal* refusalOf(const QWidget* window)
{
    return window ? window->findChild<CloseRefusal*>(QStringLiteral("lumora_CloseRefusal"), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

} // namespace

void removeCloseMenu(QWidget* window)
{
    if (!window || refusalOf(window))
        return;
    window->installEventFilter(new CloseRefusal(window));
    const bool shown = window->isVisible();
    window->setWindowFlag(Qt::WindowCloseButtonHint, false);
    if (shown)
        window->show();
}

bool closeByCode(QWidget* window)
{
    if (!window)
        return false;
    CloseRefusal* refusal = refusalOf(window);
    if (refusal)
        refusal->byCode = true;
    const bool closed = window->close();
    if (refusal)
        refusal->byCode = false;
    return closed;
}

bool closeMenuRemoved(const QWidget* window) { return refusalOf(window) != nullptr; }

namespace {

// Escape in a window: the key as it reaches the window, from the control that has the
// keyboard and left it, or sent to the window itself.
class EscapeKey : public QObject {
public:
    explicit EscapeKey(QWidget* window) : QObject(window) { setObjectName(QStringLiteral("lumora_EscapeKey")); }
    QPointer<QAbstractButton> button;
    bool closes = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || watched != parent())
            return false;
        const auto* key = static_cast<const QKeyEvent*>(e);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return false;
        if (closes) {
            static_cast<QWidget*>(parent())->close();
            return true;
        }
        if (button && button->isEnabled() && button->isVisible()) {
            button->click();
            return true;
        }
        return false;
    }
};

EscapeKey* escapeKeyOf(QWidget* window)
{
    auto* key = window->findChild<EscapeKey*>(QStringLiteral("lumora_EscapeKey"), Qt::FindDirectChildrenOnly);
    if (!key) {
        key = new EscapeKey(window);
        window->installEventFilter(key);
    }
    return key;
}

} // namespace

void setEscapeButton(QWidget* window, QAbstractButton* button)
{
    EscapeKey* key = escapeKeyOf(window);
    key->button = button;
    key->closes = false;
}

void setEscapeClosesWindow(QWidget* window)
{
    EscapeKey* key = escapeKeyOf(window);
    key->button = nullptr;
    key->closes = true;
}

VbToolForm::VbToolForm() : QWidget(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void VbToolForm::Unload()
{
    if (m_state != State::Loaded)
        return;
    m_state = State::Unloading;
    forget();
    hide();
    Form_Unload();
    m_state = State::Unloaded;
    deleteLater();
}

void VbToolForm::dropSilently()
{
    if (m_state == State::Unloaded)
        return;
    m_state = State::Unloaded;
    forget();
    hide();
    deleteLater();
}

void VbToolForm::closeEvent(QCloseEvent* e)
{
    e->ignore();
    if (isVisible() && isEnabled())
        Unload();
}

void VbToolForm::keyPressEvent(QKeyEvent* e)
{
    if (!pressDefaultButton(e, m_defaultButton))
        QWidget::keyPressEvent(e);
}

namespace {

bool takesFocus(const QWidget* control, const QWidget* window)
{
    return control && control->window() == window && control->isVisibleTo(window) && control->isEnabled()
           && control->focusPolicy() != Qt::NoFocus;
}

// Every window of a program gives the keyboard back to its own control when it is enabled
// again: this remembers, for each window, the control that last took the keyboard there, and
// gives it the keyboard back when the window is enabled again without a focus. Disabling a window
// takes the focus from its control, so a window disabled while a dialog, an about box or a
// chooser is shown over it would otherwise put the keyboard on its first Tab stop when it
// is enabled and activated again. A command that moves the focus after the window is
// enabled again still decides where it goes.
class FocusMemory : public QObject {
public:
    explicit FocusMemory(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (e->type() == QEvent::FocusIn && !w->isWindow())
            remember(w);
        else if (e->type() == QEvent::EnabledChange && w->isWindow() && w->isEnabled() && !w->focusWidget())
            giveBack(w);
        return false;
    }

private:
    // Held by the window itself, so that it goes with the window.
    class LastFocus : public QObject {
    public:
        explicit LastFocus(QWidget* window) : QObject(window) { setObjectName(QStringLiteral("lumora_LastFocus")); }
        QPointer<QWidget> control;
    };

    static LastFocus* lastFocusOf(QWidget* window, bool make)
    {
        auto* last = window->findChild<LastFocus*>(QStringLiteral("lumora_LastFocus"), Qt::FindDirectChildrenOnly);
        if (!last && make)
            last = new LastFocus(window);
        return last;
    }

    static void remember(QWidget* control)
    {
        QWidget* window = control->window();
        if (window->windowType() == Qt::Popup)
            return;
        lastFocusOf(window, true)->control = control;
    }

    static void giveBack(QWidget* window)
    {
        const LastFocus* last = lastFocusOf(window, false);
        if (last && takesFocus(last->control, window))
            last->control->setFocus(Qt::OtherFocusReason);
    }
};

void keepFocusThroughDisabling()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(new FocusMemory(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(keepFocusThroughDisabling)

void takeBackActivation(QWidget* window)
{
    if (window->isVisible() && !QApplication::activeWindow())
        window->activateWindow();
}

FocusReturn::FocusReturn(QWidget* window, QWidget* fallback)
    : m_window(window), m_before(window ? window->focusWidget() : nullptr), m_fallback(fallback)
{
}

FocusReturn::~FocusReturn()
{
    if (!m_window)
        return;
    takeBackActivation(m_window);
    if (takesFocus(m_before, m_window))
        m_before->setFocus(Qt::OtherFocusReason);
    else if (takesFocus(m_fallback, m_window))
        m_fallback->setFocus(Qt::OtherFocusReason);
}

void orderTabsAsRead(QWidget* container, const QList<QWidget*>& last)
{
    QList<QWidget*> read;
    for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if ((w->focusPolicy() & Qt::TabFocus) && !last.contains(w))
            read << w;
    // Rows by the middle of each control, a new row where a middle lies more than half a box
    // below the row's first; within a row the left edge decides.
    std::stable_sort(read.begin(), read.end(),
                     [](const QWidget* a, const QWidget* b) { return a->geometry().center().y() < b->geometry().center().y(); });
    QHash<const QWidget*, int> row;
    int rowMiddle = 0;
    int rowNumber = -1;
    for (const QWidget* w : read) {
        const int middle = w->geometry().center().y();
        if (rowNumber < 0 || middle - rowMiddle > w->height() / 2) {
            ++rowNumber;
            rowMiddle = middle;
        }
        row.insert(w, rowNumber);
    }
    std::stable_sort(read.begin(), read.end(), [&](const QWidget* a, const QWidget* b) {
        return row.value(a) != row.value(b) ? row.value(a) < row.value(b) : a->x() < b->x();
    });
    const QList<QWidget*> order = read + last;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace platform

namespace platform {

namespace {

// An option button Tab passes over: one of a group whose chosen button is another.
bool passedOverOption(const QWidget* w)
{
    const auto* option = qobject_cast<const QAbstractButton*>(w);
    if (!option || !option->isCheckable() || !option->autoExclusive() || option->isChecked())
        return false;
    for (const QAbstractButton* other : w->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (other != option && other->autoExclusive() && other->isChecked() &&
            other->metaObject() == option->metaObject())
            return true;
    return false;
}

} // namespace

bool focusFirstTabStop(QWidget* area)
{
    if (!area)
        return false;
    const QWidget* window = area->window();
    for (QWidget* w = area->nextInFocusChain(); w && w != area; w = w->nextInFocusChain()) {
        if (!area->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window) ||
            !w->isEnabled() || passedOverOption(w))
            continue;
        w->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

} // namespace platform

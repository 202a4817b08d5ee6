#include "platform/gui/forms.h"

#include "platform/gui/controls.h"
#include "platform/gui/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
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

// The keyboard's way back (forms.h): one filter over the whole program, made at its
// start, and what it notes about each window.

namespace {

bool takesFocus(const QWidget* control, const QWidget* window)
{
    return control && control->window() == window && control->isVisibleTo(window) && control->isEnabled()
           && control->focusPolicy() != Qt::NoFocus;
}

// What the way back knows of one window; held by the window, so that it goes with it.
class WayBackNote : public QObject {
public:
    explicit WayBackNote(QWidget* window) : QObject(window) { setObjectName(QStringLiteral("lumora_WayBack")); }
    // The control that last took the keyboard in the window.
    QPointer<QWidget> lastFocus;
    // The window this one was shown over (showActivated).
    QPointer<QWidget> opener;
    // A window shown over this one went while this one was disabled: this one takes the
    // activation when it is enabled again, unless a window other than `gone` has it by then.
    bool owed = false;
    QPointer<QWidget> gone;
};

WayBackNote* noteOf(QWidget* window, bool make)
{
    auto* note = window->findChild<WayBackNote*>(QStringLiteral("lumora_WayBack"), Qt::FindDirectChildrenOnly);
    if (!note && make)
        note = new WayBackNote(window);
    return note;
}

void giveActivation(QWidget* window)
{
    if (window->isVisible())
        window->activateWindow();
}

// Activates a window that a box of its own (a message box, a wait box, a file dialog) left
// without the activation, unless another window has it.
void takeBackActivation(QWidget* window)
{
    if (!QApplication::activeWindow())
        giveActivation(window);
}

class KeyboardWayBack : public QObject {
public:
    explicit KeyboardWayBack(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (e->type() == QEvent::FocusIn && !w->isWindow())
            remember(w);
        else if (e->type() == QEvent::Hide && w->isWindow())
            goes(w);
        else if (e->type() == QEvent::EnabledChange && w->isWindow() && w->isEnabled())
            enabledAgain(w);
        return false;
    }

private:
    static void remember(QWidget* control)
    {
        QWidget* window = control->window();
        if (window->windowType() != Qt::Popup)
            noteOf(window, true)->lastFocus = control;
    }

    // A window shown over another goes: the other gets the activation back while this one
    // or no window has it, at once or, disabled for this one, once it is enabled again.
    static void goes(QWidget* window)
    {
        const WayBackNote* note = noteOf(window, false);
        if (!note || !note->opener)
            return;
        const QWidget* active = QApplication::activeWindow();
        if (active && active != window)
            return;
        QWidget* opener = note->opener;
        if (opener->isEnabled()) {
            giveActivation(opener);
            return;
        }
        WayBackNote* back = noteOf(opener, true);
        back->owed = true;
        back->gone = window;
    }

    // Disabling a window takes the keyboard from its control: enabled again without a focus,
    // the window gives it back to that control, and takes the activation owed to it. A
    // command that moves the focus after the window is enabled still decides where it goes.
    static void enabledAgain(QWidget* window)
    {
        WayBackNote* note = noteOf(window, false);
        if (!note)
            return;
        if (!window->focusWidget() && takesFocus(note->lastFocus, window))
            note->lastFocus->setFocus(Qt::OtherFocusReason);
        if (!note->owed)
            return;
        note->owed = false;
        const QWidget* active = QApplication::activeWindow();
        if (!active || active == note->gone)
            giveActivation(window);
    }
};

void startKeyboardWayBack()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(new KeyboardWayBack(app));
}

void noteOpener(QWidget* window, QWidget* opener) { noteOf(window, true)->opener = opener; }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startKeyboardWayBack)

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

void showActivated(QWidget* window, QWidget* opener)
{
    window->winId();
    if (opener && opener->window() != window)
        noteOpener(window, opener->window());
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

namespace {

// Clears a button panel's focus proxy whenever the panel may have set it again: when it
// lays out its buttons and when it is shown.
class NoPanelFocus : public QObject {
public:
    explicit NoPanelFocus(QWidget* panel) : QObject(panel)
    {
        setObjectName(QStringLiteral("lumora_NoPanelFocus"));
        panel->setFocusProxy(nullptr);
        panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Show || e->type() == QEvent::LayoutRequest || e->type() == QEvent::Polish)
            static_cast<QWidget*>(watched)->setFocusProxy(nullptr);
        return false;
    }
};

} // namespace

void keepButtonPanelsUnfocused(QWidget* dialog)
{
    for (QDialogButtonBox* panel : dialog->findChildren<QDialogButtonBox*>())
        if (!panel->findChild<NoPanelFocus*>(QStringLiteral("lumora_NoPanelFocus"), Qt::FindDirectChildrenOnly))
            new NoPanelFocus(panel);
}

} // namespace platform

#include "platform/gui/forms.h"

#include "platform/gui/controls.h"
#include "platform/gui/twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QWindow>

namespace platform {

void centreOnScreen(QWidget* w)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        w->move(screen->availableGeometry().center() - QPoint(w->width() / 2, w->height() / 2));
}

void showActivated(QWidget* window, QWidget* opener)
{
    window->winId();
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
    if (!pressDefaultButton(this, e, m_defaultButton))
        QWidget::keyPressEvent(e);
}

} // namespace platform

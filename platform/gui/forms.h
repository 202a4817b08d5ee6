#pragma once
#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

namespace platform {

// Takes the Close item from a window's system menu: its close box goes, and every close
// request that does not come from closeByCode (the close box, Alt+F4, the window system)
// is refused. The window can still be closed or unloaded by code. A window that is shown
// is shown again after its frame changed.
void removeCloseMenu(QWidget* window);
// Closes a window by code, also one whose Close item was removed; the result of close().
bool closeByCode(QWidget* window);
// True when the window's Close item was removed.
bool closeMenuRemoved(const QWidget* window);

// What Escape does in a window, one of two for every window that answers it: it presses the
// window's escape button (its Cancel, Close or OK) while that button is enabled and visible,
// or it closes the window as its close box does. Escape reaches the window when the control
// that has the keyboard leaves it (an open list takes it to close itself); Escape with a
// modifier does nothing. Setting one replaces the other.
void setEscapeButton(QWidget* window, QAbstractButton* button);
void setEscapeClosesWindow(QWidget* window);

// Puts a container's controls that Tab reaches into the order a user reads them: row by
// row from the top (controls whose middles lie within half a box height of each other share
// a row), each row from left to right; the controls of `last` follow, in their own order.
// Hidden controls take their places too, so that the order holds whenever they are shown.
void orderTabsAsRead(QWidget* container, const QList<QWidget*>& last = {});

// Gives the keyboard to the first control in `area` that Tab would stop at: shown, enabled,
// taking the focus by Tab, and, of a group of option buttons, the one that is chosen. False
// when there is none.
bool focusFirstTabStop(QWidget* area);

// Qt's button panel (QDialogButtonBox) passes the focus on to its first button, and so
// reports itself focused whenever that button is: a screen reader meets an unnamed panel
// focused beside the button. In a dialog of Qt's own (a message box, the save and print
// dialogs) every panel keeps the focus to its buttons, now and whenever it lays them out
// again, so that one object is focused, where the keyboard is.
void keepButtonPanelsUnfocused(QWidget* dialog);

// A secondary window of a program (the criterion dialog, the picture chooser, the about
// box): a top-level tool window with a close box and no QWidget parent, so that disabling
// the main window leaves it usable. Unload hides it, runs Form_Unload once and lets it go;
// an Unload from inside Form_Unload does nothing. The close box unloads it while it is
// shown and enabled; Enter presses a focused button or else the default button. What Escape
// does is set as for any window (setEscapeButton, setEscapeClosesWindow).
class VbToolForm : public QWidget {
    Q_OBJECT
public:
    void Unload();
    bool isLoaded() const { return m_state == State::Loaded; }

protected:
    VbToolForm();
    // The subclass forgets its instance: runs first when the window unloads, so that the
    // window counts as not loaded from then on.
    virtual void forget() {}
    // The window's Unload handler.
    virtual void Form_Unload() {}
    // Lets the window go without its Unload handler (a fresh one replaces it, or the
    // program's main window goes).
    void dropSilently();
    void setDefaultButton(QAbstractButton* button) { m_defaultButton = button; }

    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    enum class State { Loaded, Unloading, Unloaded };
    State m_state = State::Loaded;
    QPointer<QAbstractButton> m_defaultButton;
};

// The keyboard's way back: whatever takes the keyboard from a window gives it back, through one mechanism
// (forms.cpp), so that no window activates its opener by hand:
// - Every window notes the control that last had the keyboard in it. Disabling a window takes
//   the keyboard from its controls (a window disabled while a dialog is shown over it); when it
//   is enabled again without a focus, that control takes the keyboard again.
// - A window shown through showActivated gives the activation back to the window it was shown
//   over when it goes, by any of its ways (OK, Cancel, Escape, the close box, an Unload by
//   code), while it or no window of the program is active; another window of the program that
//   has the activation then keeps it. An opener still disabled for it (the pseudo-modal
//   dialogs, which enable their opener on their way out) takes the activation once it is
//   enabled again, unless another window took it meanwhile.
// - A command that shows a box of its own (a message box, a wait box, the save or print
//   dialog) or locks, hides or disables the window's controls holds a FocusReturn.

// Shows a secondary window over the window that opens it and gives it the keyboard, as a
// dialog of that window: the opener's top-level window becomes its transient parent (a
// window manager keeps it above the opener and lets it take the focus), then it is shown,
// raised and activated. When it goes, the keyboard goes back to the opener (above).
void showActivated(QWidget* window, QWidget* opener);

// Keeps the keyboard in a window through a command: made when the command starts, it notes
// the control that has the focus; when it goes, the window takes back the activation if a
// box of the command left no window active, and the focus goes back to that control while it
// can take it, else to the fallback.
class FocusReturn {
public:
    FocusReturn(QWidget* window, QWidget* fallback);
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

    // The command moves the keyboard on: `control` takes it in place of the one that had it.
    void moveOnTo(QWidget* control) { m_before = control; }

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_before;
    QPointer<QWidget> m_fallback;
};

} // namespace platform

"""Rules of the walk: where the focus is after a command, and after a window closed. Each rule is its
tag (one name, defined here), what it claims, and the walk fixture's faults that make it fire alone;
its check is the mixin's methods below, which Run takes in (run.py).
"""

from ..bridge import has, pyatspi, windows
from ..tree import owner, window_of
from .registry import rule


FOCUS = rule(
    "focus",
    "a focused, named control, judged once the focus has settled (unchanged for a while): at start, "
    "after every command the walk runs, in every window the walk opens when it opens (before any "
    "Tab), and after a window closed",
    faults=("focus-lost", "escape-unnamed-focus", "start-focus-lost", "late-focus-lost", "escape-late-focus-lost",
            "open-focus-lost"))
RETURN = rule(
    "return",
    "after a window the walk opened closes, by any of its ways (Escape; OK, by Enter from a field or "
    "on its list's current item; Cancel or Close, by its key; the window's close box), the focus is "
    "back on the control that opened it (a button, a menu's window, a check box), and each of those "
    "ways closes it",
    faults=("focus-not-returned", "cancel-focus-not-returned", "close-box-focus-not-returned",
            "enter-focus-not-returned"))


class FocusRules:
    """The focus after a command."""

    def check_focus(self, after, within=None, back_on=None):
        """A command leaves the focus on a control a screen reader can name, and leaves it there:
        in the window within, where given; on the control back_on, where given (a window
        closed gives the focus back to the control that opened it)."""
        a = pyatspi()
        if within is not None and within in self.inactive:
            return   # the desktop left the window without the keyboard: said once
        self.checked(FOCUS)
        if back_on is not None:
            self.checked(RETURN)
        f = self.settled_focus()
        if f is None and not any(has(w, a.STATE_ACTIVE) for w in windows(self.app)):
            # No window is active: the desktop left the program without the keyboard.
            if self.active_window(label=f"window {after}") is None:
                return
            f = self.settled_focus()
        if f is None:
            self.problem(FOCUS, f"{after} no control has the focus")
        elif not has(f, a.STATE_SHOWING):
            self.problem(FOCUS, f"{after} the focus is on a hidden {self.where(f)}")
        elif not self.spoken(f):
            self.problem(FOCUS, f"{after} the focus is on an unnamed {self.where(f)}")
        elif within is not None and window_of(f) != within:
            self.problem(FOCUS, f"{after} the focus is on {self.where(f)}, not in that window")
        elif back_on is not None and owner(f) != back_on and has(back_on, a.STATE_SHOWING):
            self.problem(RETURN, f"{after} the focus is on {self.where(f)}, not back on {self.where(back_on)}, "
                                   "which opened it")

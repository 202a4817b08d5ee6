"""Rules of the walk: every window the walk meets (Windows.meet). Each rule is its tag (one name,
defined here), what it claims, and the walk fixture's faults that make it fire alone; its check is
the mixin's methods below, which Run takes in (run.py).
"""

import re
import subprocess

from ..bridge import WINDOW_ROLES, name, pyatspi, role, wait_for, windows
from ..keys import key
from ..tree import window_of
from .registry import rule


WINDOW = rule(
    "window",
    "every window reaches the bridge as a frame, dialog or alert, never as a filler",
    faults="filler-window")
TITLE = rule(
    "title",
    "every window a program shows speaks a title",
    faults="untitled-window")
HINTS = rule(
    "hints",
    "a window of fixed size announces no Resize in its window-manager hints",
    faults="resizable-fixed-window")
ACTIVE = rule(
    "active",
    "every window a program shows a user becomes active by itself (the desktop gives it the "
    "keyboard): its main window at start, every window the walk opens, the window Escape returns to",
    faults="inactive-window")
SCREEN = rule(
    "screen",
    "every window the walk meets lies inside the screen",
    faults="off-screen-dialog")
QUESTION = rule(
    "question",
    "a question speaks its text beside its title: every text it shows (read from the program "
    "apart from the bridge) is spoken by the label that shows it, and it shows one",
    faults="silent-question")
ESCAPE = rule(
    "escape",
    "Escape closes every window the walk opens, every window a menu offers among them",
    faults=("sticky-dialog", "sticky-menu-window"))
DEFAULT = rule(
    "default",
    "a window with an OK button presses it by Enter from its first field (filled in where OK waits "
    "for it) and by Enter on its list's current item (OK is its default button); a question "
    "opens with the answer the program presets focused (a record's deletion: Yes; the uninstaller's "
    "removal: No)",
    faults=("no-default-button", "question-preset-no", "list-enter-dead"))


class WindowRules:
    """The window rules' checks. The active rule is checked where the walk waits for a window
    (Windows.active_window), the default rule also where it presses a window's default button
    (Windows.press_default)."""

    def check_windows(self):
        for w in windows(self.app):
            self.checked(WINDOW)
            self.checked(TITLE)
            if role(w) not in WINDOW_ROLES:
                self.problem(WINDOW, f"window \"{name(w)}\" reaches the bridge as a {role(w)}")
            if not name(w).strip():
                controls = [self.spoken(o) for o in self.stops(w) if self.spoken(o)][:3]
                self.problem(TITLE, f"a {role(w)} speaks no title (its controls: " +
                             (", ".join(f"\"{c}\"" for c in controls) or "none") + ")")
        self.check_window_hints()

    def check_window_hints(self):
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.pid)], capture_output=True, text=True)
        for wid in r.stdout.split():
            self.checked(HINTS)
            p = subprocess.run(["xprop", "-id", wid, "WM_NAME", "WM_NORMAL_HINTS", "_MOTIF_WM_HINTS"],
                               capture_output=True, text=True).stdout
            m_min = re.search(r"minimum size: (\d+) by (\d+)", p)
            m_max = re.search(r"maximum size: (\d+) by (\d+)", p)
            motif = re.search(r"_MOTIF_WM_HINTS\(_MOTIF_WM_HINTS\) = (\S+), (\S+),", p)
            title = re.search(r'WM_NAME\(\w+\) = "(.*)"', p)
            if m_min and m_max and motif and m_min.groups() == m_max.groups():
                flags, functions = int(motif.group(1), 0), int(motif.group(2), 0)
                if flags & 1 and functions & 2:
                    self.problem(HINTS, f"window \"{title.group(1) if title else wid}\" announces Resize in its "
                                          "window-manager hints although its size is fixed")

    def check_on_screen(self, w, label):
        """The window lies inside the screen."""
        a = pyatspi()
        self.checked(SCREEN)
        try:
            e = w.queryComponent().getExtents(a.DESKTOP_COORDS)
        except Exception:
            self.cannot(SCREEN, f"the {label} \"{name(w)}\" tells no place on the screen")
            return
        r = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True)
        size = r.stdout.split()
        if len(size) != 2:
            self.cannot(SCREEN, "the screen's size cannot be read")
            return
        width, height = int(size[0]), int(size[1])
        if e.x < 0 or e.y < 0 or e.x + e.width > width or e.y + e.height > height:
            shown = max(0, min(e.x + e.width, width) - max(e.x, 0)) * max(0, min(e.y + e.height, height) - max(e.y, 0))
            self.problem(SCREEN, f"the {label} \"{name(w)}\" lies at {e.x},{e.y} {e.width}x{e.height}, "
                                   f"{100 - 100 * shown // max(1, e.width * e.height)}% of it outside the screen "
                                   f"({width}x{height})")

    def check_question(self, w, label):
        """A question speaks its text beside its title: each label it shows speaks the text the
        program paints there (told by the hook), and one of them speaks a text."""
        self.checked(QUESTION)
        shown = (self.shown() or {}).get("labels", {})
        spoken = []
        for o, place in self.shown_labels(w):
            text = shown.get(place)
            if text is not None and self.plain(text) != self.plain(name(o)):
                self.problem(QUESTION, f"the {label} \"{name(w)}\" shows \"{self.plain(text)[:80]}\" but speaks "
                                         f"\"{self.plain(name(o))[:80]}\" there")
            if self.plain(name(o)):
                spoken.append(o)
        if not spoken:
            self.problem(QUESTION, f"the {label} \"{name(w)}\" speaks its title alone: no text of the question")

    def check_preset(self, box, answer, label):
        """A question opens with the answer the program presets focused."""
        self.checked(DEFAULT)
        f = self.settled_focus()
        if f is None or window_of(f) != box or self.text(f) != answer:
            self.problem(DEFAULT, f"{label} opens with " +
                         (f"the focus on {self.where(f)}" if f is not None else "no focus") +
                         f", not on its preset answer \"{answer}\"")

    def escape(self, w, label, opener=None):
        title = name(w)
        self.checked(ESCAPE)
        key("Escape")
        if wait_for(lambda: w not in windows(self.app), 5):
            self.check_focus(f"after Escape closed the {label} \"{title}\"", back_on=opener)
            return
        self.problem(ESCAPE, f"Escape does not close the {label} \"{title}\"")
        self.close(w)

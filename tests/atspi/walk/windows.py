"""Meeting a window: every window the walk opens, by any step, is met in one place (Windows.meet) and
judged by every window rule; then it is closed by each way it offers and opened again.
"""

import re
import subprocess
import time

from .bridge import ITEM_HOLDERS, descendants, focused, has, name, press, pyatspi, role, wait_for, windows
from .config import ACTIVE_WAIT, FOCUS_WAIT
from .desktop import activate
from .keys import give_focus, key, type_text
from .rules.focus import RETURN
from .rules.names import DISTINCT
from .rules.program import STEP
from .rules.windows import ACTIVE, DEFAULT
from .texts import CLOSERS, TYPED_VALUE
from .tree import owner, text_of, window_of


class Windows:
    """Waiting for, meeting, closing and reopening windows."""

    def active_window(self, expected=None, label="window"):
        """The program's active window (expected, where a window was just opened), waited for.
        A window the desktop leaves inactive is a failure: the walk names it, then activates
        it as the user would pick it (expected, else the last shown window a user can work
        in) so that the rest of the walk still tells something. Where even that fails, None:
        the walk says nothing more about that window, since no key reaches it."""
        a = pyatspi()

        def active():
            w = next((w for w in windows(self.app) if has(w, a.STATE_ACTIVE)), None)
            return w if w is not None and (expected is None or w == expected) else None
        candidates = [expected] if expected is not None else [w for w in windows(self.app) if self.stops(w)]
        if any(w in self.inactive for w in candidates):
            return active()   # said once
        w = wait_for(active, ACTIVE_WAIT, 0.1)
        if w is not None:
            return w
        candidates = [expected] if expected is not None else [w for w in windows(self.app) if self.stops(w)]
        if not candidates:
            return None
        left = candidates[-1]
        self.inactive.add(left)
        self.problem(ACTIVE, f"the {label} \"{name(left)}\" stays inactive: the desktop left it without the "
                               f"keyboard for {ACTIVE_WAIT} s")
        if activate(self.pid, name(left)):
            w = wait_for(active, 5)
            if w is not None:
                self.inactive.discard(left)
            return w
        return None

    def control(self, roles, texts, window=None):
        """The one control of those roles that speaks one of texts in the window a step works
        in (by default the active one). Where several speak it, the step does not guess: the
        rule of distinct names tells."""
        window = window or self.active_window()
        if window is None:
            return None
        for text in texts:
            found = [o for o, _ in descendants(window) if role(o) in roles and self.text(o) == text
                     and has(o, pyatspi().STATE_SHOWING)]
            if len(found) > 1:
                self.problem(DISTINCT, f"{len(found)} controls of the role {role(found[0])} speak the same name "
                                         f"\"{text}\" in window \"{name(window)}\"")
                return None
            if found:
                return found[0]
        return None

    def new_window(self, known, timeout=5):
        return wait_for(lambda: next((w for w in windows(self.app) if w not in known), None), timeout)

    def meet(self, w, label, opener=None, reopen=None, preset=None):
        """Every window the walk opens, by any step, is judged here by every window rule: it
        becomes active, lies inside the screen, and has a focus once it has settled, before
        any Tab; a question speaks its text and opens on its preset answer (preset, where the
        walk knows it); its Tab stops lie inside it; then Escape must close it and leave the
        focus on the control that opened it (opener, where the walk knows it); then it is
        opened again (reopen) for each other way it offers to close, each judged the same. A
        window met before (the same title, opened by the same control) is judged by the
        first of these alone: its focus and Escape."""
        time.sleep(0.3)
        self.checked(ACTIVE)
        if self.active_window(w, label) is None:
            self.close(w)   # no key reaches it: the walk says no more about it
            return
        title = name(w)
        again = (title, self.spoken(opener) if opener is not None else None) in self.met
        self.met.add((title, self.spoken(opener) if opener is not None else None))
        # A window with no control to focus (a picture and no button) has the focus itself.
        if self.stops(w):
            self.check_focus(f"when the {label} \"{name(w)}\" opens", within=w)
        if again:
            self.escape(w, label, opener)
            return
        self.check_on_screen(w, label)
        if preset is not None:
            self.check_preset(w, preset, f"the {label}")
        if preset is not None or role(w) == "alert":
            self.check_question(w, label)
        self.check_windows()
        self.check_controls(w)
        self.check_distinct(w)
        self.check_shown(f"when the {label} \"{name(w)}\" opens", scope=w)
        self.tab_walk(w, label)
        self.check_shown(f"after the Tab walk of the {label} \"{name(w)}\"", scope=w)
        ways = self.ways_to_close(w)
        self.escape(w, label, opener)
        if reopen is not None:
            self.close_other_ways(ways, reopen, label, opener)
        elif ways:
            self.cannot(RETURN, f"the {label} \"{title}\" cannot be opened again, to close it by " +
                        ", ".join(ways))

    def meet_left_open(self, known, by):
        """Meets every window a user can work in that opened since known and is still open."""
        if self.proc.poll() is not None:
            return
        for w in windows(self.app):
            if w not in known and self.stops(w):
                self.meet(w, f"window {by} left open")

    def default_button(self, w):
        """The button Enter presses to close a window: its OK, shown, enabled or not (a button
        that acts in the window and leaves it open, a search's start, is no way to close it)."""
        a = pyatspi()
        return next((o for o, _ in descendants(w) if role(o) == "push button" and has(o, a.STATE_SHOWING)
                     and self.text(o) == "OK"), None)

    def ways_to_close(self, w):
        """The ways a window offers to close beside Escape: "OK" (Enter from its first field, or
        its default button's key), "OK from the list" (Enter on its list's current item), the
        name of its Cancel or Close button, "close box"."""
        a = pyatspi()
        stops = self.stops(w)
        buttons = [self.text(o) for o in stops if role(o) == "push button"]
        ways = []
        default = self.default_button(w)
        if default is not None:
            # A button that waits for a choice where there is nothing to fill in is pressed
            # from the list alone.
            if has(default, a.STATE_ENABLED) or any(role(o) in ("text", "combo box", "spin button") for o in stops):
                ways.append("OK")
            if any(role(o) in ITEM_HOLDERS for o in stops):
                ways.append("OK from the list")
        ways += [b for b in buttons if b in CLOSERS - {"OK"}][:1]
        if self.offers_close_box(name(w)):
            ways.append("close box")
        return ways

    def offers_close_box(self, title):
        """Whether the program's shown window of that title has a close box: its window-manager
        hints offer Close, or name no functions at all."""
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.pid)], capture_output=True,
                           text=True)
        for wid in r.stdout.split():
            p = subprocess.run(["xprop", "-id", wid, "WM_NAME", "_MOTIF_WM_HINTS"], capture_output=True,
                               text=True).stdout
            m = re.search(r'WM_NAME\(\w+\) = "(.*)"', p)
            if not m or m.group(1) != title:
                continue
            motif = re.search(r"_MOTIF_WM_HINTS\(_MOTIF_WM_HINTS\) = (\S+), (\S+),", p)
            if not motif or not int(motif.group(1), 0) & 1:
                return True
            functions = int(motif.group(2), 0)
            return bool(functions & 32) != bool(functions & 1)
        return False

    def close_other_ways(self, ways, reopen, label, opener):
        """Opens the window again for each way it offers to close beside Escape and closes it
        that way: OK by Enter from its first field (its default button; by its key where it
        has no field), OK by Enter on its list's current item, Cancel or Close by its key, the
        close box by the desktop's key for it. Each must close it and give the focus back to
        its opener."""
        a = pyatspi()
        for way in ways:
            if opener is not None and has(opener, a.STATE_SHOWING) and not has(opener, a.STATE_FOCUSED):
                give_focus(opener)
            w = reopen()
            if w is None:
                self.problem(STEP, f"the {label} does not open again")
                return
            if self.active_window(w, label) is None:
                self.close(w)
                return
            wait_for(lambda: (lambda f: f is not None and window_of(f) == w)(focused(self.app)), FOCUS_WAIT, 0.1)
            title = name(w)
            how = self.close_by(w, way, label)
            if how is None:
                self.quiet_close(w)
                continue
            if not wait_for(lambda: w not in windows(self.app), 5):
                self.problem(RETURN, f"{how} does not close the {label} \"{title}\"")
                self.quiet_close(w)
                continue
            self.check_focus(f"after {how} closed the {label} \"{title}\"", back_on=opener)

    def close_by(self, w, way, label):
        """Closes the window one way; what was done, or None where it led elsewhere (OK showed
        a message box, which is closed) or cannot be done (said)."""
        known = set(windows(self.app))

        def went():
            return w not in windows(self.app) or self.new_window(known, 0) is not None
        if way == "close box":
            key("alt+F4")
            return "the window's close box"
        if way in ("OK", "OK from the list"):
            button = self.default_button(w)
            if button is None:
                self.problem(STEP, f"the {label} \"{name(w)}\" shows no default button when opened again")
                return None
            how = self.press_default(w, button, way, label, went)
        else:
            button = next((o for o in self.stops(w) if role(o) == "push button" and self.text(o) == way), None)
            if button is None:
                self.problem(STEP, f"the {label} \"{name(w)}\" shows no button \"{way}\" when opened again")
                return None
            how = f"the button \"{self.text(button)}\""
            self.press_by_keys(button, went, f"in the {label}")
        if how is None:
            return None
        opened = self.new_window(known, 0.3)
        if opened is not None:
            self.quiet_close(opened)
            return None
        return how

    def press_default(self, w, button, way, label, went):
        """Presses the window's default button by Enter: from its first field (filled in first
        where the button waits for it), or on its list's current item (an item chosen by Down
        first where none is); by the button's key where the window has neither. What was done,
        or None where it cannot be done (said)."""
        a = pyatspi()
        title = name(w)
        if way == "OK from the list":
            holder = next((o for o in self.stops(w) if role(o) in ITEM_HOLDERS), None)
            if holder is None:
                return None
            if not self.tab_to(holder, w):
                self.cannot(DEFAULT, f"Tab does not reach the {self.where(holder)}, to press "
                                       f"{self.text(button)} by Enter on its current item")
                return None
            if not self.selected_names(holder):
                key("Down")
                wait_for(lambda: self.selected_names(holder), 2)
            chosen = self.selected_names(holder)
            if not chosen:
                self.cannot(DEFAULT, f"no item of the {self.where(holder)} can be chosen by Down, to press "
                                       f"{self.text(button)} by Enter on it")
                return None
            place = f"on the chosen item \"{chosen[0]}\" of the {self.where(holder)}"
        else:
            field = next((o for o in self.stops(w) if role(o) in ("text", "combo box", "spin button")
                          and role(o.parent) != "combo box"), None)
            if field is None:
                self.press_by_keys(button, went, f"in the {label}")
                return f"the button \"{self.text(button)}\""
            give_focus(field)
            if not has(button, a.STATE_ENABLED) and role(field) == "text" and not text_of(field):
                type_text(TYPED_VALUE)
                wait_for(lambda: has(button, a.STATE_ENABLED), 2)
            place = f"in the {self.where(field)}"
        self.checked(DEFAULT)
        if not has(button, a.STATE_ENABLED):
            self.cannot(DEFAULT, f"{self.text(button)} of the {label} \"{title}\" stays disabled {place}")
            return None
        key("Return")
        if wait_for(went, 5, 0.1):
            return f"Enter {place}"
        self.problem(DEFAULT, f"Enter {place} does not press {self.text(button)} in the {label} \"{title}\" "
                                f"({self.text(button)} is no default button)")
        self.press_by_keys(button, went, f"in the {label}", by="space")
        return f"the button \"{self.text(button)}\""

    def quiet_close(self, w):
        """Closes a window by Escape, else by its closing button, judging nothing."""
        key("Escape")
        if not wait_for(lambda: w not in windows(self.app), 3):
            self.close(w)

    def opener(self):
        """The control that has the focus before a command opens a window: where the focus
        must come back when the window closes."""
        f = focused(self.app)
        return owner(f) if f is not None else None

    def close(self, w):
        """Closes a window by its closing button, else by the desktop's key."""
        closer = next((o for o, _ in descendants(w) if role(o) == "push button"
                       and name(o).replace("&", "") in CLOSERS), None)
        if closer is not None:
            press(closer)
        else:
            key("alt+F4")
        wait_for(lambda: w not in windows(self.app), 5)

    def open_secondary(self, opener_roles, texts, label, preset=None):
        """Opens a window by the control that opens it, the focus on that control as a keyboard
        user has it there, and meets it (a question with the answer the program presets)."""
        o = self.control(opener_roles, texts)
        if o is None:
            self.problem(STEP, f"no control {texts} opens the {label}")
            return
        give_focus(o)
        opener = self.opener()

        def open_it():
            before = set(windows(self.app))
            if not self.press_by_keys(o, lambda: self.new_window(before, 0), f"that opens the {label}"):
                return None
            return self.new_window(before, 1)
        w = open_it()
        if w is None:
            self.problem(STEP, f"the {label} did not open")
            return
        self.meet(w, label, opener, self.reopen_by_check_box(o) if role(o) == "check box" else open_it, preset)

    def reopen_by_check_box(self, box):
        """How a check box that opens a window while checked opens it again: Space switches it
        off where it is on (which may open it itself), and Space on again."""
        a = pyatspi()

        def reopen():
            if not has(box, a.STATE_FOCUSED):
                give_focus(box)
            before = set(windows(self.app))
            if has(box, a.STATE_CHECKED):
                key("space")
                wait_for(lambda: not has(box, a.STATE_CHECKED) or self.new_window(before, 0), 2)
                opened = self.new_window(before, 0.3)
                if opened is not None:
                    return opened
            key("space")
            return self.new_window(before, 3)
        return reopen

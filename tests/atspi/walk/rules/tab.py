"""Rules of the walk: the Tab walk of a window, and each stop it reaches. Each rule is its tag (one
name, defined here), what it claims, and the walk fixture's faults that make it fire alone; its
check is the mixin's methods below, which Run takes in (run.py).
"""

import sys
import time

from ..bridge import ITEM_HOLDERS, descendants, focused, has, name, pyatspi, role, wait_for, windows
from ..config import TRACE
from ..keys import give_focus, key, type_text
from ..tree import VALUE_ROLES, owner, text_of
from .choices import OPERATOR, OPERATOR_NAME
from .registry import rule


TAB = rule(
    "tab",
    "Tab steps reach every focusable control of the window, none unnamed, and come round",
    faults=("unnamed-tab-stop", "untabbable-button"))
STOP = rule(
    "stop",
    "every Tab stop lies inside its window's visible area and can act: every box Tab reaches that "
    "the bridge calls editable (not read-only) takes typing, an empty one what is typed, one that shows "
    "a text a text typed over it (a box that cannot act now is disabled or no Tab stop)",
    faults=("tab-stop-out-of-view", "greyed-tab-stop", "filled-box-swallows-typing"))


class TabRules:
    """The Tab walk: it hands each control it reaches to the rules of its kind."""

    def tab_walk(self, window, label):
        """Steps through the window with Tab until the focus comes round, stepping every combo
        box and switching every comparison operator it reaches."""
        self.checked(TAB)
        a = pyatspi()
        stops = self.stops(window)
        if not stops:
            return
        # The database programs' parameter search has comparison operators; a calculator's
        # "U =" is a caption.
        operators = [o for o, _ in descendants(window) if OPERATOR_NAME.match(name(o)) and has(o, a.STATE_SHOWING)
                     and has(o, a.STATE_ENABLED)] if self.program.kind in ("database", "fixture") else []
        previous = wait_for(lambda: self.focus_among(stops), 0.5)
        first, reached, groups = None, [], {}

        def visit(f):
            o = owner(f)
            if o in reached:
                return
            reached.append(o)
            if TRACE:
                print(f"{time.time():.2f} {self.program.name} {self.lang}: Tab reaches {self.where(o)}", file=sys.stderr)
            self.check_in_view(o, window, label)
            if role(o) == "combo box":
                self.step_combo(o, window)
            elif not name(o).strip():
                self.problem(TAB, f"{label}: Tab reaches an unnamed {role(o)}")
            elif o in operators:
                self.switch_operator(o)
            elif role(o) == "text" and text_of(o) is not None:
                self.check_typing(o, label)
            elif role(o) in VALUE_ROLES:
                self.step_value(o, label)
            elif role(o) in ITEM_HOLDERS:
                self.step_list(o, window, label)
            elif role(o) in ("radio button", "check box"):
                if role(o) == "radio button":
                    self.enter_option_group(o, groups, window, label)
                else:
                    self.switch_check_box(o, window)
                # The walk goes on from the control it stepped, wherever a window the step
                # opened left the focus (said where it was closed).
                if not has(o, a.STATE_FOCUSED) and has(o, a.STATE_SHOWING):
                    give_focus(o)

        def moved():
            g = self.focus_among(stops)
            return g if g is not None and g != previous else None
        for _ in range(len(stops) + 4):
            key("Tab", pause=0)
            f = wait_for(moved, 3.0)
            if f is None and previous is not None and has(previous, a.STATE_MULTI_LINE):
                key("ctrl+Tab", pause=0)   # a text box that takes Tab as a character
                f = wait_for(moved, 3.0)
            if f is None:
                g = focused(self.app)
                if g is None:
                    self.problem(TAB, f"{label}: Tab from {self.where(previous) if previous else 'the start'} "
                                        "puts the focus on nothing")
                    return
                if g == previous and len({owner(o) for o in stops if role(o) != "label"}) == 1:
                    visit(g)   # the window's only stop
                    break
                if g == previous:
                    self.problem(TAB, f"{label}: Tab does not leave {self.where(g)}")
                    return
                f = g
            if f == first:
                break
            first = first or f
            previous = f
            visit(f)
        else:
            self.problem(TAB, f"{label}: Tab does not come round in {len(stops) + 4} steps")
        for o in stops:
            o = owner(o)
            if o in reached:
                continue
            # Of a group of radio buttons, Tab reaches the chosen one; the arrow keys the others.
            if role(o) == "radio button" and any(role(r) == "radio button" and r.parent == o.parent for r in reached):
                continue
            # A text a mouse may select (a message box's) takes the focus on a click only.
            if role(o) == "label":
                continue
            self.problem(TAB, f"{label}: Tab never reaches {self.where(o)}")
        for o in operators:
            if o not in reached:
                self.problem(OPERATOR, f"{label}: the comparison operator \"{name(o)}\" is not a Tab stop")

    def check_in_view(self, o, window, label):
        """A Tab stop lies inside its window's visible area."""
        a = pyatspi()
        try:
            e = o.queryComponent().getExtents(a.DESKTOP_COORDS)
            w = window.queryComponent().getExtents(a.DESKTOP_COORDS)
        except Exception:
            return
        if e.width <= 0 or e.height <= 0 or e.x < w.x or e.y < w.y or e.x + e.width > w.x + w.width \
                or e.y + e.height > w.y + w.height:
            self.problem(STOP, f"{label}: Tab reaches {self.where(o)}, which lies outside the window's visible area "
                                 f"({e.x},{e.y} {e.width}x{e.height}; the window {w.x},{w.y} {w.width}x{w.height})")

    def check_typing(self, box, label):
        """A box reached by Tab that the bridge calls editable (not read-only: a record's field
        outside editing is read) takes typing (a digit, else a letter): an empty one what is
        typed, which BackSpace takes away again; one that shows a text a text typed over it,
        which its own text typed again replaces. A window the typing opens (a message box) is
        closed by Escape."""
        a = pyatspi()
        was = text_of(box) or ""
        if has(box, a.STATE_READ_ONLY) or not has(box, a.STATE_EDITABLE):
            return
        self.checked(STOP)
        if was and has(box, a.STATE_MULTI_LINE):
            return   # a text of several lines is not typed over
        known = set(windows(self.app))
        took = None
        for typed in ("1", "a"):
            if was:
                key("Home", pause=0)
                key("shift+End", pause=0.05)
            type_text(typed)
            took = wait_for(lambda: (text_of(box) or "") != was or self.new_window(known, 0), 1.5, 0.1)
            if took:
                break
        opened = self.new_window(known, 0.2)
        if opened is not None:
            def reopen():
                if not has(box, a.STATE_FOCUSED):
                    give_focus(box)
                key("ctrl+a", "BackSpace")
                before = set(windows(self.app))
                type_text(typed)
                return self.new_window(before, 1.5)
            self.meet(opened, f"window that typing \"{typed}\" into {self.where(box)} opened", box, reopen)
            if not has(box, a.STATE_FOCUSED):
                give_focus(box)
        if not took:
            self.problem(STOP, f"{label}: Tab stops at {self.where(box)}, " +
                         (f"a box showing \"{was}\" that takes no typing over it" if was else
                          "an empty box that takes no typing") +
                         ": a box that cannot act now is disabled or no Tab stop")
            return
        if not was:
            for _ in range(len(text_of(box) or "")):
                key("BackSpace", pause=0.02)
            wait_for(lambda: not text_of(box), 1.0)
            return
        key("Home", pause=0)
        key("shift+End", pause=0.05)
        type_text(was)
        if not wait_for(lambda: text_of(box) == was, 1.5, 0.1):
            self.note(f"{self.where(box)}: its text \"{was}\" typed again reads \"{text_of(box)}\"")

"""Rules of the walk: scroll bars, spin boxes and sliders. Each rule is its tag (one name, defined
here), what it claims, and the walk fixture's faults that make it fire alone; its check is the
mixin's methods below, which Run takes in (run.py).
"""

import sys

from ..bridge import has, pyatspi, role, wait_for
from ..config import TRACE
from ..hook import partner_box
from ..keys import key
from ..tree import current_value, extents, number
from .registry import rule


VALUE = rule(
    "value",
    "a scroll bar, spin box or slider Tab reaches steps by its keys in the direction its picture "
    "shows (Up raises the number of its box; a plain bar's slider moves with the key) and back, and "
    "speaks the number it shows (its box's, where it has one) after each step",
    faults=("count-steps-backwards", "stale-count"))


class ValueRules:
    """Stepping a value control by its keys."""

    def step_value(self, o, label):
        """A scroll bar, slider or spin box Tab reaches steps by its keys in the direction its
        picture shows and speaks the value it shows: Up (a horizontal one: Right) raises the
        number its box shows (a plain scroll bar's own value: Down and Right move its slider
        down and right), and the value it speaks is that number; the opposite key steps it back."""
        a = pyatspi()
        if not has(o, a.STATE_ENABLED):
            return
        shown = self.shown()
        place = extents(o)
        control = (shown or {}).get("controls", {}).get(place)
        if control is None:
            self.problem(VALUE, f"{label}: {self.where(o)} is not told by the program at its place: its value "
                                  "cannot be compared")
            return
        self.checked(VALUE)
        box = partner_box(control, shown["controls"])
        # The key that raises what a user reads: a box's number or a spin box's (Up; beside a
        # horizontal bar Right), a plain bar's or slider's place (Down, Right: its value grows as
        # its slider moves down or right, unless its picture runs the other way).
        if role(o) == "spin button" or (box is not None and control.vertical):
            raise_key, lower_key = "Up", "Down"
        elif box is not None or not control.vertical:
            raise_key, lower_key = "Right", "Left"
        else:
            raise_key, lower_key = "Down", "Up"
        if control.inverted and box is None:
            raise_key, lower_key = lower_key, raise_key

        def reading():
            now = self.shown() or {}
            c = now.get("controls", {}).get(place)
            b = partner_box(c, now["controls"]) if c is not None else None
            shows = number(b.value) if b is not None else (number(c.value) if c is not None else None)
            return shows, current_value(o)
        before, spoken_before = reading()
        if TRACE:
            print(f"{self.program.name} {self.lang}: {self.where(o)} shows {before}, speaks {spoken_before}; "
                  f"{raise_key} raises it" + (f" (its box {box.place})" if box is not None else ""), file=sys.stderr)
        if before is None:
            self.cannot(VALUE, f"{self.where(o)} is not stepped: its box shows no number")
            return
        at_top = box is None and control.maximum is not None and number(control.value) == control.maximum
        first, second = (lower_key, raise_key) if at_top else (raise_key, lower_key)
        for k, back in ((first, False), (second, True)):
            key(k, pause=0)
            wait_for(lambda: reading()[0] != before if not back else reading()[0] == before, 1.5, 0.1)
            shows, spoken = reading()
            moved = shows is not None and shows != before
            if not back and not moved:
                # At the end of its range the key may do nothing; the other key tells whether it
                # steps at all, and which way.
                key(second, pause=0)
                wait_for(lambda: reading()[0] != before, 1.5, 0.1)
                shows, _ = reading()
                if shows is not None and shows != before and (shows > before) == (second == raise_key):
                    self.problem(VALUE, f"{label}: {k} does not step {self.where(o)}: " +
                                 (f"its box still shows {box.value}" if box is not None else
                                  f"its value stays {before:g}"))
                elif shows is not None and shows != before:
                    self.problem(VALUE, f"{label}: {self.where(o)} steps the wrong way: {k} does nothing at "
                                          f"{before:g} and {second} goes to {shows:g}")
                else:
                    self.problem(VALUE, f"{label}: neither {k} nor {second} steps {self.where(o)}")
                if shows is not None and shows != before:
                    key(k, pause=0)
                return
            if not back and (shows > before) != (k == raise_key):
                self.problem(VALUE, f"{label}: {k} on {self.where(o)} steps it the wrong way: " +
                             ("its box" if box is not None else "its value") +
                             f" goes from {before:g} to {shows:g}")
            if spoken is None or shows is None or abs(spoken - shows) > 1e-6:
                self.problem(VALUE, f"{label}: after {k}, {self.where(o)} " +
                             (f"shows {shows:g} in its box" if box is not None else f"stands at {shows:g}") +
                             f" but speaks {spoken if spoken is None else format(spoken, 'g')}")
            if back and shows != before:
                self.problem(VALUE, f"{label}: {k} does not step {self.where(o)} back to {before:g}")

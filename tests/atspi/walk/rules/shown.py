"""Rules of the walk: what the program shows against what the bridge speaks. Each rule is its tag (one
name, defined here), what it claims, and the walk fixture's faults that make it fire alone; its
check is the mixin's methods below, which Run takes in (run.py).
"""

import re
import sys

from ..bridge import PART_ROLES, WINDOW_ROLES, descendants, has, name, pyatspi, role, wait_for, windows
from ..config import FOCUS_WAIT, TRACE
from ..hook import KIND_ROLES, partner_box
from ..keys import hover
from ..tree import VALUE_ROLES, caption_of, current_value, extents, number, strip_amp, text_of
from .registry import rule


SHOWN = rule(
    "shown",
    "every showing control, after every step, is offered over the bridge as the program shows it "
    "(told by the hook): a role of its kind, its enabled and chosen state, its value (a value "
    "control its box's number) and a button its caption",
    faults=("greyed-reported-enabled", "combo-as-label"))
RESULT = rule(
    "result",
    "a result a window shows (a calculator's results, a database's hit count) speaks the value it "
    "shows: a label whose picture changes with a command (a step of a combo box or an option "
    "group, a typed value, a calculate button, a search) speaks another text too, and speaks the "
    "very text it shows (read from the program apart from the bridge)",
    faults=("fixed-word-result", "other-value-result"))


class ShownRules:
    """Shown against spoken: the controls, and the labels that show results."""

    def check_shown(self, what, scope=None):
        """Shown against spoken: every showing control the program tells (the hook) is compared
        with the object the bridge offers at its place: its role fits its kind, it is enabled
        and checked as shown, it speaks the value it shows (a scroll bar, slider or spin box the
        number of its box, where it has one), and a button the caption it shows (or the name
        the program set). Within the window scope, where given; each mismatch is told once."""
        shown = self.shown()
        if shown is None:
            return
        a = pyatspi()
        controls = shown["controls"]
        places = {}
        for o, _ in [x for w in ([scope] if scope is not None else windows(self.app)) for x in descendants(w)]:
            r = role(o)
            if r in PART_ROLES or r in WINDOW_ROLES or not has(o, a.STATE_SHOWING):
                continue
            place = extents(o)
            if place is not None:
                places.setdefault(place, []).append(o)
        told = self.told_shown

        def mismatch(c, o, aspect, text):
            if (c.kind, c.place, aspect) not in told:
                told.add((c.kind, c.place, aspect))
                self.problem(SHOWN, f"{self.where(o)} {text} ({what})")
        for place, c in controls.items():
            wanted = KIND_ROLES.get(c.kind)
            found = places.get(place)
            if wanted is None or not found:
                continue
            self.checked(SHOWN)
            o = next((x for x in found if role(x) in wanted), None)
            if o is None:
                o = found[0]
                kind = re.sub(r"(?<=[a-z])(?=[A-Z])", " ", c.kind[1:]).lower()
                mismatch(c, o, "role", f"is a {kind} as the program shows it, but the bridge "
                                       f"reports it as a {' and a '.join(sorted({role(x) for x in found}))}")
                continue
            r = role(o)
            if has(o, a.STATE_ENABLED) != c.enabled:
                mismatch(c, o, "enabled", "is " + ("enabled" if c.enabled else "greyed (disabled)") +
                         " as the program shows it, but the bridge reports it " +
                         ("disabled" if c.enabled else "enabled"))
            if c.checked is not None:
                spoken = has(o, a.STATE_CHECKED) or (r in ("push button", "toggle button") and has(o, a.STATE_PRESSED))
                if spoken != bool(c.checked):
                    mismatch(c, o, "checked", ("is chosen" if c.checked else "is not chosen") +
                             " as the program shows it, but the bridge reports it " +
                             ("chosen" if spoken else "not chosen"))
            # A combo box with nothing chosen speaks its caption.
            if r == "combo box" and name(o) != c.value and not (c.value == "" and name(o) == caption_of(o)):
                mismatch(c, o, "value", f"shows \"{c.value}\" but speaks \"{name(o)}\"")
            elif r in ("text", "entry") and text_of(o) is not None and text_of(o) != c.value:
                mismatch(c, o, "value", f"shows \"{c.value}\" but its text over the bridge is \"{text_of(o)}\"")
            elif r in VALUE_ROLES:
                spoken = current_value(o)
                box = partner_box(c, controls)
                shows = number(box.value) if box is not None else number(c.value)
                if spoken is not None and shows is not None and abs(spoken - shows) > 1e-6:
                    mismatch(c, o, "value", f"speaks the value {spoken:g}, but " +
                             (f"its box shows {box.value}" if box is not None else f"its value is {c.value}"))
            expected = c.set_name or strip_amp(c.caption)
            if r in ("push button", "toggle button", "check box", "radio button") and expected and \
                    self.plain(name(o)) != self.plain(expected):
                mismatch(c, o, "name", f"shows \"{self.plain(expected)}\" but speaks \"{self.plain(name(o))}\"")

    def check_results(self, before, after, what):
        """A label whose picture changed speaks another text too, and speaks the very text it
        shows, as the program tells it apart from the bridge: a result speaks the value it
        shows. The labels that changed are returned."""
        changed = [o for o, (pixels, *_) in after.items() if o in before and before[o][0] != pixels]
        shown = (self.shown() or {}).get("labels", {}) if changed else {}
        for o in changed:
            self.checked(RESULT)
            if before[o][1] == after[o][1]:
                self.problem(RESULT, f"{self.where(o)} shows another value {what} but still speaks "
                                       f"\"{after[o][1]}\"")
                continue
            text = shown.get(after[o][2])
            if text is not None and self.plain(text) != self.plain(after[o][1]):
                self.problem(RESULT, f"{self.where(o)} shows \"{self.plain(text)}\" {what} but speaks "
                                       f"\"{after[o][1]}\"")
            self.check_description(o, text if text is not None else after[o][1])
        # The pointer rests on each changed label, as a mouse user reads it: a description
        # the program gives it then must follow the next change too.
        hover([after[o][2] for o in changed])
        if TRACE and changed:
            print(f"{self.program.name} {self.lang}: {what} changed " +
                  ", ".join(f"\"{before[o][1]}\" -> \"{after[o][1]}\"" for o in changed), file=sys.stderr)
        return changed

    def results_after(self, window, before, what, change_due=True):
        """The labels once a command has shown its results (their pictures differ from before,
        waited for where a change is due), checked as check_results does."""
        def changed():
            return any(o in before and before[o][0] != pixels
                       for o, (pixels, *_) in self.label_pictures(window).items())
        if change_due:
            wait_for(changed, FOCUS_WAIT, 0.2)
        after = self.settled_labels(window)
        return after, self.check_results(before, after, what)

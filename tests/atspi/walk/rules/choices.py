"""Rules of the walk: the controls that choose: combo boxes, option groups, check boxes, comparison
operators. Each rule is its tag (one name, defined here), what it claims, and the walk fixture's
faults that make it fire alone; its check is the mixin's methods below, which Run takes in (run.py).
"""

import re
import time

from ..bridge import has, name, pyatspi, wait_for, windows
from ..desktop import grab
from ..keys import give_focus, key, type_text
from ..texts import TYPED_VALUE
from ..tree import caption_of, entry_of, text_of
from .registry import rule


# A comparison operator speaks its quantity and its operator; Space steps through the three.
OPERATOR_NAME = re.compile(r"^(U|I|P|Uz) ?(>=|<=|=)(?!\S)")
OPERATOR_CYCLE = {">=": "<=", "<=": "=", "=": ">="}


COMBO = rule(
    "combo",
    "a combo box speaks its value; an arrow key moves it to the next item, which it speaks, "
    "and the other arrow key back (editable boxes that start empty too); an editable box without "
    "items speaks the value typed into it",
    faults=("silent-combo", "silent-empty-combo"))
OPTION = rule(
    "option",
    "exactly one button of every option group Tab reaches speaks itself chosen; Tab into the "
    "group lands on it, and the next Tab leaves the group; an arrow key moves the choice to another "
    "button, which takes the focus and speaks it chosen, and the other arrow key moves it back",
    faults=("option-tab-all", "option-arrows-stuck", "option-none-chosen"))
CHECK = rule(
    "check",
    "Space switches every enabled check box Tab reaches, which speaks its new state, and Space "
    "again switches it back",
    faults="dead-check-box")
OPERATOR = rule(
    "operator",
    "a comparison operator (\"U >=\") is a Tab stop that Space and Enter each switch to the "
    "next operator, which it speaks",
    faults=("click-only-operator", "space-only-operator"))


class ChoiceRules:
    """Stepping each control that chooses, as the Tab walk reaches it."""

    def step_combo(self, combo, window):
        """The focused combo box speaks its value, and steps to the next item and back; in a
        calculator, every result the step changes speaks its new value."""
        self.checked(COMBO)
        items = self.combo_items(combo)
        value = name(combo)
        caption = caption_of(combo)
        label = caption or value
        entry = entry_of(combo)
        text = text_of(entry) if entry is not None else None
        if entry is not None and text and value != text:
            self.problem(COMBO, f"combo box \"{label}\" speaks \"{value}\", not its text \"{text}\"")
            return
        if not items:
            self.type_into_combo(combo, label, entry)
            return
        current = text if entry is not None else value
        if entry is None and value not in items and (value != caption or not items):
            self.problem(COMBO, f"combo box \"{label}\" speaks \"{value}\", none of its items")
            return
        # A box with nothing chosen (or an empty editable box) speaks its caption: the first
        # item must follow a step.
        i = items.index(current) if current in items else -1
        if i + 1 < len(items):
            forward, back, expected = "Down", "Up", items[i + 1]
        elif i > 0:
            forward, back, expected = "Up", "Down", items[i - 1]
        else:
            self.cannot(COMBO, f"combo box \"{label}\" is not stepped: its only item is its value")
            return
        results = self.program.kind in ("calculator", "fixture")
        if results:
            self.hover_labels(window)
        pictures = self.label_pictures(window) if results else {}
        pixels = grab(combo)
        key(forward)
        got = wait_for(lambda: name(combo) if name(combo) != value else "", 2.0)
        if results:
            stepped = self.settled_labels(window)
            self.check_results(pictures, stepped, f"after {forward} in combo box \"{label}\"")
            pictures = stepped
        if not got and pixels is not None and grab(combo) == pixels:
            # A locked box: neither the screen nor the name changed.
            self.cannot(COMBO, f"combo box \"{label}\" is not stepped: {forward} moves nothing (a box locked "
                                 "against the keys)")
            return
        if entry is not None:
            shown = text_of(entry)
            if shown is not None and shown != expected:
                self.problem(COMBO, f"combo box \"{label}\" showing \"{current}\": after {forward} it shows "
                                      f"\"{shown}\", not the item next to it, \"{expected}\"")
                return
        if not got:
            self.problem(COMBO, f"combo box \"{label}\": after {forward} it shows another value but still speaks "
                                  f"\"{value}\"" + (" (its caption, never its value)" if value == caption else ""))
            return
        if got != expected:
            self.problem(COMBO, f"combo box \"{label}\": after {forward} it speaks \"{got}\", not \"{expected}\"")
            return
        if i >= 0:
            key(back)
            if not wait_for(lambda: name(combo) == value, 3.0):
                self.problem(COMBO, f"combo box \"{label}\": after {back} it speaks \"{name(combo)}\", "
                                      f"not \"{value}\" again")
            if results:
                self.check_results(pictures, self.settled_labels(window), f"after {back} in combo box \"{label}\"")
        elif entry is not None and results:
            # A calculator's box that starts empty is left at its last item, typed as a user
            # types it, so that the boxes after it compute results the steps then change.
            key("ctrl+a")
            type_text(items[-1])
            self.check_results(pictures, self.settled_labels(window), f"after typing \"{items[-1]}\" into combo box "
                                                                      f"\"{label}\"")
        elif entry is not None:
            key("ctrl+a", "BackSpace")   # back to the empty box

    def type_into_combo(self, combo, label, entry):
        """A box without items: an editable one speaks what is typed into it, and is emptied
        again; one that is not editable offers nothing to step."""
        if entry is None:
            self.cannot(COMBO, f"combo box \"{label}\" is not stepped: it offers no items and no box to type "
                                 "into")
            return
        was = text_of(entry)
        type_text(TYPED_VALUE)
        typed = wait_for(lambda: text_of(entry) != was, 1.5)
        shown = text_of(entry)
        if not typed:
            self.cannot(COMBO, f"combo box \"{label}\" offers no items and typing does not reach it: its value "
                                 "is not heard")
            return
        wait_for(lambda: name(combo) == shown, 2.0)
        if name(combo) != shown:
            self.problem(COMBO, f"combo box \"{label}\", typed into, shows \"{shown}\" but speaks \"{name(combo)}\"")
        key("ctrl+a", "BackSpace")

    def enter_option_group(self, button, groups, window, label):
        """Tab reached an option button: exactly one button of its group speaks itself chosen,
        the first of its group that Tab reaches is the chosen one, Tab reaches no other of the
        group, and the arrow keys move the choice and back."""
        a = pyatspi()
        group = self.option_group(button)
        chosen = [o for o in group if has(o, a.STATE_CHECKED)]
        names = ", ".join(f"\"{name(o)}\"" for o in group)
        key_ = button.parent
        if not chosen or len(chosen) > 1:
            if key_ not in groups:
                groups[key_] = "told"
                self.checked(OPTION)
                self.problem(OPTION, f"{label}: in the option group {names} " +
                             ("no button speaks itself chosen: a listener cannot tell which is" if not chosen else
                              f"{len(chosen)} buttons speak themselves chosen, one wanted"))
            return
        if key_ in groups:
            if groups[key_] == "entered":
                groups[key_] = "told"
                self.problem(OPTION, f"{label}: Tab does not leave the option group {names}: it stops at "
                                       f"\"{name(button)}\" too")
            return
        groups[key_] = "entered"
        self.checked(OPTION)
        if button not in chosen:
            self.problem(OPTION, f"{label}: Tab into the option group {names} lands on \"{name(button)}\", not "
                                   f"on the chosen \"{name(chosen[0])}\"")
            return
        self.step_option(button, group, window, names)

    def step_option(self, button, group, window, names):
        """An arrow key moves the choice from the focused, chosen button to another one, which
        speaks itself chosen and takes the focus, unless the option's own command moves the
        focus on out of the group (a dialog's option that shows its number box); the opposite
        key moves the choice back."""
        a = pyatspi()
        results = self.program.kind in ("calculator", "fixture")
        pictures = self.label_pictures(window) if results else {}

        def moved():
            return next((o for o in group if o != button and has(o, a.STATE_CHECKED)
                         and not has(button, a.STATE_CHECKED)), None)

        def focused():
            return next((o for o in group if has(o, a.STATE_FOCUSED)), None)
        for forward, back in (("Down", "Up"), ("Right", "Left"), ("Up", "Down"), ("Left", "Right")):
            key(forward, pause=0)
            other = wait_for(moved, 1.0)
            if other is not None:
                break
            if focused() != button:
                # The key moved the focus but not the choice.
                stray = focused()
                self.problem(OPTION, f"in the option group {names}, {forward} moves the focus to "
                                       f"\"{name(stray) if stray else 'outside the group'}\", which does not "
                                       "speak itself chosen")
                give_focus(button)
                return
        else:
            self.problem(OPTION, f"no arrow key moves the choice of the option group {names} from "
                                   f"\"{name(button)}\"")
            return
        time.sleep(0.2)
        now = focused()
        if now is not None and now != other:
            self.problem(OPTION, f"in the option group {names}, {forward} chooses \"{name(other)}\" but the "
                                   f"focus is on \"{name(now)}\"")
        if now is None:
            # The option's command moved the focus on: the choice is stepped back from the
            # newly chosen button.
            give_focus(other)
        if results:
            stepped = self.settled_labels(window)
            self.check_results(pictures, stepped, f"after {forward} in the option group {names}")
            pictures = stepped
        key(back, pause=0)
        if not wait_for(lambda: has(button, a.STATE_CHECKED) and not has(other, a.STATE_CHECKED), 2.0):
            self.problem(OPTION, f"in the option group {names}, {back} does not move the choice back to "
                                   f"\"{name(button)}\"")
        if not has(button, a.STATE_FOCUSED):
            give_focus(button)
        if results:
            self.check_results(pictures, self.settled_labels(window), f"after {back} in the option group {names}")

    def switch_check_box(self, box, window):
        """Space switches the focused check box, which speaks its new state; Space again
        switches it back. A window the box opens is closed by Escape, which may switch it
        back itself."""
        self.checked(CHECK)
        a = pyatspi()
        was = has(box, a.STATE_CHECKED)
        state = {True: "checked", False: "not checked"}
        known = set(windows(self.app))
        results = self.program.kind in ("calculator", "fixture")
        pictures = self.label_pictures(window) if results else {}
        key("space", pause=0)
        if not wait_for(lambda: has(box, a.STATE_CHECKED) != was, 2.0):
            self.problem(CHECK, f"Space does not switch the {self.where(box)}: it still speaks "
                                  f"\"{state[was]}\"")
            return
        # A window the box opens is met as every window is.
        opened = self.new_window(known, 0.3)
        if opened is not None:
            self.meet(opened, f"window of the check box \"{name(box)}\"", box, self.reopen_by_check_box(box))
            if has(box, a.STATE_SHOWING):
                give_focus(box)
        if results:
            stepped = self.settled_labels(window)
            self.check_results(pictures, stepped, f"after Space on the check box \"{name(box)}\"")
            pictures = stepped
        if has(box, a.STATE_CHECKED) == was:
            return
        if not has(box, a.STATE_FOCUSED):
            give_focus(box)
        key("space", pause=0)
        if not wait_for(lambda: has(box, a.STATE_CHECKED) == was, 2.0):
            self.problem(CHECK, f"Space again does not switch the {self.where(box)} back: it still "
                                  f"speaks \"{state[not was]}\"")
        opened = self.new_window(known, 0.3)
        if opened is not None:
            self.meet(opened, f"window of the check box \"{name(box)}\"", box, self.reopen_by_check_box(box))
        if results:
            self.check_results(pictures, self.settled_labels(window), f"after Space again on the check box "
                                                                      f"\"{name(box)}\"")

    def switch_operator(self, o):
        """Space, Enter and Space again step the operator through all three and back."""
        self.checked(OPERATOR)
        start = name(o)
        quantity = OPERATOR_NAME.match(start).group(1)
        for k, spoken in (("space", "Space"), ("Return", "Enter"), ("space", "Space")):
            before = name(o)
            m = OPERATOR_NAME.match(before)
            wanted = quantity + " " + OPERATOR_CYCLE[m.group(2)] if m else "?"
            key(k)
            got = wait_for(lambda: name(o) if name(o) != before else "", 3.0)
            m2 = OPERATOR_NAME.match(got)
            if not got or not m2 or f"{m2.group(1)} {m2.group(2)}" != wanted:
                self.problem(OPERATOR, f"the comparison operator \"{before}\": after {spoken} it speaks "
                                         f"\"{got or before}\", not \"{wanted}\"")
                return

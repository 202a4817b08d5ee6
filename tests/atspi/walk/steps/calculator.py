"""The calculators' own steps: colour bands, calculate buttons, the formula menu, typed values.
"""

import re

from ..bridge import descendants, has, name, pyatspi, role, windows
from ..keys import give_focus, key, type_text
from ..rules.program import STEP
from ..texts import CALCULATE, FORMULA_MENU, TYPED_VALUE
from ..tree import text_of


class CalculatorSteps:
    """The calculators' steps."""

    def check_bands(self):
        a = pyatspi()
        bands = [o for w in windows(self.app) for o, _ in descendants(w)
                 if has(o, a.STATE_FOCUSABLE) and has(o, a.STATE_SHOWING) and re.match(r"^\S+ \d+ \S+ \d+ ?: \S", name(o))]
        if len(bands) < self.program.bands:
            self.problem(STEP, f"{len(bands)} colour bands are Tab stops that speak their place and colour, "
                                 f"{self.program.bands} wanted")
        return bands

    def step_colour_picker(self):
        bands = self.check_bands()
        if not bands:
            return
        known = set(windows(self.app))
        give_focus(bands[0])
        opener = self.opener()
        key("Return")
        w = self.new_window(known)
        if w is None:
            self.problem(STEP, "Enter on a colour band opens no colour picker")
            return

        def reopen():
            before = set(windows(self.app))
            if not has(bands[0], pyatspi().STATE_FOCUSED):
                give_focus(bands[0])
            key("Return")
            return self.new_window(before)
        self.meet(w, "colour picker", opener, reopen)

    def step_calculate(self):
        """Presses each calculate button by its keys: the results it shows speak their values."""
        for text in CALCULATE[self.lang]:
            window = self.active_window()
            if window is None:
                return
            found = [o for o, _ in descendants(window) if role(o) == "push button"
                     and " ".join(self.text(o).split()) == text and has(o, pyatspi().STATE_SHOWING)]
            if len(found) != 1:
                self.problem(STEP, f"{len(found)} buttons \"{text}\" in window \"{name(window)}\", one wanted")
                continue
            before = self.settled_labels(window)
            if not self.press_button_by_keys(found[0]):
                continue
            _, changed = self.results_after(window, before, f"after the button \"{text}\"")
            if not changed:
                self.problem(STEP, f"the button \"{text}\", pressed by its key, shows no result")

    def step_formula(self):
        """Chooses the first formula of the formula menu by its keys: the focus goes into a box."""
        bar = self.menu_bar()
        path = next((p for p in self.menu_paths(bar) if self.text(p[0]) == FORMULA_MENU[self.lang]), None) \
            if bar is not None else None
        if path is None:
            self.problem(STEP, f"the menus offer no \"{FORMULA_MENU[self.lang]}\" with a formula")
            return
        if self.run_menu_item_by_keys(path):
            self.check_focus(f"after choosing the formula \"{self.text(path[-1])}\"")

    def step_values(self):
        """Types a value into each empty box of the window, box after box as a user fills them
        in: every result they show speaks its value, and the last box shows one."""
        a = pyatspi()
        window = self.active_window()
        if window is None:
            return
        boxes = [o for o in self.stops(window) if role(o) == "text" and role(o.parent) != "combo box"
                 and has(o, a.STATE_EDITABLE) and not text_of(o)]
        if not boxes:
            self.problem(STEP, f"window \"{name(window)}\" offers no empty box to type into")
            return
        pictures = self.settled_labels(window)
        for i, box in enumerate(boxes):
            if not give_focus(box):
                self.problem(STEP, f"the box {self.where(box)} does not take the focus")
                return
            type_text(TYPED_VALUE)
            last = i == len(boxes) - 1
            what = f"after typing \"{TYPED_VALUE}\" into {self.where(box)}"
            after, changed = self.results_after(window, pictures, what, change_due=last)
            if last and not changed:
                self.problem(STEP, f"{what}, the last empty box, no result shows")
            pictures = after

"""The walk fixture's own steps.
"""

import time

from ..keys import give_focus
from ..rules.program import STEP


class FixtureSteps:
    """The fixture's steps."""

    def step_fixture_store(self):
        window = self.active_window()
        button = self.control(("push button",), ["Store"], window)
        if button is None or not give_focus(button):
            self.problem(STEP, "no button \"Store\" takes the focus")
            return
        time.sleep(0.2)
        before = self.look(window)
        self.press_by_keys(button, lambda: self.look(window) != before)
        time.sleep(0.3)
        self.check_focus("after Store")

    def step_fixture_find(self):
        window = self.active_window()
        button = self.control(("push button",), ["Find"], window)
        if button is None or not give_focus(button):
            self.problem(STEP, "no button \"Find\" takes the focus")
            return
        time.sleep(0.2)
        before = self.look(window)
        self.press_by_keys(button, lambda: self.look(window) != before)
        self.check_rows(window, "after Find")

    def step_fixture_delete(self):
        self.open_secondary({"push button"}, ["Delete…"], "question of Delete…", preset="Yes")

    def step_fixture_options(self):
        self.open_secondary({"push button"}, ["Options…"], "dialog")

    def step_fixture_palette(self):
        self.open_secondary({"push button"}, ["Palette…"], "tool window")

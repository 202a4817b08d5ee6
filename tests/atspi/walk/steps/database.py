"""The database programs' own steps: modify, store, new, delete, the component list, the parameter
search, and the windows some of them open.
"""

import re
import time

from ..bridge import ITEM_HOLDERS, descendants, focused, has, name, pyatspi, role, wait_for, windows
from ..config import FOCUS_WAIT, SEARCH_WAIT
from ..keys import give_focus, key, type_text
from ..rules.focus import FOCUS
from ..rules.program import STEP
from ..rules.shown import RESULT
from ..texts import CANCEL, COMPONENT_LIST, DELETE, FIELD_ROLES, MODIFY, NEW, NEXT_TYPE, PARAMETER_SEARCH, YES


class DatabaseSteps:
    """The database programs' steps."""

    def show_record(self, required=None):
        """Shows a record with the next type button and leaves the focus on that button, so
        that a focus a command leaves alone is seen."""
        window = self.active_window()
        button = self.control(("push button",), [NEXT_TYPE[self.lang]], window)
        if button is None:
            self.problem(STEP, f"no button \"{NEXT_TYPE[self.lang]}\" to show a record")
            return None
        give_focus(button)
        before = self.look(window)
        self.press_by_keys(button, lambda: self.look(window) != before, "that shows the next record")
        time.sleep(0.3)
        give_focus(button)
        self.check_rows(window, f"after \"{NEXT_TYPE[self.lang]}\"", required=required)
        return button

    def step_component_list(self):
        """Shows the list of all types (its menu item, by the keys): after the next type its
        current row is that type's, selected and spoken; the list's keys move it (step_list);
        the same item hides the list again."""
        a = pyatspi()
        window = self.active_window()
        if window is None:
            return

        def lists():
            return [o for o, _ in descendants(window) if role(o) in ITEM_HOLDERS and has(o, a.STATE_SHOWING)
                    and role(o.parent) != "combo box"]
        before = lists()
        if not self.run_menu_item(COMPONENT_LIST[self.lang]):
            return
        table = wait_for(lambda: next((o for o in lists() if o not in before), None), 5, 0.2)
        if table is None:
            self.problem(STEP, f"the menu item \"{COMPONENT_LIST[self.lang]}\" shows no list")
            return
        self.show_record(required=table)
        if give_focus(table):
            self.step_list(table, window, f"window \"{name(window)}\"")
        self.run_menu_item(COMPONENT_LIST[self.lang])
        if not wait_for(lambda: not has(table, a.STATE_SHOWING), 5, 0.2):
            self.problem(STEP, f"the menu item \"{COMPONENT_LIST[self.lang]}\" run again does not hide the list")

    def step_modify(self):
        a = pyatspi()
        button = self.show_record()
        if button is None or not self.run_menu_item(MODIFY[self.lang]):
            return
        f = self.wait_for_field(button)
        if f is None or f == button or not has(f, a.STATE_SHOWING) or role(f) not in FIELD_ROLES:
            self.problem(FOCUS, f"after Modify the focus is on {self.where(f) if f else 'nothing'}, not in a field")
        # Edit mode shows boxes and fields of its own: their names, captions and Tab order.
        window = self.active_window()
        if window is not None:
            self.check_controls(window)
            self.check_distinct(window)
            self.tab_walk(window, f"window \"{name(window)}\" in edit mode")
            self.check_shown("after the Tab walk in edit mode", scope=window)
        # Cancel leaves edit mode, so that the steps after it find the menus enabled again.
        if self.press_button(CANCEL[self.lang]):
            self.check_focus(f"after Modify's {CANCEL[self.lang]}")

    def step_store(self):
        ok = self.program.store_ok[self.lang]
        if self.show_record() is None or not self.run_menu_item(MODIFY[self.lang]):
            return
        if self.press_button(ok):
            self.check_focus(f"after Modify's {ok}")

    def wait_for_field(self, before=None):
        """The control that has the focus once it has settled, after it came into a field (not
        on before) or FOCUS_WAIT s passed."""
        a = pyatspi()
        wait_for(lambda: next((f for f in [focused(self.app)] if f is not None and f != before
                               and has(f, a.STATE_SHOWING) and role(f) in FIELD_ROLES), None), FOCUS_WAIT, 0.1)
        return self.settled_focus()

    def step_new(self):
        if not self.run_menu_item(NEW[self.lang]):
            return
        self.wait_for_field()
        known = set(windows(self.app))
        type_text("WALK 1")
        time.sleep(0.2)
        if not self.press_button("OK"):
            self.press_button(CANCEL[self.lang])
            return
        box = self.new_window(known, 0.5)
        if box is not None:
            self.problem(STEP, f"New's OK shows \"{name(box)}\": the type typed did not reach the type field")
            self.escape(box, "message box")
            self.press_button(CANCEL[self.lang])
            return
        self.check_focus("after New's OK")

    def step_delete(self):
        if self.show_record() is None:
            return
        # The question is met as every window is (its text, its preset answer, each way it
        # closes without an answer), then answered Yes.
        question = f"question of {DELETE[self.lang]}"

        def ask():
            known = set(windows(self.app))
            return self.new_window(known) if self.run_menu_item(DELETE[self.lang]) else None
        opener = self.opener()
        box = ask()
        if box is None:
            self.problem(STEP, f"{DELETE[self.lang]} asks nothing")
            return
        self.meet(box, question, opener, ask, preset=YES[self.lang])
        box = ask()
        if box is None:
            self.problem(STEP, f"{DELETE[self.lang]} asks nothing")
            return
        yes = next((o for o, _ in descendants(box) if role(o) == "push button"
                    and name(o).replace("&", "") == YES[self.lang]), None)
        if yes is None:
            self.problem(STEP, f"the {question} has no button \"{YES[self.lang]}\"")
            self.escape(box, "question")
            return
        self.press_by_keys(yes, lambda: box not in windows(self.app), f"in the {question}")
        self.check_focus(f"after {DELETE[self.lang]}")

    def step_search(self):
        """A parameter search with the criteria as they stand: the hit count, and every label
        the search changes, speaks what it shows."""
        a = pyatspi()
        window = self.active_window()
        button = self.control(("push button",), [PARAMETER_SEARCH[self.lang]], window)
        if button is None:
            self.problem(STEP, f"no button \"{PARAMETER_SEARCH[self.lang]}\" to search")
            return
        idle = name(button)
        before = self.settled_labels(window)
        # Pressed as a keyboard user presses it: the focus on it, and Space.
        if not give_focus(button):
            self.problem(STEP, f"the button \"{idle}\" does not take the focus")
            return
        key("space")
        # While the search runs the button speaks its stop caption, and is its own again after.
        wait_for(lambda: name(button) != idle, 2)
        if not wait_for(lambda: name(button) == idle and has(button, a.STATE_ENABLED), SEARCH_WAIT, 0.2):
            self.problem(STEP, f"the search does not end within {SEARCH_WAIT} s")
            return
        after = self.settled_labels(window)
        changed = self.check_results(before, after, "after the search")
        if not any(re.search(r"\d", after[o][1]) for o in changed):
            self.problem(RESULT, "after the search no label that changed speaks a hit count")
        self.check_focus("after the search")
        self.check_rows(window, "after the search")

    def step_current_gain(self):
        self.open_secondary({"check box"}, ["ß-hfe", "hFE"], "current gain window")

    def step_picture_chooser(self):
        self.open_secondary({"push button"}, ["Abbildung als Kriterium wählen", "Choose diagram criterion"],
                            "picture chooser")

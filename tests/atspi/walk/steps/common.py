"""The steps every program with menus takes: its menus' windows, the language switch, the exit; and the
launcher's start of a program.
"""

import os
import signal
import sys
import time

from ..bridge import children, focused, has, name, press, pyatspi, role, wait_for, windows
from ..config import LANGUAGES, TRACE
from ..rules.keyboard import KEYS
from ..rules.language import LANGUAGE
from ..rules.program import STEP
from ..texts import EXIT, LANGUAGE_ITEMS, LANGUAGE_MENUS, MENUS_LEFT, MENU_ITEMS_LEFT


class CommonSteps:
    """The steps of every program."""

    def step_menus(self):
        """Opens every window the menus offer, each through its keys, and looks at it (a
        database program's with a record shown, as its printout wants)."""
        if self.program.kind == "database":
            self.show_record()
        bar = self.menu_bar()
        if bar is None:
            return
        self.check_letters()
        a = pyatspi()
        for path in self.menu_paths(bar):
            item = path[-1]
            if (not has(item, a.STATE_ENABLED) or not self.text(item)
                    or self.text(item).casefold() in {t.casefold() for t in MENU_ITEMS_LEFT[self.lang]}
                    or any(self.text(m) in MENUS_LEFT[self.lang] for m in path[:-1])):
                continue
            where = " > ".join(self.text(o) for o in path)
            self.active_window()
            opener = self.opener()
            known = set(windows(self.app))
            by_keys = self.run_menu_item_by_keys(path)
            w = self.new_window(known) if by_keys else None
            keyed = w is not None
            if w is None:
                # The command opens no window, or the keys did not run it: the bridge's action
                # tells, once every menu the keys opened is closed.
                self.close_menus()
                press(item)
                w = self.new_window(known, 3 if by_keys else 5)
                if w is not None and by_keys:
                    self.problem(KEYS, f"the keys do not run the menu item \"{where}\"; a click opens "
                                         f"\"{name(w)}\"")
            if w is None:
                if TRACE:
                    print(f"{self.program.name} {self.lang}: menu item \"{where}\" opens no window", file=sys.stderr)
                continue
            if TRACE:
                print(f"{self.program.name} {self.lang}: menu item \"{where}\" opens \"{name(w)}\"" +
                      ("" if by_keys else " (by its action)"), file=sys.stderr)

            def open_again(path=path, keyed=keyed):
                """By the keys, or where they failed (said), by the item's action."""
                before = set(windows(self.app))
                if keyed:
                    return self.new_window(before) if self.run_menu_item_by_keys(path) else None
                return self.new_window(before) if press(path[-1]) else None
            self.meet(w, f"window of the menu item \"{where}\"", opener, open_again)

    def step_language(self):
        """Switches the language by the language menu's keys, to the other language the walk
        knows; the program is then judged in that language (compared once it ended)."""
        other = next(code for code in LANGUAGES if code != self.lang)
        bar = self.menu_bar()
        path = next((p for p in self.menu_paths(bar) if any(self.text(m) in LANGUAGE_MENUS for m in p[:-1])
                     and self.text(p[-1]).casefold() == LANGUAGE_ITEMS[other]), None) if bar is not None else None
        if path is None:
            self.cannot(LANGUAGE, f"the language is not switched while the program runs: its menus offer no "
                                    f"\"{LANGUAGE_ITEMS[other]}\" in a language menu")
            return
        window = self.active_window()
        before = self.main_names()
        where = " > ".join(self.text(o) for o in path)
        if not self.run_menu_item_by_keys(path) or not wait_for(lambda: self.main_names() != before, 5, 0.2):
            if not any(p.startswith(f"[{KEYS}]") and where in p for p in self.problems):
                self.problem(KEYS, f"the keys do not run the menu item \"{where}\": the names stay as they were")
            self.close_menus()
            press(path[-1])
            wait_for(lambda: self.main_names() != before, 5, 0.2)
        time.sleep(0.5)
        self.switched = (other, self.main_names())
        self.lang = other
        if window is not None:
            self.check_focus(f"after switching the language to \"{self.text(path[-1])}\"")

    def step_exit(self):
        """Ends the program by its keys: the Exit item of its menus, else an Exit, Close or OK
        button; the program must end."""
        if self.active_window() is None:
            return   # no key reaches the program: said where it began
        bar = self.menu_bar()
        if bar is not None:
            path = next((p for p in self.menu_paths(bar) if self.text(p[-1]) == EXIT[self.lang]), None)
            if path is None:
                self.problem(STEP, f"the menus offer no \"{EXIT[self.lang]}\"")
                return
            what = f"the menu item \"{' > '.join(self.text(o) for o in path)}\""
            if not self.run_menu_item_by_keys(path):
                return
        else:
            texts = self.program.exit_buttons[self.lang]
            button = self.control(("push button",), texts)
            if button is None:
                self.problem(STEP, f"no button {list(texts)} ends the program")
                return
            what = f"the button \"{name(button)}\""
            if not self.press_button_by_keys(button):
                return
        if not wait_for(lambda: self.proc.poll() is not None, 10):
            self.problem(KEYS, f"{what}, run by its keys, does not end the program")

    def step_launch(self):
        """The focused button of the launcher starts its program by its key (Space)."""
        a = pyatspi()

        def programs():
            pids = set()
            for app in children(a.Registry.getDesktop(0)):
                try:
                    pids.add(app.get_process_id())
                except Exception:
                    pass
            return pids
        before = programs()
        button = focused(self.app)
        if button is None or role(button) != "push button":
            self.problem(STEP, f"the focus is on {self.where(button) if button else 'nothing'}, not on a button "
                                 "that starts a program")
            return
        if not self.press_button_by_keys(button):
            return
        new = wait_for(lambda: programs() - before, 20)
        if not new:
            self.problem(KEYS, f"the button \"{name(button)}\", pressed by its key, starts no program")
        for pid in new:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass

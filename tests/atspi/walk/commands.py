"""Commands as a keyboard user gives them: a push button by its key, a menu item by its keys, Tab to a
control, the pointer resting on labels. Where the keys fail, the keyboard or keys rule says so and
the walk goes on by the bridge's action.
"""

import re
import time

from .bridge import children, has, key_binding, name, press, pyatspi, role, wait_for, windows
from .keys import give_focus, hover, key, xdotool_keys
from .rules.keyboard import KEYBOARD, KEYS
from .rules.program import STEP
from .tree import window_of


class Commands:
    """Pressing buttons and running menu items by the keys."""

    def press_by_keys(self, button, done, what="", by=None):
        """Presses a push button as a keyboard user does: the focus on it, then Space (in a
        dialog or message box Enter, which the desktop takes for the focused button there);
        done tells the press took effect. Where the key does not, a problem, and the bridge's
        action presses it so that the walk goes on. Whether it took effect in the end."""
        self.checked(KEYBOARD)
        a = pyatspi()
        dialog = role(window_of(button)) in ("dialog", "alert")
        k, spoken = ("Return", "Enter") if dialog and by != "space" else ("space", "Space")
        if not has(button, a.STATE_FOCUSED):
            give_focus(button)
        key(k)
        if wait_for(done, 5, 0.1):
            return True
        self.problem(KEYBOARD, f"{spoken} on the focused button \"{self.text(button)}\"" +
                     (f" {what}" if what else "") + " does not press it")
        press(button)
        return bool(wait_for(done, 5, 0.1))

    def press_button_by_keys(self, button):
        """Presses a button as a keyboard user does: by its Alt key, else by Tab to it and Space.
        False, with a problem, when no key reaches it."""
        self.checked(KEYS)
        mnemonic = key_binding(button, "Alt+")
        if mnemonic:
            key(xdotool_keys(mnemonic))
            return True
        window = self.active_window()
        if window is not None and button in self.stops(window) and self.tab_to(button, window):
            key("space")
            return True
        self.problem(KEYS, f"no key reaches the button \"{name(button)}\"")
        return False

    def run_menu_item_by_keys(self, path):
        """Runs a menu item as a keyboard user does: by its shortcut where it has one, else by
        the menu's Alt key, Down to the item (Right into a submenu) and Enter. False, with a
        problem, when no key opens the menu or the arrow keys do not reach the item."""
        self.checked(KEYS)
        item = path[-1]
        # An item's "Alt+X" is its letter in the open menu, no shortcut: the arrow keys reach it.
        shortcut = key_binding(item)
        if shortcut and not re.match(r"^Alt\+.$", shortcut):
            key(xdotool_keys(shortcut))
            return True
        where = " > ".join(self.text(o) for o in path)
        opener = key_binding(path[0])
        if not opener:
            self.problem(KEYS, f"no key opens the menu \"{self.text(path[0])}\" (it has no Alt key), so none "
                                 f"reaches \"{where}\"")
            return False
        key(xdotool_keys(opener), pause=0)
        opened = 1
        for menu, target in zip(path, path[1:]):
            current = wait_for(lambda: self.menu_item_focused(menu), 3)
            siblings = [c for popup in children(menu) if role(popup) in ("popup menu", "menu")
                        for c in children(popup) if role(c) == "menu item"]
            if current is None and target in siblings:
                # The menu opened with its first item active but does not tell the bridge (an
                # item that leads to a submenu): the arrow keys are counted from the first.
                enabled = [c for c in siblings if has(c, pyatspi().STATE_ENABLED)]
                key(*["Down"] * enabled.index(target), pause=0.1)
                current = target
            for _ in range(len(siblings)):
                if current is None or current == target:
                    break
                key("Down", pause=0)
                before = current
                current = wait_for(lambda: next((c for c in [self.menu_item_focused(menu)] if c != before), None), 2)
            if current != target:
                self.problem(KEYS, f"the arrow keys in the menu \"{self.text(menu)}\" do not reach \"{where}\"")
                self.close_menus()
                return False
            if target != item:
                key("Right", pause=0)
                opened += 1
        key("Return")
        return True

    def close_menus(self):
        """Closes every menu the keys left open, by Escape as a keyboard user does, so that the
        walk goes on from the window."""
        for _ in range(4):
            if not self.open_menus():
                return
            key("Escape")
            wait_for(lambda: not self.open_menus(), 1.0)

    def tab_to(self, o, window):
        """Puts the focus on a control of the window by Tab, as a keyboard user does (a click,
        give_focus's way for a control the bridge cannot focus, would choose in a list, and
        its Escape close the window). Whether it arrived."""
        a = pyatspi()
        stops = self.stops(window)
        for _ in range(len(stops) + 1):
            if has(o, a.STATE_FOCUSED):
                return True
            before = self.focus_among(stops)
            key("Tab", pause=0)
            wait_for(lambda: self.focus_among(stops) not in (None, before), 2)
        return has(o, a.STATE_FOCUSED)

    def run_menu_item(self, text):
        """Runs the menu item of that text by its keys (run_menu_item_by_keys), by its action
        where the keys fail (said there)."""
        bar = self.menu_bar()
        path = next((p for p in self.menu_paths(bar) if self.text(p[-1]) == text), None) if bar is not None else None
        if path is None:
            self.problem(STEP, f"no menu item \"{text}\" to run")
            return False
        if self.run_menu_item_by_keys(path):
            time.sleep(0.4)
            return True
        return self.press_menu(text)

    def press_menu(self, text):
        item = self.menu_item(text)
        if item is None or not press(item):
            self.problem(STEP, f"no menu item \"{text}\" to press")
            return False
        time.sleep(0.4)
        return True

    def press_button(self, text):
        """Presses a button of the active window by its key; it has done its work when it went
        (hidden or disabled), the focus left it, or a window opened."""
        a = pyatspi()
        button = self.control(("push button",), [text])
        if button is None:
            self.problem(STEP, f"no button \"{text}\" to press")
            return False
        known = set(windows(self.app))

        def done():
            return (not has(button, a.STATE_SHOWING) or not has(button, a.STATE_ENABLED)
                    or not has(button, a.STATE_FOCUSED) or self.new_window(known, 0) is not None)
        if not self.press_by_keys(button, done, f"in window \"{name(window_of(button))}\""):
            self.problem(STEP, f"the button \"{text}\" does nothing")
            return False
        time.sleep(0.4)
        return True

    def hover_labels(self, window):
        """Rests the mouse pointer on every label in view of the window once, as a mouse user
        passes over them: a program that describes a value on hover describes it then."""
        if window in self.hovered:
            return
        self.hovered.add(window)
        hover([place for _, (_, _, place) in self.label_pictures(window).items()])

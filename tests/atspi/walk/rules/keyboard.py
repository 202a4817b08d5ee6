"""Rules of the walk: the keys a keyboard user needs. Each rule is its tag (one name, defined here),
what it claims, and the walk fixture's faults that make it fire alone; its check is the mixin's
methods below, which Run takes in (run.py).
"""

import re

from .registry import rule


KEYBOARD = rule(
    "keyboard",
    "every control a user operates takes the keyboard: a scroll bar, spin box, slider, list or "
    "table the program shows is a Tab stop (the scroll bars of a list, table or text excepted), "
    "and every push button the walk presses takes its key (Space; Enter in a dialog or message "
    "box), not only the bridge's action",
    faults=("untabbable-scroll-bar", "space-dead-button"))
KEYS = rule(
    "keys",
    "the keys open every window the menus offer (the menu's Alt key, the arrow keys, Enter) and end "
    "the program (its Exit item, or a button by its key); a menu the keys fail in is closed before the "
    "walk goes on",
    faults="keyless-command")
LETTERS = rule(
    "letters",
    "no two menus of one menu bar, and no two items of one menu, share an Alt letter",
    faults=("shared-menu-letter", "shared-item-letter"))


class KeyboardRules:
    """The menus' Alt letters. The keyboard and keys rules are checked where the walk presses a
    button or runs a menu item (commands.py), and keyboard where it reads the controls a user
    operates (NameRules.check_controls)."""

    def check_letters(self):
        """No two menus of one menu bar, and no two items of one menu, share an Alt letter: the
        captions as the program set them (told by the hook), letters compared regardless of
        case."""
        self.checked(LETTERS)
        shown = self.shown()
        if shown is None:
            return
        for menu, captions in shown["menus"].items():
            by_letter = {}
            for caption in captions:
                m = re.search(r"&([^&])", caption.replace("&&", ""))
                if m:
                    by_letter.setdefault(m.group(1).casefold(), []).append(self.plain(caption.split("\t")[0]))
            where = "the menu bar of window \"{}\"".format(menu) if " > " not in menu else \
                "the menu \"{}\"".format(" > ".join(self.plain(m) for m in menu.split(" > ")[1:]))
            for letter, same in by_letter.items():
                if len(same) > 1:
                    self.problem(LETTERS, f"in {where}, " + " and ".join(f"\"{c}\"" for c in same) +
                                 f" share the Alt letter \"{letter.upper()}\"")

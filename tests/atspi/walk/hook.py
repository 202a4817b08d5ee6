"""What a program shows, read from the program itself apart from the bridge: the hook preloaded into it
(walkhook.cpp) writes its labels' texts, its menus' captions, its lists' current rows and every
control as the program has it when the walk sends it SIGUSR1.
"""

import os
import re
import signal

from .bridge import wait_for
from .rules.program import STEP


class Shown:
    """A control as the program has it (told by the hook): its Qt kind, place on the screen,
    whether it is enabled and checked (None: it cannot be checked), its value, caption,
    the accessible name the program set, and a scroll bar's or slider's range."""
    def __init__(self, kind, place, enabled, checked, value, caption, set_name, range_):
        self.kind, self.place, self.enabled, self.checked = kind, place, enabled, checked
        self.value, self.caption, self.set_name = value, caption, set_name
        parts = range_.split()
        self.minimum, self.maximum = (int(parts[0]), int(parts[1])) if len(parts) >= 2 else (None, None)
        self.vertical = len(parts) >= 3 and parts[2] == "v"
        self.inverted = "inverted" in parts


# The roles the bridge may report for a control of each Qt kind.
KIND_ROLES = {
    "QPushButton": {"push button", "toggle button"}, "QToolButton": {"push button", "toggle button"},
    "QCommandLinkButton": {"push button"}, "QCheckBox": {"check box"}, "QRadioButton": {"radio button"},
    "QComboBox": {"combo box"}, "QFontComboBox": {"combo box"}, "QLineEdit": {"text", "password text", "entry"},
    "QScrollBar": {"scroll bar"}, "QSlider": {"slider"}, "QDial": {"dial", "slider"},
    "QSpinBox": {"spin button"}, "QDoubleSpinBox": {"spin button"},
    "QListView": {"list", "list box"}, "QListWidget": {"list", "list box"},
    "QTableView": {"table", "tree table"}, "QTableWidget": {"table", "tree table"},
    "QTreeView": {"tree", "tree table"}, "QTreeWidget": {"tree", "tree table"},
}


def partner_box(control, controls):
    """The text box beside a scroll bar, slider or spin box whose number it steps: one that
    touches it on the left or right (a few pixels apart) and lies level with it."""
    x, y, w, h = control.place
    for c in controls.values():
        if c.kind != "QLineEdit" or c is control:
            continue
        bx, by, bw, bh = c.place
        beside = -6 <= x - (bx + bw) <= 12 or -6 <= bx - (x + w) <= 12
        level = min(y + h, by + bh) - max(y, by) >= min(h, bh) / 2
        if beside and level:
            return c
    return None


class HookReading:
    """Asking the program what it shows."""

    def shown(self):
        """What the program shows, read from the program itself through the hook preloaded
        into it (walkhook.cpp): {"labels": {(x, y, w, h): text}, "menus": {menu: [caption]}}.
        None, with a problem once, when the program does not answer."""
        path = self.shown_file
        if path is None:
            return None
        try:
            os.unlink(path)
        except FileNotFoundError:
            pass
        try:
            os.kill(self.pid, signal.SIGUSR1)
        except ProcessLookupError:
            return None

        def read():
            try:
                with open(path, encoding="utf-8") as f:
                    lines = f.read().split("\n")
            except FileNotFoundError:
                return None
            return lines if "end" in lines else None
        lines = wait_for(read, 5, 0.05)
        if lines is None:
            if not self.hook_silent:
                self.hook_silent = True
                self.problem(STEP, "the program does not tell what it shows (the walk's hook does not answer)")
            return None

        def text(t):
            return re.sub(r"\\(.)", lambda m: "\n" if m.group(1) == "n" else m.group(1), t)
        labels, menus, rows, controls = {}, {}, {}, {}
        for line in lines:
            parts = line.split("\t")
            if parts[0] in ("label", "row") and len(parts) == 6:
                (labels if parts[0] == "label" else rows)[tuple(int(v) for v in parts[1:5])] = text(parts[5])
            elif parts[0] == "menu" and len(parts) == 3:
                menus.setdefault(text(parts[1]), []).append(text(parts[2]))
            elif parts[0] == "control" and len(parts) == 12:
                place = tuple(int(v) for v in parts[2:6])
                controls[place] = Shown(parts[1], place, parts[6] == "1", {"1": True, "0": False}.get(parts[7]),
                                        text(parts[8]), text(parts[9]), text(parts[10]), parts[11])
        return {"labels": labels, "menus": menus, "rows": rows, "controls": controls}

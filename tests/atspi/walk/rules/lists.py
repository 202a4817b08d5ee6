"""Rules of the walk: lists and tables: their keys and their current row. Each rule is its tag (one
name, defined here), what it claims, and the walk fixture's faults that make it fire alone; its
check is the mixin's methods below, which Run takes in (run.py).
"""

from ..bridge import ITEM_HOLDERS, descendants, has, name, pyatspi, role, wait_for
from ..keys import key
from ..tree import extents
from .registry import rule


LIST = rule(
    "list",
    "a list or table Tab reaches moves its current row by Down, Up, End, Home, Page Down and Page "
    "Up, each to the row the key names, and the row it moves to is selected and spoken (row)",
    faults="list-keys-stuck")
ROW = rule(
    "row",
    "a list or table with a current row (after a search, after the next type) offers that row "
    "selected over the bridge and speaks its text (read from the program apart from the bridge)",
    faults="silent-current-row")


class ListRules:
    """A list's keys, and the current row it speaks."""

    def step_list(self, o, window, label):
        """A list or table Tab reaches moves its current row by the keys (Down, Up, End, Home,
        Page Down, Page Up), each to the row it names, and the row it moves to is selected over
        the bridge and speaks its text (check_rows)."""
        try:
            table = o.queryTable()
            n = table.nRows
        except Exception:
            self.cannot(LIST, f"{self.where(o)}: its rows cannot be read over the bridge (no table interface)")
            return
        if n < 2:
            return
        self.checked(LIST)
        place = extents(o)

        def current():
            """The row the program shows current (the hook's text), and the bridge's selected rows."""
            text = ((self.shown() or {}).get("rows", {})).get(place)
            try:
                rows = list(table.getSelectedRows())
            except Exception:
                rows = []
            return text, rows

        def row_text(r):
            try:
                return [name(table.getAccessibleAt(r, c)) for c in range(table.nColumns)]
            except Exception:
                return []
        start_text, start_rows = current()
        start = start_rows[0] if len(start_rows) == 1 else None
        for k, spoken, wanted in (("Down", "Down", lambda r: r + 1 if r is not None and r + 1 < n else None),
                                  ("Up", "Up", lambda r: r - 1 if r is not None and r > 0 else None),
                                  ("End", "End", lambda r: n - 1), ("Home", "Home", lambda r: 0),
                                  ("Next", "Page Down", lambda r: "later"), ("Prior", "Page Up", lambda r: 0)):
            text, rows = current()
            was = rows[0] if len(rows) == 1 else None
            key(k, pause=0)
            target = wanted(was)
            if target is None:
                continue

            def arrived():
                t, r = current()
                if len(r) != 1:
                    return False
                return r[0] > (was or 0) if target == "later" else r[0] == target
            if not wait_for(arrived, 2.0, 0.1):
                t, r = current()
                if t is not None and t != text and not r:
                    continue   # the row moved but offers no selection: check_rows tells
                where = "a later row" if target == "later" else f"row {target + 1}"
                self.problem(LIST, f"{label}: {spoken} in {self.where(o)} does not move its current row to {where} "
                                     f"(it stays at " + (f"row {r[0] + 1}" if len(r) == 1 else "no single row") + ")")
                break
            self.check_rows(window, f"after {spoken} in it", only=o)
        # Back to the row it stood at.
        if start is not None:
            key("Home", pause=0)
            for _ in range(min(start, 30)):
                key("Down", pause=0.02)

    def check_rows(self, window, what, only=None, required=None):
        """Every list or table of the window (or the one only) that shows a current row (as the
        program tells it, apart from the bridge) offers that row selected over the bridge, and
        speaks its text. The list required must show a current row."""
        if window is None:
            return
        rows = (self.shown() or {}).get("rows", {})
        if required is not None and extents(required) not in rows:
            self.checked(ROW)
            self.problem(ROW, f"{self.where(required)} shows no current row {what}")
        if not rows:
            return
        a = pyatspi()
        for o, _ in ([(only, 0)] if only is not None else descendants(window)):
            if role(o) not in ITEM_HOLDERS or not has(o, a.STATE_SHOWING):
                continue
            try:
                e = o.queryComponent().getExtents(a.DESKTOP_COORDS)
            except Exception:
                continue
            current = rows.get((e.x, e.y, e.width, e.height))
            if current is None:
                continue
            self.checked(ROW)
            try:
                table = o.queryTable()
                selected = list(table.getSelectedRows())
                spoken = [name(table.getAccessibleAt(r, c)) for r in selected for c in range(table.nColumns)]
            except Exception:
                self.cannot(ROW, f"{self.where(o)}: its current row cannot be read over the bridge (no table "
                                   "interface)")
                continue
            if not selected:
                self.problem(ROW, f"{self.where(o)} shows \"{current}\" as its current row {what}, but offers no "
                                    "row selected")
            elif current not in spoken:
                self.problem(ROW, f"{self.where(o)} shows \"{current}\" as its current row {what}, but its "
                                    f"selected row speaks " + ", ".join(f"\"{t}\"" for t in spoken[:4]))

"""The tree layer: what an object of the bridge is and says, read as a screen reader reads it (a combo
box's caption, the control that speaks for a part, the window an object lies in, its text, value and
place), and Tree, the reading a walk does of its program's windows (the Tab stops, the labels and
their pictures, the settled focus, the menus). Nothing here judges.
"""

import re
import time

from .bridge import (
    ITEM_HOLDERS, PART_ROLES, WINDOW_ROLES, all_descendants, children, descendants, focused, has, labelled_by,
    name, pyatspi, role, states, windows)
from .config import FOCUS_QUIET, FOCUS_WAIT
from .desktop import grab


# Roles of the objects that hold controls: a label relation to one of them (Qt gives one to
# the title of a group box) names the group, not the control.
GROUP_ROLES = {"panel", "grouping", "filler", "page tab list", "scroll pane"}


def caption_of(o):
    """The caption a screen reader speaks with a combo box: the labels of its own that name it."""
    labels = [name(t) for t in labelled_by(o) if role(t) not in GROUP_ROLES]
    return next((n for n in labels if n.strip()), "")


def frame_around(o):
    p = o.parent
    while p is not None and role(p) not in WINDOW_ROLES and role(p) != "application":
        if role(p) in ("panel", "grouping") and name(p).strip():
            return name(p)
        p = p.parent
    return ""


def owner(o):
    """The control that speaks for o: a combo box for its own entry."""
    p = o.parent
    return p if p is not None and role(p) == "combo box" else o


def entry_of(combo):
    return next((c for c in children(combo) if role(c) == "text"), None)


def window_of(o):
    """The top-level object o lies in: its window, whatever role the bridge gives it."""
    p = o
    while p is not None and p.parent is not None and role(p.parent) != "application":
        p = p.parent
    return p


def text_of(o):
    try:
        return o.queryText().getText(0, -1)
    except Exception:
        return None


def strip_amp(caption):
    """A caption as a screen reader speaks it: its Alt letter's "&" dropped ("&&" is an "&")."""
    return re.sub(r"&(.)", r"\1", caption).strip()


def number(text):
    """The number a box shows ("12", "1,5"), or None."""
    try:
        return float(text.strip().replace(",", "."))
    except ValueError:
        return None


def current_value(o):
    try:
        return o.queryValue().currentValue
    except Exception:
        return None


def extents(o):
    try:
        e = o.queryComponent().getExtents(pyatspi().DESKTOP_COORDS)
        return (e.x, e.y, e.width, e.height)
    except Exception:
        return None


VIEW_ROLES = {"list", "table", "tree", "tree table", "list box", "text", "scroll pane", "combo box", "viewport"}
VALUE_ROLES = {"scroll bar", "slider", "spin button", "dial"}


class Tree:
    """Reading the program's windows over the bridge."""

    def where(self, o):
        parts = []
        p = o
        while p is not None and role(p) != "application":
            if role(p) in WINDOW_ROLES or role(p) == "filler" and role(p.parent) == "application":
                parts.append(f"window \"{name(p)}\"")
                break
            p = p.parent
        spoken = " ".join((caption_of(o) if role(o) == "combo box" and caption_of(o) else name(o)).split())
        if len(spoken) > 60:
            spoken = spoken[:57] + "..."
        return f"{role(o)} \"{spoken}\"" + (f" in {parts[0]}" if parts else "")

    @staticmethod
    def spoken(o):
        """What a screen reader speaks for a control: a combo box its caption, else its name."""
        return " ".join((caption_of(o) if role(o) == "combo box" else name(o)).split())

    @staticmethod
    def plain(text):
        return " ".join(text.replace("&", "").split())

    @staticmethod
    def text(o):
        return name(o).replace("&", "").strip()

    def stops(self, window):
        """The controls of a window a user may focus: focusable, shown and enabled."""
        a = pyatspi()
        found = []
        for o, _ in descendants(window):
            r = role(o)
            if r in PART_ROLES or r in WINDOW_ROLES:
                continue
            s = states(o)
            if s and s.contains(a.STATE_FOCUSABLE) and s.contains(a.STATE_SHOWING) and s.contains(a.STATE_ENABLED):
                found.append(o)
        return found

    def tab_stops(self, window):
        """What the window offers to Tab to: the role and place of each of its stops."""
        return {(role(o), extents(o)) for o in self.stops(window)} if window is not None else set()

    def focus_among(self, stops):
        a = pyatspi()
        return next((o for o in stops if has(o, a.STATE_FOCUSED)), None)

    def combo_items(self, combo):
        lists = [c for c in children(combo) if role(c) in ITEM_HOLDERS]
        return [name(o) for lst in lists for o in children(lst) if role(o) == "list item"]

    @staticmethod
    def selected_names(holder):
        """The names of the rows a list or table offers selected over the bridge (each row's
        first cell)."""
        try:
            table = holder.queryTable()
            return [name(table.getAccessibleAt(r, 0)) for r in table.getSelectedRows()]
        except Exception:
            return []

    def option_group(self, button):
        """The shown, enabled option buttons of the group a button belongs to (its siblings)."""
        a = pyatspi()
        return [o for o in children(button.parent) if role(o) == "radio button" and has(o, a.STATE_SHOWING)
                and has(o, a.STATE_ENABLED)]

    @staticmethod
    def part_of_view(o, window):
        """Whether o lies within a view of the window (a list, table or text box and its own
        scroll bars), or within a combo box."""
        a = pyatspi()
        try:
            e = o.queryComponent().getExtents(a.DESKTOP_COORDS)
        except Exception:
            return False
        for v, _ in descendants(window):
            if v == o or role(v) not in VIEW_ROLES or not has(v, a.STATE_SHOWING):
                continue
            try:
                f = v.queryComponent().getExtents(a.DESKTOP_COORDS)
            except Exception:
                continue
            if f.x <= e.x and f.y <= e.y and e.x + e.width <= f.x + f.width and e.y + e.height <= f.y + f.height:
                return True
        return False

    def look(self, window):
        """What a window shows, to tell that a command changed it: the windows, the focus, and
        the names, texts and states of its shown objects."""
        a = pyatspi()
        seen = [tuple(windows(self.app)), focused(self.app)]
        for o, _ in descendants(window):
            if has(o, a.STATE_SHOWING):
                s = states(o)
                seen.append((role(o), name(o), text_of(o) if role(o) == "text" else None,
                             tuple(s.getStates()) if s else None))
        return seen

    @staticmethod
    def shown_labels(window):
        """The labels the window shows, each with its place on the screen (x, y, width, height)."""
        a = pyatspi()
        for o, _ in descendants(window):
            if role(o) != "label" or not has(o, a.STATE_SHOWING):
                continue
            try:
                e = o.queryComponent().getExtents(a.DESKTOP_COORDS)
            except Exception:
                continue
            yield o, (e.x, e.y, e.width, e.height)

    def label_pictures(self, window):
        """The labels the window shows in view, each with its picture on the screen and what it
        speaks. The picture is read first: what it speaks, read after, is never older."""
        a = pyatspi()
        try:
            wx, wy, ww, wh = window.queryComponent().getExtents(a.DESKTOP_COORDS)
        except Exception:
            return {}
        found = {}
        for o, (x, y, w, h) in self.shown_labels(window):
            if w <= 0 or h <= 0 or x < wx or y < wy or x + w > wx + ww or y + h > wy + wh:
                continue   # placed out of view
            pixels = grab(o)
            if pixels is not None:
                found[o] = (pixels, name(o), (x, y, w, h))
        return found

    def settled_labels(self, window):
        """label_pictures once two readings a moment apart agree: the window has painted."""
        last = self.label_pictures(window)
        deadline = time.time() + 10
        while time.time() < deadline:
            time.sleep(0.2)
            now = self.label_pictures(window)
            if now == last:
                break
            last = now
        return last

    def settled_focus(self):
        """The control that has the focus once the focus has settled: unchanged for
        FOCUS_QUIET s, every reading a round trip through the program (a focus that a late
        handler takes away is seen going). No focus is waited for up to
        FOCUS_WAIT s."""
        started = time.time()
        last, since = None, None
        while True:
            f = focused(self.app)
            now = time.time()
            if since is None or f != last:
                last, since = f, now
            elif now - since >= FOCUS_QUIET and (f is not None or now - started >= FOCUS_WAIT):
                return f
            if now - started >= FOCUS_WAIT + 5 * FOCUS_QUIET:
                return f   # a focus that never settles is judged where it stands
            time.sleep(0.1)

    def main_names(self):
        """What the main window and its menus speak: the window's title, the names of its shown
        objects and of its menus' items (a list's or table's rows aside)."""
        a = pyatspi()
        found = set()
        shown = [w for w in windows(self.app) if self.stops(w)]
        if not shown:
            return found
        w = shown[0]
        found.add(self.plain(name(w)))
        for o, _ in descendants(w):
            if role(o) == "menu bar":
                found |= {self.plain(name(m)) for m, _ in all_descendants(o)}
            elif has(o, a.STATE_SHOWING):
                found.add(self.plain(name(o)))
        return {n for n in found if re.search(r"[^\W\d_]{2}", n)}

    def menu_bar(self):
        window = self.active_window()
        return next((o for o, _ in descendants(window) if role(o) == "menu bar"), None) if window else None

    @staticmethod
    def menu_paths(bar):
        """Every item of the menus that runs a command, with the submenus that lead to it:
        [menu, (submenu, ...) item]."""
        paths = []

        def visit(path):
            popups = [c for c in children(path[-1]) if role(c) in ("popup menu", "menu")]
            if not popups:
                paths.append(path)
            for popup in popups:
                for c in children(popup):
                    if role(c) == "menu item":
                        visit(path + [c])
        for top in children(bar):
            if role(top) == "menu item":
                visit([top])
        return [p for p in paths if len(p) > 1]

    def menu_item(self, text, menu=None):
        for w in windows(self.app):
            for o, _ in descendants(w):
                if role(o) != "menu bar":
                    continue
                scopes = [o]
                if menu:
                    scopes = [m for m, _ in all_descendants(o)
                              if role(m) in ("menu", "menu item") and name(m).replace("&", "").strip() == menu]
                for scope in scopes:
                    for item, _ in all_descendants(scope):
                        if role(item) == "menu item" and name(item).replace("&", "").strip() == text:
                            return item
        return None

    def menu_item_focused(self, menu):
        a = pyatspi()
        return next((c for popup in children(menu) if role(popup) in ("popup menu", "menu")
                     for c in children(popup) if has(c, a.STATE_FOCUSED) or has(c, a.STATE_SELECTED)), None)

    def open_menus(self):
        """The program's menus that are open: its shown popup menus, and a menu bar whose item
        holds the keyboard (the bar an Alt key or an Escape from a menu left active)."""
        a = pyatspi()
        found = [w for w in children(self.app) if role(w) in ("popup menu", "menu", "window")
                 and has(w, a.STATE_SHOWING) and any(role(c) == "menu item" for c in children(w))]
        for w in windows(self.app):
            for bar, _ in descendants(w):
                if role(bar) == "menu bar":
                    found += [c for c in children(bar) if has(c, a.STATE_FOCUSED) or has(c, a.STATE_SELECTED)]
        return found

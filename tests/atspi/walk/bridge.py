"""The ground of the tree layer: reading the AT-SPI bridge as a screen reader does (roles, names,
states, relations, the objects an application offers, the focus), waiting for what it tells, and
running an object's action. Nothing here judges: the rules (rules/) do.
"""

import time


# Roles that are windows, and roles whose objects are parts of a control that speaks for them.
WINDOW_ROLES = {"frame", "dialog", "alert", "window", "file chooser"}
PART_ROLES = {"list item", "table cell", "table column header", "table row header", "tree item", "menu item",
              "menu", "menu bar", "check menu item", "radio menu item", "separator", "tool tip", "page tab"}
# The bridge's time limits for a call (its defaults: 0.8 s, 15 s while an application
# starts), and for an action.
CALL_TIMEOUTS_MS = (800, 15000)
ACTION_TIMEOUT_MS = 400
# A list's or table's rows speak through the list: a walk does not read them one by one
# (a record list holds thousands).
ITEM_HOLDERS = {"list", "table", "tree table", "tree", "list box"}


def pyatspi():
    import pyatspi as module   # imported once the private session bus is set
    return module


def role(o):
    try:
        return o.getRoleName()
    except Exception:
        return "?"


def name(o):
    try:
        return o.name or ""
    except Exception:
        return ""


def states(o):
    try:
        return o.getState()
    except Exception:
        return None


def has(o, state):
    s = states(o)
    return bool(s and s.contains(state))


def children(o):
    try:
        return [c for c in o if c is not None]
    except Exception:
        return []


def descendants(o, depth=0):
    for c in children(o):
        yield c, depth + 1
        if depth < 25 and role(c) not in {"list item", "table cell", "menu item", "tree item"} | ITEM_HOLDERS:
            yield from descendants(c, depth + 1)


def all_descendants(o, depth=0):
    for c in children(o):
        yield c, depth + 1
        if depth < 8:
            yield from all_descendants(c, depth + 1)


def key_binding(o, prefix=""):
    """The first key binding the object's actions tell that starts with prefix, or ""."""
    try:
        action = o.queryAction()
        bindings = [action.getKeyBinding(i) for i in range(action.nActions)]
    except Exception:
        return ""
    return next((b for b in bindings if b and b.startswith(prefix)), "")


def labelled_by(o):
    """The objects a relation names as o's labels."""
    a = pyatspi()
    try:
        relations = o.getRelationSet()
    except Exception:
        return []
    labels = []
    for r in relations:
        if r.getRelationType() == a.RELATION_LABELLED_BY:
            labels += [r.getTarget(i) for i in range(r.getNTargets())]
    return [t for t in labels if t is not None]


def find_app(pid, timeout):
    a = pyatspi()
    deadline = time.time() + timeout
    while time.time() < deadline:
        for app in children(a.Registry.getDesktop(0)):
            try:
                if app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.1)
    return None


def windows(app):
    return [w for w in children(app) if has(w, pyatspi().STATE_SHOWING)]


def focused(app):
    """The control that has the focus: a container Qt reports as focused for the control it
    passes the focus to (a button box for its button) gives way to that control."""
    a = pyatspi()
    found = [o for w in windows(app) for o, _ in descendants(w)
             if has(o, a.STATE_FOCUSED) and role(o) not in PART_ROLES - {"scroll bar"}]
    return next((o for o in found if has(o, a.STATE_FOCUSABLE)), found[-1] if found else None)


def wait_for(predicate, timeout=3.0, step=0.05):
    deadline = time.time() + timeout
    while True:
        value = predicate()
        if value or time.time() >= deadline:
            return value
        time.sleep(step)


def press(o):
    """Runs the object's press action; true when it has one. An action that opens a modal box
    may answer the call with an error although it ran."""
    try:
        action = o.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
    except Exception:
        return False
    if not names:
        return False
    wanted = ("press", "Press", "click", "toggle", "Toggle", "SetFocus", "activate")
    index = next((i for i, n in enumerate(names) if n in wanted), 0)
    # The bridge answers an action that opens a modal box only when the box closes: the call
    # waits briefly (in the application's first seconds it would wait up to 15 s).
    from gi.repository import Atspi
    Atspi.set_timeout(ACTION_TIMEOUT_MS, 0)
    try:
        action.doAction(index)
    except Exception:
        pass
    finally:
        Atspi.set_timeout(*CALL_TIMEOUTS_MS)
    return True

#!/usr/bin/env python3
"""What a screen reader gets from every program of the suite.

Starts a private X server (Xvfb), a private D-Bus session, the AT-SPI bus and a window
manager, then runs each program of the table below from a temporary copy of the
installation tree in each language of LANGUAGES (written into the copy's Lang.lng) and
reads it through the AT-SPI bridge, as a screen reader does:

  - every window is announced as a window (frame, dialog or alert), never as a filler;
  - every control a user reaches (focusable and shown) has a name that is not empty, not a
    control's internal name, not a whole paragraph and not one of the program's misleading
    names; a combo box carries a caption (a label that names it, or the frame it stands in);
  - a combo box speaks its current item, and the next item after an arrow key;
  - the program's own steps: the colour bands are Tab stops, Modify puts the focus into a
    field, secondary windows and message boxes open as windows whose window-manager hints
    fit their fixed size.

Known open items are listed per program as expected failures: a problem matching one is
reported and does not fail the run; an expected failure that no longer happens is reported
as such, so that its entry can go.

Exit status: 0 all well, 1 problems found, 2 the environment could not be set up.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

LANGUAGES = ("DE", "UK")
# Combo boxes of a program whose stepping with the arrow keys is tried.
COMBOS_STEPPED = 4

# Names a control's internal name takes: "lblhfeMax", "Text2", "cboR1".
INTERNAL_NAME = re.compile(
    r"^(?:(?:lbl|txt|cmd|cbo|chk|opt|lst|img|pic)[A-Z0-9]\w*|"
    r"(?:Text|Label|Combo|List|Picture|Frame|Command|Check|Option|HScroll|VScroll|Image|Timer|Dir|File|Drive)\d+)$")
# Roles that are windows, and roles whose objects are parts of a control that speaks for them.
WINDOW_ROLES = {"frame", "dialog", "alert", "window", "file chooser"}
PART_ROLES = {"list item", "table cell", "table column header", "table row header", "tree item", "menu item",
              "menu", "menu bar", "check menu item", "radio menu item", "separator", "tool tip", "page tab"}
CONTAINER_ROLES = {"panel", "filler", "grouping", "page tab list", "scroll pane", "viewport", "unknown",
                   "tool bar", "status bar", "split pane", "layered pane", "root pane"}
EDIT_ROLES = {"text", "entry", "password text", "spin button", "combo box", "editbar", "list", "table",
              "tree table", "tree", "slider", "scroll bar", "check box", "radio button", "push button",
              "toggle button"}
# Menu texts by language.
MODIFY = {"DE": "Ändern", "UK": "Modify"}
DELETE = {"DE": "Löschen", "UK": "Delete"}
NEXT_TYPE = {"DE": "Nächster Typ", "UK": "Next type"}
CANCEL = {"DE": "Abbrechen", "UK": "Cancel"}

HIT_LIST_FRAME = {"DE": "Parametersuche - Optionen", "UK": "Parameter search - Options"}


class Program:
    def __init__(self, name, path, kind, forbidden=None, expected_failures=(), steps=(), bands=0):
        self.name = name
        self.path = path              # relative to the installation tree ("medium/..." for the wizard)
        self.kind = kind              # launcher, database, calculator, wizard, uninstaller
        self.forbidden = forbidden or {}
        self.expected_failures = list(expected_failures)   # (regular expression over a problem, item)
        self.steps = steps            # what the walk does after the first look, by name
        self.bands = bands            # colour bands that must be Tab stops


def database(name, path, **kw):
    forbidden = kw.pop("forbidden", HIT_LIST_FRAME)
    forbidden = {lang: [forbidden[lang]] if isinstance(forbidden[lang], str) else forbidden[lang]
                 for lang in forbidden}
    steps = kw.pop("steps", ("modify", "delete box"))
    failures = list(kw.pop("expected_failures", ()))
    return Program(name, path, "database", forbidden=forbidden, steps=steps, expected_failures=failures, **kw)


def calculator(name, **kw):
    return Program(name, "AddApp/" + name, "calculator", **kw)


PROGRAMS = [
    Program("Lumora", "Lumora", "launcher"),
    database("Quarvo", "Quarvo", steps=("modify", "delete box", "current gain")),
    database("Ambrel", "Ambrel", steps=("modify", "picture chooser")),
    database("FET", "FET", steps=("modify", "about")),
    database("Thyristor", "Thyristor"),
    database("Triac", "Triac"),
    database("Opto", "Opto"),
    database("Dioden", "Dioden"),
    database("IC", "IC", forbidden={"DE": [], "UK": []}, steps=("modify", "search")),
    calculator("Chromar", bands=4, steps=("colour picker",)),
    calculator("Wendix", bands=3),
    calculator("Splitra"),
    calculator("Splitra3"),
    calculator("Tolvik"),
    calculator("Minvo"),
    calculator("Swingor"),
    calculator("Swingar"),
    calculator("Davuv"),
    calculator("78xx"),
    calculator("Capsel"),
    Program("Setup wizard", "medium/lumorastp", "wizard",
            forbidden={"DE": ["Installationsort"], "UK": ["Installation location"]}),
    Program("Purgel", "Purgel", "uninstaller"),
]


class SetupError(Exception):
    pass


# ---------------------------------------------------------------------------------------
# The private desktop: X server, D-Bus session, AT-SPI bus, window manager.

class Desktop:
    def __init__(self, work, window_manager=True):
        self.work = work
        self.window_manager = window_manager
        self.processes = []
        self.env = {}

    def start(self, argv, env=None, **kw):
        p = subprocess.Popen(argv, env=env, start_new_session=True, stdin=subprocess.DEVNULL, **kw)
        self.processes.append(p)
        return p

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()

    def _start(self):
        for tool in ("Xvfb", "dbus-daemon", "xdotool", "xprop"):
            if not shutil.which(tool):
                raise SetupError(f"{tool} is not installed")
        launcher = next((p for p in ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")
                         if os.path.exists(p)), None)
        if not launcher:
            raise SetupError("at-spi-bus-launcher is not installed")
        read, write = os.pipe()
        log = open(os.path.join(self.work, "xvfb.log"), "w")
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                   pass_fds=(write,), stdout=log, stderr=log)
        os.close(write)
        display = self._read_line(read, 10, "Xvfb gave no display")
        runtime = os.path.join(self.work, "run")
        home = os.path.join(self.work, "home")
        os.makedirs(runtime, mode=0o700)
        os.makedirs(home)
        env = dict(os.environ)
        for var in ("WAYLAND_DISPLAY", "SESSION_MANAGER", "AT_SPI_BUS_ADDRESS"):
            env.pop(var, None)
        env.update(DISPLAY=":" + display, XDG_RUNTIME_DIR=runtime, HOME=home,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_DATA_HOME=os.path.join(home, ".local/share"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"), QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", NO_AT_BRIDGE="0",
                   GTK_MODULES="", LC_ALL="C.UTF-8", LANG="C.UTF-8")
        read, write = os.pipe()
        self.start(["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--print-address={write}"],
                   env=env, pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        env["DBUS_SESSION_BUS_ADDRESS"] = self._read_line(read, 10, "dbus-daemon gave no address")
        self.start([launcher, "--launch-immediately"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if self.window_manager and shutil.which("openbox"):
            self.start(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env = env
        os.environ.update(env)
        # The bus must answer before the first application starts, or it never joins.
        deadline = time.time() + 10
        while time.time() < deadline:
            r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                "org.a11y.Bus.GetAddress"], env=env, capture_output=True)
            if r.returncode == 0:
                break
            time.sleep(0.1)
        else:
            raise SetupError("the AT-SPI bus did not start")
        time.sleep(0.3)

    @staticmethod
    def _read_line(fd, timeout, error):
        import select
        data = b""
        deadline = time.time() + timeout
        while not data.endswith(b"\n"):
            remaining = deadline - time.time()
            if remaining <= 0 or not select.select([fd], [], [], remaining)[0]:
                os.close(fd)
                raise SetupError(error)
            chunk = os.read(fd, 256)
            if not chunk:
                break
            data += chunk
        os.close(fd)
        if not data.strip():
            raise SetupError(error)
        return data.decode().strip()

    def stop(self):
        for p in reversed(self.processes):
            stop_process(p)
        self.processes = []


def stop_process(p):
    if p.poll() is not None:
        return
    try:
        os.killpg(p.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        p.wait(2)
    except subprocess.TimeoutExpired:
        try:
            os.killpg(p.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        p.wait(2)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=False, capture_output=True)
    time.sleep(0.12)


# ---------------------------------------------------------------------------------------
# Reading the bridge.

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


# A list's or table's rows speak through the list: the walk does not read them one by one
# (a record list holds thousands).
ITEM_HOLDERS = {"list", "table", "tree table", "tree", "list box"}


def descendants(o, depth=0):
    for c in children(o):
        yield c, depth + 1
        if depth < 25 and role(c) not in {"list item", "table cell", "menu item", "tree item"} | ITEM_HOLDERS:
            yield from descendants(c, depth + 1)


def labelled_by(o):
    a = pyatspi()
    try:
        relations = o.getRelationSet()
    except Exception:
        return []
    names = []
    for r in relations:
        if r.getRelationType() == a.RELATION_LABELLED_BY:
            for i in range(r.getNTargets()):
                names.append(name(r.getTarget(i)))
    return [n for n in names if n.strip()]


def caption_of(o):
    """The caption a screen reader speaks with a combo box: its labels, else the frame around it."""
    labels = labelled_by(o)
    if labels:
        return labels[0]
    p = o.parent
    while p is not None and role(p) not in WINDOW_ROLES and role(p) != "application":
        if role(p) in ("panel", "grouping") and name(p).strip():
            return name(p)
        p = p.parent
    return ""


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
    a = pyatspi()
    for w in windows(app):
        for o, _ in descendants(w):
            if has(o, a.STATE_FOCUSED) and role(o) not in PART_ROLES - {"scroll bar"}:
                return o
    return None


def wait_for(predicate, timeout=3.0, step=0.05):
    deadline = time.time() + timeout
    while True:
        value = predicate()
        if value or time.time() >= deadline:
            return value
        time.sleep(step)


def find(app, role_names, text, showing=True):
    a = pyatspi()
    for w in windows(app):
        for o, _ in descendants(w):
            if role(o) in role_names and name(o).replace("&", "") == text and (
                    not showing or has(o, a.STATE_SHOWING)):
                return o
    return None


def give_focus(o):
    """Puts the focus on a control: through the bridge, or for a combo box (whose interface
    offers no focus action) by a click that opens its list and Escape that closes it."""
    a = pyatspi()
    try:
        o.queryComponent().grabFocus()
    except Exception:
        pass
    if wait_for(lambda: has(o, a.STATE_FOCUSED), 0.5):
        return True
    try:
        x, y, w, h = o.queryComponent().getExtents(a.DESKTOP_COORDS)
    except Exception:
        return False
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], capture_output=True)
    time.sleep(0.2)
    key("Escape")
    return bool(wait_for(lambda: has(o, a.STATE_FOCUSED), 1.0))


def press(o):
    try:
        action = o.queryAction()
        for i in range(action.nActions):
            if action.getName(i) in ("press", "Press", "click", "toggle", "Toggle", "SetFocus", "activate"):
                action.doAction(i)
                return True
        if action.nActions:
            action.doAction(0)
            return True
    except Exception:
        pass
    return False


# ---------------------------------------------------------------------------------------
# The checks.

class Run:
    def __init__(self, program, lang, app, pid):
        self.program = program
        self.lang = lang
        self.app = app
        self.pid = pid
        self.problems = []

    def problem(self, text):
        self.problems.append(text)

    def where(self, o):
        parts = []
        p = o
        while p is not None and role(p) != "application":
            if role(p) in WINDOW_ROLES or role(p) == "filler" and role(p.parent) == "application":
                parts.append(f"window \"{name(p)}\"")
                break
            p = p.parent
        return f"{role(o)} \"{name(o)}\"" + (f" in {parts[0]}" if parts else "")

    def check_windows(self):
        for w in windows(self.app):
            if role(w) not in WINDOW_ROLES:
                self.problem(f"window \"{name(w)}\" reaches the bridge as a {role(w)}")
        self.check_window_hints()

    def check_window_hints(self):
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.pid)], capture_output=True, text=True)
        for wid in r.stdout.split():
            p = subprocess.run(["xprop", "-id", wid, "WM_NAME", "WM_NORMAL_HINTS", "_MOTIF_WM_HINTS"],
                               capture_output=True, text=True).stdout
            m_min = re.search(r"minimum size: (\d+) by (\d+)", p)
            m_max = re.search(r"maximum size: (\d+) by (\d+)", p)
            motif = re.search(r"_MOTIF_WM_HINTS\(_MOTIF_WM_HINTS\) = (\S+), (\S+),", p)
            title = re.search(r'WM_NAME\(\w+\) = "(.*)"', p)
            if m_min and m_max and motif and m_min.groups() == m_max.groups():
                flags, functions = int(motif.group(1), 0), int(motif.group(2), 0)
                if flags & 1 and functions & 2:
                    self.problem(f"window \"{title.group(1) if title else wid}\" announces Resize in its "
                                 "window-manager hints although its size is fixed")

    def check_controls(self, scope=None):
        a = pyatspi()
        forbidden = set(self.program.forbidden.get(self.lang, []))
        for w in ([scope] if scope else windows(self.app)):
            for o, _ in descendants(w):
                r = role(o)
                n = name(o)
                s = states(o)
                if s is None:
                    continue
                showing = s.contains(a.STATE_SHOWING)
                focusable = s.contains(a.STATE_FOCUSABLE)
                # A working control out of sight must not speak a control's internal name either.
                if INTERNAL_NAME.match(n.strip()) and (showing or r in EDIT_ROLES):
                    self.problem(f"{self.where(o)} speaks a control's internal name")
                if not focusable or not showing or r in PART_ROLES or r in WINDOW_ROLES:
                    continue
                if role(o.parent) == "combo box":
                    continue   # a combo box's own entry speaks through the box
                if r == "combo box":
                    caption = caption_of(o)
                    if not caption.strip():
                        self.problem(f"{self.where(o)} has no caption (no label names it, no frame around it)")
                    elif caption in forbidden:
                        self.problem(f"{self.where(o)} speaks the misleading name \"{caption}\"")
                    continue
                if not n.strip():
                    self.problem(f"{r} in window \"{name(w)}\" has no name")
                elif r != "label" and ("\n" in n or len(n) > 90):
                    self.problem(f"{self.where(o)} speaks a whole paragraph as its name")
                elif n in forbidden:
                    self.problem(f"{self.where(o)} speaks the misleading name \"{n}\"")

    def combo_items(self, combo):
        lists = [c for c in children(combo) if role(c) in ITEM_HOLDERS]
        return [name(o) for lst in lists for o in children(lst) if role(o) == "list item"]

    def check_combos(self):
        a = pyatspi()
        combos = [o for w in windows(self.app) for o, _ in descendants(w)
                  if role(o) == "combo box" and has(o, a.STATE_SHOWING) and has(o, a.STATE_ENABLED)
                  and has(o, a.STATE_FOCUSABLE)]
        stepped = 0
        for combo in combos:
            items = self.combo_items(combo)
            value = name(combo)
            entry = next((c for c in children(combo) if role(c) == "text"), None)
            if entry is not None:
                try:
                    text = entry.queryText().getText(0, -1)
                except Exception:
                    text = value
                # An empty box speaks its caption, as Qt's combo box does.
                if text and value != text:
                    self.problem(f"combo box \"{caption_of(combo)}\" speaks \"{value}\", not its text \"{text}\"")
                    continue
            elif items and value not in items and value != caption_of(combo):   # none chosen: the caption
                self.problem(f"combo box \"{caption_of(combo)}\" speaks \"{value}\", none of its items")
                continue
            # Stepping is the same in every language; a few boxes of the first show it.
            if len(items) < 2 or value not in items or self.lang != LANGUAGES[0] or stepped >= COMBOS_STEPPED:
                continue
            stepped += 1
            if not give_focus(combo):
                self.problem(f"combo box \"{caption_of(combo)}\" cannot be given the focus")
                continue
            i = items.index(value)
            forward, back, expected = ("Down", "Up", items[i + 1]) if i + 1 < len(items) else ("Up", "Down", items[i - 1])
            key(forward)
            got = wait_for(lambda: name(combo) if name(combo) != value else "", 1.5)
            if entry is not None:
                try:
                    expected = entry.queryText().getText(0, -1)   # an editable box shows what it took
                except Exception:
                    pass
            if got != expected:
                self.problem(f"combo box \"{caption_of(combo)}\": after {forward} it speaks \"{got or value}\", "
                             f"not \"{expected}\"")
            key(back)

    def check_bands(self):
        a = pyatspi()
        bands = [o for w in windows(self.app) for o, _ in descendants(w)
                 if has(o, a.STATE_FOCUSABLE) and has(o, a.STATE_SHOWING) and re.match(r"^\S+ \d+: \S", name(o))]
        if len(bands) < self.program.bands:
            self.problem(f"{len(bands)} colour bands are Tab stops that speak their place and colour, "
                         f"{self.program.bands} wanted")
        return bands

    def menu_item(self, text):
        a = pyatspi()
        for w in windows(self.app):
            for o, _ in descendants(w):
                if role(o) == "menu bar":
                    for item, _ in all_descendants(o):
                        if role(item) == "menu item" and name(item).replace("&", "").strip() == text:
                            return item
        return None

    def step_modify(self):
        a = pyatspi()
        # Modify acts on the record shown: the next type button shows one. The focus starts on
        # that button, so that a focus Modify leaves alone is seen.
        button = find(self.app, ("push button",), NEXT_TYPE[self.lang])
        if button is None:
            self.problem(f"no button \"{NEXT_TYPE[self.lang]}\" to show a record")
            return
        press(button)
        time.sleep(0.3)
        give_focus(button)
        item = self.menu_item(MODIFY[self.lang])
        if item is None or not press(item):
            self.problem(f"no menu item \"{MODIFY[self.lang]}\" to press")
            return
        time.sleep(0.4)
        f = wait_for(lambda: focused(self.app), 1.5)
        if f is None or f == button or not has(f, a.STATE_SHOWING) or role(f) not in (
                "text", "entry", "combo box", "spin button", "password text", "radio button", "check box"):
            self.problem(f"after Modify the focus is on {self.where(f) if f else 'nothing'}, not in a field")
        # Cancel leaves edit mode, so that the steps after it find the menus enabled again.
        cancel = find(self.app, ("push button",), CANCEL[self.lang])
        if cancel is None or not press(cancel):
            self.problem(f"no button \"{CANCEL[self.lang]}\" leaves edit mode")
        time.sleep(0.3)

    def step_delete_box(self):
        before = {name(w) for w in windows(self.app)}
        item = self.menu_item(DELETE[self.lang])
        if item is None or not press(item):
            self.problem(f"no menu item \"{DELETE[self.lang]}\" to press")
            return
        box = wait_for(lambda: next((w for w in windows(self.app) if role(w) in ("alert", "dialog", "filler")
                                     and w not in before and name(w) not in before), None), 3)
        self.check_windows()
        key("Escape")

    def open_secondary(self, opener_roles, texts, label):
        a = pyatspi()
        known = set(windows(self.app))
        o = next((find(self.app, opener_roles, t) for t in texts if find(self.app, opener_roles, t)), None)
        if o is None:
            self.problem(f"no control {texts} opens the {label}")
            return None
        press(o)
        w = wait_for(lambda: next((w for w in windows(self.app) if w not in known), None), 3)
        if w is None:
            self.problem(f"the {label} did not open")
            return None
        time.sleep(0.3)
        self.check_windows()
        self.check_controls(w)
        return w

    def step_current_gain(self):
        self.open_secondary({"check box"}, ["ß-hfe", "hFE"], "current gain window")

    def step_picture_chooser(self):
        self.open_secondary({"push button"}, ["Abbildung als Kriterium wählen", "Choose diagram criterion"],
                            "picture chooser")

    def step_about(self):
        item = self.menu_item({"DE": "Über", "UK": "About"}[self.lang])
        known = set(windows(self.app))
        if item is None or not press(item):
            self.problem("no menu item opens the about box")
            return
        wait_for(lambda: next((w for w in windows(self.app) if w not in known), None), 3)
        time.sleep(0.3)
        self.check_windows()

    def step_search(self):
        item = self.menu_item({"DE": "Beschreibung", "UK": "Description"}[self.lang])
        known = set(windows(self.app))
        if item is None or not press(item):
            self.problem("no menu item opens the search window")
            return
        w = wait_for(lambda: next((w for w in windows(self.app) if w not in known), None), 3)
        time.sleep(0.3)
        if w is not None:
            before = len(self.problems)
            self.check_windows()
            self.check_controls(w)
            for i in range(before, len(self.problems)):
                self.problems[i] = "search window: " + self.problems[i]

    def step_colour_picker(self):
        bands = self.check_bands()
        if not bands:
            return
        known = set(windows(self.app))
        try:
            bands[0].queryComponent().grabFocus()
        except Exception:
            pass
        time.sleep(0.2)
        key("Return")
        w = wait_for(lambda: next((w for w in windows(self.app) if w not in known), None), 3)
        if w is None:
            self.problem("Enter on a colour band opens no colour picker (colour bands)")
            return
        time.sleep(0.3)
        self.check_windows()
        self.check_controls(w)


def all_descendants(o, depth=0):
    for c in children(o):
        yield c, depth + 1
        if depth < 8:
            yield from all_descendants(c, depth + 1)


# ---------------------------------------------------------------------------------------
# Running one program.

def copy_tree(tree, medium, work):
    target = os.path.join(work, "Lumora")
    shutil.copytree(tree, target, symlinks=True)
    medium_copy = os.path.join(work, "medium")
    if medium and os.path.isdir(medium):
        shutil.copytree(medium, medium_copy, symlinks=True,
                        ignore=lambda d, names: ["Lumora"] if os.path.samefile(d, medium) else [])
    return target, medium_copy


def write_language(tree, lang):
    for folder in (tree, os.path.join(tree, "AddApp")):
        if os.path.isdir(folder):
            with open(os.path.join(folder, "Lang.lng"), "w", newline="") as f:
                f.write(lang + "\r\n")


def start_program(desktop, program, tree, medium, work, lang):
    env = dict(desktop.env)
    if program.kind == "wizard":
        exe = os.path.join(medium, os.path.basename(program.path))
        drive_c = os.path.join(work, "drive_c")
        os.makedirs(drive_c, exist_ok=True)
        open(os.path.join(drive_c, "lumora.tmp"), "w").close()
        for var, sub in (("LUMORA_SYSTEM_DIR", "system"), ("LUMORA_DESKTOP_DIR", "desktop"),
                         ("LUMORA_PROGRAMS_DIR", "programs")):
            os.makedirs(os.path.join(work, sub), exist_ok=True)
            env[var] = os.path.join(work, sub)
        env["LUMORA_DRIVES"] = f"C={drive_c}:fixed;D={medium}:cdrom"
    else:
        exe = os.path.join(tree, program.path)
    if not os.access(exe, os.X_OK):
        return None
    log = open(os.path.join(work, f"{os.path.basename(program.path)}-{lang}.log"), "w")
    return desktop.start([exe], env=env, cwd=work, stdout=log, stderr=log)


def wizard_to_location_page(run):
    """Chooses the language on the wizard's first page and goes on to the location page."""
    a = pyatspi()
    combo = next((o for w in windows(run.app) for o, _ in descendants(w) if role(o) == "combo box"), None)
    if combo is None:
        run.problem("the wizard shows no language box")
        return
    items = run.combo_items(combo)
    wanted = {"DE": "Deutsch", "UK": "English"}[run.lang]
    give_focus(combo)
    for _ in range(len(items)):
        if name(combo) == wanted:
            break
        key("Down")
    ok = next((o for w in windows(run.app) for o, _ in descendants(w)
               if role(o) == "push button" and o.getIndexInParent() >= 0 and name(o) in ("OK", "Weiter >", "Next >", "Weiter", "Next")), None)
    for _ in range(2):
        ok = next((o for w in windows(run.app) for o, _ in descendants(w)
                   if role(o) == "push button" and has(o, a.STATE_SHOWING) and re.match(r"^(OK|&?Weiter|&?Next)", name(o))), None)
        if ok is None:
            run.problem("the wizard shows no button to go on")
            return
        press(ok)
        time.sleep(0.5)


def walk(desktop, program, tree, medium, work, lang):
    proc = start_program(desktop, program, tree, medium, work, lang)
    if proc is None:
        return [f"{program.path} is not built"]
    try:
        app = find_app(proc.pid, 15)
        if app is None:
            return ["did not reach the AT-SPI bridge"]
        a = pyatspi()
        # Started: the active window shows controls a user reaches, or has been active a while
        # (a splash screen is never active).
        active_since = [None]

        def ready():
            active = [w for w in windows(app) if has(w, a.STATE_ACTIVE)]
            if not active:
                active_since[0] = None
                return False
            active_since[0] = active_since[0] or time.time()
            reachable = sum(1 for o, _ in descendants(active[0]) if has(o, a.STATE_FOCUSABLE) and has(o, a.STATE_SHOWING))
            return reachable >= 2 or time.time() - active_since[0] > 1.5
        wait_for(ready, 15, 0.1)
        time.sleep(0.4)
        run = Run(program, lang, app, proc.pid)
        if program.kind == "wizard":
            wizard_to_location_page(run)
        run.check_windows()
        run.check_controls()
        run.check_combos()
        if program.bands and "colour picker" not in program.steps:
            run.check_bands()
        for step in program.steps:
            getattr(run, "step_" + step.replace(" ", "_"))()
        return run.problems
    finally:
        stop_process(proc)


def judge(program, lang, problems, seconds):
    """The report of one walk, and whether it failed: problems an expected failure names are
    reported and pass."""
    lines, unexpected, seen = [], [], set()
    for p in problems:
        item = next((item for rx, item in program.expected_failures if re.search(rx, p)), None)
        if item:
            seen.add(item)
            lines.append(f"  expected ({item}): {program.name} {lang}: {p}")
        else:
            unexpected.append(p)
    for _, item in program.expected_failures:
        if item not in seen:
            lines.append(f"  no longer happens, its expected failure can go: {program.name} {lang}: {item}")
    lines.append(f"{program.name} {lang}: {'ok' if not unexpected else 'FAILED'} ({seconds:.1f} s)")
    lines += [f"    {p}" for p in unexpected]
    return "\n".join(dict.fromkeys(lines)), bool(unexpected)


def worker(jobs, tree_source, medium_source, results):
    """Walks its share of the programs on a desktop of its own."""
    def stop(*_):
        raise TimeoutError("stopped")
    signal.signal(signal.SIGTERM, stop)
    work = tempfile.mkdtemp(prefix="lumora-atspi-")
    try:
        tree, medium = copy_tree(tree_source, medium_source, work)
        with Desktop(work) as desktop:
            try:
                pyatspi()
            except ImportError as e:
                raise SetupError(f"python3-pyatspi is not installed ({e})")
            for lang, index in jobs:
                program = PROGRAMS[index]
                write_language(tree, lang)
                started = time.time()
                problems = walk(desktop, program, tree, medium, work, lang)
                results.put(("walk", judge(program, lang, problems, time.time() - started)))
    except SetupError as e:
        results.put(("setup", str(e)))
    except TimeoutError:
        pass
    finally:
        signal.signal(signal.SIGTERM, signal.SIG_DFL)
        shutil.rmtree(work, ignore_errors=True)
        results.put(("done", None))


def main():
    import multiprocessing
    import queue
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tree", required=True, help="the installation tree the build laid out")
    parser.add_argument("--medium", help="the installation medium (the setup wizard)")
    parser.add_argument("--only", action="append", help="walk only these programs")
    parser.add_argument("--languages", default=",".join(LANGUAGES))
    parser.add_argument("--desktops", type=int, default=4, help="desktops that walk side by side")
    parser.add_argument("--timeout", type=int, default=240, help="seconds the whole walk may take")
    args = parser.parse_args()

    # The slow walks (database programs) first, spread over the desktops.
    jobs = [(lang, i) for i, p in enumerate(PROGRAMS) if not args.only or p.name in args.only
            for lang in args.languages.split(",")]
    jobs.sort(key=lambda j: PROGRAMS[j[1]].kind != "database")
    shares = [jobs[k::args.desktops] for k in range(args.desktops) if jobs[k::args.desktops]]
    context = multiprocessing.get_context("fork")
    results = context.Queue()
    workers = [context.Process(target=worker, args=(share, args.tree, args.medium, results)) for share in shares]
    for w in workers:
        w.start()
    failed, setup_failed, done, walked = False, False, 0, 0
    deadline = time.time() + args.timeout
    try:
        while done < len(workers):
            try:
                kind, value = results.get(timeout=max(0.1, deadline - time.time()))
            except queue.Empty:
                print(f"the walk took longer than {args.timeout} s", file=sys.stderr)
                failed = True
                break
            if kind == "walk":
                print(value[0])
                sys.stdout.flush()
                failed = failed or value[1]
                walked += 1
            elif kind == "setup":
                print(f"cannot read the bridge: {value}", file=sys.stderr)
                setup_failed = True
            else:
                done += 1
    finally:
        for w in workers:
            w.join(0 if failed and done < len(workers) else 10)
            if w.is_alive():
                w.terminate()
        for w in workers:
            w.join(10)
            if w.is_alive():
                w.kill()
    if setup_failed:
        return 2
    if walked < len(jobs):
        print(f"{len(jobs) - walked} of {len(jobs)} walks did not finish", file=sys.stderr)
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

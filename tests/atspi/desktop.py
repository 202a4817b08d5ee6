"""The private desktop a walk runs on, and reading the AT-SPI bridge as a screen reader does.

Desktop starts a private X server (Xvfb), a private D-Bus session, the AT-SPI bus and a
window manager (openbox) and stops them again; the functions below read roles, names,
states and relations of the objects an application offers, and drive it with keys.
"""

import os
import shutil
import signal
import subprocess
import time

# Roles that are windows, and roles whose objects are parts of a control that speaks for them.
WINDOW_ROLES = {"frame", "dialog", "alert", "window", "file chooser"}
PART_ROLES = {"list item", "table cell", "table column header", "table row header", "tree item", "menu item",
              "menu", "menu bar", "check menu item", "radio menu item", "separator", "tool tip", "page tab"}
# A list's or table's rows speak through the list: a walk does not read them one by one
# (a record list holds thousands).
ITEM_HOLDERS = {"list", "table", "tree table", "tree", "list box"}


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


def descendants(o, depth=0):
    for c in children(o):
        yield c, depth + 1
        if depth < 25 and role(c) not in {"list item", "table cell", "menu item", "tree item"} | ITEM_HOLDERS:
            yield from descendants(c, depth + 1)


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


def all_descendants(o, depth=0):
    for c in children(o):
        yield c, depth + 1
        if depth < 8:
            yield from all_descendants(c, depth + 1)

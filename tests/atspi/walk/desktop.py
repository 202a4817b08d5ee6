"""The private desktop a walk runs on: a private X server (Xvfb), a private D-Bus session, the AT-SPI
bus and a window manager (openbox). Desktop starts them, waits until the window manager manages the
screen, and stops them again with every process it started; activate picks a window as the desktop
does when the user picks it; grab reads the pixels an object covers.
"""

import ctypes
import ctypes.util
import os
import re
import shutil
import signal
import subprocess
import time

from .bridge import pyatspi


# How long the window manager may take to manage the screen: it is waited for, not slept
# through, so only a desktop that never gets ready waits this long.
WINDOW_MANAGER_TIMEOUT = 60


class SetupError(Exception):
    pass


class Stopped(BaseException):
    """The walk was told to stop (a signal): no broad "except Exception" of a step swallows
    it, so that every step unwinds to the teardown."""


# The file in a desktop's folder that lists the process groups it started, one a line: the
# walk's parent ends what is left of them when a worker could not.
GROUPS_FILE = "process-groups"


def end_groups(work):
    """Ends every process group the desktop of that folder started that still runs (each was
    started as its own session, so a group still led by its own id is one of them)."""
    try:
        with open(os.path.join(work, GROUPS_FILE)) as f:
            pids = [int(line) for line in f if line.strip()]
    except (FileNotFoundError, ValueError):
        return
    for pid in pids:
        try:
            if os.getsid(pid) != pid:
                continue
            os.killpg(pid, signal.SIGKILL)
        except (ProcessLookupError, PermissionError):
            pass


class Desktop:
    def __init__(self, work, window_manager=True):
        self.work = work
        self.window_manager = window_manager
        self.processes = []
        self.env = {}

    def start(self, argv, env=None, **kw):
        p = subprocess.Popen(argv, env=env, start_new_session=True, stdin=subprocess.DEVNULL, **kw)
        self.processes.append(p)
        with open(os.path.join(self.work, GROUPS_FILE), "a") as f:
            f.write(f"{p.pid}\n")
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
        # Without -noreset the server resets whenever its last client goes (the bus launcher
        # that sets its root property, a short xprop): a client connecting just then (the
        # window manager) is refused, and the root window's properties are lost.
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                    "-noreset"], pass_fds=(write,), stdout=log, stderr=log)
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
        window_manager = None
        if self.window_manager and shutil.which("openbox"):
            wm_log = open(os.path.join(self.work, "openbox.log"), "w")
            window_manager = self.start(["openbox", "--sm-disable"], env=env, stdout=wm_log, stderr=wm_log)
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
        if window_manager is not None:
            self._wait_for_window_manager(window_manager)
        time.sleep(0.3)

    def _wait_for_window_manager(self, process):
        """Waits until the window manager manages the screen: the root window names its check
        window, the check window answers with its own id, and the manager offers to activate
        windows. A program started before would map its windows unmanaged."""
        deadline = time.time() + WINDOW_MANAGER_TIMEOUT
        while not window_manager_ready(self.env):
            if process.poll() is not None:
                with open(os.path.join(self.work, "openbox.log")) as f:
                    said = " ".join(f.read().split())
                raise SetupError(f"the window manager ended with status {process.returncode} before it managed "
                                 f"the screen ({said or 'it said nothing'})")
            if time.time() > deadline:
                raise SetupError(f"the window manager did not manage the screen within {WINDOW_MANAGER_TIMEOUT} s")
            time.sleep(0.1)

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


def window_manager_ready(env=None):
    def prop(*args):
        return subprocess.run(["xprop", *args], env=env, capture_output=True, text=True).stdout
    root = prop("-root", "_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED")
    check = re.search(r"_NET_SUPPORTING_WM_CHECK\(WINDOW\): window id # (0x[0-9a-fA-F]+)", root)
    if not check or not re.search(r"\b_NET_ACTIVE_WINDOW\b", root):
        return False
    answer = re.search(r"window id # (0x[0-9a-fA-F]+)", prop("-id", check.group(1), "_NET_SUPPORTING_WM_CHECK"))
    return bool(answer) and int(answer.group(1), 16) == int(check.group(1), 16)


def stop_process(p):
    """Ends a process the desktop started and every process of its group (a program's own
    helpers, the bus launcher's bus and registry), also when the process itself is gone."""
    try:
        os.killpg(p.pid, signal.SIGTERM)
    except ProcessLookupError:
        p.poll()
        return
    try:
        p.wait(2)
    except subprocess.TimeoutExpired:
        pass
    try:
        os.killpg(p.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    try:
        p.wait(2)
    except subprocess.TimeoutExpired:
        pass


def activate(pid, title):
    """Activates the program's shown window of that title as the desktop does when the user
    picks it: a request to the window manager from a pager (_NET_ACTIVE_WINDOW), which it
    honours where it may refuse a new window the focus; without a window manager the window
    takes the input focus. False when the program shows no window of that title."""
    shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True,
                           text=True).stdout.split()
    for wid in shown:
        r = subprocess.run(["xdotool", "getwindowname", wid], capture_output=True, text=True)
        if r.returncode == 0 and r.stdout.rstrip("\n") == title:
            command = "windowactivate" if window_manager_ready() else "windowfocus"
            subprocess.run(["xdotool", command, wid], capture_output=True, timeout=10)
            return True
    return False


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


_display = {}


def _x11():
    """libX11 and a connection to the private X server, opened once per process."""
    if os.getpid() not in _display:
        lib = ctypes.CDLL(ctypes.util.find_library("X11"))
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        lib.XDefaultRootWindow.restype = ctypes.c_ulong
        lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        lib.XGetImage.restype = ctypes.POINTER(_XImage)
        lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        lib.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
        display = lib.XOpenDisplay(os.environ.get("DISPLAY", "").encode())
        _display[os.getpid()] = (lib, display)
    return _display[os.getpid()]


def grab(o):
    """The pixels the object covers on the screen, to tell whether something changed there."""
    a = pyatspi()
    try:
        x, y, w, h = o.queryComponent().getExtents(a.DESKTOP_COORDS)
    except Exception:
        return None
    lib, display = _x11()
    if not display or w <= 0 or h <= 0 or x < 0 or y < 0:
        return None
    image = lib.XGetImage(display, lib.XDefaultRootWindow(display), x, y, w, h, 0xffffffff, 2)   # ZPixmap
    if not image:
        return None
    try:
        return ctypes.string_at(image.contents.data, image.contents.bytes_per_line * image.contents.height)
    finally:
        lib.XDestroyImage(image)

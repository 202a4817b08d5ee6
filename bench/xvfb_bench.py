#!/usr/bin/python3
"""Drives the real programs under Xvfb with real input events (xdotool, the X test
extension) and times each timed input until the last paint it causes on the screen (the X
server's DAMAGE events), for searches and a store of each program, on generated rows of the
program's bundled data (the same rows as bench/records.h makes). The program runs as a user
starts it: its own executable in an installation folder, the xcb platform, Qt's paint delay
left as it is.

Usage: xvfb_bench.py [build folder] [--records=N[,M]] [--runs=N] [--programs=IC,Quarvo,Dioden]
Needs Xvfb, xdotool and python3-xlib (Debian: xvfb, xdotool, python3-xlib), and the programs
built in the build folder's installation tree (the script names the targets to build when one
is missing). However it ends, it leaves no program, X server or folder of its own behind.
LUMORA_BENCH_VERBOSE=1 prints every input and paint on the standard error.

A case ends once the screen has had no paint for five seconds (a text cursor's blink, a
rectangle of a few pixels, does not count; a store holds the window's paints while it
writes, so a shorter wait could end before the store has); its figure is the time from just before the
timed click was sent to the last paint. The steps before it (menus, a record chosen, the
quantity raised with its scroll bar's upper arrow: the quantity box is locked while a record
is shown) are xdotool's; the timed click is sent through the same X test extension
by this script, so starting xdotool is not timed. The table gives
the median of the runs and their range. After each timed store the script checks that the
data file changed in the shown record's quantity alone, to one more than before, and writes
the same bytes the safe way itself (a new file flushed to the disk and renamed over one of
the same size, the folder flushed), once just after the store and, after the runs, again and
again until the write's time settles (the steady safe write). Goals: a search under 10 ms at
up to 100,000 records and under 100 ms at up to 1,000,000; a store at 1,000,000 records
within 1.5x the steady safe write (the medians). The script
names every goal missed, each case once with the comparison that missed and its figures, and
then exits 1.
"""
import collections
import os
import random
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

try:
    from Xlib import display as xdisplay
    from Xlib import X
    from Xlib.ext import damage, xtest
except ImportError:
    sys.exit("xvfb_bench.py needs python3-xlib (Debian: apt-get install python3-xlib)")

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
QUIET = 1.0   # seconds without a paint that end a step before a timed click
TIMED_QUIET = 5.0   # the same after a timed click: a store or search holds the window's paints while it runs
CURSOR = 256  # paints of at most this many pixels are a text cursor's blink (8 to 10 x 13 here)
VERBOSE = os.environ.get("LUMORA_BENCH_VERBOSE") == "1"
STORE_GOAL = 1.5   # a store at 1,000,000 records against the steady safe write of the same file
STEADY_MOST = 20   # safe writes at most for the steady one


def bundled_rows(name):
    with open(os.path.join(SOURCE, "data", "Dat", name), "rb") as f:
        return [line for line in f.read().replace(b"\r\n", b"\n").split(b"\n") if line]


def repeated_rows(name, n):
    """n rows of the bundled file: each bundled row repeated with "-" and the repetition's
    number after its type, shuffled (as bench/records.h)."""
    rows = bundled_rows(name)
    repetitions = (n + len(rows) - 1) // len(rows)
    width = len(str(max(repetitions - 1, 0)))
    order = list(range(n))
    random.Random(n).shuffle(order)
    out = []
    for i in order:
        fields = rows[i % len(rows)].split(b"\t")
        fields[1] += b"-%0*d" % (width, i // len(rows))
        out.append(b"\t".join(fields) + b"\r\n")
    return b"".join(out)


def stop(process):
    """Ends a process this script started and waits for it."""
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class Screen:
    """An Xvfb server and the paints on its screen."""

    def __init__(self):
        self.server = self.x = None
        try:
            self._start()
        except BaseException:
            self.close()
            raise

    def _start(self):
        read, write = os.pipe()
        try:
            self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1600x1200x24", "-nolisten",
                                            "tcp"], pass_fds=(write,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)
        finally:
            os.close(write)
        number = b""
        try:
            while not number.endswith(b"\n"):
                chunk = os.read(read, 16)
                if not chunk:
                    sys.exit("Xvfb did not start")
                number += chunk
        finally:
            os.close(read)
        self.name = ":" + number.decode().strip()
        self.x = xdisplay.Display(self.name)
        if not self.x.has_extension("DAMAGE"):
            sys.exit("the X server has no DAMAGE extension")
        self.x.damage_query_version()
        self.x.screen().root.damage_create(damage.DamageReportRawRectangles)
        self.x.flush()

    def close(self):
        """Stops the server; also after a start that failed half-way, and a second time."""
        if self.x is not None:
            try:
                self.x.close()
            except Exception:
                pass
            self.x = None
        if self.server is not None:
            stop(self.server)
            self.server = None

    def last_paint(self, since, expect=False, limit=30.0, quiet=QUIET):
        """The time of the last paint after `since` once the screen has been quiet for `quiet`
        seconds; None when nothing was painted (waiting up to `limit` seconds for a first
        paint when one is expected)."""
        last = None
        fd = self.x.fileno()
        while True:
            while self.x.pending_events():
                e = self.x.next_event()
                if e.type == self.x.extension_event.DamageNotify and e.area.width * e.area.height > CURSOR:
                    last = time.monotonic()
                    if VERBOSE:
                        print("paint", f"{last:.3f}", e.area.x, e.area.y, e.area.width, e.area.height, file=sys.stderr, flush=True)
            end = last + quiet if last is not None else since + (limit if expect else quiet)
            wait = end - time.monotonic()
            if wait <= 0:
                return last
            select.select([fd], [], [], wait)

    def xdotool(self, *args):
        if VERBOSE:
            print("xdotool", f"{time.monotonic():.3f}", *args, file=sys.stderr, flush=True)
        subprocess.run(["xdotool", *args], check=True, env=dict(os.environ, DISPLAY=self.name), stdout=subprocess.PIPE)

    def timed_click(self):
        """Clicks the mouse where it rests and returns the milliseconds to the last paint the
        click caused. The press and release go through the X test extension, as xdotool
        sends them, from this process: starting a program for them would be timed too."""
        self.last_paint(time.monotonic())
        start = time.monotonic()
        if VERBOSE:
            print("timed click", f"{start:.4f}", file=sys.stderr, flush=True)
        xtest.fake_input(self.x, X.ButtonPress, 1)
        xtest.fake_input(self.x, X.ButtonRelease, 1)
        self.x.flush()
        end = self.last_paint(start, expect=True, quiet=TIMED_QUIET)
        return None if end is None else 1000.0 * (end - start)


class Program:
    """A program started from an installation folder of its own under build/, with the
    generated data file; its main window's place on the screen."""

    def __init__(self, build, screen, executable, data_file, rows):
        self.folder = self.runtime = self.process = None
        try:
            self._start(build, screen, executable, data_file, rows)
        except BaseException:
            self.close()
            raise

    def _start(self, build, screen, executable, data_file, rows):
        tree = os.path.join(build, "Lumora")
        self.folder = tempfile.mkdtemp(prefix="xvfb-bench-", dir=os.path.abspath(build))
        for entry in os.listdir(tree):
            source = os.path.join(tree, entry)
            target = os.path.join(self.folder, entry)
            if entry == executable:
                os.link(source, target)   # the program finds its files beside its own executable
            elif entry == "Dat":
                os.mkdir(target)
            elif os.path.isfile(source) and os.path.getsize(source) < 1 << 20:
                shutil.copy(source, target)   # settings the program may rewrite
            else:
                os.symlink(source, target)
        self.data_path = os.path.join(self.folder, "Dat", data_file)
        # The file the safe writes replace, as large as the data file a store replaces.
        self.reference_path = os.path.join(self.folder, "safe-write")
        for path in (self.data_path, self.reference_path):
            with open(path, "wb") as f:
                f.write(rows)
                # On the disk before any timing: a store must not wait for this file's write-back.
                f.flush()
                os.fsync(f.fileno())
        self.runtime = tempfile.mkdtemp(prefix="xvfb-runtime-")
        env = dict(os.environ, DISPLAY=screen.name, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=self.runtime)
        env.pop("QT_QPA_UPDATE_IDLE_TIME", None)
        self.screen = screen
        self.process = subprocess.Popen([os.path.join(self.folder, executable)], cwd=self.folder, env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.left, self.top = self.main_window()
        screen.last_paint(time.monotonic())

    def main_window(self):
        """Waits for the program's largest window (the main window after the start-up one)."""
        deadline = time.monotonic() + 120
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                sys.exit("the program ended at its start")
            out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                                 env=dict(os.environ, DISPLAY=self.screen.name), capture_output=True, text=True).stdout
            best = None
            for window in out.split():
                geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                                          env=dict(os.environ, DISPLAY=self.screen.name), capture_output=True, text=True).stdout
                g = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
                if "WIDTH" not in g:
                    continue   # gone meanwhile (the start-up window)
                size = int(g["WIDTH"]) * int(g["HEIGHT"])
                if size > 600 * 350 and (best is None or size > best[0]):
                    best = (size, int(g["X"]), int(g["Y"]))
            if best:
                if VERBOSE:
                    print("main window at", best[1:], file=sys.stderr, flush=True)
                return best[1], best[2]
            time.sleep(0.2)
        sys.exit("the program's main window did not appear")

    def data_stamp(self):
        st = os.stat(self.data_path)
        return st.st_ino, st.st_mtime_ns, st.st_size

    def data(self):
        with open(self.data_path, "rb") as f:
            return f.read()

    def safe_write(self, data):
        """Milliseconds to write the bytes the way a store writes them: a new file beside the
        reference file, flushed to the disk, renamed over it, the folder flushed."""
        temporary = self.reference_path + ".tmp"
        start = time.monotonic()
        fd = os.open(temporary, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
        try:
            view = memoryview(data)
            while view:
                view = view[os.write(fd, view):]
            os.fsync(fd)
        finally:
            os.close(fd)
        os.rename(temporary, self.reference_path)
        folder = os.open(self.folder, os.O_RDONLY | os.O_DIRECTORY)
        try:
            os.fsync(folder)
        finally:
            os.close(folder)
        return 1000.0 * (time.monotonic() - start)

    def at(self, x, y):
        """xdotool arguments that move the mouse to (x, y) of the main window."""
        return ["mousemove", str(self.left + x), str(self.top + y)]

    def click(self, x, y):
        self.screen.xdotool(*self.at(x, y), "click", "1")
        self.screen.last_paint(time.monotonic())

    def type(self, text):
        self.screen.xdotool("key", "ctrl+a")
        self.screen.xdotool("type", "--delay", "20", text)
        self.screen.last_paint(time.monotonic())

    def close(self):
        """Ends the program and removes its folder and runtime folder; also after a start
        that failed half-way, and a second time."""
        if self.process is not None:
            stop(self.process)
            self.process = None
        for folder in (self.folder, self.runtime):
            if folder is not None:
                shutil.rmtree(folder, ignore_errors=True)
        self.folder = self.runtime = None


def changed_line(before, after):
    """The one line of the data file that a store changed: (the line before, the line after).
    Exits when the store changed anything else or nothing."""
    old = before.split(b"\r\n")
    new = after.split(b"\r\n")
    if len(old) == len(new):
        changed = [(a, b) for a, b in zip(old, new) if a != b]
    else:
        changed = []
    if len(changed) != 1:
        # The records may have been written in another order: compared as sets of lines.
        gone = collections.Counter(old)
        gone.subtract(collections.Counter(new))
        removed = [line for line, n in gone.items() if n > 0 for _ in range(n)]
        added = [line for line, n in gone.items() if n < 0 for _ in range(-n)]
        if len(removed) != 1 or len(added) != 1:
            sys.exit(f"a timed store changed {len(removed)} lines and added {len(added)}, not one record's quantity")
        changed = [(removed[0], added[0])]
    return changed[0]


def check_quantity(before, after, steps):
    """Exits unless the store changed exactly one record, and only its quantity (the last
    field), to `steps` more than it was."""
    old, new = changed_line(before, after)
    old_fields, new_fields = old.split(b"\t"), new.split(b"\t")
    if old_fields[:-1] != new_fields[:-1]:
        sys.exit(f"a timed store changed more than the quantity: {old!r} became {new!r}")
    expected = min(int(old_fields[-1] or b"0") + steps, 9999)
    if new_fields[-1] != str(expected).encode():
        sys.exit(f"a timed store wrote the quantity {new_fields[-1]!r}, not {expected} ({old!r} before)")


def steady_write(program):
    """The safe write of the data file's bytes repeated until its time settles: the last
    three within a tenth of their median, at most STEADY_MOST times. Returns their median
    and how many writes it took."""
    data = program.data()
    times = []
    while len(times) < STEADY_MOST:
        times.append(program.safe_write(data))
        last = sorted(times[-3:])
        if len(last) == 3 and last[2] - last[0] <= 0.1 * last[1]:
            break
    return statistics.median(times[-3:]), len(times)


def runs_of(program, runs, prepare, x, y, stores=False):
    """Times a click at (x, y) of the main window `runs` times, prepare() before each; the
    mouse rests on the place before the timed click. For a store prepare() returns how many
    steps the quantity went up; the data file must then hold that new quantity in the shown
    record, and nothing else changed, by the time its last paint was seen. After each store
    the same bytes are written the safe way. Returns the clicks' times and, for stores, the
    safe writes' times."""
    times = []
    writes = []
    for _ in range(runs):
        steps = prepare()
        program.screen.xdotool(*program.at(x, y))
        program.screen.last_paint(time.monotonic())
        if stores:
            before = program.data()
        t = program.screen.timed_click()
        if stores:
            after = program.data()
        if t is not None:
            times.append(t)
            if stores:
                writes.append(program.safe_write(after))
        if stores:
            check_quantity(before, after, steps)
    return times, writes


# Places in the main windows (pixels from the window's top left), as the windows lay their
# controls out in twips.
IC_UP = (120, 403)   # the upper arrow of the quantity's scroll bar
def ic_cases(p, runs):
    # The search window for pin assignments: Edit, Search, Pinout.
    p.click(72, 7)
    p.screen.xdotool(*p.at(90, 74))
    p.screen.last_paint(time.monotonic())
    p.click(188, 131)
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(p.process.pid)],
                         env=dict(os.environ, DISPLAY=p.screen.name), capture_output=True, text=True).stdout
    search = None
    for window in out.split():
        g = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=dict(os.environ, DISPLAY=p.screen.name),
                           capture_output=True, text=True).stdout
        g = dict(line.split("=", 1) for line in g.split() if "=" in line)
        if "WIDTH" in g and int(g["WIDTH"]) < 400:
            search = (int(g["X"]) - p.left, int(g["Y"]) - p.top)
    if not search:
        sys.exit("the IC search window did not open")
    sx, sy = search
    p.click(sx + 116, sy + 178)
    p.type("vcc")
    found, _ = runs_of(p, runs, lambda: None, sx + 63, sy + 218)
    p.click(sx + 178, sy + 218)   # close
    # A stock store: a record shown, its quantity one up (the upper arrow of the quantity's
    # scroll bar: the quantity box is locked while a record is shown), the store button.
    def quantity():
        p.click(50, 52 + 18 * 2)
        p.click(*IC_UP)
        return 1
    stored, writes = runs_of(p, runs, quantity, 142, 408, stores=True)
    return [("pin assignment search for \"vcc\" in the search window", found, None, None),
            ("stock store (the quantity of a record)", stored, writes, steady_write(p))]


def database_cases(p, runs, term, at):
    # The type search: the term in the search box, the search button.
    p.click(*at["txtSuch"])
    p.type(term)
    typed, _ = runs_of(p, runs, lambda: None, *at["cmdSearch"])
    # The parameter search with every criterion "NONE", the stop at 100 hits off.
    p.click(*at["chk100"])
    listed, _ = runs_of(p, runs, lambda: None, *at["cmdPSuch"])
    def quantity():
        p.click(*at["cmdSearch"])   # a store clears the hit list: the type search again
        p.click(*at["List1"])   # the first hit: its record is shown
        p.click(*at["VScroll1 up"])   # its quantity one up
        return 1
    stored, writes = runs_of(p, runs, quantity, *at["cmdSafe"], stores=True)
    return [(f"type search for \"{term}\"", typed, None, None),
            ("parameter search without a criterion, every hit listed", listed, None, None),
            ("stock store (the quantity of a record)", stored, writes, steady_write(p))]


QUARVO = {"txtSuch": (90, 232), "cmdSearch": (204, 232), "chk100": (518, 219), "cmdPSuch": (448, 371),
          "List1": (560, 236), "VScroll1 up": (504, 159), "cmdSafe": (526, 165)}
DIODEN = {"txtSuch": (85, 232), "cmdSearch": (188, 232), "chk100": (399, 219), "cmdPSuch": (296, 375),
          "List1": (420, 236), "VScroll1 up": (98, 158), "cmdSafe": (119, 164)}

PROGRAMS = {
    "IC": ("IC", "IC.zdt", ic_cases),
    "Quarvo": ("Quarvo", "Si.zdt", lambda p, runs: database_cases(p, runs, "a1", QUARVO)),
    "Dioden": ("Dioden", "Dioden.zdt", lambda p, runs: database_cases(p, runs, "n400", DIODEN)),
}


def unique(items):
    """The items in their order, each once: a case is run and named once."""
    return list(dict.fromkeys(items))


def check_built(build, shown_build, names):
    """Exits with what to build when a chosen program is unknown or not in the build's
    installation tree, before anything is made or started. A program's own target is not
    enough: it starts with the data files and pictures the whole build lays out beside it."""
    unknown = [n for n in names if n not in PROGRAMS]
    if unknown:
        sys.exit(f"no such program: {', '.join(unknown)} (the programs: {', '.join(PROGRAMS)})")
    tree = os.path.join(build, "Lumora")
    missing = [PROGRAMS[n][0] for n in names if not os.access(os.path.join(tree, PROGRAMS[n][0]), os.X_OK)]
    if missing or not os.path.isdir(os.path.join(tree, "Dat")):
        what = ", ".join(os.path.join(shown_build, "Lumora", m) for m in missing) or \
            f"the data files in {os.path.join(shown_build, 'Lumora')}"
        example = (missing or [PROGRAMS[n][0] for n in names])[0]
        sys.exit(f"{what}: not built. Build the target all first, `cmake --build {shown_build}` (a program's own "
                 f"target, such as {example}, leaves out the data files and pictures it starts with), or give the "
                 "build folder as the first argument.")


def end_on_signal(number, frame):
    """A stop from outside (SIGTERM, SIGHUP) ends the run as an interrupt does: through the
    clean-ups, so no program, X server or folder is left behind."""
    raise SystemExit(f"stopped by signal {number}")


def main():
    args = sys.argv[1:]
    build = "build"
    counts, runs, names = [100000, 1000000], 5, list(PROGRAMS)
    for a in args:
        if a.startswith("--records="):
            counts = [int(n) for n in a.split("=", 1)[1].split(",")]
        elif a.startswith("--runs="):
            runs = int(a.split("=", 1)[1])
        elif a.startswith("--programs="):
            names = a.split("=", 1)[1].split(",")
        else:
            build = a
    counts, names = unique(counts), unique(names)
    shown_build = build
    build = os.path.abspath(build)
    check_built(build, shown_build, names)
    for number in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, end_on_signal)
    rows_out = []
    shapes = []
    missed = []
    for name in names:
        executable, data_file, cases = PROGRAMS[name]
        for n in counts:
            rows = repeated_rows(data_file, n)
            shapes.append(f"{name} {n:,} records of {len(rows) / n:.1f} bytes on average, a file of {len(rows) / 1e6:,.1f} MB")
            screen = Screen()
            try:
                program = Program(build, screen, executable, data_file, rows)
                try:
                    for label, times, writes, steady in cases(program, runs):
                        if not times:
                            sys.exit(f"{name}: {label}: nothing was painted")
                        case = f"{name}: {label}, {n:,} records"
                        median = statistics.median(times)
                        if writes is None:
                            limit = 10.0 if n <= 100000 else 100.0
                            goal = f"< {limit:g} ms"
                            write = ratio = settled = steady_ratio = "-"
                            if median >= limit:
                                missed.append(f"{case}: the median, {median:,.1f} ms, is not under the limit of "
                                              f"{limit:g} ms")
                        else:
                            written = statistics.median(writes)
                            write, ratio = f"{written:,.1f}", f"{median / written:.2f}"
                            settled, steady_ratio = f"{steady[0]:,.1f} ({steady[1]})", f"{median / steady[0]:.2f}"
                            goal = f"{STORE_GOAL:g}" if n >= 1000000 else "-"
                            if n >= 1000000 and median / steady[0] > STORE_GOAL:
                                missed.append(f"{case}: the median store, {median:,.1f} ms, is {median / steady[0]:.2f}x "
                                              f"the steady safe write ({steady[0]:,.1f} ms), over {STORE_GOAL:g}x")
                        rows_out.append((case, median, min(times), max(times), write, ratio, settled, steady_ratio, goal))
                finally:
                    program.close()
            finally:
                screen.close()
    print(f"`bench/xvfb_bench.py {' '.join(args)}`".replace(" `", "`") + f" (median of {runs} runs)\n")
    print("Rows: " + "; ".join(shapes) + ".\n")
    print("| case | ms | fastest | slowest | safe write just after, ms | ratio | steady safe write, ms (writes) | ratio | goal |")
    print("|---|--:|--:|--:|--:|--:|--:|--:|--:|")
    for case, median, fastest, slowest, write, ratio, settled, steady_ratio, goal in rows_out:
        print(f"| {case} | {median:,.1f} | {fastest:,.1f} | {slowest:,.1f} | {write} | {ratio} | {settled} | {steady_ratio} | {goal} |")
    if missed:
        print("\nGoals MISSED: " + "; ".join(missed) + ".")
        sys.exit(1)
    print("\nGoals met.")


if __name__ == "__main__":
    main()

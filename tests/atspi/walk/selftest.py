"""The self-test: the walk fixture once clean and once with each fault a rule names (each must fire its
rule alone), a walk asked for nothing, and a walk ended by a signal or its timeout.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

from .bridge import wait_for
from .config import LANGUAGES
from .programs import FIXTURE, Program
from .rules import RULES

# The walk's command, which the self-test runs again.
ENTRY = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "screenreader_walk.py")


def self_test_jobs(fixture, only=None):
    """The fixture once clean and once with each fault a check names (only those faults, where
    named; "clean" names the walk without a fault)."""
    path = os.path.abspath(fixture)
    jobs = []
    for fault in [None] + [f for c in RULES for f in c.faults]:
        if only and (fault or "clean") not in only:
            continue
        p = Program(FIXTURE.name, path, "fixture", steps=FIXTURE.steps,
                    args=["--fault", fault] if fault else [])
        jobs.append((p, LANGUAGES[-1]))
    return jobs


def self_test_selection():
    """The walk asked for an unknown program, or for none, fails before it starts anything."""
    lines, failed = [], False
    for args, what in ((["--only", "NoSuchProgram"], "an unknown program"), (["--kinds", "nosuchkind"], "no program")):
        r = subprocess.run([sys.executable, ENTRY, "--tree", tempfile.gettempdir(), *args],
                           capture_output=True, text=True, timeout=60)
        ok = r.returncode == 1
        failed = failed or not ok
        lines.append(f"self-test, a walk asked for {what}: " + ("ok, it fails" if ok else
                     f"FAILED, it ends with status {r.returncode}") + f" ({r.stderr.strip()})")
    return "\n".join(lines), failed


def marked_processes(mark):
    """The processes whose environment carries the mark (every process a walk started does)."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as f:
                if mark.encode() not in f.read().split(b"\0"):
                    continue
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                command = f.read().replace(b"\0", b" ").decode(errors="replace").strip()
            found.append(f"{entry} {command}")
        except (FileNotFoundError, ProcessLookupError, PermissionError):
            pass
    return found


def self_test_teardown(fixture, hook):
    """A walk ended by a signal, and one ended by its own timeout, leave no process behind:
    no desktop (X server, buses, window manager), no program, no worker."""
    lines, failed = [], False
    for how in ("SIGTERM", "timeout"):
        mark = f"LUMORA_WALK_MARK={os.getpid()}-{how}-{time.time()}"
        env = dict(os.environ, LUMORA_WALK_MARK=mark.split("=", 1)[1])
        argv = [sys.executable, ENTRY, "--self-test", fixture, "--hook", hook, "--only", "clean",
                "--desktops", "2"] + (["--timeout", "20"] if how == "timeout" else [])
        walk_ = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                 start_new_session=True)
        ok, said = True, ""
        try:
            if how == "SIGTERM":
                # Stopped once the fixture shows its window: the walk is in the middle of a step.
                if not wait_for(lambda: any(os.path.basename(fixture) in p for p in marked_processes(mark)), 60, 0.5):
                    ok, said = False, "the fixture never started"
                time.sleep(3)
                walk_.send_signal(signal.SIGTERM)
            walk_.wait(90)
        except subprocess.TimeoutExpired:
            ok, said = False, "the walk did not end within 90 s"
        wait_for(lambda: not marked_processes(mark), 5, 0.2)
        left = marked_processes(mark)
        if left:
            ok, said = False, "left running: " + "; ".join(p[:80] for p in left)
        for p in left:
            try:
                os.kill(int(p.split()[0]), signal.SIGKILL)
            except ProcessLookupError:
                pass
        failed = failed or not ok
        lines.append(f"self-test, a walk ended by {'SIGTERM' if how == 'SIGTERM' else 'its own timeout'}: " +
                     ("ok, no process of it is left" if ok else f"FAILED, {said}"))
    return "\n".join(lines), failed

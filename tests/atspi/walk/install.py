"""The installation: the wizard's way to its location page, the wizard the medium's starter starts, and
the real installation (made by walkinstall) the uninstaller is walked in, with its step.
"""

import os
import re
import shutil
import subprocess
import sys
import time

from .bridge import children, descendants, has, name, press, pyatspi, role, wait_for, windows
from .config import START_WAIT
from .keys import give_focus, key
from .rules.keyboard import KEYS
from .rules.program import STEP
from .texts import NO, PURGEL_GO


def places_env(env, work):
    """The places outside the installation (system, desktop and programs folders) in the
    walk's own folder."""
    for var, sub in (("LUMORA_SYSTEM_DIR", "system"), ("LUMORA_DESKTOP_DIR", "desktop"),
                     ("LUMORA_PROGRAMS_DIR", "programs")):
        os.makedirs(os.path.join(work, sub), exist_ok=True)
        env[var] = os.path.join(work, sub)


def make_installation(tools, env, work, lang):
    """A finished installation in "C:\\Lumora" of a drive C of its own, made by the copy job
    from the medium in that language; the uninstaller's path in it, or None when the
    installation could not be made (its reason printed)."""
    drive_c = os.path.join(work, f"installed-{lang}")
    shutil.rmtree(drive_c, ignore_errors=True)
    os.makedirs(drive_c)
    env["LUMORA_DRIVES"] = f"C={drive_c}:fixed"
    places_env(env, work)
    r = subprocess.run([tools.installer, tools.medium, lang], env=env, capture_output=True, text=True)
    if r.returncode != 0:
        print(f"the installation for the uninstaller could not be made: {r.stderr.strip()}", file=sys.stderr)
        return None
    return os.path.join(drive_c, "Lumora", "Purgel")


def wizard_to_location_page(run):
    """Chooses the language on the wizard's first page and goes on to the location page."""
    a = pyatspi()
    combo = next((o for w in windows(run.app) for o, _ in descendants(w) if role(o) == "combo box"), None)
    if combo is None:
        run.problem(STEP, "the wizard shows no language box")
        return
    items = run.combo_items(combo)
    wanted = {"DE": "Deutsch", "UK": "English"}[run.lang]
    give_focus(combo)
    for _ in range(len(items)):
        if name(combo) == wanted:
            break
        key("Down")
    def shown():
        return [(role(o), name(o)) for w in windows(run.app) for o, _ in descendants(w) if has(o, a.STATE_SHOWING)]
    for first in (True, False):
        ok = next((o for w in windows(run.app) for o, _ in descendants(w)
                   if role(o) == "push button" and has(o, a.STATE_SHOWING) and re.match(r"^(OK|&?Weiter|&?Next)", name(o))), None)
        if ok is None:
            run.problem(STEP, "the wizard shows no button to go on")
            return
        # The first page is left by the button's key, as a keyboard user leaves it.
        before = shown()
        if first and run.press_button_by_keys(ok):
            if wait_for(lambda: shown() != before, 5):
                continue
            run.problem(KEYS, f"the button \"{name(ok)}\", pressed by its key, does not go on")
        press(ok)
        time.sleep(0.5)


class StartedProcess:
    """A program another program started (the wizard the starter starts), followed by its
    process id as the walk follows a program it started itself."""
    def __init__(self, pid):
        self.pid = pid
        self.returncode = None

    def poll(self):
        try:
            with open(f"/proc/{self.pid}/stat") as f:
                if f.read().split(")")[-1].split()[0] != "Z":
                    return None
        except FileNotFoundError:
            pass
        self.returncode = 0
        return 0


def started_wizard(starter):
    """The setup wizard the starter started: its application on the bridge and its process."""
    a = pyatspi()

    def found():
        for app in children(a.Registry.getDesktop(0)):
            try:
                if name(app) == "lumorastp" and app.get_process_id() != starter.pid:
                    return app
            except Exception:
                pass
        return None
    app = wait_for(found, START_WAIT, 0.2)
    return (app, StartedProcess(app.get_process_id())) if app is not None else (None, None)


class InstallSteps:
    """The uninstaller's step."""

    def step_removal_question(self):
        self.open_secondary({"push button"}, [PURGEL_GO[self.lang]], "question of the removal", preset=NO[self.lang])

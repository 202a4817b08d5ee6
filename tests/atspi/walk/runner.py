"""Running the walk of one program in one language on a desktop, and a worker that walks its share of
the jobs on a desktop of its own.
"""

import os
import shutil
import signal
import sys
import time

from .bridge import descendants, find_app, has, name, pyatspi, wait_for, windows
from .config import START_WAIT, TRACE
from .desktop import Desktop, SetupError, Stopped, end_groups, stop_process
from .install import make_installation, places_env, started_wizard, wizard_to_location_page
from .report import judge, judge_fault
from .rules.language import LANGUAGE
from .rules.program import START, STEP
from .run import Run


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


def start_program(desktop, program, tree, medium, work, lang, tools):
    env = dict(desktop.env)
    # What the program shows, read apart from the bridge: the hook preloaded into it.
    if tools.hook:
        env["LD_PRELOAD"] = " ".join(filter(None, [tools.hook, env.get("LD_PRELOAD")]))
        env["LUMORA_WALK_SHOWN"] = os.path.join(work, f"shown-{program.name.replace(' ', '_')}-{lang}.txt")
    if program.kind == "uninstaller" and tools.installer:
        exe = make_installation(tools, env, work, lang)
        if exe is None:
            return None
    elif program.kind in ("wizard", "starter"):
        exe = os.path.join(medium, os.path.basename(program.path))
        drive_c = os.path.join(work, "drive_c")
        os.makedirs(drive_c, exist_ok=True)
        # The starter leaves the installation marker for the wizard itself.
        if program.kind == "wizard":
            open(os.path.join(drive_c, "lumora.tmp"), "w").close()
        # A second fixed drive, so that the wizard's drive box offers a step.
        drive_e = os.path.join(work, "drive_e")
        os.makedirs(drive_e, exist_ok=True)
        places_env(env, work)
        env["LUMORA_DRIVES"] = f"C={drive_c}:fixed;D={medium}:cdrom;E={drive_e}:fixed"
    elif program.kind == "fixture":
        exe = program.path
    else:
        exe = os.path.join(tree, program.path)
    if not os.access(exe, os.X_OK):
        return None
    log = open(os.path.join(work, f"{os.path.basename(program.path)}-{lang}.log"), "w")
    return desktop.start([exe, *program.args], env=env, cwd=work, stdout=log, stderr=log), \
        env.get("LUMORA_WALK_SHOWN")


def walk(desktop, program, tree, medium, work, lang, tools):
    """The problems of one program in one language, the notes of the rules that could not run
    where EXCEPTIONS lets them, and how often each rule was checked."""
    started = start_program(desktop, program, tree, medium, work, lang, tools)
    if started is None:
        return [f"[{STEP}] {program.path} is not built" if program.kind != "uninstaller"
                else f"[{STEP}] no installation could be made to walk the uninstaller in"], [], {}
    proc, shown_file = started
    own = proc   # the process the walk started itself
    wizard = None
    try:
        if program.kind == "starter":
            # The starter shows its window while it copies and ends: the walk follows the
            # wizard it starts, which a user meets.
            app, wizard = started_wizard(proc)
            if app is None:
                return [f"[{START}] the starter started no setup wizard within {START_WAIT} s" +
                        (f" (it ended with status {proc.returncode})" if proc.poll() is not None else "")], [], {}
            proc = wizard
        else:
            app = find_app(proc.pid, 15)
        if app is None:
            return [f"[{START}] the program did not reach the AT-SPI bridge" +
                    (f" (it ended with status {proc.returncode})" if proc.poll() is not None else "")], [], {}
        a = pyatspi()
        run = Run(program, lang, app, proc)
        run.shown_file = shown_file
        # Started: a window a user can work in is shown (a splash screen is none) and becomes
        # active by itself; its controls are given a moment to reach the bridge.
        wait_for(lambda: proc.poll() is not None or any(run.stops(w) for w in windows(app)), START_WAIT, 0.2)
        if not run.reached_main_window():
            return run.problems, run.notes, run.counts
        first = run.active_window(label="main window")
        if first is None and run.inactive:
            return run.problems, run.notes, run.counts   # no key reaches the program: the rest would only repeat it
        if first is not None:
            wait_for(lambda: sum(1 for o, _ in descendants(first) if has(o, a.STATE_FOCUSABLE)
                                 and has(o, a.STATE_SHOWING)) >= 2, 1.5, 0.1)
        run.check_focus("at the start")
        if first is not None:
            run.check_on_screen(first, "main window")
        if program.kind in ("wizard", "starter"):
            wizard_to_location_page(run)
        run.check_windows()
        run.check_controls()
        run.check_distinct()
        run.check_shown("at the start")
        run.names_at_start = run.main_names()
        window = run.active_window()
        started = time.time()
        if window is not None:
            run.tab_walk(window, f"window \"{name(window)}\"")
            run.check_shown("after the Tab walk")
            if TRACE:
                print(f"{program.name} {lang}: the Tab walk took {time.time() - started:.1f} s", file=sys.stderr)
        else:
            run.problem(STEP, "no window is active")
        if program.bands and "colour picker" not in program.steps:
            run.check_bands()
        # Every program's menus are walked; last, a program is ended by its keys, the launcher
        # starts a program by its keys (its Exit button is hidden), and the wizard went on to
        # its location page by its keys.
        last = {"launcher": ("launch",), "wizard": (), "starter": (), "uninstaller": ("exit",)}.get(
            program.kind, ("language", "exit"))
        for step in program.steps + ("menus",) + last:
            run.checked(STEP)
            known = set(windows(app))
            started = time.time()
            window = run.active_window() if step in program.steps else None
            before = run.tab_stops(window)
            getattr(run, "step_" + step.replace(" ", "_"))()
            if step not in ("exit", "launch") and proc.poll() is None:
                run.check_shown(f"after the step \"{step}\"")
                # A step that left the window with other Tab stops (a formula that enables
                # its boxes) is followed by a Tab walk: the rules of each control's kind
                # hold for the controls it offers now too.
                if window is not None and run.tab_stops(window) != before:
                    run.tab_walk(window, f"window \"{name(window)}\" after the step \"{step}\"")
            if TRACE:
                print(f"{program.name} {lang}: step {step} took {time.time() - started:.1f} s", file=sys.stderr)
            run.meet_left_open(known, f"the step \"{step}\"")
        if run.switched is not None:
            stop_process(proc)
            fresh = fresh_names(desktop, program, tree, medium, work, run.switched[0], tools)
            if fresh is None:
                run.cannot(LANGUAGE, f"the language switch is not compared: the program did not start again in "
                                       f"{run.switched[0]}")
            else:
                run.compare_languages(fresh)
        return run.problems, run.notes, run.counts
    finally:
        if wizard is not None and wizard.poll() is None:
            os.kill(wizard.pid, signal.SIGTERM)
        stop_process(own)


def fresh_names(desktop, program, tree, medium, work, lang, tools):
    """What the main window and menus of the program speak when it starts in that language."""
    write_language(tree, lang)
    started = start_program(desktop, program, tree, medium, work, lang, tools)
    if started is None:
        return None
    proc, _ = started
    try:
        app = find_app(proc.pid, 15)
        if app is None:
            return None
        run = Run(program, lang, app, proc)
        if not wait_for(lambda: any(run.stops(w) for w in windows(app)), START_WAIT, 0.2):
            return None
        time.sleep(1.0)
        return run.main_names()
    finally:
        stop_process(proc)


def stop_on_signals():
    """A signal that ends the walk (SIGTERM, SIGHUP, SIGINT) raises Stopped, which unwinds
    the walk to its teardown: no step's "except Exception" takes it for a failed call."""
    def stop(*_):
        for s in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            signal.signal(s, signal.SIG_IGN)   # the teardown runs once, not broken by a second signal
        raise Stopped()
    for s in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        signal.signal(s, stop)


def worker(jobs, tree_source, medium_source, results, tools, work):
    """Walks its share of the jobs on a desktop of its own, in the folder work."""
    stop_on_signals()
    try:
        tree, medium = copy_tree(tree_source, medium_source, work) if tree_source else (work, work)
        with Desktop(work) as desktop:
            try:
                pyatspi()
            except ImportError as e:
                raise SetupError(f"python3-pyatspi is not installed ({e})")
            for program, lang in jobs:
                write_language(tree, lang)
                started = time.time()
                problems, notes, counts = walk(desktop, program, tree, medium, work, lang, tools)
                verdict = judge_fault if program.kind == "fixture" else judge
                results.put(("walk", verdict(program, lang, problems, time.time() - started, notes, counts)))
    except SetupError as e:
        results.put(("setup", str(e)))
    except Stopped:
        return
    finally:
        for s in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            signal.signal(s, signal.SIG_IGN)
        end_groups(work)
        shutil.rmtree(work, ignore_errors=True)
    results.put(("done", None))

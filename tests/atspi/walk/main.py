"""The walk's command line: choosing the jobs, the desktops that walk side by side, the result.
"""

import argparse
import os
import shutil
import signal
import sys
import tempfile
import threading
import time

from . import __doc__ as overview
from .config import LANGUAGES
from .desktop import Stopped, end_groups
from .programs import PROGRAMS, choose, programs_to_walk
from .rules import RULES
from .runner import stop_on_signals, worker
from .selftest import self_test_jobs, self_test_selection, self_test_teardown


def main():
    import multiprocessing
    import queue
    parser = argparse.ArgumentParser(description=overview.splitlines()[0])
    parser.add_argument("--tree", help="the installation tree the build laid out")
    parser.add_argument("--medium", help="the installation medium (the setup wizard)")
    parser.add_argument("--programs", help="the build's list of its database programs and calculators "
                                           "(a line \"kind name path\" each)")
    parser.add_argument("--only", action="append", help="walk only these programs (with --self-test: only these "
                                                        "faults, \"clean\" for none)")
    parser.add_argument("--kinds", help="walk only programs of these kinds (database, calculator, launcher, starter, "
                                        "wizard, uninstaller), comma-separated")
    parser.add_argument("--share", default="1/1", help="K/N: walk every N-th of the chosen programs, from the K-th")
    parser.add_argument("--languages", default=",".join(LANGUAGES))
    parser.add_argument("--desktops", type=int, default=4, help="desktops that walk side by side")
    parser.add_argument("--timeout", type=int, default=1500, help="seconds the whole walk may take: a last guard, "
                        "each step bounds its own waits")
    parser.add_argument("--hook", help="the library preloaded into every program that tells what it shows "
                                       "(walkhook)")
    parser.add_argument("--installer", help="the tool that makes the installation the uninstaller is walked in "
                                            "(walkinstall)")
    parser.add_argument("--self-test", metavar="FIXTURE",
                        help="walk the fixture program once clean and once with each fault instead")
    parser.add_argument("--list-checks", action="store_true", help="print the table of checks")
    args = parser.parse_args()

    if args.list_checks:
        for c in RULES:
            print(f"{c:9} {c.claims}" + (f" [faults: {', '.join(c.faults)}]" if c.faults else ""))
        return 0
    tools = argparse.Namespace(hook=os.path.abspath(args.hook) if args.hook else None,
                               installer=os.path.abspath(args.installer) if args.installer else None,
                               medium=os.path.abspath(args.medium) if args.medium else None)
    failed = False
    teardown, teardown_result = None, []
    if args.self_test:
        jobs = self_test_jobs(args.self_test, args.only)
        if not args.only:
            report, failed = self_test_selection()
            print(report)
            if tools.hook:
                # The teardown's walks run beside the fixture's (started once the workers are
                # forked), on desktops of their own.
                teardown = threading.Thread(target=lambda: teardown_result.append(
                    self_test_teardown(os.path.abspath(args.self_test), tools.hook)))
    else:
        if not args.tree:
            parser.error("--tree is required")
        try:
            programs = programs_to_walk(args.programs) if args.programs else PROGRAMS
            chosen = choose(programs, args.only, args.kinds, args.share)
        except ValueError as e:
            print(f"the walk cannot start: {e}", file=sys.stderr)
            return 1
        # The slow walks (database programs) first, spread over the desktops.
        jobs = [(p, lang) for p in chosen for lang in args.languages.split(",")]
        jobs.sort(key=lambda j: j[0].kind != "database")
        if not jobs:
            print("the walk was asked for no program: nothing was walked", file=sys.stderr)
            return 1
        if any(p.kind == "uninstaller" for p, _ in jobs) and not (tools.installer and tools.medium):
            print("the uninstaller is walked in an installation: --installer and --medium are needed", file=sys.stderr)
            return 1
    if not tools.hook:
        print("the walk reads what the programs show through its hook: --hook is needed", file=sys.stderr)
        return 1
    shares = [jobs[k::args.desktops] for k in range(args.desktops) if jobs[k::args.desktops]]
    context = multiprocessing.get_context("fork")
    results = context.Queue()
    # Each worker walks in a folder of its own, made here: what a worker could not end (it was
    # killed) is ended from the process groups its desktop lists there.
    folders = [tempfile.mkdtemp(prefix="lumora-atspi-") for _ in shares]
    workers = [context.Process(target=worker, args=(share, args.tree, args.medium, results, tools, folder))
               for share, folder in zip(shares, folders)]
    setup_failed, done, walked = False, 0, 0
    fired = {}   # of the self-test: the rules each fault fired
    deadline = time.time() + args.timeout
    stop_on_signals()
    try:
        for w in workers:
            w.start()
        if teardown is not None:
            teardown.start()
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
                if len(value) > 2:
                    fired[value[2][0]] = value[2][1]
            elif kind == "setup":
                print(f"cannot read the bridge: {value}", file=sys.stderr)
                setup_failed = True
            else:
                done += 1
    except Stopped:
        print("the walk was stopped by a signal", file=sys.stderr)
        failed = True
    finally:
        for s in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            signal.signal(s, signal.SIG_IGN)
        # A worker that is still walking is told to stop and given time for its teardown; one
        # that does not end is killed, and what its desktop started is ended from here.
        for w in workers:
            if w.pid is not None:
                w.join(0 if done < len(workers) else 10)
                if w.is_alive():
                    w.terminate()
        for w in workers:
            if w.pid is not None:
                w.join(15)
                if w.is_alive():
                    w.kill()
                    w.join(5)
        for folder in folders:
            end_groups(folder)
            shutil.rmtree(folder, ignore_errors=True)
    if teardown is not None and teardown.ident is not None:
        teardown.join()
        report, stuck = teardown_result[0] if teardown_result else ("self-test of the teardown: FAILED, it did not "
                                                                    "finish", True)
        print(report)
        failed = failed or stuck
    if setup_failed:
        return 2
    # Each rule of the self-test has a fault that fires it and no other rule.
    if args.self_test and not args.only and walked == len(jobs):
        for c in RULES:
            if c.faults and not any(fired.get(f) == [c] for f in c.faults):
                print(f"self-test, rule \"{c}\": FAILED, none of its faults ({', '.join(c.faults)}) fires it "
                      "alone")
                failed = True
    if walked < len(jobs) or not walked:
        print(f"{len(jobs) - walked} of {len(jobs)} walks did not finish", file=sys.stderr)
        failed = True
    return 1 if failed else 0

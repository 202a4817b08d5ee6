#!/usr/bin/env python3
"""Runs bench_window and prints start-up and storing a new record at 100,000 records
against their references.

Usage: window_ratios.py [path/to/bench_window] [extra benchmark flags...]

Goals: start-up with 100,000 records within 1.5x of the start on an empty data file (a new
process each time; the start inside this process is printed too, it lacks the fixed cost of
a process and pays for the read on a heap that earlier starts left behind), and
storing a new record within 1.5x of storing an edit of one record (both rewrite the file).
"""
import sys

from medians import medians

binary = sys.argv[1] if len(sys.argv) > 1 else "build-bench/bench/bench_window"
times, _ = medians(binary, 5, sys.argv[2:])

goal = 1.5
ok = True
print(f"{'case':>14} {'ms':>9} {'reference':>20} {'ms':>9} {'ratio':>6}")
# (label, case, reference, held to the goal)
cases = (("process start", "BM_ProcessStart", "BM_ProcessStartEmpty", True),
         ("window start", "BM_Start", "BM_StartEmpty", False),
         ("new record", "BM_NewRecord", "BM_EditRecord", True))
for label, name, ref, held in cases:
    t, r = times.get(name), times.get(ref)
    if t is None or r is None:
        sys.exit(f"missing results for {name}")
    print(f"{label:>14} {t:9.2f} {ref[3:]:>20} {r:9.2f} {t / r:6.2f}")
    ok = ok and (not held or t / r <= goal)
print("\ngoal (within 1.5x of the reference):", "met" if ok else "MISSED")
sys.exit(0 if ok else 1)

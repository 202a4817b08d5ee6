#!/usr/bin/env python3
"""Runs bench_ic and prints the IC database's searches against a plain loop with the same
hits, its start against the start on an empty file and its stores against a plain safe
write of the same bytes.

Usage: ic_ratios.py [path/to/bench_ic] [--records=N,M] [extra benchmark flags...]

Goals: every search mode within 2x of its plain loop, and under 10 ms at 100,000 records
and 100 ms at 1,000,000; the start of a new process within 1.5x of the start on an empty
file at 100,000 records and under 1 s at 1,000,000; every store at 1,000,000 records within
1.5x of a safe copy of the file measured in the same run (read whole, a new file written,
flushed and renamed over it, the folder flushed; at fewer records the window's own work, painting the list and the
cleared boxes, weighs more against a short write; those ratios are printed without a goal). Each store is also set against the safe write of the
bytes the program holds (no read), without a goal. The table is printed in markdown, as bench/README.md holds it.
"""
import sys

from medians import markdown_table, medians, record_counts, with_count

binary = sys.argv[1] if len(sys.argv) > 1 else "build/bench/bench_ic"
repetitions = 5
counts, extra = record_counts(sys.argv[2:], 100000)

goal = 2.0
ok = True
rows = []
shapes = []
over = []   # cases over an absolute limit
for n in counts:
    times, hits = medians(binary, repetitions, extra, records=n, shapes=shapes)

    def get(name):
        t = times.get(name)
        if t is None:
            sys.exit(f"missing results for {name}")
        return t

    for i, label in enumerate(("description", "type", "package", "pinout")):
        w, b = get(f"BM_Search/{i}"), get(f"BM_PlainSearch/{i}")
        case = with_count(f"{label} search ({hits.get(f'BM_Search/{i}', 0):,} hits)", n)
        rows.append((case, w, "plain loop", b, goal))
        limit = 10.0 if n <= 100000 else 100.0
        ok = ok and w / b <= goal and w < limit
        if w >= limit:
            over.append(f"{case} over {limit:g} ms")
    start_goal = 1.5 if n <= 100000 else None
    store_goal = 1.5 if n >= 1000000 else None
    stores = (("new record", "BM_NewRecord"), ("edit", "BM_EditRecord"), ("stock", "BM_StockRecord"),
              ("delete", "BM_DeleteRecord"))
    for label, name, reference, ref, held in (("start-up, a new process", "BM_ProcessStart", "the same on an empty file", "BM_ProcessStartEmpty", start_goal),
                                              ("start-up inside the process", "BM_Start", "the same on an empty file", "BM_StartEmpty", None),
                                              *((label, name, "safe copy of the file", "BM_SafeCopy", store_goal)
                                                for label, name in stores),
                                              *((label, name, "safe write of the same bytes", "BM_SafeWrite", None)
                                                for label, name in stores)):
        if name in times:
            rows.append((with_count(label, n), times[name], reference, get(ref), held))
            ok = ok and (held is None or times[name] / get(ref) <= held)
    if n > 100000 and "BM_ProcessStart" in times and times["BM_ProcessStart"] >= 1000.0:
        ok = False
        over.append(with_count("start-up, a new process", n) + " over 1 s")
markdown_table(sys.argv, repetitions, rows, ok, shapes, over)
sys.exit(0 if ok else 1)

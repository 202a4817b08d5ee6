#!/usr/bin/env python3
"""Runs bench_window and prints start-up and storing a new record at 100,000 records
against their references, as a markdown table.

Usage: window_ratios.py [path/to/bench_window] [--records=N,M] [extra benchmark flags...]

Goals: start-up with 100,000 records within 1.5x of the start on an empty data file, and
under 1 s with 1,000,000 (a new process each time; the start inside this process is
printed too, it lacks the fixed cost of a process and pays for the read on a heap that
earlier starts left behind), and
storing a new record within 1.5x of storing an edit of one record (both rewrite the file),
and at 1,000,000 records each of the four stores (new, edit, stock, delete) within 1.5x of a
safe copy of the file measured in the same run (read whole, a new file written, flushed and
renamed over it, the folder flushed); at fewer records that ratio is printed without a goal.
The new record and the edit are also set against a plain safe write of the bytes the program
holds (no read), without a goal.
"""
import sys

from medians import markdown_table, medians, record_counts, with_count

binary = sys.argv[1] if len(sys.argv) > 1 else "build/bench/bench_window"
repetitions = 5
counts, extra = record_counts(sys.argv[2:], 100000)

goal = 1.5
ok = True
rows = []
shapes = []
over = []   # cases over an absolute limit
cases = (("start-up, a new process up to the painted window", "BM_ProcessStart",
          "the same on an empty data file", "BM_ProcessStartEmpty", "start"),
         ("start-up inside the benchmark's process", "BM_Start",
          "the same on an empty data file", "BM_StartEmpty", None),
         ("storing a new record", "BM_NewRecord", "storing an edit of one record", "BM_EditRecord", goal),
         *((label, name, "safe copy of the file", "BM_SafeCopy", "store") for label, name in (
             ("storing a new record", "BM_NewRecord"), ("storing an edit of one record", "BM_EditRecord"),
             ("a stock store", "BM_StockRecord"), ("deleting a record", "BM_DeleteRecord"))),
         ("storing a new record", "BM_NewRecord", "safe write of the same bytes", "BM_SafeWrite", None),
         ("storing an edit of one record", "BM_EditRecord", "safe write of the same bytes", "BM_SafeWrite", None))
for n in counts:
    times, _ = medians(binary, repetitions, extra, records=n, shapes=shapes)
    for label, name, reference, ref, held in cases:
        # Starts within 1.5x of the empty start up to 100,000 records, and stores within 1.5x
        # of the safe write at 1,000,000.
        if held == "start":
            held = goal if n <= 100000 else None
        elif held == "store":
            held = goal if n >= 1000000 else None
        t, r = times.get(name), times.get(ref)
        if t is None or r is None:
            sys.exit(f"missing results for {name}")
        rows.append((with_count(label, n), t, reference, r, held))
        ok = ok and (held is None or t / r <= held)
    if n > 100000 and times["BM_ProcessStart"] >= 1000.0:
        ok = False
        over.append(with_count("start-up, a new process up to the painted window", n) + " over 1 s")
markdown_table(sys.argv, repetitions, rows, ok, shapes, over)
sys.exit(0 if ok else 1)

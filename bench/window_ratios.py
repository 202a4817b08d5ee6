#!/usr/bin/env python3
"""Runs bench_window and prints start-up and storing a new record at 100,000 records
against their references, as a markdown table.

Usage: window_ratios.py [path/to/bench_window] [--records=N,M] [extra benchmark flags...]

Goals: start-up with 100,000 records within 1.5x of the start on an empty data file (a new
process each time; the start inside this process is printed too, it lacks the fixed cost of
a process and pays for the read on a heap that earlier starts left behind), and
storing a new record within 1.5x of storing an edit of one record (both rewrite the file),
and each store within 1.5x of a plain safe write of the same bytes (temporary file,
flushed, renamed, under the folder's lock).
"""
import sys

from medians import markdown_table, medians, record_counts, with_count

binary = sys.argv[1] if len(sys.argv) > 1 else "build/bench/bench_window"
repetitions = 5
counts, extra = record_counts(sys.argv[2:])

goal = 1.5
ok = True
rows = []
cases = (("start-up, a new process up to the painted window", "BM_ProcessStart",
          "the same on an empty data file", "BM_ProcessStartEmpty", goal),
         ("start-up inside the benchmark's process", "BM_Start",
          "the same on an empty data file", "BM_StartEmpty", None),
         ("storing a new record", "BM_NewRecord", "storing an edit of one record", "BM_EditRecord", goal),
         ("storing a new record", "BM_NewRecord", "safe write of the same bytes", "BM_SafeWrite", goal),
         ("storing an edit of one record", "BM_EditRecord", "safe write of the same bytes", "BM_SafeWrite", goal))
for n in counts:
    times, _ = medians(binary, repetitions, extra, records=n)
    for label, name, reference, ref, held in cases:
        t, r = times.get(name), times.get(ref)
        if t is None or r is None:
            sys.exit(f"missing results for {name}")
        rows.append((with_count(label, n), t, reference, r, held))
        ok = ok and (held is None or t / r <= held)
markdown_table(sys.argv, repetitions, rows, ok)
sys.exit(0 if ok else 1)

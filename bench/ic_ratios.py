#!/usr/bin/env python3
"""Runs bench_ic and prints the IC database's searches against a plain loop with the same
hits, its start against the start on an empty file and its stores against a plain safe
write of the same bytes.

Usage: ic_ratios.py [path/to/bench_ic] [--records=N,M] [extra benchmark flags...]

Goal: every search mode within 2x of its plain loop. The start and store ratios are
printed beside it. The table is printed in markdown, as bench/README.md holds it.
"""
import sys

from medians import markdown_table, medians, record_counts, with_count

binary = sys.argv[1] if len(sys.argv) > 1 else "build/bench/bench_ic"
repetitions = 5
counts, extra = record_counts(sys.argv[2:])

goal = 2.0
ok = True
rows = []
for n in counts:
    times, hits = medians(binary, repetitions, extra, records=n)

    def get(name):
        t = times.get(name)
        if t is None:
            sys.exit(f"missing results for {name}")
        return t

    for i, label in enumerate(("description", "type", "package", "pinout")):
        w, b = get(f"BM_Search/{i}"), get(f"BM_PlainSearch/{i}")
        rows.append((with_count(f"{label} search ({hits.get(f'BM_Search/{i}', 0):,} hits)", n), w, "plain loop", b, goal))
        ok = ok and w / b <= goal
    for label, name, reference, ref in (("start-up, a new process", "BM_ProcessStart", "the same on an empty file", "BM_ProcessStartEmpty"),
                                        ("start-up inside the process", "BM_Start", "the same on an empty file", "BM_StartEmpty"),
                                        ("new record", "BM_NewRecord", "safe write of the same bytes", "BM_SafeWrite"),
                                        ("edit", "BM_EditRecord", "safe write of the same bytes", "BM_SafeWrite"),
                                        ("stock", "BM_StockRecord", "safe write of the same bytes", "BM_SafeWrite"),
                                        ("delete", "BM_DeleteRecord", "safe write of the same bytes", "BM_SafeWrite")):
        if name in times:
            rows.append((with_count(label, n), times[name], reference, get(ref), None))
markdown_table(sys.argv, repetitions, rows, ok)
sys.exit(0 if ok else 1)

#!/usr/bin/env python3
"""Runs bench_datafile and prints our reader and writer against the split/join baseline,
as a markdown table.

Usage: ratios.py [path/to/bench_datafile] [extra benchmark flags...]

Goals: reading and rewriting within 3x of the baseline, and 100,000 records costing no more
than 15% over linear (3.5x) of 32,766.
"""
import sys

from medians import markdown_table, medians

binary = sys.argv[1] if len(sys.argv) > 1 else "build/bench/bench_datafile"
repetitions = 5
shapes = []
runs, _ = medians(binary, repetitions, sys.argv[2:], interleave=False, shapes=shapes)
times = {}
for run_name, t in runs.items():
    name, n = run_name.split("/")[:2]
    times[(name, int(n))] = t


def t(name, n):
    value = times.get((name, n))
    if value is None:
        sys.exit(f"missing results for {name}/{n}")
    return value


counts = sorted({n for (_, n) in times})
goal = 3.0
rows = []
ok = True
for n in counts:
    records = f"{n:,} records"
    rows.append((f"read, {records}", t("BM_Read", n), "split at TABs and line ends", t("BM_BaselineRead", n), goal))
    rows.append((f"rewrite, {records}", t("BM_Write", n), "join, plain write", t("BM_BaselineWrite", n), goal))
    rows.append((f"rewrite, {records}", t("BM_Write", n), "join, written as safely", t("BM_BaselineSafeWrite", n), None))
    rows.append((f"read with a cold heap, {records}", t("BM_ReadCold", n), "read", t("BM_Read", n), None))
    ok = ok and t("BM_Read", n) / t("BM_BaselineRead", n) <= goal and t("BM_Write", n) / t("BM_BaselineWrite", n) <= goal
if len(counts) >= 2:
    small, large = counts[0], counts[-1]
    # Linear cost is large / small (3.05); 15% over it is allowed for the noise of a shared host.
    limit = round(1.15 * large / small, 2)
    for label, name in (("read", "BM_Read"), ("rewrite", "BM_Write")):
        rows.append((f"{label}, {large:,} records", t(name, large), f"{label}, {small:,} records", t(name, small), limit))
        ok = ok and t(name, large) / t(name, small) <= limit
markdown_table(sys.argv, repetitions, rows, ok, sorted(shapes))
sys.exit(0 if ok else 1)

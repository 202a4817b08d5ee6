#!/usr/bin/env python3
"""Runs bench_search and prints the window's searches against their plain-loop baselines,
as a markdown table.

Usage: search_ratios.py [path/to/bench_search] [--records=N,M] [extra benchmark flags...]
With LUMORA_BENCH_PROGRAM=Dioden it runs and prints the diode program's searches.

Goals: each search with the window driven offscreen under 10 ms at 100,000 records and
under 100 ms at 1,000,000, and within 2x of the straightforward loop over the raw records. The ratio to the loop tuned like the window's
test is printed too: it is the window's own share (repainting, the hit list, the yields).
"""
import os
import sys

from medians import markdown_table, medians, record_counts, with_count

binary = sys.argv[1] if len(sys.argv) > 1 else "build/bench/bench_search"
repetitions = 7
counts, extra = record_counts(sys.argv[2:], 32766)

goal = 2.0


def limit_ms(n):
    return 10.0 if n <= 100000 else 100.0


# The cases of the program the benchmark starts (medians passes the environment on).
if os.environ.get("LUMORA_BENCH_PROGRAM") == "Dioden":
    cases = (("type search", "TypeSearch"), ("type search, one hit", "OneHitSearch"), ("parameter search", "ParamSearch"),
             ("parameter search, no criterion", "EmptySearch"))
else:
    cases = (("type search", "TypeSearch"), ("type search, one hit", "OneHitSearch"), ("parameter search", "ParamSearch"),
             ("parameter search, current gain >= 100", "HfeSearch"))

ok = True
rows = []
slow = []
shapes = []
for n in counts:
    times, hits = medians(binary, repetitions, extra, records=n, shapes=shapes)
    for label, name in cases:
        w = times.get(f"BM_{name}")
        b = times.get(f"BM_Baseline{name}")
        t = times.get(f"BM_Tuned{name}")
        if w is None or b is None:
            sys.exit(f"missing results for {name}")
        case = with_count(f"{label} ({hits.get(f'BM_{name}', 0):,} hits)", n)
        rows.append((case, w, "plain loop", b, goal))
        if t:
            rows.append((case, w, "loop tuned like the window", t, None))
        ok = ok and w < limit_ms(n) and w / b <= goal
        if w >= limit_ms(n):
            slow.append(f"{case} over {limit_ms(n):g} ms")
markdown_table(sys.argv, repetitions, rows, ok, shapes, slow)
print("Each search must also take under 10 ms at 100,000 records and under 100 ms at 1,000,000.")
sys.exit(0 if ok else 1)

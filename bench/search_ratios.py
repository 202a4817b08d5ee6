#!/usr/bin/env python3
"""Runs bench_search and prints the window's searches against their plain-loop baselines.

Usage: search_ratios.py [path/to/bench_search] [extra benchmark flags...]

Goals: each search under 100 ms with the window driven offscreen, and within 3x of the
straightforward loop over the raw records. The ratio to the loop tuned like the window's
test is printed too: it is the window's own share (repainting, the hit list, the yields).
"""
import sys

from medians import medians

binary = sys.argv[1] if len(sys.argv) > 1 else "build-bench/bench/bench_search"
times, hits = medians(binary, 7, sys.argv[2:])

limit_ms = 100.0
goal = 3.0
ok = True
print(f"{'search':>8} {'hits':>6} {'window ms':>10} {'loop ms':>8} {'ratio':>6}   {'tuned ms':>8} {'ratio':>6}")
for label, name in (("type", "TypeSearch"), ("one hit", "OneHitSearch"), ("param", "ParamSearch"), ("hfe", "HfeSearch")):
    w = times.get(f"BM_{name}")
    b = times.get(f"BM_Baseline{name}")
    t = times.get(f"BM_Tuned{name}")
    if w is None or b is None:
        sys.exit(f"missing results for {name}")
    tuned = f"{t:8.2f} {w / t:6.2f}" if t else f"{'-':>8} {'-':>6}"
    print(f"{label:>8} {hits.get(f'BM_{name}', 0):>6} {w:10.2f} {b:8.2f} {w / b:6.2f}   {tuned}")
    ok = ok and w < limit_ms and w / b <= goal
print("\ngoal (under 100 ms, within 3x of the plain loop):", "met" if ok else "MISSED")
sys.exit(0 if ok else 1)

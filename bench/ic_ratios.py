#!/usr/bin/env python3
"""Runs bench_ic and prints the IC database's searches against a plain loop with the same
hits, its start against the start on an empty file and its stores against a plain safe
write of the same bytes.

Usage: ic_ratios.py [path/to/bench_ic] [extra benchmark flags...]

Goal: every search mode within 2x of its plain loop. The start and store ratios are
printed beside it.
"""
import sys

from medians import medians

binary = sys.argv[1] if len(sys.argv) > 1 else "build/bench/bench_ic"
times, hits = medians(binary, 5, sys.argv[2:])

goal = 2.0
missed = []


def get(name):
    t = times.get(name)
    if t is None:
        sys.exit(f"missing results for {name}")
    return t


print(f"{'search':>12} {'hits':>7} {'window ms':>10} {'loop ms':>8} {'ratio':>6}")
for i, label in enumerate(("description", "type", "package", "pinout")):
    w, b = get(f"BM_Search/{i}"), get(f"BM_PlainSearch/{i}")
    print(f"{label:>12} {hits.get(f'BM_Search/{i}', 0):>7} {w:10.2f} {b:8.2f} {w / b:6.2f}")
    if w / b > goal:
        missed.append(f"{label} search {w / b:.2f}x")

print(f"\n{'case':>14} {'ms':>9} {'reference':>18} {'ms':>9} {'ratio':>6}")
for label, name, ref in (("process start", "BM_ProcessStart", "BM_ProcessStartEmpty"),
                         ("window start", "BM_Start", "BM_StartEmpty"),
                         ("new record", "BM_NewRecord", "BM_SafeWrite"),
                         ("edit", "BM_EditRecord", "BM_SafeWrite"),
                         ("stock", "BM_StockRecord", "BM_SafeWrite"),
                         ("delete", "BM_DeleteRecord", "BM_SafeWrite")):
    if name not in times:
        continue
    t, r = times[name], get(ref)
    print(f"{label:>14} {t:9.2f} {ref[3:]:>18} {r:9.2f} {t / r:6.2f}")

if missed:
    print("\ngoal (every search within 2x of its plain loop): MISSED:", ", ".join(missed))
    sys.exit(1)
print("\ngoal (every search within 2x of its plain loop): met")

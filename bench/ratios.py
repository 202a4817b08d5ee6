#!/usr/bin/env python3
"""Runs bench_datafile and prints our reader/writer against the split/join baseline.

Usage: ratios.py [path/to/bench_datafile] [extra benchmark flags...]
"""
import json
import subprocess
import sys

binary = sys.argv[1] if len(sys.argv) > 1 else "build-bench/bench/bench_datafile"
extra = sys.argv[2:]
out = subprocess.run([binary, "--benchmark_format=json", "--benchmark_repetitions=5",
                      "--benchmark_report_aggregates_only=true", *extra],
                     check=True, capture_output=True, text=True).stdout
times = {}
cpu = {}
extra_lines = []
for b in json.loads(out)["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    name, n = b["run_name"].split("/")[:2]
    times[(name, int(n))] = b["real_time"]   # ms
    cpu[(name, int(n))] = b["cpu_time"]

def t(name, n):
    return times.get((name, n))

counts = sorted({n for (_, n) in times})
goal = 3.0
print(f"{'N':>8} {'read ms':>9} {'base ms':>9} {'ratio':>6}   {'write ms':>9} {'base ms':>9} {'ratio':>6}"
      f"   {'encode ms':>9} {'join ms':>9} {'ratio':>6}")
for n in counts:
    r, br = t("BM_Read", n), t("BM_BaselineRead", n)
    w, bs = t("BM_Write", n), t("BM_BaselineSafeWrite", n)
    extra_lines.append(f"{n:>8} write {w:.2f} ms vs safe baseline {bs:.2f} ms: {w / bs:.2f}"
                       f"   (cpu {cpu[('BM_Write', n)]:.2f} vs {cpu[('BM_BaselineSafeWrite', n)]:.2f} ms)")
for n in counts:
    r, br = t("BM_Read", n), t("BM_BaselineRead", n)
    w, bw = t("BM_Write", n), t("BM_BaselineWrite", n)
    e, bj = t("BM_Encode", n), t("BM_BaselineJoin", n)
    print(f"{n:>8} {r:9.2f} {br:9.2f} {r / br:6.2f}   {w:9.2f} {bw:9.2f} {w / bw:6.2f}"
          + (f"   {e:9.2f} {bj:9.2f} {e / bj:6.2f}" if e and bj else ""))
print("\nthe read with a cold heap (free memory handed back before each read, as a start pays):")
for n in counts:
    r, rc = t("BM_Read", n), t("BM_ReadCold", n)
    if rc:
        print(f"{n:>8} cold {rc:.2f} ms, warm {r:.2f} ms: {rc / r:.2f}")
print("\nwriter against the baseline written as safely (temporary file, fdatasync, rename):")
print("\n".join(extra_lines))
if len(counts) >= 2:
    small, large = counts[0], counts[-1]
    print(f"\ncost {large}/{small} (records ratio {large / small:.2f}):")
    for name in ("BM_Read", "BM_Write", "BM_BaselineRead", "BM_BaselineWrite"):
        print(f"  {name:18} {t(name, large) / t(name, small):5.2f}")
ok = all(t("BM_Read", n) / t("BM_BaselineRead", n) <= goal
         and t("BM_Write", n) / t("BM_BaselineWrite", n) <= goal for n in counts)
if len(counts) >= 2:
    # Linear cost is already 3.05x; allow 15% over it for the noise of a shared host.
    limit = 1.15 * counts[-1] / counts[0]
    ok = ok and all(t(x, counts[-1]) / t(x, counts[0]) <= limit for x in ("BM_Read", "BM_Write"))
print("\ngoal (within 3x of baseline, 100k about 3x of 32,766):", "met" if ok else "MISSED")
sys.exit(0 if ok else 1)

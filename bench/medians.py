"""Runs a Google Benchmark program and gives the median real time of each benchmark."""
import json
import subprocess
import sys


def medians(binary, repetitions, extra, interleave=True):
    """Returns ({run name: median real time in ms}, {run name: median hits counter})."""
    args = [binary, "--benchmark_format=json", f"--benchmark_repetitions={repetitions}",
            "--benchmark_report_aggregates_only=true", *extra]
    if interleave:
        args.insert(3, "--benchmark_enable_random_interleaving=true")
    out = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    times, hits = {}, {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        if b.get("error_occurred"):
            sys.exit(f"{b['run_name']}: {b.get('error_message')}")
        times[b["run_name"]] = b["real_time"]
        if "hits" in b:
            hits[b["run_name"]] = int(b["hits"])
    return times, hits

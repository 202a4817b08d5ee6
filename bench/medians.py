"""Runs a Google Benchmark program and gives the median real time of each benchmark, and
prints the results as the markdown table that bench/README.md holds."""
import json
import os
import subprocess
import sys


def record_counts(args, default):
    """Takes --records=N[,M...] out of the benchmark flags: the record counts to run on, one
    run of the program each (LUMORA_BENCH_RECORDS); without it [default], the count the
    program runs on by itself."""
    counts, rest = [default], []
    for a in args:
        if a.startswith("--records="):
            counts = [int(n) for n in a.split("=", 1)[1].split(",")]
        else:
            rest.append(a)
    return counts, rest


def with_count(label, n):
    """A case's label, naming the record count."""
    return f"{label}, {n:,} records"


def medians(binary, repetitions, extra, interleave=True, records=None, shapes=None):
    """Returns ({run name: median real time in ms}, {run name: median hits counter}), from a
    run on `records` records when given. The shape of the generated rows that a benchmark
    reports (counters row_bytes and file_bytes) is appended to `shapes` as (records, mean
    row length in bytes, file size in bytes), once per record count; without `records` the
    count is the benchmark's argument (BM_Read/100000)."""
    if not os.access(binary, os.X_OK):
        build = os.path.dirname(os.path.dirname(binary)) or "build"
        sys.exit(f"{binary}: no such benchmark program. Build it first with "
                 f"`cmake --build {build} --target {os.path.basename(binary)}` "
                 "(in a build configured with -DLUMORA_BUILD_BENCH=ON, the default), "
                 "or give the program's path as the first argument.")
    args = [binary, "--benchmark_format=json", f"--benchmark_repetitions={repetitions}",
            "--benchmark_report_aggregates_only=true", *extra]
    if interleave:
        args.insert(3, "--benchmark_enable_random_interleaving=true")
    env = dict(os.environ)
    if records is not None:
        env["LUMORA_BENCH_RECORDS"] = str(records)
    out = subprocess.run(args, check=True, capture_output=True, text=True, env=env).stdout
    times, hits = {}, {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        if b.get("error_occurred"):
            sys.exit(f"{b['run_name']}: {b.get('error_message')}")
        times[b["run_name"]] = b["real_time"]
        if "hits" in b:
            hits[b["run_name"]] = int(b["hits"])
        if shapes is not None and "row_bytes" in b and "file_bytes" in b:
            n = records if records is not None else int(b["run_name"].split("/")[1])
            if all(n != known for known, _, _ in shapes):
                shapes.append((n, b["row_bytes"], b["file_bytes"]))
    return times, hits


def command_line(argv):
    """The command that printed a table, as a reader types it from the repository, with the
    program the benchmark started when the environment chose one."""
    script = os.path.relpath(os.path.abspath(argv[0]))
    program = os.environ.get("LUMORA_BENCH_PROGRAM")
    return " ".join(([f"LUMORA_BENCH_PROGRAM={program}"] if program else []) + [script, *argv[1:]])


def shape_line(shapes):
    """The rows a table was measured on: mean row length and file size per record count."""
    return "Rows: " + "; ".join(f"{n:,} records of {row:.1f} bytes on average, a file of {size / 1e6:,.1f} MB"
                                for n, row, size in shapes) + "."


def markdown_table(argv, repetitions, rows, ok, shapes=(), missed=()):
    """Prints the command, the rows' shape, one table row per (case, ms, reference, ms, goal)
    and whether the goals were met, naming every case that missed one: those over their
    ratio and those in `missed` (cases over an absolute limit). A goal is a ratio the case
    must not pass, or None."""
    print(f"`{command_line(argv)}` (median of {repetitions} runs)\n")
    if shapes:
        print(shape_line(shapes) + "\n")
    print("| case | ms | reference | ms | ratio | goal |")
    print("|---|--:|---|--:|--:|--:|")
    for case, t, reference, r, goal in rows:
        print(f"| {case} | {t:,.2f} | {reference} | {r:,.2f} | {t / r:.2f} | {'-' if goal is None else f'{goal:g}'} |")
    missed = [case for case, t, _, r, goal in rows if goal is not None and t / r > goal] + \
        [m for m in missed if m]
    if ok and not missed:
        print("\nGoals met.")
    else:
        print("\nGoals MISSED" + (": " + "; ".join(missed) + "." if missed else "."))

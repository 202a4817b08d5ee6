"""Shared checks and writer for the bundled component data files (Dat/*.zdt).

A data file is Windows-1252 text without a header line: one record a line, fields
separated by one TAB, every line (the last too) ended with CR LF. The build scripts of
the data sets (sidata/make_si.py, gedata/make_ge.py, fetdata/make_fet.py,
thydata/make_thy.py) read a TAB-separated source table,
check every field here and write the records in ascending type order, letter case
ignored.
"""
import os
import re
import sys

CASES = {"SOT23", "SOT25", "SOT33", "SOT89", "TO126", "TO127", "TO18", "TO202", "TO218",
         "TO220", "TO3", "TO39", "TO5", "TO59", "TO61", "TO66", "TO92"}

NUMBER = re.compile(r"^[0-9]+(,[0-9]+)?$")
TRAILING_COMMENT = re.compile(r"[\t ]+#.*$")
HFE = re.compile(r"^([<>][0-9]+|[0-9]+|[0-9]+-[0-9]+)$")


def value_checks(typ, u, i, p, case, equiv):
    """(passed, field name) pairs for the fields every record with type, voltage,
    current, power, case and equivalents shares (transistors, FETs, thyristors)."""
    return [
        (0 < len(typ) <= 20 and " " not in typ and "|" not in typ, "type"),
        (u.isdigit() and len(u) <= 6, "voltage"),
        (NUMBER.match(i) is not None and len(i) <= 6, "current"),
        (NUMBER.match(p) is not None and len(p) <= 6, "power"),
        (case in CASES, "case"),
        (" " not in equiv and len(equiv) <= 200, "equivalents"),
    ]


def field_checks(typ, pol, u, i, p, hfe, case, equiv):
    """(passed, field name) pairs for the fields every bipolar transistor record shares."""
    checks = value_checks(typ, u, i, p, case, equiv)
    checks.insert(1, (pol in ("npn", "pnp"), "polarity"))
    checks.insert(5, (HFE.match(hfe) is not None and len(hfe) <= 12, "current gain"))
    return checks


def table_rows(path, columns):
    """Yields (line number, columns) of the source table; comment and empty lines are
    skipped, a trailing comment ("# ..." after a TAB or blank) is cut off, a missing last
    column (the equivalents) counts as empty."""
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line or line.startswith("#"):
                continue
            line = TRAILING_COMMENT.sub("", line)
            if not line:
                continue
            cols = line.split("\t")
            if len(cols) == columns - 1:
                cols.append("")
            if len(cols) != columns:
                sys.exit(f"{path}:{number}: expected {columns} columns, got {len(cols)}")
            yield number, cols


def fail_on(checks, where):
    for ok, what in checks:
        if not ok:
            sys.exit(f"{where}: bad {what}")


def check_set(records, kind):
    """Types are unique (letter case ignored); an equivalent type that is itself in the
    set must be a substitute, i.e. have the same kind(record) (polarity and so on)."""
    by_type = {}
    for r in records:
        key = r["type"].upper()
        if key in by_type:
            sys.exit(f"type {r['type']} listed twice")
        by_type[key] = r
    problems = []
    for r in records:
        for other in filter(None, r["equiv"].split(",")):
            o = by_type.get(other.upper())
            if o is None:
                continue
            if other.upper() == r["type"].upper():
                problems.append(f"{r['type']}: lists itself as equivalent")
            elif kind(o) != kind(r):
                problems.append(f"{r['type']}: equivalent {other} differs in polarity or kind")
    if problems:
        sys.exit("\n".join(problems))


def write_zdt(target, records, fields):
    """Writes the records sorted by type (letter case ignored), fields(record) giving
    the line's fields from the empty key on."""
    records = sorted(records, key=lambda r: (r["type"].lower(), r["type"]))
    lines = ["\t".join(fields(r)) + "\r\n" for r in records]
    with open(target, "wb") as f:
        f.write("".join(lines).encode("cp1252"))
    return len(records)


def build(records, kind, target, fields):
    """Checks the set (see check_set), writes it to target and reports the count."""
    check_set(records, kind)
    count = write_zdt(target, records, fields)
    print(f"{count} records written to {os.path.normpath(target)}")


def source_and_target(script, source_name, target_name):
    """The source table and target file: the first two command-line arguments, or the
    table beside the script and the data file in data/Dat of the source tree."""
    here = os.path.dirname(os.path.abspath(script))
    source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, source_name)
    target = sys.argv[2] if len(sys.argv) > 2 else os.path.join(
        here, "..", "..", "data", "Dat", target_name)
    return source, target


def run(script, source_name, target_name, read_table, kind, fields):
    """The command line of a build script: make_<set>.py [source.tsv] [target.zdt].
    Reads the table, checks the set (kind(record) must agree between a record and an
    equivalent type in the set) and writes the data file."""
    source, target = source_and_target(script, source_name, target_name)
    build(read_table(source), kind, target, fields)

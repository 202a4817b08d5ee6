#!/usr/bin/env python3
"""Writes the bundled IC data set Dat/IC.zdt from ic_types.tsv and pinouts.txt.

Usage: make_ic.py [types.tsv] [pinouts.txt] [target.zdt]
Defaults: the tables beside this script and data/Dat/IC.zdt of the source tree.

The output is Windows-1252 text, one record a line, each line (the last too) ended with
CR LF, 6 fields separated by one TAB: empty key, type, package, description, pin
assignment, quantity "0". Line breaks inside the description and the pin assignment are
stored as "|". Records are in ascending type order, letter case ignored.

Every record is checked: every pin of its package is named exactly once (pins 1 to n of
a DIP, the leads and the case of a metal can), types are unique regardless of letter
case and at most 15 characters long, and no field holds a character that the program's
entry boxes would refuse or that cannot be stored in the file.
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import zdt_common  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

# Package -> the pin labels it has, in order.
PACKAGES = {f"DIP{n}": [str(i) for i in range(1, n + 1)] for n in (8, 14, 16, 18, 20, 24, 28)}
PACKAGES.update({
    "TO92": ["1", "2", "3"],
    "TO220-3": ["1", "2", "3"],
    "TO220-5": ["1", "2", "3", "4", "5"],
    "TO3": ["1", "2", "Case"],
})
# The package search finds every record whose package contains the chosen name, so no
# package name may lie inside another one (TO220 would also find TO220-5).
for _inner in PACKAGES:
    for _outer in PACKAGES:
        if _inner != _outer and _inner.upper() in _outer.upper():
            sys.exit(f"package name {_inner} lies inside {_outer}")

FAMILIES = {
    "-": ("74", "Family: standard TTL|Supply: 4.75 ... 5.25 V"),
    "LS": ("74LS", "Family: 74LS, low-power Schottky TTL|Supply: 4.75 ... 5.25 V"),
    "S": ("74S", "Family: 74S, Schottky TTL|Supply: 4.75 ... 5.25 V"),
    "ALS": ("74ALS", "Family: 74ALS, advanced low-power Schottky TTL|Supply: 4.5 ... 5.5 V"),
    "F": ("74F", "Family: 74F, fast TTL|Supply: 4.5 ... 5.5 V"),
    "HC": ("74HC", "Family: 74HC, high-speed CMOS|Supply: 2 ... 6 V"),
    "HCT": ("74HCT", "Family: 74HCT, high-speed CMOS with TTL input levels|Supply: 4.5 ... 5.5 V"),
    "AC": ("74AC", "Family: 74AC, advanced CMOS|Supply: 2 ... 6 V"),
}
CMOS_4000 = "Family: CD4000B CMOS|Supply: 3 ... 18 V"

# What the type entry box refuses, and what no stored text field may hold.
TYPE_REFUSED = set('|"*/:<>?\\')
NEVER_STORED = set("\t\r\n")


def fail(where, why):
    sys.exit(f"{where}: {why}")


def read_pinouts(path):
    pinouts = {}
    for number, cols in zdt_common.table_rows(path, 3):
        name, package, pins = cols
        where = f"{path}:{number}"
        if package not in PACKAGES:
            fail(where, f"unknown package {package}")
        names = pins.split(";")
        labels = PACKAGES[package]
        if len(names) != len(labels):
            fail(where, f"{package} has {len(labels)} pins, the table names {len(names)}")
        if any(not n.strip() or "|" in n or "\\" in n for n in names):
            fail(where, "a pin name is empty or holds | or \\")
        if name in pinouts:
            fail(where, f"pinout {name} named twice")
        pinouts[name] = (package, list(zip(labels, names)))
    return pinouts


def pin_text(pins):
    """The stored pin assignment: one line "n: name" per pin, lines joined by "|"."""
    return "|".join(f"{label}: {name}" for label, name in pins)


def read_types(path, pinouts):
    records = []
    seen = {}
    for number, cols in zdt_common.table_rows(path, 5):
        where = f"{path}:{number}"
        kind = cols[0]
        if kind == "L":
            _, num, families, pinout, desc = cols
            rows = []
            for fam in families.split(","):
                if fam not in FAMILIES:
                    fail(where, f"unknown family {fam}")
                prefix, lines = FAMILIES[fam]
                rows.append((prefix + num, pinout, desc + "|" + lines))
        elif kind == "T":
            _, typ, pinout, desc = cols[:4]
            if cols[4]:
                fail(where, "a T row has four columns")
            if typ.upper().startswith("CD4"):
                desc += "|" + CMOS_4000
            rows = [(typ, pinout, desc)]
        else:
            fail(where, f"unknown row kind {kind}")
        for typ, pinout, desc in rows:
            if pinout not in pinouts:
                fail(where, f"unknown pinout {pinout}")
            if not 0 < len(typ) <= 15 or TYPE_REFUSED & set(typ):
                fail(where, f"type {typ!r} cannot be typed into the type box")
            if typ.upper() in seen:
                fail(where, f"type {typ} repeats line {seen[typ.upper()]}")
            seen[typ.upper()] = number
            package, pins = pinouts[pinout]
            fields = [typ, package, desc, pin_text(pins), "0"]
            for f in fields:
                if NEVER_STORED & set(f) or "\\" in f:
                    fail(where, f"field {f!r} holds a TAB, CR, LF or backslash")
                try:
                    f.encode("cp1252")
                except UnicodeEncodeError:
                    fail(where, f"field {f!r} is not Windows-1252")
            records.append(fields)
    return records


def main():
    args = sys.argv[1:]
    types = args[0] if len(args) > 0 else os.path.join(HERE, "ic_types.tsv")
    pins = args[1] if len(args) > 1 else os.path.join(HERE, "pinouts.txt")
    target = args[2] if len(args) > 2 else os.path.join(HERE, "..", "..", "data", "Dat", "IC.zdt")
    records = read_types(types, read_pinouts(pins))
    records.sort(key=lambda r: r[0].upper())
    data = b"".join(("\t".join([""] + r) + "\r\n").encode("cp1252") for r in records)
    with open(target, "wb") as f:
        f.write(data)
    print(f"{target}: {len(records)} records")


if __name__ == "__main__":
    main()

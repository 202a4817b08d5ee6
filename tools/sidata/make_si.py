#!/usr/bin/env python3
"""Writes the bundled transistor data set Dat/Si.zdt from si_types.tsv.

Usage: make_si.py [source.tsv] [target.zdt]
Defaults: si_types.tsv beside this script and data/Dat/Si.zdt of the source tree.

The output is Windows-1252 text, one record a line, each line (the last too) ended with
CR LF, 12 fields separated by one TAB: empty key, type, polarity, Darlington, V_CEO, I_C,
P_tot, current gain, picture name, case, equivalent types, quantity "0". Records are in
ascending type order, letter case ignored. The picture name follows from case, pin order,
Darlington and polarity by the same table as tools/diagramgen/diagramgen.cpp.
"""
import os
import re
import sys

CASES = {"SOT23", "SOT25", "SOT33", "SOT89", "TO126", "TO127", "TO18", "TO202", "TO218",
         "TO220", "TO3", "TO39", "TO5", "TO59", "TO61", "TO66", "TO92"}

# (case, pin order) -> picture; "-" is the usual order of the case.
PICTURES = {
    ("TO92", "EBC"): "t01",
    ("TO92", "CBE"): "t02",
    ("TO92", "ECB"): "t03",
    ("TO18", "-"): "t04",
    ("TO39", "-"): "t05",
    ("TO5", "-"): "t05",
    ("TO126", "-"): "t06",
    ("TO220", "-"): "t07",
    ("TO3", "-"): "t08",
    ("SOT23", "-"): "t09",
    ("TO202", "-"): "t10",
    ("TO218", "-"): "t11",
    ("TO66", "-"): "t12",
    ("SOT89", "-"): "t13",
}
# Darlington pictures: (case, polarity) -> picture.
DARLINGTON_PICTURES = {
    ("TO220", "npn"): "ts1",
    ("TO220", "pnp"): "ts2",
    ("TO126", "npn"): "ts3",
    ("TO126", "pnp"): "ts4",
}
# The most common order of a case, for a record whose order is not known.
DEFAULT_ORDER = {"TO92": "CBE"}

NUMBER = re.compile(r"^[0-9]+(,[0-9]+)?$")
HFE = re.compile(r"^([<>][0-9]+|[0-9]+|[0-9]+-[0-9]+)$")


def picture_for(case, order, dar, pol):
    if dar == "Yes" and (case, pol) in DARLINGTON_PICTURES:
        return DARLINGTON_PICTURES[(case, pol)]
    if order == "-" and case in DEFAULT_ORDER:
        order = DEFAULT_ORDER[case]
    return PICTURES.get((case, order), "Abb00")


def read_table(path):
    records = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line or line.startswith("#"):
                continue
            cols = line.split("\t")
            if len(cols) == 9:
                cols.append("")
            if len(cols) != 10:
                sys.exit(f"{path}:{number}: expected 10 columns, got {len(cols)}")
            typ, pol, dar, u, i, p, hfe, case, order, equiv = cols
            where = f"{path}:{number} ({typ})"
            checks = [
                (0 < len(typ) <= 20 and " " not in typ and "|" not in typ, "type"),
                (pol in ("npn", "pnp"), "polarity"),
                (dar in ("Yes", "No"), "Darlington"),
                (u.isdigit() and len(u) <= 6, "voltage"),
                (NUMBER.match(i) is not None and len(i) <= 6, "current"),
                (NUMBER.match(p) is not None and len(p) <= 6, "power"),
                (HFE.match(hfe) is not None and len(hfe) <= 12, "current gain"),
                (case in CASES, "case"),
                (" " not in equiv and len(equiv) <= 200, "equivalents"),
            ]
            for ok, what in checks:
                if not ok:
                    sys.exit(f"{where}: bad {what}")
            records.append({"type": typ, "pol": pol, "dar": dar, "u": u, "i": i, "p": p,
                            "hfe": hfe, "case": case, "order": order, "equiv": equiv})
    return records


def check_set(records):
    by_type = {}
    for r in records:
        key = r["type"].upper()
        if key in by_type:
            sys.exit(f"type {r['type']} listed twice")
        by_type[key] = r
    # An equivalent type in the set must be a substitute: same polarity and kind.
    problems = []
    for r in records:
        for other in filter(None, r["equiv"].split(",")):
            o = by_type.get(other.upper())
            if o is None:
                continue
            if other.upper() == r["type"].upper():
                problems.append(f"{r['type']}: lists itself as equivalent")
            elif (o["pol"], o["dar"]) != (r["pol"], r["dar"]):
                problems.append(f"{r['type']}: equivalent {other} differs in polarity or kind")
    if problems:
        sys.exit("\n".join(problems))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "si_types.tsv")
    target = sys.argv[2] if len(sys.argv) > 2 else os.path.join(
        here, "..", "..", "data", "Dat", "Si.zdt")
    records = read_table(source)
    check_set(records)
    records.sort(key=lambda r: (r["type"].lower(), r["type"]))
    lines = []
    for r in records:
        picture = picture_for(r["case"], r["order"], r["dar"], r["pol"])
        fields = ["", r["type"], r["pol"], r["dar"], r["u"], r["i"], r["p"], r["hfe"],
                  picture, r["case"], r["equiv"], "0"]
        lines.append("\t".join(fields) + "\r\n")
    with open(target, "wb") as f:
        f.write("".join(lines).encode("cp1252"))
    print(f"{len(records)} records written to {os.path.normpath(target)}")


if __name__ == "__main__":
    main()

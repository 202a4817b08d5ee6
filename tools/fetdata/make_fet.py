#!/usr/bin/env python3
"""Writes the bundled field-effect transistor data set Dat/FET.zdt from fet_types.tsv.

Usage: make_fet.py [source.tsv] [target.zdt]
Defaults: fet_types.tsv beside this script and data/Dat/FET.zdt of the source tree.

The output is Windows-1252 text, one record a line, each line (the last too) ended with
CR LF, 10 fields separated by one TAB: empty key, type, polarity ("n-ch" or "p-ch"),
V_DS, I_D, P_tot, picture name, case, equivalent types, quantity "0". Records are in
ascending type order, letter case ignored. The picture name follows from case, kind
and pin order by the same table as FET/diagrams.cpp.
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import zdt_common  # noqa: E402

# (case, kind, pin order) -> picture.
PICTURES = {
    ("TO92", "JFET", "DSG"): "f01",
    ("TO92", "JFET", "SGD"): "f02",
    ("TO92", "MOSFET", "SGD"): "f03",
    ("TO92", "MOSFET", "DGS"): "f04",
    ("SOT23", "MOSFET", "GSD"): "f05",
    ("SOT23", "JFET", "DSG"): "f06",
    ("TO220", "MOSFET", "GDS"): "f07",
    ("TO3", "MOSFET", "GS"): "f08",
    ("TO18", "JFET", "SDG"): "f09",
}


def read_table(path):
    records = []
    for number, cols in zdt_common.table_rows(path, 9):
        typ, pol, kind, u, i, p, case, order, equiv = cols
        checks = zdt_common.value_checks(typ, u, i, p, case, equiv)
        checks.insert(1, (pol in ("n-ch", "p-ch"), "polarity"))
        checks.insert(2, (kind in ("JFET", "MOSFET"), "kind"))
        checks.append(((case, kind, order) in PICTURES, "pin order"))
        zdt_common.fail_on(checks, f"{path}:{number} ({typ})")
        records.append({"type": typ, "pol": pol, "kind": kind, "u": u, "i": i, "p": p,
                        "case": case, "order": order, "equiv": equiv})
    return records


def fields(r):
    picture = PICTURES[(r["case"], r["kind"], r["order"])]
    return ["", r["type"], r["pol"], r["u"], r["i"], r["p"], picture, r["case"],
            r["equiv"], "0"]


def main():
    source, target = zdt_common.source_and_target(__file__, "fet_types.tsv", "FET.zdt")
    # An equivalent type in the set must be a substitute: same polarity and kind.
    zdt_common.build(read_table(source), lambda r: (r["pol"], r["kind"]), target, fields)


if __name__ == "__main__":
    main()

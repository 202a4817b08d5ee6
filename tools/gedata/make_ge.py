#!/usr/bin/env python3
"""Writes the bundled germanium transistor data set Dat/Ge.zdt from ge_types.tsv.

Usage: make_ge.py [source.tsv] [target.zdt]
Defaults: ge_types.tsv beside this script and data/Dat/Ge.zdt of the source tree.

The output is Windows-1252 text, one record a line, each line (the last too) ended with
CR LF, 11 fields separated by one TAB: empty key, type, polarity, max. collector-emitter
voltage, I_C, P_tot, current gain, picture name, case, equivalent types, quantity "0".
Records are in ascending type order, letter case ignored. The picture name follows from
case and pin order by the same table as Quarvo/diagrams.cpp.
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import zdt_common  # noqa: E402

# (case, pin order) -> picture; "-" is the usual order of the case, "inline" the TO1 can
# or glass envelope with its leads in one row (filed as TO18), "?" an order not drawn.
PICTURES = {
    ("TO18", "inline"): "t14",
    ("TO18", "-"): "t04",
    ("TO5", "-"): "t05",
    ("TO39", "-"): "t05",
    ("TO3", "-"): "t08",
    ("TO66", "-"): "t12",
}
ORDERS = {"-", "inline", "?"}


def picture_for(case, order):
    return PICTURES.get((case, order), "Abb00")


def read_table(path):
    records = []
    for number, cols in zdt_common.table_rows(path, 9):
        typ, pol, u, i, p, hfe, case, order, equiv = cols
        checks = zdt_common.field_checks(typ, pol, u, i, p, hfe, case, equiv)
        checks.append((order in ORDERS, "pin order"))
        checks.append((order == "?" or (case, order) in PICTURES, "pin order for this case"))
        zdt_common.fail_on(checks, f"{path}:{number} ({typ})")
        records.append({"type": typ, "pol": pol, "u": u, "i": i, "p": p, "hfe": hfe,
                        "case": case, "order": order, "equiv": equiv})
    return records


def fields(r):
    return ["", r["type"], r["pol"], r["u"], r["i"], r["p"], r["hfe"],
            picture_for(r["case"], r["order"]), r["case"], r["equiv"], "0"]


def main():
    source, target = zdt_common.source_and_target(__file__, "ge_types.tsv", "Ge.zdt")
    # An equivalent type in the set must be a substitute: same polarity.
    zdt_common.build(read_table(source), lambda r: r["pol"], target, fields)


if __name__ == "__main__":
    main()

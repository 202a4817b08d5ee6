#!/usr/bin/env python3
"""Writes the bundled transistor data set Dat/Si.zdt from si_types.tsv.

Usage: make_si.py [source.tsv] [target.zdt]
Defaults: si_types.tsv beside this script and data/Dat/Si.zdt of the source tree.

The output is Windows-1252 text, one record a line, each line (the last too) ended with
CR LF, 12 fields separated by one TAB: empty key, type, polarity, Darlington, V_CEO, I_C,
P_tot, current gain, picture name, case, equivalent types, quantity "0". Records are in
ascending type order, letter case ignored. The picture name follows from case, pin order,
Darlington and polarity by the same table as Quarvo/diagrams.cpp.
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import zdt_common  # noqa: E402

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

def picture_for(case, order, dar, pol):
    if dar == "Yes" and (case, pol) in DARLINGTON_PICTURES:
        return DARLINGTON_PICTURES[(case, pol)]
    if order == "-" and case in DEFAULT_ORDER:
        order = DEFAULT_ORDER[case]
    return PICTURES.get((case, order), "Abb00")


def read_table(path):
    records = []
    for number, cols in zdt_common.table_rows(path, 10):
        typ, pol, dar, u, i, p, hfe, case, order, equiv = cols
        checks = zdt_common.field_checks(typ, pol, u, i, p, hfe, case, equiv)
        checks.insert(2, (dar in ("Yes", "No"), "Darlington"))
        zdt_common.fail_on(checks, f"{path}:{number} ({typ})")
        records.append({"type": typ, "pol": pol, "dar": dar, "u": u, "i": i, "p": p,
                        "hfe": hfe, "case": case, "order": order, "equiv": equiv})
    return records


def fields(r):
    picture = picture_for(r["case"], r["order"], r["dar"], r["pol"])
    return ["", r["type"], r["pol"], r["dar"], r["u"], r["i"], r["p"], r["hfe"],
            picture, r["case"], r["equiv"], "0"]


def main():
    source, target = zdt_common.source_and_target(__file__, "si_types.tsv", "Si.zdt")
    # An equivalent type in the set must be a substitute: same polarity and kind.
    zdt_common.build(read_table(source), lambda r: (r["pol"], r["dar"]), target, fields)

if __name__ == "__main__":
    main()

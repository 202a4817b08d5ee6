#!/usr/bin/env python3
"""Writes the bundled thyristor and triac data sets Dat/Thy.zdt and Dat/Tri.zdt from
thy_types.tsv and tri_types.tsv.

Usage: make_thy.py [target folder]
Default: data/Dat of the source tree.

Both files share one record layout. The output is Windows-1252 text, one record a line,
each line (the last too) ended with CR LF, 9 fields separated by one TAB: empty key,
type, V_DRM, I_T(RMS), P_G(AV), picture name, case, equivalent types, quantity "0".
Records are in ascending type order, letter case ignored. The picture name follows
from case and pin order by the same tables as Thyristor/diagrams.cpp.
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import zdt_common  # noqa: E402

# (case, pin order) -> picture, for each data set.
THYRISTOR_PICTURES = {
    ("TO92", "K,G,A"): "th01",
    ("TO92", "A,G,K"): "th02",
    ("TO126", "K,A,G"): "th03",
    ("TO220", "K,A,G"): "th04",
    ("TO220", "K,A,G/iso"): "th05",
    ("TO218", "K,A,G"): "th06",
}
TRIAC_PICTURES = {
    ("TO92", "A1,G,A2"): "tr01",
    ("TO92", "A2,G,A1"): "tr02",
    ("TO126", "A1,A2,G"): "tr03",
    ("TO220", "A1,A2,G"): "tr04",
    ("TO220", "A1,A2,G/iso"): "tr05",
    ("TO218", "A1,A2,G/iso"): "tr06",
}

DATA_SETS = [
    ("thy_types.tsv", "Thy.zdt", THYRISTOR_PICTURES),
    ("tri_types.tsv", "Tri.zdt", TRIAC_PICTURES),
]


def read_table(path, pictures):
    records = []
    for number, cols in zdt_common.table_rows(path, 7):
        typ, u, i, p, case, order, equiv = cols
        checks = zdt_common.value_checks(typ, u, i, p, case, equiv)
        checks.append(((case, order) in pictures, "pin order"))
        zdt_common.fail_on(checks, f"{path}:{number} ({typ})")
        records.append({"type": typ, "u": u, "i": i, "p": p, "case": case,
                        "picture": pictures[(case, order)], "equiv": equiv})
    return records


def fields(r):
    return ["", r["type"], r["u"], r["i"], r["p"], r["picture"], r["case"], r["equiv"], "0"]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "Dat")
    for source, target, pictures in DATA_SETS:
        # Thyristors and triacs have no polarity: any type of the set may stand in.
        zdt_common.build(read_table(os.path.join(here, source), pictures), lambda r: None,
                         os.path.join(folder, target), fields)


if __name__ == "__main__":
    main()

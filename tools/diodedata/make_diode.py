#!/usr/bin/env python3
"""Writes the bundled diode data set Dat/Dioden.zdt from diode_types.tsv.

Usage: make_diode.py [source.tsv] [target.zdt]
Defaults: diode_types.tsv beside this script and data/Dat/Dioden.zdt of the source tree.

The output is Windows-1252 text, one record a line, each line (the last too) ended with
CR LF, 8 fields separated by one TAB: empty key, type, material, zener voltage Uz [V],
reverse voltage U [V], current I [A], power P [W], quantity "0". Records are in ascending
type order, letter case ignored. The source table's header says what each number means.
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import zdt_common  # noqa: E402

MATERIALS = ["GaAs", "Ge", "Se", "Si"]


def number_or_empty(text):
    return text == "" or (zdt_common.NUMBER.match(text) is not None and len(text) <= 6)


def read_table(path):
    records = []
    for number, cols in zdt_common.table_rows(path, 6):
        typ, mat, uz, u, i, p = cols
        checks = [
            (0 < len(typ) <= 20 and " " not in typ and "|" not in typ, "type"),
            (mat in MATERIALS, "material"),
            (number_or_empty(uz), "zener voltage"),
            (u == "" or (u.isdigit() and len(u) <= 6), "reverse voltage"),
            (number_or_empty(i), "current"),
            (number_or_empty(p), "power"),
            # A zener diode is rated by its zener voltage, every other diode by U.
            ((uz == "") != (u == ""), "zener or reverse voltage (exactly one of them)"),
        ]
        zdt_common.fail_on(checks, f"{path}:{number} ({typ})")
        records.append({"type": typ, "mat": mat, "uz": uz, "u": u, "i": i, "p": p,
                        "equiv": ""})
    return records


def fields(r):
    return ["", r["type"], r["mat"], r["uz"], r["u"], r["i"], r["p"], "0"]


def main():
    # The diode record has no equivalent types; the set check finds repeated types.
    zdt_common.run(__file__, "diode_types.tsv", "Dioden.zdt", read_table, lambda r: r["mat"], fields)


if __name__ == "__main__":
    main()

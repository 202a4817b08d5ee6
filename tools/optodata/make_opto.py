#!/usr/bin/env python3
"""Writes the bundled optocoupler data set Dat/Opto.zdt from opto_types.tsv.

Usage: make_opto.py [source.tsv] [target.zdt]
Defaults: opto_types.tsv beside this script and data/Dat/Opto.zdt of the source tree.

The output is Windows-1252 text, one record a line, each line (the last too) ended with
CR LF, 9 fields separated by one TAB: empty key, type, input current [mA], input element
code, output voltage [V], output element code, picture name, equivalent types, quantity
"0". Records are in ascending type order, letter case ignored.

The element codes are the program's fixed lists, in the order the program shows them; the
notes documents data/help/ocNote/<language>.md explain each code. The pictures are drawn by
the build (Opto/diagrams.cpp, on the diagram kit diagramkit/) into the
installation tree's ocAbb folder.
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import zdt_common  # noqa: E402

INPUT_CODES = ["2LED", "IcLED", "LED", "LEDmR", "LEDmV", "LSTTL", "...VL", "...VH"]
OUTPUT_CODES = ["1-Ö", "1-S", "...Ö", "...S", "2SCR", "2Dar", "A-Sw", "CMOS", "DARmB", "DARoB",
                "FD", "FLD", "IC", "NPNmB", "NPNoB", "PR...", "SCRmG", "SCRoG", "TRI", "TRImN"]

# Picture -> (input elements, output elements) it shows; the same table as the comment at
# the top of Opto/diagrams.cpp.
PICTURES = {
    "oc01": ({"LED"}, {"NPNoB"}),     # DIP4, transistor
    "oc02": ({"LED"}, {"NPNmB"}),     # DIP6, transistor with base
    "oc03": ({"LED"}, {"NPNoB"}),     # DIP6, transistor, pin 6 not connected
    "oc04": ({"LED"}, {"DARmB"}),     # DIP6, Darlington with base
    "oc05": ({"LED"}, {"DARoB"}),     # DIP4, Darlington
    "oc06": ({"LED"}, {"TRI"}),       # DIP6, triac driver
    "oc07": ({"LED"}, {"TRImN"}),     # DIP6, triac driver with zero-crossing circuit
    "oc08": ({"LED"}, {"SCRmG"}),     # DIP6, thyristor with gate
    "oc09": ({"2LED"}, {"NPNmB"}),    # DIP6, AC input, transistor with base
    "oc10": ({"2LED"}, {"NPNoB"}),    # DIP4, AC input, transistor
    "oc11": ({"LED"}, {"IC"}),        # DIP8, logic gate with enable
    "oc12": ({"LED"}, {"FD"}),        # DIP8, photodiode and transistor
    "oc13": ({"LED"}, {"NPNoB"}),     # DIP8, two channels
    "oc14": ({"LED"}, {"NPNoB"}),     # DIP16, four channels
    "oc15": ({"LED"}, {"IC"}),        # DIP6, Schmitt trigger
    "oc16": ({"LED"}, {"DARmB"}),     # DIP8, photodiode and split Darlington
}


def read_table(path):
    records = []
    for number, cols in zdt_common.table_rows(path, 7):
        typ, i, ein, u, aus, picture, equiv = cols
        allowed = PICTURES.get(picture)
        checks = [
            (0 < len(typ) <= 20 and " " not in typ and "|" not in typ, "type"),
            (zdt_common.NUMBER.match(i) is not None and len(i) <= 6, "input current"),
            (ein in INPUT_CODES, "input element"),
            (u.isdigit() and len(u) <= 6, "output voltage"),
            (aus in OUTPUT_CODES, "output element"),
            (allowed is not None, "picture"),
            (allowed is not None and ein in allowed[0] and aus in allowed[1],
             "picture for these elements"),
            (" " not in equiv and len(equiv) <= 200, "equivalents"),
        ]
        zdt_common.fail_on(checks, f"{path}:{number} ({typ})")
        records.append({"type": typ, "i": i, "ein": ein, "u": u, "aus": aus,
                        "picture": picture, "equiv": equiv})
    return records


def fields(r):
    return ["", r["type"], r["i"], r["ein"], r["u"], r["aus"], r["picture"], r["equiv"], "0"]


def main():
    # An equivalent type in the set must be a substitute: same input and output element.
    zdt_common.run(__file__, "opto_types.tsv", "Opto.zdt", read_table,
                   lambda r: (r["ein"], r["aus"]), fields)


if __name__ == "__main__":
    main()

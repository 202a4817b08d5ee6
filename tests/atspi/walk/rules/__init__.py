"""The rules the walk checks, a family to a module: each module defines its rules (tag, what the
rule claims, the fixture faults that fire it) and a mixin whose methods check them, which Run
takes in (run.py). The order of the modules below is the order of the report's "checked: ..."."""

from . import cannot, choices, focus, keyboard, language, lists, names, program, shown, tab, values, windows
from .registry import RULES  # noqa: F401  (the rules, for the report and the self-test)

# The families in the order the report names their rules (a family's module may read its
# tags from another's, so the order the modules are read in is no order).
FAMILIES = (program, windows, focus, names, tab, keyboard, choices, lists, values, shown, language, cannot)
RULES.sort(key=lambda r: [f.__name__ for f in FAMILIES].index(r.family))

"""Rules of the walk: a rule that cannot run where it applies. Each rule is its tag (one name, defined
here), what it claims, and the walk fixture's faults that make it fire alone; its check is the
mixin's methods below, which Run takes in (run.py).
"""

import re

from .choices import COMBO
from .registry import RULES, Rule, rule
from .values import VALUE


# Where a rule cannot run where it applies, and why: (program, by its name or kind; rule;
# what cannot be checked, a regular expression over the walk's words for it; why). Anywhere
# else a rule that cannot run fails the walk ("cannot").
EXCEPTIONS = [
    ("database", COMBO, r'^combo box "(Gehäuse|Package|Darlington|Material|Eingangselement|Input element|'
                          r'Ausgangselement|Output element)" is not stepped: \w+ moves nothing',
     "the record's boxes (its package, Darlington, material, input and output element): the program locks them "
     "against the keys while it shows a record, whose values they show; edit mode unlocks them, and the walk's Tab "
     "walk in edit mode steps them there"),
    ("database", VALUE, r'^scroll bar "(Menge|Quantity)" .* is not stepped: its box shows no number',
     "the stock quantity of a record being entered, whose box is empty: the arrows count a whole quantity from 0 "
     "to 9999 and leave any other text as it is; the walk steps the bar where a record shows its quantity"),
    ("walkfixture", COMBO, r'^combo box "Locked:" is not stepped: \w+ moves nothing',
     "the fixture's stand-in for a box the program locks against the keys"),
]


CANNOT = rule(
    "cannot",
    "a rule that cannot run where it applies fails, but where EXCEPTIONS names it with its reason",
    faults="unexcepted-locked-box")


class CannotRule:
    """A rule that cannot run."""

    def cannot(self, rule, text):
        """A rule that cannot run where it applies: a failure, unless EXCEPTIONS names it (a note
        with its reason then)."""
        assert isinstance(rule, Rule) and rule in RULES, rule
        self.checked(CANNOT)
        why = next((why for program, r, rx, why in EXCEPTIONS if program in (self.program.name, self.program.kind)
                    and r == rule and re.search(rx, text)), None)
        if why is None:
            self.problem(CANNOT, f"the rule \"{rule}\" cannot run: {text}")
        else:
            self.note(f"{rule}: {text} ({why})")

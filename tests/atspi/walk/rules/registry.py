"""The rules' registry: every rule the walk checks, in the order the report names them."""

import sys

# Every rule, family by family in the order rules/__init__.py names the families, and within
# a family in the order its module defines them: the report's "checked: ..." line and the
# self-test follow it.
RULES = []


class Rule(str):
    """A rule of the walk. It is its tag (the string itself: its problems carry "[tag]", the
    report counts it by it), with what it claims and the walk fixture's faults (walkfixture
    --fault NAME) of which each must make it fire alone in the self-test."""

    def __new__(cls, tag, claims, faults=(), family=None):
        self = super().__new__(cls, tag)
        self.claims = claims
        self.family = family      # the module that defines it
        self.faults = (faults,) if isinstance(faults, str) else tuple(faults)
        return self


def rule(tag, claims, faults=()):
    """Defines a rule and enters it in RULES: a tag is defined once."""
    assert tag not in RULES, f"the rule \"{tag}\" is defined twice"
    assert not any(f in r.faults for r in RULES for f in ((faults,) if isinstance(faults, str) else faults)), \
        f"a fault of the rule \"{tag}\" belongs to another rule"
    r = Rule(tag, claims, faults, family=sys._getframe(1).f_globals["__name__"])
    RULES.append(r)
    return r

"""The report: one program's lines in one language (its verdict, its problems, the rules that could not
run, how often each rule was checked), and a fixture walk's line of the self-test.
"""

import re

from .rules import RULES


def rules_of(problems):
    return sorted({re.match(r"^\[(\w+)\]", p).group(1) for p in problems})


def checked_line(counts):
    """How often each rule was checked in one walk, every rule named (a rule checked nowhere
    shows 0)."""
    return "    checked: " + ", ".join(f"{c} {counts.get(c, 0)}" for c in RULES)


def judge(program, lang, problems, seconds, notes=(), counts=None):
    """The report of one walk, and whether it failed: problems an expected failure names are
    reported and pass. It says how often each rule was checked, and which rules could not run
    where EXCEPTIONS lets them."""
    lines, unexpected, seen = [], [], set()
    for p in problems:
        item = next((item for rx, item in program.expected_failures if re.search(rx, p)), None)
        if item:
            seen.add(item)
            lines.append(f"  expected ({item}): {program.name} {lang}: {p}")
        else:
            unexpected.append(p)
    for _, item in program.expected_failures:
        if item not in seen:
            lines.append(f"  no longer happens, its expected failure can go: {program.name} {lang}: {item}")
    # A failed program's own line names the rules it broke.
    verdict = f"FAILED [{', '.join(rules_of(unexpected))}]" if unexpected else "ok"
    lines.append(f"{program.name} {lang}: {verdict} ({seconds:.1f} s)")
    lines += [f"    {p}" for p in unexpected]
    lines += [f"    not checked: {n}" for n in notes]
    lines.append(checked_line(counts or {}))
    return "\n".join(dict.fromkeys(lines)), bool(unexpected)


def judge_fault(program, lang, problems, seconds, notes=(), counts=None):
    """The report of one walk of the fixture: clean, no rule fires; with a fault, the rule of
    the check that names the fault fires (others may too)."""
    fault = program.args[1] if program.args else None
    rules = rules_of(problems)
    check = next((c for c in RULES if fault in c.faults), None)
    if fault is None:
        failed = bool(problems)
        head = f"self-test, no fault: {'ok' if not failed else 'FAILED, rules fired on the clean fixture'}"
    else:
        failed = check is None or check not in rules
        head = (f"self-test, fault {fault}: " +
                (f"ok, rule \"{check}\" fired" if not failed else f"FAILED, rule \"{check if check else '?'}\" "
                                                                       "did not fire") +
                (f" (all rules fired: {', '.join(rules)})" if rules else ""))
    lines = [f"{head} ({seconds:.1f} s)"] + [f"    {p}" for p in problems] + [f"    not checked: {n}" for n in notes]
    return "\n".join(lines), failed, (fault, rules)

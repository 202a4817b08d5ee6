"""The programs the walk walks (PROGRAMS: a row each, with its steps, forbidden names and expected
failures), the programs the build lists without a row, the walk fixture, and choosing among them.
"""

from .texts import EXIT, HIT_LIST_FRAME


class Program:
    def __init__(self, name, path, kind, forbidden=None, expected_failures=(), steps=(), bands=0, store_ok=None,
                 args=(), exit_buttons=None):
        self.name = name
        self.path = path              # relative to the installation tree ("medium/..." for the wizard)
        self.kind = kind              # launcher, database, calculator, wizard, uninstaller, fixture
        self.forbidden = forbidden or {}
        self.expected_failures = list(expected_failures)   # (regular expression over a problem, item)
        self.steps = steps            # what the walk does after the first look, by name
        self.bands = bands            # colour bands that must be Tab stops
        self.store_ok = store_ok or {"DE": "OK", "UK": "OK"}   # the button that stores a modified record
        self.args = list(args)
        # The buttons that end a program without menus, by language.
        self.exit_buttons = exit_buttons or {lang: (EXIT[lang], "Schließen", "Close", "OK") for lang in EXIT}


def database(name, path, **kw):
    forbidden = kw.pop("forbidden", HIT_LIST_FRAME)
    forbidden = {lang: [forbidden[lang]] if isinstance(forbidden[lang], str) else forbidden[lang]
                 for lang in forbidden}
    steps = ("modify", "store", "new", "delete") + \
        (("component list",) if kw.pop("component_list", True) else ()) + \
        (("search",) if kw.pop("search", True) else ()) + \
        tuple(kw.pop("steps", ()))
    return Program(name, path, "database", forbidden=forbidden, steps=steps, **kw)


def calculator(name, **kw):
    return Program(name, "AddApp/" + name, "calculator", **kw)


PROGRAMS = [
    Program("Lumora", "Lumora", "launcher"),
    database("Quarvo", "Quarvo", steps=("current gain",)),
    database("Ambrel", "Ambrel", steps=("picture chooser",)),
    database("FET", "FET"),
    database("Thyristor", "Thyristor"),
    database("Triac", "Triac"),
    database("Opto", "Opto"),
    database("Dioden", "Dioden"),
    database("IC", "IC", forbidden={"DE": [], "UK": []}, search=False, component_list=False,
             store_ok={"DE": "Übernehmen", "UK": "Accept"}),
    calculator("Chromar", bands=4, steps=("colour picker",)),
    calculator("Wendix", bands=3),
    calculator("Splitra"),
    calculator("Splitra3"),
    calculator("Tolvik"),
    calculator("Minvo"),
    calculator("Swingor", steps=("values",)),
    calculator("Swingar", steps=("values",)),
    calculator("Davuv", steps=("formula", "values")),
    calculator("78xx", steps=("calculate",)),
    calculator("Capsel"),
    Program("Setup wizard", "medium/lumorastp", "wizard",
            forbidden={"DE": ["Installationsort"], "UK": ["Installation location"]}),
    # The medium's starter: the walk follows it to the setup wizard it starts (walk_starter).
    Program("Setup", "medium/Setup", "starter",
            forbidden={"DE": ["Installationsort"], "UK": ["Installation location"]}),
    # Walked in an installation the copy job made (see make_installation): its own window.
    Program("Purgel", "Purgel", "uninstaller", exit_buttons={"DE": ("Abbrechen",), "UK": ("Cancel",)},
            steps=("removal question",)),
]


# The kinds of program the build lists (--programs): every one of them is walked, with its
# row of PROGRAMS where it has one and with a plain row of its kind where it has none.
LISTED_KINDS = {"database": database,
                "calculator": lambda name, path: calculator(name)}


def programs_to_walk(list_file):
    """PROGRAMS as the build has them: the rows of the programs of the kinds it lists that it
    builds, in the rows' order, then the programs it lists without a row; a row for a
    program of those kinds that the build does not list is an error that names it."""
    built = []
    with open(list_file, encoding="utf-8") as f:
        for line in f:
            if line.strip():
                kind, name, path = line.split()
                built.append((kind, name, path))
    listed = {name for _, name, _ in built}
    stale = [p.name for p in PROGRAMS if p.kind in LISTED_KINDS and p.name not in listed]
    if stale:
        raise SystemExit(f"{list_file} does not list {', '.join(stale)}, which PROGRAMS walks")
    rows = {p.name for p in PROGRAMS}
    return PROGRAMS + [LISTED_KINDS[kind](name, path) for kind, name, path in built if name not in rows]


# The walk fixture: one window with a control of each kind the checks read, and a dialog and
# a tool window it opens; --fault NAME shows one fault.
FIXTURE = Program("walkfixture", "walkfixture", "fixture",
                  steps=("fixture store", "fixture find", "fixture delete", "fixture options", "fixture palette"))


def choose(programs, names, kinds, share):
    """The programs a walk is asked for, of those given: by name (an unknown name is an
    error), by kind, then every N-th of them from the K-th (share "K/N")."""
    known = {p.name for p in programs}
    unknown = [n for n in names or () if n not in known]
    if unknown:
        raise ValueError(f"no program is named {', '.join(repr(n) for n in unknown)} (known: "
                         f"{', '.join(sorted(known))})")
    kinds = set(kinds.split(",")) if kinds else None
    chosen = [p for p in programs if (not names or p.name in names) and (not kinds or p.kind in kinds)]
    k, n = (int(v) for v in share.split("/"))
    return chosen[k - 1::n]

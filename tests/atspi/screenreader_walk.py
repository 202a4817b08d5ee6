#!/usr/bin/env python3
"""What a screen reader and a keyboard user get from every program of the suite.

Runs each program of PROGRAMS from a temporary copy of the installation tree in each
language of LANGUAGES (written into the copy's Lang.lng), on a private desktop (see
desktop.py), reads it through the AT-SPI bridge as a screen reader does and drives it with
the keyboard alone. What it checks is the table CHECKS: each check has a rule, and most have
faults the test program walkfixture shows when asked (--fault NAME), so that --self-test
can show that the rule fires on each of its faults and stays quiet without them.

Beside the Tab walk and the steps a program names, the walk opens every window the menus
offer (MENU_ITEMS_LEFT and MENUS_LEFT name what it leaves alone) through the keys a keyboard
user presses, closes each by Escape and opens it again
for each other way it offers to close (OK by Enter from a field, Cancel or Close by its key,
the window's close box), switches the program's language by its language menu, and last ends
the program by its keys; a program that switched its language is started once more in the
new language, to compare. Every push button the walk presses it presses by its key, never
by the bridge's action (that only after the key failed, said as a problem).

The rules of a control's kind hold wherever the walk meets a control of that kind: the Tab
walk of every window it opens (the main window, edit mode, every window a menu, a button or a
step opens) gives every control it reaches the rules of its kind: a combo box steps, an option
group has exactly one button chosen and its arrows move it, a check box switches, a
comparison operator steps, a box takes typing (an empty one, and one that shows a text), a
scroll bar, spin box or slider steps by its keys the way its picture shows and speaks its
box's number, and a list moves its current row by its keys, selected and spoken.

What a program shows is also read apart from the bridge, from the program itself: the walk
preloads its hook (walkhook.cpp, --hook) into every program it starts, which tells the texts
its labels paint, the captions of its menus, its lists' current rows and every control as
the program has it (kind, place, enabled and checked state, value, caption). A label must
speak what it shows; every showing control, after every step (the program's snapshot read
once a step), must be offered over the bridge as the program shows it (shown against spoken:
its role fits its kind, its states, its value). The
uninstaller is walked in a real installation that the copy job makes (walkinstall.cpp,
--installer), so that it shows its own window.

Every wait is the wait of one step, bounded on its own and generous (a busy machine slows
every answer): a window must become active, the focus must settle, a command must end. A
window the desktop leaves inactive is a failure of the program; the walk then activates it
as the user would pick it, so that the rest of the walk still tells something.

The rules of windows attach to windows, not to steps: every window the walk opens, by any
step (a menu, a button, a check box, a question, a colour band), and any window a step leaves
open, is met in one place (Run.meet) and judged by every window rule: it becomes active and
lies inside the screen, its focus on opening, a question's text and preset answer, its Tab
stops, then Escape, and it is opened again for each other way it offers to close (OK by Enter
from its first field and by Enter on its list's current item, Cancel or Close by its key, the
window's close box), the keyboard back on its opener after each.

A rule that cannot run where it applies (a box locked against the keys, a program without a
language menu, a window the walk cannot open again) fails the walk ("cannot"), but where
EXCEPTIONS names it with its reason: the report says it then ("not checked: ..."). The report
of each program in each language says how often each rule was checked ("checked: ..."), so
that a rule checked nowhere is seen.

The setup wizard is walked twice: started on its own (as the walk prepares the installation
marker), and as a user meets it, started by the medium's starter Setup.

Known open items are listed per program as expected failures: a problem matching one is
reported and does not fail the run; an expected failure that no longer happens is reported
as such, so that its entry can go.

A walk ended by a signal (SIGTERM, SIGHUP, SIGINT) or by its own --timeout ends every process
it started: each worker unwinds to its teardown (Stopped is no Exception a step could take
for a failed call), and what a worker could not end its parent ends from the process groups
the worker's desktop listed.

Exit status: 0 all well, 1 problems found, 2 the environment could not be set up.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import (ITEM_HOLDERS, PART_ROLES, WINDOW_ROLES, Desktop, SetupError, Stopped, activate,  # noqa: E402
                     all_descendants, children, descendants, end_groups, find_app, focused, give_focus, grab, has,
                     key, key_binding, labelled_by, name, press, pyatspi, role, states, stop_process, type_text,
                     wait_for, windows, xdotool_keys)

LANGUAGES = ("DE", "UK")
# How long a program may take to show a window a user can work in, and a shown window to
# become active; how long the focus must stay unchanged before it is judged, and how long a
# focus may take to arrive; how long a database's parameter search may take.
START_WAIT = 60
ACTIVE_WAIT = 15
FOCUS_QUIET = 1.0
FOCUS_WAIT = 10
SEARCH_WAIT = 120
# LUMORA_WALK_TRACE=1 prints every control the Tab key reaches.
TRACE = bool(os.environ.get("LUMORA_WALK_TRACE"))


class Check:
    def __init__(self, rule, what, faults=()):
        self.rule = rule      # the tag its problems carry
        self.what = what      # what it asks of a program
        # The walk fixture's switches that show the faults it catches.
        self.faults = (faults,) if isinstance(faults, str) else tuple(faults)


CHECKS = [
    Check("start", "the program shows its own window (not only a message box) and the walk reaches it",
          "message-only"),
    Check("window", "every window reaches the bridge as a frame, dialog or alert, never as a filler",
          "filler-window"),
    Check("title", "every window a program shows speaks a title", "untitled-window"),
    Check("hints", "a window of fixed size announces no Resize in its window-manager hints",
          "resizable-fixed-window"),
    Check("name", "every control a user reaches has a name: not empty, not a control's internal name, "
                  "not a whole paragraph, not one of the program's misleading names", "internal-name"),
    Check("caption", "a combo box is captioned by its own label (labelled-by), never by a frame around it",
          "frame-caption"),
    Check("combo", "a combo box speaks its value; an arrow key moves it to the next item, which it speaks, "
                   "and the other arrow key back (editable boxes that start empty too); an editable box without "
                   "items speaks the value typed into it", ("silent-combo", "silent-empty-combo")),
    Check("tab", "Tab steps reach every focusable control of the window, none unnamed, and come round",
          ("unnamed-tab-stop", "untabbable-button")),
    Check("option", "exactly one button of every option group Tab reaches speaks itself chosen; Tab into the "
                    "group lands on it, and the next Tab leaves the group; an arrow key moves the choice to another "
                    "button, which takes the focus and speaks it chosen, and the other arrow key moves it back",
          ("option-tab-all", "option-arrows-stuck", "option-none-chosen")),
    Check("check", "Space switches every enabled check box Tab reaches, which speaks its new state, and Space "
                   "again switches it back", "dead-check-box"),
    Check("operator", "a comparison operator (\"U >=\") is a Tab stop that Space and Enter each switch to the "
                      "next operator, which it speaks", ("click-only-operator", "space-only-operator")),
    Check("escape", "Escape closes every window the walk opens, every window a menu offers among them",
          ("sticky-dialog", "sticky-menu-window")),
    Check("active", "every window a program shows a user becomes active by itself (the desktop gives it the "
                    "keyboard): its main window at start, every window the walk opens, the window Escape returns to",
          "inactive-window"),
    Check("focus", "a focused, named control, judged once the focus has settled (unchanged for a while): at start, "
                   "after every command the walk runs, in every window the walk opens when it opens (before any "
                   "Tab), and after a window closed",
          ("focus-lost", "escape-unnamed-focus", "start-focus-lost", "late-focus-lost", "escape-late-focus-lost",
           "open-focus-lost")),
    Check("return", "after a window the walk opened closes, by any of its ways (Escape; OK, by Enter from a field or "
                    "on its list's current item; Cancel or Close, by its key; the window's close box), the focus is "
                    "back on the control that opened it (a button, a menu's window, a check box), and each of those "
                    "ways closes it",
          ("focus-not-returned", "cancel-focus-not-returned", "close-box-focus-not-returned",
           "enter-focus-not-returned")),
    Check("default", "a window with an OK button presses it by Enter from its first field (filled in where OK waits "
                     "for it) and by Enter on its list's current item (OK is its default button); a question "
                     "opens with the answer the program presets focused (a record's deletion: Yes; the uninstaller's "
                     "removal: No)", ("no-default-button", "question-preset-no", "list-enter-dead")),
    Check("keyboard", "every control a user operates takes the keyboard: a scroll bar, spin box, slider, list or "
                      "table the program shows is a Tab stop (the scroll bars of a list, table or text excepted), "
                      "and every push button the walk presses takes its key (Space; Enter in a dialog or message "
                      "box), not only the bridge's action", ("untabbable-scroll-bar", "space-dead-button")),
    Check("stop", "every Tab stop lies inside its window's visible area and can act: every box Tab reaches that "
                  "the bridge calls editable (not read-only) takes typing, an empty one what is typed, one that shows "
                  "a text a text typed over it (a box that cannot act now is disabled or no Tab stop)",
          ("tab-stop-out-of-view", "greyed-tab-stop", "filled-box-swallows-typing")),
    Check("row", "a list or table with a current row (after a search, after the next type) offers that row "
                 "selected over the bridge and speaks its text (read from the program apart from the bridge)",
          "silent-current-row"),
    # The rules of the controls of a kind, wherever the Tab walk meets them, and of every
    # showing control after every step.
    Check("list", "a list or table Tab reaches moves its current row by Down, Up, End, Home, Page Down and Page "
                  "Up, each to the row the key names, and the row it moves to is selected and spoken (row)",
          "list-keys-stuck"),
    Check("value", "a scroll bar, spin box or slider Tab reaches steps by its keys in the direction its picture "
                   "shows (Up raises the number of its box; a plain bar's slider moves with the key) and back, and "
                   "speaks the number it shows (its box's, where it has one) after each step",
          ("count-steps-backwards", "stale-count")),
    Check("shown", "every showing control, after every step, is offered over the bridge as the program shows it "
                   "(told by the hook): a role of its kind, its enabled and chosen state, its value (a value "
                   "control its box's number) and a button its caption",
          ("greyed-reported-enabled", "combo-as-label")),
    Check("description", "a description that carries a value (a number with its unit) carries the value its control "
                         "shows, also after a mouse pointer rested on it and the value changed", "stale-description"),
    Check("language", "after the language menu switched the language while the program runs, no name or title of "
                      "its main window and menus that the walk read at the start still speaks the old language: "
                      "each is as the program started in the new language speaks it", "stale-language"),
    Check("letters", "no two menus of one menu bar, and no two items of one menu, share an Alt letter",
          ("shared-menu-letter", "shared-item-letter")),
    Check("keys", "the keys open every window the menus offer (the menu's Alt key, the arrow keys, Enter) and end "
                  "the program (its Exit item, or a button by its key); a menu the keys fail in is closed before the "
                  "walk goes on", "keyless-command"),
    Check("distinct", "the controls a user reaches in one window speak distinct names (a combo box its caption), "
                      "in every window of every program", ("same-names", "same-names-dialog")),
    Check("result", "a result a window shows (a calculator's results, a database's hit count) speaks the value it "
                    "shows: a label whose picture changes with a command (a step of a combo box or an option "
                    "group, a typed value, a calculate button, a search) speaks another text too, and speaks the "
                    "very text it shows (read from the program apart from the bridge)",
          ("fixed-word-result", "other-value-result")),
    Check("step", "the program's own steps find the menus, buttons and windows they use, each in the window it "
                  "works in, by role and name"),
    # The rules of every window the walk meets (Run.meet), and of the rules themselves.
    Check("screen", "every window the walk meets lies inside the screen", "off-screen-dialog"),
    Check("question", "a question speaks its text beside its title: every text it shows (read from the program "
                      "apart from the bridge) is spoken by the label that shows it, and it shows one",
          "silent-question"),
    Check("cannot", "a rule that cannot run where it applies fails, but where EXCEPTIONS names it with its reason",
          "unexcepted-locked-box"),
]
RULES = {c.rule for c in CHECKS}

# Where a rule cannot run where it applies, and why: (program, by its name or kind; rule;
# what cannot be checked, a regular expression over the walk's words for it; why). Anywhere
# else a rule that cannot run fails the walk ("cannot").
EXCEPTIONS = [
    ("database", "combo", r'^combo box "(Gehäuse|Package|Darlington|Material|Eingangselement|Input element|'
                          r'Ausgangselement|Output element)" is not stepped: \w+ moves nothing',
     "the record's boxes (its package, Darlington, material, input and output element): the program locks them "
     "against the keys while it shows a record, whose values they show; edit mode unlocks them, and the walk's Tab "
     "walk in edit mode steps them there"),
    ("database", "value", r'^scroll bar "(Menge|Quantity)" .* is not stepped: its box shows no number',
     "the stock quantity of a record being entered, whose box is empty: the arrows count a whole quantity from 0 "
     "to 9999 and leave any other text as it is; the walk steps the bar where a record shows its quantity"),
    ("walkfixture", "combo", r'^combo box "Locked:" is not stepped: \w+ moves nothing',
     "the fixture's stand-in for a box the program locks against the keys"),
]


# Names a control's internal name takes: "lblhfeMax", "Text2", "cboR1".
INTERNAL_NAME = re.compile(
    r"^(?:(?:lbl|txt|cmd|cbo|chk|opt|lst|img|pic)[A-Z0-9]\w*|"
    r"(?:Text|Label|Combo|List|Picture|Frame|Command|Check|Option|HScroll|VScroll|Image|Timer|Dir|File|Drive)\d+)$")
EDIT_ROLES = {"text", "entry", "password text", "spin button", "combo box", "editbar", "list", "table",
              "tree table", "tree", "slider", "scroll bar", "check box", "radio button", "push button",
              "toggle button"}
# A comparison operator speaks its quantity and its operator; Space steps through the three.
OPERATOR = re.compile(r"^(U|I|P|Uz) ?(>=|<=|=)(?!\S)")
OPERATOR_CYCLE = {">=": "<=", "<=": "=", "=": ">="}
# Controls a user operates, which must take the keyboard; the views whose own scroll bars
# they are excepted.
OPERABLE_ROLES = {"scroll bar", "spin button", "slider", "list", "table", "tree", "tree table", "list box"}
VIEW_ROLES = {"list", "table", "tree", "tree table", "list box", "text", "scroll pane", "combo box", "viewport"}
# What a picture reaches the bridge as: a plain widget is a filler.
PICTURE_ROLES = {"filler", "image", "icon"}
# A value a description carries: a number and its unit ("5.0 V", "1.5 kΩ", "12 %").
VALUE = re.compile(r"(?<![\w.,])(\d+(?:[.,]\d+)?)\s*([kMGmµunp]?(?:Ω|Ohm|V|A|W|F|Hz|s|%))(?!\w)")

# What the menu walk leaves alone: items that end the program (the last step ends it by its
# keys), that the steps run (New, Modify, Delete), that open the system's file dialog or a
# document in another program, or that change the main window in place; and the submenus
# of skins, languages, printouts (the system's print dialog) and the formula a calculator
# shows.
MENU_ITEMS_LEFT = {
    "DE": {"Beenden", "Neu", "Ändern", "Löschen", "Datenblatt speichern", "Hilfe", "verwendete Abkürzungen",
           "Info Verzeichnis öffnen", "Bauteilliste", "Zurücksetzen", "nur vorhandene Typen anzeigen"},
    "UK": {"Exit", "New", "Modify", "Delete", "Store datasheet", "Help", "Abbreviations",
           "Open information directory", "Component list", "Reset", "nur vorhandene Typen anzeigen"},
}
MENUS_LEFT = {"DE": {"Skin", "Skins", "Sprache", "Drucken", "Formel"},
              "UK": {"Skin", "Skins", "Language", "Print", "Formula"}}
EXIT = {"DE": "Beenden", "UK": "Exit"}
# The language menu, and its item for each language (compared regardless of case).
LANGUAGE_MENUS = {"Sprache", "Language"}
LANGUAGE_ITEMS = {"DE": "deutsch", "UK": "english"}

# The roles of the controls a command that edits a record puts the focus into.
FIELD_ROLES = {"text", "entry", "combo box", "spin button", "password text", "radio button", "check box"}

# Menu and button texts by language.
MODIFY = {"DE": "Ändern", "UK": "Modify"}
DELETE = {"DE": "Löschen", "UK": "Delete"}
NEW = {"DE": "Neu", "UK": "New"}
NEXT_TYPE = {"DE": "Nächster Typ", "UK": "Next type"}
# The menu item that shows and hides a database's list of all its types.
COMPONENT_LIST = {"DE": "Bauteilliste", "UK": "Component list"}
CANCEL = {"DE": "Abbrechen", "UK": "Cancel"}
YES = {"DE": "Ja", "UK": "Yes"}
NO = {"DE": "Nein", "UK": "No"}
# The uninstaller's button that goes on to its question.
PURGEL_GO = {"DE": "Weiter", "UK": "Next"}
# The buttons that close a window when Escape does not: the walk goes on after a failure.
CLOSERS = {"OK", "Abbrechen", "Cancel", "Schließen", "Close", "Nein", "No"}

# The regulator tool's calculate buttons; the Ohm's-law tool's formula menu.
CALCULATE = {"DE": ("R Berechnen", "Uout Berechnen"), "UK": ("R Calculation", "Uout Calculation")}
FORMULA_MENU = {"DE": "Formel", "UK": "Formula"}
# What the walk types into a calculator's empty box.
TYPED_VALUE = "10"

HIT_LIST_FRAME = {"DE": "Parametersuche - Optionen", "UK": "Parameter search - Options"}
PARAMETER_SEARCH = {"DE": "Parametersuche", "UK": "Parameter search"}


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


# ---------------------------------------------------------------------------------------
# The checks.

# Roles of the objects that hold controls: a label relation to one of them (Qt gives one to
# the title of a group box) names the group, not the control.
GROUP_ROLES = {"panel", "grouping", "filler", "page tab list", "scroll pane"}


def caption_of(o):
    """The caption a screen reader speaks with a combo box: the labels of its own that name it."""
    labels = [name(t) for t in labelled_by(o) if role(t) not in GROUP_ROLES]
    return next((n for n in labels if n.strip()), "")


def frame_around(o):
    p = o.parent
    while p is not None and role(p) not in WINDOW_ROLES and role(p) != "application":
        if role(p) in ("panel", "grouping") and name(p).strip():
            return name(p)
        p = p.parent
    return ""


def owner(o):
    """The control that speaks for o: a combo box for its own entry."""
    p = o.parent
    return p if p is not None and role(p) == "combo box" else o


def entry_of(combo):
    return next((c for c in children(combo) if role(c) == "text"), None)


def window_of(o):
    """The top-level object o lies in: its window, whatever role the bridge gives it."""
    p = o
    while p is not None and p.parent is not None and role(p.parent) != "application":
        p = p.parent
    return p


def text_of(o):
    try:
        return o.queryText().getText(0, -1)
    except Exception:
        return None


class Shown:
    """A control as the program has it (told by the hook): its Qt kind, place on the screen,
    whether it is enabled and checked (None: it cannot be checked), its value, caption,
    the accessible name the program set, and a scroll bar's or slider's range."""
    def __init__(self, kind, place, enabled, checked, value, caption, set_name, range_):
        self.kind, self.place, self.enabled, self.checked = kind, place, enabled, checked
        self.value, self.caption, self.set_name = value, caption, set_name
        parts = range_.split()
        self.minimum, self.maximum = (int(parts[0]), int(parts[1])) if len(parts) >= 2 else (None, None)
        self.vertical = len(parts) >= 3 and parts[2] == "v"
        self.inverted = "inverted" in parts


# The roles the bridge may report for a control of each Qt kind.
KIND_ROLES = {
    "QPushButton": {"push button", "toggle button"}, "QToolButton": {"push button", "toggle button"},
    "QCommandLinkButton": {"push button"}, "QCheckBox": {"check box"}, "QRadioButton": {"radio button"},
    "QComboBox": {"combo box"}, "QFontComboBox": {"combo box"}, "QLineEdit": {"text", "password text", "entry"},
    "QScrollBar": {"scroll bar"}, "QSlider": {"slider"}, "QDial": {"dial", "slider"},
    "QSpinBox": {"spin button"}, "QDoubleSpinBox": {"spin button"},
    "QListView": {"list", "list box"}, "QListWidget": {"list", "list box"},
    "QTableView": {"table", "tree table"}, "QTableWidget": {"table", "tree table"},
    "QTreeView": {"tree", "tree table"}, "QTreeWidget": {"tree", "tree table"},
}
VALUE_ROLES = {"scroll bar", "slider", "spin button", "dial"}


def strip_amp(caption):
    """A caption as a screen reader speaks it: its Alt letter's "&" dropped ("&&" is an "&")."""
    return re.sub(r"&(.)", r"\1", caption).strip()


def number(text):
    """The number a box shows ("12", "1,5"), or None."""
    try:
        return float(text.strip().replace(",", "."))
    except ValueError:
        return None


def current_value(o):
    try:
        return o.queryValue().currentValue
    except Exception:
        return None


def extents(o):
    try:
        e = o.queryComponent().getExtents(pyatspi().DESKTOP_COORDS)
        return (e.x, e.y, e.width, e.height)
    except Exception:
        return None


def partner_box(control, controls):
    """The text box beside a scroll bar, slider or spin box whose number it steps: one that
    touches it on the left or right (a few pixels apart) and lies level with it."""
    x, y, w, h = control.place
    for c in controls.values():
        if c.kind != "QLineEdit" or c is control:
            continue
        bx, by, bw, bh = c.place
        beside = -6 <= x - (bx + bw) <= 12 or -6 <= bx - (x + w) <= 12
        level = min(y + h, by + bh) - max(y, by) >= min(h, bh) / 2
        if beside and level:
            return c
    return None


class Run:
    def __init__(self, program, lang, app, proc):
        self.program = program
        self.lang = lang
        self.app = app
        self.proc = proc
        self.pid = proc.pid
        self.problems = []
        self.notes = []           # the checks that could not run, and why
        self.shown_file = None    # where the hook writes what the program shows
        self.hook_silent = False
        # The windows the desktop left inactive: the walk said so once and says nothing more
        # about them that follows from it.
        self.inactive = set()
        # The windows whose labels a mouse pointer rested on (a tooltip a program sets then).
        self.hovered = set()
        # The windows the walk met and judged by every window rule (meet), by title and opener.
        self.met = set()
        # What the main window and its menus spoke at the start, and after the language
        # menu switched the language (the new language's code with it).
        self.names_at_start = set()
        self.switched = None
        self.counts = {}   # how often each rule was checked
        self.told_shown = set()   # the mismatches of shown against spoken told (told once each)

    def problem(self, rule, text):
        assert rule in RULES, rule
        self.problems.append(f"[{rule}] {text}")

    def note(self, text):
        if text not in self.notes:
            self.notes.append(text)

    def checked(self, rule):
        """Counts one application of a rule: the report says how often each rule was checked."""
        self.counts[rule] = self.counts.get(rule, 0) + 1

    def cannot(self, rule, text):
        """A rule that cannot run where it applies: a failure, unless EXCEPTIONS names it (a note
        with its reason then)."""
        assert rule in RULES, rule
        self.checked("cannot")
        why = next((why for program, r, rx, why in EXCEPTIONS if program in (self.program.name, self.program.kind)
                    and r == rule and re.search(rx, text)), None)
        if why is None:
            self.problem("cannot", f"the rule \"{rule}\" cannot run: {text}")
        else:
            self.note(f"{rule}: {text} ({why})")

    def shown(self):
        """What the program shows, read from the program itself through the hook preloaded
        into it (walkhook.cpp): {"labels": {(x, y, w, h): text}, "menus": {menu: [caption]}}.
        None, with a problem once, when the program does not answer."""
        path = self.shown_file
        if path is None:
            return None
        try:
            os.unlink(path)
        except FileNotFoundError:
            pass
        try:
            os.kill(self.pid, signal.SIGUSR1)
        except ProcessLookupError:
            return None

        def read():
            try:
                with open(path, encoding="utf-8") as f:
                    lines = f.read().split("\n")
            except FileNotFoundError:
                return None
            return lines if "end" in lines else None
        lines = wait_for(read, 5, 0.05)
        if lines is None:
            if not self.hook_silent:
                self.hook_silent = True
                self.problem("step", "the program does not tell what it shows (the walk's hook does not answer)")
            return None

        def text(t):
            return re.sub(r"\\(.)", lambda m: "\n" if m.group(1) == "n" else m.group(1), t)
        labels, menus, rows, controls = {}, {}, {}, {}
        for line in lines:
            parts = line.split("\t")
            if parts[0] in ("label", "row") and len(parts) == 6:
                (labels if parts[0] == "label" else rows)[tuple(int(v) for v in parts[1:5])] = text(parts[5])
            elif parts[0] == "menu" and len(parts) == 3:
                menus.setdefault(text(parts[1]), []).append(text(parts[2]))
            elif parts[0] == "control" and len(parts) == 12:
                place = tuple(int(v) for v in parts[2:6])
                controls[place] = Shown(parts[1], place, parts[6] == "1", {"1": True, "0": False}.get(parts[7]),
                                        text(parts[8]), text(parts[9]), text(parts[10]), parts[11])
        return {"labels": labels, "menus": menus, "rows": rows, "controls": controls}

    def where(self, o):
        parts = []
        p = o
        while p is not None and role(p) != "application":
            if role(p) in WINDOW_ROLES or role(p) == "filler" and role(p.parent) == "application":
                parts.append(f"window \"{name(p)}\"")
                break
            p = p.parent
        spoken = " ".join((caption_of(o) if role(o) == "combo box" and caption_of(o) else name(o)).split())
        if len(spoken) > 60:
            spoken = spoken[:57] + "..."
        return f"{role(o)} \"{spoken}\"" + (f" in {parts[0]}" if parts else "")

    def reached_main_window(self):
        """The program shows a window of its own, not only a message box, and still runs."""
        self.checked("start")
        if self.proc.poll() is not None:
            self.problem("start", f"the program ended (status {self.proc.returncode}) without showing its window")
            return False
        shown = [w for w in windows(self.app) if self.stops(w)]
        if any(role(w) != "alert" for w in shown):
            return True
        if shown:
            said = " ".join(self.plain(name(o)) for w in shown for o, _ in descendants(w)
                            if role(o) == "label" and name(o).strip())
            self.problem("start", f"the program shows only the message box \"{name(shown[-1])}\" "
                                  f"(\"{said[:120]}\"), never its own window")
        else:
            self.problem("start", f"the program shows no window a user can work in within {START_WAIT} s")
        return False

    def active_window(self, expected=None, label="window"):
        """The program's active window (expected, where a window was just opened), waited for.
        A window the desktop leaves inactive is a failure: the walk names it, then activates
        it as the user would pick it (expected, else the last shown window a user can work
        in) so that the rest of the walk still tells something. Where even that fails, None:
        the walk says nothing more about that window, since no key reaches it."""
        a = pyatspi()

        def active():
            w = next((w for w in windows(self.app) if has(w, a.STATE_ACTIVE)), None)
            return w if w is not None and (expected is None or w == expected) else None
        candidates = [expected] if expected is not None else [w for w in windows(self.app) if self.stops(w)]
        if any(w in self.inactive for w in candidates):
            return active()   # said once
        w = wait_for(active, ACTIVE_WAIT, 0.1)
        if w is not None:
            return w
        candidates = [expected] if expected is not None else [w for w in windows(self.app) if self.stops(w)]
        if not candidates:
            return None
        left = candidates[-1]
        self.inactive.add(left)
        self.problem("active", f"the {label} \"{name(left)}\" stays inactive: the desktop left it without the "
                               f"keyboard for {ACTIVE_WAIT} s")
        if activate(self.pid, name(left)):
            w = wait_for(active, 5)
            if w is not None:
                self.inactive.discard(left)
            return w
        return None

    # -- windows and names --

    def check_windows(self):
        for w in windows(self.app):
            self.checked("window")
            self.checked("title")
            if role(w) not in WINDOW_ROLES:
                self.problem("window", f"window \"{name(w)}\" reaches the bridge as a {role(w)}")
            if not name(w).strip():
                controls = [self.spoken(o) for o in self.stops(w) if self.spoken(o)][:3]
                self.problem("title", f"a {role(w)} speaks no title (its controls: " +
                             (", ".join(f"\"{c}\"" for c in controls) or "none") + ")")
        self.check_window_hints()

    def check_window_hints(self):
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.pid)], capture_output=True, text=True)
        for wid in r.stdout.split():
            self.checked("hints")
            p = subprocess.run(["xprop", "-id", wid, "WM_NAME", "WM_NORMAL_HINTS", "_MOTIF_WM_HINTS"],
                               capture_output=True, text=True).stdout
            m_min = re.search(r"minimum size: (\d+) by (\d+)", p)
            m_max = re.search(r"maximum size: (\d+) by (\d+)", p)
            motif = re.search(r"_MOTIF_WM_HINTS\(_MOTIF_WM_HINTS\) = (\S+), (\S+),", p)
            title = re.search(r'WM_NAME\(\w+\) = "(.*)"', p)
            if m_min and m_max and motif and m_min.groups() == m_max.groups():
                flags, functions = int(motif.group(1), 0), int(motif.group(2), 0)
                if flags & 1 and functions & 2:
                    self.problem("hints", f"window \"{title.group(1) if title else wid}\" announces Resize in its "
                                          "window-manager hints although its size is fixed")

    def check_controls(self, scope=None):
        a = pyatspi()
        forbidden = set(self.program.forbidden.get(self.lang, []))
        for w in ([scope] if scope else windows(self.app)):
            for o, _ in descendants(w):
                r = role(o)
                n = name(o)
                s = states(o)
                if s is None:
                    continue
                showing = s.contains(a.STATE_SHOWING)
                focusable = s.contains(a.STATE_FOCUSABLE)
                # A working control out of sight must not speak a control's internal name either.
                if INTERNAL_NAME.match(n.strip()) and (showing or r in EDIT_ROLES):
                    self.problem("name", f"{self.where(o)} speaks a control's internal name")
                # A label's description is compared with what it paints where its value changes
                # (check_results).
                if showing and r != "label":
                    self.check_description(o)
                if r in OPERABLE_ROLES and showing:
                    self.checked("keyboard")
                if (r in OPERABLE_ROLES and showing and not focusable and s.contains(a.STATE_ENABLED)
                        and not self.part_of_view(o, w)):
                    self.problem("keyboard", f"{self.where(o)} takes no keyboard: it is no Tab stop")
                if not focusable or not showing or r in PART_ROLES or r in WINDOW_ROLES:
                    continue
                if role(o.parent) == "combo box":
                    continue   # a combo box's own entry speaks through the box
                self.checked("name")
                if r == "combo box":
                    self.checked("caption")
                    caption = caption_of(o)
                    if not caption.strip():
                        frame = frame_around(o)
                        self.problem("caption", f"combo box \"{n}\" in window \"{name(w)}\" has no caption of its "
                                                "own (no label names it" +
                                     (f"; the frame \"{frame}\" around it is no caption)" if frame else ")"))
                    elif caption in forbidden:
                        self.problem("name", f"{self.where(o)} speaks the misleading name \"{caption}\"")
                    continue
                if not n.strip():
                    self.problem("name", f"{r} in window \"{name(w)}\" has no name")
                elif r != "label" and ("\n" in n or len(n) > 90):
                    self.problem("name", f"{self.where(o)} speaks a whole paragraph as its name")
                elif n in forbidden:
                    self.problem("name", f"{self.where(o)} speaks the misleading name \"{n}\"")

    @staticmethod
    def part_of_view(o, window):
        """Whether o lies within a view of the window (a list, table or text box and its own
        scroll bars), or within a combo box."""
        a = pyatspi()
        try:
            e = o.queryComponent().getExtents(a.DESKTOP_COORDS)
        except Exception:
            return False
        for v, _ in descendants(window):
            if v == o or role(v) not in VIEW_ROLES or not has(v, a.STATE_SHOWING):
                continue
            try:
                f = v.queryComponent().getExtents(a.DESKTOP_COORDS)
            except Exception:
                continue
            if f.x <= e.x and f.y <= e.y and e.x + e.width <= f.x + f.width and e.y + e.height <= f.y + f.height:
                return True
        return False

    def check_description(self, o, shown=None):
        """A description that carries a value carries the value the control shows (shown, else
        what it speaks, a text box its text). A picture shows no value of its own: its
        description tells what is drawn (the parts of a circuit, with their values)."""
        if role(o) in PICTURE_ROLES:
            return
        try:
            description = o.description or ""
        except Exception:
            return
        carried = {(v.replace(",", "."), u) for v, u in VALUE.findall(description)}
        if not carried:
            return
        self.checked("description")
        if shown is None:
            shown = (text_of(o) if role(o) == "text" else None) or name(o)
        values = {(v.replace(",", "."), u) for v, u in VALUE.findall(shown)}
        if not carried & values:
            self.problem("description", f"{self.where(o)} shows \"{self.plain(shown)}\" but its description says "
                                        f"\"{self.plain(description)}\"")

    def check_shown(self, what, scope=None):
        """Shown against spoken: every showing control the program tells (the hook) is compared
        with the object the bridge offers at its place: its role fits its kind, it is enabled
        and checked as shown, it speaks the value it shows (a scroll bar, slider or spin box the
        number of its box, where it has one), and a button the caption it shows (or the name
        the program set). Within the window scope, where given; each mismatch is told once."""
        shown = self.shown()
        if shown is None:
            return
        a = pyatspi()
        controls = shown["controls"]
        places = {}
        for o, _ in [x for w in ([scope] if scope is not None else windows(self.app)) for x in descendants(w)]:
            r = role(o)
            if r in PART_ROLES or r in WINDOW_ROLES or not has(o, a.STATE_SHOWING):
                continue
            place = extents(o)
            if place is not None:
                places.setdefault(place, []).append(o)
        told = self.told_shown

        def mismatch(c, o, aspect, text):
            if (c.kind, c.place, aspect) not in told:
                told.add((c.kind, c.place, aspect))
                self.problem("shown", f"{self.where(o)} {text} ({what})")
        for place, c in controls.items():
            wanted = KIND_ROLES.get(c.kind)
            found = places.get(place)
            if wanted is None or not found:
                continue
            self.checked("shown")
            o = next((x for x in found if role(x) in wanted), None)
            if o is None:
                o = found[0]
                kind = re.sub(r"(?<=[a-z])(?=[A-Z])", " ", c.kind[1:]).lower()
                mismatch(c, o, "role", f"is a {kind} as the program shows it, but the bridge "
                                       f"reports it as a {' and a '.join(sorted({role(x) for x in found}))}")
                continue
            r = role(o)
            if has(o, a.STATE_ENABLED) != c.enabled:
                mismatch(c, o, "enabled", "is " + ("enabled" if c.enabled else "greyed (disabled)") +
                         " as the program shows it, but the bridge reports it " +
                         ("disabled" if c.enabled else "enabled"))
            if c.checked is not None:
                spoken = has(o, a.STATE_CHECKED) or (r in ("push button", "toggle button") and has(o, a.STATE_PRESSED))
                if spoken != bool(c.checked):
                    mismatch(c, o, "checked", ("is chosen" if c.checked else "is not chosen") +
                             " as the program shows it, but the bridge reports it " +
                             ("chosen" if spoken else "not chosen"))
            # A combo box with nothing chosen speaks its caption.
            if r == "combo box" and name(o) != c.value and not (c.value == "" and name(o) == caption_of(o)):
                mismatch(c, o, "value", f"shows \"{c.value}\" but speaks \"{name(o)}\"")
            elif r in ("text", "entry") and text_of(o) is not None and text_of(o) != c.value:
                mismatch(c, o, "value", f"shows \"{c.value}\" but its text over the bridge is \"{text_of(o)}\"")
            elif r in VALUE_ROLES:
                spoken = current_value(o)
                box = partner_box(c, controls)
                shows = number(box.value) if box is not None else number(c.value)
                if spoken is not None and shows is not None and abs(spoken - shows) > 1e-6:
                    mismatch(c, o, "value", f"speaks the value {spoken:g}, but " +
                             (f"its box shows {box.value}" if box is not None else f"its value is {c.value}"))
            expected = c.set_name or strip_amp(c.caption)
            if r in ("push button", "toggle button", "check box", "radio button") and expected and \
                    self.plain(name(o)) != self.plain(expected):
                mismatch(c, o, "name", f"shows \"{self.plain(expected)}\" but speaks \"{self.plain(name(o))}\"")

    @staticmethod
    def spoken(o):
        """What a screen reader speaks for a control: a combo box its caption, else its name."""
        return " ".join((caption_of(o) if role(o) == "combo box" else name(o)).split())

    def check_distinct(self, scope=None):
        """No two controls of one kind that a user reaches in one window speak the same name
        (a combo box's own entry speaks through the box, and a text a mouse may select, a
        message box's, is no control)."""
        self.checked("distinct")
        for w in ([scope] if scope else windows(self.app)):
            seen = {}
            for o in self.stops(w):
                if role(o) == "label" or role(o.parent) == "combo box":
                    continue
                if self.spoken(o):
                    seen.setdefault((role(o), self.spoken(o)), []).append(o)
            for (r, n), same in seen.items():
                if len(same) > 1:
                    self.problem("distinct", f"{len(same)} controls of the role {r} speak the same name \"{n}\" "
                                             f"in window \"{name(w)}\"")

    def control(self, roles, texts, window=None):
        """The one control of those roles that speaks one of texts in the window a step works
        in (by default the active one). Where several speak it, the step does not guess: the
        rule of distinct names tells."""
        window = window or self.active_window()
        if window is None:
            return None
        for text in texts:
            found = [o for o, _ in descendants(window) if role(o) in roles and self.text(o) == text
                     and has(o, pyatspi().STATE_SHOWING)]
            if len(found) > 1:
                self.problem("distinct", f"{len(found)} controls of the role {role(found[0])} speak the same name "
                                         f"\"{text}\" in window \"{name(window)}\"")
                return None
            if found:
                return found[0]
        return None

    def settled_focus(self):
        """The control that has the focus once the focus has settled: unchanged for
        FOCUS_QUIET s, every reading a round trip through the program (a focus that a late
        handler takes away is seen going). No focus is waited for up to
        FOCUS_WAIT s."""
        started = time.time()
        last, since = None, None
        while True:
            f = focused(self.app)
            now = time.time()
            if since is None or f != last:
                last, since = f, now
            elif now - since >= FOCUS_QUIET and (f is not None or now - started >= FOCUS_WAIT):
                return f
            if now - started >= FOCUS_WAIT + 5 * FOCUS_QUIET:
                return f   # a focus that never settles is judged where it stands
            time.sleep(0.1)

    def check_focus(self, after, within=None, back_on=None):
        """A command leaves the focus on a control a screen reader can name, and leaves it there:
        in the window within, where given; on the control back_on, where given (a window
        closed gives the focus back to the control that opened it)."""
        a = pyatspi()
        if within is not None and within in self.inactive:
            return   # the desktop left the window without the keyboard: said once
        self.checked("focus")
        if back_on is not None:
            self.checked("return")
        f = self.settled_focus()
        if f is None and not any(has(w, a.STATE_ACTIVE) for w in windows(self.app)):
            # No window is active: the desktop left the program without the keyboard.
            if self.active_window(label=f"window {after}") is None:
                return
            f = self.settled_focus()
        if f is None:
            self.problem("focus", f"{after} no control has the focus")
        elif not has(f, a.STATE_SHOWING):
            self.problem("focus", f"{after} the focus is on a hidden {self.where(f)}")
        elif not self.spoken(f):
            self.problem("focus", f"{after} the focus is on an unnamed {self.where(f)}")
        elif within is not None and window_of(f) != within:
            self.problem("focus", f"{after} the focus is on {self.where(f)}, not in that window")
        elif back_on is not None and owner(f) != back_on and has(back_on, a.STATE_SHOWING):
            self.problem("return", f"{after} the focus is on {self.where(f)}, not back on {self.where(back_on)}, "
                                   "which opened it")

    # -- results: what a label shows and what it speaks --

    @staticmethod
    def shown_labels(window):
        """The labels the window shows, each with its place on the screen (x, y, width, height)."""
        a = pyatspi()
        for o, _ in descendants(window):
            if role(o) != "label" or not has(o, a.STATE_SHOWING):
                continue
            try:
                e = o.queryComponent().getExtents(a.DESKTOP_COORDS)
            except Exception:
                continue
            yield o, (e.x, e.y, e.width, e.height)

    def label_pictures(self, window):
        """The labels the window shows in view, each with its picture on the screen and what it
        speaks. The picture is read first: what it speaks, read after, is never older."""
        a = pyatspi()
        try:
            wx, wy, ww, wh = window.queryComponent().getExtents(a.DESKTOP_COORDS)
        except Exception:
            return {}
        found = {}
        for o, (x, y, w, h) in self.shown_labels(window):
            if w <= 0 or h <= 0 or x < wx or y < wy or x + w > wx + ww or y + h > wy + wh:
                continue   # placed out of view
            pixels = grab(o)
            if pixels is not None:
                found[o] = (pixels, name(o), (x, y, w, h))
        return found

    def hover_labels(self, window):
        """Rests the mouse pointer on every label in view of the window once, as a mouse user
        passes over them: a program that describes a value on hover describes it then."""
        if window in self.hovered:
            return
        self.hovered.add(window)
        self.hover([place for _, (_, _, place) in self.label_pictures(window).items()])

    @staticmethod
    def hover(places):
        """Rests the mouse pointer on each place (x, y, width, height) a moment."""
        moves = []
        for x, y, w, h in places:
            moves += ["mousemove", str(x + w // 2), str(y + h // 2), "sleep", "0.1"]
        if moves:
            subprocess.run(["xdotool", *moves, "mousemove", "0", "0"], capture_output=True, timeout=60)

    def settled_labels(self, window):
        """label_pictures once two readings a moment apart agree: the window has painted."""
        last = self.label_pictures(window)
        deadline = time.time() + 10
        while time.time() < deadline:
            time.sleep(0.2)
            now = self.label_pictures(window)
            if now == last:
                break
            last = now
        return last

    @staticmethod
    def plain(text):
        return " ".join(text.replace("&", "").split())

    def check_results(self, before, after, what):
        """A label whose picture changed speaks another text too, and speaks the very text it
        shows, as the program tells it apart from the bridge: a result speaks the value it
        shows. The labels that changed are returned."""
        changed = [o for o, (pixels, *_) in after.items() if o in before and before[o][0] != pixels]
        shown = (self.shown() or {}).get("labels", {}) if changed else {}
        for o in changed:
            self.checked("result")
            if before[o][1] == after[o][1]:
                self.problem("result", f"{self.where(o)} shows another value {what} but still speaks "
                                       f"\"{after[o][1]}\"")
                continue
            text = shown.get(after[o][2])
            if text is not None and self.plain(text) != self.plain(after[o][1]):
                self.problem("result", f"{self.where(o)} shows \"{self.plain(text)}\" {what} but speaks "
                                       f"\"{after[o][1]}\"")
            self.check_description(o, text if text is not None else after[o][1])
        # The pointer rests on each changed label, as a mouse user reads it: a description
        # the program gives it then must follow the next change too.
        self.hover([after[o][2] for o in changed])
        if TRACE and changed:
            print(f"{self.program.name} {self.lang}: {what} changed " +
                  ", ".join(f"\"{before[o][1]}\" -> \"{after[o][1]}\"" for o in changed), file=sys.stderr)
        return changed

    def results_after(self, window, before, what, change_due=True):
        """The labels once a command has shown its results (their pictures differ from before,
        waited for where a change is due), checked as check_results does."""
        def changed():
            return any(o in before and before[o][0] != pixels
                       for o, (pixels, *_) in self.label_pictures(window).items())
        if change_due:
            wait_for(changed, FOCUS_WAIT, 0.2)
        after = self.settled_labels(window)
        return after, self.check_results(before, after, what)

    # -- the Tab order, and the controls it reaches --

    def combo_items(self, combo):
        lists = [c for c in children(combo) if role(c) in ITEM_HOLDERS]
        return [name(o) for lst in lists for o in children(lst) if role(o) == "list item"]

    def stops(self, window):
        """The controls of a window a user may focus: focusable, shown and enabled."""
        a = pyatspi()
        found = []
        for o, _ in descendants(window):
            r = role(o)
            if r in PART_ROLES or r in WINDOW_ROLES:
                continue
            s = states(o)
            if s and s.contains(a.STATE_FOCUSABLE) and s.contains(a.STATE_SHOWING) and s.contains(a.STATE_ENABLED):
                found.append(o)
        return found

    def tab_stops(self, window):
        """What the window offers to Tab to: the role and place of each of its stops."""
        return {(role(o), extents(o)) for o in self.stops(window)} if window is not None else set()

    def focus_among(self, stops):
        a = pyatspi()
        return next((o for o in stops if has(o, a.STATE_FOCUSED)), None)

    def tab_walk(self, window, label):
        """Steps through the window with Tab until the focus comes round, stepping every combo
        box and switching every comparison operator it reaches."""
        self.checked("tab")
        a = pyatspi()
        stops = self.stops(window)
        if not stops:
            return
        # The database programs' parameter search has comparison operators; a calculator's
        # "U =" is a caption.
        operators = [o for o, _ in descendants(window) if OPERATOR.match(name(o)) and has(o, a.STATE_SHOWING)
                     and has(o, a.STATE_ENABLED)] if self.program.kind in ("database", "fixture") else []
        previous = wait_for(lambda: self.focus_among(stops), 0.5)
        first, reached, groups = None, [], {}

        def visit(f):
            o = owner(f)
            if o in reached:
                return
            reached.append(o)
            if TRACE:
                print(f"{time.time():.2f} {self.program.name} {self.lang}: Tab reaches {self.where(o)}", file=sys.stderr)
            self.check_in_view(o, window, label)
            if role(o) == "combo box":
                self.step_combo(o, window)
            elif not name(o).strip():
                self.problem("tab", f"{label}: Tab reaches an unnamed {role(o)}")
            elif o in operators:
                self.switch_operator(o)
            elif role(o) == "text" and text_of(o) is not None:
                self.check_typing(o, label)
            elif role(o) in VALUE_ROLES:
                self.step_value(o, label)
            elif role(o) in ITEM_HOLDERS:
                self.step_list(o, window, label)
            elif role(o) in ("radio button", "check box"):
                if role(o) == "radio button":
                    self.enter_option_group(o, groups, window, label)
                else:
                    self.switch_check_box(o, window)
                # The walk goes on from the control it stepped, wherever a window the step
                # opened left the focus (said where it was closed).
                if not has(o, a.STATE_FOCUSED) and has(o, a.STATE_SHOWING):
                    give_focus(o)

        def moved():
            g = self.focus_among(stops)
            return g if g is not None and g != previous else None
        for _ in range(len(stops) + 4):
            key("Tab", pause=0)
            f = wait_for(moved, 3.0)
            if f is None and previous is not None and has(previous, a.STATE_MULTI_LINE):
                key("ctrl+Tab", pause=0)   # a text box that takes Tab as a character
                f = wait_for(moved, 3.0)
            if f is None:
                g = focused(self.app)
                if g is None:
                    self.problem("tab", f"{label}: Tab from {self.where(previous) if previous else 'the start'} "
                                        "puts the focus on nothing")
                    return
                if g == previous and len({owner(o) for o in stops if role(o) != "label"}) == 1:
                    visit(g)   # the window's only stop
                    break
                if g == previous:
                    self.problem("tab", f"{label}: Tab does not leave {self.where(g)}")
                    return
                f = g
            if f == first:
                break
            first = first or f
            previous = f
            visit(f)
        else:
            self.problem("tab", f"{label}: Tab does not come round in {len(stops) + 4} steps")
        for o in stops:
            o = owner(o)
            if o in reached:
                continue
            # Of a group of radio buttons, Tab reaches the chosen one; the arrow keys the others.
            if role(o) == "radio button" and any(role(r) == "radio button" and r.parent == o.parent for r in reached):
                continue
            # A text a mouse may select (a message box's) takes the focus on a click only.
            if role(o) == "label":
                continue
            self.problem("tab", f"{label}: Tab never reaches {self.where(o)}")
        for o in operators:
            if o not in reached:
                self.problem("operator", f"{label}: the comparison operator \"{name(o)}\" is not a Tab stop")

    def check_in_view(self, o, window, label):
        """A Tab stop lies inside its window's visible area."""
        a = pyatspi()
        try:
            e = o.queryComponent().getExtents(a.DESKTOP_COORDS)
            w = window.queryComponent().getExtents(a.DESKTOP_COORDS)
        except Exception:
            return
        if e.width <= 0 or e.height <= 0 or e.x < w.x or e.y < w.y or e.x + e.width > w.x + w.width \
                or e.y + e.height > w.y + w.height:
            self.problem("stop", f"{label}: Tab reaches {self.where(o)}, which lies outside the window's visible area "
                                 f"({e.x},{e.y} {e.width}x{e.height}; the window {w.x},{w.y} {w.width}x{w.height})")

    def check_typing(self, box, label):
        """A box reached by Tab that the bridge calls editable (not read-only: a record's field
        outside editing is read) takes typing (a digit, else a letter): an empty one what is
        typed, which BackSpace takes away again; one that shows a text a text typed over it,
        which its own text typed again replaces. A window the typing opens (a message box) is
        closed by Escape."""
        a = pyatspi()
        was = text_of(box) or ""
        if has(box, a.STATE_READ_ONLY) or not has(box, a.STATE_EDITABLE):
            return
        self.checked("stop")
        if was and has(box, a.STATE_MULTI_LINE):
            return   # a text of several lines is not typed over
        known = set(windows(self.app))
        took = None
        for typed in ("1", "a"):
            if was:
                key("Home", pause=0)
                key("shift+End", pause=0.05)
            type_text(typed)
            took = wait_for(lambda: (text_of(box) or "") != was or self.new_window(known, 0), 1.5, 0.1)
            if took:
                break
        opened = self.new_window(known, 0.2)
        if opened is not None:
            def reopen():
                if not has(box, a.STATE_FOCUSED):
                    give_focus(box)
                key("ctrl+a", "BackSpace")
                before = set(windows(self.app))
                type_text(typed)
                return self.new_window(before, 1.5)
            self.meet(opened, f"window that typing \"{typed}\" into {self.where(box)} opened", box, reopen)
            if not has(box, a.STATE_FOCUSED):
                give_focus(box)
        if not took:
            self.problem("stop", f"{label}: Tab stops at {self.where(box)}, " +
                         (f"a box showing \"{was}\" that takes no typing over it" if was else
                          "an empty box that takes no typing") +
                         ": a box that cannot act now is disabled or no Tab stop")
            return
        if not was:
            for _ in range(len(text_of(box) or "")):
                key("BackSpace", pause=0.02)
            wait_for(lambda: not text_of(box), 1.0)
            return
        key("Home", pause=0)
        key("shift+End", pause=0.05)
        type_text(was)
        if not wait_for(lambda: text_of(box) == was, 1.5, 0.1):
            self.note(f"{self.where(box)}: its text \"{was}\" typed again reads \"{text_of(box)}\"")

    def step_value(self, o, label):
        """A scroll bar, slider or spin box Tab reaches steps by its keys in the direction its
        picture shows and speaks the value it shows: Up (a horizontal one: Right) raises the
        number its box shows (a plain scroll bar's own value: Down and Right move its slider
        down and right), and the value it speaks is that number; the opposite key steps it back."""
        a = pyatspi()
        if not has(o, a.STATE_ENABLED):
            return
        shown = self.shown()
        place = extents(o)
        control = (shown or {}).get("controls", {}).get(place)
        if control is None:
            self.problem("value", f"{label}: {self.where(o)} is not told by the program at its place: its value "
                                  "cannot be compared")
            return
        self.checked("value")
        box = partner_box(control, shown["controls"])
        # The key that raises what a user reads: a box's number or a spin box's (Up; beside a
        # horizontal bar Right), a plain bar's or slider's place (Down, Right: its value grows as
        # its slider moves down or right, unless its picture runs the other way).
        if role(o) == "spin button" or (box is not None and control.vertical):
            raise_key, lower_key = "Up", "Down"
        elif box is not None or not control.vertical:
            raise_key, lower_key = "Right", "Left"
        else:
            raise_key, lower_key = "Down", "Up"
        if control.inverted and box is None:
            raise_key, lower_key = lower_key, raise_key

        def reading():
            now = self.shown() or {}
            c = now.get("controls", {}).get(place)
            b = partner_box(c, now["controls"]) if c is not None else None
            shows = number(b.value) if b is not None else (number(c.value) if c is not None else None)
            return shows, current_value(o)
        before, spoken_before = reading()
        if TRACE:
            print(f"{self.program.name} {self.lang}: {self.where(o)} shows {before}, speaks {spoken_before}; "
                  f"{raise_key} raises it" + (f" (its box {box.place})" if box is not None else ""), file=sys.stderr)
        if before is None:
            self.cannot("value", f"{self.where(o)} is not stepped: its box shows no number")
            return
        at_top = box is None and control.maximum is not None and number(control.value) == control.maximum
        first, second = (lower_key, raise_key) if at_top else (raise_key, lower_key)
        for k, back in ((first, False), (second, True)):
            key(k, pause=0)
            wait_for(lambda: reading()[0] != before if not back else reading()[0] == before, 1.5, 0.1)
            shows, spoken = reading()
            moved = shows is not None and shows != before
            if not back and not moved:
                # At the end of its range the key may do nothing; the other key tells whether it
                # steps at all, and which way.
                key(second, pause=0)
                wait_for(lambda: reading()[0] != before, 1.5, 0.1)
                shows, _ = reading()
                if shows is not None and shows != before and (shows > before) == (second == raise_key):
                    self.problem("value", f"{label}: {k} does not step {self.where(o)}: " +
                                 (f"its box still shows {box.value}" if box is not None else
                                  f"its value stays {before:g}"))
                elif shows is not None and shows != before:
                    self.problem("value", f"{label}: {self.where(o)} steps the wrong way: {k} does nothing at "
                                          f"{before:g} and {second} goes to {shows:g}")
                else:
                    self.problem("value", f"{label}: neither {k} nor {second} steps {self.where(o)}")
                if shows is not None and shows != before:
                    key(k, pause=0)
                return
            if not back and (shows > before) != (k == raise_key):
                self.problem("value", f"{label}: {k} on {self.where(o)} steps it the wrong way: " +
                             ("its box" if box is not None else "its value") +
                             f" goes from {before:g} to {shows:g}")
            if spoken is None or shows is None or abs(spoken - shows) > 1e-6:
                self.problem("value", f"{label}: after {k}, {self.where(o)} " +
                             (f"shows {shows:g} in its box" if box is not None else f"stands at {shows:g}") +
                             f" but speaks {spoken if spoken is None else format(spoken, 'g')}")
            if back and shows != before:
                self.problem("value", f"{label}: {k} does not step {self.where(o)} back to {before:g}")

    def step_list(self, o, window, label):
        """A list or table Tab reaches moves its current row by the keys (Down, Up, End, Home,
        Page Down, Page Up), each to the row it names, and the row it moves to is selected over
        the bridge and speaks its text (check_rows)."""
        try:
            table = o.queryTable()
            n = table.nRows
        except Exception:
            self.cannot("list", f"{self.where(o)}: its rows cannot be read over the bridge (no table interface)")
            return
        if n < 2:
            return
        self.checked("list")
        place = extents(o)

        def current():
            """The row the program shows current (the hook's text), and the bridge's selected rows."""
            text = ((self.shown() or {}).get("rows", {})).get(place)
            try:
                rows = list(table.getSelectedRows())
            except Exception:
                rows = []
            return text, rows

        def row_text(r):
            try:
                return [name(table.getAccessibleAt(r, c)) for c in range(table.nColumns)]
            except Exception:
                return []
        start_text, start_rows = current()
        start = start_rows[0] if len(start_rows) == 1 else None
        for k, spoken, wanted in (("Down", "Down", lambda r: r + 1 if r is not None and r + 1 < n else None),
                                  ("Up", "Up", lambda r: r - 1 if r is not None and r > 0 else None),
                                  ("End", "End", lambda r: n - 1), ("Home", "Home", lambda r: 0),
                                  ("Next", "Page Down", lambda r: "later"), ("Prior", "Page Up", lambda r: 0)):
            text, rows = current()
            was = rows[0] if len(rows) == 1 else None
            key(k, pause=0)
            target = wanted(was)
            if target is None:
                continue

            def arrived():
                t, r = current()
                if len(r) != 1:
                    return False
                return r[0] > (was or 0) if target == "later" else r[0] == target
            if not wait_for(arrived, 2.0, 0.1):
                t, r = current()
                if t is not None and t != text and not r:
                    continue   # the row moved but offers no selection: check_rows tells
                where = "a later row" if target == "later" else f"row {target + 1}"
                self.problem("list", f"{label}: {spoken} in {self.where(o)} does not move its current row to {where} "
                                     f"(it stays at " + (f"row {r[0] + 1}" if len(r) == 1 else "no single row") + ")")
                break
            self.check_rows(window, f"after {spoken} in it", only=o)
        # Back to the row it stood at.
        if start is not None:
            key("Home", pause=0)
            for _ in range(min(start, 30)):
                key("Down", pause=0.02)

    def option_group(self, button):
        """The shown, enabled option buttons of the group a button belongs to (its siblings)."""
        a = pyatspi()
        return [o for o in children(button.parent) if role(o) == "radio button" and has(o, a.STATE_SHOWING)
                and has(o, a.STATE_ENABLED)]

    def enter_option_group(self, button, groups, window, label):
        """Tab reached an option button: exactly one button of its group speaks itself chosen,
        the first of its group that Tab reaches is the chosen one, Tab reaches no other of the
        group, and the arrow keys move the choice and back."""
        a = pyatspi()
        group = self.option_group(button)
        chosen = [o for o in group if has(o, a.STATE_CHECKED)]
        names = ", ".join(f"\"{name(o)}\"" for o in group)
        key_ = button.parent
        if not chosen or len(chosen) > 1:
            if key_ not in groups:
                groups[key_] = "told"
                self.checked("option")
                self.problem("option", f"{label}: in the option group {names} " +
                             ("no button speaks itself chosen: a listener cannot tell which is" if not chosen else
                              f"{len(chosen)} buttons speak themselves chosen, one wanted"))
            return
        if key_ in groups:
            if groups[key_] == "entered":
                groups[key_] = "told"
                self.problem("option", f"{label}: Tab does not leave the option group {names}: it stops at "
                                       f"\"{name(button)}\" too")
            return
        groups[key_] = "entered"
        self.checked("option")
        if button not in chosen:
            self.problem("option", f"{label}: Tab into the option group {names} lands on \"{name(button)}\", not "
                                   f"on the chosen \"{name(chosen[0])}\"")
            return
        self.step_option(button, group, window, names)

    def step_option(self, button, group, window, names):
        """An arrow key moves the choice from the focused, chosen button to another one, which
        speaks itself chosen and takes the focus, unless the option's own command moves the
        focus on out of the group (a dialog's option that shows its number box); the opposite
        key moves the choice back."""
        a = pyatspi()
        results = self.program.kind in ("calculator", "fixture")
        pictures = self.label_pictures(window) if results else {}

        def moved():
            return next((o for o in group if o != button and has(o, a.STATE_CHECKED)
                         and not has(button, a.STATE_CHECKED)), None)

        def focused():
            return next((o for o in group if has(o, a.STATE_FOCUSED)), None)
        for forward, back in (("Down", "Up"), ("Right", "Left"), ("Up", "Down"), ("Left", "Right")):
            key(forward, pause=0)
            other = wait_for(moved, 1.0)
            if other is not None:
                break
            if focused() != button:
                # The key moved the focus but not the choice.
                stray = focused()
                self.problem("option", f"in the option group {names}, {forward} moves the focus to "
                                       f"\"{name(stray) if stray else 'outside the group'}\", which does not "
                                       "speak itself chosen")
                give_focus(button)
                return
        else:
            self.problem("option", f"no arrow key moves the choice of the option group {names} from "
                                   f"\"{name(button)}\"")
            return
        time.sleep(0.2)
        now = focused()
        if now is not None and now != other:
            self.problem("option", f"in the option group {names}, {forward} chooses \"{name(other)}\" but the "
                                   f"focus is on \"{name(now)}\"")
        if now is None:
            # The option's command moved the focus on: the choice is stepped back from the
            # newly chosen button.
            give_focus(other)
        if results:
            stepped = self.settled_labels(window)
            self.check_results(pictures, stepped, f"after {forward} in the option group {names}")
            pictures = stepped
        key(back, pause=0)
        if not wait_for(lambda: has(button, a.STATE_CHECKED) and not has(other, a.STATE_CHECKED), 2.0):
            self.problem("option", f"in the option group {names}, {back} does not move the choice back to "
                                   f"\"{name(button)}\"")
        if not has(button, a.STATE_FOCUSED):
            give_focus(button)
        if results:
            self.check_results(pictures, self.settled_labels(window), f"after {back} in the option group {names}")

    def switch_check_box(self, box, window):
        """Space switches the focused check box, which speaks its new state; Space again
        switches it back. A window the box opens is closed by Escape, which may switch it
        back itself."""
        self.checked("check")
        a = pyatspi()
        was = has(box, a.STATE_CHECKED)
        state = {True: "checked", False: "not checked"}
        known = set(windows(self.app))
        results = self.program.kind in ("calculator", "fixture")
        pictures = self.label_pictures(window) if results else {}
        key("space", pause=0)
        if not wait_for(lambda: has(box, a.STATE_CHECKED) != was, 2.0):
            self.problem("check", f"Space does not switch the {self.where(box)}: it still speaks "
                                  f"\"{state[was]}\"")
            return
        # A window the box opens is met as every window is.
        opened = self.new_window(known, 0.3)
        if opened is not None:
            self.meet(opened, f"window of the check box \"{name(box)}\"", box, self.reopen_by_check_box(box))
            if has(box, a.STATE_SHOWING):
                give_focus(box)
        if results:
            stepped = self.settled_labels(window)
            self.check_results(pictures, stepped, f"after Space on the check box \"{name(box)}\"")
            pictures = stepped
        if has(box, a.STATE_CHECKED) == was:
            return
        if not has(box, a.STATE_FOCUSED):
            give_focus(box)
        key("space", pause=0)
        if not wait_for(lambda: has(box, a.STATE_CHECKED) == was, 2.0):
            self.problem("check", f"Space again does not switch the {self.where(box)} back: it still "
                                  f"speaks \"{state[not was]}\"")
        opened = self.new_window(known, 0.3)
        if opened is not None:
            self.meet(opened, f"window of the check box \"{name(box)}\"", box, self.reopen_by_check_box(box))
        if results:
            self.check_results(pictures, self.settled_labels(window), f"after Space again on the check box "
                                                                      f"\"{name(box)}\"")

    def step_combo(self, combo, window):
        """The focused combo box speaks its value, and steps to the next item and back; in a
        calculator, every result the step changes speaks its new value."""
        self.checked("combo")
        items = self.combo_items(combo)
        value = name(combo)
        caption = caption_of(combo)
        label = caption or value
        entry = entry_of(combo)
        text = text_of(entry) if entry is not None else None
        if entry is not None and text and value != text:
            self.problem("combo", f"combo box \"{label}\" speaks \"{value}\", not its text \"{text}\"")
            return
        if not items:
            self.type_into_combo(combo, label, entry)
            return
        current = text if entry is not None else value
        if entry is None and value not in items and (value != caption or not items):
            self.problem("combo", f"combo box \"{label}\" speaks \"{value}\", none of its items")
            return
        # A box with nothing chosen (or an empty editable box) speaks its caption: the first
        # item must follow a step.
        i = items.index(current) if current in items else -1
        if i + 1 < len(items):
            forward, back, expected = "Down", "Up", items[i + 1]
        elif i > 0:
            forward, back, expected = "Up", "Down", items[i - 1]
        else:
            self.cannot("combo", f"combo box \"{label}\" is not stepped: its only item is its value")
            return
        results = self.program.kind in ("calculator", "fixture")
        if results:
            self.hover_labels(window)
        pictures = self.label_pictures(window) if results else {}
        pixels = grab(combo)
        key(forward)
        got = wait_for(lambda: name(combo) if name(combo) != value else "", 2.0)
        if results:
            stepped = self.settled_labels(window)
            self.check_results(pictures, stepped, f"after {forward} in combo box \"{label}\"")
            pictures = stepped
        if not got and pixels is not None and grab(combo) == pixels:
            # A locked box: neither the screen nor the name changed.
            self.cannot("combo", f"combo box \"{label}\" is not stepped: {forward} moves nothing (a box locked "
                                 "against the keys)")
            return
        if entry is not None:
            shown = text_of(entry)
            if shown is not None and shown != expected:
                self.problem("combo", f"combo box \"{label}\" showing \"{current}\": after {forward} it shows "
                                      f"\"{shown}\", not the item next to it, \"{expected}\"")
                return
        if not got:
            self.problem("combo", f"combo box \"{label}\": after {forward} it shows another value but still speaks "
                                  f"\"{value}\"" + (" (its caption, never its value)" if value == caption else ""))
            return
        if got != expected:
            self.problem("combo", f"combo box \"{label}\": after {forward} it speaks \"{got}\", not \"{expected}\"")
            return
        if i >= 0:
            key(back)
            if not wait_for(lambda: name(combo) == value, 3.0):
                self.problem("combo", f"combo box \"{label}\": after {back} it speaks \"{name(combo)}\", "
                                      f"not \"{value}\" again")
            if results:
                self.check_results(pictures, self.settled_labels(window), f"after {back} in combo box \"{label}\"")
        elif entry is not None and results:
            # A calculator's box that starts empty is left at its last item, typed as a user
            # types it, so that the boxes after it compute results the steps then change.
            key("ctrl+a")
            type_text(items[-1])
            self.check_results(pictures, self.settled_labels(window), f"after typing \"{items[-1]}\" into combo box "
                                                                      f"\"{label}\"")
        elif entry is not None:
            key("ctrl+a", "BackSpace")   # back to the empty box

    def type_into_combo(self, combo, label, entry):
        """A box without items: an editable one speaks what is typed into it, and is emptied
        again; one that is not editable offers nothing to step."""
        if entry is None:
            self.cannot("combo", f"combo box \"{label}\" is not stepped: it offers no items and no box to type "
                                 "into")
            return
        was = text_of(entry)
        type_text(TYPED_VALUE)
        typed = wait_for(lambda: text_of(entry) != was, 1.5)
        shown = text_of(entry)
        if not typed:
            self.cannot("combo", f"combo box \"{label}\" offers no items and typing does not reach it: its value "
                                 "is not heard")
            return
        wait_for(lambda: name(combo) == shown, 2.0)
        if name(combo) != shown:
            self.problem("combo", f"combo box \"{label}\", typed into, shows \"{shown}\" but speaks \"{name(combo)}\"")
        key("ctrl+a", "BackSpace")

    def switch_operator(self, o):
        """Space, Enter and Space again step the operator through all three and back."""
        self.checked("operator")
        start = name(o)
        quantity = OPERATOR.match(start).group(1)
        for k, spoken in (("space", "Space"), ("Return", "Enter"), ("space", "Space")):
            before = name(o)
            m = OPERATOR.match(before)
            wanted = quantity + " " + OPERATOR_CYCLE[m.group(2)] if m else "?"
            key(k)
            got = wait_for(lambda: name(o) if name(o) != before else "", 3.0)
            m2 = OPERATOR.match(got)
            if not got or not m2 or f"{m2.group(1)} {m2.group(2)}" != wanted:
                self.problem("operator", f"the comparison operator \"{before}\": after {spoken} it speaks "
                                         f"\"{got or before}\", not \"{wanted}\"")
                return

    # -- secondary windows --

    def new_window(self, known, timeout=5):
        return wait_for(lambda: next((w for w in windows(self.app) if w not in known), None), timeout)

    def meet(self, w, label, opener=None, reopen=None, preset=None):
        """Every window the walk opens, by any step, is judged here by every window rule: it
        becomes active, lies inside the screen, and has a focus once it has settled, before
        any Tab; a question speaks its text and opens on its preset answer (preset, where the
        walk knows it); its Tab stops lie inside it; then Escape must close it and leave the
        focus on the control that opened it (opener, where the walk knows it); then it is
        opened again (reopen) for each other way it offers to close, each judged the same. A
        window met before (the same title, opened by the same control) is judged by the
        first of these alone: its focus and Escape."""
        time.sleep(0.3)
        self.checked("active")
        if self.active_window(w, label) is None:
            self.close(w)   # no key reaches it: the walk says no more about it
            return
        title = name(w)
        again = (title, self.spoken(opener) if opener is not None else None) in self.met
        self.met.add((title, self.spoken(opener) if opener is not None else None))
        # A window with no control to focus (a picture and no button) has the focus itself.
        if self.stops(w):
            self.check_focus(f"when the {label} \"{name(w)}\" opens", within=w)
        if again:
            self.escape(w, label, opener)
            return
        self.check_on_screen(w, label)
        if preset is not None:
            self.check_preset(w, preset, f"the {label}")
        if preset is not None or role(w) == "alert":
            self.check_question(w, label)
        self.check_windows()
        self.check_controls(w)
        self.check_distinct(w)
        self.check_shown(f"when the {label} \"{name(w)}\" opens", scope=w)
        self.tab_walk(w, label)
        self.check_shown(f"after the Tab walk of the {label} \"{name(w)}\"", scope=w)
        ways = self.ways_to_close(w)
        self.escape(w, label, opener)
        if reopen is not None:
            self.close_other_ways(ways, reopen, label, opener)
        elif ways:
            self.cannot("return", f"the {label} \"{title}\" cannot be opened again, to close it by " +
                        ", ".join(ways))

    def meet_left_open(self, known, by):
        """Meets every window a user can work in that opened since known and is still open."""
        if self.proc.poll() is not None:
            return
        for w in windows(self.app):
            if w not in known and self.stops(w):
                self.meet(w, f"window {by} left open")

    def check_on_screen(self, w, label):
        """The window lies inside the screen."""
        a = pyatspi()
        self.checked("screen")
        try:
            e = w.queryComponent().getExtents(a.DESKTOP_COORDS)
        except Exception:
            self.cannot("screen", f"the {label} \"{name(w)}\" tells no place on the screen")
            return
        r = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True)
        size = r.stdout.split()
        if len(size) != 2:
            self.cannot("screen", "the screen's size cannot be read")
            return
        width, height = int(size[0]), int(size[1])
        if e.x < 0 or e.y < 0 or e.x + e.width > width or e.y + e.height > height:
            shown = max(0, min(e.x + e.width, width) - max(e.x, 0)) * max(0, min(e.y + e.height, height) - max(e.y, 0))
            self.problem("screen", f"the {label} \"{name(w)}\" lies at {e.x},{e.y} {e.width}x{e.height}, "
                                   f"{100 - 100 * shown // max(1, e.width * e.height)}% of it outside the screen "
                                   f"({width}x{height})")

    def check_question(self, w, label):
        """A question speaks its text beside its title: each label it shows speaks the text the
        program paints there (told by the hook), and one of them speaks a text."""
        self.checked("question")
        shown = (self.shown() or {}).get("labels", {})
        spoken = []
        for o, place in self.shown_labels(w):
            text = shown.get(place)
            if text is not None and self.plain(text) != self.plain(name(o)):
                self.problem("question", f"the {label} \"{name(w)}\" shows \"{self.plain(text)[:80]}\" but speaks "
                                         f"\"{self.plain(name(o))[:80]}\" there")
            if self.plain(name(o)):
                spoken.append(o)
        if not spoken:
            self.problem("question", f"the {label} \"{name(w)}\" speaks its title alone: no text of the question")

    def default_button(self, w):
        """The button Enter presses to close a window: its OK, shown, enabled or not (a button
        that acts in the window and leaves it open, a search's start, is no way to close it)."""
        a = pyatspi()
        return next((o for o, _ in descendants(w) if role(o) == "push button" and has(o, a.STATE_SHOWING)
                     and self.text(o) == "OK"), None)

    def ways_to_close(self, w):
        """The ways a window offers to close beside Escape: "OK" (Enter from its first field, or
        its default button's key), "OK from the list" (Enter on its list's current item), the
        name of its Cancel or Close button, "close box"."""
        a = pyatspi()
        stops = self.stops(w)
        buttons = [self.text(o) for o in stops if role(o) == "push button"]
        ways = []
        default = self.default_button(w)
        if default is not None:
            # A button that waits for a choice where there is nothing to fill in is pressed
            # from the list alone.
            if has(default, a.STATE_ENABLED) or any(role(o) in ("text", "combo box", "spin button") for o in stops):
                ways.append("OK")
            if any(role(o) in ITEM_HOLDERS for o in stops):
                ways.append("OK from the list")
        ways += [b for b in buttons if b in CLOSERS - {"OK"}][:1]
        if self.offers_close_box(name(w)):
            ways.append("close box")
        return ways

    def offers_close_box(self, title):
        """Whether the program's shown window of that title has a close box: its window-manager
        hints offer Close, or name no functions at all."""
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.pid)], capture_output=True,
                           text=True)
        for wid in r.stdout.split():
            p = subprocess.run(["xprop", "-id", wid, "WM_NAME", "_MOTIF_WM_HINTS"], capture_output=True,
                               text=True).stdout
            m = re.search(r'WM_NAME\(\w+\) = "(.*)"', p)
            if not m or m.group(1) != title:
                continue
            motif = re.search(r"_MOTIF_WM_HINTS\(_MOTIF_WM_HINTS\) = (\S+), (\S+),", p)
            if not motif or not int(motif.group(1), 0) & 1:
                return True
            functions = int(motif.group(2), 0)
            return bool(functions & 32) != bool(functions & 1)
        return False

    def close_other_ways(self, ways, reopen, label, opener):
        """Opens the window again for each way it offers to close beside Escape and closes it
        that way: OK by Enter from its first field (its default button; by its key where it
        has no field), OK by Enter on its list's current item, Cancel or Close by its key, the
        close box by the desktop's key for it. Each must close it and give the focus back to
        its opener."""
        a = pyatspi()
        for way in ways:
            if opener is not None and has(opener, a.STATE_SHOWING) and not has(opener, a.STATE_FOCUSED):
                give_focus(opener)
            w = reopen()
            if w is None:
                self.problem("step", f"the {label} does not open again")
                return
            if self.active_window(w, label) is None:
                self.close(w)
                return
            wait_for(lambda: (lambda f: f is not None and window_of(f) == w)(focused(self.app)), FOCUS_WAIT, 0.1)
            title = name(w)
            how = self.close_by(w, way, label)
            if how is None:
                self.quiet_close(w)
                continue
            if not wait_for(lambda: w not in windows(self.app), 5):
                self.problem("return", f"{how} does not close the {label} \"{title}\"")
                self.quiet_close(w)
                continue
            self.check_focus(f"after {how} closed the {label} \"{title}\"", back_on=opener)

    def close_by(self, w, way, label):
        """Closes the window one way; what was done, or None where it led elsewhere (OK showed
        a message box, which is closed) or cannot be done (said)."""
        known = set(windows(self.app))

        def went():
            return w not in windows(self.app) or self.new_window(known, 0) is not None
        if way == "close box":
            key("alt+F4")
            return "the window's close box"
        if way in ("OK", "OK from the list"):
            button = self.default_button(w)
            if button is None:
                self.problem("step", f"the {label} \"{name(w)}\" shows no default button when opened again")
                return None
            how = self.press_default(w, button, way, label, went)
        else:
            button = next((o for o in self.stops(w) if role(o) == "push button" and self.text(o) == way), None)
            if button is None:
                self.problem("step", f"the {label} \"{name(w)}\" shows no button \"{way}\" when opened again")
                return None
            how = f"the button \"{self.text(button)}\""
            self.press_by_keys(button, went, f"in the {label}")
        if how is None:
            return None
        opened = self.new_window(known, 0.3)
        if opened is not None:
            self.quiet_close(opened)
            return None
        return how

    def press_default(self, w, button, way, label, went):
        """Presses the window's default button by Enter: from its first field (filled in first
        where the button waits for it), or on its list's current item (an item chosen by Down
        first where none is); by the button's key where the window has neither. What was done,
        or None where it cannot be done (said)."""
        a = pyatspi()
        title = name(w)
        if way == "OK from the list":
            holder = next((o for o in self.stops(w) if role(o) in ITEM_HOLDERS), None)
            if holder is None:
                return None
            if not self.tab_to(holder, w):
                self.cannot("default", f"Tab does not reach the {self.where(holder)}, to press "
                                       f"{self.text(button)} by Enter on its current item")
                return None
            if not self.selected_names(holder):
                key("Down")
                wait_for(lambda: self.selected_names(holder), 2)
            chosen = self.selected_names(holder)
            if not chosen:
                self.cannot("default", f"no item of the {self.where(holder)} can be chosen by Down, to press "
                                       f"{self.text(button)} by Enter on it")
                return None
            place = f"on the chosen item \"{chosen[0]}\" of the {self.where(holder)}"
        else:
            field = next((o for o in self.stops(w) if role(o) in ("text", "combo box", "spin button")
                          and role(o.parent) != "combo box"), None)
            if field is None:
                self.press_by_keys(button, went, f"in the {label}")
                return f"the button \"{self.text(button)}\""
            give_focus(field)
            if not has(button, a.STATE_ENABLED) and role(field) == "text" and not text_of(field):
                type_text(TYPED_VALUE)
                wait_for(lambda: has(button, a.STATE_ENABLED), 2)
            place = f"in the {self.where(field)}"
        self.checked("default")
        if not has(button, a.STATE_ENABLED):
            self.cannot("default", f"{self.text(button)} of the {label} \"{title}\" stays disabled {place}")
            return None
        key("Return")
        if wait_for(went, 5, 0.1):
            return f"Enter {place}"
        self.problem("default", f"Enter {place} does not press {self.text(button)} in the {label} \"{title}\" "
                                f"({self.text(button)} is no default button)")
        self.press_by_keys(button, went, f"in the {label}", by="space")
        return f"the button \"{self.text(button)}\""

    def tab_to(self, o, window):
        """Puts the focus on a control of the window by Tab, as a keyboard user does (a click,
        give_focus's way for a control the bridge cannot focus, would choose in a list, and
        its Escape close the window). Whether it arrived."""
        a = pyatspi()
        stops = self.stops(window)
        for _ in range(len(stops) + 1):
            if has(o, a.STATE_FOCUSED):
                return True
            before = self.focus_among(stops)
            key("Tab", pause=0)
            wait_for(lambda: self.focus_among(stops) not in (None, before), 2)
        return has(o, a.STATE_FOCUSED)

    @staticmethod
    def selected_names(holder):
        """The names of the rows a list or table offers selected over the bridge (each row's
        first cell)."""
        try:
            table = holder.queryTable()
            return [name(table.getAccessibleAt(r, 0)) for r in table.getSelectedRows()]
        except Exception:
            return []

    def quiet_close(self, w):
        """Closes a window by Escape, else by its closing button, judging nothing."""
        key("Escape")
        if not wait_for(lambda: w not in windows(self.app), 3):
            self.close(w)

    def press_by_keys(self, button, done, what="", by=None):
        """Presses a push button as a keyboard user does: the focus on it, then Space (in a
        dialog or message box Enter, which the desktop takes for the focused button there);
        done tells the press took effect. Where the key does not, a problem, and the bridge's
        action presses it so that the walk goes on. Whether it took effect in the end."""
        self.checked("keyboard")
        a = pyatspi()
        dialog = role(window_of(button)) in ("dialog", "alert")
        k, spoken = ("Return", "Enter") if dialog and by != "space" else ("space", "Space")
        if not has(button, a.STATE_FOCUSED):
            give_focus(button)
        key(k)
        if wait_for(done, 5, 0.1):
            return True
        self.problem("keyboard", f"{spoken} on the focused button \"{self.text(button)}\"" +
                     (f" {what}" if what else "") + " does not press it")
        press(button)
        return bool(wait_for(done, 5, 0.1))

    def look(self, window):
        """What a window shows, to tell that a command changed it: the windows, the focus, and
        the names, texts and states of its shown objects."""
        a = pyatspi()
        seen = [tuple(windows(self.app)), focused(self.app)]
        for o, _ in descendants(window):
            if has(o, a.STATE_SHOWING):
                s = states(o)
                seen.append((role(o), name(o), text_of(o) if role(o) == "text" else None,
                             tuple(s.getStates()) if s else None))
        return seen

    def opener(self):
        """The control that has the focus before a command opens a window: where the focus
        must come back when the window closes."""
        f = focused(self.app)
        return owner(f) if f is not None else None

    def escape(self, w, label, opener=None):
        title = name(w)
        self.checked("escape")
        key("Escape")
        if wait_for(lambda: w not in windows(self.app), 5):
            self.check_focus(f"after Escape closed the {label} \"{title}\"", back_on=opener)
            return
        self.problem("escape", f"Escape does not close the {label} \"{title}\"")
        self.close(w)

    def close(self, w):
        """Closes a window by its closing button, else by the desktop's key."""
        closer = next((o for o, _ in descendants(w) if role(o) == "push button"
                       and name(o).replace("&", "") in CLOSERS), None)
        if closer is not None:
            press(closer)
        else:
            key("alt+F4")
        wait_for(lambda: w not in windows(self.app), 5)

    def open_secondary(self, opener_roles, texts, label, preset=None):
        """Opens a window by the control that opens it, the focus on that control as a keyboard
        user has it there, and meets it (a question with the answer the program presets)."""
        o = self.control(opener_roles, texts)
        if o is None:
            self.problem("step", f"no control {texts} opens the {label}")
            return
        give_focus(o)
        opener = self.opener()

        def open_it():
            before = set(windows(self.app))
            if not self.press_by_keys(o, lambda: self.new_window(before, 0), f"that opens the {label}"):
                return None
            return self.new_window(before, 1)
        w = open_it()
        if w is None:
            self.problem("step", f"the {label} did not open")
            return
        self.meet(w, label, opener, self.reopen_by_check_box(o) if role(o) == "check box" else open_it, preset)

    def reopen_by_check_box(self, box):
        """How a check box that opens a window while checked opens it again: Space switches it
        off where it is on (which may open it itself), and Space on again."""
        a = pyatspi()

        def reopen():
            if not has(box, a.STATE_FOCUSED):
                give_focus(box)
            before = set(windows(self.app))
            if has(box, a.STATE_CHECKED):
                key("space")
                wait_for(lambda: not has(box, a.STATE_CHECKED) or self.new_window(before, 0), 2)
                opened = self.new_window(before, 0.3)
                if opened is not None:
                    return opened
            key("space")
            return self.new_window(before, 3)
        return reopen

    def menu_item(self, text, menu=None):
        for w in windows(self.app):
            for o, _ in descendants(w):
                if role(o) != "menu bar":
                    continue
                scopes = [o]
                if menu:
                    scopes = [m for m, _ in all_descendants(o)
                              if role(m) in ("menu", "menu item") and name(m).replace("&", "").strip() == menu]
                for scope in scopes:
                    for item, _ in all_descendants(scope):
                        if role(item) == "menu item" and name(item).replace("&", "").strip() == text:
                            return item
        return None

    # -- the menus, and the keys --

    def menu_bar(self):
        window = self.active_window()
        return next((o for o, _ in descendants(window) if role(o) == "menu bar"), None) if window else None

    @staticmethod
    def menu_paths(bar):
        """Every item of the menus that runs a command, with the submenus that lead to it:
        [menu, (submenu, ...) item]."""
        paths = []

        def visit(path):
            popups = [c for c in children(path[-1]) if role(c) in ("popup menu", "menu")]
            if not popups:
                paths.append(path)
            for popup in popups:
                for c in children(popup):
                    if role(c) == "menu item":
                        visit(path + [c])
        for top in children(bar):
            if role(top) == "menu item":
                visit([top])
        return [p for p in paths if len(p) > 1]

    @staticmethod
    def text(o):
        return name(o).replace("&", "").strip()

    def menu_item_focused(self, menu):
        a = pyatspi()
        return next((c for popup in children(menu) if role(popup) in ("popup menu", "menu")
                     for c in children(popup) if has(c, a.STATE_FOCUSED) or has(c, a.STATE_SELECTED)), None)

    def run_menu_item_by_keys(self, path):
        """Runs a menu item as a keyboard user does: by its shortcut where it has one, else by
        the menu's Alt key, Down to the item (Right into a submenu) and Enter. False, with a
        problem, when no key opens the menu or the arrow keys do not reach the item."""
        self.checked("keys")
        item = path[-1]
        # An item's "Alt+X" is its letter in the open menu, no shortcut: the arrow keys reach it.
        shortcut = key_binding(item)
        if shortcut and not re.match(r"^Alt\+.$", shortcut):
            key(xdotool_keys(shortcut))
            return True
        where = " > ".join(self.text(o) for o in path)
        opener = key_binding(path[0])
        if not opener:
            self.problem("keys", f"no key opens the menu \"{self.text(path[0])}\" (it has no Alt key), so none "
                                 f"reaches \"{where}\"")
            return False
        key(xdotool_keys(opener), pause=0)
        opened = 1
        for menu, target in zip(path, path[1:]):
            current = wait_for(lambda: self.menu_item_focused(menu), 3)
            siblings = [c for popup in children(menu) if role(popup) in ("popup menu", "menu")
                        for c in children(popup) if role(c) == "menu item"]
            if current is None and target in siblings:
                # The menu opened with its first item active but does not tell the bridge (an
                # item that leads to a submenu): the arrow keys are counted from the first.
                enabled = [c for c in siblings if has(c, pyatspi().STATE_ENABLED)]
                key(*["Down"] * enabled.index(target), pause=0.1)
                current = target
            for _ in range(len(siblings)):
                if current is None or current == target:
                    break
                key("Down", pause=0)
                before = current
                current = wait_for(lambda: next((c for c in [self.menu_item_focused(menu)] if c != before), None), 2)
            if current != target:
                self.problem("keys", f"the arrow keys in the menu \"{self.text(menu)}\" do not reach \"{where}\"")
                self.close_menus()
                return False
            if target != item:
                key("Right", pause=0)
                opened += 1
        key("Return")
        return True

    def open_menus(self):
        """The program's menus that are open: its shown popup menus, and a menu bar whose item
        holds the keyboard (the bar an Alt key or an Escape from a menu left active)."""
        a = pyatspi()
        found = [w for w in children(self.app) if role(w) in ("popup menu", "menu", "window")
                 and has(w, a.STATE_SHOWING) and any(role(c) == "menu item" for c in children(w))]
        for w in windows(self.app):
            for bar, _ in descendants(w):
                if role(bar) == "menu bar":
                    found += [c for c in children(bar) if has(c, a.STATE_FOCUSED) or has(c, a.STATE_SELECTED)]
        return found

    def close_menus(self):
        """Closes every menu the keys left open, by Escape as a keyboard user does, so that the
        walk goes on from the window."""
        for _ in range(4):
            if not self.open_menus():
                return
            key("Escape")
            wait_for(lambda: not self.open_menus(), 1.0)

    def step_menus(self):
        """Opens every window the menus offer, each through its keys, and looks at it (a
        database program's with a record shown, as its printout wants)."""
        if self.program.kind == "database":
            self.show_record()
        bar = self.menu_bar()
        if bar is None:
            return
        self.check_letters()
        a = pyatspi()
        for path in self.menu_paths(bar):
            item = path[-1]
            if (not has(item, a.STATE_ENABLED) or not self.text(item)
                    or self.text(item).casefold() in {t.casefold() for t in MENU_ITEMS_LEFT[self.lang]}
                    or any(self.text(m) in MENUS_LEFT[self.lang] for m in path[:-1])):
                continue
            where = " > ".join(self.text(o) for o in path)
            self.active_window()
            opener = self.opener()
            known = set(windows(self.app))
            by_keys = self.run_menu_item_by_keys(path)
            w = self.new_window(known) if by_keys else None
            keyed = w is not None
            if w is None:
                # The command opens no window, or the keys did not run it: the bridge's action
                # tells, once every menu the keys opened is closed.
                self.close_menus()
                press(item)
                w = self.new_window(known, 3 if by_keys else 5)
                if w is not None and by_keys:
                    self.problem("keys", f"the keys do not run the menu item \"{where}\"; a click opens "
                                         f"\"{name(w)}\"")
            if w is None:
                if TRACE:
                    print(f"{self.program.name} {self.lang}: menu item \"{where}\" opens no window", file=sys.stderr)
                continue
            if TRACE:
                print(f"{self.program.name} {self.lang}: menu item \"{where}\" opens \"{name(w)}\"" +
                      ("" if by_keys else " (by its action)"), file=sys.stderr)

            def open_again(path=path, keyed=keyed):
                """By the keys, or where they failed (said), by the item's action."""
                before = set(windows(self.app))
                if keyed:
                    return self.new_window(before) if self.run_menu_item_by_keys(path) else None
                return self.new_window(before) if press(path[-1]) else None
            self.meet(w, f"window of the menu item \"{where}\"", opener, open_again)

    def check_letters(self):
        """No two menus of one menu bar, and no two items of one menu, share an Alt letter: the
        captions as the program set them (told by the hook), letters compared regardless of
        case."""
        self.checked("letters")
        shown = self.shown()
        if shown is None:
            return
        for menu, captions in shown["menus"].items():
            by_letter = {}
            for caption in captions:
                m = re.search(r"&([^&])", caption.replace("&&", ""))
                if m:
                    by_letter.setdefault(m.group(1).casefold(), []).append(self.plain(caption.split("\t")[0]))
            where = "the menu bar of window \"{}\"".format(menu) if " > " not in menu else \
                "the menu \"{}\"".format(" > ".join(self.plain(m) for m in menu.split(" > ")[1:]))
            for letter, same in by_letter.items():
                if len(same) > 1:
                    self.problem("letters", f"in {where}, " + " and ".join(f"\"{c}\"" for c in same) +
                                 f" share the Alt letter \"{letter.upper()}\"")

    def press_button_by_keys(self, button):
        """Presses a button as a keyboard user does: by its Alt key, else by Tab to it and Space.
        False, with a problem, when no key reaches it."""
        self.checked("keys")
        mnemonic = key_binding(button, "Alt+")
        if mnemonic:
            key(xdotool_keys(mnemonic))
            return True
        window = self.active_window()
        if window is not None and button in self.stops(window) and self.tab_to(button, window):
            key("space")
            return True
        self.problem("keys", f"no key reaches the button \"{name(button)}\"")
        return False

    def step_launch(self):
        """The focused button of the launcher starts its program by its key (Space)."""
        a = pyatspi()

        def programs():
            pids = set()
            for app in children(a.Registry.getDesktop(0)):
                try:
                    pids.add(app.get_process_id())
                except Exception:
                    pass
            return pids
        before = programs()
        button = focused(self.app)
        if button is None or role(button) != "push button":
            self.problem("step", f"the focus is on {self.where(button) if button else 'nothing'}, not on a button "
                                 "that starts a program")
            return
        if not self.press_button_by_keys(button):
            return
        new = wait_for(lambda: programs() - before, 20)
        if not new:
            self.problem("keys", f"the button \"{name(button)}\", pressed by its key, starts no program")
        for pid in new:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass

    def main_names(self):
        """What the main window and its menus speak: the window's title, the names of its shown
        objects and of its menus' items (a list's or table's rows aside)."""
        a = pyatspi()
        found = set()
        shown = [w for w in windows(self.app) if self.stops(w)]
        if not shown:
            return found
        w = shown[0]
        found.add(self.plain(name(w)))
        for o, _ in descendants(w):
            if role(o) == "menu bar":
                found |= {self.plain(name(m)) for m, _ in all_descendants(o)}
            elif has(o, a.STATE_SHOWING):
                found.add(self.plain(name(o)))
        return {n for n in found if re.search(r"[^\W\d_]{2}", n)}

    def step_language(self):
        """Switches the language by the language menu's keys, to the other language the walk
        knows; the program is then judged in that language (compared once it ended)."""
        other = next(code for code in LANGUAGES if code != self.lang)
        bar = self.menu_bar()
        path = next((p for p in self.menu_paths(bar) if any(self.text(m) in LANGUAGE_MENUS for m in p[:-1])
                     and self.text(p[-1]).casefold() == LANGUAGE_ITEMS[other]), None) if bar is not None else None
        if path is None:
            self.cannot("language", f"the language is not switched while the program runs: its menus offer no "
                                    f"\"{LANGUAGE_ITEMS[other]}\" in a language menu")
            return
        window = self.active_window()
        before = self.main_names()
        where = " > ".join(self.text(o) for o in path)
        if not self.run_menu_item_by_keys(path) or not wait_for(lambda: self.main_names() != before, 5, 0.2):
            if not any(p.startswith("[keys]") and where in p for p in self.problems):
                self.problem("keys", f"the keys do not run the menu item \"{where}\": the names stay as they were")
            self.close_menus()
            press(path[-1])
            wait_for(lambda: self.main_names() != before, 5, 0.2)
        time.sleep(0.5)
        self.switched = (other, self.main_names())
        self.lang = other
        if window is not None:
            self.check_focus(f"after switching the language to \"{self.text(path[-1])}\"")

    def compare_languages(self, fresh):
        """After the language switch: the names the program spoke at the start that it still
        speaks are names the program started in the new language speaks too (fresh)."""
        self.checked("language")
        other, after = self.switched
        stale = sorted((after & self.names_at_start) - fresh)
        if stale:
            self.problem("language", f"after the language menu switched to {other}, the main window still speaks " +
                         ", ".join(f"\"{n[:50]}\"" for n in stale[:6]) + (" ..." if len(stale) > 6 else "") +
                         f", which the program started in {other} does not")

    def step_exit(self):
        """Ends the program by its keys: the Exit item of its menus, else an Exit, Close or OK
        button; the program must end."""
        if self.active_window() is None:
            return   # no key reaches the program: said where it began
        bar = self.menu_bar()
        if bar is not None:
            path = next((p for p in self.menu_paths(bar) if self.text(p[-1]) == EXIT[self.lang]), None)
            if path is None:
                self.problem("step", f"the menus offer no \"{EXIT[self.lang]}\"")
                return
            what = f"the menu item \"{' > '.join(self.text(o) for o in path)}\""
            if not self.run_menu_item_by_keys(path):
                return
        else:
            texts = self.program.exit_buttons[self.lang]
            button = self.control(("push button",), texts)
            if button is None:
                self.problem("step", f"no button {list(texts)} ends the program")
                return
            what = f"the button \"{name(button)}\""
            if not self.press_button_by_keys(button):
                return
        if not wait_for(lambda: self.proc.poll() is not None, 10):
            self.problem("keys", f"{what}, run by its keys, does not end the program")

    # -- the database programs' commands --

    def step_component_list(self):
        """Shows the list of all types (its menu item, by the keys): after the next type its
        current row is that type's, selected and spoken; the list's keys move it (step_list);
        the same item hides the list again."""
        a = pyatspi()
        window = self.active_window()
        if window is None:
            return

        def lists():
            return [o for o, _ in descendants(window) if role(o) in ITEM_HOLDERS and has(o, a.STATE_SHOWING)
                    and role(o.parent) != "combo box"]
        before = lists()
        if not self.run_menu_item(COMPONENT_LIST[self.lang]):
            return
        table = wait_for(lambda: next((o for o in lists() if o not in before), None), 5, 0.2)
        if table is None:
            self.problem("step", f"the menu item \"{COMPONENT_LIST[self.lang]}\" shows no list")
            return
        self.show_record(required=table)
        if give_focus(table):
            self.step_list(table, window, f"window \"{name(window)}\"")
        self.run_menu_item(COMPONENT_LIST[self.lang])
        if not wait_for(lambda: not has(table, a.STATE_SHOWING), 5, 0.2):
            self.problem("step", f"the menu item \"{COMPONENT_LIST[self.lang]}\" run again does not hide the list")

    def show_record(self, required=None):
        """Shows a record with the next type button and leaves the focus on that button, so
        that a focus a command leaves alone is seen."""
        window = self.active_window()
        button = self.control(("push button",), [NEXT_TYPE[self.lang]], window)
        if button is None:
            self.problem("step", f"no button \"{NEXT_TYPE[self.lang]}\" to show a record")
            return None
        give_focus(button)
        before = self.look(window)
        self.press_by_keys(button, lambda: self.look(window) != before, "that shows the next record")
        time.sleep(0.3)
        give_focus(button)
        self.check_rows(window, f"after \"{NEXT_TYPE[self.lang]}\"", required=required)
        return button

    def run_menu_item(self, text):
        """Runs the menu item of that text by its keys (run_menu_item_by_keys), by its action
        where the keys fail (said there)."""
        bar = self.menu_bar()
        path = next((p for p in self.menu_paths(bar) if self.text(p[-1]) == text), None) if bar is not None else None
        if path is None:
            self.problem("step", f"no menu item \"{text}\" to run")
            return False
        if self.run_menu_item_by_keys(path):
            time.sleep(0.4)
            return True
        return self.press_menu(text)

    def press_menu(self, text):
        item = self.menu_item(text)
        if item is None or not press(item):
            self.problem("step", f"no menu item \"{text}\" to press")
            return False
        time.sleep(0.4)
        return True

    def press_button(self, text):
        """Presses a button of the active window by its key; it has done its work when it went
        (hidden or disabled), the focus left it, or a window opened."""
        a = pyatspi()
        button = self.control(("push button",), [text])
        if button is None:
            self.problem("step", f"no button \"{text}\" to press")
            return False
        known = set(windows(self.app))

        def done():
            return (not has(button, a.STATE_SHOWING) or not has(button, a.STATE_ENABLED)
                    or not has(button, a.STATE_FOCUSED) or self.new_window(known, 0) is not None)
        if not self.press_by_keys(button, done, f"in window \"{name(window_of(button))}\""):
            self.problem("step", f"the button \"{text}\" does nothing")
            return False
        time.sleep(0.4)
        return True

    def step_modify(self):
        a = pyatspi()
        button = self.show_record()
        if button is None or not self.run_menu_item(MODIFY[self.lang]):
            return
        f = self.wait_for_field(button)
        if f is None or f == button or not has(f, a.STATE_SHOWING) or role(f) not in FIELD_ROLES:
            self.problem("focus", f"after Modify the focus is on {self.where(f) if f else 'nothing'}, not in a field")
        # Edit mode shows boxes and fields of its own: their names, captions and Tab order.
        window = self.active_window()
        if window is not None:
            self.check_controls(window)
            self.check_distinct(window)
            self.tab_walk(window, f"window \"{name(window)}\" in edit mode")
            self.check_shown("after the Tab walk in edit mode", scope=window)
        # Cancel leaves edit mode, so that the steps after it find the menus enabled again.
        if self.press_button(CANCEL[self.lang]):
            self.check_focus(f"after Modify's {CANCEL[self.lang]}")

    def step_store(self):
        ok = self.program.store_ok[self.lang]
        if self.show_record() is None or not self.run_menu_item(MODIFY[self.lang]):
            return
        if self.press_button(ok):
            self.check_focus(f"after Modify's {ok}")

    def wait_for_field(self, before=None):
        """The control that has the focus once it has settled, after it came into a field (not
        on before) or FOCUS_WAIT s passed."""
        a = pyatspi()
        wait_for(lambda: next((f for f in [focused(self.app)] if f is not None and f != before
                               and has(f, a.STATE_SHOWING) and role(f) in FIELD_ROLES), None), FOCUS_WAIT, 0.1)
        return self.settled_focus()

    def step_new(self):
        if not self.run_menu_item(NEW[self.lang]):
            return
        self.wait_for_field()
        known = set(windows(self.app))
        type_text("WALK 1")
        time.sleep(0.2)
        if not self.press_button("OK"):
            self.press_button(CANCEL[self.lang])
            return
        box = self.new_window(known, 0.5)
        if box is not None:
            self.problem("step", f"New's OK shows \"{name(box)}\": the type typed did not reach the type field")
            self.escape(box, "message box")
            self.press_button(CANCEL[self.lang])
            return
        self.check_focus("after New's OK")

    def step_delete(self):
        if self.show_record() is None:
            return
        # The question is met as every window is (its text, its preset answer, each way it
        # closes without an answer), then answered Yes.
        question = f"question of {DELETE[self.lang]}"

        def ask():
            known = set(windows(self.app))
            return self.new_window(known) if self.run_menu_item(DELETE[self.lang]) else None
        opener = self.opener()
        box = ask()
        if box is None:
            self.problem("step", f"{DELETE[self.lang]} asks nothing")
            return
        self.meet(box, question, opener, ask, preset=YES[self.lang])
        box = ask()
        if box is None:
            self.problem("step", f"{DELETE[self.lang]} asks nothing")
            return
        yes = next((o for o, _ in descendants(box) if role(o) == "push button"
                    and name(o).replace("&", "") == YES[self.lang]), None)
        if yes is None:
            self.problem("step", f"the {question} has no button \"{YES[self.lang]}\"")
            self.escape(box, "question")
            return
        self.press_by_keys(yes, lambda: box not in windows(self.app), f"in the {question}")
        self.check_focus(f"after {DELETE[self.lang]}")

    def check_preset(self, box, answer, label):
        """A question opens with the answer the program presets focused."""
        self.checked("default")
        f = self.settled_focus()
        if f is None or window_of(f) != box or self.text(f) != answer:
            self.problem("default", f"{label} opens with " +
                         (f"the focus on {self.where(f)}" if f is not None else "no focus") +
                         f", not on its preset answer \"{answer}\"")

    def step_search(self):
        """A parameter search with the criteria as they stand: the hit count, and every label
        the search changes, speaks what it shows."""
        a = pyatspi()
        window = self.active_window()
        button = self.control(("push button",), [PARAMETER_SEARCH[self.lang]], window)
        if button is None:
            self.problem("step", f"no button \"{PARAMETER_SEARCH[self.lang]}\" to search")
            return
        idle = name(button)
        before = self.settled_labels(window)
        # Pressed as a keyboard user presses it: the focus on it, and Space.
        if not give_focus(button):
            self.problem("step", f"the button \"{idle}\" does not take the focus")
            return
        key("space")
        # While the search runs the button speaks its stop caption, and is its own again after.
        wait_for(lambda: name(button) != idle, 2)
        if not wait_for(lambda: name(button) == idle and has(button, a.STATE_ENABLED), SEARCH_WAIT, 0.2):
            self.problem("step", f"the search does not end within {SEARCH_WAIT} s")
            return
        after = self.settled_labels(window)
        changed = self.check_results(before, after, "after the search")
        if not any(re.search(r"\d", after[o][1]) for o in changed):
            self.problem("result", "after the search no label that changed speaks a hit count")
        self.check_focus("after the search")
        self.check_rows(window, "after the search")

    def check_rows(self, window, what, only=None, required=None):
        """Every list or table of the window (or the one only) that shows a current row (as the
        program tells it, apart from the bridge) offers that row selected over the bridge, and
        speaks its text. The list required must show a current row."""
        if window is None:
            return
        rows = (self.shown() or {}).get("rows", {})
        if required is not None and extents(required) not in rows:
            self.checked("row")
            self.problem("row", f"{self.where(required)} shows no current row {what}")
        if not rows:
            return
        a = pyatspi()
        for o, _ in ([(only, 0)] if only is not None else descendants(window)):
            if role(o) not in ITEM_HOLDERS or not has(o, a.STATE_SHOWING):
                continue
            try:
                e = o.queryComponent().getExtents(a.DESKTOP_COORDS)
            except Exception:
                continue
            current = rows.get((e.x, e.y, e.width, e.height))
            if current is None:
                continue
            self.checked("row")
            try:
                table = o.queryTable()
                selected = list(table.getSelectedRows())
                spoken = [name(table.getAccessibleAt(r, c)) for r in selected for c in range(table.nColumns)]
            except Exception:
                self.cannot("row", f"{self.where(o)}: its current row cannot be read over the bridge (no table "
                                   "interface)")
                continue
            if not selected:
                self.problem("row", f"{self.where(o)} shows \"{current}\" as its current row {what}, but offers no "
                                    "row selected")
            elif current not in spoken:
                self.problem("row", f"{self.where(o)} shows \"{current}\" as its current row {what}, but its "
                                    f"selected row speaks " + ", ".join(f"\"{t}\"" for t in spoken[:4]))

    def step_removal_question(self):
        self.open_secondary({"push button"}, [PURGEL_GO[self.lang]], "question of the removal", preset=NO[self.lang])

    def step_current_gain(self):
        self.open_secondary({"check box"}, ["ß-hfe", "hFE"], "current gain window")

    def step_picture_chooser(self):
        self.open_secondary({"push button"}, ["Abbildung als Kriterium wählen", "Choose diagram criterion"],
                            "picture chooser")

    # -- the calculators' steps --

    def check_bands(self):
        a = pyatspi()
        bands = [o for w in windows(self.app) for o, _ in descendants(w)
                 if has(o, a.STATE_FOCUSABLE) and has(o, a.STATE_SHOWING) and re.match(r"^\S+ \d+ \S+ \d+ ?: \S", name(o))]
        if len(bands) < self.program.bands:
            self.problem("step", f"{len(bands)} colour bands are Tab stops that speak their place and colour, "
                                 f"{self.program.bands} wanted")
        return bands

    def step_colour_picker(self):
        bands = self.check_bands()
        if not bands:
            return
        known = set(windows(self.app))
        give_focus(bands[0])
        opener = self.opener()
        key("Return")
        w = self.new_window(known)
        if w is None:
            self.problem("step", "Enter on a colour band opens no colour picker")
            return

        def reopen():
            before = set(windows(self.app))
            if not has(bands[0], pyatspi().STATE_FOCUSED):
                give_focus(bands[0])
            key("Return")
            return self.new_window(before)
        self.meet(w, "colour picker", opener, reopen)

    def step_calculate(self):
        """Presses each calculate button by its keys: the results it shows speak their values."""
        for text in CALCULATE[self.lang]:
            window = self.active_window()
            if window is None:
                return
            found = [o for o, _ in descendants(window) if role(o) == "push button"
                     and " ".join(self.text(o).split()) == text and has(o, pyatspi().STATE_SHOWING)]
            if len(found) != 1:
                self.problem("step", f"{len(found)} buttons \"{text}\" in window \"{name(window)}\", one wanted")
                continue
            before = self.settled_labels(window)
            if not self.press_button_by_keys(found[0]):
                continue
            _, changed = self.results_after(window, before, f"after the button \"{text}\"")
            if not changed:
                self.problem("step", f"the button \"{text}\", pressed by its key, shows no result")

    def step_formula(self):
        """Chooses the first formula of the formula menu by its keys: the focus goes into a box."""
        bar = self.menu_bar()
        path = next((p for p in self.menu_paths(bar) if self.text(p[0]) == FORMULA_MENU[self.lang]), None) \
            if bar is not None else None
        if path is None:
            self.problem("step", f"the menus offer no \"{FORMULA_MENU[self.lang]}\" with a formula")
            return
        if self.run_menu_item_by_keys(path):
            self.check_focus(f"after choosing the formula \"{self.text(path[-1])}\"")

    def step_values(self):
        """Types a value into each empty box of the window, box after box as a user fills them
        in: every result they show speaks its value, and the last box shows one."""
        a = pyatspi()
        window = self.active_window()
        if window is None:
            return
        boxes = [o for o in self.stops(window) if role(o) == "text" and role(o.parent) != "combo box"
                 and has(o, a.STATE_EDITABLE) and not text_of(o)]
        if not boxes:
            self.problem("step", f"window \"{name(window)}\" offers no empty box to type into")
            return
        pictures = self.settled_labels(window)
        for i, box in enumerate(boxes):
            if not give_focus(box):
                self.problem("step", f"the box {self.where(box)} does not take the focus")
                return
            type_text(TYPED_VALUE)
            last = i == len(boxes) - 1
            what = f"after typing \"{TYPED_VALUE}\" into {self.where(box)}"
            after, changed = self.results_after(window, pictures, what, change_due=last)
            if last and not changed:
                self.problem("step", f"{what}, the last empty box, no result shows")
            pictures = after

    # -- the fixture's steps --

    def step_fixture_store(self):
        window = self.active_window()
        button = self.control(("push button",), ["Store"], window)
        if button is None or not give_focus(button):
            self.problem("step", "no button \"Store\" takes the focus")
            return
        time.sleep(0.2)
        before = self.look(window)
        self.press_by_keys(button, lambda: self.look(window) != before)
        time.sleep(0.3)
        self.check_focus("after Store")

    def step_fixture_find(self):
        window = self.active_window()
        button = self.control(("push button",), ["Find"], window)
        if button is None or not give_focus(button):
            self.problem("step", "no button \"Find\" takes the focus")
            return
        time.sleep(0.2)
        before = self.look(window)
        self.press_by_keys(button, lambda: self.look(window) != before)
        self.check_rows(window, "after Find")

    def step_fixture_delete(self):
        self.open_secondary({"push button"}, ["Delete…"], "question of Delete…", preset="Yes")

    def step_fixture_options(self):
        self.open_secondary({"push button"}, ["Options…"], "dialog")

    def step_fixture_palette(self):
        self.open_secondary({"push button"}, ["Palette…"], "tool window")



# ---------------------------------------------------------------------------------------
# Running one program.

def copy_tree(tree, medium, work):
    target = os.path.join(work, "Lumora")
    shutil.copytree(tree, target, symlinks=True)
    medium_copy = os.path.join(work, "medium")
    if medium and os.path.isdir(medium):
        shutil.copytree(medium, medium_copy, symlinks=True,
                        ignore=lambda d, names: ["Lumora"] if os.path.samefile(d, medium) else [])
    return target, medium_copy


def write_language(tree, lang):
    for folder in (tree, os.path.join(tree, "AddApp")):
        if os.path.isdir(folder):
            with open(os.path.join(folder, "Lang.lng"), "w", newline="") as f:
                f.write(lang + "\r\n")


def places_env(env, work):
    """The places outside the installation (system, desktop and programs folders) in the
    walk's own folder."""
    for var, sub in (("LUMORA_SYSTEM_DIR", "system"), ("LUMORA_DESKTOP_DIR", "desktop"),
                     ("LUMORA_PROGRAMS_DIR", "programs")):
        os.makedirs(os.path.join(work, sub), exist_ok=True)
        env[var] = os.path.join(work, sub)


def make_installation(tools, env, work, lang):
    """A finished installation in "C:\\Lumora" of a drive C of its own, made by the copy job
    from the medium in that language; the uninstaller's path in it, or None when the
    installation could not be made (its reason printed)."""
    drive_c = os.path.join(work, f"installed-{lang}")
    shutil.rmtree(drive_c, ignore_errors=True)
    os.makedirs(drive_c)
    env["LUMORA_DRIVES"] = f"C={drive_c}:fixed"
    places_env(env, work)
    r = subprocess.run([tools.installer, tools.medium, lang], env=env, capture_output=True, text=True)
    if r.returncode != 0:
        print(f"the installation for the uninstaller could not be made: {r.stderr.strip()}", file=sys.stderr)
        return None
    return os.path.join(drive_c, "Lumora", "Purgel")


def start_program(desktop, program, tree, medium, work, lang, tools):
    env = dict(desktop.env)
    # What the program shows, read apart from the bridge: the hook preloaded into it.
    if tools.hook:
        env["LD_PRELOAD"] = " ".join(filter(None, [tools.hook, env.get("LD_PRELOAD")]))
        env["LUMORA_WALK_SHOWN"] = os.path.join(work, f"shown-{program.name.replace(' ', '_')}-{lang}.txt")
    if program.kind == "uninstaller" and tools.installer:
        exe = make_installation(tools, env, work, lang)
        if exe is None:
            return None
    elif program.kind in ("wizard", "starter"):
        exe = os.path.join(medium, os.path.basename(program.path))
        drive_c = os.path.join(work, "drive_c")
        os.makedirs(drive_c, exist_ok=True)
        # The starter leaves the installation marker for the wizard itself.
        if program.kind == "wizard":
            open(os.path.join(drive_c, "lumora.tmp"), "w").close()
        # A second fixed drive, so that the wizard's drive box offers a step.
        drive_e = os.path.join(work, "drive_e")
        os.makedirs(drive_e, exist_ok=True)
        places_env(env, work)
        env["LUMORA_DRIVES"] = f"C={drive_c}:fixed;D={medium}:cdrom;E={drive_e}:fixed"
    elif program.kind == "fixture":
        exe = program.path
    else:
        exe = os.path.join(tree, program.path)
    if not os.access(exe, os.X_OK):
        return None
    log = open(os.path.join(work, f"{os.path.basename(program.path)}-{lang}.log"), "w")
    return desktop.start([exe, *program.args], env=env, cwd=work, stdout=log, stderr=log), \
        env.get("LUMORA_WALK_SHOWN")


def wizard_to_location_page(run):
    """Chooses the language on the wizard's first page and goes on to the location page."""
    a = pyatspi()
    combo = next((o for w in windows(run.app) for o, _ in descendants(w) if role(o) == "combo box"), None)
    if combo is None:
        run.problem("step", "the wizard shows no language box")
        return
    items = run.combo_items(combo)
    wanted = {"DE": "Deutsch", "UK": "English"}[run.lang]
    give_focus(combo)
    for _ in range(len(items)):
        if name(combo) == wanted:
            break
        key("Down")
    def shown():
        return [(role(o), name(o)) for w in windows(run.app) for o, _ in descendants(w) if has(o, a.STATE_SHOWING)]
    for first in (True, False):
        ok = next((o for w in windows(run.app) for o, _ in descendants(w)
                   if role(o) == "push button" and has(o, a.STATE_SHOWING) and re.match(r"^(OK|&?Weiter|&?Next)", name(o))), None)
        if ok is None:
            run.problem("step", "the wizard shows no button to go on")
            return
        # The first page is left by the button's key, as a keyboard user leaves it.
        before = shown()
        if first and run.press_button_by_keys(ok):
            if wait_for(lambda: shown() != before, 5):
                continue
            run.problem("keys", f"the button \"{name(ok)}\", pressed by its key, does not go on")
        press(ok)
        time.sleep(0.5)


class StartedProcess:
    """A program another program started (the wizard the starter starts), followed by its
    process id as the walk follows a program it started itself."""
    def __init__(self, pid):
        self.pid = pid
        self.returncode = None

    def poll(self):
        try:
            with open(f"/proc/{self.pid}/stat") as f:
                if f.read().split(")")[-1].split()[0] != "Z":
                    return None
        except FileNotFoundError:
            pass
        self.returncode = 0
        return 0


def started_wizard(starter):
    """The setup wizard the starter started: its application on the bridge and its process."""
    a = pyatspi()

    def found():
        for app in children(a.Registry.getDesktop(0)):
            try:
                if name(app) == "lumorastp" and app.get_process_id() != starter.pid:
                    return app
            except Exception:
                pass
        return None
    app = wait_for(found, START_WAIT, 0.2)
    return (app, StartedProcess(app.get_process_id())) if app is not None else (None, None)


def walk(desktop, program, tree, medium, work, lang, tools):
    """The problems of one program in one language, the notes of the rules that could not run
    where EXCEPTIONS lets them, and how often each rule was checked."""
    started = start_program(desktop, program, tree, medium, work, lang, tools)
    if started is None:
        return [f"[step] {program.path} is not built" if program.kind != "uninstaller"
                else "[step] no installation could be made to walk the uninstaller in"], [], {}
    proc, shown_file = started
    own = proc   # the process the walk started itself
    wizard = None
    try:
        if program.kind == "starter":
            # The starter shows its window while it copies and ends: the walk follows the
            # wizard it starts, which a user meets.
            app, wizard = started_wizard(proc)
            if app is None:
                return [f"[start] the starter started no setup wizard within {START_WAIT} s" +
                        (f" (it ended with status {proc.returncode})" if proc.poll() is not None else "")], [], {}
            proc = wizard
        else:
            app = find_app(proc.pid, 15)
        if app is None:
            return ["[start] the program did not reach the AT-SPI bridge" +
                    (f" (it ended with status {proc.returncode})" if proc.poll() is not None else "")], [], {}
        a = pyatspi()
        run = Run(program, lang, app, proc)
        run.shown_file = shown_file
        # Started: a window a user can work in is shown (a splash screen is none) and becomes
        # active by itself; its controls are given a moment to reach the bridge.
        wait_for(lambda: proc.poll() is not None or any(run.stops(w) for w in windows(app)), START_WAIT, 0.2)
        if not run.reached_main_window():
            return run.problems, run.notes, run.counts
        first = run.active_window(label="main window")
        if first is None and run.inactive:
            return run.problems, run.notes, run.counts   # no key reaches the program: the rest would only repeat it
        if first is not None:
            wait_for(lambda: sum(1 for o, _ in descendants(first) if has(o, a.STATE_FOCUSABLE)
                                 and has(o, a.STATE_SHOWING)) >= 2, 1.5, 0.1)
        run.check_focus("at the start")
        if first is not None:
            run.check_on_screen(first, "main window")
        if program.kind in ("wizard", "starter"):
            wizard_to_location_page(run)
        run.check_windows()
        run.check_controls()
        run.check_distinct()
        run.check_shown("at the start")
        run.names_at_start = run.main_names()
        window = run.active_window()
        started = time.time()
        if window is not None:
            run.tab_walk(window, f"window \"{name(window)}\"")
            run.check_shown("after the Tab walk")
            if TRACE:
                print(f"{program.name} {lang}: the Tab walk took {time.time() - started:.1f} s", file=sys.stderr)
        else:
            run.problem("step", "no window is active")
        if program.bands and "colour picker" not in program.steps:
            run.check_bands()
        # Every program's menus are walked; last, a program is ended by its keys, the launcher
        # starts a program by its keys (its Exit button is hidden), and the wizard went on to
        # its location page by its keys.
        last = {"launcher": ("launch",), "wizard": (), "starter": (), "uninstaller": ("exit",)}.get(
            program.kind, ("language", "exit"))
        for step in program.steps + ("menus",) + last:
            run.checked("step")
            known = set(windows(app))
            started = time.time()
            window = run.active_window() if step in program.steps else None
            before = run.tab_stops(window)
            getattr(run, "step_" + step.replace(" ", "_"))()
            if step not in ("exit", "launch") and proc.poll() is None:
                run.check_shown(f"after the step \"{step}\"")
                # A step that left the window with other Tab stops (a formula that enables
                # its boxes) is followed by a Tab walk: the rules of each control's kind
                # hold for the controls it offers now too.
                if window is not None and run.tab_stops(window) != before:
                    run.tab_walk(window, f"window \"{name(window)}\" after the step \"{step}\"")
            if TRACE:
                print(f"{program.name} {lang}: step {step} took {time.time() - started:.1f} s", file=sys.stderr)
            run.meet_left_open(known, f"the step \"{step}\"")
        if run.switched is not None:
            stop_process(proc)
            fresh = fresh_names(desktop, program, tree, medium, work, run.switched[0], tools)
            if fresh is None:
                run.cannot("language", f"the language switch is not compared: the program did not start again in "
                                       f"{run.switched[0]}")
            else:
                run.compare_languages(fresh)
        return run.problems, run.notes, run.counts
    finally:
        if wizard is not None and wizard.poll() is None:
            os.kill(wizard.pid, signal.SIGTERM)
        stop_process(own)


def fresh_names(desktop, program, tree, medium, work, lang, tools):
    """What the main window and menus of the program speak when it starts in that language."""
    write_language(tree, lang)
    started = start_program(desktop, program, tree, medium, work, lang, tools)
    if started is None:
        return None
    proc, _ = started
    try:
        app = find_app(proc.pid, 15)
        if app is None:
            return None
        run = Run(program, lang, app, proc)
        if not wait_for(lambda: any(run.stops(w) for w in windows(app)), START_WAIT, 0.2):
            return None
        time.sleep(1.0)
        return run.main_names()
    finally:
        stop_process(proc)


def rules_of(problems):
    return sorted({re.match(r"^\[(\w+)\]", p).group(1) for p in problems})


def checked_line(counts):
    """How often each rule was checked in one walk, every rule named (a rule checked nowhere
    shows 0)."""
    return "    checked: " + ", ".join(f"{c.rule} {counts.get(c.rule, 0)}" for c in CHECKS)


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
    check = next((c for c in CHECKS if fault in c.faults), None)
    if fault is None:
        failed = bool(problems)
        head = f"self-test, no fault: {'ok' if not failed else 'FAILED, rules fired on the clean fixture'}"
    else:
        failed = check is None or check.rule not in rules
        head = (f"self-test, fault {fault}: " +
                (f"ok, rule \"{check.rule}\" fired" if not failed else f"FAILED, rule \"{check.rule if check else '?'}\" "
                                                                       "did not fire") +
                (f" (all rules fired: {', '.join(rules)})" if rules else ""))
    lines = [f"{head} ({seconds:.1f} s)"] + [f"    {p}" for p in problems] + [f"    not checked: {n}" for n in notes]
    return "\n".join(lines), failed, (fault, rules)


def stop_on_signals():
    """A signal that ends the walk (SIGTERM, SIGHUP, SIGINT) raises Stopped, which unwinds
    the walk to its teardown: no step's "except Exception" takes it for a failed call."""
    def stop(*_):
        for s in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            signal.signal(s, signal.SIG_IGN)   # the teardown runs once, not broken by a second signal
        raise Stopped()
    for s in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        signal.signal(s, stop)


def worker(jobs, tree_source, medium_source, results, tools, work):
    """Walks its share of the jobs on a desktop of its own, in the folder work."""
    stop_on_signals()
    try:
        tree, medium = copy_tree(tree_source, medium_source, work) if tree_source else (work, work)
        with Desktop(work) as desktop:
            try:
                pyatspi()
            except ImportError as e:
                raise SetupError(f"python3-pyatspi is not installed ({e})")
            for program, lang in jobs:
                write_language(tree, lang)
                started = time.time()
                problems, notes, counts = walk(desktop, program, tree, medium, work, lang, tools)
                verdict = judge_fault if program.kind == "fixture" else judge
                results.put(("walk", verdict(program, lang, problems, time.time() - started, notes, counts)))
    except SetupError as e:
        results.put(("setup", str(e)))
    except Stopped:
        return
    finally:
        for s in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            signal.signal(s, signal.SIG_IGN)
        end_groups(work)
        shutil.rmtree(work, ignore_errors=True)
    results.put(("done", None))


def self_test_jobs(fixture, only=None):
    """The fixture once clean and once with each fault a check names (only those faults, where
    named; "clean" names the walk without a fault)."""
    path = os.path.abspath(fixture)
    jobs = []
    for fault in [None] + [f for c in CHECKS for f in c.faults]:
        if only and (fault or "clean") not in only:
            continue
        p = Program(FIXTURE.name, path, "fixture", steps=FIXTURE.steps,
                    args=["--fault", fault] if fault else [])
        jobs.append((p, LANGUAGES[-1]))
    return jobs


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


def self_test_selection():
    """The walk asked for an unknown program, or for none, fails before it starts anything."""
    lines, failed = [], False
    for args, what in ((["--only", "NoSuchProgram"], "an unknown program"), (["--kinds", "nosuchkind"], "no program")):
        r = subprocess.run([sys.executable, os.path.abspath(__file__), "--tree", tempfile.gettempdir(), *args],
                           capture_output=True, text=True, timeout=60)
        ok = r.returncode == 1
        failed = failed or not ok
        lines.append(f"self-test, a walk asked for {what}: " + ("ok, it fails" if ok else
                     f"FAILED, it ends with status {r.returncode}") + f" ({r.stderr.strip()})")
    return "\n".join(lines), failed


def marked_processes(mark):
    """The processes whose environment carries the mark (every process a walk started does)."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as f:
                if mark.encode() not in f.read().split(b"\0"):
                    continue
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                command = f.read().replace(b"\0", b" ").decode(errors="replace").strip()
            found.append(f"{entry} {command}")
        except (FileNotFoundError, ProcessLookupError, PermissionError):
            pass
    return found


def self_test_teardown(fixture, hook):
    """A walk ended by a signal, and one ended by its own timeout, leave no process behind:
    no desktop (X server, buses, window manager), no program, no worker."""
    lines, failed = [], False
    for how in ("SIGTERM", "timeout"):
        mark = f"LUMORA_WALK_MARK={os.getpid()}-{how}-{time.time()}"
        env = dict(os.environ, LUMORA_WALK_MARK=mark.split("=", 1)[1])
        argv = [sys.executable, os.path.abspath(__file__), "--self-test", fixture, "--hook", hook, "--only", "clean",
                "--desktops", "2"] + (["--timeout", "20"] if how == "timeout" else [])
        walk_ = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                 start_new_session=True)
        ok, said = True, ""
        try:
            if how == "SIGTERM":
                # Stopped once the fixture shows its window: the walk is in the middle of a step.
                if not wait_for(lambda: any(os.path.basename(fixture) in p for p in marked_processes(mark)), 60, 0.5):
                    ok, said = False, "the fixture never started"
                time.sleep(3)
                walk_.send_signal(signal.SIGTERM)
            walk_.wait(90)
        except subprocess.TimeoutExpired:
            ok, said = False, "the walk did not end within 90 s"
        wait_for(lambda: not marked_processes(mark), 5, 0.2)
        left = marked_processes(mark)
        if left:
            ok, said = False, "left running: " + "; ".join(p[:80] for p in left)
        for p in left:
            try:
                os.kill(int(p.split()[0]), signal.SIGKILL)
            except ProcessLookupError:
                pass
        failed = failed or not ok
        lines.append(f"self-test, a walk ended by {'SIGTERM' if how == 'SIGTERM' else 'its own timeout'}: " +
                     ("ok, no process of it is left" if ok else f"FAILED, {said}"))
    return "\n".join(lines), failed


def main():
    import multiprocessing
    import queue
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tree", help="the installation tree the build laid out")
    parser.add_argument("--medium", help="the installation medium (the setup wizard)")
    parser.add_argument("--programs", help="the build's list of its database programs and calculators "
                                           "(a line \"kind name path\" each)")
    parser.add_argument("--only", action="append", help="walk only these programs (with --self-test: only these "
                                                        "faults, \"clean\" for none)")
    parser.add_argument("--kinds", help="walk only programs of these kinds (database, calculator, launcher, starter, "
                                        "wizard, uninstaller), comma-separated")
    parser.add_argument("--share", default="1/1", help="K/N: walk every N-th of the chosen programs, from the K-th")
    parser.add_argument("--languages", default=",".join(LANGUAGES))
    parser.add_argument("--desktops", type=int, default=4, help="desktops that walk side by side")
    parser.add_argument("--timeout", type=int, default=1500, help="seconds the whole walk may take: a last guard, "
                        "each step bounds its own waits")
    parser.add_argument("--hook", help="the library preloaded into every program that tells what it shows "
                                       "(walkhook)")
    parser.add_argument("--installer", help="the tool that makes the installation the uninstaller is walked in "
                                            "(walkinstall)")
    parser.add_argument("--self-test", metavar="FIXTURE",
                        help="walk the fixture program once clean and once with each fault instead")
    parser.add_argument("--list-checks", action="store_true", help="print the table of checks")
    args = parser.parse_args()

    if args.list_checks:
        for c in CHECKS:
            print(f"{c.rule:9} {c.what}" + (f" [faults: {', '.join(c.faults)}]" if c.faults else ""))
        return 0
    tools = argparse.Namespace(hook=os.path.abspath(args.hook) if args.hook else None,
                               installer=os.path.abspath(args.installer) if args.installer else None,
                               medium=os.path.abspath(args.medium) if args.medium else None)
    failed = False
    teardown, teardown_result = None, []
    if args.self_test:
        jobs = self_test_jobs(args.self_test, args.only)
        if not args.only:
            report, failed = self_test_selection()
            print(report)
            if tools.hook:
                # The teardown's walks run beside the fixture's (started once the workers are
                # forked), on desktops of their own.
                teardown = threading.Thread(target=lambda: teardown_result.append(
                    self_test_teardown(os.path.abspath(args.self_test), tools.hook)))
    else:
        if not args.tree:
            parser.error("--tree is required")
        try:
            programs = programs_to_walk(args.programs) if args.programs else PROGRAMS
            chosen = choose(programs, args.only, args.kinds, args.share)
        except ValueError as e:
            print(f"the walk cannot start: {e}", file=sys.stderr)
            return 1
        # The slow walks (database programs) first, spread over the desktops.
        jobs = [(p, lang) for p in chosen for lang in args.languages.split(",")]
        jobs.sort(key=lambda j: j[0].kind != "database")
        if not jobs:
            print("the walk was asked for no program: nothing was walked", file=sys.stderr)
            return 1
        if any(p.kind == "uninstaller" for p, _ in jobs) and not (tools.installer and tools.medium):
            print("the uninstaller is walked in an installation: --installer and --medium are needed", file=sys.stderr)
            return 1
    if not tools.hook:
        print("the walk reads what the programs show through its hook: --hook is needed", file=sys.stderr)
        return 1
    shares = [jobs[k::args.desktops] for k in range(args.desktops) if jobs[k::args.desktops]]
    context = multiprocessing.get_context("fork")
    results = context.Queue()
    # Each worker walks in a folder of its own, made here: what a worker could not end (it was
    # killed) is ended from the process groups its desktop lists there.
    folders = [tempfile.mkdtemp(prefix="lumora-atspi-") for _ in shares]
    workers = [context.Process(target=worker, args=(share, args.tree, args.medium, results, tools, folder))
               for share, folder in zip(shares, folders)]
    setup_failed, done, walked = False, 0, 0
    fired = {}   # of the self-test: the rules each fault fired
    deadline = time.time() + args.timeout
    stop_on_signals()
    try:
        for w in workers:
            w.start()
        if teardown is not None:
            teardown.start()
        while done < len(workers):
            try:
                kind, value = results.get(timeout=max(0.1, deadline - time.time()))
            except queue.Empty:
                print(f"the walk took longer than {args.timeout} s", file=sys.stderr)
                failed = True
                break
            if kind == "walk":
                print(value[0])
                sys.stdout.flush()
                failed = failed or value[1]
                walked += 1
                if len(value) > 2:
                    fired[value[2][0]] = value[2][1]
            elif kind == "setup":
                print(f"cannot read the bridge: {value}", file=sys.stderr)
                setup_failed = True
            else:
                done += 1
    except Stopped:
        print("the walk was stopped by a signal", file=sys.stderr)
        failed = True
    finally:
        for s in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
            signal.signal(s, signal.SIG_IGN)
        # A worker that is still walking is told to stop and given time for its teardown; one
        # that does not end is killed, and what its desktop started is ended from here.
        for w in workers:
            if w.pid is not None:
                w.join(0 if done < len(workers) else 10)
                if w.is_alive():
                    w.terminate()
        for w in workers:
            if w.pid is not None:
                w.join(15)
                if w.is_alive():
                    w.kill()
                    w.join(5)
        for folder in folders:
            end_groups(folder)
            shutil.rmtree(folder, ignore_errors=True)
    if teardown is not None and teardown.ident is not None:
        teardown.join()
        report, stuck = teardown_result[0] if teardown_result else ("self-test of the teardown: FAILED, it did not "
                                                                    "finish", True)
        print(report)
        failed = failed or stuck
    if setup_failed:
        return 2
    # Each rule of the self-test has a fault that fires it and no other rule.
    if args.self_test and not args.only and walked == len(jobs):
        for c in CHECKS:
            if c.faults and not any(fired.get(f) == [c.rule] for f in c.faults):
                print(f"self-test, rule \"{c.rule}\": FAILED, none of its faults ({', '.join(c.faults)}) fires it "
                      "alone")
                failed = True
    if walked < len(jobs) or not walked:
        print(f"{len(jobs) - walked} of {len(jobs)} walks did not finish", file=sys.stderr)
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

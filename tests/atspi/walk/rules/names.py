"""Rules of the walk: the names a user hears: controls, captions, descriptions. Each rule is its tag
(one name, defined here), what it claims, and the walk fixture's faults that make it fire alone; its
check is the mixin's methods below, which Run takes in (run.py).
"""

import re

from ..bridge import PART_ROLES, WINDOW_ROLES, descendants, name, pyatspi, role, states, windows
from ..tree import caption_of, frame_around, text_of
from .keyboard import KEYBOARD
from .registry import rule


# Names a control's internal name takes: "lblhfeMax", "Text2", "cboR1".
INTERNAL_NAME = re.compile(
    r"^(?:(?:lbl|txt|cmd|cbo|chk|opt|lst|img|pic)[A-Z0-9]\w*|"
    r"(?:Text|Label|Combo|List|Picture|Frame|Command|Check|Option|HScroll|VScroll|Image|Timer|Dir|File|Drive)\d+)$")
EDIT_ROLES = {"text", "entry", "password text", "spin button", "combo box", "editbar", "list", "table",
              "tree table", "tree", "slider", "scroll bar", "check box", "radio button", "push button",
              "toggle button"}
# Controls a user operates, which must take the keyboard; the views whose own scroll bars
# they are excepted.
OPERABLE_ROLES = {"scroll bar", "spin button", "slider", "list", "table", "tree", "tree table", "list box"}
# What a picture reaches the bridge as: a plain widget is a filler.
PICTURE_ROLES = {"filler", "image", "icon"}
# A value a description carries: a number and its unit ("5.0 V", "1.5 kΩ", "12 %").
VALUE_WITH_UNIT = re.compile(r"(?<![\w.,])(\d+(?:[.,]\d+)?)\s*([kMGmµunp]?(?:Ω|Ohm|V|A|W|F|Hz|s|%))(?!\w)")


NAME = rule(
    "name",
    "every control a user reaches has a name: not empty, not a control's internal name, "
    "not a whole paragraph, not one of the program's misleading names",
    faults="internal-name")
CAPTION = rule(
    "caption",
    "a combo box is captioned by its own label (labelled-by), never by a frame around it",
    faults="frame-caption")
DISTINCT = rule(
    "distinct",
    "the controls a user reaches in one window speak distinct names (a combo box its caption), "
    "in every window of every program",
    faults=("same-names", "same-names-dialog"))
DESCRIPTION = rule(
    "description",
    "a description that carries a value (a number with its unit) carries the value its control "
    "shows, also after a mouse pointer rested on it and the value changed",
    faults="stale-description")


class NameRules:
    """Names, captions and descriptions (check_controls also checks the keyboard rule's scroll
    bars, spin boxes, sliders, lists and tables: each a Tab stop)."""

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
                    self.problem(NAME, f"{self.where(o)} speaks a control's internal name")
                # A label's description is compared with what it paints where its value changes
                # (check_results).
                if showing and r != "label":
                    self.check_description(o)
                if r in OPERABLE_ROLES and showing:
                    self.checked(KEYBOARD)
                if (r in OPERABLE_ROLES and showing and not focusable and s.contains(a.STATE_ENABLED)
                        and not self.part_of_view(o, w)):
                    self.problem(KEYBOARD, f"{self.where(o)} takes no keyboard: it is no Tab stop")
                if not focusable or not showing or r in PART_ROLES or r in WINDOW_ROLES:
                    continue
                if role(o.parent) == "combo box":
                    continue   # a combo box's own entry speaks through the box
                self.checked(NAME)
                if r == "combo box":
                    self.checked(CAPTION)
                    caption = caption_of(o)
                    if not caption.strip():
                        frame = frame_around(o)
                        self.problem(CAPTION, f"combo box \"{n}\" in window \"{name(w)}\" has no caption of its "
                                                "own (no label names it" +
                                     (f"; the frame \"{frame}\" around it is no caption)" if frame else ")"))
                    elif caption in forbidden:
                        self.problem(NAME, f"{self.where(o)} speaks the misleading name \"{caption}\"")
                    continue
                if not n.strip():
                    self.problem(NAME, f"{r} in window \"{name(w)}\" has no name")
                elif r != "label" and ("\n" in n or len(n) > 90):
                    self.problem(NAME, f"{self.where(o)} speaks a whole paragraph as its name")
                elif n in forbidden:
                    self.problem(NAME, f"{self.where(o)} speaks the misleading name \"{n}\"")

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
        carried = {(v.replace(",", "."), u) for v, u in VALUE_WITH_UNIT.findall(description)}
        if not carried:
            return
        self.checked(DESCRIPTION)
        if shown is None:
            shown = (text_of(o) if role(o) == "text" else None) or name(o)
        values = {(v.replace(",", "."), u) for v, u in VALUE_WITH_UNIT.findall(shown)}
        if not carried & values:
            self.problem(DESCRIPTION, f"{self.where(o)} shows \"{self.plain(shown)}\" but its description says "
                                        f"\"{self.plain(description)}\"")

    def check_distinct(self, scope=None):
        """No two controls of one kind that a user reaches in one window speak the same name
        (a combo box's own entry speaks through the box, and a text a mouse may select, a
        message box's, is no control)."""
        self.checked(DISTINCT)
        for w in ([scope] if scope else windows(self.app)):
            seen = {}
            for o in self.stops(w):
                if role(o) == "label" or role(o.parent) == "combo box":
                    continue
                if self.spoken(o):
                    seen.setdefault((role(o), self.spoken(o)), []).append(o)
            for (r, n), same in seen.items():
                if len(same) > 1:
                    self.problem(DISTINCT, f"{len(same)} controls of the role {r} speak the same name \"{n}\" "
                                             f"in window \"{name(w)}\"")

"""Rules of the walk: the program starts, and the walk's own steps find what they use. Each rule is its
tag (one name, defined here), what it claims, and the walk fixture's faults that make it fire alone;
its check is the mixin's methods below, which Run takes in (run.py).
"""

from ..bridge import descendants, name, role, windows
from ..config import START_WAIT
from .registry import rule


START = rule(
    "start",
    "the program shows its own window (not only a message box) and the walk reaches it",
    faults="message-only")
STEP = rule(
    "step",
    "the program's own steps find the menus, buttons and windows they use, each in the window it "
    "works in, by role and name")


class ProgramRules:
    """The start."""

    def reached_main_window(self):
        """The program shows a window of its own, not only a message box, and still runs."""
        self.checked(START)
        if self.proc.poll() is not None:
            self.problem(START, f"the program ended (status {self.proc.returncode}) without showing its window")
            return False
        shown = [w for w in windows(self.app) if self.stops(w)]
        if any(role(w) != "alert" for w in shown):
            return True
        if shown:
            said = " ".join(self.plain(name(o)) for w in shown for o, _ in descendants(w)
                            if role(o) == "label" and name(o).strip())
            self.problem(START, f"the program shows only the message box \"{name(shown[-1])}\" "
                                  f"(\"{said[:120]}\"), never its own window")
        else:
            self.problem(START, f"the program shows no window a user can work in within {START_WAIT} s")
        return False

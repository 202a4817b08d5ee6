"""Rules of the walk: the language switch. Each rule is its tag (one name, defined here), what it
claims, and the walk fixture's faults that make it fire alone; its check is the mixin's methods
below, which Run takes in (run.py).
"""

from .registry import rule


LANGUAGE = rule(
    "language",
    "after the language menu switched the language while the program runs, no name or title of "
    "its main window and menus that the walk read at the start still speaks the old language: "
    "each is as the program started in the new language speaks it",
    faults="stale-language")


class LanguageRules:
    """The names after the language switch."""

    def compare_languages(self, fresh):
        """After the language switch: the names the program spoke at the start that it still
        speaks are names the program started in the new language speaks too (fresh)."""
        self.checked(LANGUAGE)
        other, after = self.switched
        stale = sorted((after & self.names_at_start) - fresh)
        if stale:
            self.problem(LANGUAGE, f"after the language menu switched to {other}, the main window still speaks " +
                         ", ".join(f"\"{n[:50]}\"" for n in stale[:6]) + (" ..." if len(stale) > 6 else "") +
                         f", which the program started in {other} does not")

"""A walk of one program: Run, made of the layers and the rules' checks.
"""

from .commands import Commands
from .hook import HookReading
from .install import InstallSteps
from .rules.cannot import CannotRule
from .rules.choices import ChoiceRules
from .rules.focus import FocusRules
from .rules.keyboard import KeyboardRules
from .rules.language import LanguageRules
from .rules.lists import ListRules
from .rules.names import NameRules
from .rules.program import ProgramRules
from .rules.registry import RULES, Rule
from .rules.shown import ShownRules
from .rules.tab import TabRules
from .rules.values import ValueRules
from .rules.windows import WindowRules
from .steps.calculator import CalculatorSteps
from .steps.common import CommonSteps
from .steps.database import DatabaseSteps
from .steps.fixture import FixtureSteps
from .tree import Tree
from .windows import Windows


class Run(Tree, HookReading, Commands, Windows,
          ProgramRules, WindowRules, FocusRules, NameRules, TabRules, KeyboardRules, ChoiceRules, ListRules,
          ValueRules, ShownRules, LanguageRules, CannotRule,
          CommonSteps, DatabaseSteps, CalculatorSteps, FixtureSteps, InstallSteps):
    """One walk of one program in one language: the rules' checks, the windows, the
    commands and the programs' steps, as mixins; the problems found, the notes of rules
    that could not run, and how often each rule was checked."""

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
        assert isinstance(rule, Rule) and rule in RULES, rule
        self.problems.append(f"[{rule}] {text}")

    def note(self, text):
        if text not in self.notes:
            self.notes.append(text)

    def checked(self, rule):
        """Counts one application of a rule: the report says how often each rule was checked."""
        self.counts[rule] = self.counts.get(rule, 0) + 1

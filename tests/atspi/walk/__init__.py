"""What a screen reader and a keyboard user get from every program of the suite.

Runs each program of PROGRAMS (programs.py) from a temporary copy of the installation tree in each
language of LANGUAGES (written into the copy's Lang.lng), on a private desktop (see
desktop.py), reads it through the AT-SPI bridge as a screen reader does and drives it with
the keyboard alone. What it checks are its rules (rules/, a family to a module): each rule has
a tag, and most have faults the test program walkfixture shows when asked (--fault NAME), so
that --self-test can show that the rule fires on each of its faults and stays quiet without
them. Where each part of the walk lives, and how to add a rule: README.md beside the package.

Beside the Tab walk and the steps a program names, the walk opens every window the menus
offer (MENU_ITEMS_LEFT and MENUS_LEFT of texts.py name what it leaves alone) through the keys a keyboard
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
open, is met in one place (Windows.meet) and judged by every window rule: it becomes active and
lies inside the screen, its focus on opening, a question's text and preset answer, its Tab
stops, then Escape, and it is opened again for each other way it offers to close (OK by Enter
from its first field and by Enter on its list's current item, Cancel or Close by its key, the
window's close box), the keyboard back on its opener after each.

A rule that cannot run where it applies (a box locked against the keys, a program without a
language menu, a window the walk cannot open again) fails the walk ("cannot"), but where
EXCEPTIONS (rules/cannot.py) names it with its reason: the report says it then ("not checked: ..."). The report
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

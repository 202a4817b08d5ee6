"""The input layer: keys and the pointer, as a user presses and moves them. Keys go through the
bridge's own key synthesis where it has the key's keysym (much quicker than a program started per
key), keys with a modifier and typed text through xdotool.
"""

import subprocess
import time

from .bridge import has, pyatspi, wait_for


# Keys sent through the bridge's own key synthesis, by X keysym: much quicker than a program
# started per key. Keys with a modifier go through xdotool.
KEYSYMS = {"Tab": 0xff09, "Return": 0xff0d, "Escape": 0xff1b, "BackSpace": 0xff08, "space": 0x20,
           "Up": 0xff52, "Down": 0xff54, "Left": 0xff51, "Right": 0xff53, "Home": 0xff50, "End": 0xff57,
           "Prior": 0xff55, "Next": 0xff56}


def key(*keys, pause=0.12):
    a = pyatspi()
    for k in keys:
        if k in KEYSYMS:
            a.Registry.generateKeyboardEvent(KEYSYMS[k], None, a.KEY_SYM)
        else:
            subprocess.run(["xdotool", "key", "--clearmodifiers", k], check=False, capture_output=True)
    time.sleep(pause)


def type_text(text):
    """Types text into the focused control, as a user does."""
    subprocess.run(["xdotool", "type", "--delay", "20", text], capture_output=True)


# X key names of the characters a key binding may end in that are not letters or digits.
KEY_NAMES = {"?": "question", "!": "exclam", "&": "ampersand", "-": "minus", "+": "plus", ".": "period",
             ",": "comma", "/": "slash"}
MODIFIERS = {"Alt": "alt", "Ctrl": "ctrl", "Shift": "shift", "Meta": "super"}


def xdotool_keys(binding):
    """The xdotool name of a key binding as the bridge tells it: "Alt+F" is "alt+f", "Alt+?" is
    "alt+question"."""
    if binding.endswith("++"):
        modifiers, last = binding[:-2].split("+"), "+"
    else:
        *modifiers, last = binding.split("+")
    last = KEY_NAMES.get(last, last.lower() if len(last) == 1 else last)
    return "+".join([MODIFIERS.get(m, m.lower()) for m in modifiers] + [last])


def give_focus(o):
    """Puts the focus on a control: through the bridge, or for a combo box (whose interface
    offers no focus action) by a click that opens its list and Escape that closes it."""
    a = pyatspi()
    try:
        o.queryComponent().grabFocus()
    except Exception:
        pass
    if wait_for(lambda: has(o, a.STATE_FOCUSED), 0.5):
        return True
    try:
        x, y, w, h = o.queryComponent().getExtents(a.DESKTOP_COORDS)
    except Exception:
        return False
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], capture_output=True)
    time.sleep(0.2)
    key("Escape")
    return bool(wait_for(lambda: has(o, a.STATE_FOCUSED), 1.0))


def hover(places):
    """Rests the mouse pointer on each place (x, y, width, height) a moment."""
    moves = []
    for x, y, w, h in places:
        moves += ["mousemove", str(x + w // 2), str(y + h // 2), "sleep", "0.1"]
    if moves:
        subprocess.run(["xdotool", *moves, "mousemove", "0", "0"], capture_output=True, timeout=60)

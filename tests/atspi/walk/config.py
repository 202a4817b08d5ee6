"""How long the walk waits for each thing, the languages it walks in, and its trace switch.
"""

import os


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

#!/usr/bin/env python3
"""What a screen reader and a keyboard user get from every program of the suite: the walk's
command, as ctest calls it. The walk is the package walk/ beside this file; README.md says
where each part of it lives and how to add a rule. Exit status: 0 all well, 1 problems found,
2 the environment could not be set up."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from walk.main import main  # noqa: E402

if __name__ == "__main__":
    sys.exit(main())

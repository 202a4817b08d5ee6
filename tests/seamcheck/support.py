"""What the seam checks' unit tests share: the package on the path, and the settings of the
small project of tests/layers/project as its configure writes them."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(HERE, "fixtures")
sys.path.insert(0, os.path.join(HERE, "..", "..", "cmake"))

from seamcheck.layers import Settings  # noqa: E402

SOURCE = "/src/project"
BUILD = "/src/project/build"


def probe_settings(**changes):
    """The settings of tests/layers/project, with its trees at SOURCE and BUILD."""
    values = dict(
        build=BUILD, source=SOURCE, generator="Ninja", library_headers="library-headers",
        layers=[("low", ["low"]), ("high", ["high", "side", "late"]), ("tests", ["tests"])],
        libraries={"lumora_warnings": ".", "lumora_low": "low", "lumora_high": "high", "lumora_side": "side",
                   "lumora_test_core": "tests"},
        targets={"lumora_warnings": ".", "lumora_low": "low", "lowtool": "low", "lumora_high": "high",
                 "lumora_side": "side", "lumora_test_core": "tests", "lumora_seam_check": "."},
        directories=[".", "low", "high", "side", "tests"])
    values.update(changes)
    return Settings(**values)

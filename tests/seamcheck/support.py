"""What the seam checks' unit tests share: the package on the path, and the settings of the
small project of tests/layers/project as its configure writes them."""
import json
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(HERE, "fixtures")
sys.path.insert(0, os.path.join(HERE, "..", "..", "cmake"))

from seamcheck import layerrules, reply  # noqa: E402
from seamcheck.layers import Layers, Settings  # noqa: E402

SOURCE = "/src/project"
BUILD = "/build/probe"
ROOT = "/src/lumora"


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


def write_reply(name, folder, source=SOURCE, build=BUILD, root=ROOT):
    """Writes the recorded reply <name> (fixtures/replies) with its trees at <source> and
    <build> into the reply folder <folder>, with an index naming its codemodel: (settings
    as a dict, the codemodel's file name)."""
    def place(text):
        return text.replace("@SOURCE@", source).replace("@BUILD@", build).replace("@ROOT@", root)
    with open(os.path.join(FIXTURES, "replies", f"{name}.json"), encoding="utf-8") as f:
        fixture = json.loads(place(f.read()))
    os.makedirs(folder, exist_ok=True)
    codemodel = "codemodel-v2-fixture.json"
    with open(os.path.join(folder, codemodel), "w", encoding="utf-8") as f:
        json.dump(fixture["codemodel"], f)
    for configuration in fixture["codemodel"]["configurations"]:
        for target in configuration["targets"]:
            with open(os.path.join(FIXTURES, "replies", "targets", target["jsonFile"]), encoding="utf-8") as f:
                text = place(f.read())
            with open(os.path.join(folder, target["jsonFile"]), "w", encoding="utf-8") as f:
                f.write(text)
    with open(os.path.join(folder, "index-2026-01-01T00-00-00-0000.json"), "w", encoding="utf-8") as f:
        json.dump({"objects": [{"kind": "codemodel", "version": {"major": 2, "minor": 4},
                                "jsonFile": codemodel}]}, f)
    return fixture["settings"], codemodel


def faults(name, source=SOURCE, build=BUILD, reply_build=None):
    """The faults the layer check finds in the recorded reply <name>; <reply_build>, where
    given, the tree the reply describes (a scratch tree's), read as <build>."""
    with tempfile.TemporaryDirectory() as tmp:
        folder = os.path.join(tmp, "reply")
        _, codemodel = write_reply(name, folder, source, reply_build or build)
        data, _ = write_reply(name, os.path.join(tmp, "settings"), source, build)
        read = reply.read_reply(folder, codemodel, build=build)
    return layerrules.judge(read, Layers(Settings.from_dict(data)))

"""The layers' rule (cmake/seamcheck/layers.py): which folder may take what another offers."""
import json
import os
import tempfile
import unittest

from support import BUILD, SOURCE, probe_settings
from seamcheck.layers import Layers, Settings


class LayerRuleTest(unittest.TestCase):
    def setUp(self):
        self.layers = Layers(probe_settings(
            layers=[("low", ["low"]), ("high", ["high", "side", "high/deep/other"]), ("tests", ["tests"])],
            directories=[".", "low", "high", "high/sub", "side", "tests"]))

    def test_seams_between_folders(self):
        rows = [
            # from     to               seam, or None where it may
            ("low", "low", None),
            ("high", "low", None),
            ("high", ".", None),
            ("tests", "high", None),
            ("low", "high", 'low/ stands in the layer "low", below high/\'s layer "high"'),
            ("side", "high", 'side/ and high/ both stand in the layer "high"'),
            ("high", "side", 'high/ and side/ both stand in the layer "high"'),
            (".", "low", 'the root of the source tree stands below every layer, and low/ in the layer "low"'),
            ("low", "tests", 'low/ stands in the layer "low", below tests/\'s layer "tests"'),
            ("low", "nowhere", None),  # a folder of no layer is refused as such, not as a seam
            ("nowhere", "high", None),
        ]
        for from_folder, to_folder, seam in rows:
            with self.subTest(from_folder=from_folder, to_folder=to_folder):
                self.assertEqual(self.layers.seam(from_folder, to_folder), seam)

    def test_the_longest_named_folder_gives_the_layer(self):
        self.assertEqual(self.layers.layer_of("high/deep"), 1)
        self.assertEqual(self.layers.layer_of("high/deep/other/x"), 1)
        self.assertEqual(self.layers.layer_of("lowish"), None)  # a name's prefix is no folder of it
        self.assertEqual(self.layers.layer_of("."), Layers.ROOT)

    def test_within_a_layer_a_file_belongs_to_the_folder_whose_cmakelists_holds_it(self):
        self.assertEqual(self.layers.owner_folder("high/sub/x", 1), "high/sub")
        self.assertEqual(self.layers.owner_folder("high/other", 1), "high")
        self.assertEqual(self.layers.owner_folder("high/sub/x", 0), "high/sub/x")

    def test_may_see_files_of_both_trees(self):
        rows = [
            ("lumora_low", f"{SOURCE}/low/low.h", None),
            ("lumora_low", f"{SOURCE}/low/detail/deep.h", None),
            ("lumora_low", f"{SOURCE}/high/high.h", "below high/'s layer"),
            ("lumora_low", f"{BUILD}/library-headers/lumora_high/high/high.h", "below high/'s layer"),
            ("lumora_low", f"{BUILD}/library-headers/lumora_low/low/low.h", None),
            ("lumora_side", f"{SOURCE}/high/high.h", 'both stand in the layer "high"'),
            ("lumora_high", f"{SOURCE}/high/sub/x.h", 'high/ and high/sub/ both stand'),
            ("lumora_test_core", f"{SOURCE}/high/high.h", None),
            ("lowtool", "/usr/include/c++/12/vector", None),
            ("lowtool", f"{SOURCE}/top.h", None),
        ]
        for target, path, seam in rows:
            with self.subTest(target=target, path=path):
                found = self.layers.may_see(target, path)
                if seam is None:
                    self.assertIsNone(found)
                else:
                    self.assertIn(seam, found or "")
        with self.assertRaises(KeyError):
            self.layers.may_see("nobody", f"{SOURCE}/low/low.h")


class SettingsTest(unittest.TestCase):
    def test_reads_what_the_configure_writes(self):
        data = {"build": BUILD, "source": SOURCE, "generator": "Ninja Multi-Config",
                "library_headers": "library-headers", "reply_before": "index-1.json",
                "layers": [{"name": "low", "folders": ["low"]}, {"name": "program kinds", "folders": ["a", "b/c"]}],
                "libraries": {"lumora_low": "low"}, "targets": {"lumora_low": "low", "tool": "b/c"},
                "directories": [".", "low"]}
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "layers.json")
            with open(path, "w", encoding="utf-8") as f:
                json.dump(data, f)
            settings = Settings.load(path)
        self.assertEqual(settings.layers, [("low", ["low"]), ("program kinds", ["a", "b/c"])])
        self.assertEqual(settings.library_headers_dir, f"{BUILD}/library-headers")
        self.assertEqual(Layers(settings).seam("low", "b/c"),
                         'low/ stands in the layer "low", below b/c/\'s layer "program kinds"')


if __name__ == "__main__":
    unittest.main()

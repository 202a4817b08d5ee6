"""The layer check the build runs (cmake/seamcheck/layercheck.py): which reply it judges, the
verdict it keeps, a reply of a scratch tree read as the build tree's, and one check of a tree
at a time."""
import fcntl
import json
import os
import subprocess
import sys
import tempfile
import unittest

from support import BUILD, HERE, SOURCE, faults, write_reply
from seamcheck import layercheck

CHECK = os.path.join(HERE, "..", "..", "cmake", "seamcheck", "layercheck.py")


class BuildTree:
    """A build tree in a temporary folder holding the recorded reply <name> as its own."""

    def __init__(self, tmp, name):
        self.build = os.path.join(tmp, "build")
        self.reply = os.path.join(self.build, ".cmake", "api", "v1", "reply")
        data, _ = write_reply(name, self.reply, source=SOURCE, build=self.build)
        self.settings = os.path.join(self.build, "seam-check", "layers.json")
        os.makedirs(os.path.dirname(self.settings))
        with open(self.settings, "w", encoding="utf-8") as f:
            json.dump(data, f)


class DriverTest(unittest.TestCase):
    def test_a_passing_verdict_stands_until_the_reply_changes(self):
        with tempfile.TemporaryDirectory() as tmp:
            tree = BuildTree(tmp, "clean")
            self.assertIsNone(layercheck.check(tree.settings, "cmake"))
            self.assertTrue(os.path.exists(os.path.join(tree.build, "seam-check", "layers-passed")))
            # The same reply is not read again.
            for name in os.listdir(tree.reply):
                if name.startswith("lumora_low-"):
                    os.remove(os.path.join(tree.reply, name))
            self.assertIsNone(layercheck.check(tree.settings, "cmake"))

    def test_a_refusal_lists_the_faults_and_keeps_no_verdict(self):
        with tempfile.TemporaryDirectory() as tmp:
            tree = BuildTree(tmp, "upward")
            failure = layercheck.check(tree.settings, "cmake")
            self.assertIn("Targets that pass the seams between the layers", failure)
            self.assertIn("\n  lumora_low may not link lumora_high nor take its headers", failure)
            self.assertFalse(os.path.exists(os.path.join(tree.build, "seam-check", "layers-passed")))

    def test_a_scratch_trees_reply_is_read_as_the_build_trees(self):
        # Its paths name the build tree: the header folders, a target's objects. (A relative
        # folder of the flags is written for the tree it was configured in: the probes' scratch
        # trees show it.)
        scratch = f"{BUILD}/CMakeFiles/lumora-layercheck"
        for name in ("pchfolder", "headerfolder", "objects", "clean"):
            with self.subTest(reply=name):
                self.assertEqual(faults(name, reply_build=scratch), faults(name))

    def test_a_second_check_of_the_tree_waits_for_the_first_and_says_so(self):
        with tempfile.TemporaryDirectory() as tmp:
            tree = BuildTree(tmp, "clean")
            with open(os.path.join(tree.build, "seam-check", "layercheck.lock"), "a") as lock:
                fcntl.flock(lock, fcntl.LOCK_EX)
                waiting = subprocess.Popen([sys.executable, "-B", CHECK, tree.settings], stdout=subprocess.PIPE,
                                           stderr=subprocess.STDOUT, text=True)
                said = waiting.stdout.readline()
                self.assertIsNone(waiting.poll())
            output, _ = waiting.communicate(timeout=60)
            self.assertIn("waits for another build of this tree", said)
            self.assertEqual(waiting.returncode, 0, said + output)


if __name__ == "__main__":
    unittest.main()

"""The include check's judging of what each object read, over a small source and build tree
made for each test: a layer "low" (low/: lumora_low, lowtool), a layer "high" (high/:
lumora_high; side/: lumora_side), links and copies where a case needs them."""

import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import support  # noqa: F401,E402  (the package on the path)
from seamcheck import includes, layers  # noqa: E402

FILES = {
    "low/low.cpp": "int low();\n",
    "low/low.h": "#pragma once\nint low();\n",
    "low/tool.cpp": "int main() {}\n",
    "low/tool.h": "#pragma once\n// the tool's\n",
    "low/detail/hidden.h": "#pragma once\n// no target lists it\n",
    "low/extra.h": "#pragma once\n// lumora_high's, standing in low/\n",
    "high/high.cpp": "int high();\n",
    "high/high.h": "#pragma once\nint high();\n",
    "high/unlisted.h": "#pragma once\n// no target lists it either\n",
    "side/side.h": "#pragma once\nint side();\n",
    "config.h": "#pragma once\n// the root's\n",
}
LAYERS = [("low", ["low"]), ("high", ["high", "side"])]
TARGETS = {"lumora_low": "low", "lowtool": "low", "lumora_high": "high", "lumora_side": "side"}
KINDS = {"lumora_low": "STATIC_LIBRARY", "lowtool": "EXECUTABLE", "lumora_high": "STATIC_LIBRARY",
         "lumora_side": "STATIC_LIBRARY"}
OWNERS = {"low/low.cpp": ["lumora_low"], "low/low.h": ["lumora_low"], "low/tool.cpp": ["lowtool"],
          "low/tool.h": ["lowtool"], "high/high.cpp": ["lumora_high"], "high/high.h": ["lumora_high"],
          "low/extra.h": ["lumora_high"], "side/side.h": ["lumora_side"]}


class Tree(unittest.TestCase):
    def setUp(self):
        self.top = os.path.realpath(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.top)
        self.src = os.path.join(self.top, "src")
        self.build = os.path.join(self.top, "build")
        for name, text in FILES.items():
            self.write(os.path.join(self.src, name), text)
        for library, header in (("lumora_low", "low/low.h"), ("lumora_high", "high/high.h")):
            self.link(os.path.join(self.src, header), os.path.join(self.build, "library-headers", library, header))
        self.write(os.path.join(self.build, "low", "copied", "high.h"), FILES["high/high.h"])
        self.write(os.path.join(self.build, "low", "lumora_low_autogen", "moc_low.cpp"), "// made by the build\n")
        self.link(os.path.join(self.src, "high"), os.path.join(self.src, "low", "high"))
        self.settings = layers.Settings(
            build=self.build, source=self.src, generator="Unix Makefiles", library_headers="library-headers",
            layers=LAYERS, libraries={t: f for t, f in TARGETS.items() if t != "lowtool"}, targets=TARGETS,
            directories=[".", "low", "high", "side"])
        self.files = includes.Files(KINDS, OWNERS)
        self.judge = includes.Judge(self.settings, self.files)

    def write_settings(self):
        """The settings and the files as a configure writes them, for the launcher."""
        settings_file = os.path.join(self.build, "seam-check", "layers.json")
        self.write(settings_file, json.dumps({
            "build": self.build, "source": self.src, "generator": "Unix Makefiles",
            "library_headers": "library-headers", "layers": [{"name": n, "folders": f} for n, f in LAYERS],
            "libraries": self.settings.libraries, "targets": TARGETS, "directories": self.settings.directories}))
        files_file = os.path.join(self.build, "seam-check", "includes.txt")
        self.write(files_file, "".join(f"target\t{t}\t{k}\n" for t, k in KINDS.items())
                   + "".join(f"file\t{t}\t{name}\n" for name, owners in OWNERS.items() for t in owners))
        return settings_file, files_file

    @staticmethod
    def write(path, text):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)

    @staticmethod
    def link(to, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        os.symlink(to, path)

    def s(self, name):
        return os.path.join(self.src, name)

    def b(self, name):
        return os.path.join(self.build, name)


class Judging(Tree):
    def test_what_a_target_may_read(self):
        passes = [
            # target        path read, as the compiler named it
            ("lumora_low", "/usr/include/stdio.h"),                            # the system's
            ("lumora_low", self.s("low/low.h")),                               # its own
            ("lumora_low", self.b("library-headers/lumora_low/low/low.h")),    # its own header folder
            ("lumora_high", self.b("library-headers/lumora_low/low/low.h")),   # a lower library's
            ("lumora_side", self.s("low/low.h")),
            ("lumora_low", self.s("low/detail/hidden.h")),                     # unlisted, of its folder
            ("lumora_high", self.s("low/detail/hidden.h")),                    # unlisted, a lower folder's
            ("lumora_low", self.s("config.h")),                                # the root's
            ("lumora_low", self.b("low/lumora_low_autogen/moc_low.cpp")),      # the build's own
            ("lowtool", self.s("low/tool.h")),
            ("lowtool", self.s("low/low.h")),                                  # a library of its folder
        ]
        for target, path in passes:
            with self.subTest(target=target, path=path):
                self.assertIsNone(self.judge.judge_read(target, path))

    def test_what_a_target_may_not_read_and_the_seam_named(self):
        below = 'low/ stands in the layer "low", below high/\'s layer "high"'
        refusals = [
            # target, path read: (header, how it was reached, owner, seam)
            ("lumora_low", self.s("high/high.h"), ("high/high.h", None, "lumora_high", below)),
            ("lumora_low", self.s("low/high/high.h"),
             ("high/high.h", "through low/high/high.h", "lumora_high", below)),
            ("lumora_low", self.b("library-headers/lumora_high/high/high.h"),
             ("high/high.h", "from the header folder of lumora_high", "lumora_high", below)),
            ("lumora_low", self.b("low/copied/high.h"),
             ("high/high.h", "in its copy low/copied/high.h of the build tree", "lumora_high", below)),
            ("lumora_low", self.s("low/extra.h"), ("low/extra.h", None, "lumora_high", below)),
            ("lumora_low", self.s("high/unlisted.h"), ("high/unlisted.h", None, "high/", below)),
            ("lumora_side", self.s("high/high.h"),
             ("high/high.h", None, "lumora_high", 'side/ and high/ both stand in the layer "high"')),
            ("lumora_low", self.s("low/tool.h"),
             ("low/tool.h", None, "lowtool", "lowtool is no library, and offers its files to no other target")),
        ]
        for target, path, expected in refusals:
            with self.subTest(target=target, path=path):
                self.assertEqual(self.judge.judge_read(target, path), expected)

    def test_a_copy_passes_where_one_file_of_those_with_its_bytes_may_be_read(self):
        self.write(self.s("low/same.h"), FILES["high/high.h"])
        files = includes.Files(KINDS, dict(OWNERS, **{"low/same.h": ["lumora_low"]}))
        self.assertIsNone(includes.Judge(self.settings, files).judge_read("lumora_low", self.b("low/copied/high.h")))

    def test_each_fault_once_naming_the_first_source_that_read_it(self):
        reads = {
            self.b("low/CMakeFiles/lumora_low.dir/low.cpp.o"): [self.s("low/low.cpp"), self.s("low/high/high.h")],
            self.b("low/CMakeFiles/lumora_low.dir/more.cpp.o"): [self.s("low/more.cpp"), self.s("high/high.h"),
                                                                  self.s("side/side.h")],
        }
        faults = self.judge.judge("lumora_low", reads)
        self.assertEqual([(f.source, f.header) for f in faults],
                         [("low/low.cpp", "high/high.h"), ("low/more.cpp", "side/side.h")])
        self.assertEqual(
            faults[0].text(),
            "low/low.cpp (lumora_low) reads high/high.h through low/high/high.h: it crosses the seam from "
            "lumora_low to lumora_high, where a file includes a header by its path in the source tree "
            "(\"high/high.h\"), and only one of a library its target links (low/ stands in the layer \"low\", "
            "below high/'s layer \"high\")")


class Running(Tree):
    def test_the_launcher_judges_the_targets_objects_and_runs_the_command_only_where_they_pass(self):
        objects = self.b("low/CMakeFiles/lumora_low.dir")
        os.makedirs(objects)
        for name, read in (("low.cpp.o", "low/low.h"), ("bad.cpp.o", "low/high/high.h")):
            with open(os.path.join(objects, name + ".d"), "w") as f:
                f.write(f"{name}: {self.s('low/low.cpp')} {self.s(read)}\n")
        ran = os.path.join(self.top, "ran")
        script = os.path.join(os.path.dirname(os.path.abspath(includes.__file__)), "includes.py")
        settings_file, files_file = self.write_settings()
        launcher = [sys.executable, "-S", script, "--settings", settings_file, "--files", files_file,
                    "--target", "lumora_low", "--"]
        # Another target's objects in the command are not this target's to judge.
        good = subprocess.run(launcher + ["sh", "-c", f"touch {ran}", "x", os.path.join(objects, "low.cpp.o"),
                                          self.b("high/CMakeFiles/lumora_high.dir/high.cpp.o")],
                              capture_output=True, text=True)
        self.assertEqual((good.returncode, good.stderr), (0, ""))
        self.assertTrue(os.path.exists(ran))
        os.unlink(ran)
        bad = subprocess.run(launcher + ["sh", "-c", f"touch {ran}", "x", os.path.join(objects, "bad.cpp.o")],
                             capture_output=True, text=True)
        self.assertEqual(bad.returncode, 1)
        self.assertFalse(os.path.exists(ran))
        self.assertIn(includes.HEADLINE, bad.stderr)
        self.assertIn("reads high/high.h through low/high/high.h", bad.stderr)

    def test_an_object_without_a_record_is_refused_not_passed(self):
        err = io.StringIO()
        obj = self.b("low/CMakeFiles/lumora_low.dir/low.cpp.o")
        failed = includes.check(self.settings, self.files, "lumora_low", [obj], out=err)
        self.assertEqual(failed, 1)
        self.assertIn("low/CMakeFiles/lumora_low.dir/low.cpp.o (lumora_low): the build keeps no record", err.getvalue())

    def test_the_shell_launcher_starts_the_check_only_for_a_command_that_takes_objects(self):
        launch = os.path.join(os.path.dirname(os.path.abspath(includes.__file__)), "includes_launch.sh")
        log = os.path.join(self.top, "log")
        checker = os.path.join(self.top, "checker")
        # Stands in for the interpreter and the check: says it ran, then runs the command.
        self.write(checker, f'#!/bin/sh\necho checked >> {log}\nwhile [ "$1" != "--" ]; do shift; done\n'
                            'shift\nexec "$@"\n')
        os.chmod(checker, 0o755)
        cases = [
            # the rule's command                                    checked
            (["cmake", "-E", "rm", "-f", "liblow.a"], False),
            (["ar", "qc", "liblow.a", "CMakeFiles/low.dir/a.cpp.o"], True),
            (["ranlib", "liblow.a"], False),
            (["c++", "@CMakeFiles/tool.rsp", "-o", "tool"], True),
        ]
        for command, checked in cases:
            with self.subTest(command=command):
                if os.path.exists(log):
                    os.unlink(log)
                shown = f"echo ran {' '.join(command)} >> {log}"
                run = subprocess.run(["/bin/sh", launch, checker, "--target", "low", "--", "sh", "-c", shown, "x"]
                                     + command, capture_output=True, text=True)
                self.assertEqual(run.returncode, 0, run.stderr)
                with open(log) as f:
                    lines = f.read().split("\n")
                self.assertEqual(lines[0] == "checked", checked)
                self.assertIn(f"ran {' '.join(command)}", lines)

    def test_objects_named_directly_or_in_a_response_file(self):
        rsp = os.path.join(self.top, "objects.rsp")
        with open(rsp, "w") as f:
            f.write("CMakeFiles/lumora_low.dir/b.cpp.o\nCMakeFiles/lumora_high.dir/c.cpp.o\n")
        command = ["ar", "qc", "liblumora_low.a", "CMakeFiles/lumora_low.dir/a.cpp.o", "liblumora_x.a", "@" + rsp]
        self.assertEqual(includes.objects_in(command, "lumora_low"),
                         [os.path.abspath("CMakeFiles/lumora_low.dir/a.cpp.o"),
                          os.path.abspath("CMakeFiles/lumora_low.dir/b.cpp.o")])
        self.assertEqual(includes.objects_in(["ranlib", "liblumora_low.a"], "lumora_low"), [])


if __name__ == "__main__":
    unittest.main()

"""The readers of the compiler's dependency output, over logs and depfiles recorded from
builds of the layer probe project (tests/layers/project) with each generator."""

import os
import struct
import tempfile
import unittest

import support  # noqa: F401,E402  (the package on the path)
from seamcheck.depfiles import (DepsError, ObjectReads, make_compile_folder,  # noqa: E402
                                read_make_depfile, read_ninja_deps)

FIXTURES = os.path.join(support.FIXTURES, "depfiles")


def fixture(name):
    with open(os.path.join(FIXTURES, name), "rb") as f:
        return f.read()


def deps_records(data):
    """The number of records of dependencies in a log, counted apart from the reader."""
    at, count = 16, 0
    while at + 4 <= len(data):
        (head,) = struct.unpack_from("<I", data, at)
        count += bool(head & 0x80000000)
        at += 4 + (head & 0x7FFFFFFF)
    return count


class NinjaLog(unittest.TestCase):
    def read_bytes(self, data):
        with tempfile.NamedTemporaryFile(delete=False) as f:
            f.write(data)
        self.addCleanup(os.unlink, f.name)
        return read_ninja_deps(f.name)

    def test_each_object_its_inputs_the_source_first_the_latest_record_kept(self):
        # The recorded build was built twice, the second time after low/low.h changed: four
        # objects have two records each, and the later one is the one read.
        data = fixture("ninja.deps")
        self.assertGreater(deps_records(data), 6)
        deps = read_ninja_deps(os.path.join(FIXTURES, "ninja.deps"))
        self.assertEqual(len(deps), 6)
        low = deps["low/CMakeFiles/lumora_low.dir/low.cpp.o"]
        self.assertTrue(low[0].endswith("/low/low.cpp"))
        self.assertTrue(low[-1].endswith("/library-headers/lumora_low/low/low.h"))
        high = deps["high/CMakeFiles/lumora_high.dir/high.cpp.o"]
        self.assertEqual([os.path.basename(p) for p in high], ["high.cpp", "stdc-predef.h", "high.h", "low.h"])

    def test_a_later_record_of_an_output_replaces_the_earlier(self):
        def path(name, index):
            padded = name + b"\0" * (-len(name) % 4)
            return struct.pack("<I", len(padded) + 4) + padded + struct.pack("<I", ~index & 0xFFFFFFFF)

        def deps(out, inputs):
            return struct.pack(f"<IiII{len(inputs)}i", (12 + 4 * len(inputs)) | 0x80000000, out, 0, 0, *inputs)

        log = (b"# ninjadeps\n" + struct.pack("<i", 4) + path(b"a.o", 0) + path(b"a.cpp", 1)
               + path(b"old.h", 2) + deps(0, [1, 2]) + path(b"new.h", 3) + deps(0, [1, 3]))
        self.assertEqual(self.read_bytes(log), {"a.o": ["a.cpp", "new.h"]})

    def test_multi_config_keeps_each_configuration_apart(self):
        deps = read_ninja_deps(os.path.join(FIXTURES, "multi.deps"))
        for config in ("Debug", "Release"):
            inputs = deps[f"low/CMakeFiles/lumora_low.dir/{config}/low.cpp.o"]
            self.assertTrue(inputs[0].endswith("/low/low.cpp"), inputs)

    def test_a_log_cut_anywhere_reads_what_came_before_the_cut(self):
        # A build may be appending while the log is read: every cut short log reads without
        # fault, each output it names with its inputs in full as a whole log has them at
        # some record, and the whole log reads it all.
        data = fixture("ninja.deps")
        whole = read_ninja_deps(os.path.join(FIXTURES, "ninja.deps"))
        seen_outputs = 0
        for cut in range(12, len(data)):
            deps = self.read_bytes(data[:cut])
            self.assertLessEqual(set(deps), set(whole))
            seen_outputs = max(seen_outputs, len(deps))
            for inputs in deps.values():
                self.assertTrue(inputs[0].endswith((".cpp", ".cxx")), inputs)
        self.assertEqual(seen_outputs, len(whole))

    def test_a_path_record_whose_check_fails_ends_the_reading(self):
        data = bytearray(fixture("ninja.deps"))
        (size,) = struct.unpack_from("<I", data, 16)
        data[16 + 4 + size - 1] ^= 0xFF  # the first path's check
        self.assertEqual(self.read_bytes(bytes(data)), {})

    def test_what_is_no_log_of_this_version_is_refused(self):
        data = fixture("ninja.deps")
        for bad in (b"# ninjalog\n" + data[12:], data[:12] + struct.pack("<i", 3) + data[16:]):
            with self.assertRaises(DepsError):
                self.read_bytes(bad)
        self.assertEqual(self.read_bytes(data[:12]), {})


class MakeDepfile(unittest.TestCase):
    def read_text(self, text):
        with tempfile.NamedTemporaryFile("w", delete=False, newline="") as f:
            f.write(text)
        self.addCleanup(os.unlink, f.name)
        return read_make_depfile(f.name)

    def test_the_recorded_depfile(self):
        inputs = read_make_depfile(os.path.join(FIXTURES, "make.o.d"))
        self.assertEqual([os.path.basename(p) for p in inputs], ["low.cpp", "stdc-predef.h", "low.h"])

    def test_spellings(self):
        cases = [
            # depfile                                                 prerequisites
            ("a.o: x.cpp \\\n y.h\n", ["x.cpp", "y.h"]),
            ("a.o: x.cpp \\\r\n y.h\r\n", ["x.cpp", "y.h"]),
            ("a.o: my\\ dir/x.cpp $$HOME/y.h \\#z.h\n", ["my dir/x.cpp", "$HOME/y.h", "#z.h"]),
            ("a.o: x.cpp y.h\ny.h:\n", ["x.cpp", "y.h"]),  # -MP's rules name nothing
            ("a.o b.o: x.cpp\nc.o: z.h\n", ["x.cpp", "z.h"]),
            ("C:/out/a.o: C:/src/x.cpp\n", ["C:/src/x.cpp"]),
            ("", []),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(self.read_text(text), expected)


class Reads(unittest.TestCase):
    def test_make_paths_are_taken_from_the_targets_build_folder(self):
        with tempfile.TemporaryDirectory() as build:
            objects = os.path.join(build, "low", "CMakeFiles", "lumora_low.dir")
            os.makedirs(objects)
            obj = os.path.join(objects, "low.cpp.o")
            with open(obj + ".d", "w") as f:
                f.write("low/CMakeFiles/lumora_low.dir/low.cpp.o: /src/low/low.cpp ../copied/high.h\n")
            reads = ObjectReads("Unix Makefiles", build)
            self.assertEqual(reads.reads(obj), ["/src/low/low.cpp", os.path.join(build, "copied", "high.h")])
            self.assertIsNone(reads.reads(os.path.join(objects, "other.cpp.o")))
            self.assertEqual(make_compile_folder(obj), os.path.join(build, "low"))

    def test_ninja_outputs_and_relative_inputs_are_taken_from_the_build_tree(self):
        with tempfile.TemporaryDirectory() as build:
            with open(os.path.join(FIXTURES, "ninja.deps"), "rb") as f:
                data = f.read()
            with open(os.path.join(build, ".ninja_deps"), "wb") as f:
                f.write(data)
            reads = ObjectReads("Ninja", build)
            inputs = reads.reads(os.path.join(build, "side", "CMakeFiles", "lumora_side.dir", "side.cpp.o"))
            self.assertTrue(inputs[0].endswith("/side/side.cpp"))
            self.assertIsNone(reads.reads(os.path.join(build, "nothing.o")))

    def test_a_generator_without_dependency_output_is_said(self):
        with self.assertRaises(DepsError):
            ObjectReads("Xcode", "/b").reads("/b/a.o")


if __name__ == "__main__":
    unittest.main()

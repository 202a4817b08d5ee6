"""The layer check's judgement (cmake/seamcheck/layerrules.py) over replies of CMake's file
API recorded from the small project of tests/layers/project (record.py), each with a way round
a seam planted into it: each is refused, naming the targets, the call and the seam; the
project as it is passes."""
import os
import re
import tempfile
import unittest

from support import SOURCE, faults

LOW_HIGH = 'low/ stands in the layer "low", below high/\'s layer "high"'
LOW_TESTS = 'low/ stands in the layer "low", below tests/\'s layer "tests"'
LINK_RULE = "a target links and sees only the libraries of the layers below its own and of its own folder"
HEADER_RULE = "a target sees only the headers of the libraries of the layers below its own and of its own folder"
SOURCE_RULE = "a target compiles only the files of its own folder and of the layers below"
SOURCE_FOLDER = ("which offers every file in it past the header folders, the files of tests/ among them: "
                 f"{LOW_TESTS}, and {HEADER_RULE}")
CALL = r"\(CMakeLists\.txt:\d+\)"


def link(target, other, seam=LOW_HIGH, call=CALL):
    return rf"^{target} may not link {other} nor take its headers {call}: {re.escape(seam)}, and {LINK_RULE}$"


def source_folder(how, path=SOURCE):
    return rf"^lumora_low has {re.escape(path)} {how} {CALL}, {re.escape(SOURCE_FOLDER)}$"


def forced(option, file="high/high.h"):
    return (rf"^lumora_low may not include {re.escape(file)} by its compile flags \({re.escape(option)}\) {CALL}: "
            rf"{re.escape(LOW_HIGH)}, and {HEADER_RULE}$")


# reply           the faults the check finds, one pattern each, in the order given
CASES = [
    ("clean", []),
    ("upward", [link("lumora_low", "lumora_high")]),
    ("private", [link("lumora_low", "lumora_high")]),
    ("program", [link("lowtool", "lumora_high")]),
    ("sideways", [link("lumora_side", "lumora_high", 'side/ and high/ both stand in the layer "high"')]),
    ("alias", [link("lumora_low", "lumora_high")]),
    ("genex", [link("lumora_low", "lumora_high")]),
    ("interface", [link("lumora_low", "lumora_high")]),
    ("shared", [link("lumora_low_shared", "lumora_high", call=r"\(low/CMakeLists\.txt:\d+\)")]),
    ("object", [link("lumora_low_objects", "lumora_high", call=r"\(low/CMakeLists\.txt:\d+\)")]),
    ("module", [link("lumora_low_module", "lumora_high", call=r"\(low/CMakeLists\.txt:\d+\)")]),
    # The test library's folder comes on the include path with it, and is refused as a
    # source folder of its own.
    ("testlib", [rf"^lumora_low has {re.escape(SOURCE)}/tests on its include path {CALL}, which offers every file in it "
                 rf"past the header folders, the files of tests/ among them: {re.escape(LOW_TESTS)}",
                 link("lumora_low", "lumora_test_core", LOW_TESTS)]),
    ("headerfolder", [link("lumora_low", "lumora_high")]),
    # A link_libraries() link is placed at the call that made the target, and says so.
    ("directory", [link("lumora_low", "lumora_high", call=(
        r"\(low/CMakeLists\.txt:\d+, where lumora_low is made: the link comes from a link_libraries\(\) of its "
        r"folder or of a folder above it, whose own line CMake's reply does not give\)"))]),
    ("buildinterface", [source_folder("on its include path")]),
    ("flag", [source_folder(r"in its compile flags \(-I\)")]),
    ("isystem", [source_folder(r"in its compile flags \(-isystem\)")]),
    ("iquote", [source_folder(r"in its compile flags \(-iquote\)")]),
    ("idirafter", [source_folder(r"in its compile flags \(-idirafter\)")]),
    ("spliti", [source_folder(r"in its compile flags \(-I\)")]),
    ("relative", [source_folder(r"in its compile flags \(-iquote\)")]),
    ("make_relative", [source_folder(r"in its compile flags \(-iquote\)")]),  # from the target's build folder
    # CMAKE_CXX_FLAGS reaches every target, by no call: each is named once.
    ("cxxflags", [rf"^{t} has {re.escape(SOURCE)} in CMAKE_CXX_FLAGS\[_<build type>\] \(-isystem, set by no call "
                  rf"that CMake's reply names\), which offers" for t in ("lowtool", "lumora_low", "lumora_high",
                                                                      "lumora_side")]),
    ("forced", [forced("-include")]),
    ("joined", [forced("-include")]),
    ("long", [forced("--include")]),
    ("imacros", [forced("--imacros")]),
    ("pch", [rf"^lumora_low may not precompile high/high\.h {CALL}: {re.escape(LOW_HIGH)}, and {HEADER_RULE}$"]),
    ("pchfolder", [rf"^lumora_low may not precompile high/high\.h from the header folder of lumora_high {CALL}: "
                   rf"{re.escape(LOW_HIGH)}"]),
    ("source", [rf"^lumora_low may not compile high/high\.cpp {CALL}: {re.escape(LOW_HIGH)}, and {SOURCE_RULE}"]),
    ("objects", [rf"^lumora_side may not take the objects of lumora_high {CALL}: side/ and high/ both stand in the "
                 rf"layer \"high\", and {LINK_RULE}$"]),
    ("objectsupward", [rf"^lumora_low may not take the objects of lumora_high {CALL}: {re.escape(LOW_HIGH)}"]),
    ("stray", [r"^lumora_stray: its folder stray/ stands in no layer: give the folder its place in the layers' "
               r"order \(LUMORA_LAYERS in the root CMakeLists\.txt\)$"]),
    # The forms the reader of the flags knows besides.
    ("wp", [source_folder(r"in its compile flags \(-Wp,-I\)")]),
    ("iprefix", [source_folder(r"in its compile flags \(-iwithprefixbefore\)", SOURCE + "/.")]),
    ("sysroot", [source_folder(r"in its compile flags \(-I\)", SOURCE + "/")]),
    ("includepch", [forced("-include-pch", "high/high.h.pch")]),
    # Every configuration of a multi-configuration generator is judged; a fault of only some
    # says in which.
    ("multi_clean", []),
    ("multi_release", [link("lumora_low", "lumora_high") [:-1] + r" \[in the configuration Release\]$"]),
    ("multi_releaseinclude", [source_folder("on its include path")[:-1] + r" \[in the configuration Release\]$"]),
]


class RecordedRepliesTest(unittest.TestCase):
    def test_each_way_round_is_refused_naming_the_seam(self):
        for name, expected in CASES:
            with self.subTest(reply=name):
                found = faults(name)
                self.assertEqual(len(found), len(expected), "\n".join(found))
                for text, pattern in zip(found, expected):
                    self.assertRegex(text, pattern)

    def test_an_include_folder_is_judged_by_its_real_path(self):
        # The build tree's "sources" is a link to the source tree: it offers what the source
        # tree offers. Its trees are real folders here, so that the link can be followed.
        with tempfile.TemporaryDirectory() as tmp:
            source, build = os.path.join(tmp, "project"), os.path.join(tmp, "build")
            os.makedirs(source)
            os.makedirs(build)
            os.symlink(source, os.path.join(build, "sources"))
            found = faults("linkfolder", source=source, build=build)
            self.assertEqual(len(found), 1, found)
            self.assertRegex(found[0], rf"^lumora_low has {re.escape(build)}/sources \(a link to {re.escape(source)}\) "
                                       rf"on its include path {CALL}, {re.escape(SOURCE_FOLDER)}$")
            # Without the link it is a folder of the build tree like any other.
            os.remove(os.path.join(build, "sources"))
            os.makedirs(os.path.join(build, "sources"))
            self.assertEqual(faults("linkfolder", source=source, build=build), [])


if __name__ == "__main__":
    unittest.main()

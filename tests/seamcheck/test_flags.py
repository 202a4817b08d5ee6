"""The reader of the compile flags (cmake/seamcheck/flags.py): the include folders and forced
files GCC and Clang take from them, in every form they accept."""
import unittest

import support  # noqa: F401
from seamcheck.flags import FILE, FOLDER, read_flags

# fragments (one string per fragment)          what the compiler takes: (option, kind, path)
ROWS = [
    (["-I/a"], [("-I", FOLDER, "/a")]),
    (["-I /a"], [("-I", FOLDER, "/a")]),
    (["-I", "/a"], [("-I", FOLDER, "/a")]),  # the folder in the next fragment
    (["-isystem /a -iquote /b -idirafter/c"],
     [("-isystem", FOLDER, "/a"), ("-iquote", FOLDER, "/b"), ("-idirafter", FOLDER, "/c")]),
    (["--include-directory=/a --include-directory-after /b"],
     [("--include-directory", FOLDER, "/a"), ("--include-directory-after", FOLDER, "/b")]),
    (["-include /f.h -include/g.h -imacros /m.h"],
     [("-include", FILE, "/f.h"), ("-include", FILE, "/g.h"), ("-imacros", FILE, "/m.h")]),
    (["--include=/f.h --include /g.h --imacros=/m.h"],
     [("--include", FILE, "/f.h"), ("--include", FILE, "/g.h"), ("--imacros", FILE, "/m.h")]),
    # A long option that only begins alike is another option.
    (["--include-with-prefixes=/x --includefoo"], []),
    (["-Irelative/dir"], [("-I", FOLDER, "relative/dir")]),
    (['"-I/with space"'], [("-I", FOLDER, "/with space")]),
    # Passed on to the preprocessor or the compiler proper.
    (["-Wp,-I/a"], [("-Wp,-I", FOLDER, "/a")]),
    (["-Wp,-isystem,/a,-include,/f.h"], [("-Wp,-isystem", FOLDER, "/a"), ("-Wp,-include", FILE, "/f.h")]),
    (["-Xpreprocessor -I/a"], [("-Xpreprocessor -I", FOLDER, "/a")]),
    (["-Xclang -include-pch -Xclang /p.pch"], [("-Xclang -include-pch", FILE, "/p.pch")]),
    # Clang's precompiled header is no -include of a file "-pch".
    (["-include-pch /p.pch"], [("-include-pch", FILE, "/p.pch")]),
    (["-include-pch", "/p.pch"], [("-include-pch", FILE, "/p.pch")]),
    # Below a prefix.
    (["-iprefix /src/ -iwithprefixbefore . -iwithprefix high"],
     [("-iwithprefixbefore", FOLDER, "/src/."), ("-iwithprefix", FOLDER, "/src/high")]),
    (["--include-prefix=/src/ --include-with-prefix-before=low"], [("--include-with-prefix-before", FOLDER, "/src/low")]),
    (["-iwithprefix /a"], [("-iwithprefix", FOLDER, "/a")]),  # no prefix: the folder as given
    # Below the system root, wherever its option stands; -isysroot over --sysroot.
    (["--sysroot=/src -I=/"], [("-I", FOLDER, "/src/")]),
    (["-I=/inc", "--sysroot /src"], [("-I", FOLDER, "/src/inc")]),
    (["--sysroot=/a -isysroot /b -isystem $SYSROOT/inc"], [("-isystem", FOLDER, "/b/inc")]),
    (["-I=/usr/include"], [("-I", FOLDER, "/usr/include")]),
    (["-include =/f.h"], [("-include", FILE, "=/f.h")]),  # only folders are below the system root
    # Nothing to read.
    (["-O2 -Wall -DNAME=-I/a"], []),
    (["-I"], []),
]


class FlagReaderTest(unittest.TestCase):
    def test_forms(self):
        for fragments, expected in ROWS:
            with self.subTest(fragments=fragments):
                read = read_flags([(fragment, i) for i, fragment in enumerate(fragments)])
                self.assertEqual([(f.option, f.kind, f.path) for f in read], expected)

    def test_a_value_given_apart_keeps_the_call_of_its_option(self):
        read = read_flags([("-isystem", 4), ("/a", 7)])
        self.assertEqual(read[0].node, 4)


if __name__ == "__main__":
    unittest.main()

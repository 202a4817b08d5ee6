"""The headers each object read, from the compiler's own dependency output as the build
keeps it.

- Ninja (and Ninja Multi-Config, whose configurations share one log and differ by the
  objects' paths) folds the depfile of each compile into its log, ``.ninja_deps`` in the
  build tree, and deletes the depfile. The log is read here, never written: a build may be
  appending to it, and a record cut short at its end is left out.
- Unix Makefiles keeps the compiler's depfile beside each object (``<object>.d``).

Paths are given as the compiler wrote them: a relative one is taken from the folder the
compiler ran in (the build tree with Ninja, the target's build folder with Makefiles).
"""

import os
import struct

NINJA_DEPS_SIGNATURE = b"# ninjadeps\n"
NINJA_DEPS_VERSION = 4


class DepsError(Exception):
    """A dependency file that cannot be read as one."""


def read_ninja_deps(path):
    """The inputs of each output in Ninja's log at <path>, as {output: [input, ...]}.

    The log is a signature, a version and records. Each record starts with its size, whose
    highest bit marks a record of dependencies: the output's id, the output's mtime (two
    32-bit halves) and the inputs' ids. Any other record names a path, padded with NULs to
    four bytes and followed by the one's complement of its id (ids count the path records
    from 0). A later record of an output replaces an earlier one. A record cut short, or a
    path record whose check does not match, ends the reading, as Ninja's own reading ends:
    what follows it is not trusted.
    """
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(NINJA_DEPS_SIGNATURE):
        raise DepsError(f"{path} is not a log of Ninja's dependencies")
    at = len(NINJA_DEPS_SIGNATURE)
    if len(data) < at + 4:
        return {}
    (version,) = struct.unpack_from("<i", data, at)
    if version != NINJA_DEPS_VERSION:
        raise DepsError(f"{path} is of version {version}; version {NINJA_DEPS_VERSION} is read")
    at += 4
    paths = []
    deps = {}
    while at + 4 <= len(data):
        (head,) = struct.unpack_from("<I", data, at)
        is_deps = bool(head & 0x80000000)
        size = head & 0x7FFFFFFF
        body = at + 4
        if size % 4 or body + size > len(data):
            break
        if is_deps:
            if size < 12:
                break
            count = (size - 12) // 4
            (out,) = struct.unpack_from("<i", data, body)
            inputs = struct.unpack_from(f"<{count}i", data, body + 12)
            if not 0 <= out < len(paths) or (inputs and (min(inputs) < 0 or max(inputs) >= len(paths))):
                break
            deps[paths[out]] = [paths[i] for i in inputs]
        else:
            if size < 4:
                break
            name = data[body:body + size - 4].rstrip(b"\0")
            (check,) = struct.unpack_from("<I", data, body + size - 4)
            if check != (~len(paths)) & 0xFFFFFFFF:
                break
            paths.append(os.fsdecode(name))
        at = body + size
    return deps


def read_make_depfile(path):
    """The prerequisites a depfile in make's syntax names, over all its rules, in order.

    Lines continue after a backslash; a backslash before a space or a '#' and '$$' stand for
    the character itself; rules without prerequisites (those of -MP) name nothing.
    """
    with open(path, "rb") as f:
        text = os.fsdecode(f.read())
    words = []
    word = []
    in_targets = True
    i = 0

    def end_word():
        if word:
            words.append("".join(word))
            word.clear()

    while i < len(text):
        c = text[i]
        nxt = text[i + 1] if i + 1 < len(text) else ""
        if c == "\\" and nxt == "\n":
            end_word()
            i += 2
        elif c == "\\" and nxt == "\r" and text[i + 2:i + 3] == "\n":
            end_word()
            i += 3
        elif c == "\\" and nxt in (" ", "#", "\\"):
            word.append(nxt)
            i += 2
        elif c == "$" and nxt == "$":
            word.append("$")
            i += 2
        elif c in " \t\r":
            end_word()
            i += 1
        elif c == "\n":
            end_word()
            in_targets = True
            i += 1
        elif c == ":" and in_targets and (nxt in (" ", "\t", "\n", "\r", "")):
            # The end of a rule's targets; a drive's colon (C:/...) is followed by a slash.
            word.clear()
            in_targets = False
            i += 1
        else:
            if in_targets:
                # The targets of a rule are not read.
                i += 1
                continue
            word.append(c)
            i += 1
    end_word()
    return words


def _absolute(path, base):
    return os.path.normpath(path if os.path.isabs(path) else os.path.join(base, path))


class ObjectReads:
    """What each object of a build read: ``reads(object)`` gives the absolute paths of the
    files its compile read (the source first), or None where the build keeps no record.

    <generator> is CMake's generator of the build tree <build_dir>; <objects> are absolute
    paths. The Ninja log is read once for all objects asked about.
    """

    def __init__(self, generator, build_dir):
        self.generator = generator
        self.build_dir = os.path.abspath(build_dir)
        self._ninja = None

    def _ninja_log(self):
        if self._ninja is None:
            log = os.path.join(self.build_dir, ".ninja_deps")
            self._ninja = {}
            if os.path.exists(log):
                for out, inputs in read_ninja_deps(log).items():
                    self._ninja[_absolute(out, self.build_dir)] = inputs
        return self._ninja

    def reads(self, obj):
        obj = os.path.normpath(os.path.abspath(obj))
        if "Ninja" in self.generator:
            inputs = self._ninja_log().get(obj)
            if inputs is None:
                return None
            return [_absolute(p, self.build_dir) for p in inputs]
        if "Makefiles" in self.generator:
            depfile = obj + ".d"
            if not os.path.exists(depfile):
                return None
            return [_absolute(p, make_compile_folder(obj)) for p in read_make_depfile(depfile)]
        raise DepsError(f"the generator {self.generator} keeps no dependency output that is read")


def make_compile_folder(obj):
    """The folder the compiler ran in for an object a Makefile made: the target's build
    folder, the one that holds ``CMakeFiles/<target>.dir``."""
    parts = obj.split(os.sep)
    for i in range(len(parts) - 1, 0, -1):
        if parts[i] == "CMakeFiles" and i + 1 < len(parts) and parts[i + 1].endswith(".dir"):
            return os.sep.join(parts[:i]) or os.sep
    return os.path.dirname(obj)

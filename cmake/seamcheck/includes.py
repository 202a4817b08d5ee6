"""The include check: judges the headers each object of a target really read, from the
compiler's own dependency output (depfiles.py), each by its real path, against the seams
between the suite's targets. It is the launcher of each target's link and archive commands
(CMake's RULE_LAUNCH_LINK): it judges the objects the command takes and runs the command only
where they pass, so that a refused object never becomes part of a library or program.

    python3 includes.py --settings <layers.json> --files <includes.txt> --target <name>
                        -- <link or archive command>...

Who owns a file read, by its real path (links followed):
- outside the source and build trees (the system's, Qt's): no one; it passes;
- in the build tree: a file of a library's header folder (library-headers/<library>/) is
  that library's; a file whose bytes are those of a file of the source tree that a target
  lists is judged as that file (a copy made by the build); any other is the build's own and
  passes;
- in the source tree: the targets that list it, or where none does, its folder.

A target may read the files of its own, those of the libraries it may see by the layers'
rule, and the files of its own folder and of the layers below. Each fault is named once.
"""

import argparse
import os
import posixpath
import sys

if __package__ in (None, ""):
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    __package__ = "seamcheck"

from seamcheck import layers, messages  # noqa: E402
from seamcheck.depfiles import DepsError, ObjectReads  # noqa: E402

HEADLINE = messages.INCLUDES_HEADING


class Files:
    """What the configure wrote for the include check besides the seam checks' settings
    (layers.py): each target's kind, and the files each target lists (among its sources, or
    the header beside one of its .cpp files), relative to the source tree."""

    def __init__(self, kinds=None, owners=None):
        self.kinds = dict(kinds or {})    # target -> CMake's type of it
        self.owners = dict(owners or {})  # file -> [target, ...]

    @classmethod
    def read(cls, path):
        files = cls()
        with open(path, encoding="utf-8") as f:
            for line in f:
                fields = line.rstrip("\n").split("\t")
                if fields[0] == "target":
                    files.kinds[fields[1]] = fields[2]
                elif fields[0] == "file":
                    files.owners.setdefault(fields[2], []).append(fields[1])
        return files


def _inside(path, folder):
    return bool(folder) and (path == folder or path.startswith(folder.rstrip(os.sep) + os.sep))


def _relative(path, folder):
    return os.path.relpath(path, folder).replace(os.sep, "/")


class Fault:
    def __init__(self, target, source, header, through, owner, seam):
        self.target = target
        self.source = source
        self.header = header
        self.through = through
        self.owner = owner
        self.seam = seam

    def text(self):
        return messages.header_read(self.source, self.target, self.header, self.through, self.owner, self.seam)


class Judge:
    def __init__(self, settings, files):
        self.settings = settings
        self.files = files
        self.layers = layers.Layers(settings)
        self.source_dir = os.path.realpath(settings.source)
        self.build_dir = os.path.realpath(settings.build)
        self.library_headers = os.path.realpath(settings.library_headers_dir)
        self._by_size = None
        self._copies = {}
        self._judged = {}  # (target, path) -> refusal: the objects of a target share most headers
        self._real_folders = {}

    # -- whose is a file

    def _listed_by_size(self):
        if self._by_size is None:
            self._by_size = {}
            for name in self.files.owners:
                try:
                    size = os.stat(os.path.join(self.source_dir, name)).st_size
                except OSError:
                    continue
                self._by_size.setdefault(size, []).append(name)
        return self._by_size

    def copies_of(self, real):
        """The files of the source tree that a target lists whose bytes are those of <real>."""
        if real not in self._copies:
            found = []
            try:
                size = os.stat(real).st_size
                candidates = self._listed_by_size().get(size, [])
                if candidates:
                    with open(real, "rb") as f:
                        content = f.read()
                    for name in candidates:
                        with open(os.path.join(self.source_dir, name), "rb") as f:
                            if f.read() == content:
                                found.append(name)
            except OSError:
                pass
            self._copies[real] = found
        return self._copies[real]

    def seam_to_file(self, target, name):
        """Where <target> may not read the source tree's file <name>: (owner, seam), else None.
        A file is its listing targets', or, where none lists it, its folder's."""
        folder = self.settings.targets[target]
        owners = self.files.owners.get(name)
        if owners:
            if target in owners:
                return None
            refusals = []
            for owner in owners:
                seam = self.layers.seam(folder, self.settings.targets.get(owner, "."))
                if seam is None and not self.files.kinds.get(owner, "").endswith("_LIBRARY"):
                    seam = messages.no_library(owner)
                if seam is None:
                    return None
                refusals.append((owner, seam))
            return (", ".join(o for o, _ in refusals), refusals[0][1])
        seam = self.layers.may_see(target, os.path.join(self.settings.source, name))
        if seam is None:
            return None
        file_folder = posixpath.dirname(name) or "."
        owner = self.layers.owner_folder(file_folder, self.layers.layer_of(folder))
        return (messages.folder_name(owner), seam)

    def judge_read(self, target, path):
        """Where <target> may not read <path> (absolute, as the compiler named it): (header,
        through, owner, seam), else None."""
        key = (target, path)
        if key not in self._judged:
            self._judged[key] = self._judge_read(target, path)
        return self._judged[key]

    def real_path(self, path):
        """<path> with every link resolved; the folders' real paths are shared by the files in
        them."""
        folder, name = os.path.split(os.path.normpath(path))
        real_folder = self._real_folders.get(folder)
        if real_folder is None:
            real_folder = self._real_folders[folder] = os.path.realpath(folder)
        real = os.path.join(real_folder, name)
        return os.path.realpath(real) if os.path.islink(real) else real

    def _judge_read(self, target, path):
        real = self.real_path(path)
        if _inside(real, self.build_dir):
            if _inside(real, self.library_headers):
                library, _, header = _relative(real, self.library_headers).partition("/")
                if library not in self.settings.targets or target not in self.settings.targets:
                    return None
                return self._judge_library_file(target, library, header)
            names = self.copies_of(real)
            if not names:
                return None
            through = f"in its copy {_relative(real, self.build_dir)} of the build tree"
            refusals = []
            for name in names:
                refusal = self.seam_to_file(target, name)
                if refusal is None:
                    return None
                refusals.append((name, through) + refusal)
            return refusals[0]
        if _inside(real, self.source_dir):
            name = _relative(real, self.source_dir)
            refusal = self.seam_to_file(target, name)
            if refusal is None:
                return None
            return (name, self._through(path, real)) + refusal
        return None

    def _through(self, path, real):
        """How the compiler reached the file <real> by <path>, where the two differ."""
        written = os.path.normpath(path)
        if written == real:
            return None
        if _inside(written, self.library_headers):
            return f"from the header folder of {_relative(written, self.library_headers).split('/')[0]}"
        if _inside(written, self.build_dir):
            return f"through {_relative(written, self.build_dir)} of the build tree"
        if _inside(written, self.source_dir):
            return f"through {_relative(written, self.source_dir)}"
        return f"through {written}"

    def _judge_library_file(self, target, library, header):
        if library == target:
            return None
        seam = self.layers.seam(self.settings.targets[target], self.settings.targets[library])
        if seam is None:
            return None
        return (header, f"from the header folder of {library}", library, seam)

    # -- a target's objects

    def judge(self, target, reads):
        """The faults of <target> whose objects read <reads> ({object: [path, ...]}, the
        source first), each (target, header) once, in the order met."""
        faults = []
        seen = set()
        for obj, paths in reads.items():
            source = self._source_name(obj, paths)
            for path in paths:
                refusal = self.judge_read(target, path)
                if refusal is None:
                    continue
                header, through, owner, seam = refusal
                if header in seen:
                    continue
                seen.add(header)
                faults.append(Fault(target, source, header, through, owner, seam))
        return faults

    def _source_name(self, obj, paths):
        if paths:
            real = os.path.realpath(paths[0])
            if _inside(real, self.source_dir) and not _inside(real, self.build_dir):
                return _relative(real, self.source_dir)
            if _inside(real, self.build_dir):
                return _relative(real, self.build_dir) + " of the build tree"
        return _relative(obj, self.build_dir)


def check(settings, files, target, objects, out=None):
    """Judges <target>'s <objects>; prints the faults and returns 1 where there are any."""
    deps = ObjectReads(settings.generator, settings.build)
    reads = {}
    missing = []
    for obj in objects:
        paths = deps.reads(obj)
        if paths is None:
            missing.append(obj)
        else:
            reads[obj] = paths
    judge = Judge(settings, files)
    lines = [f.text() for f in judge.judge(target, reads)]
    for obj in missing:
        lines.append(messages.unrecorded(_relative(obj, judge.build_dir), target))
    if lines:
        print(HEADLINE + "".join("\n  " + line for line in lines), file=out or sys.stderr)
        return 1
    return 0


def objects_in(command, target):
    """The objects of <target> that a link or archive <command> takes (from its arguments,
    and from the response files it names), as absolute paths: those of the target's own
    build folder (CMakeFiles/<target>.dir). Relative paths are taken from where it runs."""
    found = []
    args = list(command[1:])
    while args:
        arg = args.pop(0)
        if arg.startswith("@") and os.path.isfile(arg[1:]):
            with open(arg[1:], encoding="utf-8") as f:
                args[:0] = f.read().split()
            continue
        if arg.endswith((".o", ".obj")) and f"CMakeFiles/{target}.dir/" in arg.replace(os.sep, "/"):
            found.append(os.path.abspath(arg))
    return found


def main(argv=None):
    """Run as the launcher of a target's link and archive commands: judges the target's
    objects that the command takes, then runs the command, unless a fault was found."""
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--settings", required=True)
    parser.add_argument("--files", required=True)
    parser.add_argument("--target", required=True)
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args(argv)
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    objects = objects_in(command, args.target)
    if objects:
        try:
            settings = layers.Settings.load(args.settings)
            failed = check(settings, Files.read(args.files), args.target, objects)
        except (OSError, ValueError, KeyError, DepsError) as error:
            print(f"The include check of {args.target} cannot run: {error}", file=sys.stderr)
            failed = 1
        if failed:
            return failed
    if not command:
        return 0
    sys.stdout.flush()
    os.execvp(command[0], command)


if __name__ == "__main__":
    sys.exit(main())

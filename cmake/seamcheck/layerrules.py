"""The layer check's judgement over CMake's reply: what each target takes of the others (its
links, the header folders on its include path), its other include folders, the files it
includes by its flags or precompiles, and the files among its sources, each against the
layers' rule. judge(reply, layers) lists the faults of every configuration of the reply."""
import os
import posixpath
import re
from dataclasses import dataclass, field

from seamcheck import messages
from seamcheck.flags import FILE, read_flags
from seamcheck.layers import is_within

_OWN_BUILD = re.compile(r"(?:^|/)CMakeFiles/([^/]+)\.dir/")
_OBJECT = re.compile(r"\.(o|obj)$")


def _norm(path):
    path = posixpath.normpath(path)
    return "/" if path == "//" else path


@dataclass(frozen=True)
class _Taken:
    """What a target takes besides its links: an include folder or a file, with the call that
    gave it and how."""
    node: object
    how: str          # an option of the flags ("-I"), "" for an include directory, or an action
    path: str


@dataclass
class _Node:
    target: object
    folder: str
    type: str
    layer: object = None
    closure: list = field(default_factory=list)       # what it takes of other targets, in order
    node_of: dict = field(default_factory=dict)       # other target -> the call that brought it
    brings: dict = field(default_factory=dict)        # call -> [other targets]
    includes: list = field(default_factory=list)      # [_Taken]: include folders
    taken: list = field(default_factory=list)         # [_Taken]: files by the flags or precompiled
    folders: set = field(default_factory=set)
    files: set = field(default_factory=set)

    def bring(self, other, node):
        self.closure.append(other)
        self.node_of[other] = node
        self.brings.setdefault(node, []).append(other)


class _Judge:
    """The faults of one configuration of a reply: (layer, text) each."""

    def __init__(self, configuration, reply_build, layers):
        self.layers = layers
        self.settings = layers.settings
        self.build = self.settings.build
        self.source = self.settings.source
        self.reply_build = reply_build
        self.headers_dir = self.settings.library_headers_dir
        self.headers_rel = self.settings.library_headers
        self.in_target_folder = bool(re.search("Makefiles|WMake", self.settings.generator))
        self.real_source = os.path.realpath(self.source)
        self.real_build = os.path.realpath(self.build)
        self.directories = configuration.directories
        layers.directories = set(configuration.directories)
        self.faults = []
        self.verdicts = {}
        self.nodes = {}
        ids = {}
        for target in configuration.targets:
            if target.name in self.nodes:
                continue
            self.nodes[target.name] = _Node(target, target.folder, target.type)
            ids[target.id] = target.name
        # The libraries that offer header folders but build nothing, which the reply leaves out.
        for library, folder in self.settings.libraries.items():
            if library not in self.nodes:
                self.nodes[library] = _Node(None, folder, "INTERFACE_LIBRARY")
        for node in self.nodes.values():
            if node.target is not None:
                self._read(node, ids)

    # What a target takes.
    def _working_folder(self, target):
        if self.in_target_folder:
            return posixpath.join(self.reply_build, target.build_folder)
        return self.reply_build

    def _flag_path(self, path, target):
        """A path of the flags, a relative one taken from where the compiler ran in the tree the
        reply describes (a scratch tree's flags were written for its own place), named in the
        build tree."""
        if posixpath.isabs(path):
            return path
        path = _norm(posixpath.join(self._working_folder(target), path))
        if self.reply_build != self.build and is_within(path, self.reply_build):
            path = _norm(posixpath.join(self.build, posixpath.relpath(path, self.reply_build)))
        return path

    def _read(self, node, ids):
        target = node.target
        for other_id, call in target.dependencies:
            # A dependency no call made is CMake's own: that of a target on its generated
            # sources, or one it puts between the members of a cycle of static libraries.
            if call is None or other_id not in ids:
                continue
            node.bring(ids[other_id], call)
        includes, taken = [], []
        for group in target.groups:
            includes.extend(_Taken(call, "", path) for path, call in group.includes)
            # A header named in quotes or angle brackets is found on the include path.
            taken.extend(_Taken(call, "precompile @", path) for path, call in group.precompiled
                         if not path.startswith(("<", '"')))
            for flag in read_flags(group.fragments):
                path = self._flag_path(flag.path, target)
                if flag.kind == FILE:
                    named = messages.flags_named(flag.node is not None, flag.option)
                    taken.append(_Taken(flag.node, f"include @ by {named}", path))
                else:
                    includes.append(_Taken(flag.node, flag.option, path))
        # The same include folders and files come in each of its compile groups.
        node.includes = list(dict.fromkeys(includes))
        node.taken = list(dict.fromkeys(taken))
        node.files = {_norm(item.path) for item in node.taken}
        for item in node.includes:
            path = _norm(item.path)
            node.folders.add(path)
            if not is_within(path, self.headers_dir) or path == self.headers_dir:
                continue
            library = posixpath.relpath(path, self.headers_dir).split("/")[0]
            if library not in self.settings.libraries or library in node.closure:
                continue
            node.bring(library, item.node)

    # The places and faults.
    def _place(self, node, call):
        if call is None:
            return ""
        inner, outer = node.target.backtrace.place(call)
        return messages.place(inner, outer)

    def _fault(self, layer, text):
        self.faults.append((layer, text))

    def _layer(self, name):
        node = self.nodes.get(name)
        return None if node is None else node.layer

    @staticmethod
    def _less(a, b):
        return a is not None and b is not None and a < b

    def run(self):
        for name, node in self.nodes.items():
            node.layer = self.layers.layer_of(node.folder)
            if node.layer is None:
                self._fault(-1, messages.no_layer(name, node.folder))
        for name, node in self.nodes.items():
            if node.type in ("UTILITY", "INTERFACE_LIBRARY") or node.layer is None or node.target is None:
                continue
            self._judge_links(name, node)
            for item in node.includes:
                if self._brought_through(name, node, item.node, _norm(item.path), "folders"):
                    continue
                if item.how:
                    how = "in " + messages.flags_named(item.node is not None, item.how)
                else:
                    how = "on its include path"
                self._judge_include_folder(name, node, item.path, how, item.node)
            for item in node.taken:
                path = _norm(item.path)
                if not self._brought_through(name, node, item.node, path, "files"):
                    self._judge_file(name, node, path, item.how, messages.HEADER_RULE, item.node)
            self._judge_sources(name, node)
        return self.faults

    def _judge_links(self, name, node):
        # The targets it takes against the seams. One that a call brings through a target it may
        # take, below its own layer or not in a cycle with it, is that target's fault, named
        # there; of those a call brings, one that another reaches is left out (in a cycle, the
        # lower one, or within one layer the later by name).
        refused = {}
        for other in node.closure:
            if self._layer(other) is None:
                continue
            seam = self.layers.seam(node.folder, self.nodes[other].folder)
            if seam:
                refused[other] = seam
        for other, seam in refused.items():
            call = node.node_of[other]
            through = False
            for via in node.closure:
                if via == other or node.node_of.get(via) != call or other not in self.nodes[via].closure:
                    continue
                via_layer, other_layer = self._layer(via), self._layer(other)
                if via in refused:
                    if (other_layer is not None and via_layer is not None
                            and (via not in self.nodes[other].closure or via_layer > other_layer
                                 or (via_layer == other_layer and via < other))):
                        through = True
                elif name not in self.nodes[via].closure or self._less(via_layer, node.layer):
                    through = True
            if not through:
                where = self._place(node, call)
                if where and call == node.target.made:
                    where = messages.link_place(where, name)
                self._fault(node.layer, messages.link(name, other, where, seam))

    def _brought_through(self, name, node, call, value, kind):
        """Whether what the target has from <call> is brought by a target it may take that has
        it too, below its own layer or not in a cycle with it: that target's fault, named there."""
        for via in node.brings.get(call, []):
            other = self.nodes[via]
            if value in getattr(other, kind) and (name not in other.closure or self._less(other.layer, node.layer)):
                return True
        return False

    # Include folders.
    def _real(self, path):
        """A path as the compiler finds it: through the links on its way, named in the trees as
        given (a folder of the build tree that is a link into the source tree is the source
        tree's)."""
        real = os.path.realpath(path)
        if real == path:
            return path
        for real_tree, tree in ((self.real_build, self.build), (self.real_source, self.source)):
            if is_within(real, real_tree):
                return _norm(posixpath.join(tree, posixpath.relpath(real, real_tree)))
        return real

    def _judge_include_folder(self, name, node, path, how, call):
        key = (node.folder, path)
        if key not in self.verdicts:
            self.verdicts[key] = self._folder_verdict(node.folder, node.layer, path)
        verdict = self.verdicts[key]
        if verdict:
            shown = path
            real = self._real(_norm(path).rstrip("/") or "/")
            if real != _norm(path):
                shown = f"{path} (a link to {real})"
            what, seam = verdict
            self._fault(node.layer, messages.include_folder(name, shown, how, self._place(node, call), what, seam))

    def _offered_by(self, relative, tree):
        """The folders an include folder of the build tree or the source tree offers, each as
        (folder, library or None): the folder it stands in and every folder of the layers or
        with a CMakeLists.txt within it, and each library's for a folder that holds the header
        folders. A library's own header folder offers nothing here: the libraries whose header
        folders a target has are judged as what it takes of them."""
        offered = []
        if tree == "build":
            in_headers = is_within(relative, self.headers_rel)
            holds_headers = relative == "." or is_within(self.headers_rel, relative)
            if holds_headers:
                offered.extend((folder, library) for library, folder in self.settings.libraries.items())
            elif in_headers:
                return []
        offered.append((self.layers.home_of(relative), None))
        for folder in list(self.directories) + list(self.layers.layer_of_folder):
            if relative == "." or (folder + "/").startswith(relative + "/"):
                offered.append((folder, None))
        return list(dict.fromkeys(offered))

    def _folder_verdict(self, folder, layer, path):
        """The fault of an include folder of a target of <folder> (layer <layer>): (what it
        offers, seam) or (None, None) for a source folder below the tests' layer; None where
        there is none."""
        path = self._real(_norm(path))
        if is_within(path, self.build):
            in_sources = False
            relative = posixpath.relpath(path, self.build)
        elif is_within(path, self.source):
            if layer == self.layers.top:
                return None
            in_sources = True
            relative = posixpath.relpath(path, self.source)
        else:
            return None
        worst = None
        for to, library in self._offered_by(relative, "source" if in_sources else "build"):
            seam = self.layers.seam(folder, to)
            to_layer = self.layers.layer_of(to)
            if seam and (worst is None or to_layer > worst[0]):
                worst = (to_layer, to, library, seam)
        if worst:
            _, to, library, seam = worst
            what = f"the headers of {library}" if library else f"the files of {messages.folder_name(to)}"
            if in_sources:
                what = f"every file in it past the header folders, {what} among them"
            return what, seam
        if in_sources:
            return None, None
        return None

    # Files.
    def _judge_file(self, name, node, path, action, rule, call):
        """A file the target compiles, precompiles or includes by its flags: a file of the
        source tree belongs to its folder's layer, and within the target's own layer to the
        folder whose CMakeLists.txt holds it. A file of the build tree belongs to what made it: a
        header folder's to its library, a file of a target's own build folder
        (CMakeFiles/<target>.dir: its objects, its precompiled header) to that target, any other
        to the folder of the source tree at the same place. Files outside both trees are the
        system's."""
        # The file's folder as the compiler finds it; the file itself may be a header folder's
        # link to the header it offers.
        path = posixpath.join(self._real(posixpath.dirname(path)), posixpath.basename(path))
        if is_within(path, self.build):
            relative = posixpath.relpath(path, self.build)
            what = f"{relative} of the build tree"
            owner = _OWN_BUILD.search(relative)
            owner = owner.group(1) if owner else ""
            if is_within(path, self.headers_dir) and path != self.headers_dir:
                library, _, header = posixpath.relpath(path, self.headers_dir).partition("/")
                if library not in self.settings.libraries:
                    return
                to = self.settings.libraries[library]
                what = f"{header} from the header folder of {library}"
            elif owner in self.nodes:
                to = self.nodes[owner].folder
                if _OBJECT.search(path):
                    action, what, rule = "take @", f"the objects of {owner}", messages.LINK_RULE
            else:
                to = self.layers.home_of(posixpath.dirname(relative) or ".")
            to_layer = self.layers.layer_of(to)
        elif is_within(path, self.source):
            what = posixpath.relpath(path, self.source)
            to = posixpath.dirname(what) or "."
            to_layer = self.layers.layer_of(to)
            if to_layer is None:
                self._fault(node.layer, messages.file_without_layer(
                    name, action.replace("@", what), self._place(node, call), to))
                return
            if to_layer == node.layer:
                to = self.layers.home_of(to)
        else:
            return
        seam = self.layers.seam(node.folder, to)
        if seam:
            self._fault(node.layer, messages.file_taken(name, action.replace("@", what), self._place(node, call),
                                                        seam, rule))

    def _judge_sources(self, name, node):
        # The files among its sources, but for those of its own folder and its own build folders
        # (its moc files, its precompiled header), which it may compile whatever they are.
        target = node.target
        own_build = posixpath.join(self.build, target.build_folder)
        for path, call in target.sources:
            parent = posixpath.dirname(path)
            if (parent == node.folder or parent == f"{own_build}/{name}_autogen"
                    or (parent + "/").startswith(f"{own_build}/CMakeFiles/{name}.dir/")):
                continue
            absolute = _norm(posixpath.join(self.source, path))
            self._judge_file(name, node, absolute, "compile @", messages.SOURCE_RULE, call)


def judge(reply, layers):
    """The faults of every configuration of <reply>, the lowest layers' first: a fault found in
    only some of the configurations says in which."""
    found = {}
    for configuration in reply.configurations:
        for layer, text in _Judge(configuration, reply.build, layers).run():
            found.setdefault((layer, text), []).append(configuration.name)
    names = [c.name for c in reply.configurations]
    faults = []
    for (layer, text), configurations in sorted(found.items(), key=lambda item: (item[0][0] + 1000, item[0][1])):
        configurations = list(dict.fromkeys(configurations))
        if len(configurations) < len(names):
            text = messages.in_configurations(text, configurations)
        faults.append(text)
    return faults

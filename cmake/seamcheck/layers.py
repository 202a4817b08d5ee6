"""The settings each configure writes for the seam checks (build/seam-check/layers.json, by
lumora_check_layers in cmake/layers.cmake) and the layers' rule over them.

    settings = Settings.load(path)
    layers = Layers(settings)
    layers.seam(from_folder, to_folder)     # None where a target of <from_folder> may take
                                            # what <to_folder> offers, else the seam's text
    layers.may_see(target, file)          # the same for a target (by name) and a file

Folders are relative to the source tree ("." its root). A folder's layer is that of the
longest folder named in the layers that holds it; the root stands below every layer (its
targets, the warning flags and the checks, are taken by all). Within its own layer a target
takes only what its own folder offers: the folder whose CMakeLists.txt holds the path.
"""
import json
import posixpath
from dataclasses import dataclass, field

from seamcheck import messages


@dataclass
class Settings:
    build: str                 # the build tree, absolute
    source: str                # the source tree, absolute
    generator: str             # CMake's generator of the build tree
    library_headers: str       # the folder of the libraries' header folders, relative to the build tree
    layers: list               # [(name, [folder, ...]), ...], bottom first
    libraries: dict            # library -> its folder, for every library that offers a header folder
    targets: dict = field(default_factory=dict)      # every target of the project -> its folder
    directories: list = field(default_factory=list)  # every folder with a CMakeLists.txt the build read
    reply_before: str = ""     # the newest reply of the file API the configure found

    @classmethod
    def load(cls, path):
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        return cls(build=data["build"], source=data["source"], generator=data.get("generator", ""),
                   library_headers=data["library_headers"],
                   layers=[(layer["name"], list(layer["folders"])) for layer in data["layers"]],
                   libraries=dict(data["libraries"]), targets=dict(data.get("targets", {})),
                   directories=list(data.get("directories", [])), reply_before=data.get("reply_before", ""))

    @property
    def library_headers_dir(self):
        return posixpath.join(self.build, self.library_headers)


def is_within(path, folder):
    """Whether <path> is <folder> or inside it (both normalized, absolute or both relative)."""
    return path == folder or path.startswith(folder.rstrip("/") + "/")


class Layers:
    """The layers' order and the rule "a target takes only what the layers below its own and
    its own folder offer"."""

    ROOT = -1

    def __init__(self, settings, directories=None):
        self.settings = settings
        self.names = [name for name, _ in settings.layers]
        self.layer_of_folder = {}
        for index, (_, folders) in enumerate(settings.layers):
            for folder in folders:
                self.layer_of_folder[folder] = index
        self.top = len(self.names) - 1
        self.directories = set(directories if directories is not None else settings.directories)

    @staticmethod
    def _innermost(folder, known):
        candidate = folder
        while candidate:
            if candidate in known:
                return candidate
            if "/" not in candidate:
                return None
            candidate = candidate.rsplit("/", 1)[0]
        return None

    def layer_of(self, folder):
        """The layer index of a folder: -1 at the root, None where no layer holds it."""
        if folder in (".", ""):
            return self.ROOT
        named = self._innermost(folder, self.layer_of_folder)
        return None if named is None else self.layer_of_folder[named]

    def home_of(self, folder):
        """The folder whose CMakeLists.txt a folder belongs to: the longest folder of the build
        that holds it, else the root."""
        return self._innermost(folder, self.directories) or "."

    def owner_folder(self, folder, from_layer):
        """The folder that offers what stands in <folder>, as a target of layer <from_layer>
        sees it: within that layer, the folder whose CMakeLists.txt holds it."""
        layer = self.layer_of(folder)
        if layer is not None and layer == from_layer and layer != self.ROOT:
            return self.home_of(folder)
        return folder

    def seam(self, from_folder, to_folder):
        """The seam a target of <from_folder> passes taking what <to_folder> offers, as text
        (<to_folder> as owner_folder gives it: within one layer, folders are compared whole);
        None where it may (a lower layer, the root, its own folder, or a folder in no layer,
        which is refused as such elsewhere)."""
        from_layer, to_layer = self.layer_of(from_folder), self.layer_of(to_folder)
        if from_layer is None or to_layer is None or to_layer == self.ROOT or to_layer < from_layer:
            return None
        if to_layer == from_layer and to_folder == from_folder:
            return None
        return messages.seam_text(from_folder, None if from_layer == self.ROOT else self.names[from_layer],
                                  to_folder, self.names[to_layer], to_layer == from_layer)

    def relative_to_source(self, path):
        """A path of the source tree (absolute, normalized) relative to it; None outside it or
        inside the build tree."""
        source, build = self.settings.source, self.settings.build
        if is_within(path, build) or not is_within(path, source):
            return None
        rel = posixpath.relpath(path, source)
        return "." if rel == "" else rel

    def folder_of_file(self, path):
        """The folder of the source tree that a file (absolute) belongs to: a file of a
        library's header folder in the build tree is its library's folder, a file of the source
        tree its own folder; None for a file of neither (the system's, or another of the build
        tree)."""
        path = posixpath.normpath(path)
        headers = self.settings.library_headers_dir
        if is_within(path, headers) and path != headers:
            library = posixpath.relpath(path, headers).split("/")[0]
            return self.settings.libraries.get(library)
        rel = self.relative_to_source(path)
        if rel is None or rel == ".":
            return None
        return posixpath.dirname(rel) or "."

    def may_see(self, target, path):
        """Whether target <target> (by name, from the settings) may see the file <path>
        (absolute): None where it may, else the seam's text. Files of neither tree (the
        system's) are seen by all."""
        folder = self.settings.targets.get(target, self.settings.libraries.get(target))
        if folder is None:
            raise KeyError(f"no target {target} in the settings")
        other = self.folder_of_file(path)
        if other is None:
            return None
        return self.seam(folder, self.owner_folder(other, self.layer_of(folder)))

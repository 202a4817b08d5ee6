"""TEMPORARY stand-in for the layer rule of the seam check, until its own table and its
"may a target see this folder" question can be imported; then this module goes.

The rule (cmake/README.md): a folder's layer is that of the longest folder named that holds
it, the root of the source tree stands below every layer; a target of folder F sees what
stands in the layers below F's, and within F's own layer only what F holds (a file belongs
to the folder whose CMakeLists.txt holds it, the nearest folder of the build).
"""

import posixpath

ROOT = -1


class Layers:
    def __init__(self, layers, directories):
        """<layers>: [(name, [folder, ...]), ...] bottom first; <directories>: the folders
        of the source tree read by CMake, relative to it ("." for the root)."""
        self.names = [name for name, _ in layers]
        self._layer_of = {}
        for index, (_, folders) in enumerate(layers):
            for folder in folders:
                self._layer_of[folder.strip("/")] = index
        self._directories = set(directories)

    @staticmethod
    def _holders(folder):
        while folder not in ("", "."):
            yield folder
            folder = posixpath.dirname(folder)

    def layer_of(self, folder):
        """The layer index of <folder>, ROOT at the root, None where no layer holds it."""
        if folder in ("", "."):
            return ROOT
        for holder in self._holders(folder):
            if holder in self._layer_of:
                return self._layer_of[holder]
        return None

    def home_of(self, folder):
        """The folder whose CMakeLists.txt holds <folder>."""
        for holder in self._holders(folder):
            if holder in self._directories:
                return holder
        return "."

    @staticmethod
    def folder_name(folder):
        return "the root of the source tree" if folder in ("", ".") else folder + "/"

    def seam(self, from_folder, to_folder):
        """Why a target of <from_folder> may not see what <to_folder> holds, or None where it
        may."""
        from_layer = self.layer_of(from_folder)
        to_layer = self.layer_of(to_folder)
        if from_layer is None:
            return None  # the layer check refuses the target itself
        from_name = self.folder_name(from_folder)
        if to_layer is None:
            return f"its folder {self.folder_name(to_folder)} stands in no layer"
        if to_layer == ROOT or to_layer < from_layer:
            return None
        if to_layer == from_layer:
            to_folder = self.home_of(to_folder)
            if to_folder == from_folder:
                return None
        to_name = self.folder_name(to_folder)
        if from_layer == ROOT:
            return f"{from_name} stands below every layer, and {to_name} in the layer \"{self.names[to_layer]}\""
        if to_layer == from_layer:
            return f"{from_name} and {to_name} both stand in the layer \"{self.names[from_layer]}\""
        return (f"{from_name} stands in the layer \"{self.names[from_layer]}\", "
                f"below {to_name}'s layer \"{self.names[to_layer]}\"")

"""The texts of the seam checks' refusals: every fault names the targets, the folder or file,
the call that made it and the seam."""

LINK_RULE = "a target links and sees only the libraries of the layers below its own and of its own folder"
HEADER_RULE = "a target sees only the headers of the libraries of the layers below its own and of its own folder"
SOURCE_RULE = ("a target compiles only the files of its own folder and of the layers below, and offers the header "
               "beside each")
INCLUDES_HEADING = ("Includes that pass the seams between the suite's libraries (the header folders: "
                    "lumora_offer_headers in cmake/layers.cmake; the guide: cmake/README.md):")
HEADING = ("Targets that pass the seams between the layers (the layers' order: LUMORA_LAYERS in the root "
           "CMakeLists.txt; the guide: cmake/README.md):")


def folder_name(folder):
    """A folder of the source tree (relative to it, "." the root) as the messages name it."""
    return "the root of the source tree" if folder in (".", "") else folder + "/"


def seam_text(from_folder, from_layer_name, to_folder, to_layer_name, same_layer):
    """The seam a target of <from_folder> passes taking what <to_folder> offers. A layer name
    of None for <from_folder> is the root, below every layer."""
    from_name, to_name = folder_name(from_folder), folder_name(to_folder)
    if from_layer_name is None:
        return f'{from_name} stands below every layer, and {to_name} in the layer "{to_layer_name}"'
    if same_layer:
        return f'{from_name} and {to_name} both stand in the layer "{from_layer_name}"'
    return f'{from_name} stands in the layer "{from_layer_name}", below {to_name}\'s layer "{to_layer_name}"'


def place(inner, outer=None):
    """Where a call was made: " (<file>:<line>)", with the outermost call when it came through
    functions; empty when nothing is known."""
    if not inner:
        return ""
    if outer and outer != inner:
        return f" ({inner}, from {outer})"
    return f" ({inner})"


def link_place(place_text, target):
    """The place of a link that CMake gives the call that made <target>: a link of a folder's
    link_libraries(), whose own line the reply does not give."""
    return place_text[:-1] + (f", where {target} is made: the link comes from a link_libraries() of its folder or "
                              "of a folder above it, whose own line CMake's reply does not give)")


def flags_named(has_call, option):
    """The compile flags that gave <option>: CMAKE_CXX_FLAGS (and the build type's) has no call."""
    if not has_call:
        return f"CMAKE_CXX_FLAGS[_<build type>] ({option}, set by no call that CMake's reply names)"
    return f"its compile flags ({option})"


def no_layer(target, folder):
    return (f"{target}: its folder {folder_name(folder)} stands in no layer: give the folder its place in the "
            "layers' order (LUMORA_LAYERS in the root CMakeLists.txt)")


def link(target, other, where, seam):
    return f"{target} may not link {other} nor take its headers{where}: {seam}, and {LINK_RULE}"


def include_folder(target, path, how, where, what, seam):
    """An include folder that offers <what> across <seam>; <seam> None: a folder of the source
    tree offered to a target below the tests' layer."""
    if seam is None:
        return (f"{target} has {path} {how}{where}, a folder of the source tree, which offers every file in it "
                "past the header folders: only the tests' layer may take headers from the source tree")
    return f"{target} has {path} {how}{where}, which offers {what}: {seam}, and {HEADER_RULE}"


def file_taken(target, action, where, seam, rule):
    """A file the target compiles, precompiles, includes by its flags or whose objects it takes;
    <action> reads "compile high/high.cpp", "take the objects of lumora_high"."""
    return f"{target} may not {action}{where}: {seam}, and {rule}"


def file_without_layer(target, action, where, folder):
    return f"{target} may not {action}{where}: its folder {folder_name(folder)} stands in no layer"


def in_configurations(text, configurations):
    """A fault found in only some of the configurations the reply holds says in which."""
    return f"{text} [in the configuration{'s' if len(configurations) > 1 else ''} {', '.join(configurations)}]"


def refusal(faults):
    return HEADING + "\n  " + "\n  ".join(faults)


def header_read(source, target, header, through, owner, seam):
    """An object's compile read a header its target may not see (the include check)."""
    through = f" {through}" if through else ""
    return (f"{source} ({target}) reads {header}{through}: it crosses the seam from {target} to {owner}, where a "
            f"file includes a header by its path in the source tree (\"{header}\"), and only one of a library its "
            f"target links ({seam})")


def no_library(owner):
    return f"{owner} is no library, and offers its files to no other target"


def unrecorded(obj, target):
    return (f"{obj} ({target}): the build keeps no record of the headers its compile read, so it cannot be judged; "
            f"remove it and build again")

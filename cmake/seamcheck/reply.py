"""CMake's file-API reply (codemodel version 2) read into targets, one set for each
configuration the reply holds (a multi-configuration generator writes one per configuration).

A reply written for a scratch copy of the build tree names the scratch tree's paths: read
with <build> set, every path of the reply's build tree is read as the build tree's."""
import json
import os
import posixpath
from dataclasses import dataclass, field


@dataclass
class Backtrace:
    """A target's backtrace graph: where each of its commands was called."""
    nodes: list
    files: list

    def place(self, node):
        """Where the call <node> was made, (inner, outer) as "<file>:<line>": the call itself and,
        when it came through functions, the outermost call in the project's files (a call in a
        file outside the source tree is named only as the innermost); (None, None) where the
        reply gives none."""
        places = []
        while node is not None and 0 <= node < len(self.nodes):
            entry = self.nodes[node]
            line = entry.get("line", 0)
            if line > 0:
                file = self.files[entry["file"]]
                if not posixpath.isabs(file) or not places:
                    places.append(f"{file}:{line}")
            node = entry.get("parent")
        if not places:
            return None, None
        return places[0], places[-1]


@dataclass
class Target:
    name: str
    id: str
    type: str
    folder: str                 # its folder in the source tree, "." the root
    build_folder: str           # its folder in the build tree, relative to it
    made: object = None         # the call that made it (a node of <backtrace>)
    backtrace: Backtrace = None
    dependencies: list = field(default_factory=list)   # [(target id, node or None)]
    sources: list = field(default_factory=list)        # [(path as the reply gives it, node)]
    groups: list = field(default_factory=list)         # [CompileGroup]


@dataclass
class CompileGroup:
    includes: list = field(default_factory=list)       # [(path, node)]
    precompiled: list = field(default_factory=list)    # [(header, node)]
    fragments: list = field(default_factory=list)      # [(fragment, node)]


@dataclass
class Configuration:
    name: str
    directories: list           # the folders of the source tree the build read
    targets: list               # [Target], CMake's own (autogen and what it waits for) left out


@dataclass
class Reply:
    source: str                 # the source tree
    build: str                  # the build tree the reply describes (a scratch tree's own)
    configurations: list


def _moved(text, reply_build, build, source):
    """A reply file's text with the paths of the reply's build tree made those of <build>:
    absolute, and relative to the source tree where the build tree stands in it."""
    if reply_build == build:
        return text
    text = text.replace(f"{reply_build}/", f"{build}/").replace(f'{reply_build}"', f'{build}"')
    if build == source or build.startswith(source + "/"):
        old = posixpath.relpath(reply_build, source)
        new = posixpath.relpath(build, source)
        text = text.replace(f'"{old}/', '"' if new == "." else f'"{new}/')
    return text


def _node(entry):
    node = entry.get("backtrace")
    return node if isinstance(node, int) else None


def read_target(data):
    paths = data.get("paths", {})
    graph = data.get("backtraceGraph", {})
    target = Target(name=data["name"], id=data["id"], type=data["type"], folder=paths.get("source", "."),
                    build_folder=paths.get("build", "."), made=_node(data),
                    backtrace=Backtrace(graph.get("nodes", []), graph.get("files", [])))
    target.dependencies = [(d["id"], _node(d)) for d in data.get("dependencies", [])]
    target.sources = [(s["path"], _node(s)) for s in data.get("sources", [])]
    for group in data.get("compileGroups", []):
        target.groups.append(CompileGroup(
            includes=[(i["path"], _node(i)) for i in group.get("includes", [])],
            precompiled=[(h["header"], _node(h)) for h in group.get("precompileHeaders", [])],
            fragments=[(f["fragment"], _node(f)) for f in group.get("compileCommandFragments", [])]))
    return target


def read_reply(folder, codemodel_file, build=None):
    """The reply in <folder> (…/.cmake/api/v1/reply) whose codemodel is <codemodel_file>, its
    build tree's paths read as <build>'s when given."""
    with open(os.path.join(folder, codemodel_file), encoding="utf-8") as f:
        codemodel = json.load(f)
    source = codemodel["paths"]["source"]
    reply_build = codemodel["paths"]["build"]
    build = build or reply_build
    configurations = []
    for configuration in codemodel.get("configurations", []):
        targets = []
        for entry in configuration.get("targets", []):
            with open(os.path.join(folder, entry["jsonFile"]), encoding="utf-8") as f:
                data = json.loads(_moved(f.read(), reply_build, build, source))
            # The targets CMake makes of its own (a target's moc and the steps it waits for)
            # are nobody's links.
            if data.get("isGeneratorProvided"):
                continue
            targets.append(read_target(data))
        configurations.append(Configuration(name=configuration.get("name", ""),
                                            directories=[d["source"] for d in configuration.get("directories", [])],
                                            targets=targets))
    return Reply(source=source, build=reply_build, configurations=configurations)

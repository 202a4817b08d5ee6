"""The layer check the build runs after each configure (lumora_check_layers in
cmake/layers.cmake; the guide: cmake/README.md):

    python3 layercheck.py --cmake <cmake> <settings>

<settings> is the JSON the configure wrote (seamcheck/layers.py). The check judges the reply of
CMake's file API that the generation after that configure wrote (the build tree's own, asked
for by the shared query the configure writes or by an IDE's own); where there is none, as
after the first configure of a build tree, a copy of the build tree's settings is configured
once in a scratch tree, CMakeFiles/lumora-layercheck, never the build tree itself. One check
of a build tree runs at a time: a build that finds another's check running waits for it,
and says so. A verdict that passed stands until the reply, the settings or the check change.
All faults are listed, the lowest layers' first, then the check fails."""
# What a check that finds its verdict standing needs is all it imports: a configure that
# changed nothing costs a build this step alone.
import fcntl
import glob
import json
import os
import sys
import zlib

if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


PACKAGE = os.path.dirname(os.path.abspath(__file__))


def newest_index(tree):
    """The newest index file of the file API in build tree <tree> and the codemodel (version 2)
    it names, whichever query asked for it: (index name or None, codemodel file or None)."""
    folder = os.path.join(tree, ".cmake", "api", "v1", "reply")
    indexes = sorted(glob.glob(os.path.join(glob.escape(folder), "index-*.json")))
    if not indexes:
        return None, None
    newest = indexes[-1]
    try:
        with open(newest, encoding="utf-8") as f:
            objects = json.load(f).get("objects", [])
    except (OSError, ValueError):
        return os.path.basename(newest), None
    for entry in objects:
        if entry.get("kind") == "codemodel" and entry.get("version", {}).get("major") == 2:
            return os.path.basename(newest), entry["jsonFile"]
    return os.path.basename(newest), None


def scratch_reply(settings, scratch, cmake):
    """Configures a copy of the build tree's settings (its cache, with the build tree's paths
    made the scratch tree's, and the compilers CMake found for it) in <scratch>, whose query is
    there before its first configure: (reply folder, codemodel file)."""
    print(f"The layer check reads what CMake resolved: the build tree has no reply of CMake's file API from its "
          f"last configure yet, so a copy of its settings is configured once in {scratch}", flush=True)
    import shutil
    import subprocess
    build = settings["build"]
    shutil.rmtree(scratch, ignore_errors=True)
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as f:
        cache = f.read()
    lines = []
    for line in cache.split("\n"):
        # The source tree stays where it is, even where it stands in the build tree.
        if not line.startswith("CMAKE_HOME_DIRECTORY:INTERNAL="):
            for end in ("/", ";"):
                line = line.replace(build + end, scratch + end)
            if line.endswith(build):
                line = line[:-len(build)] + scratch
        lines.append(line)
    os.makedirs(os.path.join(scratch, ".cmake", "api", "v1", "query"))
    with open(os.path.join(scratch, "CMakeCache.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    for found in glob.glob(os.path.join(glob.escape(build), "CMakeFiles", "[0-9]*.[0-9]*")):
        shutil.copytree(found, os.path.join(scratch, "CMakeFiles", os.path.basename(found)))
    open(os.path.join(scratch, ".cmake", "api", "v1", "query", "codemodel-v2"), "w").close()
    run = subprocess.run([cmake, "-S", settings["source"], "-B", scratch], stdout=subprocess.PIPE,
                         stderr=subprocess.STDOUT, text=True)
    _, codemodel = newest_index(scratch)
    if run.returncode or not codemodel:
        sys.exit(f"The layer check found no reply of CMake's file API for the build tree, and configuring a copy of "
                 f"its settings in {scratch} gave none either:\n{run.stdout}\nRun CMake on the build tree again "
                 f"(cmake {build}) and build.")
    return os.path.join(scratch, ".cmake", "api", "v1", "reply"), codemodel


def scratch_reply_since(settings, settings_path, scratch, cmake):
    """The scratch tree's reply: the one there when it was configured after the build tree's
    last configure (by a build that ran the check while this one waited), else a new one."""
    _, codemodel = newest_index(scratch)
    try:
        fresh = os.path.getmtime(os.path.join(scratch, "CMakeCache.txt")) > os.path.getmtime(settings_path)
    except OSError:
        fresh = False
    if codemodel and fresh:
        return os.path.join(scratch, ".cmake", "api", "v1", "reply"), codemodel
    return scratch_reply(settings, scratch, cmake)


def package_digest():
    """The check's own code, as a checksum of its files (any change of them judges again)."""
    digest = []
    for name in sorted(os.listdir(PACKAGE)):
        if name.endswith(".py"):
            with open(os.path.join(PACKAGE, name), "rb") as f:
                digest.append(f"{name}:{zlib.crc32(f.read()):08x}")
    return " ".join(digest)


def check(settings_path, cmake):
    """Runs the check; the faults' message, or None where the layers hold."""
    with open(settings_path, encoding="utf-8") as f:
        settings = json.load(f)
    seam_check = os.path.dirname(os.path.abspath(settings_path))
    build = settings["build"]
    scratch = os.path.join(build, "CMakeFiles", "lumora-layercheck")
    index, codemodel = newest_index(build)
    # The build tree's own reply, when the generation that followed the configure wrote it: the
    # configure names the newest reply it found, which that generation replaces.
    if index and index > settings.get("reply_before", "") and codemodel:
        folder = os.path.join(build, ".cmake", "api", "v1", "reply")
        if os.path.isdir(scratch):
            import shutil
            shutil.rmtree(scratch, ignore_errors=True)
    else:
        folder, codemodel = scratch_reply_since(settings, settings_path, scratch, cmake)

    # The verdict rests on the reply (CMake names each of its files by a hash of the content,
    # the codemodel naming the targets' files), the settings but the reply found before, and
    # the check itself.
    stable = {key: value for key, value in settings.items() if key != "reply_before"}
    judged = json.dumps([codemodel, stable, package_digest()], sort_keys=True)
    passed = os.path.join(seam_check, "layers-passed")
    try:
        with open(passed, encoding="utf-8") as f:
            if f.read() == judged:
                return None
    except OSError:
        pass
    if os.path.exists(passed):
        os.remove(passed)

    # What only a judgement needs.
    from seamcheck import layerrules, messages, reply as replies
    from seamcheck.layers import Layers, Settings
    reply = replies.read_reply(folder, codemodel, build=build)
    faults = layerrules.judge(reply, Layers(Settings.from_dict(settings)))
    if faults:
        return messages.refusal(faults)
    with open(passed + ".new", "w", encoding="utf-8") as f:
        f.write(judged)
    os.replace(passed + ".new", passed)
    return None


def locked(seam_check):
    """Holds the build tree's check lock (released when the process ends): a second build of
    the same tree waits for the first's check, and says so."""
    os.makedirs(seam_check, exist_ok=True)
    handle = open(os.path.join(seam_check, "layercheck.lock"), "a")
    try:
        fcntl.flock(handle, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except BlockingIOError:
        print("The layer check waits for another build of this tree to end its own", flush=True)
        fcntl.flock(handle, fcntl.LOCK_EX)
    return handle


def main(argv):
    """layercheck.py [--cmake <cmake>] <settings>"""
    cmake = "cmake"
    if len(argv) == 3 and argv[0] == "--cmake":
        cmake, argv = argv[1], argv[2:]
    if len(argv) != 1:
        sys.exit(f"usage: layercheck.py {main.__doc__.split(' ', 1)[1]}")
    settings = argv[0]
    lock = locked(os.path.dirname(os.path.abspath(settings)))
    try:
        failure = check(settings, cmake)
    finally:
        lock.close()
    if failure:
        print(failure, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

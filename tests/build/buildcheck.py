#!/usr/bin/env python3
"""The build's own promises, asked of a built tree without building it.

  no-work         the next build of the whole tree has nothing to do (a dry run of Ninja);
  medium-inputs   every file the build writes into the installation tree and every program
                  of the medium is an input of the medium's layout step, so that a change to
                  any of them lays the medium out again;
  medium-at-once  the medium's layout step (install/laymedium.cmake), run twice at once over a
                  small tree of its own, three rounds: both runs pass, the one that waited says
                  so, and the medium and its debug information hold what the last tree held.

Nothing here builds or changes the build tree: the tests run beside the others, which run the
programs from it.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile


def ninja(args, build, *ninja_args):
    command = [args.cmake, "--build", build]
    if args.config:
        command += ["--config", args.config]
    command += ["--", *ninja_args]
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def no_work(args):
    run = ninja(args, args.build, "-n", "-d", "explain")
    if run.returncode != 0:
        print(run.stdout)
        print("FAIL: the dry run of the build failed")
        return 1
    lines = run.stdout.splitlines()
    if any(line.strip() == "ninja: no work to do." for line in lines):
        print("The build has no work to do.")
        return 0
    steps = [line for line in lines if line.startswith("[")]
    # The causes, not their spreading through the graph nor CMake's phony targets.
    reasons = [line for line in lines if line.startswith("ninja explain:") and not line.endswith(" is dirty")
               and "of phony edge" not in line]
    print("FAIL: a build of the built tree would run %d steps:" % len(steps))
    print("\n".join(steps[:40]))
    print("Why (Ninja's own words):")
    print("\n".join(reasons[:40]))
    return 1


def medium_inputs(args):
    build = os.path.realpath(args.build)
    medium_list = os.path.relpath(os.path.join(args.medium, "Medium.lst"), build)
    query = ninja(args, build, "-t", "query", medium_list)
    if query.returncode != 0:
        print(query.stdout)
        print("FAIL: the build has no step that writes %s" % medium_list)
        return 1
    inputs, section = set(), None
    for line in query.stdout.splitlines():
        stripped = line.strip()
        if line.startswith("  input:"):
            section = "input"
        elif line.startswith("  outputs:"):
            section = None
        elif section == "input" and line.startswith("    ") and not stripped.startswith("||"):
            # An order-only input ("||") orders the steps but never makes the layout run again.
            if not stripped.startswith("|"):
                inputs.add(stripped)
            else:
                inputs.add(stripped[1:].strip())
    targets = ninja(args, build, "-t", "targets", "all")
    if targets.returncode != 0:
        print(targets.stdout)
        print("FAIL: Ninja could not list the build's files")
        return 1
    held = []
    for folder in (args.tree, args.programs):
        prefix = os.path.relpath(folder, build) + "/"
        for line in targets.stdout.splitlines():
            name, _, rule = line.rpartition(": ")
            if name.startswith(prefix) and rule != "phony":
                held.append(name)
    if not held:
        print("FAIL: the build writes no file into %s or %s" % (args.tree, args.programs))
        return 1
    missing = sorted(set(held) - inputs)
    for script in args.scripts:
        if os.path.realpath(script) not in {os.path.realpath(os.path.join(build, i)) for i in inputs}:
            missing.append(script)
    if missing:
        print("FAIL: the medium is not laid out again when these change (a file of the installation "
              "tree is declared with lumora_tree_files in the CMakeLists.txt that writes it):")
        print("\n".join("  " + m for m in missing))
        return 1
    print("The medium's layout depends on the %d files the build writes for it." % len(held))
    return 0


def elf_sections(path, readelf):
    out = subprocess.run([readelf, "-S", "-W", path], stdout=subprocess.PIPE, text=True, check=True).stdout
    return {field for line in out.splitlines() for field in line.split() if field.startswith(".")}


def medium_at_once(args):
    work = tempfile.mkdtemp(prefix="lumora-medium-", dir=args.scratch)
    try:
        return layout_rounds(args, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def layout_rounds(args, work):
    tree = os.path.join(work, "tree")
    programs = os.path.join(work, "programs")
    files = os.path.join(work, "files")
    build = os.path.join(work, "build")
    medium = os.path.join(build, "medium")
    debug = os.path.join(build, "medium-debug")
    for folder in (os.path.join(tree, "Dat"), os.path.join(programs, "finst"), files, build):
        os.makedirs(folder)
    # Any program of the build stands in for the medium's programs: it is an ELF file with
    # its debug information.
    for program in (os.path.join(tree, "Quarvo"), os.path.join(programs, "Setup"),
                    os.path.join(programs, "lumorastp"), os.path.join(programs, "finst", "Setup")):
        shutil.copy2(args.program, program)
    with open(os.path.join(files, "EULA.txt"), "w") as f:
        f.write("conditions\n")
    command = [args.cmake, "-DTREE=" + tree, "-DPROGRAMS=" + programs, "-DFILES=" + files,
               "-DMEDIUM=" + medium, "-DDEBUG_DIR=" + debug, "-DMEDIUMCHECK=" + args.mediumcheck,
               "-DANIMGEN=" + args.animgen, "-DOBJCOPY=" + args.objcopy, "-DSTRIP=" + args.strip,
               "-DSHIPPED=ON", "-P", args.script]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    failures = []
    waited = 0
    for round_ in range(1, 4):
        # Each round changes the tree: a data file's text, and a file gone that the medium held.
        data = "round %d\n" % round_
        with open(os.path.join(tree, "Dat", "Si.zdt"), "w") as f:
            f.write(data)
        gone = os.path.join(tree, "Dat", "Old%d.zdt" % (round_ - 1))
        if os.path.exists(gone):
            os.remove(gone)
        with open(os.path.join(tree, "Dat", "Old%d.zdt" % round_), "w") as f:
            f.write("kept until the next round\n")
        runs = [subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=env)
                for _ in range(2)]
        outputs = [run.communicate()[0] for run in runs]
        for i, (run, output) in enumerate(zip(runs, outputs)):
            if run.returncode != 0:
                failures.append("round %d, run %d failed:\n%s" % (round_, i + 1, output))
            if "waiting for it to finish" in output:
                waited += 1
                if "laying it out again" not in output:
                    failures.append("round %d, run %d waited but did not say it went on:\n%s"
                                    % (round_, i + 1, output))
        if failures:
            break
        failures += judge_medium(args, round_, tree, medium, debug, data)
        leftovers = sorted(set(os.listdir(build)) - {"medium", "medium-debug", "medium.lock"})
        if leftovers:
            failures.append("round %d: the layout left %s in the build folder" % (round_, ", ".join(leftovers)))
        if failures:
            break
    if failures:
        print("FAIL:\n" + "\n".join(failures))
        return 1
    print("Three rounds of two layouts at once passed; %d of the runs waited for the other." % waited)
    return 0


def judge_medium(args, round_, tree, medium, debug, data):
    failures = []
    with open(os.path.join(medium, "Lumora", "Dat", "Si.zdt")) as f:
        if f.read() != data:
            failures.append("round %d: the medium holds an old Dat/Si.zdt" % round_)
    if round_ > 1 and os.path.exists(os.path.join(medium, "Lumora", "Dat", "Old%d.zdt" % (round_ - 1))):
        failures.append("round %d: the medium still holds Dat/Old%d.zdt, which the tree no longer holds"
                        % (round_, round_ - 1))
    with open(os.path.join(medium, "Medium.lst"), encoding="latin-1") as f:
        listed = {line.strip().replace("\\", "/").lower() for line in f if line.strip()}
    for name in ("dat/si.zdt", "dat/old%d.zdt" % round_):
        if not any(entry.endswith(name) for entry in listed):
            failures.append("round %d: Medium.lst does not list %s" % (round_, name))
    for program in ("Lumora/Quarvo", "Setup", "lumorastp", "finst/Setup"):
        path = os.path.join(medium, program)
        sections = elf_sections(path, args.readelf)
        if ".gnu_debuglink" not in sections or ".debug_info" in sections or ".symtab" in sections:
            failures.append("round %d: %s is not stripped once with its debug link (%s)"
                            % (round_, program, " ".join(sorted(sections))))
        if not os.path.isfile(os.path.join(debug, program + ".debug")):
            failures.append("round %d: the debug information of %s is missing" % (round_, program))
    if not os.path.isfile(os.path.join(medium, "inst", "avi", "Copy.zdt")):
        failures.append("round %d: the medium lacks the copy animation" % round_)
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("check", choices=["no-work", "medium-inputs", "medium-at-once"])
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--build", help="the build tree")
    parser.add_argument("--config", help="the configuration, with a multi-configuration generator")
    parser.add_argument("--tree", help="the installation tree")
    parser.add_argument("--programs", help="the medium's programs as built")
    parser.add_argument("--medium", help="the medium folder")
    parser.add_argument("--scripts", nargs="*", default=[], help="the layout's scripts")
    parser.add_argument("--script", help="the layout script")
    parser.add_argument("--program", help="an ELF program with debug information")
    parser.add_argument("--mediumcheck")
    parser.add_argument("--animgen")
    parser.add_argument("--objcopy")
    parser.add_argument("--strip")
    parser.add_argument("--readelf", default="readelf")
    parser.add_argument("--scratch", default=None, help="where the small trees are made")
    args = parser.parse_args()
    return {"no-work": no_work, "medium-inputs": medium_inputs, "medium-at-once": medium_at_once}[args.check](args)


if __name__ == "__main__":
    sys.exit(main())

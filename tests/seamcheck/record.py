"""Records the replies of CMake's file API that the unit tests read (fixtures/replies): the
small project of tests/layers/project configured with a way round a seam planted into it.

    python3 record.py [--generator G] NAME=PLANT ...

Each NAME becomes fixtures/replies/NAME.json (the settings the configure wrote and the
codemodel), its targets' files going to fixtures/replies/targets/, named by their content, so
that the replies share the targets they have alike. Only what the check reads is kept, and
the trees' paths are written @SOURCE@, @BUILD@ and @ROOT@ (the suite's root)."""
import argparse
import hashlib
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
PROJECT = os.path.join(ROOT, "tests", "layers", "project")
OUT = os.path.join(HERE, "fixtures", "replies")
TARGET_KEYS = ("name", "id", "type", "paths", "backtrace", "backtraceGraph", "dependencies", "sources",
               "compileGroups", "isGeneratorProvided")
GROUP_KEYS = ("includes", "precompileHeaders", "compileCommandFragments")


def tokens(text, build):
    for path, token in ((build, "@BUILD@"), (PROJECT, "@SOURCE@"), (ROOT, "@ROOT@")):
        text = text.replace(path, token)
    return text


def record(name, plant, generator):
    with tempfile.TemporaryDirectory(prefix="lumora-record-") as tmp:
        build = os.path.join(tmp, "build")
        for _ in range(2):  # the first configure writes the query, the second's generation answers it
            subprocess.run(["cmake", "-S", PROJECT, "-B", build, "-G", generator, f"-DPLANT={plant}"],
                           check=True, stdout=subprocess.DEVNULL)
        reply = os.path.join(build, ".cmake", "api", "v1", "reply")
        index = sorted(f for f in os.listdir(reply) if f.startswith("index-"))[-1]
        with open(os.path.join(reply, index)) as f:
            codemodel_file = next(o["jsonFile"] for o in json.load(f)["objects"] if o["kind"] == "codemodel")
        with open(os.path.join(reply, codemodel_file)) as f:
            codemodel = json.loads(tokens(f.read(), build))
        os.makedirs(os.path.join(OUT, "targets"), exist_ok=True)
        for configuration in codemodel["configurations"]:
            configuration.pop("projects", None)
            for directory in configuration["directories"]:
                for key in list(directory):
                    if key not in ("source", "build"):
                        del directory[key]
            for target in configuration["targets"]:
                with open(os.path.join(reply, target["jsonFile"])) as f:
                    data = json.loads(tokens(f.read(), build))
                data = {k: data[k] for k in TARGET_KEYS if k in data}
                for group in data.get("compileGroups", []):
                    for key in list(group):
                        if key not in GROUP_KEYS:
                            del group[key]
                text = json.dumps(data, indent=1, sort_keys=True) + "\n"
                file = f"{data['name']}-{hashlib.sha1(text.encode()).hexdigest()[:12]}.json"
                with open(os.path.join(OUT, "targets", file), "w") as f:
                    f.write(text)
                target["jsonFile"] = file
                for key in list(target):
                    if key not in ("name", "id", "jsonFile"):
                        del target[key]
        for key in list(codemodel):
            if key not in ("paths", "configurations"):
                del codemodel[key]
        with open(os.path.join(build, "seam-check", "layers.json")) as f:
            settings = json.loads(tokens(f.read(), build))
        with open(os.path.join(OUT, f"{name}.json"), "w") as f:
            json.dump({"plant": plant, "generator": generator, "settings": settings, "codemodel": codemodel}, f,
                      indent=1, sort_keys=True)
            f.write("\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--generator", default="Ninja")
    parser.add_argument("cases", nargs="+", help="NAME=PLANT")
    args = parser.parse_args()
    for case in args.cases:
        name, _, plant = case.partition("=")
        record(name, plant or name, args.generator)
        print("recorded", name, file=sys.stderr)


if __name__ == "__main__":
    main()

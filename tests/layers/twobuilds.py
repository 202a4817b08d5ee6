"""Two builds of one freshly configured tree at once, as an IDE's background build beside a
build in a terminal: both must pass, the layer check running once and the other build
waiting for it.

    python3 twobuilds.py --build <tree> --generator <G> --compiler <C++> [--rounds N] [--project P]

Each round configures the small project of tests/layers/project afresh in <tree> (its first
configure leaves no reply of CMake's file API, so the layer check configures its scratch
tree) and starts two builds of the seam check at once."""
import argparse
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--generator", default="Ninja")
    parser.add_argument("--compiler", default="c++")
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--project", default=os.path.join(HERE, "project"))
    args = parser.parse_args()
    failed = 0
    for round in range(1, args.rounds + 1):
        shutil.rmtree(args.build, ignore_errors=True)
        subprocess.run([args.cmake, "-S", args.project, "-B", args.build, "-G", args.generator,
                        f"-DCMAKE_CXX_COMPILER={args.compiler}", "-DPLANT=clean"],
                       check=True, stdout=subprocess.DEVNULL)
        builds = [subprocess.Popen([args.cmake, "--build", args.build, "--target", "lumora_seam_check"],
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True) for _ in range(2)]
        for number, build in enumerate(builds, 1):
            output, _ = build.communicate()
            print(f"--- round {round}, build {number}: exit {build.returncode}\n{output}")
            failed += build.returncode != 0
    if failed:
        sys.exit(f"{failed} of {2 * args.rounds} builds failed")


if __name__ == "__main__":
    main()

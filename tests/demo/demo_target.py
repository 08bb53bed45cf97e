#!/usr/bin/env python3
"""Checks that the build's `demo` target makes what scripts/demo runs and nothing of the tests.

It must link the host (host/aihost), the plug-in (plugin/Plaqet.aip) and the libraries they
load at run time; it must compile and link nothing under tests/ or bench/ (test programs,
test modules, fuzz targets, benchmarks).

Usage: demo_target.py NINJA BUILD_DIR
Prints each difference; exits 1 when there is any.
"""
import re
import subprocess
import sys

NEEDED = ("host/aihost", "plugin/Plaqet.aip", "platform/libwin32.so", "platform/libwin32_draw.so",
          "platform/libwin32_http.so", "platform/libwin32_svg.so", "host/libaihost_server.so")
UNWANTED = re.compile(r"^(tests|bench)/")


def outputs(ninja, build_dir):
    """The files the target's commands write (the argument after each -o)."""
    commands = subprocess.run([ninja, "-C", build_dir, "-t", "commands", "demo"], check=True, capture_output=True,
                              text=True).stdout
    written = set()
    for line in commands.splitlines():
        words = line.split()
        written.update(words[i + 1] for i, word in enumerate(words[:-1]) if word == "-o")
    return written


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    written = outputs(sys.argv[1], sys.argv[2])
    problems = ["not made by the demo target: " + path for path in NEEDED if path not in written]
    problems += ["made by the demo target, not run by the demo: " + path for path in sorted(written)
                 if UNWANTED.match(path)]
    for problem in problems:
        print(problem)
    print(f"{len(written)} files written, {len(problems)} differences")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks who may include what in the system's own code.

- System code (core, aip, zel_plat, zel_pui, plugin) reaches the machine only through the
  platform stand-ins: no header of the simulated host, no POSIX or Linux header and none
  of the POSIX time functions.
- The plug-in includes only the framework's public headers: core/ outside any detail/
  folder, never aip, zel_plat, zel_pui or the host SDK.
- Public core headers include only public core headers, so the plug-in reaches nothing
  else through them.
- zel_plat does not include aip.

Usage: include_matrix.py SOURCE_DIR [ALLOWED_FILE]
ALLOWED_FILE lists known breaches, one "path: what" a line (what as reported).
Prints one line per breach and exits 1 when there is any not allowed.
"""
import pathlib
import re
import sys

SYSTEM = ("core", "aip", "zel_plat", "zel_pui", "plugin")
SOURCE_SUFFIXES = {".h", ".hpp", ".c", ".cc", ".cpp"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
POSIX_HEADERS = re.compile(
    r"^(unistd\.h|pthread\.h|dlfcn\.h|fcntl\.h|dirent\.h|signal\.h|poll\.h|"
    r"sys/.*|linux/.*|netinet/.*|arpa/.*)$")
# The POSIX additions to <time.h>; the standard C parts of it are fine.
POSIX_TIME_CALLS = re.compile(
    r"\b(localtime_r|gmtime_r|ctime_r|asctime_r|tzset|timegm|strptime|clock_gettime|"
    r"clock_getres|nanosleep)\s*\(")
HOST = re.compile(r"^(aihost/|host/)")


def layer(path):
    return path.parts[0]


def is_public_core(path):
    return path.parts[0] == "core" and "detail" not in path.parts


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def include_breaches(path, delimiter, target):
    """What is wrong with one include of one file, as short texts."""
    found = []
    quoted = delimiter == '"'
    if HOST.match(target):
        found.append(f"includes the simulated host: {target}")
    if not quoted and POSIX_HEADERS.match(target):
        found.append(f"includes a POSIX header: <{target}>")
    if layer(path) == "plugin" and quoted and not (
            target.startswith("plugin/") or (target.startswith("core/") and "/detail/" not in target)):
        found.append(f"the plug-in includes a non-public header: {target}")
    if is_public_core(path) and path.suffix in {".h", ".hpp"} and quoted and not (
            target.startswith("core/") and "/detail/" not in target):
        found.append(f"a public core header includes a non-public header: {target}")
    if (layer(path) == "plugin" or (is_public_core(path) and path.suffix in {".h", ".hpp"})) \
            and not quoted and target.startswith("sdk/"):
        found.append(f"reaches the host SDK: <{target}>")
    if layer(path) == "zel_plat" and quoted and target.startswith("aip/"):
        found.append(f"zel_plat includes aip: {target}")
    return found


def breaches(root):
    for top in SYSTEM:
        for file in sorted((root / top).rglob("*")):
            if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
                continue
            path = file.relative_to(root)
            text = file.read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), 1):
                match = INCLUDE.match(line)
                if match:
                    for what in include_breaches(path, match.group(1), match.group(2)):
                        yield path.as_posix(), number, what
            for number, line in enumerate(strip_comments(text).splitlines(), 1):
                for call in POSIX_TIME_CALLS.finditer(line):
                    yield path.as_posix(), number, f"calls a POSIX time function: {call.group(1)}"


def read_allowed(file):
    allowed = set()
    if file is None:
        return allowed
    for line in pathlib.Path(file).read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if line and not line.startswith("#"):
            path, _, what = line.partition(": ")
            allowed.add((path, what))
    return allowed


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    allowed = read_allowed(sys.argv[2] if len(sys.argv) > 2 else None)
    failures = 0
    used = set()
    for path, number, what in breaches(root):
        if (path, what) in allowed:
            used.add((path, what))
            print(f"allowed for now: {path}:{number}: {what}")
        else:
            failures += 1
            print(f"{path}:{number}: {what}")
    for path, what in sorted(allowed - used):
        print(f"note: the allowed breach no longer happens, remove it: {path}: {what}")
    print(f"include matrix: {failures} breach(es)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks what the plug-in module takes from outside. Every symbol the module leaves
undefined must be exported by the platform stand-ins (the stand-in library given) or by a
library the module needs that the allow list names (the C and C++ runtime, OpenSSL's
libcrypto, Boost). Any other library the module needs is a breach too:
libcurl in particular belongs to the WinINet stand-in alone.

Usage: module_symbols.py MODULE STAND_IN_LIBRARY ALLOWED_FILE
ALLOWED_FILE holds one pattern a line: "library GLOB" allows a needed library by its
file name (libc.so.*), "name GLOB" an undefined symbol no library defines (the weak
references of the toolchain's start files, the sanitizer runtime of the program that loads
the module).
Prints each breach and exits 1 when there is any.
"""
import fnmatch
import pathlib
import re
import subprocess
import sys

KINDS = ("library", "name")


def run(*command, text_in=None):
    return subprocess.run(command, input=text_in, check=True, capture_output=True, text=True).stdout


def dynamic_symbols(library, which):
    """The names of the dynamic symbols nm lists with `which` (--defined-only, ...)."""
    names = []
    for line in run("nm", "-D", which, "--format=posix", library).splitlines():
        fields = line.split()
        if fields:
            names.append(fields[0].split("@")[0])
    return names


def needed_libraries(module):
    """The module's own needed libraries (not theirs), each with the file the loader picks."""
    needed = re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", run("readelf", "-d", module))
    listing = run("ldd", module)
    resolved = dict(re.findall(r"^\s*(\S+) => (\S+)", listing, re.M))
    # ldd names the dynamic loader by its path alone, without "=>".
    for path in re.findall(r"^\s*(/\S+) \(", listing, re.M):
        resolved.setdefault(pathlib.Path(path).name, path)
    return [(name, resolved.get(name)) for name in needed]


def demangle(names):
    return run("c++filt", text_in="\n".join(names) + "\n").splitlines() if names else []


def read_patterns(file):
    patterns = {kind: [] for kind in KINDS}
    for number, line in enumerate(pathlib.Path(file).read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        kind, _, glob = line.partition(" ")
        if kind not in KINDS or not glob.strip():
            raise SystemExit(f"{file}:{number}: expected one of {', '.join(KINDS)} and a pattern")
        patterns[kind].append(glob.strip())
    return patterns


def matches(globs, text):
    return any(fnmatch.fnmatchcase(text, glob) for glob in globs)


def why_not(library):
    return "libcurl belongs to the WinINet stand-in" if library.startswith("libcurl") else "not allowed"


def main():
    module, stand_in, allowed_file = sys.argv[1:4]
    patterns = read_patterns(allowed_file)
    module_name = pathlib.Path(module).name
    stand_in_name = pathlib.Path(stand_in).name
    breaches = []

    providers = [(stand_in_name, set(dynamic_symbols(stand_in, "--defined-only")))]
    for name, path in needed_libraries(module):
        if name == stand_in_name:
            continue
        if path is None:
            breaches.append(f"{module_name} needs {name}, which the loader cannot find")
            continue
        providers.append((name, set(dynamic_symbols(path, "--defined-only"))))
        if not matches(patterns["library"], name):
            breaches.append(f"{module_name} needs {name}: {why_not(name)}")

    undefined = dynamic_symbols(module, "--undefined-only")
    counts = {}
    for symbol, readable in zip(undefined, demangle(undefined)):
        provider = next((library for library, names in providers if symbol in names), None)
        counts[provider] = counts.get(provider, 0) + 1
        if provider is None:
            if not matches(patterns["name"], symbol):
                breaches.append(f"{module_name} needs {readable}: defined by no library it needs")
        elif provider != stand_in_name and not matches(patterns["library"], provider):
            breaches.append(f"{module_name} needs {readable} from {provider}: {why_not(provider)}")

    for breach in breaches:
        print(breach)
    summary = ", ".join(f"{count} from {library or 'no library'}"
                        for library, count in sorted(counts.items(), key=lambda item: -item[1]))
    print(f"module symbols: {len(undefined)} undefined ({summary}); {len(breaches)} breach(es)")
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())

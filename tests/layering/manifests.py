#!/usr/bin/env python3
"""Checks each platform/<api>/MANIFEST.md against what its stand-in provides.

Forward: every name in backticks in the first column of a manifest's tables is provided
by the stand-in: a C function the library defines, a header of its include/ folder, a
class, type or macro its headers declare, a member of such a class, a C++ function the
library defines, or a name its headers define inline. A C function the headers declare
but the library does not define is a difference.
Backward: every C function the shared stand-in library exports is an entry of one of
the manifests built into it.

Usage: manifests.py PLATFORM_DIR SHARED_LIBRARY STATIC_LIBRARY
The win32, gdiplus, ole, wininet and webview2 stand-ins are built into SHARED_LIBRARY (libwin32.so),
mfc and sdk into STATIC_LIBRARY (libzel.a). Prints each difference; exits 1 when there is any.
"""
import pathlib
import re
import subprocess
import sys

SHARED = ("win32", "gdiplus", "ole", "wininet", "webview2")
STATIC = ("mfc", "sdk")

IDENTIFIER = re.compile(r"^[A-Za-z_]\w*$")
QUALIFIED = re.compile(r"^[A-Za-z_]\w*(::[A-Za-z_~]\w*)+$")


class Library:
    """The defined symbols of one library: C names and demangled C++ names."""

    def __init__(self, path, dynamic):
        command = ["nm", "--defined-only", "--format=posix"] + (["-D"] if dynamic else []) + [path]
        out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
        self.c_functions = set()
        self.c_names = set()
        mangled = []
        for line in out.splitlines():
            fields = line.split()
            if len(fields) < 2 or line.endswith(":"):
                continue
            name, kind = fields[0].split("@")[0], fields[1]
            if name.startswith("_Z"):
                mangled.append(name)
            elif not name.startswith("__"):
                self.c_names.add(name)
                if kind in "TW":
                    self.c_functions.add(name)
        demangled = subprocess.run(["c++filt"], input="\n".join(mangled) + "\n", check=True,
                                   capture_output=True, text=True).stdout
        # One name a line, searched as one text: a pattern run over each of a sanitizer
        # build's hundreds of thousands of names in turn costs a minute or more.
        self.cpp_names = "\n".join(name for name in demangled.splitlines() if name)

    def defines_cpp(self, name):
        """A C++ function or object whose qualified name ends with `name`: the name stands
        at the start of a symbol or after "::" or a space, and a "(", "[" or the symbol's
        end follows it."""
        text = self.cpp_names
        at = text.find(name)
        while at != -1:
            end = at + len(name)
            starts = at == 0 or text[at - 1].isspace() or text[at - 2:at] == "::"
            if starts and (end == len(text) or text[end] in "([\n"):
                return True
            at = text.find(name, at + 1)
        return False


class Headers:
    """What the include/ folder of one stand-in declares."""

    def __init__(self, folder):
        self.folder = folder
        texts = [strip_comments(file.read_text(encoding="utf-8", errors="replace"))
                 for file in sorted(folder.rglob("*")) if file.is_file()]
        self.code = "\n".join(texts)
        self.c_functions = set()
        for text in texts:
            for block in extern_c_blocks(text):
                self.c_functions.update(declared_functions(block))

    def has_file(self, relative):
        return (self.folder / relative).is_file()

    def declares_type(self, name):
        n = re.escape(name)
        return re.search(
            rf"\b(class|struct|union|enum(\s+class)?|namespace)\s+(\w+\s+)?(\w+::)*{n}\b"
            rf"|\btypedef\b[^;]*\b{n}\s*(\[[^\]]*\]\s*)?;"
            rf"|\btypedef\b[^;]*\(\s*\w*\s*\*\s*{n}\s*\)"
            rf"|\busing\s+{n}\s*="
            rf"|^\s*#\s*define\s+{n}\b", self.code, re.M) is not None

    def names(self, name):
        return re.search(rf"\b{re.escape(name)}\b", self.code) is not None


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def extern_c_blocks(text):
    for match in re.finditer(r'extern\s+"C"\s*\{', text):
        depth, start = 1, match.end()
        for index in range(start, len(text)):
            depth += {"{": 1, "}": -1}.get(text[index], 0)
            if depth == 0:
                yield text[start:index]
                break


def declared_functions(block):
    for statement in block.split(";"):
        statement = re.sub(r"^\s*#[^\n]*", "", statement.strip(), flags=re.M).strip()
        if not statement or statement.startswith(("typedef", "struct", "enum", "union", "using")):
            continue
        match = re.search(r"\b([A-Za-z_]\w*)\s*\(", statement)
        if match and "{" not in statement[:match.start()]:
            yield match.group(1)


def first_column_names(manifest):
    """(line number, name) of every backticked name in the first column of its tables."""
    lines = manifest.read_text(encoding="utf-8").splitlines()
    for index, line in enumerate(lines):
        if not line.startswith("|") or re.match(r"^\|\s*-", line):
            continue
        next_line = lines[index + 1] if index + 1 < len(lines) else ""
        if re.match(r"^\|\s*-", next_line):
            continue  # a header row
        cell = line.split("|")[1]
        for name in re.findall(r"`([^`]+)`", cell):
            yield index + 1, name.strip().removesuffix("()")


def check_entry(name, library, library_name, headers):
    """None when the stand-in provides the name, else the difference."""
    if "/" in name or name.endswith(".h"):
        return None if headers.has_file(name) else "names a header its include/ folder does not have"
    if IDENTIFIER.match(name):
        if name in library.c_names:
            return None
        if name in headers.c_functions:
            return f"a C function its headers declare but {library_name} does not define"
        if headers.declares_type(name) or library.defines_cpp(name) or headers.names(name):
            return None
        return f"neither defined by {library_name} nor declared in its include/ folder"
    if QUALIFIED.match(name):
        owner, _, member = name.rpartition("::")
        if library.defines_cpp(name):
            return None
        if headers.declares_type(owner.split("::")[-1]) and headers.names(member):
            return None
        return f"{library_name} does not define it and its headers do not declare it"
    return None  # prose in backticks (a value, a flag combination), not an entry


def main():
    platform = pathlib.Path(sys.argv[1])
    libraries = {"shared": (Library(sys.argv[2], True), pathlib.Path(sys.argv[2]).name),
                 "static": (Library(sys.argv[3], False), pathlib.Path(sys.argv[3]).name)}
    differences = []
    listed_in_shared = set()
    for api in SHARED + STATIC:
        manifest = platform / api / "MANIFEST.md"
        if not manifest.is_file():
            differences.append(f"{manifest}: missing")
            continue
        library, library_name = libraries["shared" if api in SHARED else "static"]
        headers = Headers(platform / api / "include")
        for number, name in first_column_names(manifest):
            if api in SHARED:
                listed_in_shared.add(name)
            problem = check_entry(name, library, library_name, headers)
            if problem:
                differences.append(f"{manifest}:{number}: `{name}`: {problem}")
    shared, shared_name = libraries["shared"]
    for name in sorted(shared.c_functions - listed_in_shared):
        differences.append(f"{shared_name} exports the C function {name}, which no manifest lists")
    for difference in differences:
        print(difference)
    print(f"manifests: {len(differences)} difference(s)")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())

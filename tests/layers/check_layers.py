#!/usr/bin/env python3
"""Checks that every #include "..." of the tree points down the layers.

Each source folder may include its own headers and those of the folders it
builds on, directly or through another layer (the rule is closed over the
table below). A test folder named after a layer may include that layer and
what it builds on, plus tests/support. An angle-bracket include is checked
when it names a file of the tree (the project root is on the include path, so
<tui/view.h> finds the project's header); the others are system and library
headers.

Usage: check_layers.py [ROOT]   (ROOT defaults to the project root)
Prints one line per violation (file:line: message) and exits 1 if any.
"""

import os
import re
import sys

# Who builds on whom: one line per folder. "*" means any folder.
LAYERS = {
    "unicode": [],
    "runtime": ["unicode"],
    "tui": ["unicode"],
    "league": ["runtime"],
    "draft": ["league", "runtime"],
    "sim": ["draft", "league", "runtime"],
    "dialogs": ["draft", "league", "runtime", "tui"],
    "shell": ["dialogs", "draft", "league", "runtime", "sim", "tui"],
    "cli": ["sim", "draft", "league", "runtime"],
    "main.cpp": ["*"],
    "bench": ["*"],
    "tests/support": ["*"],
    # Test folders that are not named after a layer.
    "tests/e2e": ["tui"],
    "tests/fuzz": ["draft", "cli"],
}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')


def allowed(unit):
    """The folders `unit` may include, its own among them; None for any."""
    if unit.startswith("tests/") and unit not in LAYERS:
        layer = unit[len("tests/"):]
        if layer not in LAYERS:
            return set()
        result = allowed(layer)
        return None if result is None else result | {unit, "tests/support"}
    seen = {unit}
    todo = list(LAYERS.get(unit, []))
    while todo:
        below = todo.pop()
        if below == "*":
            return None
        if below not in seen:
            seen.add(below)
            todo.extend(LAYERS.get(below, []))
    return seen


def unit_of(relpath):
    """The folder a file belongs to: "tui", "tests/tui", or "main.cpp"."""
    parts = relpath.split("/")
    if len(parts) == 1:
        return parts[0]
    if parts[0] == "tests" and len(parts) > 2:
        return "tests/" + parts[1]
    return parts[0]


def is_known(unit):
    if unit in LAYERS:
        return True
    return unit.startswith("tests/") and unit[len("tests/"):] in LAYERS


def source_files(root):
    for top, dirs, files in os.walk(root):
        # Build trees and hidden folders are not sources.
        dirs[:] = sorted(
            d for d in dirs
            if not d.startswith(".")
            and not os.path.exists(os.path.join(top, d, "CMakeCache.txt"))
        )
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(top, name), root).replace(os.sep, "/")


def resolve(root, relpath, included):
    """The included file relative to root, as the compiler finds it: next
    to the including file first, then from the project root."""
    here = os.path.dirname(relpath)
    beside = os.path.normpath(os.path.join(here, included)).replace(os.sep, "/")
    if os.path.exists(os.path.join(root, beside)):
        return beside
    return os.path.normpath(included).replace(os.sep, "/")


def check(root):
    """Returns the violations as "file:line: message" strings."""
    problems = []
    for relpath in source_files(root):
        unit = unit_of(relpath)
        if not is_known(unit):
            problems.append(f"{relpath}:1: folder '{unit}' has no line in the layer table")
            continue
        may = allowed(unit)
        with open(os.path.join(root, relpath), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                if match.group(1) is not None:
                    included, shown = match.group(1), f'"{match.group(1)}"'
                    target = resolve(root, relpath, included)
                else:
                    # Angle brackets are not searched beside the file.
                    included, shown = match.group(2), f"<{match.group(2)}>"
                    target = os.path.normpath(included).replace(os.sep, "/")
                    if target.startswith("../") or not os.path.isfile(os.path.join(root, target)):
                        continue
                if target.startswith("../"):
                    problems.append(f"{relpath}:{number}: {shown} is outside the project")
                    continue
                to = unit_of(target)
                if may is not None and to not in may:
                    rule = ", ".join(sorted(may - {unit})) or "nothing"
                    problems.append(
                        f"{relpath}:{number}: {unit} may not include {shown} "
                        f"({to}); {unit} builds on: {rule}")
    return problems


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    problems = check(os.path.abspath(root))
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

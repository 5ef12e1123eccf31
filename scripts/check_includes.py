#!/usr/bin/env python3
"""Checks that a file includes only its own level and lower ones, and that libraries stay behind the low levels."""

import os
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# The longest matching folder decides. Every other folder under src/ is a feature of the game.
LEVELS = {
    "src/runtime": 0,
    "src/engine": 1,
    "src/standins": 2,
    "src/core": 2,
    "src/binding": 2,
    "src/binding/components": 3,
    "src": 3,
    "src/app": 4,
    "tools": 5,
}
MAY_USE_LIBRARIES = ("src/runtime/", "src/engine/", "src/standins/", "tools/")

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])(.+?)[>"]')
# The C++ standard headers, fmt, GLM, and the operating system's own.
ALLOWED_EVERYWHERE = re.compile(
    r"[a-z_]+|(fmt|glm|sys|arpa|netinet)/.+|(cxxabi|fcntl|netdb|poll|signal|time|unistd)\.h")


def level_of(path):
    return LEVELS[max((folder for folder in LEVELS if path.startswith(folder + "/")), key=len)]


def find_in_project(source, name):
    for folder in (Path(source).parent, "src", "tools"):
        path = os.path.normpath(Path(folder, name))
        if path.startswith(("src/", "tools/")) and (ROOT / path).is_file():
            return path
    return None


def fault_of(source, bracket, name):
    if header := find_in_project(source, name):
        if level_of(header) > level_of(source):
            return f"level {level_of(source)} includes {header} of level {level_of(header)}"
    elif bracket == '"':
        return f'"{name}" is not a file of the project'
    elif not ALLOWED_EVERYWHERE.fullmatch(name) and not source.startswith(MAY_USE_LIBRARIES):
        return f"<{name}> belongs behind {', '.join(MAY_USE_LIBRARIES)}"
    return None


def find_faults():
    for path in sorted([*ROOT.glob("src/**/*"), *ROOT.glob("tools/**/*")]):
        if path.suffix not in (".h", ".cpp"):
            continue
        source = path.relative_to(ROOT).as_posix()
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if (include := INCLUDE.match(line)) and (fault := fault_of(source, *include.groups())):
                yield f"{source}:{number}: {fault}"


if __name__ == "__main__":
    sys.exit("\n".join(find_faults()) or None)

#!/usr/bin/env python3
"""Checks the layout of the sources: that a file includes only its own level and lower ones, and of its own level only
the folders before it, and that libraries stay behind the low levels."""

import os
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# The features, in the order in which they may include each other: each one sees those above it. The architecture
# page's table is the one list of them, so a new feature is a row there and nothing else to number or copy.
ORDER_PAGE = ROOT / "docs/architecture.md"
ORDER_SECTION = "### The features' order"


def features_of(page):
    """The folders of the table under the section's heading, from the top: `| `notices/` | ... |` rows."""
    section = page.partition(ORDER_SECTION)[2].partition("\n#")[0]
    return re.findall(r"^\| `([a-z_]+)/` \|", section, re.MULTILINE)


FEATURES = features_of(ORDER_PAGE.read_text(encoding="utf-8"))

# Each level's folders from the bottom up. A file includes only the folders of lower levels and those before its own
# in its level, so no two folders can include each other, even through others. Of nested folders, the longest decides.
LEVELS = [
    ["runtime"],
    ["engine"],
    ["binding", "standins", "core"],
    # The game's data: the services below it, definitions, the event model, the player's model, pictures and saves.
    ["services", "defs", "analytics", "model", "catalogue", "persistence"],
    # The kit that screens and scenes are made of.
    ["camera", "ui", "view", "binding/components"],
    FEATURES,
    ["app"],
]
RANKS = {f"src/{folder}": (level, rank) for level, folders in enumerate(LEVELS) for rank, folder in enumerate(folders)}
RANKS["tools"] = (len(LEVELS), 0)
MAY_USE_LIBRARIES = ("src/runtime/", "src/engine/", "src/standins/", "tools/")
# The game's data holds no screen and no scene component, so it needs none of the headers that they are made of.
DATA = tuple(f"src/{folder}/" for folder in LEVELS[3])
SCENE_PARTS = ("src/engine/scene/component.h", "src/engine/ui/", "src/binding/scene/")

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])(.+?)[>"]')
# The C++ standard headers, fmt, GLM, and the operating system's own.
ALLOWED_EVERYWHERE = re.compile(
    r"[a-z_]+|(fmt|glm|sys|arpa|netinet)/.+|(cxxabi|fcntl|netdb|poll|signal|time|unistd)\.h")


def folder_of(path):
    """The folder that a path counts for: the longest one named in RANKS."""
    return max((folder for folder in RANKS if path.startswith(folder + "/")), key=len, default=None)


def find_in_project(source, name):
    for folder in (Path(source).parent, "src", "tools"):
        path = os.path.normpath(Path(folder, name))
        if path.startswith(("src/", "tools/")) and (ROOT / path).is_file():
            return path
    return None


def fault_of(source, bracket, name):
    if header := find_in_project(source, name):
        ours, theirs = folder_of(source), folder_of(header)
        if ours is None:
            return (f"{source} lies in no folder of a level: give it one in LEVELS of scripts/check_includes.py, or, "
                    f"for a feature, a row in the features' order of docs/architecture.md")
        if source.startswith(DATA) and header.startswith(SCENE_PARTS):
            return f"the data level holds no scene component, so it includes no {header}: give the component to the kit"
        if RANKS[theirs][0] > RANKS[ours][0]:
            return f"level {RANKS[ours][0]} includes {header} of level {RANKS[theirs][0]}"
        if RANKS[theirs][0] == RANKS[ours][0] and RANKS[theirs][1] > RANKS[ours][1]:
            advice = (": reach it through a command, an event or an interface declared lower down"
                      if RANKS[ours][0] == LEVELS.index(FEATURES) else "")
            return f"{ours} includes {header} of {theirs}, which comes after it in level {RANKS[ours][0]}{advice}"
    elif bracket == '"':
        return f'"{name}" is not a file of the project'
    elif not ALLOWED_EVERYWHERE.fullmatch(name) and not source.startswith(MAY_USE_LIBRARIES):
        return f"<{name}> belongs behind {', '.join(MAY_USE_LIBRARIES)}"
    return None


def sources():
    for path in sorted([*ROOT.glob("src/**/*"), *ROOT.glob("tools/**/*")]):
        if path.suffix in (".h", ".cpp"):
            yield path.relative_to(ROOT).as_posix(), path.read_text(encoding="utf-8").splitlines()


def find_faults():
    if not FEATURES:
        yield f"{ORDER_PAGE.relative_to(ROOT)} has no table of folders under \"{ORDER_SECTION}\""
    for source, lines in sources():
        for number, line in enumerate(lines, 1):
            if (include := INCLUDE.match(line)) and (fault := fault_of(source, *include.groups())):
                yield f"{source}:{number}: {fault}"


if __name__ == "__main__":
    sys.exit("\n".join(find_faults()) or None)

#!/usr/bin/env python3
"""Checks the layout of the sources: that a file includes only its own level and lower ones, that a feature includes
only the features before it, that no two folders include each other, even through others, and that libraries stay
behind the low levels."""

import os
import re
import sys
from collections import defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# The features, in the order in which they may include each other: each one sees those above it. A feature that is
# not built yet keeps its place, so that its folder has one when it comes.
FEATURES = [
    "notices",       # the one-question windows
    "settings",      # the settings window and the consent windows
    "main_screen",   # the main screen, its widgets and what decides which of them show
    "launch",        # the launch screen, the intro and the loading screen
    "rewards",       # reward windows and flights
    "monetisation",  # ads, the shop, and later the bank and the store
    "painting",      # the picture being coloured, its screen, tools and mechanics
    "level",         # a picture's start, retry and completion, the lobby, gameplay energy and ad continue
    "library",       # the library of pictures and albums
    "features",      # loot boxes, the changelog, and later the daily features
    "rooms",         # the cottage and its decoration
    "quests",        # the story: quests, days and cutscenes, and the tutorial
    "heroes",        # the hedgehog painter, the cat and the dog
    "adventures",    # adventure levels and their world
    "liveops",       # events, offers and the subscription
    "leagues",       # the weekly leagues and accounts
    "tracking",      # analytics that follow the whole game
    "cheats",        # the testers' menu
]

# The longest matching folder decides.
LEVELS = {
    "src/runtime": 0,
    "src/engine": 1,
    "src/standins": 2,
    "src/core": 2,
    "src/binding": 2,
    # The game's data: definitions, the player's model, saves, pictures, the event model, and the services below them.
    "src/analytics": 3,
    "src/services": 3,
    "src/defs": 3,
    "src/model": 3,
    "src/catalogue": 3,
    "src/persistence": 3,
    # The kit that screens and scenes are made of.
    "src/camera": 4,
    "src/ui": 4,
    "src/view": 4,
    "src/binding/components": 4,
    **{f"src/{feature}": 5 for feature in FEATURES},
    "src/app": 6,
    "tools": 7,
}
MAY_USE_LIBRARIES = ("src/runtime/", "src/engine/", "src/standins/", "tools/")

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])(.+?)[>"]')
# The C++ standard headers, fmt, GLM, and the operating system's own.
ALLOWED_EVERYWHERE = re.compile(
    r"[a-z_]+|(fmt|glm|sys|arpa|netinet)/.+|(cxxabi|fcntl|netdb|poll|signal|time|unistd)\.h")


def folder_of(path):
    """The folder that a path counts for: the longest one named in LEVELS."""
    return max((folder for folder in LEVELS if path.startswith(folder + "/")), key=len, default=None)


def level_of(path):
    return LEVELS[folder_of(path)]


def feature_rank(folder):
    name = folder.removeprefix("src/")
    return FEATURES.index(name) if name in FEATURES else None


def find_in_project(source, name):
    for folder in (Path(source).parent, "src", "tools"):
        path = os.path.normpath(Path(folder, name))
        if path.startswith(("src/", "tools/")) and (ROOT / path).is_file():
            return path
    return None


def fault_of(source, bracket, name):
    if header := find_in_project(source, name):
        if folder_of(source) is None:
            return f"{source} lies in no folder of a level: give it one in scripts/check_includes.py"
        if level_of(header) > level_of(source):
            return f"level {level_of(source)} includes {header} of level {level_of(header)}"
        ours, theirs = feature_rank(folder_of(source)), feature_rank(folder_of(header))
        if ours is not None and theirs is not None and theirs > ours:
            return (f"the feature {FEATURES[ours]} includes {header} of {FEATURES[theirs]}, which comes after it: "
                    "reach it through a command, an event or an interface declared lower down")
    elif bracket == '"':
        return f'"{name}" is not a file of the project'
    elif not ALLOWED_EVERYWHERE.fullmatch(name) and not source.startswith(MAY_USE_LIBRARIES):
        return f"<{name}> belongs behind {', '.join(MAY_USE_LIBRARIES)}"
    return None


def sources():
    for path in sorted([*ROOT.glob("src/**/*"), *ROOT.glob("tools/**/*")]):
        if path.suffix in (".h", ".cpp"):
            yield path.relative_to(ROOT).as_posix(), path.read_text(encoding="utf-8").splitlines()


def find_cycles(includes):
    """The folders that include each other, directly or through others, each group with a path of includes round it.
    `includes` maps a pair of folders to the first include that joins them."""
    edges = defaultdict(set)
    for source, header in includes:
        edges[source].add(header)
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(folder):
        index[folder] = low[folder] = len(index)
        stack.append(folder)
        on_stack.add(folder)
        for other in sorted(edges[folder]):
            if other not in index:
                visit(other)
                low[folder] = min(low[folder], low[other])
            elif other in on_stack:
                low[folder] = min(low[folder], index[other])
        if low[folder] == index[folder]:
            group = []
            while not group or group[-1] != folder:
                group.append(stack.pop())
                on_stack.discard(group[-1])
            if len(group) > 1:
                groups.append(sorted(group))

    for folder in sorted(edges):
        if folder not in index:
            visit(folder)
    for group in groups:
        members = set(group)
        # The shortest way from the group's first folder back to itself.
        start, paths = group[0], {group[0]: [group[0]]}
        frontier, cycle = [group[0]], None
        while frontier and not cycle:
            following = []
            for folder in frontier:
                for other in sorted(edges[folder] & members):
                    if other == start:
                        cycle = paths[folder] + [start]
                        break
                    if other not in paths:
                        paths[other] = paths[folder] + [other]
                        following.append(other)
                if cycle:
                    break
            frontier = following
        steps = [f"  {includes[(a, b)]}" for a, b in zip(cycle, cycle[1:])]
        yield f"these folders include each other: {', '.join(group)}; for example\n" + "\n".join(steps)


def find_faults():
    between_folders = {}
    for source, lines in sources():
        for number, line in enumerate(lines, 1):
            if not (include := INCLUDE.match(line)):
                continue
            if fault := fault_of(source, *include.groups()):
                yield f"{source}:{number}: {fault}"
            header = find_in_project(source, include[2])
            if header and folder_of(source) and folder_of(header) and folder_of(source) != folder_of(header):
                between_folders.setdefault((folder_of(source), folder_of(header)), f"{source}:{number} includes {header}")
    yield from find_cycles(between_folders)


if __name__ == "__main__":
    sys.exit("\n".join(find_faults()) or None)

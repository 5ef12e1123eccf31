#!/usr/bin/env python3
"""Runs clang-tidy with the checks of .clang-tidy over every source a build compiles, and prints each finding as
"file:line: message [check]". Headers are checked through the sources that include them (HeaderFilterRegex).

A source's result is kept in the build folder under a digest of all that decides it: the tool, the configuration, the
flags and the preprocessed source, headers and all. So a second run checks again only what a change has reached."""

import argparse
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TIDY = "clang-tidy-19"
SOURCE_FOLDERS = ("src", "tools", "tests", "bench")
# Only the sanitizer build compiles these; they are checked with the flags of a test.
BORROWING = "tests/fuzz/"
JOBS = int(os.environ.get("JOBS") or len(os.sched_getaffinity(0)))
FINDING = re.compile(r"^(/[^:\n]+):(\d+):\d+: (?:warning|error): (.+)$", re.MULTILINE)


def configured(folder):
    cache = folder / "CMakeCache.txt"
    return (folder / "build.ninja").is_file() and f"CMAKE_HOME_DIRECTORY:INTERNAL={ROOT}\n" in cache.read_text()


def build_folder():
    """The dev or else the release build, which is configured when neither is. Its list of sources is brought up to
    date, since a file added after configuring is globbed only then."""
    folder = next((ROOT / "build" / preset for preset in ("dev", "release") if configured(ROOT / "build" / preset)),
                  None)
    if not folder:
        folder = ROOT / "build/release"
        subprocess.run(["cmake", "--preset", "release", "--fresh"], cwd=ROOT, stdout=subprocess.DEVNULL, check=True)
    subprocess.run(["cmake", "--build", folder, "--target", "build.ninja"], stdout=subprocess.DEVNULL, check=True)
    return folder


def without_pch(arguments):
    """The precompiled header is left out: reading it costs more than parsing what a source includes, and each source
    must include what it uses anyway."""
    kept, index = [], 0
    while index < len(arguments):
        if arguments[index] == "-Xclang" and arguments[index + 1] in ("-include-pch", "-include"):
            index += 4
            continue
        if arguments[index] != "-Winvalid-pch":
            kept.append(arguments[index])
        index += 1
    return kept


def compile_commands(folder):
    """Each project source once, by its path from the root, with the folder and arguments that compile it."""
    commands = {}
    for entry in json.loads((folder / "compile_commands.json").read_text()):
        source = Path(entry["file"])
        if source.is_relative_to(ROOT) and source.relative_to(ROOT).parts[0] in SOURCE_FOLDERS:
            commands.setdefault(source.relative_to(ROOT).as_posix(),
                                (entry["directory"], without_pch(shlex.split(entry["command"]))))
    test = next(name for name in commands if name.startswith("tests/"))
    for source in sorted(ROOT.glob(BORROWING + "*.cpp")):
        directory, arguments = commands[test]
        commands.setdefault(source.relative_to(ROOT).as_posix(),
                            (directory, [str(source) if argument.endswith(test) else argument for argument in arguments]))
    return commands


def digest(directory, arguments, basis):
    preprocess = [argument for argument in arguments if argument != "-c"]
    preprocess[preprocess.index("-o") + 1] = "-"
    preprocessed = subprocess.run([*preprocess, "-E"], cwd=directory, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    return hashlib.sha256(basis + json.dumps(arguments).encode() + preprocessed.stdout).hexdigest()


def shown(path):
    path = Path(path).resolve()
    return path.relative_to(ROOT).as_posix() if path.is_relative_to(ROOT) else str(path)


def check(database, source, results, basis, directory, arguments):
    """Returns the result's file, and the findings, each as "file:line: message [check]"."""
    result = results / digest(directory, arguments, basis)
    if not result.is_file():
        process = subprocess.run([TIDY, "--quiet", "-p", database, ROOT / source], cwd=ROOT, stdin=subprocess.DEVNULL,
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        output = process.stdout.decode(errors="replace")
        findings = sorted({f"{shown(path)}:{line}: {message}" for path, line, message in FINDING.findall(output)})
        if process.returncode and not findings:
            findings = [f"{source}: {TIDY} failed\n{process.stderr.decode(errors='replace')}"]
        result.write_text(json.dumps(findings))
    return result, json.loads(result.read_text())


def main():
    parser = argparse.ArgumentParser(description=__doc__.partition("\n")[0])
    parser.add_argument("only", nargs="*", help="check only these sources")
    only = parser.parse_args().only
    folder = build_folder()
    database, results = folder / "tidy", folder / "tidy/results"
    results.mkdir(parents=True, exist_ok=True)
    commands = compile_commands(folder)
    checked = {source: command for source, command in commands.items() if not only or source in only}
    (database / "compile_commands.json").write_text(json.dumps(
        [{"directory": directory, "file": str(ROOT / source), "arguments": arguments}
         for source, (directory, arguments) in commands.items()], indent=1))
    version = subprocess.run([TIDY, "--version"], stdout=subprocess.PIPE, check=True).stdout
    basis = version + (ROOT / ".clang-tidy").read_bytes()
    with ThreadPoolExecutor(JOBS) as pool:
        outcomes = list(pool.map(lambda item: check(database, item[0], results, basis, *item[1]), checked.items()))
    kept = {result for result, _ in outcomes}
    for stale in results.iterdir():
        if not only and stale not in kept:
            stale.unlink()
    findings = sorted({finding for _, found in outcomes for finding in found})
    print("\n".join(findings) or f"No findings in {len(checked)} sources")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())

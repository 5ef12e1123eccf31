#!/usr/bin/env python3
"""The body of ./test.sh: builds, runs every check and test on all cores, and ends with "N passed, M failed"."""

import argparse
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import fuzz

ROOT = Path(__file__).resolve().parent.parent
CORES = int(os.environ.get("JOBS") or len(os.sched_getaffinity(0)))
# More shards than cores, so that one slow shard does not leave the other cores idle.
SHARDS = 4 * CORES
TIMEOUT_SECONDS = 1800
SOURCE_FOLDERS = ("src", "tools", "tests", "bench")
EXPECTATION = "// expect: "
TEST_ENVIRONMENT = {
    "SDL_VIDEODRIVER": "offscreen",
    "SDL_AUDIODRIVER": "dummy",
    "GTEST_COLOR": "no",
    "UBSAN_OPTIONS": "print_stacktrace=1",
    "ASAN_SYMBOLIZER_PATH": "/usr/bin/llvm-symbolizer-19",
}


@dataclass
class Result:
    name: str
    passed: bool
    output: str = ""


def run(command, **environment):
    """Returns whether the command succeeded, and all it printed."""
    try:
        process = subprocess.run(command, cwd=ROOT, env={**os.environ, **environment}, timeout=TIMEOUT_SECONDS,
                                 stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    except subprocess.TimeoutExpired as timeout:
        return False, (timeout.output or b"").decode(errors="replace") + f"\nStopped after {TIMEOUT_SECONDS} s"
    return process.returncode == 0, process.stdout.decode(errors="replace")


def in_parallel(function, items):
    with ThreadPoolExecutor(CORES) as pool:
        yield from pool.map(function, items)


def all_sources():
    return [path.relative_to(ROOT) for folder in SOURCE_FOLDERS for path in sorted((ROOT / folder).rglob("*"))
            if path.suffix in (".h", ".cpp")]


def git_lines(*arguments):
    process = subprocess.run(["git", *arguments], cwd=ROOT, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, text=True)
    return process.stdout.splitlines() if process.returncode == 0 else None


def changed_sources():
    """The sources that git sees changed since the branch left main (or since the last commit, on main or without it),
    committed or not, and the new ones; all of them outside a git work tree."""
    base = next((lines[0] for lines in (git_lines("merge-base", "HEAD", name) for name in ("main", "origin/main"))
                 if lines), "HEAD")
    changed, new = git_lines("diff", "--name-only", base, "--"), git_lines("ls-files", "--others", "--exclude-standard")
    if changed is None or new is None:
        return all_sources()
    names = sorted(set(changed + new))
    return [Path(name) for name in names if name.startswith(tuple(f"{folder}/" for folder in SOURCE_FOLDERS))
            and Path(name).suffix in (".h", ".cpp") and (ROOT / name).is_file()]


def check_format(sources):
    verdicts = in_parallel(lambda source: run(["clang-format-19", "--dry-run", "--Werror", source])[0], sources)
    untidy = [str(source) for source, tidy in zip(sources, verdicts) if not tidy]
    return Result("format", not untidy, "Mend with: clang-format-19 -i " + " ".join(untidy))


def check_refused(source):
    """The source must fail to compile, with the message that its first line names."""
    name = str(source.relative_to(ROOT))
    first_line = source.read_text(encoding="utf-8").partition("\n")[0]
    expected = first_line.removeprefix(EXPECTATION).strip()
    if not first_line.startswith(EXPECTATION) or not expected:
        return Result(name, False, f'The first line must read "{EXPECTATION}text"')
    # Without the quoted source lines, which could contain the expected text by themselves.
    compiled, output = run(["clang++-19", "-std=c++20", "-fsyntax-only", "-fno-caret-diagnostics", "-Isrc", "-Itools",
                            "-Itests", name])
    return Result(name, not compiled and expected in output, f'Expected an error with "{expected}"\n{output}')


def check_layout():
    yield Result("includes", *run([sys.executable, "scripts/check_includes.py"]))
    yield Result("console", *run([sys.executable, "scripts/check_console.py"]))
    yield Result("pages", *run([sys.executable, "scripts/check_pages.py"]))


def check_sources():
    yield check_format(all_sources())
    yield from check_layout()
    yield from in_parallel(check_refused, sorted(ROOT.glob("tests/compile_fail/*.cpp")))


def run_shard(preset, test_filter, index):
    succeeded, output = run([f"build/{preset}/bin/tansybrook-tests", f"--gtest_filter={test_filter}"],
                            GTEST_TOTAL_SHARDS=str(SHARDS), GTEST_SHARD_INDEX=str(index), **TEST_ENVIRONMENT)
    results = []
    for section in output.split("[ RUN      ] ")[1:]:
        name = section.partition("\n")[0]
        verdict = re.search(rf"\[ +(OK|FAILED|SKIPPED) +\] {re.escape(name)}.*", section)
        if not verdict:
            results.append(Result(f"{preset}: {name}", False, section + "\nThe rest of this shard did not run."))
        elif verdict[1] != "SKIPPED":
            results.append(Result(f"{preset}: {name}", verdict[1] == "OK", section[:verdict.end()]))
    # A leak, or a crash outside any test, shows only in the exit status.
    if not succeeded and all(result.passed for result in results):
        results.append(Result(f"{preset}: shard {index} of {SHARDS}", False, output.rpartition("[       OK ]")[2]))
    return results


def check_durability(preset):
    trials = {"kills": ["--kills", "3"], "album kills": ["--album-kills", "5"],
              "purchase kills": ["--purchase-kills", "4"], "story kills": ["--story-kills", "4"],
              "daily kills": ["--daily-kills", "4"], "wardrobe kills": ["--wardrobe-kills", "5"],
              "brush kills": ["--brush-kills", "6"],
              "walk kills": ["--walk-kills", "4"], "push kills": ["--push-kills", "4"],
              "tutorial kills": ["--tutorial-kills", "1"], "adventure kills": ["--adventure-kills", "4"],
              "full disk": ["--full-disk"], "cheat crash": ["--cheat-crash"]}
    command = [sys.executable, "scripts/check_durability.py", preset]
    return in_parallel(lambda name: Result(f"{preset}: {name}", *run(command + trials[name], **TEST_ENVIRONMENT)), trials)


def check_leaderboard_load(preset):
    """A thousand players register and report at once, the leaderboard server is killed in the middle, and the
    restarted one must hold every answered report once. The run is bounded by its own players and seconds."""
    command = [f"build/{preset}/bin/tansybrook-leaderboard", "load", "--players", "1000", "--kill", "--seconds", "50"]
    return Result(f"{preset}: leaderboard load", *run(command, **TEST_ENVIRONMENT))


def check_slow_clients(preset):
    """Two hundred connections send a byte a second while a thousand ordinary requests must all be answered, by the
    standalone leaderboard server and by the game's own local server, one after the other. Each run is bounded by its
    requests."""
    command = [f"build/{preset}/bin/tansybrook-leaderboard", "load", "--slow-clients", "200", "--requests", "1000"]
    for name, extra in (("leaderboard slow clients", []), ("in-game slow clients", ["--in-game"])):
        yield Result(f"{preset}: {name}", *run(command + extra, **TEST_ENVIRONMENT))


def build(preset, *targets):
    command = ["bash", "-c", 'source scripts/common.sh && build "$@"', "build", preset, *targets]
    return subprocess.run(command, cwd=ROOT).returncode == 0


def test_preset(preset, test_filter="*"):
    if not build(preset):
        yield Result(f"{preset}: build", False)
        return
    print(f"Testing {preset}...", flush=True)
    found_any = False
    for results in in_parallel(lambda index: run_shard(preset, test_filter, index), range(SHARDS)):
        found_any |= bool(results)
        yield from results
    if not found_any:
        yield Result(f"{preset}: no test matches {test_filter}", False)
    if test_filter == "*":
        yield from check_durability(preset)
        yield check_leaderboard_load(preset)
        yield from check_slow_clients(preset)
    if preset == "asan":
        yield from check_fuzz_targets()


def check_fuzz_targets():
    return in_parallel(lambda target: Result(f"fuzz: {target}", *fuzz.short_pass(target)), fuzz.TARGETS)


def run_everything(test_filter):
    if test_filter:
        # The quick checks, so that an untidy file or an include out of order shows before the full run: the format of
        # the files changed, and the layout of all of them and the pages' links, which take a second or two.
        yield check_format(changed_sources())
        yield from check_layout()
        yield from test_preset("dev", f"*{test_filter}*" if re.fullmatch(r"[\w./]+", test_filter) else test_filter)
        return
    yield from check_sources()
    yield from test_preset("release")
    yield Result("benchmarks: build", build("release", "tansybrook-bench"))
    yield from test_preset("asan")


def main():
    parser = argparse.ArgumentParser(prog="test.sh", description="Runs every check and test.")
    parser.add_argument("filter", nargs="?", help="run only these tests, in the dev build")
    passed, failures = 0, []
    for result in run_everything(parser.parse_args().filter):
        if result.passed:
            passed += 1
        else:
            failures.append(result.name)
            print(f"\n==== {result.name} ====\n{result.output}", flush=True)
    for name in failures:
        print(f"FAILED {name}")
    print(f"{passed} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

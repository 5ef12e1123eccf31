#!/usr/bin/env python3
"""The body of ./fuzz.sh, and the short pass that ./test.sh makes."""

import argparse
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCES = ROOT / "tests/fuzz"
RESULTS = ROOT / "build/asan/fuzz"
TARGETS = sorted(folder.name for folder in (SOURCES / "inputs").iterdir())
SHORT_PASS = ("-seed=1", "-runs=100")
ENVIRONMENT = {"UBSAN_OPTIONS": "print_stacktrace=1", "ASAN_SYMBOLIZER_PATH": "/usr/bin/llvm-symbolizer-19"}


def fuzz(target, folder, *limits):
    """Tries the target's kept inputs and then changed ones. Those that reach new code, and the log, go into `folder`.
    Returns whether nothing was found, and the log."""
    corpus, log = folder / target, folder / f"{target}.log"
    for needed in (corpus, RESULTS):
        needed.mkdir(parents=True, exist_ok=True)
    # Leaks are looked for once, at exit: the game keeps memory from one input to the next.
    command = [ROOT / "build/asan/bin/tansybrook-fuzz", f"--target={target}", *limits, "-max_len=4096", "-timeout=25",
               "-detect_leaks=0", "-print_funcs=0", "-print_final_stats=1", f"-artifact_prefix={RESULTS}/{target}-",
               f"-dict={SOURCES}/dictionaries/{target}.dict", corpus, SOURCES / "inputs" / target]
    with log.open("wb") as output:
        status = subprocess.run(command, env={**os.environ, **ENVIRONMENT}, stdout=output, stderr=output).returncode
    return status == 0, log.read_text(errors="replace")


def short_pass(target):
    with tempfile.TemporaryDirectory() as folder:
        return fuzz(target, Path(folder), *SHORT_PASS)


def long_run(target, seconds):
    clean, log = fuzz(target, RESULTS, f"-max_total_time={seconds}")
    if clean:
        print(f"{target}: no finding; {re.search(r'Done (.+)', log)[1]}", flush=True)
    else:
        report = "\n".join(line for line in log.splitlines() if not re.match(r"#\d+\t", line))
        print(f"{report}\n{target}: FINDING", flush=True)
    return clean


def main():
    parser = argparse.ArgumentParser(prog="fuzz.sh", description="Fuzzes the readers of files, answers and texts.")
    parser.add_argument("target", nargs="?", default="all", choices=["all", *TARGETS])
    parser.add_argument("seconds", nargs="?", default=300, type=int, help="for each target")
    arguments = parser.parse_args()
    if arguments.seconds < 1:
        parser.error("seconds must be at least 1")
    targets = TARGETS if arguments.target == "all" else [arguments.target]
    with ThreadPoolExecutor(int(os.environ.get("JOBS") or 3)) as pool:
        verdicts = list(pool.map(lambda target: long_run(target, arguments.seconds), targets))
    return 0 if all(verdicts) else 1


if __name__ == "__main__":
    sys.exit(main())

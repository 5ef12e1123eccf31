#!/usr/bin/env python3
"""Checks that game code writes its messages through the log facade and never to the engine's console itself."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# Those that may write to the console: the engine, the stand-ins for what a phone supplies (their servers log from
# threads of their own), the binding machinery, which lies below the log, and the log itself.
MAY_WRITE = ("src/runtime/", "src/engine/", "src/standins/", "src/core/logging/")
BELOW_THE_LOG = "src/binding/"
# Listening to the console, as the terminal and the driver do, is not writing to it.
CONSOLE = re.compile(r"\bConsole::(Log|Notice|Warning|Error|Exception|Describe|Guard)\b")


def may_write(source):
    if source.startswith(BELOW_THE_LOG):
        return not source.startswith(BELOW_THE_LOG + "components/")
    return source.startswith(MAY_WRITE)


def find_faults():
    for path in sorted(ROOT.glob("src/**/*")):
        source = path.relative_to(ROOT).as_posix()
        if path.suffix not in (".h", ".cpp") or may_write(source):
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if call := CONSOLE.search(line):
                yield (f"{source}:{number}: game code writes to the console with Console::{call[1]}: use the facade "
                       "Log (core/logging/log.h): Log::Trace, Warning, Error, Exception, Guard or Describe")


if __name__ == "__main__":
    sys.exit("\n".join(find_faults()) or None)

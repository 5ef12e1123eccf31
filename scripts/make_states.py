#!/usr/bin/env python3
"""Makes the prepared saved games of the testers' menu again: plays each script of tests/scenarios/states/ from a new
install and writes the saved state it leaves to content/States/ under the script's name, Day02.drive to Day02.json.
Run it after a change to the saved game's format. It first installs what is missing and brings the dev build's driver
and content up to date, as ./test.sh does."""

import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCRIPTS = ROOT / "tests/scenarios/states"
STATES = ROOT / "content/States"
DRIVER = ROOT / "build/dev/bin/tansybrook-drive"
LOCAL_STATE = "stateSaver.localState"


def read_state(data_folder):
    with sqlite3.connect(data_folder / "settings.db") as database:
        row = database.execute("SELECT value FROM settings WHERE key = ?", (LOCAL_STATE,)).fetchone()
    if row is None:
        raise RuntimeError("the script left no saved state")
    return row[0]


def make(script):
    with tempfile.TemporaryDirectory(prefix="tansybrook-state-") as folder:
        data_folder = Path(folder)
        run = subprocess.run([DRIVER, "--data-dir", data_folder, script.name], cwd=SCRIPTS, capture_output=True,
                             text=True)
        if run.returncode != 0:
            # The driver's last answer names the command that failed.
            sys.exit(f"{script.name} failed: {run.stdout.strip().splitlines()[-1] if run.stdout.strip() else run.stderr[-2000:]}")
        state = read_state(data_folder)
    target = STATES / (script.stem.capitalize() + ".json")
    target.write_text(state + "\n", encoding="utf-8")
    return target


def build_driver():
    """Installs the missing packages and builds what the driver plays, as the other scripts do (scripts/common.sh)."""
    command = ["bash", "-c", 'source scripts/common.sh && install_missing_packages && build dev tansybrook-drive content']
    if subprocess.run(command, cwd=ROOT, stdin=subprocess.DEVNULL).returncode != 0:
        sys.exit("The dev build failed")


def main():
    build_driver()
    STATES.mkdir(exist_ok=True)
    scripts = sorted(SCRIPTS.glob("*.drive")) if len(sys.argv) < 2 else [SCRIPTS / name for name in sys.argv[1:]]
    for script in scripts:
        print(f"{script.name}: {make(script).relative_to(ROOT)}", file=sys.stderr)


if __name__ == "__main__":
    main()

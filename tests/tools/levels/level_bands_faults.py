#!/usr/bin/env python3
"""The band check catches what it is there for: a level whose bot win rate leaves its band, a shipped level
missing from the table, and a table row for a level that is not shipped. Each fault is put into a copy of
the committed table and the check must fail naming it."""

import argparse
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.environ.get("TESSEL_SOURCE_DIR") or os.path.dirname(os.path.dirname(os.path.dirname(HERE)))


def check(checker, table, levels):
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
        json.dump(table, f)
    try:
        out = subprocess.run([sys.executable, os.path.join(HERE, "level_bands.py"), "--checker", checker,
                              "--levels", levels, "--table", f.name], capture_output=True, text=True)
    finally:
        os.unlink(f.name)
    return out.returncode, out.stdout + out.stderr


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--checker", required=True)
    args = parser.parse_args()
    with open(os.path.join(ROOT, "tools", "levels", "bot_table.json"), encoding="utf-8") as f:
        committed = json.load(f)
    wins = committed["levels"]["1"]["outcomes"][:committed["ciSeeds"]].count("W")
    assert wins > 0, "level 1 is meant to be won"

    failures = []
    status, out = check(args.checker, committed, "1")
    if status != 0:
        failures.append("the committed table fails on level 1:\n" + out)

    cases = []
    t = json.loads(json.dumps(committed))
    t["levels"]["1"]["band"] = [0.0, 0.0]  # as if the level had been meant to be lost
    cases.append(("a win rate outside its band", t, "1", "level 1: the bot won"))
    t = json.loads(json.dumps(committed))
    del t["levels"]["1"]
    cases.append(("a shipped level without a row", t, "1", "level 1: no row in the bot table"))
    t = json.loads(json.dumps(committed))
    t["levels"]["1000"] = t["levels"]["1"]
    cases.append(("a row for a level not shipped", t, "1000", "level 1000: in the bot table but not shipped"))
    for name, table, levels, expected in cases:
        status, out = check(args.checker, table, levels)
        if status == 0 or expected not in out:
            failures.append("%s: status %d, %r not said:\n%s" % (name, status, expected, out))
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

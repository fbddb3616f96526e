#!/usr/bin/env python3
"""The shipped levels against the bot table (tools/levels/bot_table.json): every level of levels A..B
validates, has a row in the table, and the bot's win rate over the table's first seeds lies in the band the
table records for it. Run by ctest in chunks of levels that run side by side.

    level_bands.py --checker PATH --levels A-B
"""

import argparse
import json
import os
import subprocess
import sys

ROOT = os.environ.get("TESSEL_SOURCE_DIR") or os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.dirname(os.path.abspath(__file__)))))
LEVELS = os.path.join(ROOT, "assets", "Resources", "Levels")
TABLE = os.path.join(ROOT, "tools", "levels", "bot_table.json")


def shipped():
    """Level number to asset path, for every level of the assets the levels 1..400 live in."""
    out = {}
    for bound in range(50, 401, 50):
        path = os.path.join(LEVELS, "Level_%d.levels.json" % bound)
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                for entry in json.load(f)["levels"]:
                    out[int(entry["name"])] = path
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--checker", required=True)
    parser.add_argument("--levels", required=True)
    parser.add_argument("--table", default=TABLE, help="the bot table (default: the committed one)")
    args = parser.parse_args()
    first, _, last = args.levels.partition("-")
    first, last = int(first), int(last or first)
    with open(args.table, encoding="utf-8") as f:
        table = json.load(f)
    rows = table["levels"]

    def seeds_of(n):
        """The seeds CI plays of a level: the table's, or fewer where its row says so."""
        return rows.get(str(n), {}).get("ciSeeds", table["ciSeeds"])

    levels = shipped()
    failures = []
    wanted = [n for n in sorted(levels) if first <= n <= last]
    if not wanted:
        failures.append("no shipped level in %d..%d" % (first, last))
    for n in wanted:
        if str(n) not in rows:
            failures.append("level %d: no row in the bot table; run tools/levels/bot_table.py" % n)
    for n in range(first, last + 1):
        if str(n) in rows and n not in levels:
            failures.append("level %d: in the bot table but not shipped" % n)

    # One checker run per asset and number of seeds (levels past 100 play fewer seeds in CI).
    for path, seeds in sorted(set((levels[n], seeds_of(n)) for n in wanted)):
        chosen = [n for n in wanted if levels[n] == path and seeds_of(n) == seeds]
        out = subprocess.run([args.checker, "--bot", str(seeds), "--seed", "1", "--jobs", "2", "--levels",
                              "%d-%d" % (chosen[0], chosen[-1]), path], capture_output=True, text=True)
        if out.returncode != 0:
            failures.append("%s: the checker says (status %d):\n%s%s" % (os.path.basename(path), out.returncode,
                                                                          out.stdout, out.stderr[-3000:]))
        played = {}
        for line in out.stdout.splitlines():
            if line.startswith("{"):
                r = json.loads(line)
                played[r["level"]] = r
        for n in chosen:
            if str(n) not in rows:
                continue
            if n not in played:
                failures.append("level %d: not played" % n)
                continue
            lo, hi = rows[str(n)]["band"]
            rate = played[n]["winRate"]
            print("level %d: won %d of %d, band %.2f..%.2f" % (n, played[n]["won"], seeds, lo, hi))
            if not lo - 1e-9 <= rate <= hi + 1e-9:
                failures.append("level %d: the bot won %.2f of its %d runs (%s), outside the band %.2f..%.2f; "
                                "the table had %s" % (n, rate, seeds, played[n]["outcomes"], lo, hi,
                                                      rows[str(n)]["outcomes"][:seeds]))
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

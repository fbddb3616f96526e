#!/usr/bin/env python3
"""Plays every shipped level 20 times with the bot (seeds 1..20) and writes bot_table.json: per level the win
rate, mean stars, mean moves left (over the won runs), best stars, each seed's outcome, and the band the CI
test (tests/tools/levels/level_bands.py) holds the level to on the same seeds. It also prints where the
curve breaks the rules the levels are made to: above nine in ten wins up to level 10, none below one in ten,
no step of more than 0.3 between neighbours up to level 100 and of more than 0.15 past it, a breather (most runs
won) on the first level of each element past 100 or the next, three stars in some run (or a note saying why
not). The CI test plays the first 20 seeds of levels 1 to 100 and the first 5 of the later ones.

    bot_table.py [--checker PATH]
    bot_table.py --check-curve      only check the committed table against those rules
"""

import argparse
import json
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # no cache folders beside the committed scripts
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import botrun  # noqa: E402
import design  # noqa: E402

CI_SEEDS = 20  # the CI test's runs per level: every seed of the table, so each of levels 1-100 is played 20 times
CI_SEEDS_LATE = 5  # and the first five seeds of each later level, to keep CI within its time
TABLE = os.path.join(design.HERE, "bot_table.json")
BREATHERS = (101, 141, 161, 191, 301, 341, 371)  # the first levels of elements past 100


def ci_seeds(level):
    return CI_SEEDS if level <= 100 else CI_SEEDS_LATE


def band(outcomes, rate, seeds=CI_SEEDS):
    """The win rates the CI test accepts on its seeds: around both the table's rate and what those seeds
    gave, one run either way."""
    ci = outcomes[:seeds].count("W") / seeds
    step = 1 / seeds
    return [round(max(0.0, min(ci, rate) - step), 3), round(min(1.0, max(ci, rate) + step), 3)]


def shipped_levels():
    """(level, asset path) of every level of the assets the design table writes."""
    out = []
    for bound in design.BOUNDS:
        path = os.path.join(design.LEVELS_DIR, "Level_%d.levels.json" % bound)
        if not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as f:
            for entry in json.load(f)["levels"]:
                out.append((int(entry["name"]), path))
    return sorted(out)


def play(checker, item):
    level, path = item
    out = subprocess.run([checker, "--bot", str(botrun.SEEDS), "--seed", "1", "--levels", str(level), path],
                         capture_output=True, text=True)
    for line in out.stdout.splitlines():
        if line.startswith("{"):
            return json.loads(line)
    sys.exit("bot_table.py: level %d was not played:\n%s" % (level, out.stderr[-2000:]))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--checker", default=botrun.default_checker())
    parser.add_argument("--check-curve", action="store_true",
                        help="only check the committed table against the curve's rules")
    args = parser.parse_args()
    if args.check_curve:
        with open(TABLE, encoding="utf-8") as f:
            problems = curve_problems(json.load(f)["levels"])
        for p in problems:
            print(p)
        return 1 if problems else 0
    notes = {n: s.get("note", "") for n, s in design.specs().items()}
    rows = {}
    for r in botrun.play_many(args.checker, shipped_levels(), lambda item: play(args.checker, item)):
        n = r["level"]
        note = notes.get(n, "the tutorial's hand-laid level" if n in design.HAND_LAID else "")
        if r["maxStars"] < 3:
            note = (note + "; " if note else "") + "no bot run reaches three stars: the bot plays the first move" \
                " it finds and never aims at a score"
        rows[str(n)] = {"winRate": r["winRate"], "won": r["won"], "meanStars": r["meanStars"],
                        "meanMovesLeft": r["meanMovesLeft"], "maxStars": r["maxStars"],
                        "outcomes": r["outcomes"], "band": band(r["outcomes"], r["winRate"], ci_seeds(n)),
                        "note": note}
        if ci_seeds(n) != CI_SEEDS:
            rows[str(n)]["ciSeeds"] = ci_seeds(n)
    table = {"seeds": botrun.SEEDS, "ciSeeds": CI_SEEDS, "levels": rows}
    with open(TABLE, "w", encoding="utf-8") as f:
        json.dump(table, f, indent=1, ensure_ascii=False)
        f.write("\n")

    problems = curve_problems(rows)
    for p in problems:
        print(p)
    print("%d levels written to %s; %d problem(s)" % (len(rows), os.path.relpath(TABLE, design.ROOT), len(problems)))
    return 1 if problems else 0


def curve_problems(rows):
    """Where the table breaks the rules of the curve."""
    problems = []
    numbers = sorted(int(n) for n in rows)
    for k, n in enumerate(numbers):
        rate = rows[str(n)]["winRate"]
        if n <= 10 and rate <= 0.9:
            problems.append("level %d: the bot wins %.2f, not above 0.9" % (n, rate))
        if rate < 0.1:
            problems.append("level %d: the bot wins %.2f, below 0.1" % (n, rate))
        most = 0.3 if n <= 100 else 0.15
        if k and abs(rate - rows[str(numbers[k - 1])]["winRate"]) > most + 1e-9:
            problems.append("level %d: a step of more than %.2f from level %d" % (n, most, numbers[k - 1]))
        if n in BREATHERS and str(n + 1) in rows and max(rate, rows[str(n + 1)]["winRate"]) <= 0.5:
            problems.append("level %d: a new element and no breather: the bot wins at most half the runs of it "
                            "and of the next level" % n)
        if rows[str(n)]["maxStars"] < 3 and not rows[str(n)]["note"]:
            problems.append("level %d: no run reaches three stars and no note says why" % n)
    return problems


if __name__ == "__main__":
    sys.exit(main())

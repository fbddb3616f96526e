#!/usr/bin/env python3
"""Tunes the moves and star scores of table levels with the bot and keeps them in tuning.json.

For each level it looks for the fewest moves at which the bot wins at least the level's share of 20 seeded
runs on the difficulty curve (curve()), then sets the star scores from those runs' scores: one star at the
score target or a little under the weakest win, two at the median win, three where only the best few runs
reach. Then run design.py to write the assets and bot_table.py to record the figures.

    tune.py --levels 11-40 [--stars-only] [--checker PATH]
"""

import argparse
import json
import os
import sys

sys.dont_write_bytecode = True  # no cache folders beside the committed scripts
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import botrun  # noqa: E402
import design  # noqa: E402

MIN_MOVES, MAX_MOVES = 8, 60


BREATHERS = (101, 141, 161, 191, 301, 341, 371)  # levels that bring in an element
BREATHER = 0.6  # the bot wins most runs of an element's first level or the next
STEP = 0.12     # the most the curve moves between neighbours past level 100 (the rule is 0.15; tuning overshoots)


def _early(level):
    rate = 0.9 - 0.5 * (level - 11) / 89
    if level % 10 == 0:
        rate -= 0.08
    return rate


def _late():
    """Levels 101 to 400: down from about a third to a fifth, every tenth a little harder, a breather on each
    element's first level and the next, reached and left in steps of at most STEP."""
    rates = {100: _early(100)}
    for level in range(101, 401):
        rates[level] = 0.36 - 0.14 * (level - 101) / 299 - (0.03 if level % 10 == 0 else 0)
    for first in BREATHERS:
        rates[first] = rates[first + 1] = BREATHER
    for level in range(400, 101, -1):  # the climbs up to each breather
        rates[level - 1] = max(rates[level - 1], rates[level] - STEP)
    for level in range(101, 401):  # and the way down, and no leap from level 100
        rates[level] = min(max(rates[level], rates[level - 1] - STEP), rates[level - 1] + STEP)
    return rates


LATE = _late()
# Levels whose share was set again after tuning, where the fewest moves for the curve's share overshot it by
# more than a step from a neighbour.
REFIT = {102: 0.52, 375: 0.32}


def curve(level):
    """The share of the bot's runs a level should let it win: above nine in ten up to level 10, then
    slowly down to four in ten at level 100, every tenth level a little harder than its neighbours; then on
    down past level 100 with breathers (_late)."""
    if level <= 10:
        return 0.95
    if level <= 100:
        return round(_early(level), 3)
    return round(REFIT.get(level, LATE[level]), 3)


def round_to(x, step=50):
    return max(step, int(x // step) * step)


def stars_from(entry, report):
    scores = sorted(s for s, o in zip(report["scores"], report["outcomes"]) if o == "W") or sorted(report["scores"])
    score_target = max([t[1] for t in entry["targets"] if t[0] == 1] or [0])
    pick = lambda q: scores[min(len(scores) - 1, int(q * len(scores)))]  # noqa: E731
    one = score_target or round_to(scores[0] * 0.8)
    two = max(one + 50, round_to(pick(0.5)))
    # The best runs' bonus time can run far ahead; three stars stay within three times the two-star score.
    three = max(two + 50, round_to(min(pick(0.85), 3 * two)))
    return [one, two, three]


def tune(checker, entry):
    target = curve(entry["level"])
    cache = {}

    def rate(moves):
        if moves not in cache:
            s = dict(entry, moves=moves, stars=[1, 2, 3])
            cache[moves] = botrun.play(checker, entry["level"], design.build(s))
        r = cache[moves]
        return r["winRate"] if r else 0

    lo, hi = MIN_MOVES, MAX_MOVES
    if rate(hi) < target:
        best = hi
    else:
        while lo < hi:
            mid = (lo + hi) // 2
            if rate(mid) >= target:
                hi = mid
            else:
                lo = mid + 1
        best = lo
    report = cache[best]
    return entry["level"], {"moves": best, "stars": stars_from(entry, report), "winRate": report["winRate"],
                           "target": target}


def restar(checker, entry):
    """The star scores again from the runs at the level's tuned moves."""
    report = botrun.play(checker, entry["level"], design.build(dict(entry, stars=[1, 2, 3])))
    tuned = dict(design.load_tuning().get(str(entry["level"]), {}), stars=stars_from(entry, report))
    return entry["level"], tuned


def parse_range(text):
    a, _, b = text.partition("-")
    return range(int(a), int(b or a) + 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--levels", required=True, help="A-B")
    parser.add_argument("--checker", default=botrun.default_checker())
    parser.add_argument("--stars-only", action="store_true", help="keep the moves, set the star scores again")
    args = parser.parse_args()
    wanted = set(parse_range(args.levels))
    specs = [s for n, s in sorted(design.specs(last=max(wanted)).items()) if n in wanted]
    path = os.path.join(design.HERE, "tuning.json")
    tuning = design.load_tuning()
    work = restar if args.stars_only else tune
    for level, result in botrun.play_many(args.checker, specs, lambda s: work(args.checker, s)):
        tuning[str(level)] = result
        print(level, result, flush=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(dict(sorted(tuning.items(), key=lambda kv: int(kv[0]))), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()

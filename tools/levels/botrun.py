"""Runs the level checker's bot mode on single levels, several processes at once (shared by tune.py and
bot_table.py)."""

import json
import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SEEDS = 20      # the table's runs per level, seeds 1..20
JOBS = 3        # processes at once: the machine is shared


def default_checker():
    """$TESSEL_LEVEL_CHECK, else the checker of a release tree (build-release or build/release), else of build/."""
    if os.environ.get("TESSEL_LEVEL_CHECK"):
        return os.environ["TESSEL_LEVEL_CHECK"]
    for build in ("build-release", os.path.join("build", "release"), "build"):
        path = os.path.join(ROOT, build, "tessel-level-check")
        if os.path.exists(path):
            return path
    return "tessel-level-check"


def play(checker, level, level_file, runs=SEEDS, seed=1):
    """The bot's report on one level (a dict of the checker's JSON line), or None when it was not played."""
    with tempfile.TemporaryDirectory(prefix="tessel-levels-") as tmp:
        path = os.path.join(tmp, "%d.json" % level)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(level_file, f)
        out = subprocess.run([checker, "--bot", str(runs), "--seed", str(seed), path],
                             capture_output=True, text=True)
    for line in out.stdout.splitlines():
        if line.startswith("{"):
            return json.loads(line)
    return None


def play_many(checker, jobs, work):
    """Runs work(item) for every item of `jobs`, JOBS at a time; results in the same order."""
    with ThreadPoolExecutor(max_workers=JOBS) as pool:
        return list(pool.map(work, jobs))

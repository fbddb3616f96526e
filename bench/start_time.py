#!/usr/bin/env python3
"""Whole-process start of the headless game: wall time and peak memory of `--headless --scene Map --frames 1`
beside `--headless --frames 1` (the splash), each on a fresh data directory, median of several runs.

    bench/start_time.py build/bench/tessel-match [--runs 7]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

CASES = [
    ("Map", ["--headless", "--scene", "Map", "--frames", "1"], 300.0, 60.0),
    ("Splash", ["--headless", "--frames", "1"], None, None),
]


def run_once(binary, args):
    """Wall milliseconds, CPU milliseconds and peak resident MiB of one run."""
    data = tempfile.mkdtemp(prefix="tessel-start-")
    try:
        start = time.perf_counter()
        child = subprocess.Popen([binary, "--data-dir", data] + args, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        wall = (time.perf_counter() - start) * 1000.0
        code = os.waitstatus_to_exitcode(status)
        if code != 0:
            sys.exit(f"{binary} {' '.join(args)} exited with {code}")
        cpu = (usage.ru_utime + usage.ru_stime) * 1000.0
        return wall, cpu, usage.ru_maxrss / 1024.0  # kilobytes on Linux
    finally:
        shutil.rmtree(data, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary", help="the tessel-match binary of an optimised build")
    parser.add_argument("--runs", type=int, default=7)
    options = parser.parse_args()
    # CPU time beside the wall time: on a busy machine the wall time says more about the others.
    print(f"{'start':<8} {'wall ms':>8} {'cpu ms':>7} {'peak MiB':>9}   goal")
    for name, args, goal_ms, goal_mib in CASES:
        runs = [run_once(options.binary, args) for _ in range(options.runs)]
        wall = statistics.median(r[0] for r in runs)
        cpu = statistics.median(r[1] for r in runs)
        peak = statistics.median(r[2] for r in runs)
        goal = "" if goal_ms is None else f"at most {goal_ms:.0f} ms and {goal_mib:.0f} MiB"
        if goal_ms is not None and (wall > goal_ms or peak > goal_mib):
            goal += "  (missed)"
        print(f"{name:<8} {wall:>8.0f} {cpu:>7.0f} {peak:>9.1f}   {goal}")


if __name__ == "__main__":
    main()

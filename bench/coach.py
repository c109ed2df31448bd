#!/usr/bin/env python3
"""The coach's cost, measured on the real binary in a pseudo-terminal: the
same computer draft at 120 x 30 three times in one run, the panel without
the coach (no option), with it under the seed model (--opponents seed) and
under the rank model (--opponents rank), each measured as panel.py measures
the panel. With the coach the panel changes once a pick, its facts, odds
and advice together, so "pick to odds on the screen" is the time from a
pick on the screen to the coach's answer beside it.

usage: coach.py PATH-TO-pellmora [--picks N] [--json FILE]
"""

import sys

sys.dont_write_bytecode = True

import argparse
import json
import os
import platform

import panel
import pty_session as ps

Runs = [("no coach", ()), ("coach, seed", ("--opponents", "seed")),
        ("coach, rank", ("--opponents", "rank"))]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("binary")
    parser.add_argument("--picks", type=int,
                        default=int(os.environ.get("PELLMORA_BENCH_PICKS", "30")))
    parser.add_argument("--json", help="also write every figure to this file")
    args = parser.parse_args()
    binary = ps.Binary([sys.argv[0], args.binary])
    print("the coach at 2 s a pick, 120 x 30, %d picks each, %s" % (args.picks, platform.node()))
    results = []
    for label, options in Runs:
        r = panel.Measure(binary, 120, 30, args.picks, options)
        r["label"] = label
        results.append(r)
    for r in results:
        print("%s:" % r["label"], end=" ")
        panel.Report(r)
    if args.json:
        with open(args.json, "w") as out:
            json.dump(results, out, indent=1)


if __name__ == "__main__":
    main()

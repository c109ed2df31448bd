#!/usr/bin/env python3
"""Start-up of the real binary to its first complete screen, and File, Exit.

Each run starts the program in a pseudo-terminal of 80 x 25 in a directory
holding the bundled league, and stamps the read in which the status line
("F10 Menu", the last line the first screen draws) has appeared; start-up is
the time from just before the program was spawned to that read. The run
then leaves with Alt+F, x and waits for the program to end; exit is the time
from the x to the end of the process.

usage: startup.py PATH-TO-pellmora [--runs N] [--once]
  --once: a single silent run, for timing the whole cycle with hyperfine.
"""

import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the scripts

import argparse
import shutil
import time

import pty_session as ps


def OneRun(binary, home, count_bytes=True):
    session = ps.PtySession([binary], home)
    try:
        shown_ns = session.WaitFor(ps.StatusLineText, 10)
        if count_bytes:
            session.Quiet(0.05)
        screen_bytes = len(session.Total)
        session.Send(ps.KeyAltF)
        session.NextBurst(5)
        x_ns = time.monotonic_ns()
        session.Send(b"x")
        status = session.Wait(10)
        gone_ns = time.monotonic_ns()
    finally:
        session.Kill()
    if status != 0:
        raise RuntimeError("exit status %s" % status)
    return (shown_ns - session.SpawnNs) / 1e6, (gone_ns - x_ns) / 1e6, screen_bytes


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--once", action="store_true")
    args = parser.parse_args()
    binary = ps.Binary([sys.argv[0], args.binary])
    home = ps.LeagueDir()
    try:
        if args.once:
            OneRun(binary, home, count_bytes=False)
            return
        OneRun(binary, home)  # warm-up: the binary and the league in the page cache
        starts, exits, sizes = [], [], []
        for _ in range(args.runs):
            start, leave, size = OneRun(binary, home)
            starts.append(start)
            exits.append(leave)
            sizes.append(size)
    finally:
        shutil.rmtree(home, ignore_errors=True)
    print("start-up to the first complete screen over %d runs: median %.1f ms, max %.1f ms, min %.1f ms"
          % (len(starts), ps.Median(starts), max(starts), min(starts)))
    print("File, Exit (x pressed) to the end of the process: median %.1f ms, max %.1f ms"
          % (ps.Median(exits), max(exits)))
    print("first screen: %d bytes written to the terminal" % ps.Median(sizes))


if __name__ == "__main__":
    main()

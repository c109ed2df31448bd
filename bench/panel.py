#!/usr/bin/env python3
"""The companion panel's cost, measured on the real binary in a
pseudo-terminal: the same computer draft at 120 x 30 (with the panel) and at
80 x 25 (without), one after the other in one run.

For each size the program starts on the bundled league; F8 starts the draft
at 2 seconds a pick, and the home team's dialog is answered as pick_clock.py
answers it. Over the picks measured the script reports
  - pick lateness (the gap between consecutive computer picks' bursts, less
    2.000 s), as pick_clock.py does;
  - the bytes written per computer pick (its burst, the panel's odds
    included: they follow the pick within a few milliseconds), and beside
    them the cells the pick changed on the screen and their lower bound in
    bytes (screen_diff.py: the output played through a terminal emulator,
    the fewest bytes that write just the changed cells), with the ratio of
    the two;
  - the CPU the whole process used from the first pick to the last, in % of
    one core: utime + stime of /proc/PID/stat (ticks), and the run time of
    every thread in /proc/PID/task/*/schedstat (nanoseconds);
  - at 120 x 30 only, the time from a pick on the screen to its odds on the
    screen: from the first read of the pick's burst to the read after which
    the panel's columns show what they show at the burst's end (the panel
    changes once a pick, its odds with its facts), for the picks whose panel
    was not complete in the first read already (those are counted apart).

Needs Debian's python3-pyte for the lower bound and the panel's completion
(without it the lower bound is left out, and pick to odds falls back to the
first read holding a "%").

usage: panel.py PATH-TO-pellmora [--picks N] [--json FILE]
"""

import sys

sys.dont_write_bytecode = True

import argparse
import glob
import json
import os
import platform
import shutil
import time

import pick_clock
import pty_session as ps

try:
    import screen_diff
except ImportError:  # python3-pyte missing; Debian's lives beside the system python
    sys.path.append("/usr/lib/python3/dist-packages")
    try:
        import screen_diff
    except ImportError:
        screen_diff = None

PickSeconds = 2.0


def Ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def RunNs(pid):
    total = 0
    for path in glob.glob("/proc/%d/task/*/schedstat" % pid):
        try:
            with open(path) as f:
                total += int(f.read().split()[0])
        except OSError:
            pass
    return total


def OddsDelayMs(session, burst):
    """From the burst's first read to the first read in it with a "%"."""
    for stamp, data in session.Chunks:
        if burst.StartNs <= stamp <= burst.EndNs and b"%" in data:
            return (stamp - burst.StartNs) / 1e6
    return None


PanelLeft = 81


def LowerBounds(session, columns, rows, picks):
    """(changed cells, lower bound in bytes) of each pick's chunks; with a
    panel, each pick's "odds_ms" becomes the time to the read that
    completes the panel."""
    if screen_diff is None or not picks:
        return []
    terminal = screen_diff.Terminal(columns, rows)
    out, at = [], 0
    for p in picks:
        start, end = p["chunks"]
        for _, data in session.Chunks[at:start]:
            terminal.Feed(data)
        before = terminal.Snapshot()
        panels = []
        for _, data in session.Chunks[start:end]:
            terminal.Feed(data)
            if columns > PanelLeft:
                panels.append([row[PanelLeft:] for row in terminal.Snapshot()])
        if panels:
            done = next(i for i, panel in enumerate(panels) if panel == panels[-1])
            stamps = [stamp for stamp, _ in session.Chunks[start:end]]
            p["odds_ms"] = (stamps[done] - stamps[0]) / 1e6 if done else None
        out.append(screen_diff.LowerBound(before, terminal.Snapshot()))
        at = end
    return out


def Measure(binary, columns, rows, picks_wanted, options=()):
    ps.Columns, ps.Rows = columns, rows
    home = ps.LeagueDir()
    session = ps.PtySession([binary] + list(options), home)
    try:
        session.WaitFor(ps.StatusLineText, 10)
        session.Quiet(0.3)
        f8_ns = time.monotonic_ns()
        session.Send(ps.KeyF8)
        picks, used = [], [0] * len(pick_clock.GroupSlots)
        cpu_start = None
        while len(picks) < picks_wanted:
            first_chunk = len(session.Chunks)
            burst = session.NextBurst(PickSeconds * 3)
            if burst is None:
                break
            previous = picks[-1]["start_ns"] if picks else f8_ns
            gap = (burst.StartNs - previous) / 1e9
            if burst.Contains(ps.PickDialogText):
                answer = pick_clock.HomePick(session, used)
                picks.append({"kind": "home", "start_ns": answer.StartNs, "gap_s": None,
                              "bytes": len(answer.Data), "odds_ms": None})
                continue
            if picks and gap < pick_clock.SameUpdateS:
                picks[-1]["bytes"] += len(burst.Data)
                picks[-1]["chunks"] = (picks[-1].get("chunks") or (first_chunk,))[:1] + (
                    len(session.Chunks),)
                continue
            picks.append({"kind": "computer", "start_ns": burst.StartNs, "gap_s": gap,
                          "bytes": len(burst.Data), "odds_ms": OddsDelayMs(session, burst),
                          "chunks": (first_chunk, len(session.Chunks))})
            if cpu_start is None:
                cpu_start = (time.monotonic_ns(), Ticks(session.Pid), RunNs(session.Pid))
        cpu_end = (time.monotonic_ns(), Ticks(session.Pid), RunNs(session.Pid))
        session.Exit()
    finally:
        session.Kill()
        shutil.rmtree(home, ignore_errors=True)
    wall = (cpu_end[0] - cpu_start[0]) / 1e9
    later = [p for p in picks[1:] if p["kind"] == "computer"]
    computer = [p for p in picks if p["kind"] == "computer"]
    bounds = LowerBounds(session, columns, rows, computer)
    return {
        "size": "%d x %d" % (columns, rows),
        "panel": columns > PanelLeft,
        "picks": len(picks),
        "computer_picks": len([p for p in picks if p["kind"] == "computer"]),
        "lateness_ms": [(p["gap_s"] - PickSeconds) * 1e3 for p in later
                        if p["gap_s"] < PickSeconds * 1.5],
        "computer_pick_bytes": [p["bytes"] for p in computer],
        "computer_pick_cells": [b[0] for b in bounds],
        "computer_pick_lower_bound": [b[1] for b in bounds],
        "computer_pick_ratio": [p["bytes"] / b[1] for p, b in zip(computer, bounds) if b[1]],
        "odds_ms": [p["odds_ms"] for p in picks if p["odds_ms"] is not None],
        "picks_without_odds": len([p for p in picks
                                   if p["kind"] == "computer" and p["odds_ms"] is None]),
        "cpu_seconds": wall,
        "cpu_ticks_percent": 100 * (cpu_end[1] - cpu_start[1]) / os.sysconf("SC_CLK_TCK") / wall,
        "cpu_sched_percent": 100 * (cpu_end[2] - cpu_start[2]) / 1e9 / wall,
        "exit_status": session.ExitStatus,
    }


def Line(label, values, unit, digits=1):
    if not values:
        return "  %-30s none" % label
    f = "%%7.%df" % digits
    return ("  %-30s median " + f + " %s, p90 " + f + ", max " + f + ", min " + f + " (%d)") % (
        label, ps.Median(values), unit, ps.Percentile(values, 90), max(values), min(values),
        len(values))


def Report(r):
    print("%s: %d picks (%d by the computer), exit status %s"
          % (r["size"], r["picks"], r["computer_picks"], r["exit_status"]))
    print(Line("pick lateness", r["lateness_ms"], "ms"))
    print(Line("bytes per computer pick", r["computer_pick_bytes"], "B"))
    if r["computer_pick_lower_bound"]:
        print(Line("cells changed a pick", r["computer_pick_cells"], "cells"))
        print(Line("their lower bound", r["computer_pick_lower_bound"], "B"))
        print(Line("bytes / lower bound", r["computer_pick_ratio"], "x", 2))
        total = sum(r["computer_pick_bytes"]) / max(1, sum(r["computer_pick_lower_bound"]))
        print("  %-30s %.2f x" % ("all bytes / all lower bounds", total))
    if r["panel"]:
        print(Line("pick to odds on the screen", r["odds_ms"], "ms"))
        print("  %-30s %d (the panel complete in the pick's first read)" % ("picks with odds at once",
                                                          r["picks_without_odds"]))
    print("  %-30s %.3f %% of a core (ticks), %.3f %% (scheduler, all threads) over %.0f s"
          % ("CPU during the draft", r["cpu_ticks_percent"], r["cpu_sched_percent"],
             r["cpu_seconds"]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("binary")
    parser.add_argument("--picks", type=int,
                        default=int(os.environ.get("PELLMORA_BENCH_PICKS", "40")))
    parser.add_argument("--json", help="also write every figure to this file")
    args = parser.parse_args()
    binary = ps.Binary([sys.argv[0], args.binary])
    print("the panel at 2 s a pick, %d picks at each size, %s" % (args.picks, platform.node()))
    results = [Measure(binary, 120, 30, args.picks), Measure(binary, 80, 25, args.picks)]
    for r in results:
        Report(r)
    if args.json:
        with open(args.json, "w") as out:
            json.dump(results, out, indent=1)


if __name__ == "__main__":
    main()

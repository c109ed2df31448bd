#!/usr/bin/env python3
"""Lateness of each pick, bytes written per pick, and the pick dialog's
appearance, measured on the real binary in a pseudo-terminal.

The program starts on the bundled league at 80 x 25; F8 starts the draft at
2 seconds a pick. Every pick redraws part of the screen, so every pick is one
burst of output. A computer pick falls due 2.000 s after the previous pick
was made, so its lateness is the gap between its burst and the previous
pick's burst, less 2.000 s. When the home team's turn comes, the "Draft Next
Player" dialog appears (its help line is in the burst); the script answers
with Tab to a group that still has an open slot and Enter, and that pick is
left out of the lateness figure, since it waits for the user. The burst of
the dialog itself, against the previous pick's burst, gives the time from
the moment the pick fell due to the dialog on the screen.

usage: pick_clock.py PATH-TO-pellmora [--picks N | --whole] [--json FILE]
"""

import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the scripts

import argparse
import json
import os
import platform
import shutil
import time

import pty_session as ps

PickSeconds = 2.0
PicksInDraft = 208
# Open slots of each group of the home roster, in the dialog's Tab order:
# Starters, Relievers, 1B, 2B, 3B, SS, C, OF.
GroupSlots = [6, 4, 2, 2, 2, 2, 2, 6]
# A burst sooner than this after a pick belongs to that pick's update.
SameUpdateS = 1.0
# The dialog covers most of the screen: closing it writes at least this much.
ClosedDialogBytes = 1000


def HomePick(session, used):
    """Answers the dialog; returns the burst of the recorded pick.

    Enter takes the first player of the list in focus, and the home team may
    use any open slot of his position, so Tab to the first group with a slot
    left always gives a pick (every position of the bundled league has more
    players than the eight rosters have slots for it). Should the dialog
    come back all the same, the next group is tried.
    """
    for skip in range(len(GroupSlots)):
        open_groups = [g for g in range(len(GroupSlots)) if used[g] < GroupSlots[g]]
        group = open_groups[min(skip, len(open_groups) - 1)]
        session.Send(b"\t" * group + ps.KeyEnter)
        # The dialog's closing repaints most of the screen; the moves of the
        # highlight that come before it are small.
        bursts = []
        burst = session.NextBurst(1.5)
        while burst is not None:
            bursts.append(burst)
            burst = session.NextBurst(0.3)
        if bursts:
            largest = max(bursts, key=lambda b: len(b.Data))
            if len(largest.Data) >= ClosedDialogBytes:
                used[group] += 1
                largest.Data = bytearray(b"".join(bytes(b.Data) for b in bursts))
                return largest
    raise RuntimeError("the home team's dialog took no answer")


def Measure(command, picks_wanted):
    """Runs command (the program, or a tool in front of it) for picks_wanted
    picks and leaves with File, Exit."""
    home = ps.LeagueDir()
    session = ps.PtySession(command, home)
    try:
        session.WaitFor(ps.StatusLineText, 10)
        session.Quiet(0.3)
        startup_bytes = len(session.Total)

        f8_ns = time.monotonic_ns()
        session.Send(ps.KeyF8)
        picks = []      # dicts: kind, start_ns, bytes, gap_s
        dialogs = []    # dicts: after_s (from the previous pick), bytes
        merged = 0
        used = [0] * len(GroupSlots)
        while len(picks) < picks_wanted:
            burst = session.NextBurst(PickSeconds * 3)
            if burst is None:
                break  # the draft is over or has stopped
            previous = picks[-1]["start_ns"] if picks else f8_ns
            gap = (burst.StartNs - previous) / 1e9
            if burst.Contains(ps.PickDialogText):
                dialogs.append({"after_s": gap, "bytes": len(burst.Data)})
                answer = HomePick(session, used)
                picks.append({"kind": "home", "start_ns": answer.StartNs,
                              "bytes": len(answer.Data), "gap_s": None})
                continue
            if picks and gap < SameUpdateS:
                picks[-1]["bytes"] += len(burst.Data)
                merged += 1
                continue
            picks.append({"kind": "computer", "start_ns": burst.StartNs,
                          "bytes": len(burst.Data), "gap_s": gap})
        session.Exit()
    finally:
        session.Kill()
        shutil.rmtree(home, ignore_errors=True)

    # The first pick after a reset is due at once: the first answer to F8 is
    # that pick, or the home team's dialog when team 1 is at home.
    if dialogs and picks and picks[0]["kind"] == "home":
        first = ("the home team's dialog", dialogs[0]["after_s"])
    elif picks:
        first = ("a computer pick", picks[0]["gap_s"])
    else:
        first = None
    later = [p for p in picks[1:] if p["kind"] == "computer"]
    lateness = [p["gap_s"] - PickSeconds for p in later if p["gap_s"] < PickSeconds * 1.5]
    odd = [p["gap_s"] for p in later if p["gap_s"] >= PickSeconds * 1.5]
    computer_bytes = [p["bytes"] for p in picks if p["kind"] == "computer"]
    home_bytes = [p["bytes"] for p in picks if p["kind"] == "home"]
    dialog_late = [d["after_s"] - PickSeconds for d in dialogs if d["after_s"] > 1.0]
    return {
        "picks_wanted": picks_wanted,
        "picks_seen": len(picks),
        "computer_picks": len(computer_bytes),
        "home_picks": len(home_bytes),
        "first_answer_to_f8": None if first is None else [first[0], first[1] * 1e3],
        "lateness_ms": [x * 1e3 for x in lateness],
        "gaps_over_3s": odd,
        "merged_bursts": merged,
        "computer_pick_bytes": computer_bytes,
        "home_pick_bytes": home_bytes,
        "dialog_lateness_ms": [x * 1e3 for x in dialog_late],
        "dialog_bytes": [d["bytes"] for d in dialogs],
        "startup_screen_bytes": startup_bytes,
        "exit_status": session.ExitStatus,
    }


def Report(r):
    ms = r["lateness_ms"]
    print("picks: %d of %d asked for (%d by the computer, %d by the home team's dialog)"
          % (r["picks_seen"], r["picks_wanted"], r["computer_picks"], r["home_picks"]))
    if r["first_answer_to_f8"] is not None:
        print("first pick after F8 (due at once): %s on the screen after %.1f ms"
              % tuple(r["first_answer_to_f8"]))
    if ms:
        print("pick lateness over %3d picks:   median %6.1f ms, p90 %6.1f ms, max %6.1f ms, min %6.1f ms"
              % (len(ms), ps.Median(ms), ps.Percentile(ms, 90), max(ms), min(ms)))
        print("  goal median < 15 ms: %s; goal max < 50 ms: %s"
              % ("met" if ps.Median(ms) < 15 else "NOT met", "met" if max(ms) < 50 else "NOT met"))
    if r["gaps_over_3s"]:
        print("  gaps over 3 s left out (a passed pick?): %s" % r["gaps_over_3s"])
    b = r["computer_pick_bytes"]
    if b:
        print("bytes per computer pick:        median %6.0f, mean %6.0f, max %6d"
              % (ps.Median(b), sum(b) / len(b), max(b)))
        print("  full first screen (start-up): %6d bytes; a pick is %.1f %% of it"
              % (r["startup_screen_bytes"], 100 * ps.Median(b) / r["startup_screen_bytes"]))
        print("  goal < 400 bytes a pick: %s" % ("met" if ps.Median(b) < 400 and max(b) < 400
                                                else "median met, max NOT met" if ps.Median(b) < 400
                                                else "NOT met"))
    if r["home_pick_bytes"]:
        print("bytes of a home pick (dialog closing): median %.0f" % ps.Median(r["home_pick_bytes"]))
    d = r["dialog_lateness_ms"]
    if d:
        print("pick dialog on screen after due: median %6.1f ms, max %6.1f ms over %d dialogs (%.0f bytes each)"
              % (ps.Median(d), max(d), len(d), ps.Median(r["dialog_bytes"])))
    if r["merged_bursts"]:
        print("  (%d extra bursts counted with the pick before them)" % r["merged_bursts"])
    print("exit status after File, Exit: %s" % r["exit_status"])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("binary")
    parser.add_argument("--picks", type=int,
                        default=int(os.environ.get("PELLMORA_BENCH_PICKS", "60")),
                        help="picks to measure (default 60, or $PELLMORA_BENCH_PICKS)")
    parser.add_argument("--whole", action="store_true", help="the whole draft, 208 picks")
    parser.add_argument("--json", help="also write every figure to this file")
    args = parser.parse_args()
    binary = ps.Binary([sys.argv[0], args.binary])
    picks = PicksInDraft if args.whole else min(args.picks, PicksInDraft)
    print("pick clock at 2 s a pick, %d picks (%s), %s, %s x %s, TERM=%s"
          % (picks, "the whole draft" if picks == PicksInDraft else "the first %d" % picks,
             platform.node(), ps.Columns, ps.Rows, ps.Term))
    result = Measure([binary], picks)
    Report(result)
    if args.json:
        with open(args.json, "w") as out:
            json.dump(result, out, indent=1)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Start-up of the real binary to its first complete screen, and File, Exit.

Each run starts the program in a pseudo-terminal of 80 x 25 in a directory
holding the bundled league, and stamps the read in which the status line
("F10 Menu", the last line the first screen draws) has appeared; start-up is
the time from just before the program was spawned to that read. The run
then leaves with Alt+F, x and waits for the program to end; exit is the time
from the x to the end of the process.

With --reference, the runs alternate between pellmora and a bare ncurses
program that draws one full screen (bench/startup_reference.cpp), so that
both meet the same load on the machine; the figure is the ratio of the
medians. With --syscalls, each program also runs once under strace, which
counts its system calls up to the first read of a key (the first screen is
out by then).

usage: startup.py PATH-TO-pellmora [--runs N] [--once] [--reference PATH] [--syscalls]
  --once: a single silent run, for timing the whole cycle with hyperfine.
"""

import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the scripts

import argparse
import os
import shutil
import subprocess
import tempfile
import time

import pty_session as ps


def OneRun(binary, home, count_bytes=True):
    session = ps.PtySession([binary], home)
    try:
        shown_ns = session.WaitFor(ps.StatusLineText, 10)
        cpu_ms = None
        if count_bytes:
            session.Quiet(0.05)
            cpu_ms = CpuMs(session.Pid)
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
    return (shown_ns - session.SpawnNs) / 1e6, (gone_ns - x_ns) / 1e6, screen_bytes, cpu_ms


def CpuMs(pid):
    """The process's run time so far by the scheduler, in ms (it waits for a
    key now, so this is its CPU to the first screen, the exec included)."""
    with open("/proc/%d/schedstat" % pid) as f:
        return int(f.read().split()[0]) / 1e6


def SyscallsToFirstScreen(binary, home):
    """System calls up to the first read of a key, by name, under strace -f."""
    trace = tempfile.mktemp(prefix="pellmora-strace-")
    try:
        session = ps.PtySession(["strace", "-f", "-s", "0", "-o", trace, binary], home)
        try:
            session.WaitFor(ps.StatusLineText, 10)
            session.Quiet(0.2)
            session.Send(ps.KeyAltF)
            session.NextBurst(2)
            session.Send(b"x")
            session.Wait(10)
        finally:
            session.Kill()
        with open(trace) as f:
            lines = f.read().splitlines()
    finally:
        if os.path.exists(trace):
            os.unlink(trace)
    first_key = next(i for i, line in enumerate(lines) if " read(0," in line)
    counts = {}
    for line in lines[:first_key]:
        name = line.split(None, 1)[1].split("(", 1)[0]
        counts[name] = counts.get(name, 0) + 1
    return first_key, counts


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--once", action="store_true")
    parser.add_argument("--reference")
    parser.add_argument("--syscalls", action="store_true")
    args = parser.parse_args()
    binary = ps.Binary([sys.argv[0], args.binary])
    reference = os.path.realpath(args.reference) if args.reference else None
    home = ps.LeagueDir()
    try:
        if args.once:
            OneRun(binary, home, count_bytes=False)
            return
        OneRun(binary, home)  # warm-up: the binary and the league in the page cache
        if reference:
            OneRun(reference, home)
        starts, exits, sizes, cpus, floors, floor_cpus = [], [], [], [], [], []
        for _ in range(args.runs):
            start, leave, size, cpu = OneRun(binary, home)
            starts.append(start)
            exits.append(leave)
            sizes.append(size)
            cpus.append(cpu)
            if reference:
                floor = OneRun(reference, home)
                floors.append(floor[0])
                floor_cpus.append(floor[3])
        calls = {}
        if args.syscalls and shutil.which("strace"):
            for name, program in (("pellmora", binary), ("reference", reference)):
                if program:
                    calls[name] = SyscallsToFirstScreen(program, home)
    finally:
        shutil.rmtree(home, ignore_errors=True)
    print("start-up to the first complete screen over %d runs: median %.1f ms, max %.1f ms, min %.1f ms"
          % (len(starts), ps.Median(starts), max(starts), min(starts)))
    print("File, Exit (x pressed) to the end of the process: median %.1f ms, max %.1f ms"
          % (ps.Median(exits), max(exits)))
    print("first screen: %d bytes written to the terminal" % ps.Median(sizes))
    print("CPU to the first screen (scheduler, exec included): median %.2f ms" % ps.Median(cpus))
    if floors:
        print("bare ncurses program, one full screen, alternating with it: median %.1f ms, "
              "max %.1f ms, min %.1f ms; CPU median %.2f ms"
              % (ps.Median(floors), max(floors), min(floors), ps.Median(floor_cpus)))
        print("pellmora / bare: %.2f start-up, %.2f CPU"
              % (ps.Median(starts) / ps.Median(floors), ps.Median(cpus) / ps.Median(floor_cpus)))
    for name, (total, counts) in calls.items():
        top = ", ".join("%s %d" % item for item in sorted(counts.items(), key=lambda c: -c[1])[:6])
        print("%s: %d system calls to the first screen (%s, ...)" % (name, total, top))


if __name__ == "__main__":
    main()

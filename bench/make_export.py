#!/usr/bin/env python3
"""Writes a made-up rankings export of ROWS players to PATH, as the rankings
layout of the big sites writes it: a byte-order mark, every field quoted,
CR LF, position lists, DH players, accented names, blank ADPs, and the rows
in no particular order of rank.

usage: make_export.py ROWS PATH"""

import random
import sys

FIRST = ["Owen", "José", "Ha-Seong", "Francisco", "Elly", "Björn", "Luis", "Zoë", "Ken", "Ana"]
LAST = ["Bautista", "Peña", "De La Cruz", "Soto-Ramos", "Núñez", "Castellanos", "Øyvaldsen",
        "Kim", "Tatis Jr.", "Ramírez"]
POSITIONS = ["C", "1B", "2B", "3B", "SS", "OF", "LF", "CF", "RF", "SP", "RP", "P", "2B,SS",
             "1B,OF", "SP,RP", "DH", "OF,DH", "UT"]
TEAMS = ["SLT", "LNX", "HOU", "SEA", "NYY", "LAD", "BOS", "CIN"]


def main():
    rows, path = int(sys.argv[1]), sys.argv[2]
    rng = random.Random(2026)
    ranks = list(range(1, rows + 1))
    rng.shuffle(ranks)
    with open(path, "w", encoding="utf-8", newline="") as out:
        out.write('\ufeff"Rank","Player","Team","Positions","Bye","ADP"\r\n')
        for i, rank in enumerate(ranks):
            name = "%s %s%d" % (FIRST[i % len(FIRST)], LAST[(i // 10) % len(LAST)], i)
            adp = "" if rank % 7 == 0 else "%.1f" % (rank + rng.random() * 20)
            out.write('"%d","%s","%s","%s","%d","%s"\r\n'
                      % (rank, name, TEAMS[i % len(TEAMS)], POSITIONS[rng.randrange(len(POSITIONS))],
                         5 + i % 9, adp))


if __name__ == "__main__":
    main()

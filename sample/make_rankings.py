#!/usr/bin/env python3
"""Writes rankings.csv: a made-up rankings export of 520 fictional players, as
rankings sites export them (a byte-order mark, quoted fields, CR LF), to try
`pellmora import` on.

Run from this folder; the output is fixed by the seed, so a rerun gives the
same file. Positions carry their positional rank (SP12), some players list
two positions (2B/SS), a few are designated hitters (DH), which have no slot.
"""
import random

FIRST = ["Abe", "Bram", "Cato", "Dane", "Eli", "Finn", "Gus", "Hugo", "Ira", "Jude",
         "Kai", "Lars", "Milo", "Nils", "Otto", "Per", "Quin", "Rafe", "Sol", "Tove",
         "Uli", "Vito", "Wim", "Xan", "Yuri", "Zeb", "Joaquín", "Søren", "Íñigo", "Mårten"]
STEMS = ["Bar", "Cal", "Dor", "Fen", "Gar", "Hal", "Kor", "Lan", "Mar", "Nor",
         "Pel", "Quin", "Ros", "Sal", "Tor", "Val", "Wes", "Yar", "Zan", "Ash"]
ENDINGS = ["by", "den", "ton", "ley", "ford", "ski", "ez", "man", "son", "ero",
           "ini", "berg", "well", "ick", "ano", "ham", "stead", "wick"]
TEAMS = ["BRV", "CLM", "DSK", "FLX", "GRN", "HBR", "KST", "LNX", "MRW", "NTH",
         "PRT", "QRY", "RDG", "SLT", "TMB", "VLE"]
POSITIONS = ["SP"] * 24 + ["RP"] * 12 + ["OF"] * 22 + ["C"] * 7 + ["1B"] * 7 + ["2B"] * 7 \
    + ["3B"] * 7 + ["SS"] * 7 + ["DH"] * 2
SECOND = {"2B": "SS", "SS": "2B", "1B": "OF", "3B": "1B", "SP": "RP", "OF": "1B"}


def main():
    rng = random.Random(2026)
    names = set()
    rows = []
    ranks = {}
    while len(rows) < 520:
        name = rng.choice(FIRST) + " " + rng.choice(STEMS) + rng.choice(ENDINGS)
        if name in names:
            continue
        names.add(name)
        if len(rows) == 41:
            name += ", Jr."
        position = rng.choice(POSITIONS)
        ranks[position] = ranks.get(position, 0) + 1
        text = position + str(ranks[position])
        if position in SECOND and rng.random() < 0.12:
            text = position + "," + SECOND[position]
        rank = len(rows) + 1
        tier = 1 + int((rank - 1) ** 0.62 / 2.2)
        best = max(1, rank - rng.randint(0, 2 + rank // 8))
        worst = rank + rng.randint(0, 3 + rank // 6)
        rows.append([rank, tier, name, rng.choice(TEAMS), text, best, worst,
                     "%.1f" % ((best + worst + rank) / 3)])
    header = ["RK", "TIERS", "PLAYER NAME", "TEAM", "POS", "BEST", "WORST", "AVG."]
    with open("rankings.csv", "w", encoding="utf-8", newline="") as out:
        out.write("\ufeff")
        for row in [header] + rows:
            out.write(",".join('"%s"' % str(field).replace('"', '""') for field in row) + "\r\n")


if __name__ == "__main__":
    main()

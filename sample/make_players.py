#!/usr/bin/env python3
"""Writes players.csv: 454 fictional players, grouped by tier from 10 down to 1.

Run from this folder; the output is fixed by the seed, so a rerun gives the
same file. Lines end in CR LF; every line holds at most 16 characters.
"""
import random

TIER_SIZES = {10: 8, 9: 16, 8: 24, 7: 32, 6: 40, 5: 48, 4: 56, 3: 64, 2: 76, 1: 90}
POSITIONS = {2: 36, 3: 36, 4: 36, 5: 36, 6: 36, 7: 100, 12: 110, 11: 64}

STEMS = ["Bar", "Cal", "Dor", "Fen", "Gar", "Hal", "Kor", "Lan", "Mar", "Nor",
         "Pel", "Quin", "Ros", "Sal", "Tor", "Val", "Wes", "Yar", "Zan", "Ash",
         "Brem", "Cor", "Dal", "Ell", "Fair", "Gil", "Hart", "Ives", "Jor", "Kel",
         "Lind", "Mor", "Nash", "Oak", "Pry", "Red", "Stan", "Thorn", "Ul", "Ver",
         "Whit", "Yel", "Bren", "Crom", "Drum", "Ferr", "Gunn", "Holl"]
ENDINGS = ["by", "den", "ton", "ley", "ford", "ski", "ez", "man", "son", "ero",
           "ini", "berg", "well", "ick", "ano", "ham", "stead", "wick", "a", "o"]
ACCENTED = ["Núñez", "Sørensen", "Ibáñez", "Peñalva", "Østberg", "Järvik",
            "Müllerby", "Gómara", "Lóvarde", "Brañosa", "Åkerlind", "Söderval",
            "Čermák", "Dvořen", "Zúñiga", "Ferrús", "Québrel", "Ångvik",
            "Nørgaard", "Villaró", "Castañe", "Lüderitz", "Øyvald", "Moñiz"]


def main():
    rng = random.Random(1982)
    names = set(ACCENTED)
    while len(names) < 454:
        name = rng.choice(STEMS) + rng.choice(ENDINGS)
        if len(name) <= 10:
            names.add(name)
    names = sorted(names)
    rng.shuffle(names)

    positions = [code for code, count in POSITIONS.items() for _ in range(count)]
    rng.shuffle(positions)

    lines = []
    index = 0
    for tier in range(10, 0, -1):
        for _ in range(TIER_SIZES[tier]):
            line = f"{names[index]},{tier},{positions[index]}"
            assert len(line) <= 16, line
            lines.append(line)
            index += 1
    assert index == 454
    with open("players.csv", "w", encoding="utf-8", newline="") as out:
        out.write("".join(line + "\r\n" for line in lines))


if __name__ == "__main__":
    main()

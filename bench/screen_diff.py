"""What a stretch of terminal output changed on the screen, and the fewest
bytes that could have changed it: the cell lower bound of the byte figures.

The output is played through a terminal emulator (Debian's python3-pyte,
with the three sequences of xterm-256color that it lacks: REP, SU and SD).
Between two snapshots, the cells whose character or look differ are the
changed cells. The lower bound writes only those: for each row with changed
cells a cursor address (ESC [ row ; col H) to its first one, each later
stretch on the row reached by the cheaper of a forward move (ESC [ n C) and
writing the cells between again where they share the look in force; every
changed cell's character in UTF-8; and where a cell's look differs from the
one in force, a colour sequence with only the parts that change (ESC [ ...
m, two characters a colour, one an attribute). The look in force at the
start is the first changed cell's own.
"""

import pyte


class Screen(pyte.Screen):
    """pyte's screen, with REP (repeat the last character), SU and SD."""

    def __init__(self, columns, lines):
        super().__init__(columns, lines)
        self.Last = " "

    def draw(self, data):
        if data:
            self.Last = data[-1]
        super().draw(data)

    def repeat_last(self, count=1, *args, **kwargs):
        self.draw(self.Last * max(count, 1))

    def scroll_up(self, count=1, *args, **kwargs):
        top, bottom = (self.margins or pyte.screens.Margins(0, self.lines - 1))
        for _ in range(max(count, 1)):
            for y in range(top, bottom):
                self.buffer[y] = self.buffer[y + 1]
            self.buffer.pop(bottom, None)
        self.dirty.update(range(self.lines))

    def scroll_down(self, count=1, *args, **kwargs):
        top, bottom = (self.margins or pyte.screens.Margins(0, self.lines - 1))
        for _ in range(max(count, 1)):
            for y in range(bottom, top, -1):
                self.buffer[y] = self.buffer[y - 1]
            self.buffer.pop(top, None)
        self.dirty.update(range(self.lines))


class Stream(pyte.ByteStream):
    csi = dict(pyte.ByteStream.csi, b="repeat_last", S="scroll_up", T="scroll_down")


class Terminal:
    def __init__(self, columns, lines):
        self.Columns, self.Lines = columns, lines
        self.Screen = Screen(columns, lines)
        self.Stream = Stream(self.Screen)

    def Feed(self, data):
        self.Stream.feed(bytes(data))

    def Snapshot(self):
        """Every cell as (character, look)."""
        rows = []
        for y in range(self.Lines):
            line = self.Screen.buffer[y]
            rows.append([Cell(line[x]) for x in range(self.Columns)])
        return rows


def Cell(c):
    return (c.data, (c.fg, c.bg, c.bold, c.reverse, c.underscore, c.italics))


def LookCost(now, want):
    if now == want:
        return 0
    parts = 2 * (now[0] != want[0]) + 2 * (now[1] != want[1])
    flags = sum(1 for a, b in zip(now[2:], want[2:]) if a != b)
    count = (now[0] != want[0]) + (now[1] != want[1]) + flags
    return 3 + parts + flags + count - 1


def Digits(n):
    return len(str(n))


def Changed(before, after):
    """The changed cells, as a list of (row, column)."""
    return [(y, x) for y in range(len(after)) for x in range(len(after[y]))
            if before[y][x] != after[y][x]]


def LowerBound(before, after):
    cells = Changed(before, after)
    if not cells:
        return 0, 0
    look = after[cells[0][0]][cells[0][1]][1]
    total = 0
    at = None  # the cursor after the last cell written, (row, column)
    for y, x in cells:
        ch, want = after[y][x]
        if at != (y, x):
            move = 4 + Digits(y + 1) + Digits(x + 1)
            if at is not None and at[0] == y:
                gap = x - at[1]
                move = min(move, 3 + Digits(gap))
                between = after[y][at[1]:x]
                if all(c[1] == look for c in between):
                    move = min(move, sum(len(c[0].encode()) for c in between))
            total += move
        total += LookCost(look, want)
        look = want
        total += len(ch.encode()) if ch else 1
        at = (y, x + 1)
    return len(cells), total

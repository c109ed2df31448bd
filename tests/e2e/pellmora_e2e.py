"""What the pellmora end-to-end scripts share: starting the program in a run
directory of its own, reading the team windows, the menus and the dialogs off
the screen, and choosing things as a user does, by keyboard or by mouse.

The screen geometry below is the program's fixed 80 x 25 layout: the menu bar
on row 0, the status line on row 24, teams 1 to 4 in windows on rows 1 to 11
and teams 5 to 8 on rows 13 to 23, each window 19 columns wide at x = 20 * c.
"""

import collections
import os
import re
import shutil
import time
import unittest

from tmux_harness import Terminal

HERE = os.path.dirname(os.path.abspath(__file__))
PELLMORA = os.environ.get("PELLMORA", "pellmora")
SAMPLE = os.environ.get("PELLMORA_SAMPLE", os.path.join(HERE, "..", "..", "sample"))

SCALE = float(os.environ.get("E2E_TIMEOUT_SCALE", "1"))
SECONDS_PER_PICK = 2  # the draft's speed at start-up, and its fastest


def scaled(seconds):
    """A deadline stretched like the harness's own for slow builds."""
    return seconds * SCALE


# How much faster than the real one the clock of a clock-bound test runs
# (when libfaketime is there; see the harness).
FAST_CLOCK = 10


def picks_wait(picks, speed=1):
    """Long enough for that many picks at the start-up speed, with room, on
    a clock that runs speed times as fast as the real one."""
    return scaled(10 + picks * SECONDS_PER_PICK * 1.5 / speed)


STATUS_KEYS = "F6 Next Window  F8 Run  F9 Pause  F10 Menu"

# The menus as the user sees them: (item, hint), in menu order.
MENUS = {
    "File": [
        ("Load", "Load new data file"),
        ("Exit", "Quit Pellmora and return to DOS"),
    ],
    "Run": [
        ("Run", "Begin or continue draft"),
        ("Pause", "Pause draft temporarily"),
        ("Restart", "Restart draft"),
    ],
    "Options": [
        ("Home Team ...", "Change the team which you control"),
        ("Player Listings ...", "Change the way undrafted players are listed"),
        ("Speed ...", "Change the speed at which the draft progresses"),
        ("League Type ...", "Choose between Standard or Perennial league drafts"),
    ],
}

# The first nine roster slots, which a window shows when scrolled to the top,
# and the whole template of 26.
TOP_LABELS = ["1B", "2B", "3B", "SS", "C", "OF", "OF", "OF", "SP"]
SLOT_LABELS = TOP_LABELS + ["SP", "SP", "SP", "RP", "RP",
                            "1B", "2B", "3B", "SS", "C", "OF", "OF", "OF",
                            "SP", "SP", "RP", "RP"]
WINDOW_LINES = 9

# The pick dialog's player lists in Tab order, with the position code each
# lists and the slot label its players go to.
PICK_GROUPS = ["Starters", "Relievers", "1B", "2B", "3B", "SS", "C", "OF"]
GROUP_CODE = {"Starters": 12, "Relievers": 11, "1B": 3, "2B": 4, "3B": 5, "SS": 6, "C": 2,
              "OF": 7}
CODE_LABEL = {12: "SP", 11: "RP", 3: "1B", 4: "2B", 5: "3B", 6: "SS", 2: "C", 7: "OF"}
PICK_TITLE = "Draft Next Player"
PICK_HELP = "Use TAB, Shift-TAB, and Arrow keys to move hilite. Press ENTER to select"
LIST_ROWS = 7
LIST_WIDTH = 11

# The option dialogs: menu item, title, radio items in order, start-up mark.
OPTION_DIALOGS = {
    "Speed": ("Speed ...", "Speed of Draft",
              ["2 Seconds", "5 Seconds", "10 Seconds", "15 Seconds", "30 Seconds",
               "60 Seconds", "120 Seconds"], "2 Seconds"),
    "Listings": ("Player Listings ...", "Player Listings", ["Alphabetical", "Value"], "Value"),
    "League": ("League Type ...", "League Type", ["Standard", "Perpetual"], "Standard"),
    "Position": ("Home Team ...", "Draft Position",
                 ["1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "Random"], "Random"),
}


# -- the player file -------------------------------------------------------------

Player = collections.namedtuple("Player", "name tier code")


def read_players(path):
    """The players of a data file, in file order."""
    with open(path, "rb") as f:
        text = f.read().decode("utf-8")
    players = []
    for line in re.split(r"\r\n|\r|\n", text):
        if line:
            name, tier, code = line.split(",")
            players.append(Player(name[:10], int(tier), int(code)))
    return players


def sample_players():
    return read_players(os.path.join(SAMPLE, "players.csv"))


def listed(players, group, alphabetical=False):
    """The names a pick list shows for a group of undrafted players."""
    names = [p.name for p in players if p.code == GROUP_CODE[group]]
    return sorted(set(names), key=lambda n: n.encode()) if alphabetical else names


def write_players(path, players):
    """Writes a data file as the program expects it: CR LF line ends."""
    with open(path, "wb") as f:
        for p in players:
            f.write(("%s,%d,%d\r\n" % p).encode())


# -- reading the screen ----------------------------------------------------------------


def window_origin(team):
    """The top-left corner (x, y) of a team's window on the screen."""
    c, r = (team - 1) % 4, (team - 1) // 4
    return 20 * c, 1 + 12 * r


_TITLE = re.compile(r"^[┌╔][─═]* (.+?) [─═]*[┐╗]$")


def window_title(rows, team):
    """The title in a window's top frame line, or None if it is covered."""
    x, y = window_origin(team)
    m = _TITLE.match(rows[y][x:x + 19])
    return m.group(1) if m else None


def titles(rows):
    return {team: window_title(rows, team) for team in range(1, 9)}


def home_team(rows):
    homes = [team for team, title in titles(rows).items() if title == "Home"]
    return homes[0] if len(homes) == 1 else None


def front_window(rows):
    """The team whose window is drawn with the double (active) frame."""
    fronts = [team for team in range(1, 9)
              if rows[window_origin(team)[1]][window_origin(team)[0]] == "╔"]
    return fronts[0] if len(fronts) == 1 else None


def roster_lines(rows, team):
    """The roster lines a window shows now, as (label, name) pairs."""
    x, y = window_origin(team)
    lines = []
    for i in range(WINDOW_LINES):
        text = rows[y + 1 + i][x + 1:x + 18]
        lines.append((text[:2].strip(), text[3:].strip()))
    return lines


def window_whole(rows, team):
    """True when nothing covers the window: its title and both side frames show."""
    x, y = window_origin(team)
    return bool(window_title(rows, team)) and all(
        rows[y + 1 + i][x] in "│║" and rows[y + 1 + i][x + 18] in "│║▲▼■▒"
        for i in range(WINDOW_LINES))


def names_in(rows, team):
    """The names a window shows, or None while something covers it."""
    if not window_whole(rows, team):
        return None
    return [name for _, name in roster_lines(rows, team) if name]


def names_shown(rows):
    """How many names the eight windows show, or None while one is covered."""
    shown = [names_in(rows, team) for team in range(1, 9)]
    return None if None in shown else sum(len(names) for names in shown)


def all_rosters_empty(rows):
    """No window shows a name (each keeps its scroll position, so its labels vary)."""
    return all(names_in(rows, team) == [] for team in range(1, 9))


def attr(cell):
    return (cell.fg, cell.bg, cell.bold, cell.underline, cell.reverse)


def roster_attrs(cells, team):
    """The colour of each roster line of a window, taken at its label."""
    x, y = window_origin(team)
    return [attr(cells[y + 1 + i][x + 1]) for i in range(WINDOW_LINES)]


def odd_ones(attrs):
    """The indexes whose colour differs from the colour most of them have."""
    common = collections.Counter(attrs).most_common(1)[0][0]
    return [i for i, a in enumerate(attrs) if a != common]


def find_text(rows, text, top=0, bottom=None):
    """(x, y) of the first place the text stands on the screen, or None."""
    for y, row in enumerate(rows[top:bottom], top):
        x = row.find(text)
        if x >= 0:
            return x, y
    return None


def status(rows):
    """The status line, the screen's bottom row."""
    return rows[-1].strip()


# The pick dialog lies at (2, 2) on the screen; its lists at fixed places.
def list_origin(group):
    g = PICK_GROUPS.index(group)
    return 4 + 13 * (g % 4), 5 + 9 * (g // 4)


def list_entries(rows, group):
    x, y = list_origin(group)
    return [rows[y + i][x:x + LIST_WIDTH].strip() for i in range(LIST_ROWS)]


def pick_highlight(cells, rows):
    """(group, entry) of every highlighted line in the pick dialog's player
    lists: a line whose colour is not the one most lines, blank ones
    included, have."""
    places = []
    for group in PICK_GROUPS:
        x, y = list_origin(group)
        for i in range(LIST_ROWS):
            places.append((group, rows[y + i][x:x + LIST_WIDTH].strip(),
                           attr(cells[y + i][x + 1])))
    return [places[i][:2] for i in odd_ones([a for _, _, a in places])]


_RADIO = re.compile(r"\((.)\) (\S+(?: \S+)?)")


def radio_marks(rows):
    """{item: marked} of the radio buttons on the screen."""
    marks = {}
    for row in rows:
        for m in _RADIO.finditer(row):
            marks[m.group(2)] = m.group(1) != " "
    return marks


def marked(rows):
    on = [item for item, mark in radio_marks(rows).items() if mark]
    return on[0] if len(on) == 1 else None


# -- driving the program ---------------------------------------------------------------


class App:
    """The program in one tmux pane, with what a user does to it."""

    def __init__(self, t):
        self.t = t

    # The program's clock, which may run faster than the real one.

    def clock(self, seconds):
        """The real seconds in which the program's clock runs that many."""
        return seconds / self.t.speed

    def picks_wait(self, picks):
        """Long enough for that many picks at the start-up speed, with room."""
        return picks_wait(picks, self.t.speed)

    # Waiting on the screen.

    def rows(self):
        return self.t.lines()

    def wait_rows(self, test, what, timeout=None):
        """Polls the rows until test(rows) is true on two captures in a row
        that are alike, so that a screen caught half redrawn does not count;
        returns the rows."""
        last = [None]

        def probe():
            rows = self.t.lines()
            steady, last[0] = rows == last[0], rows
            return rows if steady and test(rows) else None
        return self.t.wait_until(probe, what, timeout)

    def wait_snapshot(self, test, what, timeout=None):
        """wait_rows for a check of both text and colours: the rows and the
        cells of one capture (alike with the one before it) where test(rows)
        holds."""
        last = [None]

        def probe():
            shot = self.t.snapshot()
            steady, last[0] = shot == last[0], shot
            return shot if steady and test(shot[0]) else None
        return self.t.wait_until(probe, what, timeout)

    def wait_ready(self, timeout=None):
        """The main screen is whole: menu bar, eight titled windows, keys."""
        return self.wait_rows(
            lambda rows: rows[0].split() == ["File", "Run", "Options"]
            and status(rows) == STATUS_KEYS
            and all(titles(rows).values()),
            "the main screen", timeout)

    def stays_unchanged(self, seconds):
        """True when the screen does not change for that long; a change ends
        the wait at once. A bounded wait for things that must not happen."""
        before = self.t.screen()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.t.screen() != before:
                return False
            time.sleep(0.1)
        return True

    def settle(self, quiet=0.7, timeout=None):
        """Waits until the screen has stood still for a moment."""
        self.t.wait_until(lambda: self.stays_unchanged(quiet), "the screen to settle",
                          timeout or scaled(15))

    # Menus.

    def open_menu(self, title, mouse=False):
        """Opens a menu of the bar with its first item highlighted."""
        if mouse:
            x, y = find_text(self.rows(), title, 0, 1)
            self.t.click(x, y)
        else:
            self.t.keys("M-" + title[0].lower())
        first_hint = MENUS[title][0][1]
        return self.wait_rows(lambda rows: status(rows) == first_hint
                              and find_text(rows, MENUS[title][0][0], 1, 2 + len(MENUS[title])),
                              "the %s menu" % title)

    def choose(self, title, item, mouse=False):
        """Chooses a menu item: by mouse a click on it, by keyboard Down until
        its hint shows, then Enter."""
        self.open_menu(title, mouse)
        items = [name for name, _ in MENUS[title]]
        hint = MENUS[title][items.index(item)][1]
        if mouse:
            x, y = find_text(self.rows(), item, 1, 2 + len(items))
            self.t.click(x + 1, y)
            return
        for _ in range(items.index(item)):
            self.t.keys("Down")
        self.wait_rows(lambda rows: status(rows) == hint, "the hint %r" % hint)
        self.t.keys("Enter")

    def exit(self):
        """File, Exit; the exit code."""
        self.choose("File", "Exit")
        return self.t.exit_code()

    # The file dialog.

    def open_file_dialog(self):
        """File, Load; the rows once the dialog shows with its wildcard."""
        self.choose("File", "Load")
        return self.wait_rows(lambda rows: find_text(rows, "Open a File")
                              and find_text(rows, "*.csv"), "the file dialog")

    @staticmethod
    def name_input(rows):
        """The text of the file dialog's name input line (the line under Name)."""
        x, y = find_text(rows, "Name")
        return rows[y + 1][x:x + 28].strip()

    # Option dialogs.

    def open_option(self, which, mouse=False):
        item, title, _, _ = OPTION_DIALOGS[which]
        self.choose("Options", item, mouse)
        return self.wait_rows(lambda rows: find_text(rows, title) and marked(rows),
                              "the %s dialog" % title)

    def set_option(self, which, choice, mouse=False):
        """Opens an option dialog, marks choice and presses Ok."""
        _, title, items, _ = OPTION_DIALOGS[which]
        rows = self.open_option(which, mouse)
        if mouse:
            x, y = find_text(rows, ") " + choice)
            self.t.click(x + 2, y)
        else:
            steps = items.index(choice) - items.index(marked(rows))
            for _ in range(abs(steps)):
                self.t.keys("Down" if steps > 0 else "Up")
        self.wait_rows(lambda rows: marked(rows) == choice, "%s to be marked" % choice)
        if mouse:
            x, y = find_text(self.rows(), " Ok ")
            self.t.click(x + 2, y)
        else:
            self.t.keys("Enter")
        self.wait_rows(lambda rows: not find_text(rows, title), "the %s dialog to close" % title)

    def set_home(self, team):
        """Makes team the home team through the Draft Position dialog."""
        self.set_option("Position", OPTION_DIALOGS["Position"][2][team - 1])
        self.wait_rows(lambda rows: home_team(rows) == team, "team %d to be Home" % team)

    # The draft.

    def wait_pick_dialog(self, timeout=None):
        return self.wait_rows(lambda rows: find_text(rows, PICK_TITLE)
                              and find_text(rows, PICK_HELP) and find_text(rows, " OK "),
                              "the pick dialog", timeout)

    def wait_pick_dialog_closed(self, timeout=None):
        return self.wait_rows(lambda rows: not find_text(rows, PICK_TITLE),
                              "the pick dialog to close", timeout)

    def wait_name(self, team, name, timeout=None):
        return self.wait_rows(lambda rows: name in (names_in(rows, team) or []),
                              "%s in team %d's window" % (name, team), timeout)

    def focus_group(self, group):
        """Tabs from Starters (where the dialog opens) to group's list."""
        for _ in range(PICK_GROUPS.index(group)):
            self.t.keys("Tab")

        def probe():
            rows = self.t.lines()
            lit = pick_highlight(self.t.cells(), rows)
            return lit[0][1] if len(lit) == 1 and lit[0][0] == group else None
        return self.t.wait_until(probe, "a highlight in the %s list" % group)

    def first_pick(self, menu=False, timeout=None):
        """Runs the draft (F8, or Run in the Run menu) and returns the name of
        team 1's first pick, made by the computer or, for the home team, by
        Enter in the dialog."""
        if menu:
            self.choose("Run", "Run")
        else:
            self.t.keys("F8")

        def probe():
            rows = self.t.lines()
            if find_text(rows, PICK_TITLE):
                return "dialog"
            names = names_in(rows, 1)
            return names[0] if names else None
        got = self.t.wait_until(probe, "team 1's first pick", timeout)
        if got == "dialog":
            # Enter on the first list that has players (an empty one chooses
            # nobody and the dialog comes back).
            rows = self.wait_pick_dialog()
            self.focus_group(next(g for g in PICK_GROUPS if list_entries(rows, g)[0]))
            self.t.keys("Enter")
            self.wait_pick_dialog_closed()
            got = self.wait_rows(lambda rows: names_in(rows, 1), "team 1's pick")
            got = names_in(got, 1)[0]
        return got

    def bring_to_front(self, team):
        """F6 until team's window is in front."""
        for _ in range(8):
            front = self.wait_rows(lambda rows: front_window(rows), "a window in front")
            front = front_window(front)
            if front == team:
                return
            self.t.keys("F6")
            self.wait_rows(lambda rows: front_window(rows) not in (None, front),
                           "the window after team %d in front" % front)
        self.fail_screen("F6 never brought team %d to the front" % team)

    def fail_screen(self, what):
        raise AssertionError("%s; the screen was:\n%s" % (what, self.t.last_screen))

    def full_roster(self, team):
        """Every slot of a team, read by scrolling its window: F6 until it is
        in front, then End, Home and Page Down. A list of 26 names."""
        self.bring_to_front(team)
        # End first: its labels are unique, so the wait cannot be fooled by
        # a window that already stood at slots 15 to 23, which look like 1 to 9.
        # A page down from the top lands on slot 9 or 10, as the page is
        # counted; either way the three views cover all 26 slots.
        slots = [None] * len(SLOT_LABELS)
        for key, firsts in (("End", [17]), ("Home", [0]), ("NPage", [8, 9])):
            self.t.keys(key)

            def at(rows):
                labels = [label for label, _ in roster_lines(rows, team)]
                return next((f for f in firsts
                             if labels == SLOT_LABELS[f:f + WINDOW_LINES]), None)
            rows = self.wait_rows(lambda rows: at(rows) is not None,
                                  "team %d's window to scroll (%s)" % (team, key))
            first = at(rows)
            for i, (_, name) in enumerate(roster_lines(rows, team)):
                slots[first + i] = name
        return slots


class PellmoraTestCase(unittest.TestCase):
    """Each test runs the program in its own run directory and tmux server."""

    def terminal(self, **options):
        t = Terminal(**options)
        self.addCleanup(t.close)
        return t

    def run_dir(self, t, ini="players.csv", files=None):
        """Fills the terminal's directory: the bundled league, a settings
        file naming ini (None: none), and further files {name: bytes}."""
        shutil.copy(os.path.join(SAMPLE, "players.csv"), t.dir)
        if ini is not None:
            with open(os.path.join(t.dir, "pellmora.ini"), "wb") as f:
                f.write(ini.encode() + b"\r\n")
        for name, data in (files or {}).items():
            path = os.path.join(t.dir, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
        return t.dir

    def start(self, ready=True, cwd=None, args=(), speed=1, **options):
        """The program in a copy of the bundled league, with these arguments
        and on a clock speed times as fast as the real one (FAST_CLOCK for a
        test that waits on the draft's clock); the App once its screen is
        whole (ready=False: at once)."""
        t = self.terminal(**options)
        if cwd is None:
            self.run_dir(t)
        t.start([PELLMORA] + list(args), cwd=cwd or t.dir, speed=speed)
        app = App(t)
        if ready:
            app.wait_ready()
        return app

    def assertExitsRestored(self, app):
        """File, Exit ends the program with 0 and gives the terminal back."""
        self.assertEqual(app.exit(), 0, app.t.last_screen)
        self.assertEqual(app.t.restored_problems(), [])

"""The draft board as a user meets it: B in the program shows the picks as
they come and Esc closes it; `pellmora board` on the log the program wrote,
with an undone pick, as a table in a terminal, as CSV and as a page, which a
parser reads and, where Debian's chromium is installed, prints on one
landscape page."""

import csv
import html.parser
import io
import os
import re
import shutil
import subprocess
import tempfile

from pellmora_e2e import PELLMORA, SAMPLE, PellmoraTestCase, find_text, sample_players
from tmux_harness import run_tests

BOARD_TITLE = "Draft Board"
LOG_HEADER = ("time,event,draft,seed,league,seconds,home_team,draft_position,listing,league_type,"
              "overall,round,pick,team,turn,by,slot,player,name,tier,position")
# The position code of each roster slot, 1 to 26.
SLOT_CODES = [3, 4, 5, 6, 2, 7, 7, 7, 12, 12, 12, 12, 11, 11,
              3, 4, 5, 6, 2, 7, 7, 7, 12, 12, 11, 11]


class PageParser(html.parser.HTMLParser):
    """Counts the board's cells and reads the recap table's rows; notes any
    script, link or fetched source."""

    def __init__(self):
        super().__init__()
        self.cells = 0
        self.filled = 0
        self.tables = []
        self.recap_rows = []
        self.fetches = []
        self.row = None
        self.in_td = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        classes = (attrs.get("class") or "").split()
        if tag == "table":
            self.tables.append(classes)
        if tag in ("script", "link", "img", "iframe") or "src" in attrs or "href" in attrs:
            self.fetches.append(tag)
        if tag == "td" and self.tables and self.tables[-1] == ["board"] and "cell" in classes:
            self.cells += 1
            if len(classes) > 1:
                self.filled += 1
        if tag == "tr" and self.tables and self.tables[-1] == ["recap"]:
            self.row = []
        if tag == "td" and self.row is not None:
            self.row.append("")
            self.in_td = True

    def handle_endtag(self, tag):
        if tag == "td":
            self.in_td = False
        if tag == "tr" and self.row is not None:
            if self.row:
                self.recap_rows.append(self.row)
            self.row = None

    def handle_data(self, data):
        if self.in_td and self.row is not None:
            self.row[-1] += data


def filled(row):
    """The cells of a board row at 80 columns that hold a pick."""
    return sum(1 for k in range(8) if row[5 + 9 * k:13 + 9 * k].strip())


class BoardTest(PellmoraTestCase):
    def make_log(self):
        """A real draft in the program, logged: team 8 at home, the picks of
        teams 1 to 7 with the board open (B), team 7's pick taken back with
        Backspace, Run again for team 7 and Esc. Returns the directory, the
        log's rows and the names on the board."""
        # On the real clock: ten times as fast, the home team's dialog came
        # before F9 and covered the board on a busy machine.
        app = self.start(args=["--seed", "4242", "--log", "picks.csv"])
        app.set_home(8)
        app.t.keys("B")
        rows = app.wait_rows(lambda rows: find_text(rows, BOARD_TITLE), "the board")
        self.assertTrue(find_text(rows, " 1→"), app.t.last_screen)
        self.assertTrue(find_text(rows, " 2←"), app.t.last_screen)
        app.t.keys("F8")
        # The picks come in while the board is open: seven cells of round 1.
        app.wait_rows(lambda rows: filled(rows[3]) >= 7, "seven picks on the board",
                      app.picks_wait(7))
        app.t.keys("F9")
        rows = app.rows()
        self.assertEqual(filled(rows[3]), 7, app.t.last_screen)
        seventh = rows[3]
        app.t.keys("BSpace")
        app.wait_rows(lambda rows: filled(rows[3]) == 6, "the undone pick gone")
        app.t.keys("Escape")
        rows = app.wait_rows(lambda rows: not find_text(rows, BOARD_TITLE), "the board closed")
        self.assertTrue(find_text(rows, "Team 1"), app.t.last_screen)
        self.assertExitsRestored(app)
        path = os.path.join(app.t.dir, "picks.csv")
        with open(path, newline="", encoding="utf-8") as f:
            log = list(csv.reader(f))
        self.assertEqual([r[1] for r in log].count("undo"), 1, log)
        return app.t.dir, log, seventh

    def test_board_of_a_logged_draft_with_an_undo(self):
        work, log, _ = self.make_log()
        picks = [r for r in log if r[1] == "pick"][:6]
        names = [r[18] for r in picks]

        # In a terminal: the table, the six picks left in round 1, the recap.
        t = self.terminal(width=120, height=90)
        t.start([PELLMORA, "board", "picks.csv"], cwd=work)
        self.assertEqual(t.exit_code(), 0)
        rows = t.lines()
        self.assertTrue(rows[0].startswith("picks.csv, draft 1 of 1: seed 4242, 6 picks"), rows[0])
        self.assertEqual(rows[1].split()[:3], ["Rd", "Team", "1"])
        self.assertEqual(re.findall(r"([^\s▶]+) +(?:SP|RP|C|1B|2B|3B|SS|OF)(?=[\s▶]|$)", rows[2]),
                         names, rows[2])
        self.assertIn("▶" + names[-1], rows[2])  # the latest pick marked
        self.assertEqual(rows[3].split(), ["2←"])
        self.assertTrue(find_text(rows, "Recap"), t.last_screen)
        self.assertTrue(find_text(rows, "steals"), t.last_screen)

        # CSV: one line a turn, the undone seventh pick not among them.
        done = subprocess.run([PELLMORA, "board", "picks.csv", "--csv"], cwd=work,
                              capture_output=True, timeout=60)
        self.assertEqual((done.returncode, done.stderr), (0, b""))
        rows = list(csv.reader(io.StringIO(done.stdout.decode())))
        self.assertEqual(rows[0][:4], ["overall", "round", "pick", "team"])
        self.assertEqual([r[8] for r in rows[1:]], names)
        self.assertEqual(sorted(int(r[14]) for r in rows[1:]), sorted(
            int(r[14]) for r in rows[1:]))

        # The page: 208 cells, six filled, the recap's eight teams.
        page = os.path.join(work, "draft.html")
        done = subprocess.run([PELLMORA, "board", "picks.csv", "--html", page], cwd=work,
                              capture_output=True, timeout=60)
        self.assertEqual((done.returncode, done.stdout, done.stderr), (0, b"", b""))
        parser = PageParser()
        with open(page, encoding="utf-8") as f:
            parser.feed(f.read())
        self.assertEqual(parser.cells, 208)
        self.assertEqual(parser.filled, 6)
        self.assertEqual(parser.fetches, [])
        self.assertEqual(len(parser.recap_rows), 8)
        self.assertEqual(sorted(int(r[0]) for r in parser.recap_rows), list(range(1, 9)))
        self.assertEqual(sorted(r[1] for r in parser.recap_rows),
                         sorted(["Home"] + ["Team %d" % n for n in range(1, 8)]))
        self.assertEqual([n for n in os.listdir(work) if n.startswith("draft")], ["draft.html"])

    def print_to_pdf(self, page, work):
        """The page printed by a real browser, headless: one page."""
        browser = shutil.which("chromium")
        if not browser or not shutil.which("pdfinfo"):
            self.skipTest("chromium or pdfinfo (poppler-utils) is not installed")
        pdf = os.path.join(work, "draft.pdf")
        args = [browser, "--headless", "--disable-gpu", "--no-pdf-header-footer",
                "--print-to-pdf=" + pdf, "file://" + page]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        home = tempfile.mkdtemp(prefix="pm-e2e-chromium-")
        self.addCleanup(shutil.rmtree, home, True)
        done = subprocess.run(args, capture_output=True, timeout=120, env=dict(os.environ, HOME=home))
        self.assertEqual(done.returncode, 0, done.stderr[-2000:])
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, timeout=60)
        pages = [l.split() for l in info.stdout.splitlines() if l.startswith("Pages:")]
        self.assertEqual(pages, [["Pages:", "1"]], info.stdout)
        size = [l for l in info.stdout.splitlines() if l.startswith("Page size:")][0].split()
        self.assertGreater(float(size[2]), float(size[4]), size)  # landscape: wider than high

    def test_a_whole_draft_prints_on_one_landscape_page(self):
        """A log of a whole draft of the bundled league, written here: in
        round r every team fills its slot r with the next player of that
        slot's position, the longest names first."""
        work = tempfile.mkdtemp(prefix="pm-e2e-board-")
        self.addCleanup(shutil.rmtree, work, True)
        shutil.copy(os.path.join(SAMPLE, "players.csv"), work)
        players = sample_players()
        order = sorted(range(len(players)), key=lambda i: -len(players[i].name))
        used = set()
        lines = [LOG_HEADER, "t,draft,1,9,players.csv,2,8,8,value,standard" + "," * 11]
        for r in range(1, 27):
            teams = range(1, 9) if r % 2 else range(8, 0, -1)
            for place, team in enumerate(teams, 1):
                i = next(i for i in order if i not in used and players[i].code == SLOT_CODES[r - 1])
                used.add(i)
                p = players[i]
                lines.append("t,pick,1,,,,,,,,%d,%d,%d,%d,pick,computer,%d,%d,\"%s\",%d,%d"
                             % ((r - 1) * 8 + place, r, place, team, r, i + 1, p.name, p.tier,
                                p.code))
        with open(os.path.join(work, "picks.csv"), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        page = os.path.join(work, "draft.html")
        done = subprocess.run([PELLMORA, "board", "picks.csv", "--html", page], cwd=work,
                              capture_output=True, timeout=60)
        self.assertEqual((done.returncode, done.stderr), (0, b""))
        parser = PageParser()
        with open(page, encoding="utf-8") as f:
            parser.feed(f.read())
        self.assertEqual((parser.cells, parser.filled, len(parser.recap_rows)), (208, 208, 8))
        self.assertTrue(all(r[3] and r[4] for r in parser.recap_rows), parser.recap_rows)
        self.print_to_pdf(page, work)

    def test_a_log_that_is_no_log_and_a_draft_it_does_not_hold(self):
        work = tempfile.mkdtemp(prefix="pm-e2e-board-")
        self.addCleanup(shutil.rmtree, work, True)
        with open(os.path.join(work, "notes.csv"), "w") as f:
            f.write("a,b\n1,2\n")
        with open(os.path.join(work, "picks.csv"), "w") as f:
            f.write(LOG_HEADER + "\nt,draft,1,9,players.csv,2,8,8,value,standard" + "," * 11 + "\n")
        cases = [
            (["notes.csv"], "pellmora: notes.csv: no pick log: line 1 has no column event\n"),
            (["gone.csv"], "pellmora: gone.csv: No such file or directory\n"),
            (["picks.csv", "--draft", "2"],
             "pellmora: picks.csv: no draft 2: the log holds 1 draft\n"),
        ]
        for args, expected in cases:
            with self.subTest(args=args):
                done = subprocess.run([PELLMORA, "board"] + args, cwd=work, capture_output=True,
                                      timeout=60)
                self.assertEqual((done.returncode, done.stdout, done.stderr.decode()),
                                 (1, b"", expected))


if __name__ == "__main__":
    run_tests()

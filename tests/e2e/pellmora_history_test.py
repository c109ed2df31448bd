"""pellmora in a real terminal: Backspace takes a pick back, and the pick log
(--log) keeps every pick whole, also when the program is killed."""

import csv
import io
import os
import signal
import subprocess

from pellmora_e2e import (FAST_CLOCK, PELLMORA, App, PellmoraTestCase, find_text, names_in,
                          odd_ones, picks_wait, roster_attrs, roster_lines, scaled)
from tmux_harness import run_tests

LOG_COLUMNS = 21
LOG_BOX = "Cannot Write Pick Log"


def log_rows(path):
    """The log's lines as CSV rows; the header first."""
    with open(path, newline="", encoding="utf-8") as f:
        return list(csv.reader(f))


class HistoryTestCase(PellmoraTestCase):
    def start_with(self, args, ready=True, speed=FAST_CLOCK):
        """The program in a copy of the bundled league, with these arguments,
        on the fast clock unless speed says otherwise: every test here waits
        for picks."""
        return self.start(ready=ready, args=args, speed=speed)

    def computer_picks(self, app, teams):
        """Team 8 at home, Run, and the picks of teams 1 to `teams`; then
        Pause. The names picked, by team."""
        app.set_home(8)
        app.t.keys("F8")
        picked = {}
        for team in range(1, teams + 1):
            rows = app.wait_rows(lambda rows, team=team: names_in(rows, team),
                                 "team %d's pick" % team, app.picks_wait(team))
            picked[team] = names_in(rows, team)[0]
        app.t.keys("F9")
        return picked


class UndoTest(HistoryTestCase):
    def latest_pick(self, app):
        """Once the draft has paused: the team that picked last in the first
        round, and the names every window shows. On a busy machine the fast
        clock may take a pick or two more before the pause reaches it."""
        app.settle()
        rows = app.rows()
        shown = {team: names_in(rows, team) for team in range(1, 8)}
        latest = max(team for team, names in shown.items() if names)
        return latest, shown

    def test_backspace_after_a_pick_empties_its_slot(self):
        # On the real clock: ten times as fast, a busy machine's F9 after the
        # pick taken again came after the home team's dialog had opened.
        app = self.start_with([], speed=1)
        self.computer_picks(app, 2)
        latest, shown = self.latest_pick(app)
        app.t.keys("BSpace")
        rows = app.wait_rows(lambda rows: names_in(rows, latest) == [],
                             "team %d's slot emptied" % latest)
        before = latest - 1
        self.assertEqual(names_in(rows, before), shown[before])
        # The pick before it is the latest again: its line alone stands out.
        line = [name for _, name in roster_lines(rows, before)].index(shown[before][0])
        self.assertEqual(odd_ones(roster_attrs(app.t.cells(), before)), [line])
        # The clock is stopped: nothing more is picked until Run.
        self.assertTrue(app.stays_unchanged(scaled(app.clock(3))), app.t.last_screen)
        app.t.keys("F8")
        app.wait_rows(lambda rows: names_in(rows, latest), "team %d to pick again" % latest,
                      app.picks_wait(1))
        # A terminal that sends Ctrl-H for the key undoes the same way.
        app.t.keys("F9")
        latest, shown = self.latest_pick(app)
        app.t.keys("C-h")
        app.wait_rows(lambda rows: names_in(rows, latest) == [],
                      "team %d's slot emptied by Ctrl-H" % latest)
        self.assertEqual(names_in(app.rows(), latest - 1), shown[latest - 1])
        self.assertExitsRestored(app)


class PickLogTest(HistoryTestCase):
    def test_a_kill_during_a_draft_leaves_only_whole_lines(self):
        app = self.start_with(["--log", "picks.csv"])
        path = os.path.join(app.t.dir, "picks.csv")
        app.set_home(8)
        app.t.keys("F8")
        # Kill it the moment the fourth pick is in the log.
        app.t.wait_until(lambda: os.path.exists(path) and len(log_rows(path)) >= 2 + 4,
                         "four picks in the log", app.picks_wait(4))
        os.kill(app.t.program_pid(), signal.SIGKILL)
        self.assertEqual(app.t.exit_code(), 128 + signal.SIGKILL)

        with open(path, "rb") as f:
            data = f.read()
        self.assertTrue(data.endswith(b"\n"), data[-80:])
        rows = log_rows(path)
        self.assertEqual(rows[0][:2], ["time", "event"])
        for row in rows:
            self.assertEqual(len(row), LOG_COLUMNS, row)
        self.assertEqual(rows[1][1], "draft")
        self.assertTrue(rows[1][3].isdigit(), rows[1])  # the seed drawn at start-up
        picks = [row for row in rows if row[1] == "pick"]
        self.assertGreaterEqual(len(picks), 4)
        self.assertEqual([row[10] for row in picks], [str(n) for n in range(1, len(picks) + 1)])

    def test_the_same_seed_gives_the_same_picks(self):
        drafts = []
        for _ in range(2):
            # On the real clock: ten times as fast, six picks left a busy
            # machine too little time to see each and pause before the home
            # team's dialog.
            app = self.start_with(["--seed", "4242", "--log", "picks.csv"], speed=1)
            self.computer_picks(app, 6)
            self.assertExitsRestored(app)
            rows = log_rows(os.path.join(app.t.dir, "picks.csv"))
            self.assertEqual(rows[1][3], "4242")
            drafts.append([row[1:] for row in rows[1:] if row[1] == "pick"][:6])
        self.assertEqual(len(drafts[0]), 6)
        self.assertEqual(drafts[0], drafts[1])

    def test_simulate_plays_on_from_the_log_and_coaches_the_home_pick(self):
        # On the real clock: ten times as fast, the home team's dialog could
        # come before F9 and stand in the way of File, Exit.
        app = self.start_with(["--seed", "77", "--log", "picks.csv", "--opponents", "rank"],
                              speed=1)
        self.computer_picks(app, 6)
        self.assertExitsRestored(app)
        logged = [row for row in log_rows(os.path.join(app.t.dir, "picks.csv"))
                  if row[1] == "pick"]
        self.assertGreaterEqual(len(logged), 6)

        def simulate(*args):
            done = subprocess.run([PELLMORA, "simulate", "--from", "picks.csv", "--seed", "1",
                                   "--drafts", "300", "--csv", "--opponents", "rank"] +
                                  list(args), cwd=app.t.dir, capture_output=True,
                                  stdin=subprocess.DEVNULL, timeout=60)
            self.assertEqual((done.returncode, done.stderr), (0, b""))
            return list(csv.reader(io.StringIO(done.stdout.decode("utf-8"))))

        # Every logged pick stands where it was made, in every draft; the
        # home team 8's next pick is the first still to come.
        report = simulate()
        self.assertEqual(report[0][:8], ["name", "full_name", "team", "position", "tier", "rank",
                                         "adp", "average_pick"])
        home_picks = [p for r in range(26) for p in (16 * r + 8, 16 * r + 9)]
        next_home = min(p for p in home_picks if p > int(logged[-1][10]))
        self.assertEqual(report[0][11], "there_at_%d" % next_home)
        by_name = {row[0]: row for row in report[1:]}
        for pick in logged:
            row = by_name[pick[18]]
            self.assertEqual(row[7:10], ["%d.00" % int(pick[10]), pick[10], pick[10]], row)

        coach = simulate("--coach")
        self.assertEqual(coach[0], ["name", "position", "tier", "value", "value_error",
                                    "difference", "difference_error", "gone"])
        self.assertEqual(len(coach), 1 + 8)
        self.assertEqual(coach[1][5], "0.000")
        self.assertTrue(all(float(row[5]) <= 0 for row in coach[1:]), coach)
        self.assertFalse({row[0] for row in coach[1:]} & {pick[18] for pick in logged}, coach)

    def test_a_log_that_cannot_be_written_shows_one_box_and_the_draft_goes_on(self):
        # On the real clock: ten times as fast, the four computer picks left
        # before the home team's turn went by before a busy machine's F9.
        app = self.start_with(["--log", "no/such/directory/picks.csv"], ready=False, speed=1)
        app.wait_rows(lambda rows: find_text(rows, LOG_BOX), "the box for the log")
        app.t.keys("Enter")
        app.wait_rows(lambda rows: not find_text(rows, LOG_BOX), "the box to close")
        self.computer_picks(app, 3)
        self.assertFalse(find_text(app.rows(), LOG_BOX), app.t.last_screen)
        self.assertExitsRestored(app)

    def assertLogFailsOnceAndTheDraftGoesOn(self, app):
        """The box for the log once, and the draft goes on to the end of a
        File, Exit that gives the terminal back."""
        app.wait_rows(lambda rows: find_text(rows, LOG_BOX), "the box for the log",
                      picks_wait(2))
        app.t.keys("Enter")
        app.wait_rows(lambda rows: not find_text(rows, LOG_BOX), "the box to close")
        shown = names_in(app.rows(), 3)
        app.wait_rows(lambda rows: names_in(rows, 3) != shown, "team 3's pick", picks_wait(3))
        self.assertFalse(find_text(app.rows(), LOG_BOX), app.t.last_screen)
        self.assertExitsRestored(app)

    def test_a_log_fifo_whose_reader_goes_away_fails_as_a_write(self):
        t = self.terminal()
        self.run_dir(t)
        fifo = os.path.join(t.dir, "picks.fifo")
        os.mkfifo(fifo)
        reader = os.open(fifo, os.O_RDONLY | os.O_NONBLOCK)
        t.start([PELLMORA, "--log", "picks.fifo"], cwd=t.dir)
        app = App(t)
        app.wait_ready()
        app.set_home(8)
        app.t.keys("F8")
        app.wait_rows(lambda rows: names_in(rows, 1), "team 1's pick", picks_wait(1))
        os.close(reader)
        self.assertLogFailsOnceAndTheDraftGoesOn(app)

    def test_a_log_past_the_file_size_limit_fails_as_a_write(self):
        t = self.terminal()
        # The log is past the limit already (512-byte blocks): its next line fails.
        self.run_dir(t, files={"picks.csv": b"x" * 1000 + b"\n"})
        t.start(["sh", "-c", 'ulimit -f 1 && exec "$0" "$@"', PELLMORA, "--log", "picks.csv"],
                cwd=t.dir)
        app = App(t)
        app.wait_ready()
        app.set_home(8)
        app.t.keys("F8")
        self.assertLogFailsOnceAndTheDraftGoesOn(app)
        with open(os.path.join(t.dir, "picks.csv"), "rb") as f:
            self.assertEqual(f.read(), b"x" * 1000 + b"\n")


if __name__ == "__main__":
    run_tests()

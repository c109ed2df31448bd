"""pellmora simulate run as a user runs it: CSV when its output goes to a
file or a pipe, the same bytes for the same seed whatever the threads, a
table fitted to the terminal in tmux, and a progress bar on a terminal's
standard error that goes away when the run is done."""

import csv
import io
import os
import re
import shlex
import shutil
import signal
import subprocess
import tempfile

from pellmora_e2e import FAST_CLOCK, PELLMORA, SAMPLE, PellmoraTestCase, sample_players
from tmux_harness import run_tests


class SimulateTest(PellmoraTestCase):
    def league_dir(self):
        """A directory of the test's own holding the bundled league."""
        path = tempfile.mkdtemp(prefix="pm-e2e-simulate-")
        self.addCleanup(shutil.rmtree, path, True)
        for name in ("players.csv", "pellmora.ini"):
            shutil.copy(os.path.join(SAMPLE, name), path)
        return path

    def run_simulate(self, cwd, *args):
        done = subprocess.run([PELLMORA, "simulate"] + list(args), cwd=cwd, capture_output=True,
                              stdin=subprocess.DEVNULL, timeout=60)
        return done.returncode, done.stdout, done.stderr.decode()

    def test_csv_of_the_bundled_league_the_same_for_any_threads(self):
        work = self.league_dir()
        code, out, err = self.run_simulate(work, "--drafts", "3000", "--seed", "11",
                                           "--threads", "1", "--all")
        self.assertEqual((code, err), (0, ""))
        rows = list(csv.reader(io.StringIO(out.decode("utf-8"))))
        self.assertEqual(rows[0], ["name", "position", "tier", "average_pick", "pick_10",
                                   "pick_90", "drafted", "there_at_1", "there_at_16",
                                   "there_at_17", "there_at_32", "there_at_33"])
        players = rows[1:]
        self.assertEqual(sorted(p[0] for p in players),
                         sorted(p.name for p in sample_players()))
        drafted = [p for p in players if p[3]]
        # 208 picks a draft; over many drafts more players than that are taken.
        self.assertGreaterEqual(len(drafted), 208)
        averages = [float(p[3]) for p in drafted]
        self.assertEqual(averages, sorted(averages))
        self.assertTrue(all(not p[3] for p in players[len(drafted):]))
        for p in players:
            shares = [float(x) for x in p[6:]]
            self.assertTrue(all(0 <= s <= 1 for s in shares), p)
            self.assertEqual(float(p[7]), 1.0, p)  # everyone is there at the first pick
        for threads in ("2", "7", "1024"):
            with self.subTest(threads=threads):
                again = self.run_simulate(work, "--drafts", "3000", "--seed", "11",
                                          "--threads", threads, "--all")
                self.assertEqual(again[:2], (0, out))

        # Without a seed one is drawn and named, and repeats the run.
        code, out, err = self.run_simulate(work, "--drafts", "500")
        seed = re.fullmatch(r"pellmora: seed (\d+) \(--seed \1 repeats this run\)\n", err)
        self.assertTrue(seed, err)
        self.assertEqual(self.run_simulate(work, "--drafts", "500", "--seed", seed.group(1)),
                         (0, out, ""))

    def test_a_league_that_cannot_be_drafted(self):
        work = self.league_dir()
        os.remove(os.path.join(work, "pellmora.ini"))
        with open(os.path.join(work, "empty.csv"), "wb"):
            pass
        cases = [
            ([], r"pellmora: no player file given, and no pellmora\.ini in .* to name one\n"),
            (["empty.csv"], r"pellmora: empty\.csv: no players, nothing to draft\n"),
            (["gone.csv"], r"pellmora: gone\.csv: No such file or directory\n"),
        ]
        for args, expected in cases:
            with self.subTest(args=args):
                code, out, err = self.run_simulate(work, *args)
                self.assertEqual((code, out), (1, b""))
                self.assertRegex(err, "^" + expected + "$")

        # What pellmora.ini names reaches the terminal with its controls made
        # harmless; an empty one names no file.
        for ini, expected in ((b"\033]0;PWNED\007x.csv\r\n",
                               "pellmora: \ufffd]0;PWNED\ufffdx.csv: No such file or directory\n"),
                              (b"", "pellmora: no player file given, and the pellmora.ini in "
                                    + work + " names no file (its line is empty)\n")):
            with self.subTest(ini=ini):
                with open(os.path.join(work, "pellmora.ini"), "wb") as f:
                    f.write(ini)
                self.assertEqual(self.run_simulate(work), (1, b"", expected))

    def test_a_table_fitted_to_the_terminal(self):
        t = self.terminal(width=100, height=50)
        # The best 40 of the bundled league, so the whole table shows.
        with open(os.path.join(SAMPLE, "players.csv"), "rb") as f:
            top = b"".join(f.readlines()[:40])
        with open(os.path.join(t.dir, "top.csv"), "wb") as f:
            f.write(top)
        t.start([PELLMORA, "simulate", "top.csv", "--drafts", "2000", "--seed", "3",
                 "--home", "5", "--rounds", "3"], cwd=t.dir)
        self.assertEqual(t.exit_code(), 0)
        rows = t.lines()
        self.assertEqual(rows[0], "top.csv: 2000 drafts, seed 3; home team 5 picks at 5, 12, 21")
        header = rows[1]
        self.assertTrue(header.startswith("Player     Pos Tier    Avg 10%-90% Drafted    @5   @12"
                                          "   @21  1"), header)
        self.assertTrue(header.endswith("208"), header)
        table = rows[2:42]
        names = [p.name for p in sample_players()[:40]]
        self.assertEqual(sorted(row[:10].rstrip() for row in table), sorted(names))
        for row in table:
            # Columns line up by cell, accented names too; the bar ends the line.
            self.assertRegex(row[10:], r"^ (SP|RP|C |1B|2B|3B|SS|OF)  +\d+ ", row)
            self.assertEqual(len(row), len(header), row)
            self.assertLessEqual(len(row), 100)
            self.assertRegex(row, r"  [░▌▐█]+$", row)
        self.assertEqual(rows[42], "")

    def test_narrow_terminals_get_rows_that_do_not_wrap(self):
        names = [p.name for p in sample_players()[:40]]
        for width in (42, 20):
            with self.subTest(width=width):
                t = self.terminal(width=width, height=60)
                with open(os.path.join(SAMPLE, "players.csv"), "rb") as f:
                    top = b"".join(f.readlines()[:40])
                with open(os.path.join(t.dir, "top.csv"), "wb") as f:
                    f.write(top)
                t.start([PELLMORA, "simulate", "top.csv", "--drafts", "500", "--seed", "3"],
                        cwd=t.dir)
                self.assertEqual(t.exit_code(), 0)
                rows = t.lines()
                header = next(i for i, row in enumerate(rows) if row.startswith("Player "))
                table = rows[header + 1:header + 41]
                # One row a player, each whole on its line: no row wrapped. A
                # name may be cut, with an ellipsis.
                shown = sorted(row.split(" ")[0] for row in table)
                self.assertEqual(len(shown), len(names))
                for name in shown:
                    self.assertTrue(name in names or (name.endswith("…") and any(
                        n.startswith(name[:-1]) for n in names)), name)
                for row in table:
                    self.assertRegex(row, r"^\S+ +(SP|RP|C |1B|2B|3B|SS|OF) +.*\d\.\d", row)
                self.assertEqual(rows[header + 41].strip(), "")

    def test_a_progress_bar_while_a_long_run_goes_on(self):
        t = self.terminal()
        work = self.league_dir()
        # On the fast clock a run of a few real seconds is long, and two
        # threads leave the other tests their cores.
        t.start(["sh", "-c",
                 '"$0" simulate --drafts 400000 --threads 2 --seed 1 --csv --all > out.csv',
                 PELLMORA], cwd=work, speed=FAST_CLOCK)
        t.wait_for(re.compile(r"[█░]+ +\d+%  \d+ of 400000 drafts"), timeout=30)
        self.assertEqual(t.exit_code(timeout=120), 0)
        # The bar is wiped: the line is blank again.
        self.assertEqual(t.lines()[0].strip(), "")
        with open(os.path.join(work, "out.csv"), encoding="utf-8") as f:
            self.assertEqual(len(f.readlines()), 455)

    def test_a_bar_cut_to_20_columns_is_wiped_by_ctrl_c_and_sigterm(self):
        bar = re.compile(r"[█░]+ +\d+%")
        for how, code in (("C-c", 130), ("TERM", 128 + signal.SIGTERM)):
            with self.subTest(how=how):
                t = self.terminal(width=20, height=10)
                self.run_dir(t)
                t.start_shell()
                t.type(shlex.join([PELLMORA, "simulate", "--drafts", "20000000", "--seed", "1",
                                   "--csv"]) + " >out.csv")
                t.keys("Enter")
                # Redrawn in place until a cell fills: on one line, never wrapped.
                t.wait_for(re.compile(r"█[█░]* +\d+%"), timeout=60)
                # One capture for both sides: the bar moves on between two.
                rows = t.lines()
                self.assertEqual([row for row in rows if "%" in row or "█" in row or "░" in row],
                                 [row for row in rows if bar.search(row)])
                self.assertEqual(len([row for row in rows if bar.search(row)]), 1, rows)
                pid = t.program_pid()
                if how == "TERM":
                    os.kill(pid, signal.SIGTERM)
                else:
                    t.keys("C-c")
                # Typed only once the program has gone, so that its echo cannot
                # land on the bar's line before the wipe.
                t.wait_until(lambda: not os.path.exists("/proc/%d" % pid) or None,
                             "the program to end")
                self.assertEqual(t.shell_exit_code(), code)
                # Nothing of the bar is left for the shell's next lines to run into.
                rows = t.lines()
                self.assertFalse([row for row in rows if "█" in row or "░" in row], rows)


if __name__ == "__main__":
    run_tests()

"""pellmora import run as a user runs it: the bundled rankings export becomes
a player file that the draft program loads and drafts from; an existing file
is kept without --force; a file that is no export writes nothing; only a
regular file is ever replaced, and a write past the file size limit leaves
nothing behind."""

import os
import re
import shlex
import shutil
import stat
import subprocess
import tempfile

from pellmora_e2e import PELLMORA, SAMPLE, App, PellmoraTestCase, find_text, read_players
from tmux_harness import run_tests

RANKINGS = os.path.join(SAMPLE, "rankings.csv")


class ImportTest(PellmoraTestCase):
    def work_dir(self):
        """An empty directory of the test's own, removed at its end."""
        path = tempfile.mkdtemp(prefix="pm-e2e-import-")
        self.addCleanup(shutil.rmtree, path, True)
        return path

    def run_import(self, cwd, *args):
        """(exit code, stdout, stderr) of pellmora import with args, in cwd."""
        done = subprocess.run([PELLMORA, "import"] + list(args), cwd=cwd, capture_output=True,
                              stdin=subprocess.DEVNULL, timeout=30)
        return done.returncode, done.stdout.decode(), done.stderr.decode()

    def test_the_sample_export_becomes_a_league_the_program_drafts(self):
        t = self.terminal()
        code, out, err = self.run_import(t.dir, RANKINGS, "-o", "mine.csv")
        self.assertEqual((code, out), (0, ""), err)
        self.assertRegex(err, r"(?m)^line 3: skipped Zeb Zanwick: position DH has no slot$")
        self.assertRegex(err, r"(?m)^.*rankings\.csv: 520 read, 454 written to mine\.csv, "
                              r"12 skipped, 54 left out past the best 454$")
        players = read_players(os.path.join(t.dir, "mine.csv"))
        self.assertEqual(len(players), 454)
        tiers = [p.tier for p in players]
        self.assertEqual(tiers, sorted(tiers, reverse=True))
        self.assertEqual((tiers[0], tiers[-1]), (10, 1))
        with open(os.path.join(t.dir, "mine.csv"), "rb") as f:
            for line in f.read().split(b"\r\n")[:-1]:
                self.assertLessEqual(len(line.decode()), 16, line)

        with open(os.path.join(t.dir, "pellmora.ini"), "wb") as f:
            f.write(b"mine.csv\r\n")
        t.start([PELLMORA], cwd=t.dir)
        app = App(t)
        app.wait_ready()
        first = app.first_pick()
        self.assertIn(first[:10], [p.name for p in players])
        self.assertExitsRestored(app)

    def test_an_existing_file_is_replaced_only_with_force(self):
        work = self.work_dir()
        target = os.path.join(work, "players.csv")
        with open(target, "wb") as f:
            f.write(b"Keep,10,12\r\n")
        code, out, err = self.run_import(work, RANKINGS)
        self.assertEqual((code, out), (1, ""))
        self.assertEqual(err, "pellmora: players.csv exists; choose another with -o, "
                              "or replace it with --force\n")
        with open(target, "rb") as f:
            self.assertEqual(f.read(), b"Keep,10,12\r\n")
        code, _, err = self.run_import(work, RANKINGS, "--force")
        self.assertEqual(code, 0, err)
        self.assertEqual(len(read_players(target)), 454)
        self.assertEqual(os.listdir(work), ["players.csv"])

    def test_a_file_that_is_no_export_writes_nothing(self):
        work = self.work_dir()
        cases = [
            # The program itself: a binary file.
            ([PELLMORA], r"^pellmora: .*pellmora: line \d+: (a NUL byte|not UTF-8 text).*\n$"),
            (["missing.csv"], r"^pellmora: missing.csv: No such file or directory\n$"),
            ([work], r"^pellmora: .*: a directory\n$"),
        ]
        for args, expected in cases:
            with self.subTest(args=args):
                code, out, err = self.run_import(work, *args)
                self.assertEqual((code, out), (1, ""))
                self.assertRegex(err, expected)
                self.assertEqual(os.listdir(work), [])
        code, _, err = self.run_import(work)
        self.assertEqual(code, 2)
        self.assertTrue(re.match(r"pellmora: .*\nusage: pellmora import ", err), err)

    def test_a_write_past_the_file_size_limit_says_so_and_leaves_nothing(self):
        # ulimit -f 2: at most 2 KiB a file, where the player file takes 7.
        for old in (None, b"Keep,10,12\r\n"):
            with self.subTest(old=old):
                work = self.work_dir()
                if old:
                    with open(os.path.join(work, "mine.csv"), "wb") as f:
                        f.write(old)
                command = "ulimit -f 2; exec %s import %s -o mine.csv --force" % (
                    shlex.quote(PELLMORA), shlex.quote(RANKINGS))
                done = subprocess.run(["sh", "-c", command], cwd=work, capture_output=True,
                                      stdin=subprocess.DEVNULL, timeout=30)
                self.assertEqual(done.returncode, 1, done.stderr)
                self.assertEqual(done.stderr.decode(),
                                 "pellmora: cannot write mine.csv: File too large\n")
                self.assertEqual(os.listdir(work), ["mine.csv"] if old else [])
                if old:
                    with open(os.path.join(work, "mine.csv"), "rb") as f:
                        self.assertEqual(f.read(), old)

    def test_force_replaces_no_fifo_and_no_device(self):
        def device(path):
            # A node of the null device's numbers, of the test's own.
            os.mknod(path, 0o600 | stat.S_IFCHR, os.makedev(1, 3))
        for name, make in (("fifo", os.mkfifo), ("device", device)):
            with self.subTest(name):
                work = self.work_dir()
                node = os.path.join(work, "node")
                try:
                    make(node)
                except PermissionError:
                    print("skipped %s: it cannot be made here" % name)
                    continue
                mode = os.lstat(node).st_mode
                code, out, err = self.run_import(work, RANKINGS, "-o", "node", "--force")
                self.assertEqual((code, out), (1, ""))
                self.assertEqual(err, "pellmora: cannot write node: not a regular file\n")
                self.assertEqual(os.lstat(node).st_mode, mode)
                self.assertEqual(os.listdir(work), ["node"])


    def test_the_program_drafts_an_export_and_never_writes_pellmora_ini(self):
        t = self.terminal(width=120, height=30)
        export = ("Rank\tPlayer\tTeam\tPosition(s)\tADP\n"
                  + "".join("%d\tNúñez%s, Juan\tSD\t2B, SS\t%d.5\n" % (i, chr(65 + i), i)
                            for i in range(1, 21))
                  + "21\tOhtani, Shohei\tLAD\tUT\t1.0\n")
        self.run_dir(t, files={"export.tsv": export.encode()})
        with open(os.path.join(t.dir, "pellmora.ini"), "rb") as f:
            ini = f.read()
        t.start([PELLMORA, "--rankings", "export.tsv"], cwd=t.dir)
        app = App(t)
        app.wait_ready()
        # The panel gives the export's rank beside the best players left.
        rows = app.wait_rows(lambda rows: find_text(rows, "Best available Tier Rank   Left")
                             and find_text(rows, "NúñezB     2B    10    1"), "the ranked panel")
        first = app.first_pick()
        self.assertRegex(first, r"^Núñez[A-T]$")
        # File, Load of a player file works as ever, and is not remembered either.
        app.t.keys("F9")
        app.choose("File", "Load")
        app.wait_rows(lambda rows: find_text(rows, "Open a File"), "the file dialog")
        app.t.type("players.csv")
        app.t.keys("Enter")
        app.wait_rows(lambda rows: not find_text(rows, "Open a File"), "the dialog closed")
        self.assertExitsRestored(app)
        with open(os.path.join(t.dir, "pellmora.ini"), "rb") as f:
            self.assertEqual(f.read(), ini)

    def test_a_file_that_is_no_league_is_refused_before_the_screen(self):
        work = self.work_dir()
        with open(os.path.join(work, "junk.txt"), "wb") as f:
            f.write(b"x y z\nfoo\n")
        done = subprocess.run([PELLMORA, "--rankings", "junk.txt"], cwd=work,
                              capture_output=True, stdin=subprocess.DEVNULL, timeout=30)
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stdout, b"")
        self.assertRegex(done.stderr.decode(), r"^pellmora: junk\.txt: neither a player file "
                                               r"\(line 1: .*\) nor a rankings export \(.*\)\n$")
        self.assertEqual(sorted(os.listdir(work)), ["junk.txt"])

if __name__ == "__main__":
    run_tests()

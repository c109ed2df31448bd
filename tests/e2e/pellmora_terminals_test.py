"""pellmora across terminals: the common terminal types, sizes that are too
small, suspending and resuming, ending signals, and the ways it refuses to
start (arguments, a terminal that cannot address the cursor, no terminal)."""

import os
import re
import signal
import subprocess

from pellmora_e2e import (MENUS, PELLMORA, App, PellmoraTestCase, attr, find_text, front_window,
                          home_team, names_in, odd_ones, roster_attrs, roster_lines, status,
                          STATUS_KEYS)
from tmux_harness import run_tests

NOTICE = re.compile(r"pellmora needs a terminal of at least 80 x 25; this one is (\d+) x (\d+)")

# The terminal types a user is likely to run it in; vt100 has no colours.
TERMS = ["xterm-256color", "xterm", "screen", "tmux-256color", "linux", "vt100"]
MONOCHROME_TERMS = {"vt100"}


class TerminalTypeTest(PellmoraTestCase):
    """One short test per terminal type: the screen, a menu, a pick, Exit."""

    def check_terminal(self, term):
        app = self.start(term=term)
        rows = app.rows()
        self.assertEqual(front_window(rows), home_team(rows), app.t.last_screen)
        # The highlighted menu item stands out from the others, colours or not.
        rows = app.open_menu("File")
        cells = app.t.cells()
        (lx, ly), (ex, ey) = (find_text(rows, item, 1, 4) for item, _ in MENUS["File"])
        self.assertNotEqual(attr(cells[ly][lx]), attr(cells[ey][ex]),
                            "the highlighted Load looks like Exit")
        app.t.keys("Escape")
        app.wait_rows(lambda rows: status(rows) == STATUS_KEYS, "the menu to close")
        # So does the newest pick in its window where there are colours (the
        # menu, not F8: a vt100 has no F8 key). The monochrome palette gives
        # the pick line the plain colour of the other lines.
        name = app.first_pick(menu=True)
        rows, cells = app.t.snapshot()
        lit = [roster_lines(rows, 1)[i][1] for i in odd_ones(roster_attrs(cells, 1))]
        if term in MONOCHROME_TERMS:
            self.assertEqual(lit, [], "the pick line stands out in monochrome")
        else:
            self.assertEqual(lit, [name], "the pick line does not stand out")
        self.assertExitsRestored(app)


def _term_test(term):
    return lambda self: self.check_terminal(term)


for _term in TERMS:
    setattr(TerminalTypeTest, "test_" + _term.replace("-", "_"), _term_test(_term))


class SizeTest(PellmoraTestCase):
    def test_a_small_terminal_shows_a_notice_until_it_is_enlarged(self):
        app = self.start(ready=False, width=70, height=20)
        app.t.wait_for(NOTICE)
        m = NOTICE.search(app.t.text())
        self.assertEqual((m.group(1), m.group(2)), ("70", "20"))
        app.t.resize(80, 25)
        app.wait_ready()
        self.assertExitsRestored(app)

    def test_keys_behind_the_notice_are_ignored_and_the_draft_goes_on(self):
        app = self.start()
        app.set_home(8)  # seven computer picks before the dialog
        app.first_pick()
        app.t.resize(40, 10)
        app.t.wait_for(lambda s: "this one is 40 x 10" in " ".join(s.split()))
        # File, Exit and Pause, unseen.
        app.t.keys("M-f")
        app.t.keys("x")
        app.t.keys("F9")
        # Another size, so that the keys sent before it have surely been read
        # at a size that hides the screen.
        app.t.resize(45, 12)
        app.t.wait_for(lambda s: "this one is 45 x 12" in " ".join(s.split()))
        app.t.resize(80, 25)
        rows = app.wait_ready()
        self.assertIsNone(find_text(rows, "Exit"), app.t.last_screen)
        picks = sum(len(names_in(rows, team)) for team in range(1, 9))
        app.wait_rows(lambda rows: sum(len(names_in(rows, team)) for team in range(1, 9)) > picks,
                      "another pick")
        self.assertExitsRestored(app)

    def test_shrinking_while_the_pick_dialog_is_open_and_growing_again(self):
        app = self.start()
        app.set_home(1)
        app.t.keys("F8")
        before = app.wait_pick_dialog()
        app.t.resize(70, 20)
        app.t.wait_for(NOTICE)
        app.t.resize(80, 25)
        rows = app.wait_pick_dialog()
        self.assertEqual(rows, before)
        # The dialog still works: Enter drafts the first starter.
        first = app.focus_group("Starters")
        app.t.keys("Enter")
        app.wait_pick_dialog_closed()
        app.wait_name(1, first)
        self.assertExitsRestored(app)

    def test_a_larger_terminal_keeps_the_layout_at_the_top_left(self):
        app = self.start()
        before = app.rows()
        app.t.resize(100, 30)
        rows = app.wait_rows(lambda rows: len(rows) == 30 and status(rows) == STATUS_KEYS,
                             "the status line on the new bottom row")
        self.assertEqual(rows[0].split(), ["File", "Run", "Options"])
        for y in range(1, 24):
            self.assertEqual(rows[y][:80], before[y], "row %d moved" % y)
        self.assertExitsRestored(app)


class SuspendAndSignalTest(PellmoraTestCase):
    def test_ctrl_z_and_fg_bring_the_whole_screen_back(self):
        t = self.terminal()
        self.run_dir(t)
        t.start_shell()
        t.shell_run([PELLMORA])
        app = App(t)
        app.wait_ready()
        # Something drawn after the start: the next window in front.
        home = home_team(app.rows())
        t.keys("F6")
        app.wait_rows(lambda rows: front_window(rows) == home % 8 + 1, "the next window")
        before = t.screen()
        t.keys("C-z")
        t.wait_for(re.compile(r"Stopped"))
        t.wait_pane("alternate_on", "0")
        self.assertEqual(t.pane("mouse_any_flag"), "0")
        t.type("fg")
        t.keys("Enter")
        t.wait_for(lambda s: s == before)
        # Keys and the mouse work again.
        app.open_menu("Run", mouse=True)
        t.keys("Escape")
        app.wait_rows(lambda rows: status(rows) == STATUS_KEYS, "the menu to close")
        app.choose("File", "Exit")
        t.wait_pane("alternate_on", "0")
        self.assertEqual(t.shell_exit_code(), 0)
        self.assertEqual(t.restored_problems(), [])

    def test_ending_signals_restore_the_terminal(self):
        for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGUSR1,
                    signal.SIGALRM):
            with self.subTest(signal=sig.name):
                app = self.start()
                # While the draft runs, with a window just redrawn.
                app.first_pick()
                os.kill(app.t.program_pid(), sig)
                self.assertEqual(app.t.exit_code(), 128 + sig)
                self.assertEqual(app.t.restored_problems(), [])
                app.t.close()

    def test_a_terminal_that_goes_away_while_sighup_is_ignored_ends_the_program(self):
        t = self.terminal()
        self.run_dir(t)
        code = os.path.join(t.dir, "code")
        # The shell in between ignores SIGHUP too, so it outlives the pane and
        # writes down the program's exit code.
        t.start(["sh", "-c", "trap '' HUP; \"$0\"; echo $? > \"$1\"", PELLMORA, code])
        app = App(t)
        app.wait_ready()
        app.first_pick()  # while the draft runs
        pid = t.program_pid()
        t.hang_up()

        def ended():
            if os.path.exists("/proc/%d" % pid) or not os.path.exists(code):
                return None
            with open(code) as f:
                return f.read().strip() or None

        self.assertNotEqual(t.wait_until(ended, "the program to end with its terminal"), "0")


class RefusedStartTest(PellmoraTestCase):
    def run_plain(self, args, stdin=subprocess.DEVNULL, term="dumb"):
        """The program outside any terminal; (exit code, stdout, stderr)."""
        env = dict(os.environ, TERM=term)
        done = subprocess.run([PELLMORA] + args, stdin=stdin, capture_output=True, env=env,
                              timeout=20)
        return done.returncode, done.stdout.decode(), done.stderr.decode()

    def test_help_version_and_bad_arguments(self):
        # They are answered before any terminal is needed.
        code, out, err = self.run_plain(["--help"])
        self.assertEqual((code, err), (0, ""))
        self.assertTrue(out.startswith("usage: pellmora"), out)
        code, out, err = self.run_plain(["--version"])
        self.assertEqual((code, err), (0, ""))
        self.assertRegex(out, r"^pellmora \d+\.\d+\.\d+\n$")
        for args in (["--bogus"], ["-h"], ["players.csv"], ["--seed", "x"], ["--log"]):
            with self.subTest(args=args):
                code, out, err = self.run_plain(args)
                self.assertEqual((code, out), (2, ""))
                self.assertRegex(err, r"^pellmora: [^\n]+\nusage: pellmora ")

    def test_help_or_version_to_a_full_disk_ends_with_code_1(self):
        for args, what in ((["--help"], "help"), (["simulate", "--help"], "help"),
                           (["--version"], "version")):
            with self.subTest(args=args):
                with open("/dev/full", "w") as full:
                    done = subprocess.run([PELLMORA] + args, stdin=subprocess.DEVNULL,
                                          stdout=full, stderr=subprocess.PIPE, timeout=20)
                self.assertEqual((done.returncode, done.stderr.decode()),
                                 (1, "pellmora: cannot write the %s\n" % what))

    def test_draft_options_start_the_program_as_usual(self):
        t = self.terminal()
        self.run_dir(t)
        t.start([PELLMORA, "--seed", "12345", "--log", "picks.log"], cwd=t.dir)
        app = App(t)
        app.wait_ready()
        self.assertExitsRestored(app)

    def test_a_terminal_that_cannot_address_the_cursor(self):
        t = self.terminal(term="dumb")
        self.run_dir(t)
        t.start(["sh", "-c", '"$0" 2> err.txt', PELLMORA], cwd=t.dir)
        self.assertEqual(t.exit_code(), 2)
        self.assertEqual(t.pane("alternate_on"), "0")
        self.assertEqual(t.restored_problems(), [])
        with open(os.path.join(t.dir, "err.txt")) as f:
            err = f.read()
        self.assertRegex(err, r"^pellmora: [^\n]*dumb[^\n]*\n$")

    def test_standard_input_not_a_terminal(self):
        # Outside any terminal, and in the pane with its input from /dev/null.
        code, out, err = self.run_plain([], term="xterm-256color")
        self.assertEqual((code, out), (2, ""))
        self.assertRegex(err, r"^pellmora: [^\n]*standard input[^\n]*\n$")
        t = self.terminal()
        self.run_dir(t)
        t.start(["sh", "-c", '"$0" < /dev/null 2> err.txt', PELLMORA], cwd=t.dir)
        self.assertEqual(t.exit_code(), 2)
        self.assertEqual(t.pane("alternate_on"), "0")
        self.assertEqual(t.restored_problems(), [])
        with open(os.path.join(t.dir, "err.txt")) as f:
            self.assertEqual(f.read(), err)

if __name__ == "__main__":
    run_tests()

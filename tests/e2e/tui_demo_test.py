"""The framework on a real terminal: tui_demo in tmux, driven as a user would."""

import os
import pty
import re
import signal
import subprocess
import unittest

from tmux_harness import Terminal, run_tests

DEMO = os.environ.get("TUI_DEMO", "tui_demo")

# The last thing the demo draws at start-up.
READY = "Alt+X Exit"


def active_window(screen):
    """The number of the window whose frame is drawn double (the active one)."""
    found = re.findall(r"═ Window (\d) ═", screen)
    return int(found[0]) if len(found) == 1 else None


class DemoTestCase(unittest.TestCase):
    def terminal(self, **options):
        t = Terminal(**options)
        self.addCleanup(t.close)
        return t

    def start(self, **options):
        t = self.terminal(**options)
        t.start([DEMO])
        t.wait_for(READY)
        return t

    def assertEndsRestored(self, t, code):
        self.assertEqual(t.exit_code(), code, t.last_screen)
        self.assertEqual(t.restored_problems(), [])


class ScreenTest(DemoTestCase):
    def test_shows_menu_bar_status_line_and_windows(self):
        t = self.start()
        rows = t.lines()
        self.assertEqual(rows[0].split(), ["File", "Window"])
        self.assertEqual(rows[24].split(), ["F10", "Menu", "F6", "Next", "F2", "Dialog", "Alt+X",
                                            "Exit", "#"])
        for title in ("Window 1", "Window 2", "Window 3"):
            self.assertIn(title, t.screen())
        # The bottom-right cell is written and the terminal did not scroll
        # for it: the menu bar is still on the top row.
        self.assertEqual(rows[24][79], "#")
        self.assertEqual(t.pane("alternate_on"), "1")

    def test_no_control_character_reaches_the_terminal(self):
        t = self.start()
        rows = t.lines()
        # Escape sequences in texts show as characters, the screen is not
        # cleared by them, and characters that would not take one cell (wide,
        # combining, the two halves of a flag) take one all the same, so the
        # frame stays in line.
        self.assertTrue(rows[9].startswith("║ctl:\ufffd[2J\ufffd|wide:\ufffd| "), rows[9])
        self.assertTrue(rows[10].startswith("║raw:" + "\ufffd" * 8 + "| "), rows[10])
        self.assertEqual(rows[10][39], "║")
        self.assertEqual(rows[0].split(), ["File", "Window"])

    def test_colours_follow_the_attribute_bytes(self):
        # (term, desktop cell, active frame cell, corner cell) as
        # (fg, bg, bold, reverse); None is the terminal's default colour.
        cases = [
            ("xterm-256color", (7, 4, False, False), (15, 4, False, False), (15, 1, False, False)),
            # Eight colours: a bright foreground is the base colour in bold.
            ("xterm-color", (7, 4, False, False), (7, 4, True, False), (7, 1, True, False)),
            # No colours: bold for bright, reverse on a light background.
            ("xterm-mono", (None, None, False, True), (None, None, True, False),
             (None, None, True, False)),
            ("vt100", (None, None, False, True), (None, None, True, False),
             (None, None, True, False)),
        ]
        for term, desktop, frame, corner in cases:
            with self.subTest(term=term):
                t = self.start(term=term)
                cells = t.cells()

                def look(x, y):
                    c = cells[y][x]
                    return (c.fg, c.bg, c.bold, c.reverse)

                self.assertEqual(cells[15][75].ch, "░")
                self.assertEqual(look(75, 15), desktop)
                self.assertEqual(cells[1][1].ch, "═")
                self.assertEqual(look(1, 1), frame)
                self.assertEqual(look(79, 24), corner)
                t.close()


class KeyboardTest(DemoTestCase):
    def test_f10_highlights_the_menu_bar_and_enter_opens_the_menu(self):
        t = self.start()
        before = t.cells()[0][3]
        t.keys("F10")
        t.wait_until(lambda: t.cells()[0][3] != before, "the File title to be highlighted")
        self.assertNotIn("Quit", t.screen())
        t.keys("Enter")
        t.wait_for("Quit")
        t.keys("Escape")
        t.wait_gone("Quit")
        t.keys("Escape")
        t.wait_until(lambda: t.cells()[0][3] == before, "the bar to be left")

    def test_alt_letter_opens_its_menu(self):
        t = self.start()
        t.keys("M-w")
        t.wait_for("Next")
        t.keys("Escape")
        t.wait_gone("Next   F6")

    def test_f6_cycles_the_windows(self):
        t = self.start()
        self.assertEqual(active_window(t.screen()), 1)
        for number in (2, 3, 1):
            t.keys("F6")
            t.wait_for(lambda s: active_window(s) == number)

    def test_keys_arrive_decoded(self):
        t = self.start()
        cases = [
            (["a"], "key 0061 char 61 shift 0"),
            (["Home"], "key 4700 char 0 shift 0"),
            (["End"], "key 4F00 char 0 shift 0"),
            (["PPage"], "key 4900 char 0 shift 0"),
            (["NPage"], "key 5100 char 0 shift 0"),
            (["IC"], "key 5200 char 0 shift 0"),
            (["DC"], "key 5300 char 0 shift 0"),
            (["Up"], "key 4800 char 0 shift 0"),
            (["C-Left"], "key 7300 char 0 shift 4"),
            (["BSpace"], "key 0E08 char 8 shift 0"),
            (["BTab"], "key 0F00 char 0 shift 1"),
            (["Enter"], "key 1C0D char D shift 0"),
            (["C-a"], "key 0001 char 1 shift 4"),
            (["M-z"], "key 2C00 char 0 shift 8"),
            (["F12"], "key 8600 char 0 shift 0"),
            (["Escape"], "key 011B char 1B shift 0"),
        ]
        for keys, report in cases:
            with self.subTest(keys=keys):
                t.keys("x")
                t.wait_for("key 0078 char 78")
                t.keys(*keys)
                t.wait_for(report)

    def test_bytes_arrive_decoded(self):
        t = self.start()
        cases = [
            ("é".encode(), "key 0000 char E9 shift 0"),
            ("€".encode(), "key 0000 char 20AC shift 0"),
            (b"\xe1", "key 1E00 char 0 shift 8"),  # an 8-bit Alt+A
            (b"\x1bq", "key 1000 char 0 shift 8"),  # ESC q: Alt+Q
        ]
        for data, report in cases:
            with self.subTest(data=data):
                t.keys("x")
                t.wait_for("key 0078 char 78")
                t.send_bytes(data)
                t.wait_for(report)

    def test_unknown_escape_sequences_leave_no_stray_keys(self):
        t = self.start()
        t.keys("x")
        t.wait_for("keys 0078")
        t.send_bytes(b"\x1b[1;3Q\x1b[99~")
        t.keys("b")
        t.wait_for("keys 0078 0062")

    def test_dialog_runs_modally_with_keys(self):
        t = self.start()
        t.keys("F2")
        t.wait_for("Colours")
        t.keys("Down", "Enter")
        t.wait_for("dialog OK, colour 1")
        self.assertNotIn("Colours", t.screen())
        t.keys("F2")
        t.wait_for("Colours")
        t.keys("Escape")
        t.wait_for("dialog cancelled")


class MouseTest(DemoTestCase):
    def test_a_click_is_reported_at_its_cell(self):
        t = self.start()
        for x, y in [(5, 4), (1, 2), (38, 10)]:
            with self.subTest(cell=(x, y)):
                t.click(x, y)
                t.wait_for("clicked at %d,%d" % (x, y))
                t.wait_for("released at %d,%d" % (x, y))

    def test_a_drag_reports_moves_while_the_button_is_held(self):
        t = self.start()
        t.mouse_down(3, 3)
        t.wait_for("clicked at 3,3")
        t.mouse_drag(10, 5)
        t.wait_for("dragged to 10,5")
        t.mouse_up(12, 6)
        t.wait_for("released at 12,6")
        # The terminal was asked for moves with a button held, not for all.
        self.assertEqual(t.pane("mouse_button_flag"), "1")
        self.assertEqual(t.pane("mouse_all_flag"), "0")

    def test_the_wheel_and_a_double_click(self):
        t = self.start()
        t.wheel(4, 4, +1)
        t.wait_for("wheel 1 at 4,4")
        t.wheel(6, 4, -1)
        t.wait_for("wheel -1 at 6,4")
        t.double_click(7, 5)
        t.wait_for("double click at 7,5")

    def test_a_click_in_a_dialog(self):
        t = self.start()
        t.keys("F2")
        t.wait_for("Colours")
        row = next(i for i, r in enumerate(t.lines()) if "Blue" in r)
        t.click(t.lines()[row].index("Blue"), row)
        t.wait_for("(•) Blue")
        row = next(i for i, r in enumerate(t.lines()) if " OK " in r)
        t.click(t.lines()[row].index(" OK ") + 1, row)
        t.wait_for("dialog OK, colour 2")


class FileDialogTest(DemoTestCase):
    def start_in_directory(self):
        t = self.terminal()
        for name in ("alpha.csv", "beta.csv", "notes.txt"):
            with open(os.path.join(t.dir, name), "w") as f:
                f.write("x\n")
        os.mkdir(os.path.join(t.dir, "sub"))
        t.start([DEMO])
        t.wait_for(READY)
        t.keys("F3")  # a menu item's own key: the status line has no F3
        return t, t.wait_for("Open a File")

    def test_lists_the_matching_files_and_typing_replaces_the_wildcard(self):
        t, screen = self.start_in_directory()
        for shown in ("alpha.csv", "beta.csv", "sub/", "*.csv"):
            self.assertIn(shown, screen)
        self.assertNotIn("notes.txt", screen)
        t.type("beta.csv")
        t.keys("Enter")
        t.wait_for("file beta.csv")
        t.keys("F3")
        t.wait_for("Open a File")
        t.keys("Escape")
        t.wait_for("file cancelled")

    def test_a_double_click_on_a_file_chooses_it(self):
        t, _ = self.start_in_directory()
        row = next(i for i, r in enumerate(t.lines()) if r.count("alpha.csv") == 1 and "║   " in r)
        t.double_click(t.lines()[row].index("alpha.csv"), row)
        t.wait_for("file alpha.csv")


class TerminalSafetyTest(DemoTestCase):
    def test_quitting_returns_zero_and_restores_the_terminal(self):
        for keys in (["M-x"], ["M-f", "q"]):
            with self.subTest(keys=keys):
                t = self.start()
                t.keys(*keys)
                self.assertEndsRestored(t, 0)
                t.close()

    def test_ending_signals_restore_the_terminal(self):
        for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGQUIT):
            with self.subTest(signal=sig.name):
                t = self.start()
                os.kill(t.program_pid(), sig)
                self.assertEndsRestored(t, 128 + sig)
                t.close()

    def test_ctrl_c_from_the_keyboard(self):
        t = self.start()
        t.keys("C-c")
        self.assertEndsRestored(t, 128 + signal.SIGINT)

    def test_an_uncaught_exception_restores_the_terminal_before_the_report(self):
        t = self.start()
        t.keys("M-f", "t")
        self.assertEndsRestored(t, 128 + signal.SIGABRT)
        self.assertIn("demo failure", t.screen())

    def test_an_error_report_after_restore_terminal(self):
        t = self.start()
        t.keys("M-f", "e")
        self.assertEndsRestored(t, 3)
        self.assertIn("tui_demo: run-time error: demo", t.screen())

    def test_ctrl_z_and_fg_bring_the_whole_screen_back(self):
        t = self.terminal()
        t.start_shell()
        t.shell_run([DEMO])
        t.wait_for(READY)
        t.keys("F6")  # something the program drew after its start
        t.wait_for(lambda s: active_window(s) == 2)
        before = t.screen()
        t.keys("C-z")
        t.wait_for(re.compile(r"Stopped"))
        t.wait_pane("alternate_on", "0")
        self.assertEqual(t.pane("mouse_any_flag"), "0")
        t.type("fg")
        t.keys("Enter")
        t.wait_for(lambda s: s == before)
        self.assertEqual(t.pane("mouse_button_flag"), "1")
        t.click(45, 4)  # in window 2, the active one
        t.wait_for("clicked at 45,4")
        t.keys("M-x")
        t.wait_pane("alternate_on", "0")
        self.assertEqual(t.shell_exit_code(), 0)
        self.assertEqual(t.restored_problems(), [])


    def test_a_terminal_that_goes_away_while_sighup_is_ignored_ends_the_program(self):
        t = self.terminal()
        code = os.path.join(t.dir, "code")
        # The shell in between ignores SIGHUP too, so it outlives the pane and
        # writes down the program's exit code.
        t.start(["sh", "-c", "trap '' HUP; \"$0\"; echo $? > \"$1\"", DEMO, code])
        t.wait_for(READY)
        pid = t.program_pid()
        t.hang_up()

        def ended():
            if os.path.exists("/proc/%d" % pid) or not os.path.exists(code):
                return None
            with open(code) as f:
                return f.read().strip() or None

        self.assertNotEqual(t.wait_until(ended, "the program to end with its terminal"), "0")

    def test_a_stop_from_outside_and_fg_repaint_the_screen(self):
        t = self.terminal()
        t.start_shell()
        t.shell_run([DEMO])
        t.wait_for(READY)
        before = t.screen()
        os.kill(t.program_pid(), signal.SIGSTOP)
        # The shell reports the stop over the program's screen.
        t.wait_for("Stopped")
        t.type("fg")
        t.keys("Enter")
        t.wait_for(lambda s: s == before)
        t.keys("M-x")
        t.wait_pane("alternate_on", "0")
        self.assertEqual(t.shell_exit_code(), 0)
        self.assertEqual(t.restored_problems(), [])


class WakeupTest(DemoTestCase):
    def test_a_worker_thread_wakes_the_loop_that_waits_with_no_limit(self):
        # Nothing in the demo is timed: only the worker's wake-up can end the
        # wait, and its handler runs on the loop's thread.
        t = self.start()
        for n in (1, 2):
            t.keys("F4")
            t.wait_for("woken %d on the loop thread" % n)


class SizeTest(DemoTestCase):
    NOTICE = ("tui_demo needs a terminal of at least 80 x 25; this one is %d x %d. "
              "Please enlarge the window.")

    def test_a_small_terminal_shows_a_notice_until_it_is_enlarged(self):
        t = self.terminal(width=70, height=20)
        t.start([DEMO])
        t.wait_for(self.NOTICE % (70, 20))
        self.assertNotIn("Window 1", t.screen())
        t.resize(80, 25)
        t.wait_for(READY)
        rows = t.lines()
        self.assertEqual(rows[0].split(), ["File", "Window"])
        self.assertEqual(rows[24][79], "#")
        self.assertEqual(active_window(t.screen()), 1)
        t.keys("M-x")
        self.assertEndsRestored(t, 0)

    def test_shrinking_and_growing_again_repaints_the_whole_screen(self):
        t = self.start()
        before = t.screen()
        t.resize(75, 25)
        t.wait_for(self.NOTICE % (75, 25))
        t.resize(80, 22)
        t.wait_for(self.NOTICE % (80, 22))
        t.resize(80, 25)
        t.wait_for(lambda s: s == before)

    def test_a_larger_terminal_keeps_the_layout_at_the_top_left(self):
        t = self.start()
        t.resize(100, 30)
        t.wait_for(lambda s: len(s.split("\n")) == 30 and s.split("\n")[29].endswith("#"))
        rows = t.lines()
        self.assertEqual(rows[0].split(), ["File", "Window"])
        self.assertIn("Window 1", rows[1][:40])


class CannotRunTest(DemoTestCase):
    def test_a_terminal_that_cannot_move_its_cursor(self):
        for term in ("dumb",):
            with self.subTest(term=term):
                t = self.terminal(term=term)
                t.start([DEMO])
                self.assertEqual(t.exit_code(), 2)
                self.assertIn('tui_demo: the terminal type "%s" cannot move the cursor' % term,
                              t.screen())
                self.assertEqual(t.pane("alternate_on"), "0")

    def test_an_unknown_terminal_type(self):
        t = self.terminal(term="no-such-terminal")
        t.start([DEMO])
        self.assertEqual(t.exit_code(), 2)
        self.assertIn('tui_demo: the terminal type "no-such-terminal" is unknown', t.screen())

    def test_standard_input_or_output_not_a_terminal(self):
        master, slave = pty.openpty()
        self.addCleanup(os.close, master)
        self.addCleanup(os.close, slave)
        env = dict(os.environ, TERM="xterm-256color")
        cases = [
            ("input", subprocess.DEVNULL, slave, "standard input is not a terminal"),
            ("output", slave, subprocess.PIPE, "standard output is not a terminal"),
        ]
        for name, stdin, stdout, reason in cases:
            with self.subTest(name=name):
                done = subprocess.run([DEMO], stdin=stdin, stdout=stdout,
                                      stderr=subprocess.PIPE, env=env, timeout=20)
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stderr.decode(), "tui_demo: %s\n" % reason)


if __name__ == "__main__":
    run_tests()

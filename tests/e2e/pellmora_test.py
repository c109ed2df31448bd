"""pellmora in a real terminal: the start-up screen, the menus, loading a
player file and running the draft, as a user does them."""

import os

from pellmora_e2e import (FAST_CLOCK, MENUS, PELLMORA, STATUS_KEYS, TOP_LABELS, App,
                          PellmoraTestCase, Player, all_rosters_empty, find_text, front_window,
                          home_team, names_in, names_shown, odd_ones, picks_wait, roster_attrs,
                          roster_lines, sample_players, status, titles, window_origin,
                          window_title, write_players)
from tmux_harness import run_tests


class StartUpTest(PellmoraTestCase):
    def test_the_first_screen(self):
        app = self.start()
        rows = app.rows()
        self.assertEqual(rows[0].split(), ["File", "Run", "Options"])
        self.assertEqual(status(rows), STATUS_KEYS)
        home = home_team(rows)
        self.assertIsNotNone(home, app.t.last_screen)
        for team, title in titles(rows).items():
            with self.subTest(team=team):
                self.assertEqual(title, "Home" if team == home else "Team %d" % team)
                self.assertEqual(roster_lines(rows, team), [(label, "") for label in TOP_LABELS])
        # The home window is in front, the only one with the double frame.
        self.assertEqual(front_window(rows), home)
        self.assertEqual(app.t.pane("alternate_on"), "1")

    def test_f6_brings_the_windows_to_the_front_in_ascending_order(self):
        app = self.start()
        home = home_team(app.rows())
        for step in range(1, 9):
            expected = (home - 1 + step) % 8 + 1
            app.t.keys("F6")
            app.wait_rows(lambda rows: front_window(rows) == expected,
                          "team %d's window in front after %d presses of F6" % (expected, step))
        # Bringing a window to the front renames nothing.
        self.assertEqual(home_team(app.rows()), home)

    def test_a_click_brings_a_window_to_the_front_and_a_drag_moves_nothing(self):
        app = self.start()
        home = home_team(app.rows())
        other = home % 8 + 1
        x, y = window_origin(other)
        app.t.click(x + 9, y + 4)
        app.wait_rows(lambda rows: front_window(rows) == other, "the clicked window in front")
        before = app.rows()
        # Dragging by the title, then by the bottom-right corner.
        for start, end in (((x + 9, y), (x + 30, y + 8)), ((x + 18, y + 10), (x + 25, y + 12))):
            app.t.mouse_down(*start)
            app.t.mouse_drag(*end)
            app.t.mouse_up(*end)
        # A menu opened after the drags shows once they are handled.
        app.open_menu("File")
        app.t.keys("Escape")
        rows = app.wait_rows(lambda rows: status(rows) == STATUS_KEYS, "the menu to close")
        self.assertEqual(front_window(rows), other)
        for team in range(1, 9):
            self.assertEqual(window_title(rows, team), window_title(before, team))
            self.assertEqual(roster_lines(rows, team), roster_lines(before, team))

    def test_a_fast_click_with_a_move_in_one_write_brings_its_window_to_the_front(self):
        app = self.start()
        other = home_team(app.rows()) % 8 + 1
        x, y = window_origin(other)
        app.t.fast_click(x + 9, y + 4, x + 10, y + 5)
        app.wait_rows(lambda rows: front_window(rows) == other, "the clicked window in front")

    def test_each_menu_item_shows_its_hint(self):
        app = self.start()
        for title, items in MENUS.items():
            app.open_menu(title)
            for index, (item, hint) in enumerate(items):
                with self.subTest(item=item):
                    if index:
                        app.t.keys("Down")
                    app.wait_rows(lambda rows: status(rows) == hint, "the hint %r" % hint)
                    self.assertTrue(find_text(app.rows(), item, 1, 2 + len(items)))
            app.t.keys("Escape")
            app.wait_rows(lambda rows: status(rows) == STATUS_KEYS, "the keys back")

    def test_f10_then_enter_opens_file_and_exit_ends_the_program(self):
        app = self.start()
        before = app.t.cells()[0][2:6]
        app.t.keys("F10")
        app.t.wait_until(lambda: app.t.cells()[0][2:6] != before, "File to be highlighted")
        self.assertIsNone(find_text(app.rows(), "Exit"), "F10 opened the menu")
        app.t.keys("Enter")
        app.wait_rows(lambda rows: status(rows) == MENUS["File"][0][1], "the File menu")
        app.t.keys("Down")
        app.wait_rows(lambda rows: status(rows) == MENUS["File"][1][1], "Exit highlighted")
        app.t.keys("Enter")
        self.assertEqual(app.t.exit_code(), 0)
        self.assertEqual(app.t.restored_problems(), [])

    def test_exit_while_the_computer_teams_pick(self):
        app = self.start()
        app.first_pick()
        self.assertExitsRestored(app)


class StartUpErrorTest(PellmoraTestCase):
    def test_a_bad_or_missing_player_file_shows_its_box_and_the_program_runs(self):
        cases = [
            # (settings line, files in the run directory, the box's text)
            ("bad.csv", {"bad.csv": b"Abel,10,12\r\nno commas here\r\n"},
             "Error Reading Data File"),
            ("long.csv", {"long.csv": b"Abelardo Smithson,10,12\r\n"},
             "Error Reading Data File"),
            ("gone.csv", {}, "Cannot Open Data File"),
        ]
        for ini, files, message in cases:
            with self.subTest(file=ini):
                t = self.terminal()
                self.run_dir(t, ini=ini, files=files)
                t.start([PELLMORA], cwd=t.dir)
                app = App(t)
                rows = app.wait_rows(lambda rows: find_text(rows, message)
                                     and find_text(rows, "Error") and find_text(rows, " OK "),
                                     "the box %r" % message)
                # The box stands over the whole screen, drawn before it.
                self.assertEqual(rows[0].split(), ["File", "Run", "Options"])
                self.assertEqual(status(rows), STATUS_KEYS)
                t.keys("Enter")
                app.wait_rows(lambda rows: not find_text(rows, message)
                              and all_rosters_empty(rows), "the box to close")
                # The program runs on: its menus answer, and it ends cleanly.
                app.open_menu("Options")
                t.keys("Escape")
                app.wait_rows(lambda rows: status(rows) == STATUS_KEYS, "the menu to close")
                self.assertExitsRestored(app)
                t.close()

    def test_no_settings_file_starts_with_an_empty_league_and_no_box(self):
        t = self.terminal()
        self.run_dir(t, ini=None)
        t.start([PELLMORA], cwd=t.dir, speed=FAST_CLOCK)
        app = App(t)
        app.wait_ready()
        self.assertTrue(all_rosters_empty(app.rows()))
        # With no players the draft has nobody to pick: the windows stay empty.
        t.keys("F8")
        self.assertTrue(app.stays_unchanged(app.clock(3)), t.last_screen)
        self.assertFalse(os.path.exists(os.path.join(t.dir, "pellmora.ini")))
        self.assertExitsRestored(app)


SECOND = [Player("Sam Second", 10, 12), Player("Oscar Ott", 10, 7), Player("Cal Carr", 9, 2),
          Player("Rex Reed", 9, 11)]
THIRD = [Player("Tia Third", 10, 3), Player("Una Ulm", 10, 4)]


class LoadTest(PellmoraTestCase):
    def assertNextStartLoads(self, run_dir, players):
        """A new start in the same directory drafts from the same file."""
        t = self.terminal()
        t.start([PELLMORA], cwd=run_dir)
        app = App(t)
        app.wait_ready()
        self.assertIn(app.first_pick(), [p.name for p in players])
        self.assertExitsRestored(app)

    def test_a_typed_name_loads_that_file(self):
        app = self.start()
        run_dir = app.t.dir
        write_players(os.path.join(run_dir, "second.csv"), SECOND)
        # A draft under way with the bundled league ...
        self.assertIn(app.first_pick(), [p.name for p in sample_players()])
        app.t.keys("F9")
        app.settle()
        # ... which the load discards.
        app.open_file_dialog()
        app.t.type("second.csv")
        app.wait_rows(lambda rows: app.name_input(rows) == "second.csv", "the typed name")
        app.t.keys("Enter")
        rows = app.wait_rows(lambda rows: not find_text(rows, "Open a File")
                             and front_window(rows), "the dialog to close")
        self.assertTrue(all_rosters_empty(rows), app.t.last_screen)
        with open(os.path.join(run_dir, "pellmora.ini"), "rb") as f:
            self.assertEqual(f.read(), b"second.csv\r\n")
        # The draft now picks from the new file.
        self.assertIn(app.first_pick(), [p.name for p in SECOND])
        self.assertExitsRestored(app)
        self.assertNextStartLoads(run_dir, SECOND)

    def test_a_file_in_a_subdirectory_chosen_from_the_list(self):
        t = self.terminal()
        run_dir = self.run_dir(t)
        os.mkdir(os.path.join(run_dir, "more"))
        write_players(os.path.join(run_dir, "more", "third.csv"), THIRD)
        t.start([PELLMORA], cwd=run_dir)
        app = App(t)
        app.wait_ready()
        app.open_file_dialog()
        # Tab to the file list; the name line follows its highlight.
        t.keys("Tab")
        app.wait_rows(lambda rows: app.name_input(rows) == "players.csv", "the list's first file")
        self.choose_in_list(app, "more/")
        t.keys("Enter")
        app.wait_rows(lambda rows: find_text(rows, "third.csv")
                      and not find_text(rows, "players.csv"), "the directory's files")
        self.choose_in_list(app, "third.csv")
        t.keys("Enter")
        rows = app.wait_rows(lambda rows: not find_text(rows, "Open a File")
                             and front_window(rows), "the dialog to close")
        self.assertTrue(all_rosters_empty(rows), t.last_screen)
        # The file lies outside the start-up directory: its whole path is kept.
        with open(os.path.join(run_dir, "pellmora.ini"), "rb") as f:
            saved = f.read()
        self.assertEqual(saved, os.path.join(run_dir, "more", "third.csv").encode() + b"\r\n")
        self.assertIn(app.first_pick(), [p.name for p in THIRD])
        self.assertExitsRestored(app)
        self.assertNextStartLoads(run_dir, THIRD)

    def choose_in_list(self, app, name):
        """Moves the list's highlight down to name; the name line shows it."""
        for _ in range(10):
            if app.name_input(app.rows()) == name:
                return
            before = app.name_input(app.rows())
            app.t.keys("Down")
            app.wait_rows(lambda rows: app.name_input(rows) != before, "the highlight to move")
        app.fail_screen("no %s in the file list" % name)

    def test_cancel_and_a_bad_file_change_nothing(self):
        app = self.start()
        run_dir = app.t.dir
        with open(os.path.join(run_dir, "broken.csv"), "wb") as f:
            f.write(b"Abel,10\r\n")
        cases = [
            (["Escape"], None),
            (["broken.csv", "Enter"], "Error Reading Data File"),
        ]
        for keys, message in cases:
            with self.subTest(keys=keys):
                app.open_file_dialog()
                if keys[0] == "Escape":
                    app.t.keys("Escape")
                else:
                    app.t.type(keys[0])
                    app.wait_rows(lambda rows: app.name_input(rows) == keys[0], "the name")
                    app.t.keys("Enter")
                    app.wait_rows(lambda rows: find_text(rows, message), "the error box")
                    app.t.keys("Enter")
                app.wait_ready()
                with open(os.path.join(run_dir, "pellmora.ini"), "rb") as f:
                    self.assertEqual(f.read(), b"players.csv\r\n")
        # The bundled league is still the one drafted from.
        self.assertIn(app.first_pick(), [p.name for p in sample_players()])
        self.assertExitsRestored(app)


class RunPauseRestartTest(PellmoraTestCase):
    def test_run_pause_run_and_restart(self):
        # On the real clock: each pick stands for 2 s, long enough to check
        # it on a busy machine; ten times as fast, the next pick came between
        # the captures of one check.
        app = self.start()
        app.set_home(8)
        names = [p.name for p in sample_players()]
        app.t.keys("F8")
        # The computer teams pick in order: team 1 at once, then 2, 3, ...
        for team in (1, 2, 3):
            # Text and colours of one capture: the next pick cannot come between.
            rows, cells = app.wait_snapshot(lambda rows: names_in(rows, team),
                                            "team %d's pick" % team, app.picks_wait(1))
            picked = names_in(rows, team)
            self.assertEqual(len(picked), 1)
            self.assertIn(picked[0], names)
            for later in range(team + 1, 9):
                self.assertEqual(names_in(rows, later), [], "team %d picked early" % later)
            # The newest pick stands out from the rest of its window.
            lit = odd_ones(roster_attrs(cells, team))
            self.assertEqual([roster_lines(rows, team)[i][1] for i in lit], picked)
        # F9 pauses: no more picks come.
        app.t.keys("F9")
        app.settle()
        paused = app.rows()
        self.assertTrue(app.stays_unchanged(app.clock(3 * 2)), app.t.last_screen)
        picked = names_shown(paused)
        # Run from the menu goes on where the draft stopped.
        app.choose("Run", "Run")
        app.wait_rows(lambda rows: (names_shown(rows) or 0) > picked, "the draft to go on",
                      app.picks_wait(1))
        # Restart empties every window and leaves the draft stopped.
        app.choose("Run", "Restart")
        rows = app.wait_rows(all_rosters_empty, "every window empty")
        self.assertTrue(app.stays_unchanged(app.clock(3 * 2)), app.t.last_screen)
        # The next Run begins a new draft with team 1.
        app.t.keys("F8")
        rows = app.wait_rows(lambda rows: names_in(rows, 1), "team 1's first pick")
        self.assertEqual(names_in(rows, 2), [])
        self.assertExitsRestored(app)

    def test_esc_then_f9_straight_after_closes_the_menu_and_pauses(self):
        app = self.start()
        app.set_home(8)
        app.t.keys("F8")
        app.wait_rows(lambda rows: names_in(rows, 1), "team 1's pick", picks_wait(1))
        app.open_menu("Run")
        # Both keys in one write, well within the wait that joins ESC to a key.
        app.t.send_bytes("\x1b" + app.t.key_bytes("kf9"))
        app.wait_rows(lambda rows: status(rows) == STATUS_KEYS, "the menu to close")
        app.settle()
        picked = names_shown(app.rows())
        self.assertTrue(app.stays_unchanged(3 * 2), app.t.last_screen)
        self.assertEqual(names_shown(app.rows()), picked)
        self.assertExitsRestored(app)


if __name__ == "__main__":
    run_tests()

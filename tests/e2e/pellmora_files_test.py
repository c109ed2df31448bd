"""pellmora and the files a user may hand it: FIFOs, devices and directories
where a player file or the settings file should be, a file whose reading
fails, a name with a line end in it, names with [ and ?, and a settings file
that is a symlink. Nothing of these may freeze the program or lose what the
user has."""

import os

from pellmora_e2e import (FAST_CLOCK, PELLMORA, App, PellmoraTestCase, Player, all_rosters_empty,
                          find_text, sample_players, write_players)
from tmux_harness import run_tests

SECOND = [Player("Sam Second", 10, 12), Player("Oscar Ott", 10, 7)]
THIRD = [Player("Tia Third", 10, 3), Player("Una Ulm", 10, 4)]

BOX_OPEN = "Cannot Open Data File"
BOX_READ = "Error Reading Data File"
BOX_WRITE = "Cannot Write Settings File"


def names(players):
    return [p.name for p in players]


class FilesTestCase(PellmoraTestCase):
    def started(self, prepare, ready=True, speed=1):
        """The program in a copy of the bundled league after prepare(dir) has
        made what the test needs there."""
        t = self.terminal()
        self.run_dir(t)
        prepare(t.dir)
        t.start([PELLMORA], cwd=t.dir, speed=speed)
        app = App(t)
        if ready:
            app.wait_ready()
        return app

    def settings(self, app):
        with open(os.path.join(app.t.dir, "pellmora.ini"), "rb") as f:
            return f.read()

    def load_typed(self, app, name):
        """File, Load, the name typed over the wildcard, Enter."""
        app.open_file_dialog()
        app.t.type(name)
        app.wait_rows(lambda rows: name[-12:] in app.name_input(rows), "the typed name")
        app.t.keys("Enter")

    def load_from_list(self, app, shown):
        """File, Load, Tab to the list, the highlight down to the entry shown
        as shown, Enter."""
        app.open_file_dialog()
        app.t.keys("Tab")
        app.wait_rows(lambda rows: app.name_input(rows) not in ("", "*.csv"), "the list")
        for _ in range(12):
            if app.name_input(app.rows()) == shown:
                break
            before = app.name_input(app.rows())
            app.t.keys("Down")
            app.wait_rows(lambda rows: app.name_input(rows) != before, "the highlight to move")
        else:
            app.fail_screen("no %s in the file list" % shown)
        app.t.keys("Enter")

    def close_box(self, app, message):
        app.wait_rows(lambda rows: find_text(rows, message) and find_text(rows, " OK "),
                      "the box %r" % message)
        app.t.keys("Enter")
        app.wait_rows(lambda rows: not find_text(rows, message)
                      and not find_text(rows, "Open a File"), "the box to close")
        app.wait_ready()

    def loaded(self, app):
        """Closes the file dialog's way back to the main screen."""
        app.wait_rows(lambda rows: not find_text(rows, "Open a File"), "the dialog to close")
        app.wait_ready()


class NoRegularFileTest(FilesTestCase):
    def test_a_player_file_that_is_no_regular_file_cannot_be_opened_at_start_up(self):
        cases = [
            ("a FIFO", "pipe.csv", lambda d: os.mkfifo(os.path.join(d, "pipe.csv"))),
            ("/dev/zero", "/dev/zero", lambda d: None),
            ("/dev/tty", "/dev/tty", lambda d: None),
            ("a directory", "folder.csv", lambda d: os.mkdir(os.path.join(d, "folder.csv"))),
            ("a symlink to /dev/zero", "zero.csv",
             lambda d: os.symlink("/dev/zero", os.path.join(d, "zero.csv"))),
        ]
        for why, line, make in cases:
            with self.subTest(why):
                def prepare(d, line=line, make=make):
                    make(d)
                    with open(os.path.join(d, "pellmora.ini"), "wb") as f:
                        f.write(line.encode() + b"\r\n")
                app = self.started(prepare, ready=False, speed=FAST_CLOCK)
                self.close_box(app, BOX_OPEN)
                self.assertTrue(all_rosters_empty(app.rows()), app.t.last_screen)
                # Keys go to the program, not into a league being read.
                app.t.keys("F8")
                self.assertTrue(app.stays_unchanged(app.clock(3)), app.t.last_screen)
                self.assertExitsRestored(app)

    def test_a_settings_file_that_is_no_regular_file_counts_as_none(self):
        cases = [
            ("a FIFO", lambda d: os.mkfifo(os.path.join(d, "pellmora.ini"))),
            ("a symlink to /dev/zero",
             lambda d: os.symlink("/dev/zero", os.path.join(d, "pellmora.ini"))),
            ("a symlink to a FIFO", lambda d: (os.mkfifo(os.path.join(d, "pipe")),
                                               os.symlink("pipe", os.path.join(d, "pellmora.ini")))),
        ]
        for why, make in cases:
            with self.subTest(why):
                def prepare(d, make=make):
                    os.remove(os.path.join(d, "pellmora.ini"))
                    make(d)
                app = self.started(prepare, speed=FAST_CLOCK)
                rows = app.rows()
                self.assertIsNone(find_text(rows, "Error"), app.t.last_screen)
                self.assertTrue(all_rosters_empty(rows), app.t.last_screen)
                # No players: Run has nobody to pick.
                app.t.keys("F8")
                self.assertTrue(app.stays_unchanged(app.clock(3)), app.t.last_screen)
                self.assertExitsRestored(app)

    def test_load_refuses_what_is_no_regular_file_or_cannot_be_read(self):
        app = self.started(lambda d: os.mkfifo(os.path.join(d, "pipe.csv")))
        for path in ("pipe.csv", "/dev/zero", "/dev/tty", "/proc/self/mem"):
            with self.subTest(path):
                self.load_typed(app, path)
                self.close_box(app, BOX_READ)
                self.assertEqual(self.settings(app), b"players.csv\r\n")
        # The bundled league is still the one drafted from.
        self.assertIn(app.first_pick(), names(sample_players()))
        self.assertExitsRestored(app)

    def test_a_huge_file_of_one_line_is_refused_without_reading_it_whole(self):
        # A sparse file of 1 TiB of zeros, one line with no end: read to its
        # end it would keep the program busy for most of an hour.
        def huge(d, name):
            with open(os.path.join(d, name), "wb") as f:
                f.truncate(1 << 40)

        def as_player_file(d):
            huge(d, "huge.csv")
            with open(os.path.join(d, "pellmora.ini"), "wb") as f:
                f.write(b"huge.csv\r\n")

        def as_settings_file(d):
            os.remove(os.path.join(d, "pellmora.ini"))
            huge(d, "pellmora.ini")
            huge(d, "huge.csv")

        for why, prepare, box in (("the player file", as_player_file, BOX_READ),
                                  ("the settings file", as_settings_file, BOX_OPEN)):
            with self.subTest(why):
                app = self.started(prepare, ready=False)
                self.close_box(app, box)
                self.load_typed(app, "huge.csv")
                self.close_box(app, BOX_READ)
                self.assertExitsRestored(app)

    def test_a_fifo_chosen_in_the_list_does_not_freeze_the_program(self):
        app = self.started(lambda d: os.mkfifo(os.path.join(d, "pipe.csv")))
        self.load_from_list(app, "pipe.csv")
        self.close_box(app, BOX_READ)
        # Typing now goes to the program: the menus answer.
        app.open_menu("Options")
        app.t.keys("Escape")
        app.wait_ready()
        self.assertIn(app.first_pick(), names(sample_players()))
        self.assertExitsRestored(app)


class NamesTest(FilesTestCase):
    def test_a_name_with_a_line_end_loads_but_is_not_remembered(self):
        for name in ("new\nleague.csv", "new\rleague.csv"):
            with self.subTest(repr(name)):
                app = self.started(
                    lambda d, name=name: write_players(os.path.join(d, name), SECOND))
                self.load_from_list(app, "new\ufffdleague.csv")
                self.close_box(app, BOX_WRITE)
                self.assertEqual(self.settings(app), b"players.csv\r\n")
                # The league is in all the same.
                self.assertTrue(all_rosters_empty(app.rows()), app.t.last_screen)
                self.assertIn(app.first_pick(), names(SECOND))
                self.assertExitsRestored(app)
                # The next start loads what the settings still name.
                t = self.terminal()
                t.start([PELLMORA], cwd=app.t.dir)
                again = App(t)
                again.wait_ready()
                self.assertIsNone(find_text(again.rows(), "Error"), t.last_screen)
                self.assertIn(again.first_pick(), names(sample_players()))
                self.assertExitsRestored(again)

    def test_brackets_and_question_marks_are_part_of_a_name(self):
        def prepare(d):
            write_players(os.path.join(d, "team[1].csv"), SECOND)
            write_players(os.path.join(d, "team1.csv"), THIRD)
            write_players(os.path.join(d, "what?.csv"), THIRD)
        app = self.started(prepare)
        # Typed by its exact name.
        self.load_typed(app, "team[1].csv")
        self.loaded(app)
        self.assertEqual(self.settings(app), b"team[1].csv\r\n")
        self.assertIn(app.first_pick(), names(SECOND))
        app.t.keys("F9")
        # Chosen in the list.
        self.load_from_list(app, "what?.csv")
        self.loaded(app)
        self.assertEqual(self.settings(app), b"what?.csv\r\n")
        self.assertIn(app.first_pick(), names(THIRD))
        self.assertExitsRestored(app)


class SymlinkedSettingsTest(FilesTestCase):
    def test_a_symlinked_settings_file_is_written_through_its_link(self):
        def prepare(d):
            os.mkdir(os.path.join(d, "conf"))
            os.rename(os.path.join(d, "pellmora.ini"), os.path.join(d, "conf", "real.ini"))
            os.symlink(os.path.join("conf", "real.ini"), os.path.join(d, "pellmora.ini"))
            write_players(os.path.join(d, "second.csv"), SECOND)
        app = self.started(prepare)
        self.assertIn(app.first_pick(), names(sample_players()))
        app.t.keys("F9")
        self.load_typed(app, "second.csv")
        self.loaded(app)
        ini = os.path.join(app.t.dir, "pellmora.ini")
        self.assertTrue(os.path.islink(ini))
        with open(os.path.join(app.t.dir, "conf", "real.ini"), "rb") as f:
            self.assertEqual(f.read(), b"second.csv\r\n")
        self.assertEqual(sorted(os.listdir(os.path.join(app.t.dir, "conf"))), ["real.ini"])
        self.assertExitsRestored(app)



class DecomposedAccentsTest(FilesTestCase):
    def test_a_decomposed_accent_shows_as_its_letter(self):
        # The letter and its combining mark make one character; a mark that
        # composes with nothing still takes no cell of its own.
        for written, shown in (("Ibe\u0301n\u0303ez", "Ib\u00e9\u00f1ez"),
                               ("x\u0301y", "x\ufffdy")):
            with self.subTest(shown):
                app = self.started(lambda d, w=written: write_players(
                    os.path.join(d, "players.csv"), [Player(w, 10, 12), Player(w, 10, 7)]))
                self.assertEqual(app.first_pick(), shown, app.t.last_screen)
                self.assertExitsRestored(app)

if __name__ == "__main__":
    run_tests()

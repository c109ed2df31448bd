"""pellmora in a real terminal: the four option dialogs of the Options menu,
by keyboard and by mouse, and what each choice does to the draft."""

from pellmora_e2e import (FAST_CLOCK, LIST_ROWS, OPTION_DIALOGS, PICK_GROUPS, PellmoraTestCase,
                          find_text, front_window, home_team, list_entries, listed, marked,
                          names_in, picks_wait, radio_marks, roster_lines, sample_players, titles)
from tmux_harness import run_tests

PLAYERS = sample_players()

# For each dialog, a choice other than its start-up value, by keyboard and by mouse.
CHOICES = [
    ("Speed", "10 Seconds", "120 Seconds"),
    ("Listings", "Alphabetical", "Alphabetical"),
    ("League", "Perpetual", "Perpetual"),
    ("Position", "4th", "6th"),
]
HOME_BY = {"keyboard": 4, "mouse": 6}


class OptionDialogTest(PellmoraTestCase):
    def reopened_mark(self, app, which):
        """Opens the dialog again, reads its mark and leaves it with Esc."""
        rows = app.open_option(which)
        app.t.keys("Escape")
        title = OPTION_DIALOGS[which][1]
        app.wait_rows(lambda rows: not find_text(rows, title), "%s to close" % title)
        return marked(rows)

    def test_each_dialog_opens_on_its_start_up_value(self):
        app = self.start()
        for which, (_, title, items, start) in OPTION_DIALOGS.items():
            with self.subTest(dialog=title):
                rows = app.open_option(which)
                self.assertEqual(list(radio_marks(rows)), items)
                self.assertEqual(marked(rows), start)
                self.assertTrue(find_text(rows, " Ok ") and find_text(rows, " Cancel "))
                app.t.keys("Escape")
                app.wait_rows(lambda rows: not find_text(rows, title), "%s to close" % title)
        self.assertExitsRestored(app)

    def test_a_choice_is_stored_by_keyboard_and_by_mouse(self):
        for via in ("keyboard", "mouse"):
            with self.subTest(via=via):
                app = self.start()
                for which, by_key, by_mouse in CHOICES:
                    choice = by_key if via == "keyboard" else by_mouse
                    app.set_option(which, choice, mouse=(via == "mouse"))
                    self.assertEqual(self.reopened_mark(app, which), choice, which)
                self.assertEqual(home_team(app.rows()), HOME_BY[via])
                self.assertExitsRestored(app)
                app.t.close()

    def test_cancel_esc_and_a_click_on_cancel_change_nothing(self):
        app = self.start()
        home = home_team(app.rows())
        ways = ["Tab Tab Enter", "Escape", "click Cancel"]
        for which, choice, _ in CHOICES:
            _, title, _, start = OPTION_DIALOGS[which]
            for way in ways:
                with self.subTest(dialog=title, way=way):
                    rows = app.open_option(which)
                    x, y = find_text(rows, ") " + choice)
                    app.t.click(x + 2, y)
                    app.wait_rows(lambda rows: marked(rows) == choice, "%s marked" % choice)
                    if way == "click Cancel":
                        x, y = find_text(app.rows(), " Cancel ")
                        app.t.click(x + 2, y)
                    else:
                        app.t.keys(*way.split())
                    app.wait_rows(lambda rows: not find_text(rows, title), "%s to close" % title)
                    self.assertEqual(self.reopened_mark(app, which), start)
                    self.assertEqual(home_team(app.rows()), home)
        self.assertExitsRestored(app)

    def test_draft_position_renames_the_windows_and_moves_the_home_pick(self):
        app = self.start(speed=FAST_CLOCK)
        rows = app.rows()
        old = home_team(rows)
        first = 1 if old != 1 else 2
        front = front_window(rows)
        for new, mouse in ((first, False), (3, True)):
            with self.subTest(new=new, mouse=mouse):
                app.set_option("Position", OPTION_DIALOGS["Position"][2][new - 1], mouse=mouse)
                rows = app.wait_rows(lambda rows: home_team(rows) == new, "team %d Home" % new)
                expected = {team: "Home" if team == new else "Team %d" % team
                            for team in range(1, 9)}
                self.assertEqual(titles(rows), expected)
                # Only the titles change: no window moves to the front.
                self.assertEqual(front_window(rows), front)
                self.assertEqual(self.reopened_mark(app, "Position"),
                                 OPTION_DIALOGS["Position"][2][new - 1])
        # The home pick now comes at team 3's turn, after two computer picks.
        app.t.keys("F8")
        rows = app.wait_pick_dialog(app.picks_wait(2))
        app.t.keys("Enter")
        app.wait_pick_dialog_closed()
        rows = app.wait_rows(lambda rows: names_in(rows, 3), "the home pick in window 3")
        self.assertEqual([len(names_in(rows, team)) for team in (1, 2, 3)], [1, 1, 1])
        self.assertExitsRestored(app)

    def test_speed_is_used_by_a_running_draft(self):
        # On the real clock: ten times as fast, the home team's dialog came
        # before File, Exit was through on a busy machine.
        app = self.start()
        app.set_home(8)
        app.set_option("Speed", "120 Seconds", mouse=True)
        app.t.keys("F8")
        app.wait_rows(lambda rows: names_in(rows, 1), "team 1's pick at once")
        # At 2 seconds team 2 would have picked long before this ends.
        self.assertTrue(app.stays_unchanged(app.clock(3 * 2)), app.t.last_screen)
        self.assertEqual(names_in(app.rows(), 2), [])
        # Back to 2 seconds while the clock runs: the pick is overdue.
        app.set_option("Speed", "2 Seconds")
        app.wait_rows(lambda rows: names_in(rows, 2), "team 2's pick", app.picks_wait(1))
        self.assertExitsRestored(app)

    def test_alphabetical_listing_sorts_the_pick_lists(self):
        app = self.start()
        app.set_home(1)
        app.set_option("Listings", "Alphabetical")
        app.t.keys("F8")
        rows = app.wait_pick_dialog()
        for group in PICK_GROUPS:
            with self.subTest(group=group):
                self.assertEqual(list_entries(rows, group),
                                 listed(PLAYERS, group, alphabetical=True)[:LIST_ROWS])
        app.t.keys("Enter")
        first = listed(PLAYERS, "Starters", alphabetical=True)[0]
        app.wait_pick_dialog_closed()
        app.wait_name(1, first)
        self.assertExitsRestored(app)

    def test_a_perpetual_league_hands_every_early_pick_to_the_user(self):
        app = self.start()
        app.set_home(8)
        app.set_option("League", "Perpetual")
        app.t.keys("F8")
        # Team 1 is the computer's in a standard league; here the user picks
        # for it, and for team 2 after it.
        for team, group in ((1, "Starters"), (2, "Relievers")):
            with self.subTest(team=team):
                app.wait_pick_dialog(picks_wait(1))
                name = app.focus_group(group)
                app.t.keys("Enter")
                rows = app.wait_name(team, name)
                self.assertEqual(names_in(rows, team), [name])
                self.assertEqual(names_in(rows, 8), [])
        self.assertExitsRestored(app)

    def test_the_pick_dialog_opens_over_an_open_option_dialog(self):
        app = self.start()
        app.set_home(2)
        app.set_option("Speed", "5 Seconds")
        app.t.keys("F8")
        app.wait_rows(lambda rows: names_in(rows, 1), "team 1's pick")
        app.open_option("Listings")
        # Behind the open dialog the draft goes on to the home team's turn.
        first = list_entries(app.wait_pick_dialog(picks_wait(3)), "Starters")[0]
        app.t.keys("Enter")
        rows = app.wait_rows(lambda rows: not find_text(rows, "Draft Next Player")
                             and find_text(rows, "Player Listings"),
                             "the option dialog back after the pick")
        self.assertEqual(marked(rows), "Value")
        app.t.keys("Escape")
        rows = app.wait_rows(lambda rows: names_in(rows, 2), "the home pick in window 2")
        self.assertEqual(roster_lines(rows, 2)[8], ("SP", first))
        self.assertExitsRestored(app)


if __name__ == "__main__":
    run_tests()

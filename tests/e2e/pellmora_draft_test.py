"""pellmora in a real terminal: the Draft Next Player dialog at the home
team's turn, choosing by keyboard and by mouse, and a whole draft played to
its end."""

import collections

from pellmora_e2e import (CODE_LABEL, FAST_CLOCK, GROUP_CODE, LIST_ROWS, PICK_GROUPS, PICK_TITLE,
                          SLOT_LABELS, PellmoraTestCase, all_rosters_empty, find_text,
                          list_entries, list_origin, listed, names_in, odd_ones, pick_highlight,
                          picks_wait, roster_attrs, roster_lines, sample_players)
from tmux_harness import run_tests, slow

PLAYERS = sample_players()
BY_NAME = {p.name: p for p in PLAYERS}


def lit_names(app, team):
    """The names of a window's lines in the pick colour."""
    rows, cells = app.rows(), app.t.cells()
    lines = roster_lines(rows, team)
    return [lines[i][1] for i in odd_ones(roster_attrs(cells, team))]


class PickDialogTest(PellmoraTestCase):
    def start_home_one(self):
        """The program with team 1 at home, so that F8 opens the dialog at once."""
        app = self.start()
        app.set_home(1)
        return app

    def test_the_dialog_opens_at_the_home_turn_and_enter_drafts_the_first_starter(self):
        app = self.start_home_one()
        app.t.keys("F8")
        rows = app.wait_pick_dialog()
        for title in PICK_GROUPS + ["Home Team", " OK "]:
            self.assertTrue(find_text(rows, title), "no %r in the dialog" % title)
        # Every list shows its undrafted players in the file's order.
        for group in PICK_GROUPS:
            with self.subTest(group=group):
                self.assertEqual(list_entries(rows, group), listed(PLAYERS, group)[:LIST_ROWS])
        # The home roster beside them, empty, slot by slot.
        x, y = find_text(rows, "Home Team")
        roster = [rows[y + 1 + i][x - 3:x + 10].strip() for i in range(14)]
        self.assertEqual(roster, SLOT_LABELS[:14])
        # Only the focused list, Starters, shows a highlight: its first entry.
        first = listed(PLAYERS, "Starters")[0]
        self.assertEqual(pick_highlight(app.t.cells(), rows), [("Starters", first)])
        app.t.keys("Enter")
        app.wait_pick_dialog_closed()
        rows = app.wait_name(1, first)
        self.assertIn(("SP", first), roster_lines(rows, 1))
        self.assertEqual(lit_names(app, 1), [first])
        # The draft goes on: team 2 picks, and the pick colour moves to it.
        rows = app.wait_rows(lambda rows: names_in(rows, 2), "team 2's pick", picks_wait(1))
        second = names_in(rows, 2)[0]
        app.t.wait_until(lambda: lit_names(app, 1) == [] and lit_names(app, 2) == [second],
                         "the pick colour to pass from team 1 to team 2")
        self.assertExitsRestored(app)

    def test_ways_of_choosing_a_player(self):
        def entry(group, index):
            return listed(PLAYERS, group)[index]

        def click_entry(group, index):
            x, y = list_origin(group)
            return ("click", x + 2, y + index, (group, entry(group, index)))

        cases = [
            # (what the user does, the player drafted)
            (["Tab", "Down", "Down", "Enter"], entry("Relievers", 2)),
            # The list left last counts, not a list passed on the way to OK.
            (["Tab", "Down", "Down"] + ["Tab"] * 7 + ["Enter"], entry("OF", 0)),
            # Shift-Tab leaves Starters for the home roster, which chooses nobody.
            (["BTab", "Enter"], entry("Starters", 0)),
            # Esc chooses too: the dialog cannot be left without a player.
            (["Down", "Escape"], entry("Starters", 1)),
            ([click_entry("1B", 2), "OK"], entry("1B", 2)),
            ([click_entry("Relievers", 1), click_entry("C", 3), "OK"], entry("C", 3)),
        ]
        app = self.start_home_one()
        for actions, name in cases:
            with self.subTest(actions=actions):
                app.t.keys("F8")
                rows = app.wait_pick_dialog()
                for action in actions:
                    if action == "OK":
                        x, y = find_text(rows, " OK ")
                        app.t.click(x + 2, y)
                    elif isinstance(action, tuple):
                        _, x, y, clicked = action
                        app.t.click(x, y)
                        # The clicked list takes the focus, on the clicked entry.
                        app.t.wait_until(
                            lambda: pick_highlight(app.t.cells(), app.rows()) == [clicked],
                            "%s highlighted" % (clicked,))
                    else:
                        app.t.keys(action)
                app.wait_pick_dialog_closed()
                rows = app.wait_name(1, name)
                label = CODE_LABEL[BY_NAME[name].code]
                self.assertIn((label, name), roster_lines(rows, 1))
                self.assertEqual(names_in(rows, 1), [name], app.t.last_screen)
                app.choose("Run", "Restart")
                app.wait_rows(all_rosters_empty, "every window empty")
        self.assertExitsRestored(app)


class WholeDraftTest(PellmoraTestCase):
    # How many players of each list the home roster takes: its 26 slots.
    NEEDS = {group: SLOT_LABELS.count(CODE_LABEL[GROUP_CODE[group]]) for group in PICK_GROUPS}

    @slow
    def test_a_whole_draft_to_its_end(self):
        app = self.start(speed=FAST_CLOCK)
        # Home at the end of the order: picks 8 and 9 come back to back.
        app.set_home(8)
        app.t.keys("F8")
        needs = dict(self.NEEDS)
        mine = []
        refused = False
        while len(mine) < len(SLOT_LABELS):
            rows = app.wait_pick_dialog(app.picks_wait(16))
            group = next(g for g in PICK_GROUPS if needs[g])
            if not needs["Starters"] and not refused:
                # Every pitcher's slot is full: a starter does not fit, and
                # the dialog comes back built afresh, on the first starter.
                refused = True
                first = list_entries(rows, "Starters")[0]
                app.t.keys("Down")
                app.t.wait_until(lambda: pick_highlight(app.t.cells(), app.rows())
                                 == [("Starters", list_entries(rows, "Starters")[1])],
                                 "the second starter highlighted")
                app.t.keys("Enter")
                app.t.wait_until(lambda: pick_highlight(app.t.cells(), app.rows())
                                 == [("Starters", first)], "the dialog back on the first starter")
            name = app.focus_group(group)
            app.t.keys("Enter")
            # The pick shows in the home window until the next dialog opens;
            # on the fast clock that dialog may come before a steady screen
            # shows the window (picks 8 and 9 are back to back), and then its
            # lists no longer hold him.
            app.wait_rows(lambda rows, name=name, group=group:
                          name not in list_entries(rows, group) if find_text(rows, PICK_TITLE)
                          else name in (names_in(rows, 8) or []),
                          "%s in the home window" % name, app.picks_wait(1))
            needs[group] -= 1
            mine.append(name)
        # The computer teams finish the last round; then the draft is over,
        # and Run brings no further pick.
        app.settle(quiet=app.clock(3 * 2), timeout=app.picks_wait(8))
        app.t.keys("F8")
        self.assertTrue(app.stays_unchanged(app.clock(3 * 2)), app.t.last_screen)
        self.assertFalse(find_text(app.rows(), PICK_TITLE))
        rosters = {team: app.full_roster(team) for team in range(1, 9)}
        drafted = [name for slots in rosters.values() for name in slots]
        self.assertEqual(len(set(drafted)), 8 * len(SLOT_LABELS), rosters)
        for team, slots in rosters.items():
            for label, name in zip(SLOT_LABELS, slots):
                with self.subTest(team=team, slot=label, name=name):
                    self.assertIn(name, BY_NAME)
                    self.assertEqual(CODE_LABEL[BY_NAME[name].code], label)
        self.assertEqual(collections.Counter(rosters[8]), collections.Counter(mine))
        self.assertExitsRestored(app)


if __name__ == "__main__":
    run_tests()

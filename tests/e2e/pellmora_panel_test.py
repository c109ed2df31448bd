"""pellmora on a terminal wider than 80 columns: the panel right of the team
windows fills in after each pick, leaves when the terminal narrows to 80
columns and comes back when it widens again; with a rankings export and
--opponents rank it gives each player's rank and the coach's advice."""

import re

from pellmora_e2e import (App, PELLMORA, PICK_GROUPS, PellmoraTestCase, STATUS_KEYS, list_entries,
                          names_in, status)
from tmux_harness import run_tests

PANEL_X = 81

# A line of the best players: name, position, tier and the share of runs in
# which he lasts to the home team's pick.
BEST_LINE = re.compile(r"^(\S+)\s+(SP|RP|1B|2B|3B|SS|C|OF)\s+(\d+)\s+([<>]?\d+) %$")
# The same with the export's rank before the share.
RANKED_LINE = re.compile(r"^(\S+)\s+(SP|RP|1B|2B|3B|SS|C|OF)\s+(\d+)\s+(\d+)\s+([<>]?\d+) %$")
# The coach: the pick it recommends, then what each next candidate costs.
TAKE_LINE = re.compile(r"^Take (\S+)\s+(SP|RP|1B|2B|3B|SS|C|OF)\s+(\d+)(?:\s+([<>]?\d+) %)?$")
COST_LINE = re.compile(r"^(?:then )?(\S+)\s+(-?\d+\.\d) \u00b1 (\d+\.\d)(?:\s+([<>]?\d+) %)?$")
LATEST_LINE = re.compile(r"^(\d+) (Team \d|Home)\s+(\S+)\s+(SP|RP|1B|2B|3B|SS|C|OF)$")


def panel(rows):
    """The text inside the panel's box, one entry a line, blanks cut."""
    return [row[PANEL_X + 1:-1].strip() if len(row) > PANEL_X else "" for row in rows[2:-2]]


def section(lines, heading):
    """The lines under a heading, up to the next blank line."""
    start = next(i for i, line in enumerate(lines) if line.startswith(heading)) + 1
    end = next((i for i in range(start, len(lines)) if not lines[i]), len(lines))
    return lines[start:end]


class PanelTest(PellmoraTestCase):
    def wait_panel(self, app, test, what):
        return app.wait_rows(lambda rows: len(rows[1]) > PANEL_X and test(panel(rows)), what)

    def test_the_panel_fills_in_after_a_pick_and_follows_the_terminals_width(self):
        app = self.start(width=120, height=30)
        app.set_home(8)
        self.wait_panel(app, lambda lines: lines[0] == "Round 1, pick 1, overall 1"
                        and lines[2] == "Home: pick 8, in 7 picks", "the panel of a new draft")
        app.t.keys("F8")

        def after_first_pick(lines):
            best = section(lines, "Best available")
            return (lines[0].startswith("Round 1, pick ") and section(lines, "Latest picks")
                    and len(best) == 8 and all(BEST_LINE.match(line) for line in best))
        self.wait_panel(app, after_first_pick, "the odds after the first pick")
        app.t.keys("F9")
        app.settle()
        rows = app.rows()
        lines = panel(rows)
        self.assertTrue(after_first_pick(lines), lines)
        for line in section(lines, "Best available"):
            self.assertLessEqual(int(BEST_LINE.match(line).group(4).lstrip("<>")), 100, line)
        latest = LATEST_LINE.match(section(lines, "Latest picks")[-1])
        self.assertIsNotNone(latest, lines)
        self.assertEqual(latest.group(1, 2), ("1", "Team 1"))
        self.assertIn(latest.group(3), names_in(rows, 1))

        # Narrowed to 80 columns the screen is the plain one; widened, the
        # panel is back as it was.
        app.t.resize(80, 25)
        rows = app.wait_rows(lambda rows: status(rows) == STATUS_KEYS
                             and all(len(row) <= 80 for row in rows)
                             and "Best available" not in "\n".join(rows), "the panel to go")
        app.t.resize(120, 30)
        self.wait_panel(app, lambda now: now[:len(lines)] == lines[:len(now)]
                        and section(now, "Best available") == section(lines, "Best available"),
                        "the panel to come back")
        self.assertExitsRestored(app)

    def test_at_100_columns_without_players_the_panel_says_how_to_get_them(self):
        t = self.terminal(width=100, height=25)
        self.run_dir(t, ini=None)
        t.start([PELLMORA], cwd=t.dir)
        app = App(t)
        app.wait_ready()
        # No box at 19 columns; column 80 is the background beside the
        # windows' shadows, the panel's text begins at 81.
        rows = app.wait_rows(lambda rows: "No players loaded." in rows[7], "the panel's note")
        self.assertEqual([row[PANEL_X:].strip() for row in rows[4:13]],
                         ["Home: no players", "", "Best available", "No players loaded.",
                          "File, Load reads a", "player file, and", "pellmora import",
                          "makes one.", ""])
        self.assertEqual({row[PANEL_X - 1] for row in rows[13:23]}, {"\u2591"})
        self.assertExitsRestored(app)

    def test_with_an_export_and_rank_opponents_the_coach_names_a_pick_and_its_costs(self):
        t = self.terminal(width=120, height=30)
        # 240 players of distinct surnames, the eight position groups in turn.
        syllables = ["Ka", "Lo", "Mi", "Ne", "Ru", "Ta", "Vo", "Ze"]
        positions = ["SP", "OF", "RP", "C", "1B", "2B", "3B", "SS"]
        export = '"Rank","Player","Team","Positions","ADP"\n' + "".join(
            '"%d","Juan %s","SD","%s","%.1f"\n'
            % (i, syllables[i % 8] + syllables[i // 8 % 8].lower() + syllables[i // 64].lower(),
               positions[i % 8], i + 0.5) for i in range(1, 241))
        self.run_dir(t, files={"export.csv": export.encode()})
        t.start([PELLMORA, "--rankings", "export.csv", "--opponents", "rank", "--seed", "7"],
                cwd=t.dir)
        app = App(t)
        app.wait_ready()
        app.set_home(3)

        def coach(lines):
            """(the pick, [(candidate, cost, error)], [each one's chance or None]) of the coach
            for pick 3, or None."""
            if "Coach for pick 3" not in lines:
                return None
            rows = section(lines, "Coach for pick 3")
            take = TAKE_LINE.match(rows[0]) if rows else None
            costs = [COST_LINE.match(row) for row in rows[1:]]
            if not take or len(costs) != 3 or not all(costs):
                return None
            return take.group(1), [(c.group(1), float(c.group(2)), float(c.group(3)))
                                   for c in costs], [m.group(4) for m in [take] + costs]

        lines = panel(self.wait_panel(app, coach, "the coach's advice"))
        best = section(lines, "Best available Tier Rank   Left")
        self.assertTrue(best and all(RANKED_LINE.match(line) for line in best), lines)
        ranks = [int(RANKED_LINE.match(line).group(4)) for line in best]
        self.assertEqual(ranks, sorted(ranks), lines)
        take, costs, chances = coach(lines)
        self.assertEqual(len({take} | {name for name, _, _ in costs}), 4, lines)
        # Only players likely there at pick 3, each who may be gone with his
        # chance to be there.
        for chance in chances:
            self.assertTrue(chance is None or int(chance.lstrip("<>")) >= 50, lines)
        for _, cost, error in costs:
            self.assertLessEqual(cost, 0, lines)
            self.assertGreaterEqual(error, 0, lines)

        # At the home team's own turn the odds look to its following pick,
        # 14: not every player left lasts that long.
        app.t.keys("F8")
        app.wait_pick_dialog()

        def own_turn(lines):
            best = section(lines, "Best available Tier Rank   Left")
            return ("Home: pick 3, now" in lines and coach(lines) and best
                    and all(RANKED_LINE.match(line) for line in best)
                    and any(int(RANKED_LINE.match(line).group(5).lstrip("<>")) < 50
                            for line in best))
        self.wait_panel(app, own_turn, "the odds to pick 14 at the home team's turn")
        rows = app.rows()
        app.focus_group(next(g for g in PICK_GROUPS if list_entries(rows, g)[0]))
        app.t.keys("Enter")
        app.wait_pick_dialog_closed()
        app.t.keys("F9")
        self.assertExitsRestored(app)


if __name__ == "__main__":
    run_tests()

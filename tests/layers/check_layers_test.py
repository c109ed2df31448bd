"""The layer checker on small trees written to a temporary directory."""

import os
import tempfile
import unittest

import check_layers


def run_on(files):
    """Writes {path: text} under a fresh root and returns the checker's lines."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        return check_layers.check(root)


VIEW = {"tui/view.h": "#pragma once\n"}


class CheckerTest(unittest.TestCase):
    def test_allowed_includes_pass(self):
        cases = [
            ("own folder", {"tui/button.cpp": '#include "tui/view.h"\n'}),
            ("a layer below", {"dialogs/d.cpp": '#include "tui/view.h"\n'}),
            ("below through another layer", {"draft/d.cpp": '#include "unicode/u.h"\n'}),
            ("system headers are not checked", {"league/l.cpp": "#include <ncurses.h>\n"}),
            ("anything from main.cpp", {"main.cpp": '#include "shell/application.h"\n'}),
            ("a test of its layer", {"tests/tui/t.cpp": '#include "tui/view.h"\n'}),
            ("tests/support", {"tests/league/t.cpp": '#include "tests/support/s.h"\n'}),
            ("a header beside the test",
             {"tests/tui/t.cpp": '#include "fixture.h"\n', "tests/tui/fixture.h": ""}),
            ("commented out", {"league/l.cpp": '// #include "tui/view.h"\n'}),
        ]
        for name, files in cases:
            with self.subTest(name):
                self.assertEqual(run_on({**VIEW, **files}), [])

    def test_upward_include_names_file_line_and_rule(self):
        problems = run_on({**VIEW, "league/roster.cpp": '#include <string>\n\n#include "tui/view.h"\n'})
        self.assertEqual(
            problems,
            ['league/roster.cpp:3: league may not include "tui/view.h" (tui); '
             "league builds on: runtime, unicode"])

    def test_violations_are_found(self):
        cases = [
            ("a layer above", {"dialogs/d.cpp": '#include "shell/team_window.h"\n'},
             'dialogs/d.cpp:1: dialogs may not include "shell/team_window.h" (shell)'),
            ("a sibling layer", {"tui/t.cpp": '#include "runtime/utf8.h"\n'},
             'tui/t.cpp:1: tui may not include "runtime/utf8.h" (runtime)'),
            ("a test above its layer", {"tests/draft/t.cpp": '  #  include "tui/pilot.h"\n'},
             'tests/draft/t.cpp:1: tests/draft may not include "tui/pilot.h" (tui)'),
            ("another layer's tests", {"tests/tui/t.cpp": '#include "tests/shell/p.h"\n'},
             'tests/tui/t.cpp:1: tests/tui may not include "tests/shell/p.h" (tests/shell)'),
            ("a folder with no rule", {"gadgets/g.cpp": "\n"},
             "gadgets/g.cpp:1: folder 'gadgets' has no line in the layer table"),
            ("an unknown folder included", {"league/l.h": '#include "gadgets/g.h"\n'},
             'league/l.h:1: league may not include "gadgets/g.h" (gadgets)'),
            ("out of the tree", {"league/l.h": '#include "../../x.h"\n'},
             'league/l.h:1: "../../x.h" is outside the project'),
            # The project root is on the include path, so <tui/view.h> finds
            # the project's header as "tui/view.h" does.
            ("a layer above in angle brackets",
             {**VIEW, "league/l.cpp": "#include <string>\n#include <tui/view.h>\n"},
             'league/l.cpp:2: league may not include <tui/view.h> (tui)'),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                problems = run_on(files)
                self.assertEqual(len(problems), 1, problems)
                self.assertTrue(problems[0].startswith(expected), problems[0])

    def test_build_trees_are_skipped(self):
        files = {"build/CMakeCache.txt": "", "build/gen/x.cpp": '#include "tui/view.h"\n'}
        self.assertEqual(run_on(files), [])


if __name__ == "__main__":
    unittest.main()

"""Drives a program in a real terminal: a private tmux server with one pane.

Each Terminal has its own tmux server (its own socket, -L pm-e2e-...), its own
temporary directory and a pane of the size asked for (80 x 25 by default)
with TERM=xterm-256color and a UTF-8 locale. Keys go in with send-keys, mouse
reports as the raw bytes a terminal sends, and the screen comes back with
capture-pane. Every wait polls with a deadline and, when it runs out, fails
with the last screen in the message; nothing sleeps a fixed time hoping it is
enough.

    with Terminal() as t:
        t.start([program])
        t.wait_for("F10 Menu")
        t.keys("F10")
        ...
        self.assertEqual(t.exit_code(), 0)
        self.assertEqual(t.restored_problems(), [])

See README.md in this folder for the whole API.
"""

import itertools
import os
import re
import shlex
import shutil
import subprocess
import tempfile
import time
from collections import namedtuple

TMUX = os.environ.get("E2E_TMUX", "tmux")

# Deadline of a wait, in seconds; E2E_TIMEOUT_SCALE stretches it for slow
# builds (sanitizers).
TIMEOUT = 10.0 * float(os.environ.get("E2E_TIMEOUT_SCALE", "1"))
POLL = 0.05

# libfaketime (E2E_FAKETIME names the library, when CMake found it): a
# program started with speed=N sees a clock that runs N times as fast as the
# real one, the wall clock and CLOCK_MONOTONIC alike, and its timed waits
# (poll, sleeps) end N times as soon. Without it, speed is 1.
FAKETIME = os.environ.get("E2E_FAKETIME", "")

# One cell of the screen with its colours: fg and bg are colour numbers
# (0 to 15 for the sixteen terminal colours, 16 to 255 beyond) or None for
# the terminal's default.
Cell = namedtuple("Cell", "ch fg bg bold underline reverse")

_counter = itertools.count()

# Runs the program in the pane, then records how the terminal was left and
# the exit code (written last, so that when it exists everything else does),
# and keeps the pane alive: a dead pane loses output not yet read and tmux
# resets its modes, so neither could be checked.
_WRAPPER = """\
ulimit -c 0
# Ctrl-C and Ctrl-\\ reach the whole foreground group: the wrapper waits them
# out (a trap, not an ignore, which the program would inherit).
trap : INT QUIT
export TERM="$E2E_TERM"
cd "$E2E_CWD" || exit 99
"$@"
rc=$?
stty -a > "$E2E_DIR/stty" 2>&1
echo $rc > "$E2E_DIR/rc.tmp" && mv "$E2E_DIR/rc.tmp" "$E2E_DIR/rc"
exec sleep 86400
"""


class E2EFailure(AssertionError):
    pass


class Terminal:
    """One tmux server with one pane, for one test."""

    def __init__(self, width=80, height=25, term="xterm-256color", env=None):
        self.width = width
        self.height = height
        self.term = term
        self.dir = tempfile.mkdtemp(prefix="pm-e2e-")
        self.socket = "pm-e2e-%d-%d" % (os.getpid(), next(_counter))
        self.env = dict(os.environ)
        self.env.update({"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"})
        self.env.update(env or {})
        self.last_screen = ""
        self.speed = 1
        self._started = False
        self._shell = False
        self._conf = os.path.join(self.dir, "tmux.conf")
        with open(self._conf, "w") as f:
            # No status bar (it would take a row of the pane); the pane stays
            # after the program ends so that its last screen can be read.
            f.write("set -g status off\n")
            f.write("set -g remain-on-exit on\n")
            f.write("set -g default-terminal %s\n" % term)
            f.write("set -g history-limit 0\n")

    # -- starting ----------------------------------------------------------

    def start(self, argv, cwd=None, env=None, speed=1):
        """Runs argv in the pane, in cwd (default: the temporary directory);
        speed > 1 runs it on a faster clock (see FAKETIME), self.speed tells
        the speed it got."""
        self.speed = speed if FAKETIME else 1
        if self.speed != 1:
            # Only the program gets the library, not the wrapper around it.
            argv = ["env", "-u", "FAKETIME_DONT_FAKE_MONOTONIC", "LD_PRELOAD=" + FAKETIME,
                    "FAKETIME=+0 x%g" % self.speed] + list(argv)
        wrapper = os.path.join(self.dir, "run.sh")
        with open(wrapper, "w") as f:
            f.write(_WRAPPER)
        variables = {"E2E_DIR": self.dir, "E2E_CWD": cwd or self.dir, "E2E_TERM": self.term}
        variables.update(env or {})
        self._new_session(shlex.join(["sh", wrapper] + [str(a) for a in argv]), variables)

    def start_shell(self, prompt="e2e$ "):
        """Starts an interactive shell with job control, for Ctrl-Z and fg;
        run a program in it with shell_run."""
        rc = os.path.join(self.dir, "shellrc")
        with open(rc, "w") as f:
            f.write("PS1=%s\n" % shlex.quote(prompt))
        bash = shutil.which("bash")
        argv = [bash, "--rcfile", rc, "--noprofile", "-i"] if bash else ["sh", "-i"]
        self._shell = True
        self.prompt = prompt
        self._new_session(shlex.join(argv), {"ENV": rc, "TERM": self.term})
        self.wait_for(prompt)

    def shell_run(self, argv):
        """Types a command line into the shell and presses Enter."""
        self.type(shlex.join([str(a) for a in argv]))
        self.keys("Enter")

    def shell_exit_code(self, timeout=None):
        """Once the program run with shell_run has ended: its exit code, as
        the shell saw it."""
        marker = "e2e-exit-%d" % next(_counter)
        self.type('echo "%s=$?"' % marker)
        self.keys("Enter")
        pattern = re.compile(r"^%s=(\d+)$" % marker, re.M)
        return int(pattern.search(self.wait_for(pattern, timeout)).group(1))

    def _new_session(self, command, variables):
        args = ["new-session", "-d", "-s", "main", "-x", str(self.width), "-y", str(self.height)]
        for name, value in variables.items():
            args += ["-e", "%s=%s" % (name, value)]
        self._tmux(*args, "-c", self.dir, command)
        self._started = True

    # -- input ---------------------------------------------------------------

    def keys(self, *names):
        """Presses keys by tmux's names: "F10", "Enter", "Escape", "M-x"
        (Alt+x), "C-z", "Home", "BTab" (Shift+Tab), ..."""
        self._tmux("send-keys", "-t", "main", *names)

    def type(self, text):
        """Types text as it stands (no key names)."""
        self._tmux("send-keys", "-t", "main", "-l", text)

    def send_bytes(self, data):
        """Sends raw bytes, as a terminal would: escape sequences, 8-bit bytes."""
        if isinstance(data, str):
            data = data.encode()
        if data:
            self._tmux("send-keys", "-t", "main", "-H", *["%02x" % b for b in data])

    def click(self, x, y, button=1):
        """A press and a release at cell x, y (from 0, as the program counts)."""
        self.mouse_down(x, y, button)
        self.mouse_up(x, y, button)

    def double_click(self, x, y, button=1):
        """Two clicks in one write, so that they come well within the
        program's double-click time however busy the machine is."""
        press = self._mouse_report(button - 1, x, y, True)
        release = self._mouse_report(button - 1, x, y, False)
        self.send_bytes((press + release) * 2)

    def fast_click(self, x, y, to_x, to_y, button=1):
        """A press at x, y, a move to to_x, to_y with the button held and the
        release there, in one write: a fast click over a slow link."""
        self.send_bytes(self._mouse_report(button - 1, x, y, True)
                        + self._mouse_report(button - 1 + 32, to_x, to_y, True)
                        + self._mouse_report(button - 1, to_x, to_y, False))

    def key_bytes(self, capability):
        """What the terminal sends for a key, by its terminfo name ("kf9")."""
        got = subprocess.run(["tput", "-T", self.term, capability], capture_output=True)
        return got.stdout.decode("latin-1")

    def mouse_down(self, x, y, button=1):
        self.send_bytes(self._mouse_report(button - 1, x, y, True))

    def mouse_up(self, x, y, button=1):
        self.send_bytes(self._mouse_report(button - 1, x, y, False))

    def mouse_drag(self, x, y, button=1):
        """A move to x, y with the button held."""
        self.send_bytes(self._mouse_report(button - 1 + 32, x, y, True))

    def wheel(self, x, y, direction):
        """One turn of the wheel: -1 up, +1 down."""
        self.send_bytes(self._mouse_report(64 if direction < 0 else 65, x, y, True))

    def _mouse_report(self, code, x, y, press):
        # What ncurses asks the terminal for: SGR reports when the terminal's
        # key_mouse is ESC [ <, else the old X10 form.
        if self._mouse_key() == "\x1b[<":
            return "\x1b[<%d;%d;%d%s" % (code, x + 1, y + 1, "M" if press else "m")
        if not press and code < 32:
            code = 3
        return "\x1b[M" + chr(32 + code) + chr(33 + x) + chr(33 + y)

    def _mouse_key(self):
        if not hasattr(self, "_kmous"):
            got = subprocess.run(["tput", "-T", self.term, "kmous"], capture_output=True)
            self._kmous = got.stdout.decode("latin-1")
        return self._kmous

    def resize(self, width, height):
        self._tmux("resize-window", "-t", "main", "-x", str(width), "-y", str(height))
        self.width, self.height = width, height

    # -- output --------------------------------------------------------------

    def lines(self):
        """The screen as a list of rows, trailing blanks cut."""
        out = self._tmux("capture-pane", "-p", "-t", "main")
        rows = [row.rstrip() for row in out.split("\n")][: self.height]
        rows += [""] * (self.height - len(rows))
        self.last_screen = "\n".join(rows)
        return rows

    def screen(self):
        """The screen as one text, rows joined by newlines."""
        return "\n".join(self.lines())

    def text(self):
        """The screen's words joined by single blanks: for texts that may wrap."""
        return " ".join(self.screen().split())

    def cells(self):
        """The screen as rows of Cell, with colours and attributes."""
        return self.snapshot()[1]

    def snapshot(self):
        """(lines(), cells()) of one capture: a check that reads both the
        text and the colours cannot see two different screens."""
        out = self._tmux("capture-pane", "-p", "-e", "-t", "main")
        cells = parse_sgr_screen(out)[: self.height]
        rows = ["".join(cell.ch for cell in row).rstrip() for row in cells]
        rows += [""] * (self.height - len(rows))
        self.last_screen = "\n".join(rows)
        return rows, cells

    def pane(self, name):
        """A tmux format variable of the pane, e.g. "alternate_on"."""
        return self._tmux("display-message", "-p", "-t", "main", "#{%s}" % name).strip()

    # -- waiting ---------------------------------------------------------------

    def wait_until(self, probe, what, timeout=None):
        """Polls probe() until it returns something true, and returns that."""
        deadline = time.monotonic() + (timeout or TIMEOUT)
        while True:
            got = probe()
            if got:
                return got
            if time.monotonic() > deadline:
                raise E2EFailure(
                    "timed out waiting for %s; the screen was:\n%s" % (what, self.last_screen)
                )
            time.sleep(POLL)

    def wait_for(self, expected, timeout=None):
        """Waits until the screen shows expected: a text (anywhere on the
        screen, or across wrapped rows), a compiled regular expression, or a
        function of the screen text. Returns the screen."""
        if callable(expected):
            test = expected
        elif isinstance(expected, re.Pattern):
            test = expected.search
        else:
            squeezed = " ".join(expected.split())
            test = lambda s: expected in s or squeezed in " ".join(s.split())

        def probe():
            s = self.screen()
            return s if test(s) else None

        return self.wait_until(probe, repr(expected), timeout)

    def wait_gone(self, text, timeout=None):
        return self.wait_for(lambda s: text not in s, timeout)

    def wait_pane(self, name, value, timeout=None):
        """Waits until a tmux format variable of the pane has value."""
        self.wait_until(
            lambda: self.pane(name) == value, "%s to become %s" % (name, value), timeout
        )

    def exit_code(self, timeout=None):
        """Waits for the program started with start to end; its exit code
        (128 + N when signal N ended it)."""
        path = os.path.join(self.dir, "rc")

        def probe():
            self.lines()
            if os.path.exists(path):
                with open(path) as f:
                    return f.read().strip() or None
            return None

        return int(self.wait_until(probe, "the program to end", timeout))

    def program_pid(self, timeout=None):
        """The process id of the program (the child of the pane's shell)."""
        shell = int(self.pane("pane_pid"))

        def probe():
            try:
                with open("/proc/%d/task/%d/children" % (shell, shell)) as f:
                    children = f.read().split()
            except OSError:
                return None
            return int(children[0]) if children else None

        return self.wait_until(probe, "the program's process", timeout)

    # -- after the end -------------------------------------------------------------

    def restored_problems(self):
        """What is wrong with the terminal the program left behind: a list of
        findings, empty when it was given back as it was. Call after exit_code
        (or, in a shell, once the prompt is back)."""
        problems = []
        expected = {
            "alternate_on": "0",
            "mouse_any_flag": "0",
            "cursor_flag": "1",
            "keypad_flag": "0",
            "keypad_cursor_flag": "0",
            "insert_flag": "0",
        }
        for name, value in expected.items():
            got = self.pane(name)
            if got != value:
                problems.append("%s is %s" % (name, got))
        path = os.path.join(self.dir, "stty")
        if not self._shell:
            try:
                with open(path) as f:
                    words = f.read().replace(";", " ").split()
            except OSError:
                return problems + ["no stty record"]
            for mode in ("icanon", "echo", "isig", "icrnl", "opost", "onlcr", "ixon"):
                if mode not in words:
                    problems.append("stty shows -%s" % mode)
        return problems

    # -- plumbing ------------------------------------------------------------

    def _tmux(self, *args, check=True):
        command = [TMUX, "-u", "-L", self.socket, "-f", self._conf] + list(args)
        done = subprocess.run(command, capture_output=True, env=self.env)
        if check and done.returncode != 0:
            raise E2EFailure(
                "tmux %s failed: %s" % (" ".join(args[:2]), done.stderr.decode(errors="replace"))
            )
        return done.stdout.decode("utf-8", errors="replace")

    def hang_up(self):
        """Closes the terminal under the program, as closing its window does:
        the tmux server goes, the temporary directory stays until close."""
        self._tmux("kill-server")
        self._started = False

    def close(self):
        if self._started:
            self._tmux("kill-server", check=False)
        if os.environ.get("E2E_KEEP"):
            print("kept", self.dir)
        else:
            shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False


_SGR = re.compile(r"\x1b\[([0-9;:]*)m")


def parse_sgr_screen(text):
    """capture-pane -e output as rows of Cell. tmux writes only the changes
    from one cell to the next, across row ends too, so the state runs on."""
    state = {"fg": None, "bg": None, "bold": False, "underline": False, "reverse": False}
    return [_parse_sgr_row(row, state) for row in text.split("\n")]


def _parse_sgr_row(row, state):
    cells = []
    pos = 0
    while pos < len(row):
        m = _SGR.match(row, pos)
        if m:
            _apply_sgr(state, m.group(1))
            pos = m.end()
            continue
        if row[pos] == "\x1b":  # another sequence: skip it whole
            end = re.compile(r"\x1b(\[[0-9;?]*[A-Za-z]|\][^\x07]*\x07|.)").match(row, pos)
            pos = end.end() if end else pos + 1
            continue
        cells.append(Cell(row[pos], **state))
        pos += 1
    return cells


def _apply_sgr(state, params):
    codes = [int(p) if p.isdigit() else 0 for p in re.split("[;:]", params)] if params else [0]
    i = 0
    while i < len(codes):
        c = codes[i]
        if c == 0:
            state.update(fg=None, bg=None, bold=False, underline=False, reverse=False)
        elif c == 1:
            state["bold"] = True
        elif c == 4:
            state["underline"] = True
        elif c == 7:
            state["reverse"] = True
        elif c == 22:
            state["bold"] = False
        elif c == 24:
            state["underline"] = False
        elif c == 27:
            state["reverse"] = False
        elif 30 <= c <= 37:
            state["fg"] = c - 30
        elif 40 <= c <= 47:
            state["bg"] = c - 40
        elif 90 <= c <= 97:
            state["fg"] = c - 90 + 8
        elif 100 <= c <= 107:
            state["bg"] = c - 100 + 8
        elif c == 39:
            state["fg"] = None
        elif c == 49:
            state["bg"] = None
        elif c in (38, 48) and i + 2 < len(codes) and codes[i + 1] == 5:
            state["fg" if c == 38 else "bg"] = codes[i + 2]
            i += 2
        elif c in (38, 48) and i + 4 < len(codes) and codes[i + 1] == 2:
            i += 4  # true colour: not used by the framework
        i += 1


def slow(test):
    """Marks a test that takes long however fast its clock runs: ctest
    labels it slow, so that `ctest -LE slow` leaves it out."""
    test.e2e_slow = True
    return test


def run_tests():
    """The main of a test script: --list prints the test names (one a line,
    for CMake, "slow" after the name of a slow one); any other arguments are
    passed to unittest."""
    import sys
    import unittest

    main = sys.modules["__main__"]
    if sys.argv[1:] == ["--list"]:
        suite = unittest.defaultTestLoader.loadTestsFromModule(main)

        def walk(s):
            for t in s:
                if isinstance(t, unittest.TestSuite):
                    yield from walk(t)
                else:
                    slow = getattr(getattr(t, t._testMethodName), "e2e_slow", False)
                    yield t.id().split(".", 1)[1] + (" slow" if slow else "")

        for name in walk(suite):
            print(name)
        return
    unittest.main(module=main, verbosity=2)

"""The real binary on a pseudo-terminal, as a user's terminal runs it.

The figures that need the exact moment output reaches the terminal (the
lateness of each pick, the bytes a pick writes, start-up to the first
screen) read the program's output straight from the master side of a
pseudo-terminal of 80 x 25 and stamp every read with the monotonic clock.
Output that arrives with less than BurstGapS between reads is one burst:
the program writes a screen update in one go, so each update is one burst.
"""

import fcntl
import os
import pty
import re
import select
import shutil
import signal
import struct
import sys
import tempfile
import termios
import time

Columns = 80
Rows = 25
Term = "xterm-256color"

# xterm's codes for the keys the figures press.
KeyF8 = b"\x1b[19~"
KeyEnter = b"\r"
KeyAltF = b"\x1bf"

# Help line of the "Draft Next Player" dialog: its appearance marks the home
# team's turn.
PickDialogText = b"ENTER to select"
# Status line: its appearance marks the first complete screen.
StatusLineText = b"F10 Menu"

BurstGapS = 0.030

# Control sequences: CSI ..., a character-set choice, any other ESC pair.
ControlSequence = re.compile(rb"\x1b\[[0-?]*[ -/]*[@-~]|\x1b[()*+].|\x1b.")


def Text(data):
    """What the output shows, less its control sequences: a text that the
    program writes in two colours (a hot key) reads as one again."""
    return ControlSequence.sub(b"", bytes(data))

SampleDir = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sample")


def LeagueDir():
    """A temporary directory holding the bundled league, as a user's would."""
    path = tempfile.mkdtemp(prefix="pellmora-bench-")
    for name in ("pellmora.ini", "players.csv"):
        shutil.copy(os.path.join(SampleDir, name), os.path.join(path, name))
    return path


class Burst:
    def __init__(self, start_ns):
        self.StartNs = start_ns
        self.EndNs = start_ns
        self.Data = bytearray()

    def Contains(self, text):
        return text in Text(self.Data)


class PtySession:
    """Runs argv in cwd on a new pseudo-terminal and records its output."""

    def __init__(self, argv, cwd):
        env = dict(os.environ)
        env.pop("TMUX", None)
        env.update(TERM=Term, LANG="C.UTF-8", LC_ALL="C.UTF-8",
                   COLUMNS=str(Columns), LINES=str(Rows))
        self.SpawnNs = time.monotonic_ns()
        pid, fd = pty.fork()
        if pid == 0:
            try:
                fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", Rows, Columns, 0, 0))
                os.chdir(cwd)
                os.execvpe(argv[0], argv, env)
            finally:
                os._exit(127)
        self.Pid = pid
        self.Fd = fd
        self.Chunks = []  # (monotonic ns, bytes) of every read
        self.Total = bytearray()
        self.ExitStatus = None

    def Send(self, data):
        os.write(self.Fd, data)

    def Read(self, timeout_s):
        """Reads what is there within timeout_s; returns the chunk or None."""
        if self.Fd is None:
            return None
        ready, _, _ = select.select([self.Fd], [], [], max(timeout_s, 0))
        if not ready:
            return None
        try:
            data = os.read(self.Fd, 65536)
        except OSError:  # EIO: the program has gone and closed the terminal
            data = b""
        now = time.monotonic_ns()
        if not data:
            os.close(self.Fd)
            self.Fd = None
            return None
        self.Chunks.append((now, data))
        self.Total += data
        return now, data

    def NextBurst(self, timeout_s):
        """Waits up to timeout_s for output, then reads until it pauses."""
        first = self.Read(timeout_s)
        if first is None:
            return None
        burst = Burst(first[0])
        burst.Data += first[1]
        while True:
            more = self.Read(BurstGapS)
            if more is None:
                return burst
            burst.EndNs = more[0]
            burst.Data += more[1]

    def WaitFor(self, text, timeout_s):
        """Reads until text has appeared; returns the stamp of that read."""
        deadline = time.monotonic() + timeout_s
        start = len(self.Total)
        while time.monotonic() < deadline:
            got = self.Read(deadline - time.monotonic())
            if got is None:
                if self.Fd is None:
                    break
                continue
            # The text may straddle two reads; a control sequence within it
            # may too, so look at everything since the wait began.
            if text in Text(self.Total[start:]):
                return got[0]
        raise TimeoutError("no %r within %.0f s" % (text, timeout_s))

    def Quiet(self, quiet_s=0.2, timeout_s=10):
        """Reads until the program has written nothing for quiet_s."""
        deadline = time.monotonic() + timeout_s
        while time.monotonic() < deadline:
            if self.Read(quiet_s) is None:
                return

    def Exit(self, timeout_s=10):
        """File, Exit (Alt+F, then x); waits for the program to end."""
        self.Send(KeyAltF)
        self.NextBurst(5)  # the File menu drops down
        self.Send(b"x")
        return self.Wait(timeout_s)

    def Wait(self, timeout_s):
        deadline = time.monotonic() + timeout_s
        while time.monotonic() < deadline:
            self.Read(0.05)
            pid, status = os.waitpid(self.Pid, os.WNOHANG)
            if pid == self.Pid:
                self.ExitStatus = os.waitstatus_to_exitcode(status)
                self.Drain()
                return self.ExitStatus
        self.Kill()
        raise TimeoutError("the program did not end within %.0f s" % timeout_s)

    def Drain(self):
        while self.Fd is not None and self.Read(0.05) is not None:
            pass
        if self.Fd is not None:
            os.close(self.Fd)
            self.Fd = None

    def Kill(self):
        if self.ExitStatus is None:
            try:
                os.kill(self.Pid, signal.SIGTERM)
                os.waitpid(self.Pid, 0)
            except (ProcessLookupError, ChildProcessError):
                pass
            self.ExitStatus = -signal.SIGTERM
        self.Drain()


def Median(values):
    ordered = sorted(values)
    n = len(ordered)
    if n == 0:
        return float("nan")
    return ordered[n // 2] if n % 2 else (ordered[n // 2 - 1] + ordered[n // 2]) / 2


def Percentile(values, p):
    ordered = sorted(values)
    if not ordered:
        return float("nan")
    k = min(len(ordered) - 1, max(0, int(round(p / 100 * (len(ordered) - 1)))))
    return ordered[k]


def Binary(argv):
    if len(argv) < 2:
        sys.exit("usage: %s PATH-TO-pellmora [options]" % argv[0])
    path = os.path.abspath(argv[1])
    if not os.access(path, os.X_OK):
        sys.exit("%s: no program at %s" % (argv[0], path))
    return path

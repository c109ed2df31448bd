#!/usr/bin/env python3
"""Peak memory of the real binary: /usr/bin/time -v around a run that starts
on the bundled league in a pseudo-terminal of 80 x 25, drafts a few picks
(F8; the home team's dialog answered as in pick_clock.py) and leaves with
File, Exit. Prints the maximum resident set size.

usage: memory.py PATH-TO-pellmora [--picks N]
"""

import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the scripts

import argparse
import os
import re
import tempfile

import pick_clock
import pty_session as ps


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--picks", type=int, default=10)
    args = parser.parse_args()
    binary = ps.Binary([sys.argv[0], args.binary])
    if not os.access("/usr/bin/time", os.X_OK):
        sys.exit("memory: /usr/bin/time is missing (apt-get install -y time)")
    handle, report = tempfile.mkstemp(prefix="pellmora-bench-time-")
    os.close(handle)
    try:
        result = pick_clock.Measure(["/usr/bin/time", "-v", "-o", report, binary], args.picks)
        with open(report) as f:
            text = f.read()
    finally:
        os.unlink(report)
    rss = re.search(r"Maximum resident set size \(kbytes\): (\d+)", text)
    if not rss:
        sys.exit("memory: no resident set size in the report of /usr/bin/time:\n" + text)
    status = re.search(r"Exit status: (\d+)", text)
    print("peak memory (max resident set size) of a run with %d picks and File, Exit: %d KiB (%.1f MiB)"
          % (result["picks_seen"], int(rss.group(1)), int(rss.group(1)) / 1024))
    print("  exit status %s; %s" % (status.group(1) if status else "?",
                                    " ".join(l.strip() for l in text.splitlines()
                                             if "page faults" in l)))


if __name__ == "__main__":
    main()

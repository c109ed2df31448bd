#!/usr/bin/env python3
"""Figure 9: `pellmora import` of a made-up export beside a streaming
reference that keeps only the best 454 (import_reference.cpp), in one run,
the two alternating: median wall time and peak memory (the maximum resident
set, as GNU time tells it) of each, for each size.

usage: import.py PATH-TO-pellmora PATH-TO-reference [ROWS ...]   (default 100000 1000000)"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
RUNS = int(os.environ.get("IMPORT_RUNS", "7"))


def measure(argv, work):
    """(seconds, peak KiB) of one run of argv, which must succeed. GNU time
    tells the peak: a child forked from Python would count Python's pages."""
    report = os.path.join(work, "time")
    start = time.perf_counter()
    done = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report] + argv,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    seconds = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit("failed: %s (status %d)" % (" ".join(argv), done.returncode))
    with open(report) as f:
        return seconds, int(f.read().split()[-1])


def main():
    program, reference = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    sizes = [int(rows) for rows in sys.argv[3:]] or [100_000, 1_000_000]
    with tempfile.TemporaryDirectory(prefix="pm-bench-import-") as work:
        export = os.path.join(work, "export.csv")
        out = os.path.join(work, "out.csv")
        print("%10s  %-9s %9s %9s %9s" % ("rows", "", "median ms", "min ms", "peak MiB"))
        for rows in sizes:
            subprocess.run([sys.executable, os.path.join(HERE, "make_export.py"), str(rows),
                            export], check=True)
            runs = {"pellmora": [], "reference": []}
            for _ in range(RUNS):
                runs["pellmora"].append(
                    measure([program, "import", export, "-o", out, "--force"], work))
                runs["reference"].append(measure([reference, export, out], work))
            medians = {}
            for name, got in runs.items():
                times = [t for t, _ in got]
                medians[name] = statistics.median(times)
                print("%10d  %-9s %9.1f %9.1f %9.1f" % (rows, name, medians[name] * 1000,
                                                         min(times) * 1000,
                                                         max(m for _, m in got) / 1024))
            print("%10d  ratio     %9.2f" % (rows, medians["pellmora"] / medians["reference"]))


if __name__ == "__main__":
    main()

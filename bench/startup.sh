#!/usr/bin/env bash
# Start-up of the real binary: spawn to the first complete screen over 20
# runs in a pseudo-terminal (startup.py), alternating with the bare ncurses
# program of startup_reference.cpp (built beside the binary as
# bench/pellmora_startup_reference, or named by STARTUP_REFERENCE), and the
# system calls of each to its first screen when strace is there; then with
# hyperfine the whole cycle of one start, the first screen and File, Exit,
# beside the floor of starting the binary at all (--version) and of the
# Python driver alone.
#
# usage: bench/startup.sh PATH-TO-pellmora
set -euo pipefail

bin=$(realpath "${1:?usage: $0 PATH-TO-pellmora}")
here=$(cd "$(dirname "$0")" && pwd)

# The interpreter itself, not a launcher script in front of it.
python=$(python3 -c 'import sys; print(sys.executable)')

reference=${STARTUP_REFERENCE:-$(dirname "$bin")/bench/pellmora_startup_reference}
if [[ -x $reference ]]; then
    "$python" "$here/startup.py" "$bin" --runs "${STARTUP_RUNS:-20}" --reference "$reference" --syscalls
else
    echo "startup: no $reference (build with -DPELLMORA_BENCH=ON): the bare program is left out"
    "$python" "$here/startup.py" "$bin" --runs "${STARTUP_RUNS:-20}"
fi

if command -v hyperfine >/dev/null; then
    hyperfine --style basic --warmup 3 --runs 20 -N \
        -n "start, first screen, File Exit" "$python $here/startup.py $bin --once" \
        -n "python3 driver alone" "$python -c 'import sys; sys.path.insert(0, \"$here\"); import pty_session'" \
        -n "pellmora --version" "$bin --version"
else
    echo "startup: hyperfine not installed (apt-get install -y hyperfine): the cycle figures are left out"
fi

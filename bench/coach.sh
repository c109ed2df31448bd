#!/usr/bin/env bash
# The coach's cost on the real binary in a pseudo-terminal: the panel at
# 120 x 30 without the coach, with it under seed and under rank, in one run;
# see coach.py. 30 picks each by default (about 4 minutes in all);
# PELLMORA_BENCH_PICKS or --picks N for more.
#
# usage: bench/coach.sh PATH-TO-pellmora [--picks N] [--json FILE]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(realpath "${1:?usage: $0 PATH-TO-pellmora [--picks N] [--json FILE]}")
shift
exec python3 "$here/coach.py" "$bin" "$@"

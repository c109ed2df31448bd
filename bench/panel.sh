#!/usr/bin/env bash
# The companion panel's cost on the real binary in a pseudo-terminal: the
# same computer draft at 120 x 30 and at 80 x 25 in one run; see panel.py.
# 40 picks at each size by default (about 3 minutes in all);
# PELLMORA_BENCH_PICKS or --picks N for more.
#
# usage: bench/panel.sh PATH-TO-pellmora [--picks N] [--json FILE]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(realpath "${1:?usage: $0 PATH-TO-pellmora [--picks N] [--json FILE]}")
shift
exec python3 "$here/panel.py" "$bin" "$@"

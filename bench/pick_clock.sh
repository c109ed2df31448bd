#!/usr/bin/env bash
# Lateness of each pick, bytes written per pick and the pick dialog's
# appearance, on the real binary in a pseudo-terminal; see pick_clock.py.
# The first 60 picks by default; PELLMORA_BENCH_PICKS=208 (or --whole as a
# second argument) measures the whole draft, about 7 minutes.
#
# usage: bench/pick_clock.sh PATH-TO-pellmora [--whole | --picks N]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(realpath "${1:?usage: $0 PATH-TO-pellmora [--whole | --picks N]}")
shift
exec python3 "$here/pick_clock.py" "$bin" "$@"

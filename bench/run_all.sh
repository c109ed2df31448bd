#!/usr/bin/env bash
# Runs every benchmark: the in-process figures (Google Benchmark) and the
# whole-process figures of the real binary in a real terminal.
set -euo pipefail
build=${1:-build-bench}
here=$(cd "$(dirname "$0")" && pwd)
"$build/bench/pellmora_bench" --benchmark_counters_tabular=true
for script in "$here"/*.sh; do
    [ "$(basename "$script")" = run_all.sh ] && continue
    echo "== $(basename "$script")"
    "$script" "$build/pellmora"
done

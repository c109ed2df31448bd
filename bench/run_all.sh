#!/usr/bin/env bash
# Runs every benchmark: the in-process figures (Google Benchmark, five
# repetitions, medians) and the whole-process figures of the real binary in
# a real terminal. Each script takes the binary's path as its first argument.
#
# usage: bench/run_all.sh [BUILD-DIRECTORY]   (default build-bench)
set -euo pipefail
build=${1:-build-bench}
here=$(cd "$(dirname "$0")" && pwd)
"$build/bench/pellmora_bench" --benchmark_counters_tabular=true \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
echo "== pellmora_sim_run"
for threads in 1 2 4 0; do "$build/bench/pellmora_sim_run" 10000 "$threads"; done
"$build/bench/pellmora_sim_run" 1000000 0
for script in cpu_in_tmux.sh pick_clock.sh startup.sh memory.sh panel.sh coach.sh import.sh; do
    echo "== $script"
    "$here/$script" "$build/pellmora"
done

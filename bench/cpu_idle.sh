#!/usr/bin/env bash
# The CPU an idle program takes: starts it in a private tmux pane (80 x 25,
# TERM=xterm-256color), waits until it has drawn its screen, then reads the
# CPU time it used over a quiet interval and prints the share of one core,
# with the number of times a second it woke up.
#
#   bench/cpu_idle.sh PROGRAM [SECONDS [DIRECTORY]]
#
# SECONDS defaults to 30; the program runs in DIRECTORY (default: a fresh
# temporary one), so point it at a copy of sample/ for the real program.
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 PROGRAM [SECONDS [DIRECTORY]]" >&2
    exit 2
fi
program=$(realpath "$1")
seconds=${2:-30}
workdir=${3:-}
scratch=$(mktemp -d)
[ -n "$workdir" ] || workdir=$scratch
socket=pm-cpu-$$
conf=$scratch/tmux.conf
printf 'set -g status off\nset -g default-terminal xterm-256color\n' >"$conf"

tmux_() { LANG=C.UTF-8 tmux -u -L "$socket" -f "$conf" "$@"; }
cleanup() {
    tmux_ kill-server 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

tmux_ new-session -d -s main -x 80 -y 25 -c "$workdir" "exec $(printf %q "$program")"
pid=$(tmux_ display-message -p -t main '#{pane_pid}')

# Ready once it has taken the terminal and drawn something.
deadline=$((SECONDS + 10))
until [ "$(tmux_ display-message -p -t main '#{alternate_on}')" = 1 ] &&
    tmux_ capture-pane -p -t main | grep -q '[^[:space:]]'; do
    if [ $SECONDS -ge $deadline ]; then
        echo "$program did not draw its screen within 10 s" >&2
        exit 1
    fi
    sleep 0.1
done
sleep 1 # let start-up work finish before the interval begins

# CPU time in nanoseconds: schedstat counts exactly; stat in clock ticks.
cpu_ns() {
    if [ -r "/proc/$pid/schedstat" ]; then
        cut -d' ' -f1 "/proc/$pid/schedstat"
    else
        local fields
        fields=$(sed 's/.*) //' "/proc/$pid/stat")
        set -- $fields
        echo $(((${12} + ${13}) * 1000000000 / $(getconf CLK_TCK)))
    fi
}
switches() {
    awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$pid/status"
}

start_ns=$(cpu_ns)
start_switches=$(switches)
start_wall=$(date +%s%N)
sleep "$seconds"
end_ns=$(cpu_ns)
end_switches=$(switches)
end_wall=$(date +%s%N)

awk -v cpu=$((end_ns - start_ns)) -v wall=$((end_wall - start_wall)) \
    -v wakes=$((end_switches - start_switches)) -v name="$(basename "$program")" 'BEGIN {
    printf "%s idle: %.3f %% of one core over %.1f s (%.1f ms CPU, %.0f wake-ups a second)\n",
        name, 100 * cpu / wall, wall / 1e9, cpu / 1e6, wakes / (wall / 1e9)
}'

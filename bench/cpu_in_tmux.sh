#!/usr/bin/env bash
# CPU that the real binary uses in a terminal, in % of one core, and how
# often it wakes up, from the utime and stime counters of /proc/PID/stat, the
# run time of /proc/PID/schedstat and the voluntary context switches of
# /proc/PID/status, over a window of $CPU_SECONDS (default 30) seconds each:
#   (a) idle, the draft stopped;
#   (b) a computer draft running at 2 seconds a pick (the home team's
#       dialog answered at once);
#   (c) the home team's dialog open, waiting for the user.
# The program runs in a private tmux server at 80 x 25 in a directory of its
# own holding the bundled league. Beside the ticks of /proc/PID/stat (1/100 s
# each) stands the run time in nanoseconds that the scheduler keeps in
# /proc/PID/schedstat, and the tmux server's own CPU (in (b) it includes
# this script's polling of the screen).
# References in the same tmux server, at the same size, for the same window:
# less on the league file, vim -u NONE on it, and top -d 3600, each idle;
# then, for 10 s, an event loop that never waits (a shell busy loop), and one
# that does nothing but wait 10 ms in poll() again and again, the floor of any
# loop that wakes 100 times a second on this machine.
#
# usage: bench/cpu_in_tmux.sh PATH-TO-pellmora
set -euo pipefail

bin=$(realpath "${1:?usage: $0 PATH-TO-pellmora}")
seconds=${CPU_SECONDS:-30}
here=$(cd "$(dirname "$0")" && pwd)
hz=$(getconf CLK_TCK)
sock="pellmora-bench-cpu-$$"
dir=$(mktemp -d /tmp/pellmora-bench-cpu.XXXXXX)
busy=""

cleanup() {
    tmux -L "$sock" kill-server 2>/dev/null || true
    [ -n "$busy" ] && kill "$busy" 2>/dev/null || true
    rm -rf "$dir"
}
trap cleanup EXIT

cp "$here/../sample/pellmora.ini" "$here/../sample/players.csv" "$dir/"

t() { tmux -L "$sock" "$@"; }
screen() { t capture-pane -p -t bench; }

# Waits, polling, until the screen shows text; fails after $2 seconds.
wait_for() {
    local text=$1 deadline=$((SECONDS + $2))
    until screen | grep -qF -- "$text"; do
        if ((SECONDS >= deadline)); then
            echo "cpu_in_tmux: no \"$text\" on the screen within $2 s" >&2
            screen >&2
            exit 1
        fi
        sleep 0.1
    done
}

# utime + stime of a process, in clock ticks. The command name in field 2
# may hold blanks, so the fields are counted after its closing parenthesis.
ticks() {
    local stat
    stat=$(<"/proc/$1/stat")
    stat=${stat##*) }
    set -- $stat
    echo $((${12} + ${13}))
}

# Time on the CPU in nanoseconds, as the scheduler counts it.
run_ns() {
    local first
    read -r first _ <"/proc/$1/schedstat"
    echo "$first"
}

# Times the process went to sleep of its own accord: its wake-ups.
wakeups() {
    awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$1/status"
}

now() { date +%s.%N; }

percent() {  # ticks wall_seconds
    awk -v t="$1" -v w="$2" -v hz="$hz" 'BEGIN { printf "%.3f", 100 * t / hz / w }'
}

# The home team's dialog takes the first player of the group in focus; Tab
# moves to the first group whose slots are not all used yet (Starters 6,
# Relievers 4, then 2 each for 1B, 2B, 3B, SS, C, and 6 for OF), so every
# answer is a pick.
home_picks=0
home_answered=0
answer_dialog() {
    local slots=(6 4 2 2 2 2 2 6) group=0 left=$home_picks
    while ((group < 7 && left >= slots[group])); do
        left=$((left - slots[group]))
        group=$((group + 1))
    done
    local keys=()
    for ((i = 0; i < group; i++)); do keys+=(Tab); done
    t send-keys -t bench "${keys[@]}" Enter
    home_picks=$((home_picks + 1))
    home_answered=$((home_answered + 1))
    # The dialog has gone once its help line has.
    local deadline=$((SECONDS + 5))
    while screen | grep -qF "ENTER to select"; do
        ((SECONDS < deadline)) || { echo "cpu_in_tmux: the dialog stays open" >&2; exit 1; }
        sleep 0.05
    done
}

# Measures pid and the tmux server over $seconds; with "answer", answers the
# home team's dialog whenever it appears.
measure() {
    local label=$1 mode=$2
    local p0 n0 s0 v0 w0 p1 n1 s1 v1 w1 end
    p0=$(ticks "$pid"); n0=$(run_ns "$pid"); v0=$(wakeups "$pid"); s0=$(ticks "$server"); w0=$(now)
    end=$(awk -v w="$w0" -v s="$seconds" 'BEGIN { printf "%.3f", w + s }')
    if [ "$mode" = answer ]; then
        while awk -v n="$(now)" -v e="$end" 'BEGIN { exit !(n < e) }'; do
            if screen | grep -qF "ENTER to select"; then answer_dialog; fi
            sleep 0.25
        done
    else
        sleep "$seconds"
    fi
    p1=$(ticks "$pid"); n1=$(run_ns "$pid"); v1=$(wakeups "$pid"); s1=$(ticks "$server"); w1=$(now)
    report "$label" $((p1 - p0)) $((n1 - n0)) "$w0" "$w1" $((v1 - v0))
    printf '    tmux server %s %%\n' "$(percent $((s1 - s0)) "$(awk -v a="$w0" -v b="$w1" 'BEGIN { print b - a }')")"
}

# label ticks run_ns start end wakeups: prints the figure, sets last_percent.
report() {
    local wall
    wall=$(awk -v a="$4" -v b="$5" 'BEGIN { printf "%.3f", b - a }')
    last_percent=$(percent "$2" "$wall")
    printf '%-44s %7s %% of a core (%d ticks of 1/%d s in %s s)\n' \
        "$1" "$last_percent" "$2" "$hz" "$wall"
    last_sched=$(awk -v n="$3" -v w="$wall" 'BEGIN { printf "%.4f", n / 1e7 / w }')
    last_wakeups=$(awk -v n="$6" -v w="$wall" 'BEGIN { printf "%.2f", n / w }')
    printf '    scheduler: %s %% of a core, %s wake-ups a second (%d in %s s)\n' \
        "$last_sched" "$last_wakeups" "$6" "$wall"
}

# Measures a reference process for 10 s and ends it.
reference() {
    local label=$1 ref=$2 t0 n0 v0 w0 t1 n1 v1 w1
    t0=$(ticks "$ref"); n0=$(run_ns "$ref"); v0=$(wakeups "$ref"); w0=$(now)
    sleep 10
    t1=$(ticks "$ref"); n1=$(run_ns "$ref"); v1=$(wakeups "$ref"); w1=$(now)
    kill "$ref"
    wait "$ref" 2>/dev/null || true
    report "$label" $((t1 - t0)) $((n1 - n0)) "$w0" "$w1" $((v1 - v0))
}

# The goals, on the scheduler's figure (ticks of 1/100 s are too coarse for
# them): under 0.05 % of a core, and, idle, under 0.1 wake-ups a second.
goal() {  # percent [wakeups-a-second]
    awk -v p="$1" -v w="${2:-}" 'BEGIN {
        s = (p < 0.05 ? "CPU < 0.05 %: met" : "CPU < 0.05 %: NOT met")
        if (w != "") s = s (w < 0.1 ? "; wake-ups < 0.1 a second: met" : "; wake-ups < 0.1 a second: NOT met")
        print s
    }'
}

# A reference program in a session of its own in the same server, 80 x 25,
# measured idle over the same window once it has drawn its screen.
ref_in_tmux() {
    local label=$1 ready=$2 session=ref$((++refs))
    shift 2
    t new-session -d -s "$session" -x 80 -y 25 -c "$dir" "$(printf '%q ' exec "$@")"
    local deadline=$((SECONDS + 10))
    until t capture-pane -p -t "$session" | grep -qF -- "$ready"; do
        ((SECONDS < deadline)) || { echo "cpu_in_tmux: $1 shows no \"$ready\"" >&2; exit 1; }
        sleep 0.1
    done
    sleep 1
    local ref p0 n0 v0 w0 p1 n1 v1 w1
    ref=$(t display-message -p -t "$session" '#{pane_pid}')
    p0=$(ticks "$ref"); n0=$(run_ns "$ref"); v0=$(wakeups "$ref"); w0=$(now)
    sleep "$seconds"
    p1=$(ticks "$ref"); n1=$(run_ns "$ref"); v1=$(wakeups "$ref"); w1=$(now)
    report "$label" $((p1 - p0)) $((n1 - n0)) "$w0" "$w1" $((v1 - v0))
    t kill-session -t "$session"
}
refs=0

t -f /dev/null new-session -d -s bench -x 80 -y 25 -c "$dir" "exec '$bin'"
pid=$(t display-message -p -t bench '#{pane_pid}')
server=$(t display-message -p '#{pid}')
name=$(basename "$bin")
[ "$(cat "/proc/$pid/comm")" = "${name:0:15}" ] || { echo "cpu_in_tmux: pane runs $(cat "/proc/$pid/comm")" >&2; exit 1; }
wait_for "F10 Menu" 10
sleep 1

echo "CPU of $bin in tmux $(tmux -V | cut -d' ' -f2), 80 x 25, ${seconds} s a figure, $(nproc) cores"
measure "(a) idle, draft stopped:" idle
echo "    $(goal "$last_sched" "$last_wakeups")"

t send-keys -t bench F8
home_answered=0
measure "(b) computer draft, 2 s a pick:" answer
echo "    $(goal "$last_sched"); $home_answered dialogs answered in the window," \
    "at most $(awk -v s="$seconds" 'BEGIN { printf "%d", s / 2 + 1 }') picks"

# The next turn of the home team comes within one round of picks.
wait_for "ENTER to select" 40
measure "(c) pick dialog open, waiting for the user:" idle
echo "    $(goal "$last_sched" "$last_wakeups")"
answer_dialog
t send-keys -t bench F9

echo "references in the same terminal:"
ref_in_tmux "  less players.csv:" "Pryden" less players.csv
ref_in_tmux "  vim -u NONE players.csv:" "players.csv" vim -u NONE players.csv
ref_in_tmux "  top -d 3600:" "PID" top -d 3600
sh -c 'while :; do :; done' &
busy=$!
reference "  a loop that never waits (sh busy loop):" "$busy"
busy=""
if command -v cc >/dev/null; then
    printf '#include <poll.h>\nint main(void) { for (;;) poll(0, 0, 10); }\n' >"$dir/wait_floor.c"
    cc -O2 -o "$dir/wait_floor" "$dir/wait_floor.c"
    "$dir/wait_floor" &
    busy=$!
    reference "  a loop that only waits 10 ms in poll():" "$busy"
    busy=""
fi

t send-keys -t bench M-f
wait_for "Exit" 5
t send-keys -t bench x
deadline=$((SECONDS + 10))
while kill -0 "$pid" 2>/dev/null; do
    ((SECONDS < deadline)) || { echo "cpu_in_tmux: File, Exit did not end the program" >&2; exit 1; }
    sleep 0.1
done

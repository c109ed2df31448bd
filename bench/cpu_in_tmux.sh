#!/usr/bin/env bash
# CPU that the real binary uses in a terminal, in % of one core, and how
# often it wakes up, over a window of $CPU_SECONDS (default 30) seconds each,
# counting every thread of the process: the utime and stime of /proc/PID/stat
# (which the kernel sums over the threads), and the run time and voluntary
# context switches of each task, /proc/PID/task/*/schedstat and status,
# summed (a thread that ends inside a window takes its share with it):
#   (a) idle, the draft stopped;
#   (b) a computer draft running at 2 seconds a pick (the home team's
#       dialog answered at once);
#   (c) the home team's dialog open, waiting for the user.
# The program runs in a private tmux server at 80 x 25 (CPU_COLUMNS and
# CPU_LINES choose another size: from 100 columns the panel's worker thread
# runs beside the main one) in a directory of its own holding the bundled
# league. Beside the ticks of /proc/PID/stat (1/100 s
# each) stands the run time in nanoseconds that the scheduler keeps in
# /proc/PID/schedstat, and the tmux server's own CPU (in (b) it includes
# this script's polling of the screen).
# References in the same tmux server, at the same size, started before (a)
# and measured over the very same windows as the program, beside it: less on
# the league file, vim -u NONE on it, and top -d 3600, each idle. Then, for
# 10 s each after the windows (so that they load no core during them), an
# event loop that never waits (a shell busy loop), and one that does nothing
# but wait 10 ms in poll() again and again, the floor of any loop that wakes
# 100 times a second on this machine.
#
# usage: bench/cpu_in_tmux.sh PATH-TO-pellmora
set -euo pipefail

bin=$(realpath "${1:?usage: $0 PATH-TO-pellmora}")
seconds=${CPU_SECONDS:-30}
columns=${CPU_COLUMNS:-80}
lines=${CPU_LINES:-25}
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

# Time on the CPU in nanoseconds, as the scheduler counts it, over every
# thread of the process. A thread may end between the listing and the read.
run_ns() {
    local task first sum=0
    for task in /proc/"$1"/task/*; do
        read -r first _ 2>/dev/null <"$task/schedstat" || continue
        sum=$((sum + first))
    done
    echo "$sum"
}

# Times the threads of the process went to sleep of their own accord: its
# wake-ups.
wakeups() {
    local task key value sum=0
    for task in /proc/"$1"/task/*; do
        while read -r key value _; do
            [ "$key" = "voluntary_ctxt_switches:" ] && sum=$((sum + value))
        done 2>/dev/null <"$task/status" || continue
    done
    echo "$sum"
}

# "ticks run_ns wakeups" of a process, read together.
sample() {
    echo "$(ticks "$1") $(run_ns "$1") $(wakeups "$1")"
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

# Measures pid, the tmux server and the reference programs beside it over
# $seconds; with "answer", answers the home team's dialog whenever it appears.
measure() {
    local label=$1 mode=$2
    local all=("$pid" "${ref_pids[@]}") before=() after=() p s0 s1 w0 w1 end i
    local t0 n0 v0 t1 n1 v1
    for p in "${all[@]}"; do before+=("$(sample "$p")"); done
    s0=$(ticks "$server"); w0=$(now)
    end=$(awk -v w="$w0" -v s="$seconds" 'BEGIN { printf "%.3f", w + s }')
    if [ "$mode" = answer ]; then
        while awk -v n="$(now)" -v e="$end" 'BEGIN { exit !(n < e) }'; do
            if screen | grep -qF "ENTER to select"; then answer_dialog; fi
            sleep 0.25
        done
    else
        sleep "$seconds"
    fi
    for p in "${all[@]}"; do after+=("$(sample "$p")"); done
    s1=$(ticks "$server"); w1=$(now)
    for i in "${!all[@]}"; do
        read -r t0 n0 v0 <<<"${before[i]}"
        read -r t1 n1 v1 <<<"${after[i]}"
        if ((i == 0)); then
            report "$label" $((t1 - t0)) $((n1 - n0)) "$w0" "$w1" $((v1 - v0))
            printf '    threads: %d; tmux server %s %%\n' "$(ls /proc/"$pid"/task | wc -l)" \
                "$(percent $((s1 - s0)) "$(awk -v a="$w0" -v b="$w1" 'BEGIN { print b - a }')")"
            main_percent=$last_percent main_sched=$last_sched main_wakeups=$last_wakeups
        else
            report "  beside it, ${ref_labels[i - 1]}" $((t1 - t0)) $((n1 - n0)) "$w0" "$w1" \
                $((v1 - v0))
        fi
    done
    last_percent=$main_percent last_sched=$main_sched last_wakeups=$main_wakeups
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

# A reference program in a session of its own in the same server, at the same size,
# started once it has drawn its screen; measure() reads it beside the
# program.
ref_labels=()
ref_pids=()
ref_start() {
    local label=$1 ready=$2 session=ref$((${#ref_pids[@]} + 1))
    shift 2
    t new-session -d -s "$session" -x "$columns" -y "$lines" -c "$dir" "$(printf '%q ' exec "$@")"
    local deadline=$((SECONDS + 10))
    until t capture-pane -p -t "$session" | grep -qF -- "$ready"; do
        ((SECONDS < deadline)) || { echo "cpu_in_tmux: $1 shows no \"$ready\"" >&2; exit 1; }
        sleep 0.1
    done
    ref_labels+=("$label")
    ref_pids+=("$(t display-message -p -t "$session" '#{pane_pid}')")
}

t -f /dev/null new-session -d -s bench -x "$columns" -y "$lines" -c "$dir" "exec '$bin'"
pid=$(t display-message -p -t bench '#{pane_pid}')
server=$(t display-message -p '#{pid}')
name=$(basename "$bin")
[ "$(cat "/proc/$pid/comm")" = "${name:0:15}" ] || { echo "cpu_in_tmux: pane runs $(cat "/proc/$pid/comm")" >&2; exit 1; }
wait_for "F10 Menu" 10
ref_start "less players.csv:" "Pryden" less players.csv
ref_start "vim -u NONE players.csv:" "players.csv" vim -u NONE players.csv
ref_start "top -d 3600:" "PID" top -d 3600
sleep 1

echo "CPU of $bin in tmux $(tmux -V | cut -d' ' -f2), $columns x $lines, ${seconds} s a figure, $(nproc) cores"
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

for ((i = 1; i <= ${#ref_pids[@]}; i++)); do t kill-session -t "ref$i"; done
ref_pids=()

echo "references after the windows, one at a time:"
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

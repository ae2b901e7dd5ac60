#!/usr/bin/env bash
# The program's start and its idle cost, on the virtual keyboard under a virtual display:
#   - from launch to the main window shown, median of 10 runs (goal: under 500 ms), next to the
#     same for a bare Qt window of the same size (bench_bare_window), the floor of any start;
#   - the CPU the program uses over 10 s while it waits hidden in the notification area
#     (goal: under 1 %).
# Needs a built program folder (scripts/build) and xvfb-run and xdotool (scripts/setup). The first
# launch waits until the virtual display answers.
set -euo pipefail
cd "$(dirname "$0")/.."
dist=${DIST:-build/dist}
bare=${BARE:-build/bench/bench_bare_window}
runs=${RUNS:-10}
if [ "${1:-}" != "--on-display" ]; then
  exec xvfb-run -a -s "-screen 0 1400x800x24 -noreset" "$0" --on-display
fi

bench/wait_for_display.sh 10

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
export ZELVOR_HIDSERV=libHidServVirtual.so LC_ALL=C.UTF-8

# Milliseconds from starting the command to its window (by title) shown; the command is ended by
# the last argument's way ("kill" or the program's own "/Kill").
time_to_window() {
  local title=$1 stop=$2
  shift 2
  local start end
  start=$(date +%s%N)
  "$@" &
  local pid=$!
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "app_startup: $title ended before its window showed" >&2; exit 1; }
  done
  end=$(date +%s%N)
  echo $(( (end - start) / 1000000 ))
  if [ "$stop" = kill ]; then kill "$pid"; else "$dist/zelvor" /Kill; fi
  wait "$pid" || true
}

report() {
  local what=$1
  shift
  printf '%s\n' "$@" | sort -n > "$work/times"
  echo "$what (ms), $runs runs: $(tr '\n' ' ' < "$work/times")"
  echo "  median: $(awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}' "$work/times") ms"
}

measure() {
  "$dist/zelvorctl" vkbd plug >/dev/null  # the keyboard server is up before the clock starts
  local program=() floor=()
  # Alternating, so that both see the same machine.
  for _ in $(seq "$runs"); do
    floor+=("$(time_to_window "Bare window" kill "$bare")")
    program+=("$(time_to_window "Brennar VX270LX-1 Mechanical Keyboard" own "$dist/zelvor")")
  done
  report "bare Qt window, launch to shown" "${floor[@]}"
  report "zelvor, launch to window shown" "${program[@]}"

  "$dist/zelvor" /Start &
  local pid=$!
  sleep 3
  local ticks=$(getconf CLK_TCK)
  local before after
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep 10
  after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  echo "idle in the tray: $(( after - before )) ticks of 1/$ticks s over 10 s =" \
       "$(awk -v t=$(( after - before )) -v hz="$ticks" 'BEGIN {printf "%.2f", 100 * t / hz / 10}') % CPU"
  "$dist/zelvor" /Kill
  wait "$pid"
}

measure

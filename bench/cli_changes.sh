#!/usr/bin/env bash
# zelvorctl's changes end to end on the virtual keyboard, median of 20 runs each:
#   - "zelvorctl profile 2" and "zelvorctl lighting set --mode 4" alone (goal: under 100 ms);
#   - the same while the program runs: zelvorctl then ends only once the program has read the
#     keyboard again, so its time is the time until the open window shows the change (goal: under
#     200 ms), and the difference is the window's part.
# Each timed run changes something: "profile 1" and "--mode 1" are set, untimed, in between.
# Needs a built program folder (scripts/build) and xvfb-run and xdotool (scripts/setup).
set -euo pipefail
cd "$(dirname "$0")/.."
dist=${DIST:-build/dist}
runs=${RUNS:-20}
if [ "${1:-}" != "--on-display" ]; then
  exec xvfb-run -a -s "-screen 0 1400x800x24" "$0" --on-display
fi

bench/wait_for_display.sh 10

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
export ZELVOR_HIDSERV=libHidServVirtual.so LC_ALL=C.UTF-8

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

# time_runs LABEL UNDO-ARGS -- ARGS: the median of ARGS's runs, each after an untimed UNDO-ARGS.
time_runs() {
  local label=$1 undo=$2; shift 3
  local times=()
  for _ in $(seq "$runs"); do
    "$dist/zelvorctl" $undo >/dev/null
    local start end
    start=$(date +%s%N)
    "$dist/zelvorctl" "$@" >/dev/null
    end=$(date +%s%N)
    times+=($(( (end - start) / 100000 )))  # tenths of a millisecond
  done
  local m
  m=$(printf '%s\n' "${times[@]}" | median)
  echo "$label: median $(awk -v t="$m" 'BEGIN {printf "%.1f", t / 10}') ms" \
       "(min $(printf '%s\n' "${times[@]}" | sort -n | head -1 | awk '{printf "%.1f", $1 / 10}')," \
       "max $(printf '%s\n' "${times[@]}" | sort -n | tail -1 | awk '{printf "%.1f", $1 / 10}'))"
}

measure() {
  time_runs "$1 profile 2" "profile 1" -- profile 2
  time_runs "$1 lighting set --mode 4" "lighting set --mode 1" -- lighting set --mode 4
}

"$dist/zelvorctl" vkbd plug >/dev/null  # the keyboard server is up before the clock starts
measure "alone:"

"$dist/zelvor" &
pid=$!
title="Brennar VX270LX-1 Mechanical Keyboard"
until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
  kill -0 "$pid" 2>/dev/null || { echo "cli_changes: the program ended before its window showed" >&2; exit 1; }
done
sleep 1
measure "with the window open (until it shows the change):"
"$dist/zelvor" /Kill
wait "$pid"

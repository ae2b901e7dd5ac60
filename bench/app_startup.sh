#!/usr/bin/env bash
# The program's start and its idle cost, on the virtual keyboard under a virtual display:
#   - from launch to the main window shown, median of 10 runs (goal: under 500 ms), next to the
#     same for a bare Qt window of the same size (bench_bare_window), the floor of any start;
#   - the CPU the program uses over 10 s while it waits hidden in the notification area
#     (goal: under 1 %; where the display has none, minimised).
#   app_startup.sh [xvfb | wayland | xwayland]
# The display is an X server (xvfb, the default), or a headless Weston with the program on Qt's
# Wayland platform (wayland) or on Weston's X server (xwayland). On an X server a window counts as
# shown when the server reports it mapped (xev listening on the root window: the watcher takes
# no processor time from the program it times; WATCH=poll asks xdotool over and over instead, as
# this script once did, which keeps one processor busy); on Weston, once the compositor's scene
# graph holds it, looked at every few tens of milliseconds.
# Needs a built program folder (scripts/build), and xvfb-run, xev and xdotool, or weston and
# xwayland (scripts/setup). The first launch waits until the display answers.
set -euo pipefail
cd "$(dirname "$0")/.."
dist=${DIST:-build/dist}
bare=${BARE:-build/bench/bench_bare_window}
runs=${RUNS:-10}
mode=${1:-xvfb}
watch=${WATCH:-events}
if [ "$mode" = xvfb ] && [ "${2:-}" != "--on-display" ]; then
  exec xvfb-run -a -s "-screen 0 1400x800x24 -noreset" "$0" xvfb --on-display
fi

work=$(mktemp -d)
weston_pid=""
trap '[ -n "$weston_pid" ] && kill "$weston_pid"; rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
export ZELVOR_HIDSERV=libHidServVirtual.so LC_ALL=C.UTF-8

# A headless Weston with its debug protocol on (its scene graph tells which windows it shows).
start_weston() {
  export WAYLAND_DISPLAY=zelvor-bench
  weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --no-config --use-pixman \
    --idle-time=0 --width=1400 --height=800 --debug --xwayland >"$work/weston.log" 2>&1 &
  weston_pid=$!
  until grep -q "xserver listening on display" "$work/weston.log"; do sleep 0.1; done
  DISPLAY=$(grep -o "xserver listening on display :[0-9]*" "$work/weston.log" | grep -o ":[0-9]*")
  export DISPLAY
}

case $mode in
  xvfb) ;;
  wayland)
    start_weston
    export QT_QPA_PLATFORM=wayland
    ;;
  xwayland)
    start_weston
    export QT_QPA_PLATFORM=xcb
    ;;
  *)
    echo "app_startup: the display is xvfb, wayland or xwayland, not '$mode'" >&2
    exit 2
    ;;
esac
[ "$mode" = wayland ] || bench/wait_for_display.sh 20

# Whether the window with the title is shown.
window_shown() {
  if [ "$mode" = wayland ]; then
    weston-debug scene-graph 2>/dev/null | grep -q "top-level window '$1'"
  else
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
  fi
}

# Milliseconds from starting the command to its window (by title) shown; the command is ended by
# the last argument's way ("kill" or the program's own "/Kill").
time_to_window() {
  local title=$1 stop=$2
  shift 2
  local start end pid
  if [ "$mode" != wayland ] && [ "$watch" = events ]; then
    rm -f "$work/maps"
    mkfifo "$work/maps"
    stdbuf -oL xev -root -event substructure | grep --line-buffered -m1 '^MapNotify' >"$work/maps" &
    sleep 0.3  # xev listens before the clock starts
    start=$(date +%s%N)
    "$@" &
    pid=$!
    read -r -t 30 _ <"$work/maps" || { echo "app_startup: $title did not show" >&2; exit 1; }
    end=$(date +%s%N)
    window_shown "$title" || { echo "app_startup: the window mapped is not $title" >&2; exit 1; }
  else
    start=$(date +%s%N)
    "$@" &
    pid=$!
    until window_shown "$title"; do
      kill -0 "$pid" 2>/dev/null || { echo "app_startup: $title ended before its window showed" >&2; exit 1; }
    done
    end=$(date +%s%N)
  fi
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
  echo "idle in the tray (or minimised): $(( after - before )) ticks of 1/$ticks s over 10 s =" \
       "$(awk -v t=$(( after - before )) -v hz="$ticks" 'BEGIN {printf "%.2f", 100 * t / hz / 10}') % CPU"
  "$dist/zelvor" /Kill
  wait "$pid"
}

measure

#!/usr/bin/env bash
# The program's idle cost with the profile following the focused application: on an X server with
# a window manager (openbox) and rules stored, the program waits in the notification area while
# nothing is focused anew; its processor time over 10 s (goal: under 1 %), then the same while
# two windows are activated in turn every half second (each activation a switch).
#   focus_idle_cpu.sh
# Needs a built program folder (scripts/build), xvfb-run, openbox, xdotool and xlogo/xcalc
# (scripts/setup).
set -euo pipefail
cd "$(dirname "$0")/.."
dist=$(realpath "${DIST:-build/dist}")
if [ "${1:-}" != "--on-display" ]; then
  exec xvfb-run -a -s "-screen 0 1400x800x24 -noreset" "$0" --on-display
fi

work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; "$dist/zelvorctl" vkbd reset >/dev/null 2>&1; rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
export ZELVOR_HIDSERV=libHidServVirtual.so LC_ALL=C.UTF-8
mkdir -p "$XDG_CONFIG_HOME/zelvor"
printf '%s\r\n' '[Software\Zelvor_Ondarix\Brennar VX270LX-1 Mechanical Keyboard\FOCUS]' \
  '"Rule01"="2|XLogo"' '"Rule02"="3|xcalc"' '"Rule00"="2"' >"$XDG_CONFIG_HOME/zelvor/registry.reg"

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
xlogo 2>/dev/null &
pids+=($!)
xcalc 2>/dev/null &
pids+=($!)
"$dist/zelvorctl" vkbd plug >/dev/null
"$dist/zelvor" /Start &
program=$!
pids+=("$program")
sleep 3

# The program's user and system time in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$program/stat"; }
per_cent() { echo "scale=2; ($2 - $1) * 100 / $(getconf CLK_TCK) / $3" | bc; }

before=$(ticks)
sleep 10
echo "idle, following on, 10 s: $(per_cent "$before" "$(ticks)" 10) % of one processor"

logo=$(xdotool search --class XLogo | head -1)
calc=$(xdotool search --class XCalc | head -1)
before=$(ticks)
for _ in $(seq 10); do
  xdotool windowactivate "$logo" 2>/dev/null
  sleep 0.5
  xdotool windowactivate "$calc" 2>/dev/null
  sleep 0.5
done
echo "20 activations over 10 s: $(per_cent "$before" "$(ticks)" 10) % of one processor," \
  "keyboard on profile $("$dist/zelvorctl" profile)"

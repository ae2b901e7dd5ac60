#!/usr/bin/env bash
# focus_idle_cpu.sh on a wlroots compositor: a headless sway, started as the journeys start it,
# with two Wayland terminals and rules stored. The program's processor time over 10 s while nothing
# is focused anew (goal: under 1 %), then while the two are focused in turn every half second.
#   focus_idle_cpu_wlroots.sh
# Needs a built program folder (scripts/build), sway and foot (scripts/setup).
cd "$(dirname "$0")/.."
DIST=$(realpath "${DIST:-build/dist}")
source tests/journeys/journey_lib.sh
start_sway

write_focus_rules <<'REG'
"Rule01"="2|game-one"
"Rule02"="3|game-two"
"Rule00"="2"
REG
foot --app-id game-one -- sleep 600 >/dev/null 2>&1 &
one=$!
foot --app-id game-two -- sleep 600 >/dev/null 2>&1 &
two=$!
trap 'kill $one $two 2>/dev/null; finish' EXIT
"$DIST/zelvorctl" vkbd reset >/dev/null
"$DIST/zelvorctl" vkbd plug >/dev/null
QT_QPA_PLATFORM=wayland "$DIST/zelvor" /Start &
program_pid=$!
sleep 3

# The program's user and system time in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$program_pid/stat"; }
per_cent() { echo "scale=2; ($2 - $1) * 100 / $(getconf CLK_TCK) / $3" | bc; }

before=$(ticks)
sleep 10
echo "sway, idle, following on, 10 s: $(per_cent "$before" "$(ticks)" 10) % of one processor"

before=$(ticks)
for _ in $(seq 10); do
  swaymsg '[app_id="game-one"] focus' >/dev/null
  sleep 0.5
  swaymsg '[app_id="game-two"] focus' >/dev/null
  sleep 0.5
done
echo "sway, 20 focus changes over 10 s: $(per_cent "$before" "$(ticks)" 10) % of one processor," \
  "keyboard on profile $("$DIST/zelvorctl" profile)"

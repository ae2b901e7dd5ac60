#!/usr/bin/env bash
# The program's resident memory as it sits in the notification area: on the virtual keyboard under
# a virtual display, it prints the resident set at start (main window shown), after every window
# was used once (the assignment dialog's four pages, the macro editor, the profile manager, the
# back-up and restore file dialogs, the lighting view), and once the main window is put away in the
# notification area again (goal: 80 MB or less). Each line also gives the anonymous (heap) and
# file-backed shares from /proc/PID/smaps_rollup; MAPS=1 adds the largest mappings, ROUNDS=N uses
# every window N times (default 1), HOLD=FILE keeps the program running until FILE is removed.
#   tray_memory.sh
# DISPLAY_NUMBER chooses the X server's number (default: the first free from 320). Needs a built
# program folder (scripts/build), Xvfb, openbox and xdotool (scripts/setup).
set -euo pipefail
cd "$(dirname "$0")/.."
dist=$(realpath "${DIST:-build/dist}")
main="Brennar VX270LX-1 Mechanical Keyboard"

work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; "$dist/zelvorctl" vkbd reset >/dev/null 2>&1; rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
export HOME="$work" ZELVOR_HIDSERV=libHidServVirtual.so LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY

n=${DISPLAY_NUMBER:-320}
while [ -z "${DISPLAY_NUMBER:-}" ] && [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1400x800x24 -noreset -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=":$n"
bench/wait_for_display.sh 20
openbox --sm-disable >/dev/null 2>&1 &  # the desktop minimises to, as it has no notification area
pids+=($!)

wait_for() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 10))); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "tray_memory: timed out waiting for: $*" >&2
  return 1
}
shown() { xdotool search --onlyvisible --name "^$1\$"; }
gone() { ! xdotool search --onlyvisible --name "^$1\$"; }
# The program's visible window of the given size ("WxH"), for windows without a fixed title.
window_of_size() {
  for w in $(xdotool search --onlyvisible --pid "$program" 2>/dev/null); do
    [ "$(xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: //p')" = "$1" ] && echo "$w"
  done | head -1
}
picture_size() { file "$dist/Skins/$1" | grep -oE '[0-9]+x[0-9]+' | tail -1; }
# Clicks the middle of a skin control of the window.
click() {
  local window=$1 file=$2 key=$3 x y w h X Y WIDTH HEIGHT SCREEN WINDOW
  read -r x y w h < <(grep -m1 "^$key=" "$dist/Skins/$file" | cut -d= -f2 | tr -d '\r' | tr ',' ' ')
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + x + w / 2)) $((Y + y + h / 2)) sleep 0.1 click 1
  sleep 0.3
}
report() {
  sleep 2
  awk -v what="$1" '/^Rss:/ { rss = $2 } /^Anonymous:/ { anon = $2 }
    /^AnonHugePages:/ { huge = $2 }
    END { printf "%-28s %6.1f MB resident (%5.1f MB anonymous, of it %5.1f MB in huge pages; %5.1f MB file-backed)\n",
          what, rss / 1024, anon / 1024, huge / 1024, (rss - anon) / 1024 }' "/proc/$program/smaps_rollup"
  [ -z "${MAPS:-}" ] && return 0
  awk '/^[0-9a-f]+-[0-9a-f]+ / { name = ($6 == "" ? "[anon]" : $6) } /^Rss:/ { rss[name] += $2 }
    END { for (n in rss) printf "    %8.1f MB  %s\n", rss[n] / 1024, n }' "/proc/$program/smaps" |
    sort -rn | head -10
  awk '/^[0-9a-f]+-[0-9a-f]+ / { range = $1; name = ($6 == "" ? "[anon]" : $6) }
    /^Size:/ { size = $2 } /^Rss:/ { rss = $2 }
    /^AnonHugePages:/ { if (rss > 1024) printf "    %8.1f MB of %8.1f MB (%5.1f MB huge)  %s %s\n", rss / 1024, size / 1024, $2 / 1024, range, name }' \
    "/proc/$program/smaps" | sort -rn | head -15
}

"$dist/zelvorctl" vkbd reset >/dev/null
"$dist/zelvorctl" vkbd plug >/dev/null
"$dist/zelvor" &
program=$!
pids+=("$program")
wait_for 20 shown "$main"
window=$(shown "$main" | head -1)
report "at start, window shown:"

for _ in $(seq "${ROUNDS:-1}"); do
  click "$window" Main.ini KEY_01E
  wait_for 10 shown "Key Assignment"
  dialog=$(shown "Key Assignment" | head -1)
  for page in CONTROL_KEY CONTROL_MACRO CONTROL_MEDIA CONTROL_FUNCTION; do
    click "$dialog" Composite.ini "$page"
  done
  click "$dialog" Composite.ini CONTROL_CANCEL
  wait_for 10 gone "Key Assignment"

  click "$window" Main.ini FUNC_MACRO
  wait_for 10 shown "Macro Editor"
  click "$(shown "Macro Editor" | head -1)" Composite.ini CONTROL_CANCEL
  wait_for 10 gone "Macro Editor"

  manager_size=$(picture_size Profile_normal.jpg)
  click "$window" Main.ini FUNC_PROFILES
  wait_for 10 test -n "$(window_of_size "$manager_size")"
  click "$(window_of_size "$manager_size")" Profile.ini CONTROL_CANCEL
  wait_for 10 test -z "$(window_of_size "$manager_size")"

  for item in r b; do  # "&Restore..." and "&Back Up...": each opens a file dialog
    click "$window" Main.ini CONTROL_MENU
    sleep 0.5
    xdotool key "$item"
    sleep 1.5
    xdotool key Escape
    sleep 0.5
  done

  click "$window" Main.ini CONTROL_DengStaPic  # the lighting view, and back
  click "$window" Main.ini CONTROL_DengStaPic
done
report "after every window once:"

# Put away: with no notification area on the display, the program minimises the window where the
# notification area would hide it.
click "$window" Main.ini CONTROL_MINIMIZE
wait_for 10 gone "$main"
sleep 3
report "put away in the tray:"
[ -z "${HOLD:-}" ] || { echo "pid $program on $DISPLAY; ends when $HOLD is removed"; touch "$HOLD"; while [ -e "$HOLD" ]; do sleep 1; done; }

#!/usr/bin/env bash
# A person opens the profile manager by the profiles button, marks the third row as the active
# profile and presses OK, and the keyboard's active profile is 3.
source "$(dirname "$0")/journey_lib.sh"
main="Brennar VX270LX-1 Mechanical Keyboard"

# The manager's window: the program's visible window of the profile manager's size.
manager_window() {
  local size
  size=$(file "$DIST/Skins/Profile_normal.jpg" | grep -oE '[0-9]+x[0-9]+' | tail -1)
  for w in $(xdotool search --onlyvisible --pid "$program_pid"); do
    [ "$(xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: //p')" = "$size" ] && echo "$w"
  done | head -1
}

# Clicks a point given relative to the manager's window.
click_in_manager() {
  local X Y WINDOW SCREEN
  eval "$(xdotool getwindowgeometry --shell "$(manager_window)")"
  point $((X + $1)) $((Y + $2))
  xdotool click 1
}

start_display
start_program "$main"
click_control "$main" Main.ini FUNC_PROFILES
wait_for 10 test -n "$(manager_window)" || fail "the profile manager did not open"
# The check box of the third row: at the list's left edge, below the headings and two rows of
# the desktop's font.
read -r x y _ _ < <(skin_rect Profile.ini PROGRAM_LIST)
click_in_manager $((x + 11)) $((y + 63))
read -r x y w h < <(skin_rect Profile.ini CONTROL_OK)
click_in_manager $((x + w / 2)) $((y + h / 2))
wait_for 10 test "$(store_byte info 10)" = 2 || fail "the keyboard's active profile is not 3"
wait_for 10 test -z "$(manager_window)" || fail "the profile manager stayed open"
"$DIST/zelvor" /Kill
wait "$program_pid" || true
program_pid=""
echo "journey: profile 3 made active in the profile manager"

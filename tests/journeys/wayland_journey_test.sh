#!/usr/bin/env bash
# The program on a Wayland desktop that has no notification area (a headless Weston), natively and
# through XWayland: its window opens with its shape cut out, a keyboard that goes puts it away to
# the taskbar rather than out of reach, a second launch brings it back, and "/Kill" ends it.
source "$(dirname "$0")/journey_lib.sh"
main="Brennar VX270LX-1 Mechanical Keyboard"

start_weston --xwayland
x_display=$DISPLAY

# Natively: only the compositor knows the program's windows, so they are read from its scene graph.
unset DISPLAY
"$DIST/zelvorctl" vkbd reset >/dev/null
"$DIST/zelvorctl" vkbd plug >/dev/null
QT_QPA_PLATFORM=wayland "$DIST/zelvor" &
program_pid=$!
wait_for 20 weston_window "$main" || fail "the window did not open on Wayland"
# Its surface has transparent pixels around the rounded shape.
weston_window "$main" | grep -q "\[not opaque\]" || fail "the window's surface is opaque"
"$DIST/zelvorctl" vkbd unplug >/dev/null
window_away() { ! weston_window "$main" >/dev/null; }
wait_for 10 window_away || fail "the window was not put away when the keyboard went"
kill -0 "$program_pid" || fail "the program ended when the keyboard went"
"$DIST/zelvorctl" vkbd plug >/dev/null
sleep 1  # the keyboard's arrival is read before the second launch asks for the window
QT_QPA_PLATFORM=wayland timeout 20 "$DIST/zelvor" || fail "the second launch failed"
wait_for 10 weston_window "$main" || fail "a second launch did not bring the window back"
QT_QPA_PLATFORM=wayland kill_program
echo "journey: on Wayland the window opened shaped, came back on a second launch, and /Kill ended it"

# Through XWayland: an X client of Weston's X server.
export DISPLAY=$x_display
"$DIST/zelvorctl" vkbd reset >/dev/null
"$DIST/zelvorctl" vkbd plug >/dev/null
QT_QPA_PLATFORM=xcb "$DIST/zelvor" &
program_pid=$!
wait_for 20 xdotool search --onlyvisible --name "^$main\$" || fail "the window did not open on XWayland"
QT_QPA_PLATFORM=xcb timeout 20 "$DIST/zelvor" || fail "the second launch failed on XWayland"
[ "$(pgrep -c -x zelvor -P $$)" = 1 ] || fail "the second launch did not hand over to the first"
xdotool search --onlyvisible --name "^$main\$" >/dev/null || fail "the window went on a second launch"
QT_QPA_PLATFORM=xcb kill_program
echo "journey: on XWayland the window opened, a second launch handed over, and /Kill ended it"

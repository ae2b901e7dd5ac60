#!/usr/bin/env bash
# Capturing a key and recording a macro stay in their dialog, on an X server with a window manager
# (openbox) and a second X program (xev) beside the program. With the Key page open and with a
# recording running, keys typed into xev reach xev and are neither captured nor recorded, and
# Alt+Tab goes to the window manager. A key is given by keyboard alone (Tab, which the capture
# box takes), and the dialog left by keyboard alone (Shift+Tab back to OK, Space). The keyboard then
# gives Tab for A, and holds a macro of k alone.
source "$(dirname "$0")/journey_lib.sh"
main="Brennar VX270LX-1 Mechanical Keyboard"
dialog="Key Assignment"
editor="Macro Editor"

command -v openbox >/dev/null || skip "openbox is not installed (scripts/setup installs it)"
command -v xev >/dev/null || skip "xev is not installed (scripts/setup installs x11-utils)"
start_display
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
xev_pid=""
trap 'stop $wm_pid $xev_pid; finish' EXIT
wait_for 10 sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
  fail "openbox did not start"

start_program "$main"
xev -name zelvor-other -geometry 300x200+1050+560 >"$work/xev.log" 2>&1 &
xev_pid=$!
wait_for 10 xdotool search --name '^zelvor-other$' || fail "xev did not open"
other=$(xdotool search --name '^zelvor-other$' | head -1)

window_of() {
  xdotool search --onlyvisible --name "^$1\$" | head -1
}
gone() {
  ! xdotool search --onlyvisible --name "^$1\$" >/dev/null
}
reached_other() {
  grep -q "(keysym 0x$1, $2)" "$work/xev.log"
}
not_active() {
  [ "$(xdotool getactivewindow)" != "$1" ]
}
# A key typed into xev while the dialog is open reaches xev; Alt+Tab there is the window
# manager's, which gives the focus to another window.
type_into_other() {
  xdotool windowactivate --sync "$other"
  xdotool key "$2"
  wait_for 5 reached_other "$1" "$2" || fail "$2 typed into xev did not reach it ($3)"
  xdotool key alt+Tab
  wait_for 5 not_active "$other" || fail "Alt+Tab did not reach the window manager ($3)"
}

# The Key page, by keyboard alone once open.
click_control "$main" Main.ini KEY_01E
wait_for 10 window_of "$dialog" || fail "the assignment dialog did not open"
type_into_other 71 q "the Key page open"
xdotool windowactivate --sync "$(window_of "$dialog")"
xdotool key Tab
# Back from the capture box to OK: the keyboard box, Apply, Cancel, OK; then Space presses it.
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab space
wait_for 10 gone "$dialog" || fail "the dialog was not left by keyboard"
click_control "$main" Main.ini CONTROL2_APPLY
backup="$work/after.zvp"
a_gives() {
  "$DIST/zelvorctl" backup "$backup" >/dev/null &&
    "$DIST/zelvorctl" show "$backup" | grep -A1 "^Profile 1:" | grep -Eq "^ +A +key $1$"
}
wait_for 10 a_gives Tab || { "$DIST/zelvorctl" show "$backup" >&2; fail "A does not give Tab"; }

# A recording, with p typed into xev meanwhile and k into the editor.
click_control "$main" Main.ini FUNC_MACRO
wait_for 10 window_of "$editor" || fail "the macro editor did not open"
click_control "$editor" Composite.ini FUNC_MACRO_ADD
click_control "$editor" Composite.ini FUNC_MACRO_RECORD
type_into_other 70 p "a recording running"
xdotool windowactivate --sync "$(window_of "$editor")"
xdotool key k
click_control "$editor" Composite.ini FUNC_MACRO_RECORD
click_control "$editor" Composite.ini CONTROL_OK
wait_for 10 gone "$editor" || fail "OK did not close the editor"
click_control "$main" Main.ini CONTROL2_APPLY

# The macro store: the number of macros at 4, each macro's 16-bit offset from 16, and at that
# offset its action count, then four bytes an action with the key's usage last.
macro_written() { test "$(store_byte macros 4)" = 1; }
wait_for 10 macro_written || fail "the keyboard holds no macro after the apply"
mapfile -t image < <("$DIST/zelvorctl" vkbd dump macros | cut -d: -f2 | tr -s ' ' '\n' | grep -v '^$')
offset=$((16#${image[17]}${image[16]}))
count=$((16#${image[offset + 1]}${image[offset]}))
keys="${image[offset + 7]} ${image[offset + 11]}"
[ "$count" = 2 ] && [ "$keys" = "0e 0e" ] ||
  fail "the macro holds $count actions of the keys $keys, not k pressed and released alone"
echo "journey: keys typed into xev reached it and were neither captured nor recorded;" \
  "A gives Tab, given and left by keyboard; the macro holds k alone"

#!/usr/bin/env bash
# A person with a keyboard and no mouse: the arrow keys and Space switch to profile 2, Tab reaches
# the lighting switch and the mode list, whose list Space opens and Enter closes on the next mode,
# and Tab and the arrows reach the A key, whose assignment dialog Enter opens; B is given to it,
# the dialog left with OK and the change applied with Ctrl+S. The keyboard holds all three.
source "$(dirname "$0")/journey_lib.sh"
main="Brennar VX270LX-1 Mechanical Keyboard"
dialog="Key Assignment"

keys() {
  xdotool key --delay 40 "$@"
  sleep 0.3
}

start_display
start_program "$main"
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "^$main\$" | head -1)"
# The focus starts on Profile 1, the first of the title bar.
keys Right space
wait_for 10 test "$(store_byte info 10)" = 1 || fail "the keyboard's active profile is not 2"

# Back from Profile 2 past Profile 1, the bottom bar (Apply is disabled) and Macros: the lighting
# switch, then the mode list.
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
keys Tab space
keys Down Return
mode_is() {
  "$DIST/zelvorctl" lighting | grep -A1 "^Profile 2:" | grep -q "mode $1 "
}
wait_for 10 mode_is 2 || { "$DIST/zelvorctl" lighting >&2; fail "profile 2 is not in mode 2"; }

# The lighting view off again, so that a key opens its dialog; then on from the switch to Esc, the
# first key: past the bottom bar (Macros, four report rates, Default; Apply is disabled), around to
# the title bar (three profiles, the profile file, three links, the menu, help, minimise, close);
# down to Caps Lock and right to A.
keys shift+Tab space
for _ in $(seq 18); do keys Tab; done
keys Down Down Down Right Return
wait_for 10 xdotool search --onlyvisible --name "^$dialog\$" || fail "Enter on A opened no dialog"
# The capture box has the focus: B is captured, and then Shift+Tab goes back past the keyboard
# box, Apply and Cancel to OK, which Space presses; Ctrl+S applies in the main window.
keys b
keys shift+Tab shift+Tab shift+Tab shift+Tab space
wait_for 10 sh -c "! xdotool search --onlyvisible --name '^$dialog\$'" || fail "the dialog was not left"
# Without a window manager nobody gives the focus back to the main window, as a desktop would.
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "^$main\$" | head -1)"
keys ctrl+s
backup="$work/after.zvp"
a_gives() {
  "$DIST/zelvorctl" backup "$backup" >/dev/null &&
    "$DIST/zelvorctl" show "$backup" | grep -A1 "^Profile 2:" | grep -Eq "^ +A +key $1$"
}
wait_for 10 a_gives B || { "$DIST/zelvorctl" show "$backup" >&2; fail "A of profile 2 does not give B"; }
kill_program
echo "journey: profile 2, its lighting mode and A giving B, by keyboard alone"

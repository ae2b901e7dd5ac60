#!/usr/bin/env bash
# A person gives A the key B, takes it back with Ctrl+Z, gives B the key C and applies: the
# keyboard then gives C for B and nothing for A. Then they give A the key D, do not apply, and
# back up through the button menu under a name typed without its extension: the file, with
# ".zvp" added, holds the unapplied D.
source "$(dirname "$0")/journey_lib.sh"
main="Brennar VX270LX-1 Mechanical Keyboard"
dialog="Key Assignment"

# Opens the assignment dialog of a key, captures a key and takes it with OK.
assign() {
  local key=$1 press=$2
  click_control "$main" Main.ini "$key"
  wait_for 10 xdotool search --onlyvisible --name "^$dialog\$" || fail "the dialog did not open"
  xdotool key "$press"
  click_control "$dialog" Composite.ini CONTROL_OK
  wait_for 10 sh -c "! xdotool search --onlyvisible --name '^$dialog\$'" || fail "OK did not close it"
}

# The main window has the keyboard focus, as after a click on its picture.
focus_main() {
  local window
  window=$(xdotool search --onlyvisible --name "^$main\$" | head -1)
  xdotool windowfocus --sync "$window"
}

listing() {
  "$DIST/zelvorctl" show "$1" | sed -n '/^Profile 1:/,/^Profile 2:/p'
}

start_display
start_program "$main"
assign KEY_01E b
focus_main
xdotool key ctrl+z
assign KEY_030 c
click_control "$main" Main.ini CONTROL2_APPLY
backup="$work/after.zvp"
only_the_second() {
  "$DIST/zelvorctl" backup "$backup" >/dev/null &&
    listing "$backup" | grep -Eq "^ +B +key C$" && ! listing "$backup" | grep -Eq "^ +A +key"
}
wait_for 10 only_the_second || { listing "$backup" >&2; fail "the keyboard does not hold only B → C"; }

assign KEY_01E d
click_control "$main" Main.ini CONTROL_MENU
sleep 0.5      # the menu pops up at the pointer
xdotool key b  # "&Back Up..."
sleep 1        # the file dialog takes the typing once it is up
xdotool type --delay 20 "$work/mine"
xdotool key Return
wait_for 10 test -f "$work/mine.zvp" || fail "the backup was not written as mine.zvp"
[ ! -e "$work/mine" ] || fail "the backup kept the name without its extension"
listing "$work/mine.zvp" | grep -Eq "^ +A +key D$" || { listing "$work/mine.zvp" >&2; fail "the backup lacks the unapplied A → D"; }
kill_program
echo "journey: Ctrl+Z took A → B back, the keyboard holds B → C, the backup holds A → D"
